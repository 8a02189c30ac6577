// The planner's schedule and the action player's pacing.
#include <algorithm>

#include "ai/QVaiSequenceBuilders.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

using qv::CXaiBRAIN;

// The tests check how a computer turn advances: the brain runs the routine of its current step to
// fill the body's queue, and the body works through it with pauses on a clock the tests move by
// hand. Small routines are put in place of real steps to keep the queue full or leave it empty,
// which brings out the limits per step and per turn. They share global counters that outlast a
// test, so g_Calls and g_QueueUpTo are set before a run that depends on them.
TEST(SpeedTable, FactorsByIndexWithClamping) {
    struct SCase {
        int index;
        int stored;
        float factor;
    };
    // Indices outside 0 to 4 are stored as the nearest end: -3 becomes 0 with factor 0.75, and 9
    // becomes 4 with factor 0.3.
    const SCase cases[] = {{-3, 0, 0.75f}, {0, 0, 0.75f}, {1, 1, 0.65f}, {2, 2, 0.5f},
                           {3, 3, 0.4f},   {4, 4, 0.3f},  {9, 4, 0.3f}};
    CXaiBRAIN brain;
    EXPECT_EQ(brain.Get_aiSpeed_Factor(), 0.3f) << "constructed at the fastest speed";
    for (const SCase& c : cases) {
        brain.Set_aiSpeed_Index(c.index);
        EXPECT_EQ(brain.Get_aiSpeed_Index(), c.stored) << c.index;
        EXPECT_EQ(brain.Get_aiSpeed_Factor(), c.factor) << c.index;
    }
}

using TurnDriverTest = AiTest;

TEST_F(TurnDriverTest, AnEmptyTurnRefillsFortyThreeTimesAndEndsOnce) {
    Game().Get_GamePlayer(kAI)->m_Gold = 0;
    ASSERT_TRUE(m_Ai.Begin_Computer_Turn(kAI));
    m_Ai.Advance_Milliseconds(999);
    EXPECT_FALSE(Body().Update_GameControl()) << "nothing before the first 1000 ms";
    m_Ai.Advance_Milliseconds(1);
    int refills = 0;
    // The first refill falls at 1000 ms and the others follow every 10 ms, so the 43rd comes at
    // 1420 ms. The call at 1430 ms returns false and ends the turn.
    while (Body().Update_GameControl()) {
        ++refills;
        EXPECT_EQ(Body().Get_Delay(), 10);
        m_Ai.Advance_Milliseconds(9);
        EXPECT_FALSE(Body().Update_GameControl()) << "refills are 10 ms apart";
        m_Ai.Advance_Milliseconds(1);
    }
    EXPECT_EQ(refills, 43);
    EXPECT_EQ(m_Ai.aiHooks.m_EndTurns, 1);
    EXPECT_FALSE(Body().Is_GameControl_Active());
    EXPECT_EQ(m_Ai.renderer.m_Progress, 97.0f);
    // A further second of waiting must not end the turn a second time.
    m_Ai.Advance_Milliseconds(1000);
    EXPECT_FALSE(Body().Update_GameControl());
    EXPECT_EQ(m_Ai.aiHooks.m_EndTurns, 1);
    EXPECT_EQ(GameLog().find("Not all actions were performed"), std::string::npos);
}

TEST_F(TurnDriverTest, BeginThinkingRefusesTheHumanAndPlayersAboveSeven) {
    const GOID helper = Add_Unit(kHuman, {2, 2});
    qv::CXaiUnitTask task;
    task.m_Type = qv::E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT;
    Unit(helper).Set_aiUnitTask(task);
    EXPECT_FALSE(Brain().Begin_Thinking(kHuman, 0, 0, 0));
    EXPECT_EQ(Brain().Get_Step(), 1);
    // The refusal comes after the preparation: the human's unit list is filled and the old order
    // dropped, although no thinking begins.
    EXPECT_EQ(Brain().Get_UnitList().size(), 1u);
    EXPECT_EQ(Unit(helper).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE) << "reinforcement orders never outlive a turn";
    EXPECT_FALSE(Brain().Begin_Thinking(8, 0, 0, 0));
    // The list of the human from the call before must not remain when player 8 is refused.
    EXPECT_TRUE(Brain().Get_UnitList().empty());
}

// Queues a filler on every call up to the given one.
int g_Calls = 0;
// The last call that still queues: with 200, calls 1 to 200 add a filler and call 201 returns
// false.
int g_QueueUpTo = 0;
bool Filler_Routine(CXaiBRAIN& brain, POID /*player*/) {
    brain.Body()->Clear_All_Actions();
    if (++g_Calls > g_QueueUpTo) return false;
    qv::aiActionsADD__Dummy(brain);
    return true;
}

TEST_F(TurnDriverTest, AStepIsCutAfterTwoHundredAndOneCalls) {
    struct SCase {
        int queueUpTo;
        int stepAfter;
    };
    // Queuing on the 201st call advances once; queuing nothing on it advances twice.
    const SCase cases[] = {{1000, 3}, {200, 4}};
    for (const SCase& c : cases) {
        g_Calls = 0;
        g_QueueUpTo = c.queueUpTo;
        Brain().Set_Step_Routine(2, Filler_Routine);
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, 0, 0, 0));
        Body().Clear_All_Actions();
        Brain().Do_Thinking_Add_Actions();  // step 1 runs nothing
        ASSERT_EQ(Brain().Get_Step(), 2);
        // The queue is not played between calls; each pass is one run of the routine. With 200 the
        // first 200 passes stay in step 2, and the 201st goes from 2 to 4.
        for (int call = 0; call < 201; ++call) Brain().Do_Thinking_Add_Actions();
        EXPECT_EQ(Brain().Get_Step(), c.stepAfter) << c.queueUpTo;
    }
}

