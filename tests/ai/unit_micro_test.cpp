// The unit-level judgements: rescue candidates, covering archers, closing on a garrison, the
// shortened path of a damaged unit, and the front and home tests.
#include "ai/CXaiSUB_UnitMicro.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

class UnitMicroTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        const auto& types = m_Ai.world.types;
        // The plain foot soldier has none of the special roles, so the rules for archers, healers
        // and the like cannot decide a case that is about position or health.
        m_Foot = Find_Unit_Type(types, [](const qv::CXGameUnitType& t) {
            return t.m_IsInfantry && !t.m_IsCavalry && !t.m_IsArcher && !t.m_IsHealer && !t.m_IsScout;
        });
        m_Archer = Find_Unit_Type(types, [](const qv::CXGameUnitType& t) { return t.m_IsArcher; });
        // A healer type is optional: unlike the other two it is not asserted, and the one test
        // that needs it checks the index first.
        m_Healer = Find_Unit_Type(types, [](const qv::CXGameUnitType& t) { return t.m_IsHealer; });
        ASSERT_GE(m_Foot, 0);
        ASSERT_GE(m_Archer, 0);
    }
    // Call this after placing the settlements; the province owners are worked out from what stands
    // on the map at that moment.
    void Own_Provinces() {
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    }
    // Integer division rounds down, so a unit can end up below the percentage asked for: 40
    // percent of 12 hit points gives 4, a third of the full value.
    void Set_Percentage(GOID id, int percent) { Unit(id).m_HealthPoints = Unit(id).m_MaxHealthPoints * percent / 100; }
    qv::CXaiSUB_UnitMicro& Micro() { return Brain().m_UnitMicro; }
    int m_Foot = -1;
    int m_Archer = -1;
    int m_Healer = -1;
};

TEST_F(UnitMicroTest, TheShortenedPathSkipsTilesNextToEnemiesAndFailsOnATakenEnd) {
    const GOID unit = Add_Unit(kAI, {5, 2}, m_Foot);
    Add_Unit(kHuman, {3, 5}, m_Foot);
    // The enemy at {3, 5} touches {4, 4} alone, so just that tile is dropped. The result is a list
    // of allowed stops, not a connected path.
    const CXTileList path{{5, 3}, {4, 4}, {5, 5}, {5, 6}, {5, 7}};
    CXRowCol end(0, 0);
    const CXTileList kept = Micro().Redo_Path_Low_HP__No_Stop_NextTo_Enemy(unit, path, end);
    EXPECT_EQ(kept, (CXTileList{{5, 3}, {5, 5}, {5, 6}, {5, 7}})) << "a gap where the enemy stands by";
    EXPECT_EQ(end, CXRowCol(5, 7));
    // A unit of a third player is enough to block the end tile; it need not be the enemy from
    // above.
    Add_Unit(kOther, {5, 7}, m_Foot);
    EXPECT_TRUE(Micro().Redo_Path_Low_HP__No_Stop_NextTo_Enemy(unit, path, end).empty()) << "the end is taken";
    EXPECT_EQ(Micro().Redo_Path_Low_HP__No_Stop_NextTo_Enemy(999, path, end), path) << "no unit: unchanged";
}

TEST_F(UnitMicroTest, CoveringArchersAreNotNextToTheTargetAndHealthyEnough) {
    const GOID target = Add_Unit(kHuman, {5, 5}, m_Foot);
    Add_Unit(kAI, {5, 6}, m_Archer);                 // next to it
    const GOID covering = Add_Unit(kAI, {5, 7}, m_Archer);
    const GOID weak = Add_Unit(kAI, {3, 5}, m_Archer);
    Add_Unit(kOther, {7, 5}, m_Archer);              // not the player's
    Set_Percentage(weak, 20);
    // The plain list counts the player's archers whatever their health or closeness: one next to
    // the target and two at distance 2.
    EXPECT_EQ(Micro().Get_IDList_Archers_Present_At_Distance(kAI, {5, 5}, 2).size(), 3u);
    EXPECT_TRUE(Micro().Get_IDList_Archers_Present_At_Distance(kAI, {5, 5}, 0).empty());
    // With a minimum of 25 percent the archer at 20 percent drops out, and the one beside the
    // target never counts, which leaves one. A minimum of 0 lets the weak one back in.
    EXPECT_EQ(Micro().Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(kAI, target, 2, 25), 1);
    EXPECT_EQ(Micro().Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(kAI, target, 2, 0), 2);
    // Membership is a flag and an id, and both are set here. The same archer then answers for
    // group 4 but not for group 5.
    Unit(covering).m_bgInGroup = true;
    Unit(covering).m_bgID = 4;
    EXPECT_TRUE(Micro().Is_Friendly_BG_Archer_Present_Reach_Target_At_Distance(kAI, 4, target, 2, 25));
    EXPECT_FALSE(Micro().Is_Friendly_BG_Archer_Present_Reach_Target_At_Distance(kAI, 5, target, 2, 25));
}

TEST_F(UnitMicroTest, ClosingOnAGarrison) {
    Add_Building(kHuman, {5, 9});
    const GOID garrison = Add_Unit(kHuman, {5, 9}, m_Foot);
    const GOID attacker = Add_Unit(kAI, {5, 8}, m_Foot);
    // The limit for a weak garrison lies between the two values used here: 40 percent is attacked
    // without archers being present, 60 percent is left to an archer two tiles away.
    Set_Percentage(garrison, 40);
    EXPECT_TRUE(Micro().Consider__Attack_Close_On_Garrison(attacker, garrison)) << "a weak garrison";
    Set_Percentage(garrison, 60);
    const GOID archer = Add_Unit(kAI, {5, 11}, m_Archer);
    EXPECT_FALSE(Micro().Consider__Attack_Close_On_Garrison(attacker, garrison)) << "the archers deal with it";
    // The archer is removed so that it cannot be the reason for the healer's refusal that follows.
    Game().Release_GameObject(archer);
    if (m_Healer >= 0) {
        const GOID healer = Add_Unit(kAI, {4, 9}, m_Healer);
        EXPECT_FALSE(Micro().Consider__Attack_Close_On_Garrison(healer, garrison));
    }
    EXPECT_FALSE(Micro().Consider__Attack_Close_On_Garrison(999, garrison));
}

