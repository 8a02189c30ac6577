/*
 * Holds one process-wide pointer to the frame clock without owning it.
 */
#include "engine/core/CXFrameClock.h"

namespace qv {

namespace {

constinit CXFrameClock* g_pFrameClock = nullptr;

}  // namespace

void Connect_Frame_Clock(CXFrameClock* pClock) { g_pFrameClock = pClock; }

void Disconnect_Frame_Clock(CXFrameClock* pClock) {
    // A clock that was already replaced cannot cut off its successor.
    if (pClock != nullptr && g_pFrameClock == pClock) g_pFrameClock = nullptr;
}

CXFrameClock* Get_Frame_Clock() { return g_pFrameClock; }

}  // namespace qv
