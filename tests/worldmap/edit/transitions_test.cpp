// The six automatic transitions, each as a table of neighbour sets around
// tiles of both column parities and both parities of row + column.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/map_sheets.h"
#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/SXwmTransitionTables.h"

namespace qv {
namespace {

using qv_test::Map_Tile;
using Routine = bool (CXWorldmapNode::*)(const CXRowCol&);
using F = WXWMTileBaseData;

// No case below expects 99 as a cell or an orientation, so a tile that still reads 99 was not
// written.
constexpr std::uint8_t C_Untouched = 99;

// Every layer at cell and orientation 99, so that any write shows.
CXwmTile Untouched(std::uint8_t flags) { return Map_Tile(flags, C_Untouched, C_Untouched); }

// Describes one routine, so that a single test body can run all six through a member pointer. The
// flags make the centre a tile the routine accepts and split its neighbours into two groups.
struct SRoutine {
    const char* name;
    Routine routine;
    int layer;             // drawing layer index the routine writes
    std::uint8_t centre;   // flags of the tile worked on
    std::uint8_t counted;  // flags of a neighbour in the set
    std::uint8_t other;    // flags of the other neighbours (never counted)
};

// The values index C_Routines, so the two must keep the same order.
enum E_ROUTINE { COAST, GROUND, RIVER, MOUTH, ROAD, BRIDGE };
// The uncounted neighbours are not blank: around a coast they are sea tiles with a river flag, and
// around a road they are land with a river. A routine that tests the wrong flag would therefore
// pick a wrong cell.
const SRoutine C_Routines[] = {
    {"coast", &CXWorldmapNode::Update_Ocean_Coast_On_Tile, 0, 0, F::C_Land, F::C_River},
    {"ground", &CXWorldmapNode::Update_Terrain_Transition_On_Tile, 0, F::C_Land | F::C_Needs_Transition, F::C_Land,
     F::C_Land | F::C_Needs_Transition},
    // A river on the sea (a mouth) is no river neighbour.
    {"river", &CXWorldmapNode::Update_River_On_Tile, 1, F::C_Land | F::C_River, F::C_Land | F::C_River, F::C_River},
    {"mouth", &CXWorldmapNode::Update_RiverEnd_On_Tile, 1, F::C_River, F::C_Land | F::C_River, F::C_River},
    {"road", &CXWorldmapNode::Update_Road_On_Tile, 1, F::C_Land | F::C_Road, F::C_Land | F::C_Road,
     F::C_Land | F::C_River},
    {"bridge", &CXWorldmapNode::Update_RiverBridge_On_Tile, 3, F::C_Land | F::C_Road | F::C_River,
     F::C_Land | F::C_Road, F::C_Land | F::C_River},
};

// Sets are joined with |, and Paint_Around reads bit dir of the result as the neighbour in
// direction dir.
constexpr HexSet N = HEXSET_N, NE = HEXSET_NE, SE = HEXSET_SE, S = HEXSET_S, SW = HEXSET_SW, NW = HEXSET_NW;

// One neighbour set with the result for both parities. For {RIVER, N | S, 1, 0, 0, 0} the centre
// (2, 2) has the even sum 4 and gets cell 1, while (2, 3) has the odd sum 5 and gets cell 0.
struct SCase {
    E_ROUTINE routine;
    HexSet set;
    // By row + column even, odd; cell -1: left untouched and false.
    int cellEven, cellOdd;
    int orientationEven, orientationOdd;
};

// Orientation 2 is the cell turned by half, 4 mirrored left to right and 8 mirrored top to bottom.
// Ground cell 52 shows them: S | SW | NW is 0, its half turn N | NE | SE is 2, NE | SE | S is 4
// and N | SW | NW is 8. With an empty set coast and ground write nothing, while the other four
// routines fall back to a cell of their own.
const SCase C_Cases[] = {
    {COAST, N | S, 38, 38, 0, 0},
    {COAST, HEXSET_ALL, 26, 26, 0, 0},
    {COAST, SE | S, 34, 34, 2, 2},
    {COAST, 0, -1, -1, 0, 0},
    {GROUND, S | SW | NW, 52, 52, 0, 0},
    {GROUND, N | NE | SE, 52, 52, 2, 2},
    {GROUND, NE | SE | S, 52, 52, 4, 4},
    {GROUND, N | SW | NW, 52, 52, 8, 8},
    {GROUND, N | S, 62, 62, 0, 0},
    {GROUND, HEXSET_ALL, 50, 50, 0, 0},
    {GROUND, 0, -1, -1, 0, 0},
    {RIVER, 0, 1, 0, 0, 0},
    {RIVER, N | S, 1, 0, 0, 0},
    {RIVER, N, 1, 0, 0, 0},
    {RIVER, NE, 2, 2, 0, 0},
    {RIVER, NE | SW, 2, 2, 0, 0},
    {RIVER, SE | NW, 3, 3, 0, 0},
    {RIVER, NE | S, 4, 4, 0, 0},
    {RIVER, S | NW, 5, 5, 0, 0},
    {RIVER, N | SW, 6, 6, 0, 0},
    {RIVER, N | SE, 7, 7, 0, 0},
    {RIVER, NE | NW, 8, 8, 0, 0},
    {RIVER, SE | SW, 9, 9, 0, 0},
    {RIVER, NE | S | NW, 10, 10, 0, 0},
    {RIVER, N | SE | SW, 11, 11, 0, 0},
    {RIVER, HEXSET_ALL, 1, 0, 0, 0},
    {MOUTH, N, 12, 12, 0, 0},
    {MOUTH, S, 12, 12, 2, 2},
    {MOUTH, NE, 13, 13, 0, 0},
    {MOUTH, SW, 13, 13, 2, 2},
    {MOUTH, NW, 13, 13, 4, 4},
    {MOUTH, SE, 13, 13, 8, 8},
    {MOUTH, N | S, 12, 12, 0, 0},
    {MOUTH, 0, 12, 12, 0, 0},
    {ROAD, NE | SW, 16, 16, 0, 0},
    {ROAD, SE | NW, 16, 16, 4, 4},
    {ROAD, N | SW, 17, 17, 2, 2},
    {ROAD, N | SE | S, 20, 20, 2, 2},
    {ROAD, SW, 24, 24, 0, 0},
    {ROAD, NW, 24, 24, 8, 8},
    {ROAD, N | S, 15, 15, 4, 0},
    {ROAD, 0, 15, 15, 4, 0},
    {BRIDGE, NE | SW, 21, 21, 0, 0},
    {BRIDGE, SE | NW, 22, 22, 0, 0},
    {BRIDGE, N | S, 20, 20, 0, 0},
    {BRIDGE, N | S | NE, 20, 20, 0, 0},
    {BRIDGE, 0, 20, 20, 0, 0},
};

// Column even and odd, row + column even and odd.
const CXRowCol C_Centres[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};

// Repaints the whole map, so nothing of the previous case is left. The order matters: the general
// fill comes first, then the centre and the counted neighbours on top. The centre needs all six
// neighbours inside the map, because the result of the lookup is not checked.
void Paint_Around(CXWorldmapHexa2D& map, const CXRowCol& centre, const SRoutine& routine, HexSet set) {
    for (int r = 0; r < map.Get_Numof_Rows(); ++r)
        for (int c = 0; c < map.Get_Numof_Cols(); ++c) map.Set_Tile(r, c, Untouched(routine.other));
    map.Set_Tile(centre.row, centre.col, Untouched(routine.centre));
    for (int dir = 0; dir < C_Numof_HexDirs; ++dir) {
        CXRowCol at;
        map.Get_Neighbour_Tile(dir, centre, at, false);
        if (set & (1u << dir)) map.Set_Tile(at.row, at.col, Untouched(routine.counted));
    }
}

TEST(MapTransitions, EachRoutineChoosesItsCellByTheNeighbourSet) {
    // The 7 x 7 map gives each centre, in rows and columns 2 and 3, a full ring of neighbours.
    auto map = wm_test::Make_Map(7, 7);
    for (const SCase& test : C_Cases) {
        const SRoutine& routine = C_Routines[test.routine];
        for (const CXRowCol& centre : C_Centres) {
            SCOPED_TRACE(testing::Message() << routine.name << " set " << int(test.set) << " at " << centre.row << ","
                                            << centre.col);
            Paint_Around(*map, centre, routine, test.set);
            const bool even = (centre.row + centre.col) % 2 == 0;
            const int cell = even ? test.cellEven : test.cellOdd;
            // The inner parentheses are needed because a call binds tighter than ->*. The return
            // value must say whether the tile was written, which is expected for a cell of 0 or
            // more.
            EXPECT_EQ((map.get()->*routine.routine)(centre), cell >= 0);
            const CXwmTile after = map->Get_Tile(centre.row, centre.col);
            const WXWMTileLayerCell& written = after.m_LayerCell[static_cast<std::size_t>(routine.layer)];
            EXPECT_EQ(int(written.m_Cell), cell >= 0 ? cell : C_Untouched);
            EXPECT_EQ(int(written.m_Orientation),
                      cell >= 0 ? (even ? test.orientationEven : test.orientationOdd) : C_Untouched);
            // Only the one layer of the one tile changes.
            CXwmTile expected = Untouched(routine.centre);
            // The chosen layer is copied over, since it was checked above; the comparison then
            // covers the other layers and the flags.
            expected.m_LayerCell[static_cast<std::size_t>(routine.layer)] = written;
            EXPECT_TRUE(after.Has_Same_File_Bytes(expected));
            for (int dir = 0; dir < C_Numof_HexDirs; ++dir) {
                CXRowCol at;
                map->Get_Neighbour_Tile(dir, centre, at, false);
                EXPECT_EQ(map->Get_Tile(at.row, at.col).m_LayerCell[0].m_Cell, C_Untouched);
            }
        }
    }
}

TEST(MapTransitions, RoutinesLeaveTilesTheyDoNotApplyTo) {
    const struct {
        E_ROUTINE routine;
        std::uint8_t flags;
    } cases[] = {
        {COAST, F::C_Land},   {GROUND, F::C_Land},          {RIVER, F::C_Land | F::C_River | F::C_Road},
        {RIVER, F::C_Land},   {MOUTH, F::C_Land | F::C_River}, {ROAD, F::C_Land | F::C_Road | F::C_River},
        {BRIDGE, F::C_Land | F::C_Road}, {BRIDGE, F::C_Land | F::C_River},
    };
    auto map = wm_test::Make_Map(5, 5);
    for (const auto& test : cases) {
        const SRoutine& routine = C_Routines[test.routine];
        SCOPED_TRACE(routine.name);
        // With six counted neighbours the ring gives no reason to refuse, so the flags of the
        // centre, set on the next line, decide.
        Paint_Around(*map, CXRowCol(2, 2), routine, HEXSET_ALL);
        map->Set_Tile(2, 2, Untouched(test.flags));
        EXPECT_FALSE((map.get()->*routine.routine)(CXRowCol(2, 2)));
        EXPECT_TRUE(map->Get_Tile(2, 2).Has_Same_File_Bytes(Untouched(test.flags)));
    }
    // Outside the map, and on a node without tiles.
    EXPECT_FALSE(map->Update_Ocean_Coast_On_Tile(CXRowCol(5, 0)));
    EXPECT_FALSE(wm_test::Make_Map(0, 0)->Update_Road_On_Tile(CXRowCol(0, 0)));
}

TEST(MapTransitions, NeighboursOutsideTheMapNeverCount) {
    auto map = wm_test::Make_Map(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) map->Set_Tile(r, c, Map_Tile(F::C_Land));
    // The corner sees SE and S only; the top of an odd column all but N.
    const struct {
        CXRowCol tile;
        int cell, orientation;
    } cases[] = {{{0, 0}, 34, 2}, {{0, 1}, 31, 2}, {{3, 3}, 34, 0}};
    // The corner (3, 3) sees N and NW, the half turn of SE and S at (0, 0), so both use cell 34,
    // with orientations 0 and 2.
    for (const auto& test : cases) {
        map->Set_Tile(test.tile.row, test.tile.col, Map_Tile(0));
        EXPECT_TRUE(map->Update_Ocean_Coast_On_Tile(test.tile));
        EXPECT_EQ(map->Get_Tile(test.tile.row, test.tile.col).m_LayerCell[0].m_Cell, test.cell);
        EXPECT_EQ(map->Get_Tile(test.tile.row, test.tile.col).m_LayerCell[0].m_Orientation, test.orientation);
        // The tile goes back to land because (0, 0) is the NW neighbour of (0, 1); left as sea, it
        // would change the next case.
        map->Set_Tile(test.tile.row, test.tile.col, Map_Tile(F::C_Land));
    }
}

}  // namespace
}  // namespace qv
