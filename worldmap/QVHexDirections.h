#pragma once
// Direction numbers of the hex map. Tiles are flat-topped hexagons in columns,
// row 0 at the top, odd columns half a tile lower than even ones.
#include "engine/core/CXGeometry.h"

namespace qv {

// The neighbour directions, clockwise from north.
inline constexpr int C_HexDir_N = 0;
inline constexpr int C_HexDir_NE = 1;
inline constexpr int C_HexDir_SE = 2;
inline constexpr int C_HexDir_S = 3;
inline constexpr int C_HexDir_SW = 4;
inline constexpr int C_HexDir_NW = 5;
inline constexpr int C_Numof_HexDirs = 6;

// Row and column steps of the six directions, for odd [0] and even [1] columns.
inline constexpr CXRowCol C_HexDir_Offset[2][C_Numof_HexDirs] = {
    {{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}},
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}},
};

// What the adjacency test with direction reports; 0, 2 and 6 never occur.
enum class E_WOED_DIR : int {
    NE = 1,
    SE = 3,
    S = 4,
    SW = 5,
    NW = 7,
    N = 8,
};

// The side on which a map grows while it is loaded.
enum class E_WOED_DIRECTION : int {
    TOP = 0,
    RIGHT = 1,
    BOTTOM = 2,
    LEFT = 3,
};

// 8 -> 0 N, 1 -> 1 NE, 3 -> 2 SE, 4 -> 3 S, 5 -> 4 SW, anything else -> 5 NW.
constexpr int Get_HexDir_From_WOED_DIR(E_WOED_DIR dir) {
    switch (dir) {
        case E_WOED_DIR::N: return C_HexDir_N;
        case E_WOED_DIR::NE: return C_HexDir_NE;
        case E_WOED_DIR::SE: return C_HexDir_SE;
        case E_WOED_DIR::S: return C_HexDir_S;
        case E_WOED_DIR::SW: return C_HexDir_SW;
        default: return C_HexDir_NW;
    }
}

}  // namespace qv
