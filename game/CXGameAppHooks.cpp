/*
 * Turns the frame clock's current time minus its start time into a millisecond count kept between
 * 0 and the int32 maximum.
 */
#include "game/CXGameAppHooks.h"

#include <cmath>
#include <limits>

#include "engine/core/CXFrameClock.h"
#include "engine/core/CXTime.h"

namespace qv {

std::int32_t CXGameAppHooks::Get_Elapsed_Milliseconds() const {
    const CXFrameClock* pClock = Get_Frame_Clock();
    if (pClock == nullptr) return 0;
    CXTime elapsed = pClock->Get_Current_Frame_Time();
    elapsed -= pClock->Get_Start_Time();
    const double ms = static_cast<double>(elapsed.seconds) * 1000.0 + elapsed.microseconds / 1000.0;
    if (!(ms > 0.0)) return 0;
    // Casting a double beyond the int32 range is undefined, so the count stops at 2147483647,
    // about 24.8 days.
    if (ms >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::trunc(ms));
}

}  // namespace qv
