/*
 * Counts whole periods of elapsed time past an origin, at most one per update, and calls back
 * while running; a custom origin must be set after Setup, which zeroes it.
 */
#include "engine/core/CXTimer.h"

#include "engine/core/CXFrameClock.h"

namespace qv {

bool CXTimer::Setup(float period) {
    if (!m_Constructed || m_Ready) return false;
    m_Fired = 0;
    m_Running = false;
    m_Period = period;
    m_Origin = 0.0f;
    m_Ready = true;
    return true;
}

bool CXTimer::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

bool CXTimer::Update(float t) {
    if (!Is_Ready_To_Use() || Get_Frame_Clock() == nullptr) return false;
    // With period 100, origin 50 and one firing counted, the next is due at t = 250.
    if (t - m_Origin < static_cast<float>(m_Fired + 1) * m_Period) return false;
    ++m_Fired;
    // Last use of the timer: a callback may release it.
    if (m_Running && m_Callback != nullptr) m_Callback();
    return true;
}

}  // namespace qv
