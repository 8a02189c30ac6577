/*
 * Checks the hexagon arithmetic of the world map: which tiles surround a tile, in what order they
 * are returned, and what happens at the map's edge. Odd columns sit half a tile lower than even
 * ones, so a neighbour's row depends on the parity of the starting column, and many cases are run
 * from both parities. Range and ring lists hold only tiles on the map, while the fixed-size areas
 * keep a slot for each position and flag it in m_Valid. Literal lists pin the order; a
 * distance-based reference pins the contents. Each test builds its own map.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"

using qv::CXRowCol;
using qv::CXTileListFixed;
using qv::E_WOED_DIR;
using wm_test::Hex_Distance;
using wm_test::Make_Map;
using wm_test::Sorted;
using wm_test::Tiles_At_Distance;

namespace {

using Tiles = std::vector<CXRowCol>;

// Copies the result into a plain vector so that it can be compared with a literal list, order
// included. A refused range and a range without tiles on the map both arrive as an empty vector.
Tiles Within(const qv::CXWorldmapHexa2D& map, const CXRowCol& centre, int n) {
    const qv::CXTileList list = map.Get_Surrounding_Tiles(centre, n);
    return Tiles(list.begin(), list.end());
}

// Holds only the tiles exactly n steps away: n = 2 gives 12 tiles away from the edges, where
// Within gives 18.
Tiles Ring(const qv::CXWorldmapHexa2D& map, const CXRowCol& centre, int n) {
    const qv::CXTileList list = map.Get_Surrounding_Tiles_One_Tile_Thick(centre, n);
    return Tiles(list.begin(), list.end());
}

// The m_Valid flags are left behind, so a slot off the map shows up here as an ordinary (0, 0).
template <typename Area>
Tiles Area_Tiles(const Area& area) {
    return Tiles(area.m_Tiles.begin(), area.m_Tiles.end());
}

}  // namespace

// Directions 0 to 5 are N, NE, SE, S, SW and NW. From an even column the upper diagonals lie one
// row up and the lower ones on the same row; from an odd column the upper ones lie on the same row
// and the lower ones one row down. So NE of (4, 4) is (3, 5), but NE of (4, 5) is (4, 6).
TEST(Neighbours, TablesForEvenAndOddColumns) {
    auto map = Make_Map(10, 10);
    const std::array<CXRowCol, 6> even = {{{3, 4}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {3, 3}}};
    const std::array<CXRowCol, 6> odd = {{{3, 5}, {4, 6}, {5, 6}, {5, 5}, {5, 4}, {4, 4}}};
    for (int dir = 0; dir < 6; ++dir) {
        CXRowCol out;
        EXPECT_TRUE(map->Get_Neighbour_Tile(dir, CXRowCol(4, 4), out, true));
        EXPECT_EQ(out, even[static_cast<std::size_t>(dir)]) << "even column, direction " << dir;
        EXPECT_TRUE(map->Get_Neighbour_Tile(dir, CXRowCol(4, 5), out, true));
        EXPECT_EQ(out, odd[static_cast<std::size_t>(dir)]) << "odd column, direction " << dir;
    }
    CXRowCol out;
    // Direction numbers outside 0 to 5 are not rejected. Both 6 and -1 end up as NW, which is (3,
    // 3) from the even column and (4, 4) from the odd one.
    map->Get_Neighbour_Tile(6, CXRowCol(4, 4), out, false);
    EXPECT_EQ(out, CXRowCol(3, 3)) << "any other direction is NW";
    map->Get_Neighbour_Tile(-1, CXRowCol(4, 5), out, false);
    EXPECT_EQ(out, CXRowCol(4, 4));
}

// The last argument decides whether the neighbour has to lie on the map. From (0, 0) only SE (0,
// 1) and S (1, 0) pass the check; with the check off, each of the six directions succeeds.
TEST(Neighbours, MapEdgesWithAndWithoutCheck) {
    auto map = Make_Map(4, 4);
    const bool insideFromTopLeft[] = {false, false, true, true, false, false};
    for (int dir = 0; dir < 6; ++dir) {
        CXRowCol out;
        EXPECT_EQ(map->Get_Neighbour_Tile(dir, CXRowCol(0, 0), out, true), insideFromTopLeft[dir]) << dir;
        EXPECT_TRUE(map->Get_Neighbour_Tile(dir, CXRowCol(0, 0), out, false)) << dir;
    }
    // Bottom right (3, 3) is odd: only N and NW lie on the map.
    const bool insideFromBottomRight[] = {true, false, false, false, false, true};
    for (int dir = 0; dir < 6; ++dir) {
        CXRowCol out;
        EXPECT_EQ(map->Get_Neighbour_Tile(dir, CXRowCol(3, 3), out, true), insideFromBottomRight[dir]) << dir;
    }
    // (7, 7) marks an untouched result. Both (-1, 0) and its SE neighbour (-1, 1) are off the map,
    // so the checked call fails without writing, while the unchecked one still computes the
    // neighbour.
    CXRowCol out(7, 7);
    EXPECT_FALSE(map->Get_Neighbour_Tile(2, CXRowCol(-1, 0), out, true));
    EXPECT_EQ(out, CXRowCol(7, 7)) << "a tile off the map leaves out unchanged";
    EXPECT_TRUE(map->Get_Neighbour_Tile(2, CXRowCol(-1, 0), out, false));
    EXPECT_EQ(out, CXRowCol(-1, 1));
}

TEST(Neighbours, SixNeighbourSetOnAndOffTheMap) {
    auto map = Make_Map(4, 4);
    // Slots 0 to 5 follow the direction numbers and slot 6 is the centre, unlike the CXTileArea
    // types, which put the centre in slot 0. Slots off the map keep their computed coordinates,
    // such as (-1, 0) for N, so m_Valid must be read before a tile is used.
    qv::CXwmRowCol_7 around;
    // The NW slot is off the map here, yet the tile itself is on it.
    EXPECT_TRUE(map->Get_Surrounding_Tiles(CXRowCol(0, 0), around));
    const std::array<bool, 7> valid = {false, false, true, true, false, false, true};
    const std::array<CXRowCol, 7> tiles = {{{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {0, 0}}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(around.m_Valid[i], valid[i]) << i;
        EXPECT_EQ(around.m_Tiles[i], tiles[i]) << i;
    }
    // With the centre off the map, the reused struct is reset instead of keeping the previous
    // answer: all seven flags are cleared and the six neighbour slots become (0, 0).
    EXPECT_FALSE(map->Get_Surrounding_Tiles(CXRowCol(-1, -1), around));
    for (std::size_t i = 0; i < 7; ++i) EXPECT_FALSE(around.m_Valid[i]) << "slot " << i << " off the map";
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(around.m_Tiles[i], CXRowCol(0, 0)) << i;
}

// The order is pinned too: the NW diagonal, the NE diagonal, the rest of the left column, the rest
// of the right column, then the centre column from above to below. From (4, 4) that reads NW, NE,
// SW, SE, N, S.
TEST(Neighbours, WithinOneStepRunsColumnByColumn) {
    auto map = Make_Map(10, 10);
    EXPECT_EQ(Within(*map, CXRowCol(4, 4), 1), (Tiles{{3, 3}, {3, 5}, {4, 3}, {4, 5}, {3, 4}, {5, 4}}));
    EXPECT_EQ(Within(*map, CXRowCol(4, 5), 1), (Tiles{{4, 4}, {4, 6}, {5, 4}, {5, 6}, {3, 5}, {5, 5}}));
    EXPECT_EQ(Within(*map, CXRowCol(0, 0), 1), (Tiles{{0, 1}, {1, 0}})) << "top-left corner keeps SE, S";
    EXPECT_EQ(Ring(*map, CXRowCol(4, 4), 1), Within(*map, CXRowCol(4, 4), 1));
}

// Diagonal tiles are listed first and then left out of their columns, so column 3 gives (2, 3),
// (4, 3), (5, 3) without (3, 3). On each side the outer column comes before the inner one.
TEST(Neighbours, WithinTwoSteps) {
    auto map = Make_Map(10, 10);
    EXPECT_EQ(Within(*map, CXRowCol(4, 4), 2),
              (Tiles{{3, 3}, {3, 2}, {3, 5}, {3, 6},           // NW, 2NW, NE, 2NE
                     {4, 2}, {5, 2},                           // column c - 2
                     {2, 3}, {4, 3}, {5, 3},                   // column c - 1
                     {4, 6}, {5, 6},                           // column c + 2
                     {2, 5}, {4, 5}, {5, 5},                   // column c + 1
                     {3, 4}, {2, 4}, {5, 4}, {6, 4}}));        // column c
}

// In the side columns the tiles above run away from the centre row: column 3 gives (3, 3), then
// (2, 3). Longer ranges reverse this, so code that relies on list order cannot treat all ranges
// alike.
TEST(Neighbours, WithinThreeStepsListsTilesAboveNearestFirst) {
    auto map = Make_Map(12, 12);
    EXPECT_EQ(Within(*map, CXRowCol(5, 4), 3),
              (Tiles{{4, 3}, {4, 2}, {3, 1}, {4, 5}, {4, 6}, {3, 7},
                     {4, 1}, {5, 1}, {6, 1},
                     {3, 2}, {5, 2}, {6, 2}, {7, 2},
                     {3, 3}, {2, 3}, {5, 3}, {6, 3}, {7, 3},
                     {4, 7}, {5, 7}, {6, 7},
                     {3, 6}, {5, 6}, {6, 6}, {7, 6},
                     {3, 5}, {2, 5}, {5, 5}, {6, 5}, {7, 5},
                     {4, 4}, {3, 4}, {2, 4}, {6, 4}, {7, 4}, {8, 4}}));
}

// From four steps on, the side columns start at their top tile: column 3 gives (1, 3), (2, 3), (3,
// 3). The centre column still runs outwards, (4, 4) up to (1, 4) and then (6, 4) down to (9, 4).
TEST(Neighbours, WithinFourStepsListsTilesAboveTopFirst) {
    auto map = Make_Map(12, 12);
    const Tiles list = Within(*map, CXRowCol(5, 4), 4);
    ASSERT_EQ(list.size(), 60u);
    // Eight diagonal tiles plus 4 + 5 + 6 + 7 from the left columns make 30, and the centre column
    // supplies the last 8. The 22 tiles between, from the right columns, are covered here by the
    // total of 60 only.
    const Tiles head(list.begin(), list.begin() + 30);
    EXPECT_EQ(head, (Tiles{{4, 3}, {4, 2}, {3, 1}, {3, 0}, {4, 5}, {4, 6}, {3, 7}, {3, 8},
                           {4, 0}, {5, 0}, {6, 0}, {7, 0},
                           {2, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1},
                           {2, 2}, {3, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2},
                           {1, 3}, {2, 3}, {3, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}));
    const Tiles tail(list.end() - 8, list.end());
    EXPECT_EQ(tail, (Tiles{{4, 4}, {3, 4}, {2, 4}, {1, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}));
}

TEST(Neighbours, WithinFiveStepsListsTilesAboveTopFirst) {
    auto map = Make_Map(14, 14);
    const Tiles list = Within(*map, CXRowCol(6, 6), 5);
    ASSERT_EQ(list.size(), 90u);
    // Ten diagonal tiles plus 5 + 6 + 7 + 8 + 9 from the left columns make 45; the right columns
    // add 35 and the centre column 10, which gives 90.
    EXPECT_EQ(Tiles(list.begin(), list.begin() + 45),
              (Tiles{{5, 5}, {5, 4}, {4, 3}, {4, 2}, {3, 1}, {5, 7}, {5, 8}, {4, 9}, {4, 10}, {3, 11},
                     {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                     {3, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2},
                     {2, 3}, {3, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3},
                     {2, 4}, {3, 4}, {4, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4},
                     {1, 5}, {2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}));
    EXPECT_EQ(Tiles(list.end() - 10, list.end()),
              (Tiles{{5, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}}));
}

// A ring keeps the order of the range query with the nearer tiles left out. Around (4, 4) at two
// steps, (3, 3) and (3, 5) drop away and the list opens with the diagonal ends (3, 2) and (3, 6).
TEST(Neighbours, RingsAtTwoAndThreeSteps) {
    auto map = Make_Map(12, 12);
    EXPECT_EQ(Ring(*map, CXRowCol(4, 4), 2),
              (Tiles{{3, 2}, {3, 6}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {4, 6}, {5, 6}, {2, 5}, {5, 5}, {2, 4}, {6, 4}}));
    EXPECT_EQ(Ring(*map, CXRowCol(5, 4), 3),
              (Tiles{{3, 1}, {3, 7}, {4, 1}, {5, 1}, {6, 1}, {3, 2}, {7, 2}, {2, 3}, {7, 3},
                     {4, 7}, {5, 7}, {6, 7}, {3, 6}, {7, 6}, {2, 5}, {7, 5}, {2, 4}, {8, 4}}));
}

TEST(Neighbours, ListsHoldExactlyTheTilesInRangeForEveryCentre) {
    const int rows = 7;
    // With 9 columns, the columns just outside, -1 and 9, are both odd, which agrees with
    // Is_Column_Even answering false beyond the map. An even count would put the right-hand
    // outside centres in an even column.
    const int cols = 9;
    auto map = Make_Map(rows, cols);
    // Every tile of the map, plus centres just off it (their columns keep
    // their true parity, so the reference still applies).
    std::vector<CXRowCol> centres;
    for (int r = -1; r <= rows; ++r)
        for (int c = -1; c <= cols; ++c) centres.emplace_back(r, c);
    for (const CXRowCol& centre : centres) {
        for (int n = 1; n <= 5; ++n) {
            const Tiles list = Within(*map, centre, n);
            // Sorting takes the order out of the comparison, leaving only the contents. The lower
            // bound of 1 matches the lists leaving out their centre.
            EXPECT_EQ(Sorted(list), Tiles_At_Distance(rows, cols, centre, 1, n)) << "within " << n << " of " << centre;
        }
        for (int n = 1; n <= 3; ++n) {
            const Tiles ring = Ring(*map, centre, n);
            EXPECT_EQ(Sorted(ring), Tiles_At_Distance(rows, cols, centre, n, n)) << "ring " << n << " of " << centre;
        }
    }
}

TEST(Neighbours, ListSizesAwayFromTheEdgesAndRangesOutside) {
    auto map = Make_Map(20, 20);
    // Ring n has 6n tiles, so a range of n holds 3n(n + 1): 6 + 12 + 18 = 36 at three steps.
    const std::size_t within[] = {6, 18, 36, 60, 90};
    const std::size_t ring[] = {6, 12, 18};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Within(*map, CXRowCol(10, 10), n).size(), within[n - 1]) << n;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Ring(*map, CXRowCol(10, 11), n).size(), ring[n - 1]) << n;
    // Ranges go up to 5 and rings up to 3. Larger values and 0 give nothing at all; they are not
    // cut down to the nearest supported size.
    EXPECT_TRUE(Within(*map, CXRowCol(10, 10), 6).empty());
    EXPECT_TRUE(Within(*map, CXRowCol(10, 10), 0).empty());
    EXPECT_TRUE(Ring(*map, CXRowCol(10, 10), 4).empty());
    EXPECT_TRUE(Ring(*map, CXRowCol(10, 10), 0).empty());
    // The list gets a tile beforehand, so finding it empty afterwards shows that the refused call
    // cleared it.
    CXTileListFixed fixed;
    fixed.Add_Tile(CXRowCol(1, 1));
    EXPECT_FALSE(map->Get_Surrounding_Tiles(CXRowCol(10, 10), 6, fixed));
    EXPECT_TRUE(fixed.Is_Empty()) << "a refused query leaves an empty list";
}

// Three steps south of (8, 4) is row 11, past the last row, so the ring has to be clipped. The odd
// column matters as well because its lower diagonal reaches further: three steps SE of (8, 5) is
// (10, 8), but of (8, 4) it is (9, 7).
TEST(Neighbours, RingThreeNearTheBottomStaysOnTheMap) {
    auto map = Make_Map(10, 10);
    for (int row : {8, 9})
        for (int col : {4, 5})
            for (const CXRowCol& tile : Ring(*map, CXRowCol(row, col), 3))
                EXPECT_TRUE(map->Is_RowCol_Within_Bounds(tile)) << tile << " around " << CXRowCol(row, col);
}

// Slot 0 is the centre, slots 1 to 6 are the first ring and slots 7 to 18 the second. In the
// second ring, straight-line tiles alternate with those between them: around (4, 4), slot 7 is (2,
// 4), slot 8 is (2, 5) and slot 9 is (3, 6), two steps NE.
TEST(HexAreas, FirstTwoRingsInSlotOrder) {
    auto map = Make_Map(10, 10);
    qv::CXTileArea5x5 area;
    ASSERT_TRUE(map->Get_Surrounding_Tiles_5x5(CXRowCol(4, 4), area));
    EXPECT_EQ(Area_Tiles(area), (Tiles{{4, 4},
                                       {3, 4}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {3, 3},
                                       {2, 4}, {2, 5}, {3, 6}, {4, 6}, {5, 6}, {5, 5},
                                       {6, 4}, {5, 3}, {5, 2}, {4, 2}, {3, 2}, {2, 3}}));
    ASSERT_TRUE(map->Get_Surrounding_Tiles_5x5(CXRowCol(4, 5), area));
    EXPECT_EQ(Area_Tiles(area), (Tiles{{4, 5},
                                       {3, 5}, {4, 6}, {5, 6}, {5, 5}, {5, 4}, {4, 4},
                                       {2, 5}, {3, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 6},
                                       {6, 5}, {6, 4}, {5, 3}, {4, 3}, {3, 3}, {3, 4}}));
}

TEST(HexAreas, EveryRingRunsClockwiseFromNorthWithCornersInPlace) {
    auto map = Make_Map(12, 12);
    for (const CXRowCol centre : {CXRowCol(5, 5), CXRowCol(5, 6)}) {
        qv::CXTileArea9x9 area;
        ASSERT_TRUE(map->Get_Surrounding_Tiles_9x9(centre, area));
        for (int ring = 1; ring <= 4; ++ring) {
            // The centre takes one slot and ring r takes 6r, so the rings start at slots 1, 7, 19
            // and 37.
            const int first = qv::Get_TileArea_Ring_First_Slot(ring);
            for (int i = 0; i < 6 * ring; ++i) {
                const CXRowCol tile = area.m_Tiles[static_cast<std::size_t>(first + i)];
                // The modulo joins the last slot of a ring to its first, so the ring is tested as
                // a closed loop: in ring 2, slot 18 is followed by slot 7.
                const CXRowCol next = area.m_Tiles[static_cast<std::size_t>(first + (i + 1) % (6 * ring))];
                EXPECT_TRUE(area.m_Valid[static_cast<std::size_t>(first + i)]);
                EXPECT_EQ(Hex_Distance(centre, tile), ring) << "slot " << first + i;
                EXPECT_TRUE(map->Is_Neighbour_Tiles(tile, next)) << "slots " << first + i << " and the next";
            }
            // Corner kD sits at slot first + k * D.
            for (int dir = 0; dir < 6; ++dir) {
                CXRowCol corner = centre;
                // The parity changes with each sideways step, so the corner is walked one tile at
                // a time: NE from (5, 5) goes (5, 6), (4, 7), (4, 8), (3, 9). Origin and result
                // are the same variable, which the method has to tolerate.
                for (int k = 0; k < ring; ++k) map->Get_Neighbour_Tile(dir, corner, corner, false);
                EXPECT_EQ(area.m_Tiles[static_cast<std::size_t>(first + ring * dir)], corner)
                    << "ring " << ring << " side " << dir;
            }
        }
    }
}

// A slot number means the same position in each area size, so an index found for a small area also
// works in a larger one.
TEST(HexAreas, SmallerAreasArePrefixesOfTheLargest) {
    auto map = Make_Map(12, 12);
    const CXRowCol centre(6, 3);
    qv::CXTileArea3x3 a3;
    qv::CXTileArea5x5 a5;
    qv::CXTileArea7x7 a7;
    qv::CXTileArea9x9 a9;
    ASSERT_TRUE(map->Get_Surrounding_Tiles_3x3(centre, a3));
    ASSERT_TRUE(map->Get_Surrounding_Tiles_5x5(centre, a5));
    ASSERT_TRUE(map->Get_Surrounding_Tiles_7x7(centre, a7));
    ASSERT_TRUE(map->Get_Surrounding_Tiles_9x9(centre, a9));
    // Ring 4 around column 3 reaches column -1, where the slots hold (0, 0). The comparisons end
    // at slot 36, and the rings up to there lie on the map.
    const Tiles all = Area_Tiles(a9);
    EXPECT_EQ(Area_Tiles(a3), Tiles(all.begin(), all.begin() + 7));
    EXPECT_EQ(Area_Tiles(a5), Tiles(all.begin(), all.begin() + 19));
    EXPECT_EQ(Area_Tiles(a7), Tiles(all.begin(), all.begin() + 37));
}

// Slots off the map read (0, 0), which is also a real tile and here the centre itself, so only
// m_Valid tells them apart. SE and S stay in slots 3 and 4 instead of closing up behind the
// centre.
TEST(HexAreas, ValidFlagsAtTheCornerAndSlotsKeepTheirNumbers) {
    auto map = Make_Map(6, 6);
    qv::CXTileArea3x3 small;
    ASSERT_TRUE(map->Get_Surrounding_Tiles_3x3(CXRowCol(0, 0), small));
    const std::array<bool, 7> valid = {true, false, false, true, true, false, false};
    const std::array<CXRowCol, 7> tiles = {{{0, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(small.m_Valid[i], valid[i]) << i;
        EXPECT_EQ(small.m_Tiles[i], tiles[i]) << i;
    }
    // Every slot of a 9 x 9 area around each corner is valid exactly when the
    // unclipped area has an in-map tile there.
    auto big = Make_Map(20, 20);
    for (const CXRowCol corner : {CXRowCol(0, 0), CXRowCol(0, 5), CXRowCol(5, 0), CXRowCol(5, 5)}) {
        // A centre of the same column parity well inside the larger map.
        const CXRowCol far(8, 8 + corner.col % 2);
        qv::CXTileArea9x9 reference;
        ASSERT_TRUE(big->Get_Surrounding_Tiles_9x9(far, reference));
        qv::CXTileArea9x9 area;
        ASSERT_TRUE(map->Get_Surrounding_Tiles_9x9(corner, area));
        for (std::size_t i = 0; i < 61; ++i) {
            // Shifts the reference slot by the distance between the two centres. For corner (0,
            // 5), slot 1 is (7, 9) in the reference and becomes (-1, 5), so the flag must be false
            // and the tile (0, 0).
            const CXRowCol expected(reference.m_Tiles[i].row - far.row + corner.row,
                                    reference.m_Tiles[i].col - far.col + corner.col);
            const bool inside = map->Is_RowCol_Within_Bounds(expected);
            EXPECT_EQ(area.m_Valid[i], inside) << "slot " << i << " around " << corner;
            EXPECT_EQ(area.m_Tiles[i], inside ? expected : CXRowCol(0, 0)) << "slot " << i << " around " << corner;
        }
    }
}

// A refused area query writes nothing, unlike the seven-slot query, which clears its struct. The
// caller must therefore check the return value, or it will read whatever the area held before.
TEST(HexAreas, CentreOffTheMapOrNodeNotReadyLeavesTheAreaUntouched) {
    auto map = Make_Map(6, 6);
    qv::CXTileArea7x7 area;
    area.m_Tiles.fill(CXRowCol(9, 9));
    area.m_Valid.fill(true);
    EXPECT_FALSE(map->Get_Surrounding_Tiles_7x7(CXRowCol(6, 0), area));
    qv::CXWorldmapHexa2D unset;
    EXPECT_FALSE(unset.Get_Surrounding_Tiles_7x7(CXRowCol(0, 0), area));
    for (std::size_t i = 0; i < 37; ++i) {
        EXPECT_TRUE(area.m_Valid[i]);
        EXPECT_EQ(area.m_Tiles[i], CXRowCol(9, 9));
    }
}

// The direction reported is that of b seen from a. The enum and the integer result are checked
// against the same index, so the codes have to stay in the order of directions 0 to 5.
TEST(Adjacency, DirectionsFromEvenAndOddColumns) {
    auto map = Make_Map(10, 10);
    const E_WOED_DIR codes[] = {E_WOED_DIR::N, E_WOED_DIR::NE, E_WOED_DIR::SE,
                                E_WOED_DIR::S, E_WOED_DIR::SW, E_WOED_DIR::NW};
    for (const CXRowCol a : {CXRowCol(5, 4), CXRowCol(5, 5)}) {
        for (int dir = 0; dir < 6; ++dir) {
            CXRowCol b;
            map->Get_Neighbour_Tile(dir, a, b, true);
            E_WOED_DIR found = E_WOED_DIR::N;
            EXPECT_TRUE(map->Is_Neighbour_Tiles(a, b, found)) << a << " to " << b;
            EXPECT_EQ(found, codes[dir]) << a << " to " << b;
            int hex = -1;
            EXPECT_TRUE(map->Is_Neighbour_Tiles_HEX(a, b, hex));
            EXPECT_EQ(hex, dir);
            EXPECT_TRUE(map->Is_Neighbour_Tiles(b, a)) << "adjacency is symmetric";
        }
    }
    // Both steps are NE, yet the first goes up a row and the second stays on its row, because (5,
    // 4) is in an even column and (5, 5) in an odd one.
    E_WOED_DIR found = E_WOED_DIR::S;
    EXPECT_TRUE(map->Is_Neighbour_Tiles(CXRowCol(5, 4), CXRowCol(4, 5), found));
    EXPECT_EQ(found, E_WOED_DIR::NE);
    EXPECT_TRUE(map->Is_Neighbour_Tiles(CXRowCol(5, 5), CXRowCol(5, 6), found));
    EXPECT_EQ(found, E_WOED_DIR::NE);
}

// The last two pairs would touch if the grid continued: (-1, 0) is N of (0, 0), and (0, 10) is NE
// of (0, 9). One has its second tile off the map and the other its first, so both arguments need
// the bounds test.
TEST(Adjacency, NonNeighboursLeaveTheDirectionUnchanged) {
    auto map = Make_Map(10, 10);
    struct Case {
        CXRowCol a, b;
    };
    const Case cases[] = {
        {{5, 5}, {5, 5}},   // the tile itself
        {{5, 4}, {5, 6}},   // two columns apart
        {{5, 4}, {6, 5}},   // below SE of an even column
        {{5, 5}, {4, 6}},   // above NE of an odd column
        {{5, 4}, {7, 4}},   // two rows apart
        {{0, 0}, {-1, 0}},  // off the map
        {{0, 10}, {0, 9}},
    };
    for (const Case& c : cases) {
        E_WOED_DIR found = E_WOED_DIR::SW;
        int hex = 42;
        EXPECT_FALSE(map->Is_Neighbour_Tiles(c.a, c.b, found)) << c.a << " and " << c.b;
        EXPECT_FALSE(map->Is_Neighbour_Tiles_HEX(c.a, c.b, hex)) << c.a << " and " << c.b;
        EXPECT_EQ(found, E_WOED_DIR::SW);
        EXPECT_EQ(hex, 42);
    }
}

// Rows and columns are averaged separately: rows 2 and 3 give 2.5 and come out as 3, while 1, 2, 2
// give 1.67 and come out as 2.
TEST(MidTile, MeanRowAndColumnRoundedUp) {
    auto map = Make_Map(10, 10);
    CXRowCol mid(-1, -1);
    EXPECT_TRUE(map->Get_MidTile_From_TileList__Approx(qv::CXTileList{{2, 3}, {3, 3}}, mid));
    EXPECT_EQ(mid, CXRowCol(3, 3));
    EXPECT_TRUE(map->Get_MidTile_From_TileList__Approx(qv::CXTileList{{1, 1}, {2, 2}, {2, 2}}, mid));
    EXPECT_EQ(mid, CXRowCol(2, 2));
    EXPECT_TRUE(map->Get_MidTile_From_TileList__Approx(qv::CXTileList{{4, 7}}, mid));
    EXPECT_EQ(mid, CXRowCol(4, 7));
    // An empty list has no mean, so the call fails and the earlier value of mid stays.
    mid = CXRowCol(8, 8);
    EXPECT_FALSE(map->Get_MidTile_From_TileList__Approx(qv::CXTileList{}, mid));
    EXPECT_EQ(mid, CXRowCol(8, 8));
    // Columns 0 and 3 average 1.5 and come out as 2. The answer (0, 2) is not in the list, so a
    // caller cannot expect one of its own tiles back.
    CXTileListFixed fixed;
    fixed.Add_Tile(CXRowCol(0, 0));
    fixed.Add_Tile(CXRowCol(0, 3));
    EXPECT_TRUE(map->Get_MidTile_From_TileList__Approx(fixed.Get_Span(), mid));
    EXPECT_EQ(mid, CXRowCol(0, 2));
}
