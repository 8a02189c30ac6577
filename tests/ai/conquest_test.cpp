// Province conquest by battle groups: readiness, the target passes, the cancel test, the start
// (step 32) and the moves (step 33).
#include "ai/QVaiTacticalRoutines.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// The board has four column provinces: the computer player's in column 1, an unowned one around
// column 5, the human's around column 9 and the third player's around column 13. A test places
// grouped units, hands out conquest tasks if needed, calls Think and then asks the macro module or
// runs a brain step.
class ConquestTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        m_Own = Add_Building(kAI, {5, 1});          // province 0
        m_HumanCapital = Add_Building(kHuman, kTarget);  // province 2
        m_OtherCapital = Add_Building(kOther, {5, 13});  // province 3
        qv::CXGameZoneHandler& zones = Game().Get_GameZoneHandler();
        // The settlements were placed after the provinces were loaded, so owners and the
        // settlements' provinces have to be worked out again before the target search can use
        // them.
        zones.Update_GameZone_Player_Owner_All();
        zones.Update_Building_GameZone_All();
        // Distances to the human's province 2 are entered by hand: one step from province 1, two
        // from province 0. The search for a target relies on them.
        zones.Get_GameZone_Pointer_By_ID(1)->m_Distances[2] = {true, 1};
        zones.Get_GameZone_Pointer_By_ID(0)->m_Distances[2] = {true, 2};
        m_Melee = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsSword && !t.m_IsCavalry && !t.m_IsArcher;
        });
        m_Archer = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsArcher && !t.m_IsCavalry;
        });
        // No shipped type is a scout: another foot type becomes one.
        m_Support = Find_Unit_Type(m_Ai.world.types, [&](const qv::CXGameUnitType& t) {
            return t.m_ID != m_Melee && !t.m_IsArcher && !t.m_IsCavalry;
        });
        if (m_Support >= 0) {
            // The type table is handed out as const, so the cast is what allows the change. It
            // alters the type for every unit of it in this test's game, not just for one unit.
            auto& scout = const_cast<qv::CXGameUnitType&>(*m_Ai.world.types.Get_GameUnitType_Pointer_By_ID(m_Support));
            scout.m_IsSword = scout.m_IsPike = scout.m_IsAxe = false;
            scout.m_IsScout = true;
        }
        ASSERT_GE(m_Melee, 0);
        ASSERT_GE(m_Archer, 0);
        ASSERT_GE(m_Support, 0);
    }
    qv::CXaiSUB_UnitMacro& Macro() { return Brain().m_UnitMacro; }
    // Called once the units of a case are in place, and again for each new case, so that the brain
    // starts from the current board.
    void Think() { Brain().Begin_Thinking(kAI, 0, 0, 0); }
    // Writes the group fields directly instead of letting the computer player form the group.
    // Without a type it adds a melee unit.
    GOID Add_Grouped(const CXRowCol& tile, int group = 0, int type = -1) {
        const GOID id = Add_Unit(kAI, tile, type < 0 ? m_Melee : type);
        Unit(id).m_bgInGroup = true;
        Unit(id).m_bgID = group;
        return id;
    }
    // Builds the same task that step 32 hands out: the settlement's ID as the target together with
    // its tile. The settlement must still exist, as it is dereferenced.
    void Give_Conquest(GOID unit, GOID settlement) {
        const qv::CXGameBuilding& target = *Game().Get_GameBuilding_By_Index(settlement);
        qv::CXaiUnitTask task;
        task.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
        task.m_TargetID = settlement;
        task.m_TargetRow = target.m_Tile.row;
        task.m_TargetCol = target.m_Tile.col;
        Unit(unit).Set_aiUnitTask(task);
    }
    // Health is stored in eight bits, so values above 255 would wrap; the tests stay at 20 or
    // below.
    void Set_Health(GOID unit, int hp, int max) {
        Unit(unit).m_MaxHealthPoints = static_cast<std::uint8_t>(max);
        Unit(unit).m_HealthPoints = static_cast<std::uint8_t>(hp);
    }
    bool Has_Move_Of(GOID unit) const {
        for (const qv::CXaiAction& a : m_Ai.body.Get_Actions()) {
            if (a.m_Kind == qv::E_AI_ACTION___MOVE_UNIT && a.m_Object == unit) return true;
        }
        return false;
    }
    // One filler and nothing else means that the step used its turn without ordering a move, which
    // is how a dropped conquest looks from outside.
    bool Only_Filler() const {
        const auto& actions = m_Ai.body.Get_Actions();
        return actions.size() == 1 && actions.front().m_Kind == qv::E_AI_ACTION___FILLER;
    }
    bool Update() { return qv::BRAIN__BattleGroup__Conquer_Enemy_GameZone__Update(Brain(), kAI); }

    static constexpr CXRowCol kTarget{5, 9};
    GOID m_Own = 0;
    GOID m_HumanCapital = 0;
    GOID m_OtherCapital = 0;
    int m_Melee = -1;
    int m_Archer = -1;
    int m_Support = -1;
};

