/*
 * Compares the pathfinder with ReferenceSearch, a plain search over the same map and objects.
 * Random maps give broad coverage and fixed ones give destinations that cannot be reached. For
 * each query both sides run on the same state, and the tests compare results, costs and often the
 * node lists too. The handler keeps the nodes of its latest search, so they are compared before
 * the next query replaces them. The random tests release their objects after each round, before
 * the next map is built.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/game/pathfind/pathfind_fixture.h"
#include "tests/game/pathfind/reference_search.h"

namespace pf_test {
namespace {

constexpr qv::CXID kMap = gh_test::kMapNodeID;

void Expect_Same_Nodes(const std::vector<qv::SWMTileMovePathNode>& got,
                       const std::vector<qv::SWMTileMovePathNode>& want, const std::string& where) {
    // Sizes are checked first because the loop indexes both lists by the first one's size. A
    // failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const qv::SWMTileMovePathNode& a = got[i];
        const qv::SWMTileMovePathNode& b = want[i];
        // Nodes are compared by position, so both searches must add them in the same order, with
        // the same parents, costs and remaining move points.
        const bool same = a.m_Open == b.m_Open && a.m_HasParent == b.m_HasParent && a.m_Row == b.m_Row &&
                          a.m_Col == b.m_Col && a.m_Index == b.m_Index && a.m_ParentIndex == b.m_ParentIndex &&
                          a.m_Distance == b.m_Distance && a.m_ParentDistance == b.m_ParentDistance &&
                          a.m_MovePoints == b.m_MovePoints && a.m_StepCost == b.m_StepCost;
        ASSERT_TRUE(same) << where << ", node " << i << " at (" << a.m_Row << ", " << a.m_Col << ") vs (" << b.m_Row
                          << ", " << b.m_Col << ")";
    }
}

// These checks do not stop at the first difference, so one run shows each field that differs.
void Expect_Same_Way(const qv::CPathFindReturnData& got, const qv::CPathFindReturnData& want, const std::string& where) {
    EXPECT_EQ(got.m_Path, want.m_Path) << where;
    EXPECT_EQ(got.m_DestinationReached, want.m_DestinationReached) << where;
    EXPECT_EQ(got.m_ReachableThisTurn, want.m_ReachableThisTurn) << where;
    EXPECT_EQ(got.m_TotalCost, want.m_TotalCost) << where;
    EXPECT_EQ(got.m_EndTile, want.m_EndTile) << where;
}

// Random full-size maps with rough terrain, rivers, roads, closed tiles, units of three players
// and settlements; the handler must add exactly the nodes the plain search adds.
class ReferenceMatchTest : public PathfindTest {
protected:
    static constexpr int kBigRows = 44;
    static constexpr int kBigCols = 82;

    // The map is built and painted before any unit or settlement is placed on it.
    void Randomise(std::mt19937& random) {
        Build_Map(kBigRows, kBigCols);
        std::uniform_int_distribution<int> roll(0, 99);
        for (int r = 0; r < kBigRows; ++r) {
            for (int c = 0; c < kBigCols; ++c) {
                // One roll from 0 to 99 picks the terrain by bands: below 5 is water (5%), 5 to 7
                // mountain (3%), 8 and 9 swamp (2%), 10 to 21 forest (12%). From 52 upwards the
                // tile stays plain, which is 48%.
                const int v = roll(random);
                unsigned terrain = tPlain;
                if (v < 5) terrain = tWater;
                else if (v < 8) terrain = tMountain;
                else if (v < 10) terrain = tSwamp;
                else if (v < 22) terrain = tForest;
                else if (v < 32) terrain = tHill;
                else if (v < 42) terrain = tRiver;
                else if (v < 47) terrain = tRiver | tRoad;
                else if (v < 52) terrain = tRoad;
                Paint({r, c}, terrain);
            }
        }
        std::uniform_int_distribution<int> row(0, kBigRows - 1);
        std::uniform_int_distribution<int> col(0, kBigCols - 1);
        std::uniform_int_distribution<int> owner(0, 2);
        // Results are not checked: a random tile may not accept a unit, and then there are simply
        // fewer of them. The tests skip an index that has no unit.
        for (int i = 0; i < 120; ++i) Unit(owner(random), {row(random), col(random)});
        for (int i = 0; i < 40; ++i) Building(owner(random), {row(random), col(random)});
    }

    // Draws until a tile fits, so the map must hold at least one land tile that is not a mountain.
    // Swamp and occupied tiles can be returned, so a destination may turn out to be unreachable.
    CXRowCol Random_Land(std::mt19937& random) const {
        std::uniform_int_distribution<int> row(0, kBigRows - 1);
        std::uniform_int_distribution<int> col(0, kBigCols - 1);
        for (;;) {
            const CXRowCol tile(row(random), col(random));
            if (m_pMap->Is_Tile_Land(tile.row, tile.col) && !m_pMap->Is_Tile_Mountain(tile.row, tile.col))
                return tile;
        }
    }
};

TEST_F(ReferenceMatchTest, MovableTilesAndStepsMatchThePlainSearch) {
    // A fixed seed makes a failing run repeatable with the same standard library. The engine's
    // numbers are set by the standard, but what a distribution makes of them is not.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> moves(1, 24);
    for (int round = 0; round < 12; ++round) {
        Randomise(random);
        for (int u = 0; u < 12; ++u) {
            // Gives the indices 0, 7, 14 up to 77, which spreads the twelve picks over the units
            // placed.
            qv::CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(static_cast<GOID>(u * 7 % 100));
            if (pUnit == nullptr) continue;
            // Set before both searches, since each of them reads the move points from the unit.
            pUnit->m_MovePoints = static_cast<std::uint8_t>(moves(random));
            const std::string where = "round " + std::to_string(round) + " unit " + std::to_string(pUnit->m_ID);
            const CXTileList movable = Path().F1__Get_Movable_Tiles(pUnit->m_ID, kMap);
            ReferenceSearch reference(*m_pMap, *m_pGame);
            reference.Movable(*pUnit);
            // Must come before the step queries below, which use the same handler and can replace
            // its nodes.
            Expect_Same_Nodes(Path().Get_Nodes(), reference.m_Nodes, where);
            CXTileList expected;
            for (const qv::SWMTileMovePathNode& node : reference.m_Nodes) {
                const CXRowCol tile(node.m_Row, node.m_Col);
                // The search's nodes include the start and tiles held by units that were passed
                // through. Neither is a place to stop, so both are left out of the expected list.
                if (!(tile == pUnit->m_Tile) && !m_pGame->Is_GameUnit_Present_At_Tile(tile)) expected.push_back(tile);
            }
            EXPECT_EQ(movable, expected) << where;
            // Every seventh target is enough of a sample and keeps the number of queries down.
            for (std::size_t t = 0; t < movable.size(); t += 7) {
                const CXRowCol& target = movable[t];
                const CXTileList steps = Path().F1__Build__From_Movable_Tiles(pUnit->m_ID, target, kMap);
                ASSERT_FALSE(steps.empty()) << where;
                EXPECT_TRUE(m_pMap->Is_Neighbour_Tiles(pUnit->m_Tile, steps.front())) << where;
                EXPECT_EQ(steps.back(), target) << where;
            }
        }
        // Covers the ids of both units and settlements, so nothing from this round stands on the
        // next map.
        for (GOID id = 0; id < 310; ++id) m_pGame->Release_GameObject(id);
    }
}

TEST_F(ReferenceMatchTest, LongPathPassesMatchThePlainSearch) {
    struct PassSetting {
        bool avoidRough;
        int rivers;
    };
    // From strict to loose: first no rough tiles and no rivers, then rough tiles, then one river
    // budget, then practically any number of crossings.
    const PassSetting passes[] = {{true, 0}, {false, 0}, {false, 1}, {false, 1000}};
    std::mt19937 random(4401);
    // Starts below zero so that budgets with nothing to spend are tried as well.
    std::uniform_int_distribution<int> moves(-2, 60);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> player(0, 2);
    int foundCount = 0;
    for (int round = 0; round < 6; ++round) {
        Randomise(random);
        for (int trip = 0; trip < 4; ++trip) {
            const CXRowCol from = Random_Land(random);
            const CXRowCol to = Random_Land(random);
            // The first trip of each round has a budget that no path on this map uses up, so it
            // tests the whole way.
            const int movePoints = trip == 0 ? 9999 : moves(random);
            const POID who = player(random);
            for (const PassSetting& pass : passes) {
                qv::SPathFindSettings got;
                got.m_AvoidRough = pass.avoidRough ? 1 : 0;
                got.m_RiverCrossings = pass.rivers;
                got.m_PassForeignUnits = static_cast<std::uint8_t>(coin(random));
                // Copied before the handler runs, because a search changes its settings and both
                // sides must start from the same ones.
                qv::SPathFindSettings want = got;
                const std::string where = "round " + std::to_string(round) + " trip " + std::to_string(trip) +
                                          " rivers " + std::to_string(pass.rivers);
                const bool found = Path().F2__ai_Find(who, movePoints, from, to, kMap, got);
                // A path is extracted after a successful search alone; otherwise an empty list is
                // what the plain search must give too.
                const CXTileList path = found ? Path().F2__ai_Extract_Calculated_Path(got, true) : CXTileList();
                ReferenceSearch reference(*m_pMap, *m_pGame);
                const CXTileList expected = reference.Pass(who, movePoints, from, to, want);
                // With no move points nothing is searched, so the handler has no new node list to
                // compare.
                if (movePoints > 0) Expect_Same_Nodes(Path().Get_Nodes(), reference.m_Nodes, where);
                EXPECT_EQ(found, reference.m_Found) << where;
                EXPECT_EQ(path, expected) << where;
                if (found) {
                    ++foundCount;
                    EXPECT_EQ(got.m_TotalCost, want.m_TotalCost) << where;
                }
                // Checked for failed searches too, since the budget can be spent before the search
                // runs out of tiles.
                EXPECT_EQ(got.m_RiverCrossings, want.m_RiverCrossings) << where;
            }
        }
        for (GOID id = 0; id < 310; ++id) m_pGame->Release_GameObject(id);
    }
    // At most 6 x 4 x 4 = 96 passes can succeed. Without this floor, maps that block nearly
    // everything would let the test pass by comparing empty results.
    EXPECT_GT(foundCount, 20) << "the maps must leave ways to find";
}

TEST_F(ReferenceMatchTest, WholeSearchesGiveThePlainSearchesLists) {
    std::mt19937 random(771);
    // Includes 0, so units that cannot move are compared as well.
    std::uniform_int_distribution<int> moves(0, 30);
    std::uniform_int_distribution<int> coin(0, 1);
    int paths = 0;
    for (int round = 0; round < 4; ++round) {
        Randomise(random);
        for (int u = 0; u < 10; ++u) {
            // Gives 0, 11, 22 up to 99, ten different indices.
            qv::CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(static_cast<GOID>(u * 11 % 100));
            if (pUnit == nullptr) continue;
            pUnit->m_MovePoints = static_cast<std::uint8_t>(moves(random));
            const std::string where = "round " + std::to_string(round) + " unit " + std::to_string(pUnit->m_ID);
            ReferenceSearch reference(*m_pMap, *m_pGame);
            const CXTileList movable = reference.Movable_Tiles(*pUnit);
            EXPECT_EQ(Path().F1__Get_Movable_Tiles(pUnit->m_ID, kMap), movable) << where;
            for (std::size_t t = 0; t < movable.size(); t += 3) {
                EXPECT_EQ(Path().F1__Build__From_Movable_Tiles(pUnit->m_ID, movable[t], kMap),
                          reference.Steps_To_Movable(*pUnit, movable[t]))
                    << where;
            }
            const CXRowCol far = Random_Land(random);
            // Drawn once and used for both queries on both sides, as they must agree on whether
            // foreign units are passed.
            const bool pass = coin(random) == 1;
            EXPECT_EQ(Path().F3__Build__From_Movable_Tiles_And_F2(pUnit->m_ID, far, kMap, pass),
                      reference.This_Turn_Toward(*pUnit, far, pass))
                << where;
            // Either a budget for the whole way or just what the unit has this turn, so both full
            // and cut paths are compared.
            const int budget = coin(random) == 1 ? 9999 : pUnit->m_MovePoints;
            const qv::CPathFindReturnData way =
                Path().F2__Build_Entire_Shortest_Path(pUnit->m_Owner, budget, kMap, pUnit->m_Tile, far, pass);
            // Long_Path must be the reference's last search before the node check, because that
            // check reads the nodes it leaves behind.
            Expect_Same_Way(way, reference.Long_Path(pUnit->m_Owner, budget, pUnit->m_Tile, far, pass), where);
            // Passes that would repeat the one before are left out: the nodes are the last pass's all the same.
            if (budget > 0) Expect_Same_Nodes(Path().Get_Nodes(), reference.m_Nodes, where);
            paths += way.m_Path.empty() ? 0 : 1;
        }
        for (GOID id = 0; id < 310; ++id) m_pGame->Release_GameObject(id);
    }
    // At most 4 rounds of 10 units can add to this count, so 10 leaves room for skipped units and
    // blocked destinations.
    EXPECT_GT(paths, 10) << "the maps must leave ways to find";
}

TEST_F(ReferenceMatchTest, DestinationsWithoutAPathGiveThePlainSearchesEmptyResults) {
    struct NoPath {
        const char* what;
        unsigned ground;  // everywhere else
        unsigned ring;    // the six tiles around the destination
        unsigned goal;
    };
    // Two kinds of failure: the goal itself cannot be entered, or it is open but its neighbours
    // cannot be. The forest cases add ground that the pass avoiding rough tiles will not cross.
    const NoPath cases[] = {
        {"water goal on a plain map", tPlain, tPlain, tWater},
        {"mountain goal on a plain map", tPlain, tPlain, tMountain},
        {"swamp goal in forest", tForest, tForest, tSwamp},
        {"goal walled by mountains", tPlain, tMountain, tPlain},
        {"goal walled by swamp, in forest", tForest, tSwamp, tPlain},
        {"goal ringed by water", tPlain, tWater, tPlain},
    };
    const CXRowCol start(5, 5);
    const CXRowCol goal(35, 70);
    for (const NoPath& c : cases) {
        Build_Map(kBigRows, kBigCols);
        Paint_All(c.ground);
        for (const CXRowCol& tile : Neighbours(goal)) Paint(tile, c.ring);
        // Painted after the ring, and the start after both, so the unit begins on open ground in
        // each case.
        Paint(goal, c.goal);
        Paint(start, tPlain);
        qv::CXGameUnit* pUnit = Unit_With_Moves(0, start, 12);
        ASSERT_NE(pUnit, nullptr) << c.what;
        ReferenceSearch reference(*m_pMap, *m_pGame);
        const qv::CPathFindReturnData way = Path().F2__Build_Entire_Shortest_Path(0, 9999, kMap, start, goal, false);
        EXPECT_TRUE(way.m_Path.empty()) << c.what;
        EXPECT_EQ(way.m_TotalCost, qv::CXGPathfindHandler::C_No_Path_Cost) << c.what;
        Expect_Same_Way(way, reference.Long_Path(0, 9999, start, goal, false), c.what);
        // Comes before the query for this turn's steps, which searches again with the same
        // handler.
        Expect_Same_Nodes(Path().Get_Nodes(), reference.m_Nodes, c.what);
        // Even without a way the unit may get steps toward the goal, so the reference decides what
        // is expected here and not an empty list.
        EXPECT_EQ(Path().F3__Build__From_Movable_Tiles_And_F2(pUnit->m_ID, goal, kMap, false),
                  reference.This_Turn_Toward(*pUnit, goal, false))
            << c.what;
        // The next case builds a new map and places its own unit at the same start.
        m_pGame->Release_GameObject(pUnit->m_ID);
    }
    // Beyond the map's edges, and a unit standing on the closed tile it is sent to.
    Build_Map(kBigRows, kBigCols);
    Paint_All(tPlain);
    Paint(goal, tSwamp);
    qv::CXGameUnit* pUnit = Unit_With_Moves(0, start, 12);
    ASSERT_NE(pUnit, nullptr);
    // One tile past each of the four edges: the last valid row is 43 and the last valid column 81,
    // so 44 and 82 are the first ones outside.
    for (const CXRowCol& off : {CXRowCol(-1, 5), CXRowCol(5, -1), CXRowCol(kBigRows, 5), CXRowCol(5, kBigCols)}) {
        ReferenceSearch reference(*m_pMap, *m_pGame);
        EXPECT_EQ(Path().F3__Build__From_Movable_Tiles_And_F2(pUnit->m_ID, off, kMap, true),
                  reference.This_Turn_Toward(*pUnit, off, true))
            << off.row << ", " << off.col;
    }
    m_pGame->Release_GameObject(pUnit->m_ID);
    // The unit now stands on the swamp tile that is also its destination, so the target is both
    // closed and already reached.
    pUnit = Unit_With_Moves(0, goal, 12);
    ASSERT_NE(pUnit, nullptr);
    ReferenceSearch reference(*m_pMap, *m_pGame);
    EXPECT_EQ(Path().F3__Build__From_Movable_Tiles_And_F2(pUnit->m_ID, goal, kMap, true),
              reference.This_Turn_Toward(*pUnit, goal, true));
}

}  // namespace
}  // namespace pf_test