// Not reset between rounds, so the second unit gets the next column instead of the tile the first
// one holds.
int g_NewUnitCol = 0;
bool Add_Unit_Routine(CXaiBRAIN& brain, POID player) {
    brain.Body()->Clear_All_Actions();
    // Only the first call of a round creates a unit. The postfix increment also makes g_Calls 1 by
    // the next line, so a limit of 0 queues nothing.
    if (g_Calls++ == 0) brain.Game()->Create_GameObject_Unit(player, CXRowCol(5, g_NewUnitCol++), 0, false, 0);
    if (g_Calls <= g_QueueUpTo) qv::aiActionsADD__Dummy(brain);
    // True even when nothing was queued, so in the round with 0 it is the empty queue that moves
    // the step on.
    return true;
}

TEST_F(TurnDriverTest, StepThirtyThreeStartsWithFreshLists) {
    for (const int queueUpTo : {0, 1000}) {  // left by the empty queue, or by the cut
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, 0, 0, 0));
        Body().Clear_All_Actions();
        g_Calls = 0;
        g_QueueUpTo = queueUpTo;
        Brain().Set_Step_Routine(32, Add_Unit_Routine);
        // Taken after Begin_Thinking and before the routine runs, so the new unit is not yet
        // counted.
        const std::size_t before = Brain().Get_UnitList().size();
        while (Brain().Get_Step() < 33) Brain().Do_Thinking_Add_Actions();
        EXPECT_EQ(Brain().Get_UnitList().size(), before + 1) << queueUpTo;
        EXPECT_EQ(Brain().Get_UnitList().size(), Game().Get_UnitList(kAI).size());
    }
}

TEST_F(TurnDriverTest, ATurnIsCutAtFiveThousandUpdates) {
    g_Calls = 0;
    g_QueueUpTo = 1 << 30;
    // With every step kept busy, forty steps of 201 calls would already make 8040, so the limit
    // for the turn is reached before the steps run out.
    for (int step = 1; step <= CXaiBRAIN::C_Numof_Steps; ++step) Brain().Set_Step_Routine(step, Filler_Routine);
    const qv_test::SXTurnStats stats = m_Ai.Play_Computer_Turn(kAI, 20000);
    EXPECT_EQ(stats.updates, 5000);
    // The call that goes over the limit is in the body's count but not among the updates played,
    // hence 5001 against 5000.
    EXPECT_EQ(Body().Get_Update_Count(), 5001);
    EXPECT_EQ(m_Ai.aiHooks.m_EndTurns, 1);
    EXPECT_NE(GameLog().find("Error... - CXaiPhysicalBODY::Update_GameControl() - m_Update_GameControl_COUNT > 5000\n\n"),
              std::string::npos);
}

// Queues two pauses of 800 ms on its first call and nothing later, so one frame can take the first
// and leave the second waiting.
bool Two_Long_Fillers(CXaiBRAIN& brain, POID /*player*/) {
    brain.Body()->Clear_All_Actions();
    if (g_Calls++ > 0) return false;
    for (int i = 0; i < 2; ++i) {
        qv::CXaiAction action;
        action.m_Kind = qv::E_AI_ACTION___FILLER;
        action.m_Duration = 800;
        brain.Body()->Add_Action(action);
    }
    return true;
}

TEST_F(TurnDriverTest, ASpeedChangeAppliesFromTheNextAction) {
    g_Calls = 0;
    Brain().Set_Step_Routine(1, Two_Long_Fillers);
    Brain().Set_aiSpeed_Index(1);
    ASSERT_TRUE(m_Ai.Begin_Computer_Turn(kAI));
    ASSERT_TRUE(m_Ai.Step_Frame());
    // 800 times the factor 0.65 gives 520; the second action is taken at speed 2, where 800 times
    // 0.5 gives 400.
    EXPECT_EQ(Body().Get_Delay(), 520) << "800 ms at speed 1";
    Brain().Set_aiSpeed_Index(2);
    EXPECT_EQ(Body().Get_Delay(), 520) << "the waiting action keeps its pause";
    ASSERT_TRUE(m_Ai.Step_Frame());
    EXPECT_EQ(Body().Get_Delay(), 400);
}

TEST_F(TurnDriverTest, EndingControlWithActionsLeftSaysSo) {
    g_Calls = 0;
    Brain().Set_Step_Routine(1, Two_Long_Fillers);
    ASSERT_TRUE(m_Ai.Begin_Computer_Turn(kAI));
    ASSERT_TRUE(m_Ai.Step_Frame());
    // One of the two fillers has been taken by the frame above, so one is left when control ends,
    // and that is what the log reports.
    EXPECT_TRUE(Body().End_GameControl());
    EXPECT_NE(GameLog().find("Error - APP - CXaiPhysicalBODY::End_GameControl()\nNot all actions were performed\n\n"),
              std::string::npos);
    EXPECT_EQ(m_Ai.aiHooks.m_EndTurns, 0) << "ending control does not end the turn";
}

}  // namespace
}  // namespace ai_test
