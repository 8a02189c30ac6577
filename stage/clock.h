#pragma once
// Wall clock of the engine. Tests and tools inject their own readings.
#include <cstdint>
#include <functional>

namespace stage {

// Seconds since the epoch and the microseconds within that second.
struct WallTime {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;
};

using WallClockFn = std::function<WallTime()>;

// The current reading: the injected clock when one is set, else the system clock.
WallTime wall_time();
// An empty function restores the system clock.
void set_wall_clock(WallClockFn clock);

}  // namespace stage
