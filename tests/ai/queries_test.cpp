// The tactical queries on small fixtures: pass order, ties in ring order and the hard filters.
#include "ai/QVaiTacticalQueries.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

class QueriesTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        // The queries read what the brain has gathered for its player, so thinking is begun before
        // each test.
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, 0, 0, 0));
        // A range of at least 2 is required because the shooting test places its targets two tiles
        // away.
        m_Archer = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsArcher && !t.m_IsCavalry && t.m_AttackRange >= 2;
        });
        ASSERT_GE(m_Archer, 0);
    }
    // Called after units are placed or changed: the brain's unit list and the vision of players 0
    // to 2 do not yet know of them.
    void Refresh() {
        Brain().Build_UnitList();
        for (POID p = 0; p < 3; ++p) Game().Get_VisionHandler().Update_Player_Vision(p);
    }
    GOID Garrison(POID owner, const CXRowCol& tile) {
        // The building goes first, so the unit is placed on a tile that already holds a
        // settlement.
        Add_Building(owner, tile);
        return Add_Unit(owner, tile);
    }
    void Paint_River(const CXRowCol& tile) {
        // The tile is changed in a copy and must be written back to take effect on the map.
        qv::CXwmTile data = m_Ai.world.map.Get_Tile(tile.row, tile.col);
        data.m_Data.Set_River(true);
        m_Ai.world.map.Set_Tile(tile.row, tile.col, data);
    }
    int m_Archer = -1;
};

TEST_F(QueriesTest, TheRingRunsNorthWestNorthEastSouthWestSouthEastNorthSouth) {
    // Tiles are row and column. Queries that keep the first of equal candidates depend on this
    // order, and the tests below use it to name the expected tile.
    EXPECT_EQ(m_Ai.world.map.Get_Surrounding_Tiles(CXRowCol(4, 4), 1),
              (CXTileList{{3, 3}, {3, 5}, {4, 3}, {4, 5}, {3, 4}, {5, 4}}));
}

TEST_F(QueriesTest, BestAdjacentTargetTiesGoToTheFirstInTheRing) {
    const GOID attacker = Add_Unit(kAI, {4, 4});
    // Placed before the north-west unit, so a choice by age rather than by ring order would pick
    // the wrong one.
    Add_Unit(kHuman, {5, 4});            // south, last in the ring
    const GOID first = Add_Unit(kHuman, {3, 3});  // north-west, first
    Add_Unit(kOther, {3, 5});            // at peace
    GOID target = -1;
    ASSERT_TRUE(qv::aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(Brain(), attacker, target));
    EXPECT_EQ(target, first);
}

TEST_F(QueriesTest, NoAdjacentTargetWhenOnlyAGarrisonOrTheAttackWouldKill) {
    const GOID attacker = Add_Unit(kAI, {4, 4});
    Garrison(kHuman, {3, 4});
    GOID target = -1;
    EXPECT_FALSE(qv::aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(Brain(), attacker, target))
        << "the garrison judgement says no";
    const GOID field = Add_Unit(kHuman, {5, 4});
    // With one health point left, a forecast of even 1 damage means the attacker's death. The
    // check below makes sure that the forecast does give that much.
    Unit(attacker).m_HealthPoints = 1;
    ASSERT_GE(Game().Calculate_Battle_Data(attacker, {4, 4}, field, {5, 4}, 0).m_Attacker.m_Damage, 1);
    EXPECT_FALSE(qv::aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(Brain(), attacker, target));
    // A refusal must leave the caller's target alone, after both calls.
    EXPECT_EQ(target, -1) << "untouched";
}

TEST_F(QueriesTest, AShooterTakesAWeakGarrisonFirst) {
    const GOID archer = Add_Unit(kAI, {4, 4}, m_Archer);
    const GOID garrison = Garrison(kHuman, {4, 6});
    // Nine points still count as weak and ten, set further down, do not. The field unit with 3 is
    // weaker throughout, yet it is chosen only once the garrison no longer qualifies.
    Unit(garrison).m_HealthPoints = 9;
    const GOID field = Add_Unit(kHuman, {2, 4});
    Unit(field).m_HealthPoints = 3;
    Add_Unit(kHuman, {5, 4});  // adjacent: never shot at
    Refresh();
    GOID target = -1;
    ASSERT_TRUE(qv::aiX__Get_Best_Target_To_Shoot_At_Distance_2(Brain(), Unit(archer).m_Tile, kAI, target));
    EXPECT_EQ(target, garrison);
    Unit(garrison).m_HealthPoints = 10;
    ASSERT_TRUE(qv::aiX__Get_Best_Target_To_Shoot_At_Distance_2(Brain(), Unit(archer).m_Tile, kAI, target));
    EXPECT_EQ(target, field) << "then the weak field unit";
}