// Each case breaks at most one condition. Health of 13 out of 20 is 65 % and still passes, 12 out
// of 20 is 60 % and fails. Two humans against two units already count as outnumbering, since equal
// numbers are not enough.
TEST_F(ConquestTest, AGroupIsReadyWhenHealthyUnthreatenedAndNotOutnumbered) {
    struct Case {
        const char* what;
        int humansBeside;  // human units in the group's province
        int hp;            // of the second unit, of 20
        bool enemyNext;
        bool ready;
    };
    const Case cases[] = {
        {"fit and alone", 0, 20, false, true},
        {"one human against two", 1, 20, false, true},
        {"as many humans as the group has", 2, 20, false, false},
        {"65 % exactly", 0, 13, false, true},
        {"60 %", 0, 12, false, false},
        {"an enemy next to a unit", 0, 20, true, false},
    };
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        Game().Release_All_Player_Units(kHuman);
        Add_Grouped({1, 5});
        const GOID second = Add_Grouped({2, 5});
        Set_Health(second, c.hp, 20);
        // These humans stand on row 10, in the group's province but far from its units on rows 1
        // and 2, so they affect the head count and not the adjacency check.
        for (int i = 0; i < c.humansBeside; ++i) Add_Unit(kHuman, {10, 4 + i});
        // A single human is too few to fail the head count against two units, so the refusal comes
        // from its standing next to the second unit.
        if (c.enemyNext) Add_Unit(kHuman, {3, 5});
        Think();
        EXPECT_EQ(Macro().LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(kAI, 0), c.ready) << c.what;
    }
    EXPECT_FALSE(Macro().LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(kAI, 5)) << "an empty group";
}

// The passes look at the province the group stands in, then at neighbouring enemy provinces, then
// at the nearest province of another player. The last one does not ask for war, which is why a
// human province can be picked at peace.
TEST_F(ConquestTest, TheTargetComesFromTheThreePasses) {
    struct Case {
        const char* what;
        CXRowCol at;
        bool atWar;
        bool otherGroupTargetsHuman;
        bool found;  // the human's capital
    };
    const Case cases[] = {
        {"standing in an enemy province", {2, 9}, true, false, true},
        {"a neighbour province of an enemy", {2, 5}, true, false, true},
        {"the neighbour is already a target", {2, 5}, true, true, false},
        {"at peace: the human's nearest province all the same", {2, 5}, false, false, true},
        {"at peace, standing in the human's only province: not among the others", {2, 9}, false, false, false},
    };
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        // The status carries over from case to case, so it is set each time, for war as well as
        // for peace.
        Game().Get_DiplomacyHandler().Set_Diplomatic_Status(
            kAI, kHuman, c.atWar ? qv::E_DIPLOMACY_STATUS___WAR : qv::E_DIPLOMACY_STATUS___PEACE, false);
        Add_Grouped(c.at, 0);
        // Group 1 stands in province 0 with the human's capital as its task, which takes that
        // target away from group 0.
        if (c.otherGroupTargetsHuman) Give_Conquest(Add_Grouped({8, 2}, 1), m_HumanCapital);
        Think();
        GOID settlement = 0;
        EXPECT_EQ(Macro().LandUnit_BG__Get_GameZone_To_Conquer(kAI, 0, settlement), c.found) << c.what;
        if (c.found) EXPECT_EQ(settlement, m_HumanCapital) << c.what;
    }
}

