/*
 * Checks the replaceable wall clock: an injected function, a manual clock that is installed for as
 * long as it lives, and the difference between two times.
 */
#include <gtest/gtest.h>

#include "stage/clock.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

class WallClock : public StageTest {};

TEST_F(WallClock, AnInjectedClockIsReadUntilRemoved) {
    stage::set_wall_clock([] { return stage::WallTime{42, 7}; });
    EXPECT_EQ(stage::wall_time().seconds, 42);
    EXPECT_EQ(stage::wall_time().microseconds, 7);
    // An empty function removes the injected clock.
    stage::set_wall_clock({});
    EXPECT_GT(stage::wall_time().seconds, 1'600'000'000) << "the system clock again";
}

TEST_F(WallClock, ManualClockCarriesMicrosecondsBothWays) {
    {
        stage::ManualClock clock({10, 999'999});
        // 999999 + 2 passes a full second, so one second is carried and 1 remains; the step back
        // by 3 borrows it again.
        clock.advance_microseconds(2);
        EXPECT_EQ(stage::wall_time().seconds, 11);
        EXPECT_EQ(stage::wall_time().microseconds, 1);
        clock.advance_microseconds(-3);
        EXPECT_EQ(stage::wall_time().seconds, 10);
        EXPECT_EQ(stage::wall_time().microseconds, 999'998);
        // 10.999998 + 1.5 is 12.499998, so the fraction carries as well.
        clock.advance_seconds(1.5);
        EXPECT_EQ(clock.now().seconds, 12);
        EXPECT_EQ(clock.now().microseconds, 499'998);
    }
    EXPECT_GT(stage::wall_time().seconds, 1'600'000'000) << "restored when the manual clock goes";
}

TEST_F(WallClock, SecondsBetweenHandlesNegativeMicroseconds) {
    // The microseconds alone differ by -800000; together with the full second that makes 1 - 0.8 =
    // 0.2.
    EXPECT_DOUBLE_EQ(stage::seconds_between({10, 900'000}, {11, 100'000}), 0.2);
    EXPECT_DOUBLE_EQ(stage::seconds_between({11, 100'000}, {10, 900'000}), -0.2);
}

}  // namespace
}  // namespace stage_test
