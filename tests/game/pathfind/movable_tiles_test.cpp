/*
 * Tests what a unit can do this turn: which tiles it can move to, the steps to one of them, and
 * which tiles it can attack. The movable-tile search spreads out from the unit, subtracts the cost
 * of each entered tile from the remaining move points and leaves its nodes in the handler, and the
 * step builder gives the way to a chosen target. Corridors of land in water leave a single way, so
 * the expected lists can be written out by hand. Tile costs, world points for a path and the quick
 * distance estimate are checked on their own.
 */
#include <gtest/gtest.h>

#include "tests/game/pathfind/pathfind_fixture.h"

namespace pf_test {
namespace {

constexpr qv::CXID kMap = gh_test::kMapNodeID;
constexpr CXRowCol kHome{10, 10};  // an even column: N (9,10), S (11,10)

TEST_F(PathfindTest, EnteringCostsDependOnTheEnteredTileOnly) {
    struct Case {
        unsigned terrain;
        int cost;
    };
    // Hill and forest are decided before river, so hill with river costs 4, not 6. A road cancels
    // the river's 6 but not the forest's 4. Swamp has the plain cost of 2, although the
    // movable-tile search does not enter it.
    const Case cases[] = {{tPlain, 2},           {tHill, 4},          {tForest, 4},
                          {tRiver, 6},           {tRiver | tRoad, 2}, {tHill | tRiver, 4},
                          {tForest | tRoad, 4},  {tRoad, 2},          {tSwamp, 2}};
    for (const Case& c : cases) {
        Paint({9, 10}, c.terrain);
        // The tile being left is rough and wet in each case, so a cost that counted it would show
        // up here.
        Paint(kHome, tForest | tRiver);
        EXPECT_EQ(Path().Get_Tile_MovementPoint_Cost(kHome, {9, 10}, kMap), c.cost) << "terrain " << c.terrain;
    }
    Paint({9, 10}, tForest);
    EXPECT_EQ(Path().Get_Tile_MovementPoint_Cost({-1, 10}, {9, 10}, kMap), 2) << "from off the map";
    // Row 19 is the last one, so row 20 is just past the edge. An off-map tile on either side
    // gives the plain cost, even with forest on the other side.
    EXPECT_EQ(Path().Get_Tile_MovementPoint_Cost(kHome, {20, 10}, kMap), 2) << "to off the map";
}

TEST_F(PathfindTest, OneMovePointStillEntersAForestNeighbourButGoesNoFarther) {
    Paint({9, 11}, tForest);
    const GOID unit = Unit_With_Moves(0, kHome, 1)->m_ID;
    const CXTileList movable = Path().F1__Get_Movable_Tiles(unit, kMap);
    // With any move points left a tile may be entered whatever it costs, so 1 point is enough for
    // plain at 2 and forest at 4.
    EXPECT_EQ(movable, Neighbours(kHome)) << "every neighbour, in list order, nothing beyond";
    for (const qv::SWMTileMovePathNode& node : Path().Get_Nodes()) {
        if (node.m_Row == 9 && node.m_Col == 11) {
            EXPECT_EQ(node.m_StepCost, 4);
            // 1 - 4 would be -3. The remainder is held at 0, and a node with 0 left is not
            // expanded.
            EXPECT_EQ(node.m_MovePoints, 0) << "clamped";
        }
    }
    EXPECT_EQ(Path().F1__Build__From_Movable_Tiles(unit, {9, 11}, kMap), (CXTileList{{9, 11}}));
}

TEST_F(PathfindTest, NoMovePointsMeansNoTilesAndNoSteps) {
    const GOID unit = Unit_With_Moves(0, kHome, 0)->m_ID;
    EXPECT_TRUE(Path().F1__Get_Movable_Tiles(unit, kMap).empty());
    EXPECT_TRUE(Path().F3__Build__From_Movable_Tiles_And_F2(unit, {2, 2}, kMap, false).empty());
    // Neither 310 nor -1 is the id of a unit, and the search answers with an empty list.
    EXPECT_TRUE(Path().F1__Get_Movable_Tiles(310, kMap).empty());
    EXPECT_TRUE(Path().F1__Get_Movable_Tiles(-1, kMap).empty());
}

TEST_F(PathfindTest, TerrainThatCannotBeEnteredIsNeverAdded) {
    // A road does not open a mountain, unlike a river, where it removes the extra cost.
    const unsigned closed[] = {tWater, tMountain, tSwamp, tMountain | tRoad};
    for (unsigned terrain : closed) {
        Paint({9, 10}, terrain);
        Unit_With_Moves(0, kHome, 8);
        EXPECT_FALSE(Path().F1__Get_Movable_Tiles(0, kMap).Is_In_List({9, 10})) << "terrain " << terrain;
        // Frees id 0, so the unit placed in the next round gets it again and the fixed id in the
        // search stays right.
        m_pGame->Release_GameObject(0);
    }
}

// A corridor going north from the unit: only column 10, rows 6..10, is land.
class CorridorTest : public PathfindTest {
protected:
    // The base SetUp must run first, since it paints the whole map plain and would wipe out the
    // corridor.
    void SetUp() override {
        PathfindTest::SetUp();
        Paint_All(tWater);
        for (int r = 6; r <= 10; ++r) Paint({r, 10}, tPlain);
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false));
        // Player 2 stands for the foreign player who is not an enemy, so the cases below depend on
        // there being no war.
        ASSERT_FALSE(Diplomacy().Is_At_War(0, 2));
        // 6 move points pay for three plain tiles, so an empty corridor can be walked as far as
        // (7,10).
        m_Unit = Unit_With_Moves(0, kHome, 6)->m_ID;
    }
    GOID m_Unit = 0;
};

