/*
 * Checks time arithmetic, elapsed time and timers against a fake clock that the tests move by
 * hand, so nothing waits for real time. Elapsed time is the clock's current frame time minus its
 * start time. Update_Timers works from that value, while other tests call Update with milliseconds
 * of their own. The callbacks are plain functions without arguments and report through the global
 * counters in g_Fired, which the fixture clears before each of its tests.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/CXFrameClock.h"
#include "engine/core/CXTime.h"
#include "engine/core/CXTimeHandler.h"
#include "tests/engine/core/log_capture.h"

using qv::CXID;
using qv::CXTime;
using qv::CXTimeHandler;

namespace {

// Stands in for the GUI layer's frame clock.
class FakeFrameClock : public qv::CXFrameClock {
public:
    // The clock connects itself and stays in use for as long as the object lives. Its current time
    // begins at the start time, so elapsed time is zero until a test moves it.
    explicit FakeFrameClock(CXTime start) : m_Start(start), m_Now(start) {
        qv::Connect_Frame_Clock(this);
    }
    ~FakeFrameClock() override { qv::Disconnect_Frame_Clock(this); }

    CXTime Get_Start_Time() const override { return m_Start; }
    CXTime Get_Current_Frame_Time() const override { return m_Now; }

    void Set_Now(CXTime now) { m_Now = now; }
    // A wall-clock reading the given microseconds after the start.
    void Advance_To(long long micros_since_start) {
        // Works in long long because seconds times 1000000 no longer fits an int from 2148 s on.
        // With a start of 100 s and 900000 us, advancing by 5000000 gives 105900000, which splits
        // into 105 s and 900000 us.
        const long long total = static_cast<long long>(m_Start.seconds) * 1000000 +
                                m_Start.microseconds + micros_since_start;
        m_Now = CXTime(static_cast<int>(total / 1000000), static_cast<int>(total % 1000000));
    }

private:
    CXTime m_Start;
    CXTime m_Now;
};

// A callback is not told which timer called it, so each timer gets its own function and its own
// counter.
int g_Fired[3];
void On_Timer_0() { ++g_Fired[0]; }
void On_Timer_1() { ++g_Fired[1]; }
void On_Timer_2() { ++g_Fired[2]; }
void Do_Nothing() {}

class TimeHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Fired[0] = g_Fired[1] = g_Fired[2] = 0;
        ASSERT_TRUE(handler.Setup());
    }

    qv_test::LogCapture log;
    // With 900000 us in the start time, a later moment can have fewer microseconds than the start,
    // which brings negative fields into the differences.
    FakeFrameClock clock{CXTime(100, 900000)};
    CXTimeHandler handler;
};

}  // namespace

TEST(CXTimeTest, FieldwiseArithmeticAndMilliseconds) {
    CXTime t(103, 200000);
    // The fields are subtracted one by one without a borrow: 103 - 100 = 3 and 200000 - 900000 =
    // -700000. The conversion to milliseconds evens this out: 3000 - 700 = 2300.
    t -= CXTime(100, 900000);
    EXPECT_EQ(t, CXTime(3, -700000));
    EXPECT_FLOAT_EQ(t.Get_Milliseconds(), 2300.0f);
    // Adding is fieldwise too: 3 + 1 = 4 and -700000 + 800000 = 100000.
    t += CXTime(1, 800000);
    EXPECT_EQ(t, CXTime(4, 100000));
    EXPECT_FLOAT_EQ(CXTime(0, -1500).Get_Milliseconds(), -1.5f);
    EXPECT_FLOAT_EQ(CXTime().Get_Milliseconds(), 0.0f);
}

TEST(CXTimeTest, DifferenceAcrossTheIntRangeOfSeconds) {
    CXTime now(INT_MIN + 2, 0);  // the wall clock's seconds wrapped
    // Counting on from INT_MAX - 1 goes through INT_MAX, INT_MIN and INT_MIN + 1 to INT_MIN + 2,
    // which is four steps. Plain int subtraction would overflow here, and that is undefined in
    // C++.
    now -= CXTime(INT_MAX - 1, 0);
    EXPECT_EQ(now, CXTime(4, 0));
}

TEST_F(TimeHandlerTest, ElapsedTimeFromTheFrameClock) {
    clock.Set_Now(CXTime(103, 200000));
    EXPECT_EQ(handler.Get_Elapsed_Time(), CXTime(3, -700000));
    EXPECT_FLOAT_EQ(handler.Get_Elapsed_Milliseconds(), 2300.0f);
}

TEST(TimeHandlerNoClock, ElapsedIsZeroWithoutTheGuiLayerOrWhenNotReady) {
    CXTimeHandler handler;
    EXPECT_EQ(handler.Get_Elapsed_Time(), CXTime());
    ASSERT_TRUE(handler.Setup());
    EXPECT_EQ(handler.Get_Elapsed_Time(), CXTime());
    // The clock appears only after Setup and is used at once, so the handler has to look for it on
    // each call and not just when it is set up.
    FakeFrameClock clock(CXTime(5, 0));
    clock.Set_Now(CXTime(6, 0));
    EXPECT_EQ(handler.Get_Elapsed_Time(), CXTime(1, 0));
    ASSERT_TRUE(handler.Release());
    EXPECT_EQ(handler.Get_Elapsed_Time(), CXTime());
}

TEST_F(TimeHandlerTest, SetupAndReleaseRefuseASecondCall) {
    EXPECT_FALSE(handler.Setup());
    EXPECT_TRUE(handler.Release());
    EXPECT_FALSE(handler.Release());
    CXID id = 42;
    EXPECT_FALSE(handler.Create_Timer(id, 500, Do_Nothing));
    // A refused creation leaves the caller's id as it was, so the return value is what tells
    // success from failure.
    EXPECT_EQ(id, 42);
    EXPECT_FALSE(handler.Update(1000));
}

TEST_F(TimeHandlerTest, CreationRulesAndLogLines) {
    CXID id = 42;
    EXPECT_FALSE(handler.Create_Timer(id, 500, nullptr));
    EXPECT_EQ(id, 42);
    EXPECT_EQ(log.Text(), "Error - Create_Timer() - pfunc == 0\n\n");

    log.lines.clear();
    // Periods of zero or less are raised to 1 ms, here for -5 and below for 0.
    ASSERT_TRUE(handler.Create_Timer(id, -5, Do_Nothing));
    EXPECT_EQ(id, 0);
    EXPECT_FLOAT_EQ(handler.Get_Timer(id)->Get_Period(), 1.0f);
    // Creating a timer does not start it; Start_Timer has to follow.
    EXPECT_FALSE(handler.Get_Timer(id)->Is_Running());
    CXID zero = -1;
    ASSERT_TRUE(handler.Create_Timer(zero, 0, Do_Nothing));
    EXPECT_EQ(zero, 1);
    EXPECT_FLOAT_EQ(handler.Get_Timer(zero)->Get_Period(), 1.0f);
    EXPECT_EQ(log.Text(),
              "Success .... - Create_Timer() - 0\n\nSuccess .... - Create_Timer() - 1\n\n");
}

TEST_F(TimeHandlerTest, TimersFireOnTimeWithTheElapsedTime) {
    CXID ids[3];
    const float periods[3] = {500, 1000, 2000};
    const qv::CXTimerCallback callbacks[3] = {On_Timer_0, On_Timer_1, On_Timer_2};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(handler.Create_Timer(ids[i], periods[i], callbacks[i]));
        ASSERT_TRUE(handler.Start_Timer(ids[i]));
    }
    int first_fire_frame[3] = {-1, -1, -1};
    // 200 frames of 1/60 s: 3.33 s.
    for (int frame = 1; frame <= 200; ++frame) {
        // A frame of 16667 us is slightly longer than 1/60 s, so frame 30 falls at 500.01 ms, just
        // past the first period. With 16666 us it would fall at 499.98 ms, and the timer would
        // fire one frame later.
        clock.Advance_To(frame * 16667LL);
        ASSERT_TRUE(handler.Update_Timers());
        for (int i = 0; i < 3; ++i)
            if (first_fire_frame[i] < 0 && g_Fired[i] > 0) first_fire_frame[i] = frame;
    }
    EXPECT_EQ(first_fire_frame[0], 30);
    EXPECT_EQ(first_fire_frame[1], 60);
    EXPECT_EQ(first_fire_frame[2], 120);
    // 200 frames come to 3333.4 ms, which holds six periods of 500 ms, three of 1000 ms and one of
    // 2000 ms.
    EXPECT_EQ(g_Fired[0], 6);
    EXPECT_EQ(g_Fired[1], 3);
    EXPECT_EQ(g_Fired[2], 1);
}

TEST_F(TimeHandlerTest, PeriodsCountFromTheTimersCreation) {
    clock.Advance_To(5000000);
    CXID id = -1;
    ASSERT_TRUE(handler.Create_Timer(id, 1000, On_Timer_0));
    ASSERT_TRUE(handler.Start_Timer(id));
    // The timer was created at 5000 ms and is first due at 6000 ms. If periods counted from the
    // clock's start, it would already have fired here.
    clock.Advance_To(5990000);
    handler.Update_Timers();
    EXPECT_EQ(g_Fired[0], 0);
    clock.Advance_To(6000000);
    handler.Update_Timers();
    EXPECT_EQ(g_Fired[0], 1);
}

TEST_F(TimeHandlerTest, StoppedTimerCountsWithoutCallingAndRestartsWithoutBacklog) {
    CXID id = -1;
    ASSERT_TRUE(handler.Create_Timer(id, 1000, On_Timer_0));
    ASSERT_TRUE(handler.Start_Timer(id));
    EXPECT_TRUE(handler.Update(1000));
    EXPECT_EQ(g_Fired[0], 1);
    ASSERT_TRUE(handler.Stop_Timer(id));
    // The stopped timer goes on counting periods without calling back.
    handler.Update(2000);
    handler.Update(3000);
    EXPECT_EQ(g_Fired[0], 1);
    // This counts periods that have passed and not calls made: three periods, at 1000, 2000 and
    // 3000 ms, against one call.
    EXPECT_EQ(handler.Get_Timer(id)->Get_Fired_Count(), 3);
    ASSERT_TRUE(handler.Start_Timer(id));
    // The next period ends at 4000 ms, so nothing is due yet, and the two calls left out while the
    // timer was stopped are not made up for.
    handler.Update(3500);
    EXPECT_EQ(g_Fired[0], 1);
    handler.Update(4000);
    EXPECT_EQ(g_Fired[0], 2);
    EXPECT_FALSE(handler.Start_Timer(7));
    EXPECT_FALSE(handler.Stop_Timer(-1));
}

TEST_F(TimeHandlerTest, TimersNeedTheGuiLayer) {
    CXID id = -1;
    ASSERT_TRUE(handler.Create_Timer(id, 1000, On_Timer_0));
    ASSERT_TRUE(handler.Start_Timer(id));
    qv::Disconnect_Frame_Clock(&clock);
    // Without a clock the update still reports success but leaves the timers alone, although 5000
    // ms would cover five periods.
    EXPECT_TRUE(handler.Update(5000));
    EXPECT_EQ(g_Fired[0], 0);
    EXPECT_EQ(handler.Get_Timer(id)->Get_Fired_Count(), 0);
    // Puts the clock back, so that its destructor disconnects it from the same state as in the
    // other tests.
    qv::Connect_Frame_Clock(&clock);
}

TEST_F(TimeHandlerTest, ReleaseTwiceAndReleaseAll) {
    CXID a = -1;
    CXID b = -1;
    ASSERT_TRUE(handler.Create_Timer(a, 500, Do_Nothing));
    ASSERT_TRUE(handler.Create_Timer(b, 500, Do_Nothing));
    log.lines.clear();
    EXPECT_TRUE(handler.Release_Timer(a));
    EXPECT_FALSE(handler.Release_Timer(a));
    EXPECT_FALSE(handler.Release_Timer(99));
    // The two refused releases write nothing, so a single line is left.
    EXPECT_EQ(log.Text(), "Success .... - Release_Timer() - 0\n\n");
    // The freed slot is the next id.
    CXID c = -1;
    ASSERT_TRUE(handler.Create_Timer(c, 500, Do_Nothing));
    EXPECT_EQ(c, a);
    log.lines.clear();
    EXPECT_TRUE(handler.Release());
    // The timers are released in id order. Id 0 now belongs to the timer that took over the freed
    // slot.
    EXPECT_EQ(log.Text(),
              "Success .... - Release_Timer() - 0\n\nSuccess .... - Release_Timer() - 1\n\n");
    EXPECT_FALSE(handler.Release_Timer(b));
}

namespace {

// The callback has no parameters, so the handler and the id have to reach it through globals.
CXTimeHandler* g_pSelfReleasingHandler = nullptr;
CXID g_SelfReleasingID = -1;
void Release_Own_Timer() { g_pSelfReleasingHandler->Release_Timer(g_SelfReleasingID); }

}  // namespace

TEST_F(TimeHandlerTest, CallbackMayReleaseItsOwnTimer) {
    ASSERT_TRUE(handler.Create_Timer(g_SelfReleasingID, 1000, Release_Own_Timer));
    CXID other = -1;
    ASSERT_TRUE(handler.Create_Timer(other, 1000, On_Timer_0));
    ASSERT_TRUE(handler.Start_Timer(g_SelfReleasingID));
    ASSERT_TRUE(handler.Start_Timer(other));
    g_pSelfReleasingHandler = &handler;
    // The first timer disappears in the middle of the handler's own pass over the timers. The
    // second one is due at the same time and must still be called in that pass.
    EXPECT_TRUE(handler.Update(1000));
    // The handler is destroyed with the fixture, so the global must not go on pointing at it.
    g_pSelfReleasingHandler = nullptr;
    EXPECT_EQ(handler.Get_Timer(g_SelfReleasingID), nullptr);
    EXPECT_EQ(g_Fired[0], 1);
    EXPECT_TRUE(handler.Update(2000));
    EXPECT_EQ(g_Fired[0], 2);
}

TEST(CXTimerTest, OwnSetupAndRelease) {
    qv::CXTimer timer;
    EXPECT_FALSE(timer.Release());
    EXPECT_TRUE(timer.Setup(2.0f));
    EXPECT_FALSE(timer.Setup(3.0f));
    // The refused second Setup must not change the period to 3.
    EXPECT_FLOAT_EQ(timer.Get_Period(), 2.0f);
    EXPECT_TRUE(timer.Release());
    EXPECT_FALSE(timer.Release());
    EXPECT_FALSE(timer.Update(100.0f));
}
