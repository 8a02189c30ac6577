// Step 31: a threatened capital gets a rescuer while the counts allow; rescuers that arrive drop
// their task.
#include "ai/QVaiTacticalRoutines.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// The tests threaten a capital in province 2 with three enemies and look at whether the rescue
// step sends the one distant unit. SetUp places the capital before the province updates, then a
// single unit on it and the enemies in column 11. Step prepares the turn with Begin_Thinking
// before it runs the routine; tests that must change a unit in between make the two calls
// themselves.
class RescueTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        m_Capital = Add_Building(kAI, {5, 9});  // province 2
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        Game().Get_GameZoneHandler().Update_Building_GameZone_All();
        m_Garrison = Add_Unit(kAI, {5, 9});
        for (const CXRowCol t : {CXRowCol(4, 11), CXRowCol(5, 11), CXRowCol(6, 11)}) Add_Unit(kHuman, t);
        m_Rescuer = Add_Unit(kAI, {10, 4});
    }
    bool Step() {
        Brain().Begin_Thinking(kAI, 0, 0, 0);
        return qv::BRAIN__Rescue_GameZone(Brain(), kAI);
    }
    GOID m_Capital = 0;
    GOID m_Garrison = 0;
    GOID m_Rescuer = 0;
};

TEST_F(RescueTest, ARescuerIsSentWhileTheCountsAllow) {
    qv::SgzRescueData need;
    ASSERT_TRUE(Brain().m_UnitMacro.Check_GameZone_Need_Rescue(kAI, 2, need));
    EXPECT_EQ(need.m_OwnUnits, 1);
    EXPECT_EQ(need.m_EnemyUnits, 3);
    ASSERT_TRUE(Step()) << "1 own + 1 rescuer + 1 reach 3 enemies";
    EXPECT_EQ(Body().Get_Actions().back().m_Object, m_Rescuer);
    EXPECT_EQ(Unit(m_Rescuer).m_aiTask.m_Type, qv::E_AI_UNITTASK___RESCUE_GAMEZONE);
    EXPECT_EQ(Unit(m_Rescuer).m_aiTask.m_TargetID, m_Capital);
    EXPECT_FALSE(Unit(m_Rescuer).m_bgInGroup);
}

TEST_F(RescueTest, NoRescueWithoutCandidatesOrWithoutAGarrison) {
    Unit(m_Rescuer).m_MovePoints = 0;
    Brain().Begin_Thinking(kAI, 0, 0, 0);
    // Zeroed again so that the step finds no move points whatever Begin_Thinking did to them.
    // Without a candidate the sum is 1 + 0 + 1 = 2, short of the 3 enemies.
    Unit(m_Rescuer).m_MovePoints = 0;
    EXPECT_FALSE(qv::BRAIN__Rescue_GameZone(Brain(), kAI)) << "3 enemies against 1 own unit and no candidate";
    Game().Release_GameObject(m_Garrison);
    qv::SgzRescueData need;
    EXPECT_FALSE(Brain().m_UnitMacro.Check_GameZone_Need_Rescue(kAI, 2, need)) << "the garrison is gone";
}

TEST_F(RescueTest, ARescuerNearTheCapitalDropsItsTask) {
    const GOID arrived = Add_Unit(kAI, {6, 8});
    qv::CXaiUnitTask task;
    task.m_Type = qv::E_AI_UNITTASK___RESCUE_GAMEZONE;
    task.m_TargetID = m_Capital;
    Unit(arrived).Set_aiUnitTask(task);
    Unit(m_Rescuer).m_MovePoints = 0;
    Brain().Begin_Thinking(kAI, 0, 0, 0);
    Unit(m_Rescuer).m_MovePoints = 0;
    // The result is ignored: the extra unit at (6, 8) may change the counts, and the test asks
    // only whether its task is gone.
    qv::BRAIN__Rescue_GameZone(Brain(), kAI);
    EXPECT_EQ(Unit(arrived).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE);
}

}  // namespace
}  // namespace ai_test