// The cases go from the conditions that keep a conquest going to those that end it. Without a
// defender even a unit at 2 of 20 carries on. A lone fighter at 8 of 20 gives up only with an
// enemy near, and one at 12 of 20 goes on against a defender at 10 of 20.
TEST_F(ConquestTest, TheCancelTest) {
    struct Case {
        const char* what;
        bool defended;
        int defenderHp;             // of 20
        std::vector<int> types;     // the group, in list order: 0 melee, 1 archer, 2 no fighter
        std::vector<int> hp;        // of 20
        bool coveringArcher;        // an own archer two tiles from the defender
        bool enemyNearLoneFighter;
        bool cancel;
    };
    const Case cases[] = {
        {"no defender", false, 20, {0}, {2}, false, false, false},
        {"a lone weak fighter beside enemies", true, 20, {0}, {8}, false, true, true},
        {"a lone fighter at 40 % without enemies near is fit enough", true, 20, {0}, {8}, false, false, false},
        {"a fighter healthier than the defender", true, 10, {0, 0}, {12, 2}, false, false, false},
        {"the first units fit enough", true, 20, {0, 0}, {6, 4}, false, false, false},
        {"weak first units, archers cover a fit fighter", true, 20, {2, 0}, {2, 6}, true, false, false},
        {"weak first units, no covering archer", true, 20, {2, 0}, {2, 6}, false, false, true},
    };
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        Game().Release_All_Player_Units(kHuman);
        if (c.defended) Set_Health(Add_Unit(kHuman, kTarget), c.defenderHp, 20);
        // Units are added in table order because the check looks at the first units of the list.
        // In the last two cases the scout at 2 of 20 comes before the fighter at 6 of 20, and the
        // covering archer alone decides the result.
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            const int type = c.types[i] == 0 ? m_Melee : c.types[i] == 1 ? m_Archer : m_Support;
            const GOID id = Add_Grouped({static_cast<int>(i), 5}, 0, type);
            Set_Health(id, c.hp[i], 20);
            Give_Conquest(id, m_HumanCapital);
        }
        // The archer stands two rows below the target and belongs to no group, so it gives cover
        // without changing the group's own strength.
        if (c.coveringArcher) Add_Unit(kAI, {7, 9}, m_Archer);
        if (c.enemyNearLoneFighter) Add_Unit(kHuman, {0, 7});
        Think();
        EXPECT_EQ(Macro().LandUnit_BG__Check_Cancel__Conquer_GameZone(kAI, 0), c.cancel) << c.what;
    }
    Game().Release_GameObject(m_HumanCapital);
    EXPECT_TRUE(Macro().LandUnit_BG__Check_Cancel__Conquer_GameZone(kAI, 0)) << "the target is gone";
}

// Two archers set out as they are, while a group of three gets exactly one other type. Full sight
// is off because the change needs an archer that the human cannot see.
TEST_F(ConquestTest, AGroupOfThreeArchersHasOneChangedWhenItSetsOut) {
    struct Case {
        int archers;
        int changed;
    };
    Human_Sees_All(false);
    for (const Case c : {Case{2, 0}, Case{3, 1}}) {
        Game().Release_All_Player_Units(kAI);
        std::vector<GOID> units;
        // The archers start in the human's own province, so the search finds his capital straight
        // away.
        for (int i = 0; i < c.archers; ++i) units.push_back(Add_Grouped({1 + i, 9}, 0, m_Archer));
        Think();
        EXPECT_TRUE(qv::BRAIN__BattleGroup__Conquer_Enemy_GameZone__Initiate(Brain(), kAI));
        int changed = 0;
        for (const GOID id : units) {
            EXPECT_EQ(Unit(id).m_aiTask.m_Type, qv::E_AI_UNITTASK___CONQUER_GAMEZONE) << c.archers;
            EXPECT_EQ(Unit(id).m_aiTask.m_TargetID, m_HumanCapital) << c.archers;
            EXPECT_EQ(CXRowCol(Unit(id).m_aiTask.m_TargetRow, Unit(id).m_aiTask.m_TargetCol), kTarget);
            changed += Unit(id).m_TypeID != m_Archer ? 1 : 0;
        }
        EXPECT_EQ(changed, c.changed) << c.archers;
        EXPECT_TRUE(m_Ai.body.Get_Actions().empty()) << "step 32 queues nothing";
    }
}

