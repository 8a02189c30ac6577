// Step 40: units outside their player's provinces walk home; entering one ends the walk.
#include "ai/QVaiTacticalRoutines.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// The tests put one unit inside or outside the computer player's only province and run the return
// step once. SetUp makes province 3 that home by placing a building there and then updating the
// provinces. Step calls Begin_Thinking before the routine, so a task set on the unit beforehand
// passes through both.
class ReturnHomeTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        m_Home = Add_Building(kAI, {5, 13});  // province 3
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    }
    bool Step() {
        Brain().Begin_Thinking(kAI, 0, 0, 0);
        return qv::BRAIN__Return_Home(Brain(), kAI);
    }
    GOID m_Home = 0;
};

TEST_F(ReturnHomeTest, AUnitOnItsWayDropsTheTaskInAnyOwnProvince) {
    const GOID unit = Add_Unit(kAI, {8, 12});
    qv::CXaiUnitTask task;
    task.m_Type = qv::E_AI_UNITTASK___RETURN_HOME;
    task.m_TargetID = m_Home;
    // The target (3, 13) is not where the unit stands, so the task ends because of the province it
    // is in and not by arrival.
    task.m_TargetRow = 3;
    task.m_TargetCol = 13;
    Unit(unit).Set_aiUnitTask(task);
    EXPECT_FALSE(Step());
    EXPECT_EQ(Unit(unit).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE);
}

TEST_F(ReturnHomeTest, AnIdleUnitAbroadIsSentToTheRallyTileOfItsNearestProvince) {
    const GOID unit = Add_Unit(kAI, {5, 9});  // province 2, nobody's
    // The entry for province 3 is written by hand before the search and the step, as both start
    // from a unit in province 2.
    Game().Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(2)->m_Distances[3] = {true, 4};
    CXRowCol home;
    ASSERT_TRUE(Brain().m_UnitMicro.Get_Return_Home_Gamezone(qv::CXList<GOID>{unit}, home));
    CXRowCol rally;
    ASSERT_TRUE(Brain().m_UnitMacro.Get_GameZone_RallyTile(kAI, 3, rally));
    EXPECT_EQ(home, rally);
    ASSERT_TRUE(Step());
    EXPECT_EQ(Unit(unit).m_aiTask.m_Type, qv::E_AI_UNITTASK___RETURN_HOME);
    EXPECT_EQ(Unit(unit).m_aiTask.m_TargetID, m_Home);
    EXPECT_EQ(CXRowCol(Unit(unit).m_aiTask.m_TargetRow, Unit(unit).m_aiTask.m_TargetCol), rally);
}

// Task kinds 1 and 2 only arrive in stored games; such a unit is busy, never walked as idle.
TEST_F(ReturnHomeTest, UnitsOnTheStoredOnlyTaskKindsAreNotIdle) {
    Game().Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(2)->m_Distances[3] = {true, 4};
    for (const int kind : {1, qv::E_AI_UNITTASK___MOVE_TO_GUARD, qv::E_AI_UNITTASK___NONE}) {
        Game().Release_All_Player_Units(kAI);
        const GOID unit = Add_Unit(kAI, {5, 9});  // province 2, nobody's
        qv::CXaiUnitTask task;
        task.m_Type = kind;
        Unit(unit).Set_aiUnitTask(task);
        // The idle kind is the control: with the same tile and the same distance entry the step
        // does act. The refusals for the other two kinds therefore come from the kind alone.
        EXPECT_EQ(Step(), kind == qv::E_AI_UNITTASK___NONE) << kind;
        if (kind != qv::E_AI_UNITTASK___NONE) EXPECT_EQ(Unit(unit).m_aiTask.m_Type, kind);
    }
}

}  // namespace
}  // namespace ai_test