TEST_F(QueriesTest, MoveToAttackProposesATileNextToTheEnemy) {
    const GOID unit = Add_Unit(kAI, {4, 4});
    const GOID enemy = Add_Unit(kHuman, {4, 6});
    Refresh();
    CXTileList path;
    GOID target = -1;
    ASSERT_TRUE(qv::aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(Brain(), unit, path, target));
    EXPECT_EQ(target, enemy);
    ASSERT_FALSE(path.empty());
    // Only the end of the path is fixed by the rules: next to the enemy and on a free tile. Which
    // of the possible tiles it is stays open.
    EXPECT_TRUE(m_Ai.world.map.Is_Neighbour_Tiles(path.back(), CXRowCol(4, 6)));
    EXPECT_FALSE(Game().Is_GameObject_Present_At_Tile(path.back()));
}

TEST_F(QueriesTest, MoveToAttackProposesNothingWhenTheBestTargetIsAlreadyNext) {
    const GOID unit = Add_Unit(kAI, {4, 4});
    // The only enemy is adjacent from the start, so there is an attack to make but no move to
    // propose.
    Add_Unit(kHuman, {4, 5});
    Refresh();
    CXTileList path;
    GOID target = -1;
    EXPECT_FALSE(qv::aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(Brain(), unit, path, target));
    EXPECT_TRUE(path.empty());
}

TEST_F(QueriesTest, ABlockerStepsBetweenArcherAndEnemy) {
    const GOID unit = Add_Unit(kAI, {5, 4});
    Add_Unit(kAI, {4, 6}, m_Archer);
    Add_Unit(kHuman, {6, 6});
    Refresh();
    CXTileList path;
    ASSERT_TRUE(qv::aiX__Get_Tile___Move_To_Defend_And_Block_Archer___ThisTurn(Brain(), unit, path));
    // The archer at (4, 6) has (5, 6) to its south and the enemy at (6, 6) has it to its north;
    // their other ring tiles do not meet.
    EXPECT_EQ(path.back(), CXRowCol(5, 6)) << "the one tile next to both";
}

TEST_F(QueriesTest, AnArcherMovesWithinRangeButNotNextToTheEnemy) {
    const GOID archer = Add_Unit(kAI, {4, 3}, m_Archer);
    // Four columns away, so the archer has to come closer but must stop short of the enemy's ring.
    Add_Unit(kHuman, {4, 7});
    Refresh();
    CXTileList path;
    ASSERT_TRUE(qv::aiX__Get_Tile___Archer_Move_To_Attack___ThisTurn(Brain(), archer, path));
    const CXRowCol to = path.back();
    EXPECT_FALSE(Game().Is_Tile_Adjacent_To_Enemy_GameUnit(to, kAI));
    const int range = m_Ai.world.types.Get_GameUnitType_Pointer_By_ID(m_Archer)->m_AttackRange;
    EXPECT_TRUE(Game().Is_Enemy_GameUnit_Close_By(to, range, kAI, false));
}

TEST_F(QueriesTest, AnArcherStepsAwayAvoidingRiversFirst) {
    const GOID archer = Add_Unit(kAI, {4, 4}, m_Archer);
    Add_Unit(kHuman, {3, 4});  // north
    Refresh();
    CXTileList path;
    ASSERT_TRUE(qv::aiX__Get_Tile___Archer_Move_Away_From_Adjacent_Enemy(Brain(), archer, path));
    // The ring starts with (3, 3) and (3, 5), but both touch the enemy at (3, 4), so (4, 3) is the
    // first that does not.
    EXPECT_EQ(path.back(), CXRowCol(4, 3)) << "south-west: the first ring tile away from the enemy";
    Paint_River({4, 3});
    ASSERT_TRUE(qv::aiX__Get_Tile___Archer_Move_Away_From_Adjacent_Enemy(Brain(), archer, path));
    EXPECT_EQ(path.back(), CXRowCol(4, 5)) << "south-east, not the river without a road";
}

