#pragma once
// Our terrain definitions for map editing, in definition-id order (the id is
// the row index): sea first, as the all-sea map needs, then land.
#include <cstdint>

#include "worldmap/CXwmTile.h"

namespace qv {

inline constexpr int kMaxTerrainDefinitionCells = 16;

struct SXwmTerrainDefinitionRow {
    const char* pName;
    std::uint8_t flags;  // WXWMTileBaseData bits
    int editorLayer;     // 0 ground, 1 river or road, 2 mountain, 3 forest
    int numCells;
    int cells[kMaxTerrainDefinitionCells];
};

inline constexpr int kNumTerrainDefinitions = 10;

inline constexpr SXwmTerrainDefinitionRow kTerrainDefinitionTable[kNumTerrainDefinitions] = {
    {"sea", 0, 0, 3, {1, 2, 3}},
    {"grass", WXWMTileBaseData::C_Land, 0, 5, {0, 4, 5, 6, 7}},
    {"steppe", WXWMTileBaseData::C_Land | WXWMTileBaseData::C_Needs_Transition, 0, 4, {8, 9, 10, 11}},
    {"hills", WXWMTileBaseData::C_Land | WXWMTileBaseData::C_Hill, 0, 2, {18, 19}},
    {"swamp", WXWMTileBaseData::C_Land | WXWMTileBaseData::C_Swamp, 0, 2, {12, 13}},
    {"river", WXWMTileBaseData::C_River, 1, 2, {0, 1}},
    {"road", WXWMTileBaseData::C_Road, 1, 1, {15}},
    {"bridge", WXWMTileBaseData::C_River | WXWMTileBaseData::C_Road, 1, 2, {0, 1}},
    {"mountains", WXWMTileBaseData::C_Land | WXWMTileBaseData::C_Mountain, 2, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"forest", WXWMTileBaseData::C_Land | WXWMTileBaseData::C_Forrest, 3, 16,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 23, 24}},
};

}  // namespace qv
