#pragma once
// What the map's transition cells mean. A neighbour set is a bit mask over
// the directions N, NE, SE, S, SW, NW (bit = direction number). A cell is
// drawn for its orientation-0 set; the renderer's orientations 2 (turned
// half round), 4 (mirrored left to right) and 8 (both) give the other sets.
#include <cstdint>

#include "worldmap/QVHexDirections.h"

namespace qv {

using HexSet = std::uint8_t;

inline constexpr HexSet HEXSET_N = 1u << C_HexDir_N;
inline constexpr HexSet HEXSET_NE = 1u << C_HexDir_NE;
inline constexpr HexSet HEXSET_SE = 1u << C_HexDir_SE;
inline constexpr HexSet HEXSET_S = 1u << C_HexDir_S;
inline constexpr HexSet HEXSET_SW = 1u << C_HexDir_SW;
inline constexpr HexSet HEXSET_NW = 1u << C_HexDir_NW;
inline constexpr HexSet HEXSET_ALL = 0x3F;

// Orientation codes in the order of the set columns below.
inline constexpr int kNumTransitionOrientations = 4;
inline constexpr std::uint8_t kTransitionOrientations[kNumTransitionOrientations] = {0, 2, 4, 8};

// One ground-transition cell and its coast cell (ground cell - 24); a set of
// 0 means the orientation is not used.
struct SXwmGroundTransitionRow {
    int groundCell;
    int coastCell;
    HexSet sets[kNumTransitionOrientations];
};

inline constexpr int kNumGroundTransitionRows = 23;
inline constexpr SXwmGroundTransitionRow kGroundTransitionTable[kNumGroundTransitionRows] = {
    {50, 26, {HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_SW | HEXSET_NW, 0, 0, 0}},
    {51, 27, {HEXSET_N | HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_S, 0, 0}},
    {52, 28, {HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_NE | HEXSET_SE, HEXSET_NE | HEXSET_SE | HEXSET_S, HEXSET_N | HEXSET_SW | HEXSET_NW}},
    {53, 29, {HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_NW, HEXSET_SE | HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_NE | HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_SW}},
    {54, 30, {HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_NE | HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_SW}},
    {55, 31, {HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_SW | HEXSET_NW, 0, 0}},
    {56, 32, {HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE, 0, 0}},
    {57, 33, {HEXSET_N | HEXSET_NE | HEXSET_NW, HEXSET_SE | HEXSET_S | HEXSET_SW, 0, 0}},
    {58, 34, {HEXSET_N | HEXSET_NW, HEXSET_SE | HEXSET_S, HEXSET_N | HEXSET_NE, HEXSET_S | HEXSET_SW}},
    {59, 35, {HEXSET_S, HEXSET_N, 0, 0}},
    {60, 36, {HEXSET_SW, HEXSET_NE, HEXSET_SE, HEXSET_NW}},
    {61, 37, {HEXSET_NE | HEXSET_SW, 0, HEXSET_SE | HEXSET_NW, 0}},
    {62, 38, {HEXSET_N | HEXSET_S, 0, 0, 0}},
    {63, 39, {HEXSET_N | HEXSET_SE | HEXSET_S | HEXSET_NW, 0, HEXSET_N | HEXSET_NE | HEXSET_S | HEXSET_SW, 0}},
    {64, 40, {HEXSET_N | HEXSET_SE, HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SW, HEXSET_NE | HEXSET_S}},
    {65, 41, {HEXSET_NE | HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE | HEXSET_SW, HEXSET_NE | HEXSET_SE | HEXSET_NW, HEXSET_SE | HEXSET_SW | HEXSET_NW}},
    {66, 42, {HEXSET_N | HEXSET_NE | HEXSET_S, HEXSET_N | HEXSET_S | HEXSET_SW, HEXSET_N | HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_S}},
    {67, 43, {HEXSET_N | HEXSET_NE | HEXSET_SW, HEXSET_NE | HEXSET_S | HEXSET_SW, HEXSET_N | HEXSET_SE | HEXSET_NW, HEXSET_SE | HEXSET_S | HEXSET_NW}},
    {68, 44, {HEXSET_NE | HEXSET_SE | HEXSET_SW | HEXSET_NW, 0, 0, 0}},
    {69, 45, {HEXSET_N | HEXSET_NE | HEXSET_SE | HEXSET_SW, HEXSET_NE | HEXSET_S | HEXSET_SW | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE | HEXSET_S | HEXSET_NW}},
    {70, 46, {HEXSET_N | HEXSET_SE | HEXSET_S | HEXSET_SW, HEXSET_N | HEXSET_NE | HEXSET_S | HEXSET_NW, 0, 0}},
    {71, 47, {HEXSET_SE | HEXSET_SW, HEXSET_NE | HEXSET_NW, 0, 0}},
    {72, 48, {HEXSET_N | HEXSET_SE | HEXSET_SW, HEXSET_NE | HEXSET_S | HEXSET_NW, 0, 0}},
};

// River courses, always at orientation 0; any other set takes the straight
// N-S cell 0 or 1 by the parity of row + column.
struct SXwmRiverRow {
    HexSet set;
    int cell;
};

inline constexpr int kNumRiverRows = 14;
inline constexpr SXwmRiverRow kRiverTable[kNumRiverRows] = {
    {HEXSET_NE, 2},
    {HEXSET_SW, 2},
    {HEXSET_NE | HEXSET_SW, 2},
    {HEXSET_SE, 3},
    {HEXSET_NW, 3},
    {HEXSET_SE | HEXSET_NW, 3},
    {HEXSET_NE | HEXSET_S, 4},
    {HEXSET_S | HEXSET_NW, 5},
    {HEXSET_N | HEXSET_SW, 6},
    {HEXSET_N | HEXSET_SE, 7},
    {HEXSET_NE | HEXSET_NW, 8},
    {HEXSET_SE | HEXSET_SW, 9},
    {HEXSET_NE | HEXSET_S | HEXSET_NW, 10},
    {HEXSET_N | HEXSET_SE | HEXSET_SW, 11},
};
inline constexpr int kRiverStraightCellOdd = 0;
inline constexpr int kRiverStraightCellEven = 1;
inline constexpr HexSet kRiverStraightSides = HEXSET_N | HEXSET_S;

// River mouths on a sea tile: the set of river land around it.
struct SXwmRiverMouthRow {
    HexSet set;
    int cell;
    std::uint8_t orientation;
};

inline constexpr int kNumRiverMouthRows = 5;
inline constexpr SXwmRiverMouthRow kRiverMouthTable[kNumRiverMouthRows] = {
    {HEXSET_S, 12, 2},
    {HEXSET_NE, 13, 0},
    {HEXSET_SW, 13, 2},
    {HEXSET_NW, 13, 4},
    {HEXSET_SE, 13, 8},
};
// Any other set, N alone included.
inline constexpr int kRiverMouthDefaultCell = 12;
inline constexpr HexSet kRiverMouthDefaultSides = HEXSET_N;

// Roads through the sides of their set.
struct SXwmRoadRow {
    int cell;
    HexSet sets[kNumTransitionOrientations];
};

inline constexpr int kNumRoadRows = 9;
inline constexpr SXwmRoadRow kRoadTable[kNumRoadRows] = {
    {16, {HEXSET_NE | HEXSET_SW, 0, HEXSET_SE | HEXSET_NW, 0}},
    {17, {HEXSET_NE | HEXSET_S, HEXSET_N | HEXSET_SW, HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE}},
    {18, {HEXSET_NE | HEXSET_NW, HEXSET_SE | HEXSET_SW, 0, 0}},
    {19, {HEXSET_NE | HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_SW, 0, 0}},
    {20, {HEXSET_N | HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_S, HEXSET_N | HEXSET_NE | HEXSET_S, HEXSET_N | HEXSET_S | HEXSET_SW}},
    {21, {HEXSET_NE | HEXSET_SW | HEXSET_NW, HEXSET_NE | HEXSET_SE | HEXSET_SW, HEXSET_NE | HEXSET_SE | HEXSET_NW, HEXSET_SE | HEXSET_SW | HEXSET_NW}},
    {22, {HEXSET_NE | HEXSET_S | HEXSET_SW, HEXSET_N | HEXSET_NE | HEXSET_SW, HEXSET_SE | HEXSET_S | HEXSET_NW, HEXSET_N | HEXSET_SE | HEXSET_NW}},
    {23, {HEXSET_S, HEXSET_N, 0, 0}},
    {24, {HEXSET_SW, HEXSET_NE, HEXSET_SE, HEXSET_NW}},
};
// Any other set: the straight N-S road, orientation 0 when row + column is odd, 4 when even.
inline constexpr int kRoadStraightCell = 15;
inline constexpr HexSet kRoadStraightSides = HEXSET_N | HEXSET_S;

// Bridges on layer 4, always at orientation 0, over a straight N-S river.
struct SXwmBridgeRow {
    HexSet set;
    int cell;
};

inline constexpr int kNumBridgeRows = 2;
inline constexpr SXwmBridgeRow kBridgeTable[kNumBridgeRows] = {
    {HEXSET_NE | HEXSET_SW, 21},
    {HEXSET_SE | HEXSET_NW, 22},
};
// Any other set, N + S included.
inline constexpr int kBridgeDefaultCell = 20;
inline constexpr HexSet kBridgeDefaultSides = HEXSET_N | HEXSET_S;

// ---- Look-ups by neighbour set ----------------------------------------------

struct SXwmTransitionCell {
    int cell;
    std::uint8_t orientation;
};

// The ground-transition cell (50-72) of a non-empty set; cell -1 for the empty set.
constexpr SXwmTransitionCell Find_Ground_Transition_Cell(HexSet set) {
    for (const SXwmGroundTransitionRow& row : kGroundTransitionTable) {
        for (int o = 0; o < kNumTransitionOrientations; ++o) {
            if (set != 0 && row.sets[o] == set) return {row.groundCell, kTransitionOrientations[o]};
        }
    }
    return {-1, 0};
}

// The coast cell (26-48) of a non-empty set of land neighbours; cell -1 for the empty set.
constexpr SXwmTransitionCell Find_Coast_Cell(HexSet set) {
    const SXwmTransitionCell ground = Find_Ground_Transition_Cell(set);
    return ground.cell < 0 ? ground : SXwmTransitionCell{ground.cell - 24, ground.orientation};
}

// The river course of a set of river neighbours, at orientation 0.
constexpr int Find_River_Cell(HexSet set, bool rowPlusColumnEven) {
    for (const SXwmRiverRow& row : kRiverTable) {
        if (row.set == set) return row.cell;
    }
    return rowPlusColumnEven ? kRiverStraightCellEven : kRiverStraightCellOdd;
}

constexpr SXwmTransitionCell Find_River_Mouth_Cell(HexSet set) {
    for (const SXwmRiverMouthRow& row : kRiverMouthTable) {
        if (row.set == set) return {row.cell, row.orientation};
    }
    return {kRiverMouthDefaultCell, 0};
}

// The straight road is mirrored where row + column is even.
constexpr SXwmTransitionCell Find_Road_Cell(HexSet set, bool rowPlusColumnEven) {
    for (const SXwmRoadRow& row : kRoadTable) {
        for (int o = 0; o < kNumTransitionOrientations; ++o) {
            if (row.sets[o] != 0 && row.sets[o] == set) return {row.cell, kTransitionOrientations[o]};
        }
    }
    return {kRoadStraightCell, static_cast<std::uint8_t>(rowPlusColumnEven ? 4 : 0)};
}

constexpr int Find_Bridge_Cell(HexSet set) {
    for (const SXwmBridgeRow& row : kBridgeTable) {
        if (row.set == set) return row.cell;
    }
    return kBridgeDefaultCell;
}

static_assert(Find_Coast_Cell(HEXSET_N | HEXSET_S).cell == 38);
static_assert(Find_Coast_Cell(HEXSET_ALL).cell == 26);
static_assert(Find_Road_Cell(HEXSET_N | HEXSET_S, true).orientation == 4);

}  // namespace qv