TEST_F(UnitMicroTest, RescueCandidates) {
    const GOID capital = Add_Building(kAI, {5, 5});
    Add_Building(kHuman, {5, 1});
    Own_Provinces();
    const int zone = 1;
    // This unit stands on the settlement's tile and is healthy, so its refusal further down comes
    // from its being the garrison.
    const GOID garrison = Add_Unit(kAI, {5, 5}, m_Foot);
    const GOID near = Add_Unit(kAI, {5, 7}, m_Foot);
    const GOID nearer = Add_Unit(kAI, {5, 6}, m_Foot);
    struct SCase {
        const char* what;
        void (*change)(qv::CXGameUnit&);
        bool can;
    };
    // Each case changes one property of an otherwise fit unit. Returning home may be interrupted
    // for a rescue, conquering a province may not.
    const SCase cases[] = {
        {"idle and healthy", [](qv::CXGameUnit&) {}, true},
        {"conquering", [](qv::CXGameUnit& u) { u.m_aiTask.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE; }, false},
        {"returning home", [](qv::CXGameUnit& u) { u.m_aiTask.m_Type = qv::E_AI_UNITTASK___RETURN_HOME; }, true},
        {"14 hit points", [](qv::CXGameUnit& u) { u.m_HealthPoints = 14; }, false},
        {"no move points", [](qv::CXGameUnit& u) { u.m_MovePoints = 0; }, false},
    };
    // The task, hit points and move points are saved and put back, since a change left behind
    // would spoil the later cases and the count after the loop.
    for (const SCase& c : cases) {
        const qv::CXaiUnitTask task = Unit(near).m_aiTask;
        const int health = Unit(near).m_HealthPoints;
        const int moves = Unit(near).m_MovePoints;
        c.change(Unit(near));
        EXPECT_EQ(Micro().Check_Basic_Data_Can_Do_GameZone_Rescue_Now(kAI, near, zone), c.can) << c.what;
        Unit(near).m_aiTask = task;
        Unit(near).m_HealthPoints = health;
        Unit(near).m_MovePoints = moves;
    }
    EXPECT_FALSE(Micro().Check_Basic_Data_Can_Do_GameZone_Rescue_Now(kAI, garrison, zone));
    // The two field units count and the garrison does not. The better one is a single tile from
    // the settlement, the other two.
    EXPECT_EQ(Micro().Get_Numof_Units_That_Can_Do_GameZone_Rescue(kAI, zone), 2);
    GOID best = 0;
    ASSERT_TRUE(Micro().Get_Best_Unit_To_Do_GameZone_Rescue(kAI, zone, best));
    EXPECT_EQ(best, nearer);
    // The enemy is three tiles from the unit in the same row. It is added after the count and the
    // choice, which need the area free of enemies.
    Add_Unit(kHuman, {5, 10}, m_Foot);
    EXPECT_FALSE(Micro().Check_Basic_Data_Can_Do_GameZone_Rescue_Now(kAI, near, zone)) << "an enemy within 4";

    Unit(near).m_aiTask.m_Type = qv::E_AI_UNITTASK___RESCUE_GAMEZONE;
    // The task points at the settlement's id, not at a province number; the count for province 1
    // finds it through that province's capital.
    Unit(near).m_aiTask.m_TargetID = capital;
    EXPECT_EQ(Micro().Get_Numof_Units_aiTask_Rescue_GameZone(kAI, zone), 1);
    EXPECT_EQ(Micro().Get_Numof_Units_aiTask_Rescue_GameZone(kAI, 3), 0) << "no capital";
}

TEST_F(UnitMicroTest, FrontAndHomeTests) {
    Add_Building(kHuman, {5, 1});  // province 0
    Add_Building(kAI, {5, 13});    // province 3, far from the human
    Own_Provinces();
    // This unit is already at home in its own province 3, which is why it may go to the front but
    // is not sent home at the end.
    const GOID away = Add_Unit(kAI, {6, 13}, m_Foot);
    const GOID border = Add_Unit(kAI, {6, 5}, m_Foot);  // province 1 borders province 0
    EXPECT_TRUE(Micro().Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(away));
    EXPECT_FALSE(Micro().Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(border));
    // With a maximum of 20, 18 hit points are exactly 90 percent and still enough, while 17 are 85
    // percent and too few.
    Unit(away).m_MaxHealthPoints = 20;
    Unit(away).m_HealthPoints = 18;
    EXPECT_TRUE(Micro().Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(away)) << "90 % exactly";
    Unit(away).m_HealthPoints = 17;
    EXPECT_FALSE(Micro().Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(away));
    EXPECT_FALSE(Micro().Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(Add_Unit(kOther, {8, 13}, m_Foot)))
        << "at peace with the human";

    EXPECT_FALSE(Micro().Consider__Idle_Unit_Go_Home_To_Friendly_GameZone(away));
    EXPECT_TRUE(Micro().Consider__Idle_Unit_Go_Home_To_Friendly_GameZone(border)) << "province 1 has no owner";
}

}  // namespace
}  // namespace ai_test