TEST_F(CorridorTest, OwnUnitsArePassedButNotStoppedOnOtherObjectsBlock) {
    struct Case {
        const char* what;
        POID owner;
        bool building;
        CXTileList movable;
    };
    const Case cases[] = {
        {"own unit", 0, false, {{8, 10}, {7, 10}}},
        {"ally unit", 2, false, {}},
        {"enemy unit", 1, false, {}},
        {"own settlement", 0, true, {}},
        {"enemy settlement", 1, true, {}},
    };
    for (const Case& c : cases) {
        const bool placed = c.building ? Building(c.owner, {9, 10}) != nullptr : Unit(c.owner, {9, 10}) != nullptr;
        ASSERT_TRUE(placed) << c.what;
        EXPECT_EQ(Path().F1__Get_Movable_Tiles(m_Unit, kMap), c.movable) << c.what;
        // The corridor's unit holds id 0, so the placed object has id 1. It must go before the
        // next case uses the same tile.
        ASSERT_TRUE(m_pGame->Release_GameObject(1)) << c.what;
    }
}

TEST_F(CorridorTest, StepsRunFromTheFirstStepToTheTarget) {
    // The list leaves out the unit's own tile and includes the target.
    EXPECT_EQ(Path().F1__Build__From_Movable_Tiles(m_Unit, {7, 10}, kMap), (CXTileList{{9, 10}, {8, 10}, {7, 10}}));
    // (6,10) is four plain tiles away and would cost 8 of the 6 move points.
    EXPECT_TRUE(Path().F1__Build__From_Movable_Tiles(m_Unit, {6, 10}, kMap).empty()) << "out of reach";
    EXPECT_TRUE(Path().F1__Build__From_Movable_Tiles(m_Unit, kHome, kMap).empty()) << "its own tile";
}