// The move step shows which way was taken: 0 for the group two rows from the target, which attacks
// at once, and 1 for the one seven columns away, which first lines up.
TEST_F(ConquestTest, ANearGroupAttacksFromTheFirstCallAFarOneFormsALine) {
    struct Case {
        const char* what;
        std::vector<CXRowCol> tiles;
        int moveStep;
    };
    const Case cases[] = {
        {"near", {{3, 9}, {3, 8}}, 0},
        {"far", {{4, 2}, {5, 2}, {6, 2}}, 1},
    };
    // The defender is placed once and stays for both cases, as the loop removes only the computer
    // player's units.
    Add_Unit(kHuman, kTarget);
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        std::vector<GOID> units;
        for (const CXRowCol& t : c.tiles) units.push_back(Add_Grouped(t));
        for (const GOID id : units) Give_Conquest(id, m_HumanCapital);
        Think();
        ASSERT_TRUE(Update()) << c.what;
        EXPECT_TRUE(Brain().m_bgUpdateInProgress) << c.what;
        EXPECT_TRUE(std::any_of(units.begin(), units.end(), [&](GOID id) { return Has_Move_Of(id); })) << c.what;
        EXPECT_EQ(Macro().Get_BattleGroupMoveData().m_MoveStep, c.moveStep) << c.what;
        // The flag is set per group, here group 0, and marks it as handled for this turn.
        EXPECT_TRUE(Macro().m_bgUpdatedThisTurn[0]);
    }
}

// The rows 5, 5 and 1 average about 3.7 and the columns 3, 14 and 9 about 8.7, close to the target
// at row 5, column 9, although each unit is at least four tiles away.
TEST_F(ConquestTest, APathWithoutDirectionDropsTheConquestInTheSameCall) {
    // Around the target, none of them near it: their middle lies next to it, a path of one tile.
    const GOID west = Add_Grouped({5, 3});
    const GOID east = Add_Grouped({5, 14});
    const GOID north = Add_Grouped({1, 9});
    for (const GOID id : {west, east, north}) Give_Conquest(id, m_HumanCapital);
    Think();
    ASSERT_EQ(Macro().Get_BattleGroup_UnitList(kAI, 0).size(), 3u);
    // Update reports true because it handled a group, even though the result is a cancelled task
    // and a filler. The second call at the end finds no task and returns false.
    ASSERT_TRUE(Update());
    EXPECT_TRUE(Only_Filler());
    EXPECT_FALSE(Brain().m_bgUpdateInProgress);
    for (const GOID id : {west, east, north}) EXPECT_EQ(Unit(id).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE) << id;
    EXPECT_FALSE(Update()) << "no group left with the task";
}

// Choosing a target and keeping it follow different rules: step 32 accepts the human's province at
// peace, but the first update finds no war and clears the task of every unit in the group.
TEST_F(ConquestTest, AHumanProvinceChosenAtPeaceIsCancelledAtTheFirstUpdate) {
    Game().Get_DiplomacyHandler().Set_Diplomatic_Status(kAI, kHuman, qv::E_DIPLOMACY_STATUS___PEACE, false);
    const GOID a = Add_Grouped({2, 5});
    const GOID b = Add_Grouped({3, 5});
    Think();
    ASSERT_TRUE(qv::BRAIN__BattleGroup__Conquer_Enemy_GameZone__Initiate(Brain(), kAI));
    ASSERT_EQ(Unit(a).m_aiTask.m_Type, qv::E_AI_UNITTASK___CONQUER_GAMEZONE);
    ASSERT_EQ(Unit(a).m_aiTask.m_TargetID, m_HumanCapital);
    ASSERT_TRUE(Update());
    EXPECT_TRUE(Only_Filler());
    EXPECT_FALSE(Brain().m_bgUpdateInProgress);
    EXPECT_EQ(Unit(a).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE);
    EXPECT_EQ(Unit(b).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE);
}

TEST_F(ConquestTest, AGroupWhoseTargetIsTakenIsCancelled) {
    const GOID a = Add_Grouped({2, 5});
    Give_Conquest(a, m_HumanCapital);
    // Only the owner field changes; the task still points at the same settlement, so the update
    // has to notice that the target now belongs to the group's own player.
    Game().Get_GameBuilding_By_Index(m_HumanCapital)->m_Owner = kAI;
    Think();
    ASSERT_TRUE(Update());
    EXPECT_EQ(Unit(a).m_aiTask.m_Type, qv::E_AI_UNITTASK___NONE);
}

}  // namespace
}  // namespace ai_test
