/*
 * Readings go through one replaceable function, with the system clock behind it when that function
 * is empty. A ManualClock fills that slot on construction and empties it on destruction.
 */
#include "stage/clock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace stage {
namespace {

WallClockFn& injected_clock() {
    static WallClockFn clock;
    return clock;
}

WallTime system_time() {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return {us / 1'000'000, static_cast<std::int32_t>(us % 1'000'000)};
}

}  // namespace

WallTime wall_time() {
    const WallClockFn& clock = injected_clock();
    return clock ? clock() : system_time();
}

void set_wall_clock(WallClockFn clock) { injected_clock() = std::move(clock); }

double seconds_between(const WallTime& a, const WallTime& b) {
    // From 10.9 s to 12.1 s this is 2 + (-0.8) = 1.2.
    return static_cast<double>(b.seconds - a.seconds) +
           static_cast<double>(b.microseconds - a.microseconds) / 1e6;
}

ManualClock::ManualClock(WallTime start) : m_now(start) {
    // The lambda captures this, so the object must stay where it is while installed.
    set_wall_clock([this] { return m_now; });
}

ManualClock::~ManualClock() { set_wall_clock({}); }

void ManualClock::advance_microseconds(std::int64_t us) {
    std::int64_t total = m_now.seconds * 1'000'000 + m_now.microseconds + us;
    std::int64_t seconds = total / 1'000'000;
    std::int64_t rest = total % 1'000'000;
    // Division truncates toward zero: a total of -1 gives 0 and -1, corrected to second -1 and
    // 999999 microseconds.
    if (rest < 0) {
        rest += 1'000'000;
        --seconds;
    }
    m_now = {seconds, static_cast<std::int32_t>(rest)};
}

void ManualClock::advance_seconds(double seconds) {
    advance_microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

}  // namespace stage