TEST_F(CorridorTest, SettlementsDoNotBlockALongPathButForeignUnitsDoUnlessPassed) {
    ASSERT_NE(Building(1, {9, 10}), nullptr);
    qv::CPathFindReturnData way = Path().F2__Build_Entire_Shortest_Path(0, 9999, kMap, kHome, {6, 10}, false);
    // The same settlement on (9,10) would stop the movable-tile search, but the long search walks
    // straight over it.
    EXPECT_EQ(way.m_Path, (CXTileList{{9, 10}, {8, 10}, {7, 10}, {6, 10}}));
    ASSERT_TRUE(m_pGame->Release_GameObject(1));

    ASSERT_NE(Unit(2, {8, 10}), nullptr);
    way = Path().F2__Build_Entire_Shortest_Path(0, 9999, kMap, kHome, {6, 10}, false);
    EXPECT_TRUE(way.m_Path.empty()) << "an ally's unit blocks";
    EXPECT_EQ(way.m_TotalCost, 30000);
    // The last argument lets the search pass foreign units, and the way again has its four tiles.
    way = Path().F2__Build_Entire_Shortest_Path(0, 9999, kMap, kHome, {6, 10}, true);
    EXPECT_EQ(way.m_Path.size(), 4u);
}

class LongCorridorTest : public PathfindTest {};

TEST_F(LongCorridorTest, AMovableTargetBeyondTenStepsGivesNoSteps) {
    Paint_All(tWater);
    for (int r = 0; r <= 19; ++r) Paint({r, 10}, tPlain);
    // 30 move points cover 15 plain tiles, so from (19,10) the unit can move well past the ten
    // steps that can be traced.
    const GOID unit = Unit_With_Moves(0, {19, 10}, 30)->m_ID;
    ASSERT_TRUE(Path().F1__Get_Movable_Tiles(unit, kMap).Is_In_List({7, 10}));
    // Rows 18 down to 9 are exactly ten steps. (8,10) would be the eleventh: it costs 22 of the 30
    // points and is movable, but gives no steps.
    EXPECT_EQ(Path().F1__Build__From_Movable_Tiles(unit, {9, 10}, kMap).size(), 10u);
    EXPECT_TRUE(Path().F1__Build__From_Movable_Tiles(unit, {8, 10}, kMap).empty())
        << "the trace stops after ten tiles, away from the unit";
}

TEST_F(PathfindTest, TilesBeyondTheRulesGridAreNeverEntered) {
    Build_Map(50, 90);  // larger than the 44 x 82 rules tables
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 90; ++c) Paint({r, c}, tPlain);
    // Column 81 is the last one inside the rules grid. 8 move points would reach four columns
    // farther if the grid did not stop the search.
    const GOID unit = Unit_With_Moves(0, {20, 81}, 8)->m_ID;
    const CXTileList movable = Path().F1__Get_Movable_Tiles(unit, kMap);
    ASSERT_FALSE(movable.empty());
    for (const CXRowCol& tile : movable) EXPECT_LT(tile.col, 82) << tile;
    EXPECT_TRUE(Path().F2__Build_Entire_Shortest_Path(0, 9999, kMap, {20, 80}, {20, 85}, false).m_Path.empty());
}

TEST_F(PathfindTest, AttackableTilesHoldUnitsOfPlayersAtWarOnly) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false));
    const qv::CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(gh_test::kUnitType);
    ASSERT_EQ(pType->m_AttackRange, 1);
    qv::CXGameUnit* pAttacker = Unit_With_Moves(0, kHome, 8);
    ASSERT_NE(Unit(1, {11, 10}), nullptr);  // enemy, S
    ASSERT_NE(Unit(2, {9, 10}), nullptr);   // not at war, N
    ASSERT_NE(Unit(1, {8, 10}), nullptr);   // enemy out of reach
    ASSERT_NE(Unit(1, {9, 9}), nullptr);    // enemy, NW
    ASSERT_NE(Building(1, {10, 11}), nullptr);  // a settlement alone is no target
    // In the order of the range-1 vision shape: clockwise from the north.
    EXPECT_EQ(Path().F1__Get_Attackable_Tiles(pAttacker->m_ID, kMap), (CXTileList{{11, 10}, {9, 9}}));

    // A unit that has already fought has no targets, although the enemies are still next to it.
    pAttacker->m_FoughtThisTurn = true;
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(pAttacker->m_ID, kMap).empty());
}

