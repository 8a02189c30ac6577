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

// Seconds from a to b (negative when b is earlier).
double seconds_between(const WallTime& a, const WallTime& b);

// A clock that moves only when told to. While it lives it is the wall clock;
// its destruction restores the system clock.
class ManualClock {
public:
    explicit ManualClock(WallTime start = {1'700'000'000, 0});
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    WallTime now() const { return m_now; }
    void set(const WallTime& t) { m_now = t; }
    void advance_microseconds(std::int64_t us);
    void advance_seconds(double seconds);

private:
    WallTime m_now;
};

}  // namespace stage
