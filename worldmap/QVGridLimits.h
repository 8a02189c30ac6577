#pragma once
// Sizes every part of the system assumes about the tile grid.
#include "engine/core/CXGeometry.h"

namespace qv {

// Tile tables outside the map node are fixed at the shipped map size.
inline constexpr int C_TileTable_Rows = 44;
inline constexpr int C_TileTable_Cols = 82;

// The map file stores rows and columns as numbers the editor keeps below 256
// tiles; a larger size record is a damaged file, not a map.
inline constexpr int C_Max_Map_Rows = 256;
inline constexpr int C_Max_Map_Cols = 256;

constexpr bool TILE_HELPERSYSTEM_ID_LEGAL(const CXRowCol& tile) {
    return tile.row >= 0 && tile.row < C_TileTable_Rows && tile.col >= 0 &&
           tile.col < C_TileTable_Cols;
}

}  // namespace qv