TEST_F(PathfindTest, AShotReachesAsFarAsTheArcherSeesPastMountains) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false));
    qv::CXGameUnitType archer;
    // (8,10) is two tiles away, so the default reach of one tile would not be enough.
    archer.m_AttackRange = 2;
    archer.m_RangedAttack = 3.0f;
    archer.m_IsArcher = true;
    constexpr int kArcherType = 11;  // a free slot
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(kArcherType, archer));
    const GOID shooter = Unit(0, kHome, kArcherType)->m_ID;
    ASSERT_NE(Unit(1, {8, 10}), nullptr);  // two tiles north
    EXPECT_EQ(Path().F1__Get_Attackable_Tiles(shooter, kMap), (CXTileList{{8, 10}}));

    Paint({9, 10}, tMountain);  // between them
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(shooter, kMap).empty());

    archer.m_AttackRange = 5;  // no shape of that range
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(12, archer));
    // The enemy stands right beside the shooter, so the empty result comes from the range without
    // a shape and not from distance.
    ASSERT_NE(Unit(1, {3, 4}), nullptr);
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(Unit(0, {3, 3}, 12)->m_ID, kMap).empty());
}

TEST_F(PathfindTest, ASettlementAttacksItsNeighbours) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false));
    qv::CXGameBuilding* pTown = Building(0, kHome);
    ASSERT_NE(pTown, nullptr);
    ASSERT_NE(Unit(1, {11, 10}), nullptr);
    // Two tiles away, to show that a settlement's reach ends at its neighbours.
    ASSERT_NE(Unit(1, {12, 10}), nullptr);
    EXPECT_EQ(Path().F1__Get_Attackable_Tiles(pTown->m_ID, kMap), (CXTileList{{11, 10}}));
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(300, kMap).empty()) << "an empty slot";
}

TEST_F(PathfindTest, WorldPointsAreAMidpointAndACentrePerStep) {
    const CXTileList none;
    EXPECT_TRUE(Path().Get_World_MovePoints_From_Path(kHome, none, kMap).empty());
    const qv::CXPoint home = m_pMap->Get_Tile_Mid_Position_LUP(kHome);
    const qv::CXPoint n = m_pMap->Get_Tile_Mid_Position_LUP({9, 10});
    const qv::CXPoint nn = m_pMap->Get_Tile_Mid_Position_LUP({8, 10});
    const qv::CXList<qv::CXPoint> one = Path().Get_World_MovePoints_From_Path(kHome, CXTileList{{9, 10}}, kMap);
    // Each step adds the point halfway from the previous tile and then the centre of the entered
    // tile, so one step gives 2 points and two steps give 4. The start's own centre is not in the
    // list.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_TRUE(one[0].Equals(home.Get_Middle_Point_Between_Points(n)));
    EXPECT_TRUE(one[1].Equals(n));
    const qv::CXList<qv::CXPoint> two =
        Path().Get_World_MovePoints_From_Path(kHome, CXTileList{{9, 10}, {8, 10}}, kMap);
    ASSERT_EQ(two.size(), 4u);
    EXPECT_TRUE(two[2].Equals(n.Get_Middle_Point_Between_Points(nn)));
    EXPECT_TRUE(two[3].Equals(nn));
}

TEST_F(PathfindTest, TheDistanceEstimateUsesHalfTheMovePointsTruncated) {
    // (mp / 2 + 1) x (98 + 98) x 0.5 x 1.2: 352.8 pixels for 4 or 5 move points; tiles in one
    // column lie 98 apart.
    struct Case {
        int movePoints;
        int rowsApart;
        bool out;
    };
    // Three rows are 294 pixels and four are 392, on either side of 352.8. 5 / 2 is 2, the same as
    // for 4 points, while 6 points raise the limit to 470.4. -3 / 2 is -1, which makes the limit
    // 0: one row is out, but distance 0 is not, as it does not exceed the limit.
    const Case cases[] = {{4, 3, false}, {4, 4, true}, {5, 3, false}, {5, 4, true},
                          {6, 4, false}, {-3, 1, true}, {-3, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Path().Is_Out_Of_Distance_Movepoint_Approximation(c.movePoints, {5, 10}, {5 + c.rowsApart, 10}, kMap),
                  c.out)
            << c.movePoints << " move points, " << c.rowsApart << " rows";
    }
}

}  // namespace
}  // namespace pf_test
