/*
 * Tests long paths from (10,10) to (10,16) on painted maps, where the whole search can make up to
 * four passes and keeps one result. Way runs that whole search, while Pass runs a single pass with
 * a chosen river budget and a choice about rough tiles, so a test can work out what one pass gives
 * and compare it with the final choice. Wall paints a barrier down one column to force a detour or
 * a crossing. The last two tests join the long search to a unit's movable tiles, which gives the
 * steps for this turn.
 */
#include <gtest/gtest.h>

#include "tests/game/pathfind/pathfind_fixture.h"

namespace pf_test {
namespace {

constexpr qv::CXID kMap = gh_test::kMapNodeID;
constexpr CXRowCol kStart{10, 10};
constexpr CXRowCol kGoal{10, 16};

// Stops at the first tile that passes the test. An empty path gives false, so a missing way also
// fails the tests that expect a hit.
bool Holds_Terrain(const qv::CXWorldmapNode& map, const CXTileList& path,
                   bool (qv::CXWorldmapNode::*test)(int, int) const) {
    for (const CXRowCol& tile : path)
        if ((map.*test)(tile.row, tile.col)) return true;
    return false;
}

class LongPathTest : public PathfindTest {
protected:
    // Both end rows are painted: 0 to 19 closes the column from edge to edge, while 0 to 18 leaves
    // row 19 open.
    void Wall(int col, int fromRow, int toRow, unsigned terrain) {
        for (int r = fromRow; r <= toRow; ++r) Paint({r, col}, terrain);
    }
    qv::CPathFindReturnData Way(int movePoints, const CXRowCol& to = kGoal) {
        return Path().F2__Build_Entire_Shortest_Path(0, movePoints, kMap, kStart, to, false);
    }
    // settings carries data both ways: the pass takes its river budget from it and leaves the
    // remainder there, and the path is later extracted with the same object.
    bool Pass(int rivers, bool avoidRough, qv::SPathFindSettings& settings) {
        settings.m_RiverCrossings = rivers;
        settings.m_AvoidRough = avoidRough ? 1 : 0;
        return Path().F2__ai_Find(0, 9999, kStart, kGoal, kMap, settings);
    }
};

TEST_F(LongPathTest, AWholeMapPathIsReachedAndReachable) {
    const qv::CPathFindReturnData way = Way(9999);
    ASSERT_FALSE(way.m_Path.empty());
    EXPECT_EQ(way.m_Path.back(), kGoal);
    EXPECT_EQ(way.m_DestinationReached, 1);
    EXPECT_EQ(way.m_ReachableThisTurn, 1);
    EXPECT_EQ(way.m_EndTile, kGoal);
    // A plain tile costs 2 to enter and the start is not part of the path, so the cost is twice
    // the path's length.
    EXPECT_EQ(way.m_TotalCost, 2 * static_cast<int>(way.m_Path.size()));
    EXPECT_TRUE(m_pMap->Is_Neighbour_Tiles(kStart, way.m_Path.front()));
    for (std::size_t i = 1; i < way.m_Path.size(); ++i)
        EXPECT_TRUE(m_pMap->Is_Neighbour_Tiles(way.m_Path[i - 1], way.m_Path[i])) << "step " << i;
}

TEST_F(LongPathTest, FewMovePointsGiveThisTurnsPartButTheWholeCost) {
    const qv::CPathFindReturnData whole = Way(9999);
    const qv::CPathFindReturnData part = Way(4);
    // 4 move points pay for two plain tiles at 2 each.
    ASSERT_EQ(part.m_Path.size(), 2u);
    EXPECT_EQ(part.m_Path[0], whole.m_Path[0]);
    EXPECT_EQ(part.m_Path[1], whole.m_Path[1]);
    EXPECT_EQ(part.m_TotalCost, whole.m_TotalCost);
    EXPECT_EQ(part.m_DestinationReached, 0);
    EXPECT_EQ(part.m_ReachableThisTurn, 0);
    EXPECT_EQ(part.m_EndTile, part.m_Path.back());
    EXPECT_TRUE(Way(0).m_Path.empty()) << "nothing is searched without move points";
}

TEST_F(LongPathTest, AnUnreachableDestinationGivesAnEmptyResultAtTheNoPathCost) {
    // The goal itself stays open. Closing its neighbours makes the search run out of tiles before
    // it can get there.
    for (const CXRowCol& tile : Neighbours(kGoal)) Paint(tile, tWater);
    const qv::CPathFindReturnData way = Way(9999);
    EXPECT_TRUE(way.m_Path.empty());
    EXPECT_EQ(way.m_TotalCost, 30000);
    EXPECT_EQ(way.m_DestinationReached, 0);
    EXPECT_EQ(way.m_ReachableThisTurn, 0);
    EXPECT_EQ(way.m_EndTile, CXRowCol(0, 0));
}

TEST_F(LongPathTest, ACheaperLaterPassReplacesTheFirstPassDetour) {
    // Forest costs 4 instead of 2, so crossing the wall adds 2 to the cost, far less than walking
    // down to row 19 and back.
    Wall(13, 0, 18, tForest);  // a gap at the bottom row
    qv::SPathFindSettings around;
    ASSERT_TRUE(Pass(0, true, around));
    const CXTileList detour = Path().F2__ai_Extract_Calculated_Path(around, true);
    ASSERT_TRUE(detour.Is_In_List({19, 13}));
    qv::SPathFindSettings through;
    ASSERT_TRUE(Pass(0, false, through));
    const CXTileList straight = Path().F2__ai_Extract_Calculated_Path(through, true);
    // Guards the setup: if the detour were not dearer, the checks below would not show that the
    // cheaper pass won.
    ASSERT_LT(through.m_TotalCost, around.m_TotalCost);

    const qv::CPathFindReturnData way = Way(9999);
    EXPECT_EQ(way.m_Path, straight);
    EXPECT_EQ(way.m_TotalCost, through.m_TotalCost);
}

TEST_F(LongPathTest, TheFirstPassPathStaysWhenNoLaterPassIsCheaper) {
    // A single forest tile with open ground above and below it. Entering it costs 4 instead of 2,
    // so the passes that allow it gain nothing.
    Paint({10, 13}, tForest);
    qv::SPathFindSettings first;
    ASSERT_TRUE(Pass(0, true, first));
    const CXTileList path = Path().F2__ai_Extract_Calculated_Path(first, true);
    const qv::CPathFindReturnData way = Way(9999);
    EXPECT_EQ(way.m_Path, path);
    EXPECT_EQ(way.m_TotalCost, first.m_TotalCost);
}

TEST_F(LongPathTest, WithoutAFirstPassPathTheCheapestLaterPassWins) {
    // No row is left open, so a pass that avoids rough tiles finds nothing and the way has to
    // cross forest.
    Wall(13, 0, 19, tForest);
    const qv::CPathFindReturnData way = Way(9999);
    ASSERT_EQ(way.m_DestinationReached, 1);
    EXPECT_TRUE(Holds_Terrain(*m_pMap, way.m_Path, &qv::CXWorldmapNode::Is_Tile_Forrest));
}

TEST_F(LongPathTest, OneRiverBudgetIsSpentByTheFirstExpansionThatAddsRiverTiles) {
    Wall(12, 0, 19, tRiver);
    qv::SPathFindSettings settings;
    EXPECT_FALSE(Pass(0, false, settings)) << "no crossings allowed";
    // A pass writes to its settings, so the next one starts from fresh values.
    settings = {};
    EXPECT_TRUE(Pass(1, false, settings)) << "one river line";
    EXPECT_EQ(settings.m_RiverCrossings, 0);

    // Column 13 lies between the two rivers, so the second line is reached in a later expansion,
    // when a budget of 1 is already down to 0.
    Wall(14, 0, 19, tRiver);
    settings = {};
    EXPECT_FALSE(Pass(1, false, settings)) << "the second line needs a second budget";
    settings = {};
    EXPECT_TRUE(Pass(1000, false, settings));
    EXPECT_LT(settings.m_RiverCrossings, 1000);

    const qv::CPathFindReturnData way = Way(9999);
    ASSERT_EQ(way.m_DestinationReached, 1) << "the fourth pass crosses both";
    EXPECT_TRUE(Holds_Terrain(*m_pMap, way.m_Path, &qv::CXWorldmapNode::Is_Tile_River));
}

TEST_F(LongPathTest, ARoadMakesARiverTileOrdinary) {
    Wall(12, 0, 19, tRiver);
    Paint({10, 12}, tRiver | tRoad);
    qv::SPathFindSettings settings;
    settings.m_AvoidRough = 1;
    ASSERT_TRUE(Path().F2__ai_Find(0, 9999, kStart, kGoal, kMap, settings));
    // Column 12 is river in the other rows, so the road tile must be the crossing point of a pass
    // that avoids rough tiles.
    EXPECT_TRUE(Path().F2__ai_Extract_Calculated_Path(settings, true).Is_In_List({10, 12}));
}

TEST_F(LongPathTest, TheStartAsDestinationIsFoundAtOnceWithNoPath) {
    qv::SPathFindSettings settings;
    EXPECT_TRUE(Path().F2__ai_Find(0, 9999, kStart, kStart, kMap, settings));
    EXPECT_EQ(Path().Get_Nodes().size(), 1u) << "nothing expanded";
    EXPECT_TRUE(Path().F2__ai_Extract_Calculated_Path(settings, true).empty());
    EXPECT_EQ(settings.m_TotalCost, 0);
    // The whole search treats an empty path as no path: the single pass above reports cost 0, yet
    // the result here carries 30000.
    const qv::CPathFindReturnData way = Way(9999, kStart);
    EXPECT_TRUE(way.m_Path.empty());
    EXPECT_EQ(way.m_TotalCost, 30000);
}

TEST_F(LongPathTest, TheLandFlagMustBeSet) {
    qv::SPathFindSettings settings;
    settings.m_Land = 0;
    EXPECT_FALSE(Path().F2__ai_Find(0, 9999, kStart, kGoal, kMap, settings));
    EXPECT_EQ(Path().Get_Nodes().size(), 1u) << "only the start node";
}

TEST_F(LongPathTest, ThisTurnsStepsHeadTowardAFarTile) {
    const GOID unit = Unit_With_Moves(0, kStart, 4)->m_ID;
    const CXTileList steps = Path().F3__Build__From_Movable_Tiles_And_F2(unit, kGoal, kMap, false);
    const qv::CPathFindReturnData way = Way(4);
    EXPECT_EQ(steps, way.m_Path);

    // Two plain steps away, so it costs 4, exactly the unit's move points, and the movable-tile
    // search alone can supply the steps.
    const CXRowCol near{10, 12};
    EXPECT_EQ(Path().F3__Build__From_Movable_Tiles_And_F2(unit, near, kMap, false),
              Path().F1__Build__From_Movable_Tiles(unit, near, kMap));
}

TEST_F(LongPathTest, WhenTheWaysEndIsNotMovableTheNearestMovableTileIsTaken) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false));
    const GOID unit = Unit_With_Moves(0, kStart, 2)->m_ID;
    // Worked out before the enemy is placed. 2 move points pay for one plain tile, so this turn's
    // part ends on a neighbour of the start.
    const CXRowCol end = Path().F2__Build_Entire_Shortest_Path(0, 2, kMap, kStart, kGoal, true).m_Path.back();
    ASSERT_TRUE(m_pMap->Is_Neighbour_Tiles(kStart, end));
    ASSERT_NE(Unit(1, end), nullptr);

    const CXTileList movable = Path().F1__Get_Movable_Tiles(unit, kMap);
    ASSERT_FALSE(movable.Is_In_List(end));
    const CXTileList steps = Path().F3__Build__From_Movable_Tiles_And_F2(unit, kGoal, kMap, true);
    // 2 move points reach no farther than the neighbours, so the tile taken in place of end is one
    // step away.
    ASSERT_EQ(steps.size(), 1u);
    // Ties are accepted, since several neighbours can be equally near to end.
    for (const CXRowCol& tile : movable)
        EXPECT_LE(m_pMap->Get_Tile_Distance(end, steps[0]), m_pMap->Get_Tile_Distance(end, tile));
    // Without passing foreign units the way has to go round the enemy, and its part for this turn
    // is again one tile.
    EXPECT_TRUE(Path().F3__Build__From_Movable_Tiles_And_F2(unit, kGoal, kMap, false).size() == 1u);
}

}  // namespace
}  // namespace pf_test
