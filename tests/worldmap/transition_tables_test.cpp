// The transition tables: every non-empty neighbour set chooses one ground
// cell, and each orientation's set is the orientation-0 set turned or mirrored.
#include <gtest/gtest.h>

#include <set>

#include "worldmap/SXwmTerrainDefinitionTable.h"
#include "worldmap/SXwmTransitionTables.h"

namespace qv {
namespace {

// Moves each direction's bit to the place the function gives: directions 0 and 1 (value 3) become
// 3 and 4 (value 24) under Turned.
HexSet Map_Set(HexSet set, int (*map)(int)) {
    HexSet out = 0;
    for (int d = 0; d < C_Numof_HexDirs; ++d) {
        if (set & (1u << d)) out = static_cast<HexSet>(out | (1u << map(d)));
    }
    return out;
}
// A half turn, which swaps 0 with 3, 1 with 4 and 2 with 5.
int Turned(int d) { return (d + 3) % 6; }
// Keeps 0 and 3 and swaps 1 with 5 and 2 with 4; the remainder brings 6 back to 0 when d is 0.
int Mirrored(int d) { return (6 - d) % 6; }
int Both(int d) { return Mirrored(Turned(d)); }

void Expect_Orientations(const HexSet (&sets)[kNumTransitionOrientations], int cell) {
    // Column o uses maps[o - 1], so a further orientation needs its own entry here.
    int (*const maps[])(int) = {Turned, Mirrored, Both};
    for (int o = 1; o < kNumTransitionOrientations; ++o) {
        // An empty set marks an orientation the row does not use.
        if (sets[o] != 0) {
            EXPECT_EQ(sets[o], Map_Set(sets[0], maps[o - 1])) << "cell " << cell << " column " << o;
        }
    }
}

TEST(TransitionTables, GroundSetsCoverEveryNonEmptySetOnce) {
    std::set<int> seen;
    for (int i = 0; i < kNumGroundTransitionRows; ++i) {
        const SXwmGroundTransitionRow& row = kGroundTransitionTable[i];
        EXPECT_EQ(row.groundCell, 50 + i);
        EXPECT_EQ(row.coastCell, row.groundCell - 24);
        Expect_Orientations(row.sets, row.groundCell);
        for (HexSet set : row.sets) {
            if (set != 0) {
                // The insert fails on a repeated set, so no neighbour set can choose two cells or
                // orientations.
                EXPECT_TRUE(seen.insert(set).second) << "set " << int(set);
            }
        }
    }
    // Six directions give 2^6 - 1 = 63 non-empty sets; with no repeats, this count means none is
    // left out.
    EXPECT_EQ(seen.size(), 63u);
}

TEST(TransitionTables, RoadRiverAndBridgeRows) {
    for (const SXwmRoadRow& row : kRoadTable) Expect_Orientations(row.sets, row.cell);
    EXPECT_EQ(kRoadTable[0].cell, 16);
    EXPECT_EQ(kRoadTable[kNumRoadRows - 1].cell, 24);
    std::set<int> riverCells;
    for (const SXwmRiverRow& row : kRiverTable) riverCells.insert(row.cell);
    EXPECT_EQ(riverCells, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (const SXwmRiverMouthRow& row : kRiverMouthTable) {
        // A river mouth has exactly one direction.
        EXPECT_EQ(__builtin_popcount(row.set), 1);
        EXPECT_TRUE(row.cell == 12 || row.cell == 13);
    }
    EXPECT_EQ(kBridgeTable[0].cell, 21);
    EXPECT_EQ(kBridgeTable[1].cell, 22);
}

TEST(TransitionTables, TerrainDefinitionsFitTheirSheets) {
    for (const SXwmTerrainDefinitionRow& row : kTerrainDefinitionTable) {
        EXPECT_LE(row.numCells, kMaxTerrainDefinitionCells) << row.pName;
        for (int i = 0; i < row.numCells; ++i) {
            // Cell indexes start at 0, so each must stay below its sheet's count: 8 for editor
            // layer 2, 100 for layer 0 and 25 otherwise.
            EXPECT_LT(row.cells[i], row.editorLayer == 2 ? 8 : (row.editorLayer == 0 ? 100 : 25)) << row.pName;
        }
    }
    EXPECT_EQ(kTerrainDefinitionTable[0].flags, 0) << "definition 0 is the sea";
}

}  // namespace
}  // namespace qv