TEST_F(QueriesTest, NeededReinforcementCountsFriendsEnemiesAndHelpersOnTheirWay) {
    struct SCase {
        const char* what;
        int friends;
        int enemies;
        int helpers;
        int margin;
        bool needed;
    };
    // The rows fit one rule: help is needed when enemies plus margin exceed friends plus helpers.
    // One enemy and margin 1 against one friend is 2 over 1, so yes; a helper makes it 2 against
    // 2, so no. Counting the unit itself out twice would give -1 friends and a false call in the
    // first row.
    const SCase cases[] = {
        {"alone, no enemy: friends 0, not -1", 0, 0, 0, 0, false},
        {"alone, one enemy", 0, 1, 0, 0, true},
        {"one friend, one enemy", 1, 1, 0, 0, false},
        {"one friend, one enemy, margin 1", 1, 1, 0, 1, true},
        {"a helper on its way", 1, 1, 1, 1, false},
    };
    for (const SCase& c : cases) {
        // Each case starts on an empty map, or units of the previous row would be counted too.
        for (const GOID id : Game().Get_UnitList_All()) Game().Release_GameObject(id);
        const GOID unit = Add_Unit(kAI, {5, 5});
        for (int i = 0; i < c.friends; ++i) Add_Unit(kAI, {5, 6 + i});
        for (int i = 0; i < c.enemies; ++i) Add_Unit(kHuman, {4, 5 - i});
        for (int i = 0; i < c.helpers; ++i) {
            qv::CXaiUnitTask task;
            // A helper counts through its task, which must be of this type and name the unit; it
            // stands at row 10, away from the others.
            task.m_Type = qv::E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT;
            task.m_TargetID = unit;
            Unit(Add_Unit(kAI, {10, 10 + i})).Set_aiUnitTask(task);
        }
        Brain().Build_UnitList();
        EXPECT_EQ(qv::aiX__Check__Needed_Unit_Reinforcement(Brain(), kAI, unit, 3, 2, c.margin), c.needed) << c.what;
    }
}

TEST_F(QueriesTest, TheNearestGroupMateComesFirst) {
    const GOID unit = Add_Unit(kAI, {5, 5});
    Unit(unit).m_bgInGroup = true;
    Unit(unit).m_bgID = 3;
    // The farther mate is created first, so taking the first in the list would give the wrong
    // helper. It stands six columns off, the other three.
    const GOID far = Add_Unit(kAI, {5, 11});
    const GOID near = Add_Unit(kAI, {5, 8});
    for (const GOID mate : {far, near}) {
        Unit(mate).m_bgInGroup = true;
        Unit(mate).m_bgID = 3;
    }
    Add_Unit(kAI, {1, 5});  // in no group
    // Four enemies close by outnumber the lone unit, which gives it a reason to call for help.
    for (int i = 0; i < 4; ++i) Add_Unit(kHuman, {3 + i, 3});
    Refresh();
    GOID helper = -1;
    CXTileList path;
    ASSERT_TRUE(qv::aiX__Consider_Call_Unit_Reinforcement(Brain(), unit, helper, path));
    EXPECT_EQ(helper, near);
    EXPECT_FALSE(path.empty());
}

TEST_F(QueriesTest, AWeakEnemyIsFinishedByAUnitThatWins) {
    const GOID enemy = Add_Unit(kHuman, {5, 8});
    Unit(enemy).m_HealthPoints = 3;
    // The archer stands closer to the enemy than the melee unit, so distance alone would favour
    // it.
    const GOID archer = Add_Unit(kAI, {5, 6}, m_Archer);
    const GOID melee = Add_Unit(kAI, {5, 5});
    Unit(melee).m_Experiance = 3000;  // wins clearly
    Refresh();
    GOID attacker = -1;
    CXTileList path;
    ASSERT_TRUE(qv::aiX__Get_Unit_ID___To_Attack_Unit___Destroy_Enemy(Brain(), kAI, enemy, attacker, path));
    EXPECT_EQ(attacker, melee) << "archers are not sent";
    EXPECT_NE(attacker, archer);
    EXPECT_TRUE(m_Ai.world.map.Is_Neighbour_Tiles(path.back(), CXRowCol(5, 8)));
}

TEST_F(QueriesTest, WithoutAMapNodeNothingIsFound) {
    const GOID attacker = Add_Unit(kAI, {4, 4});
    Add_Unit(kHuman, {3, 4});
    // An adjacent enemy is in place, so only the absent map can be the reason for finding nothing.
    m_Ai.gameHooks.m_pMap = nullptr;
    GOID target = -1;
    EXPECT_FALSE(qv::aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(Brain(), attacker, target));
    // The check above is an EXPECT, which does not leave the function, so the map is put back even
    // when it fails.
    m_Ai.gameHooks.m_pMap = &m_Ai.world.map;
}

}  // namespace
}  // namespace ai_test
