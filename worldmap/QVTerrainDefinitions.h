#pragma once
// Our terrain definitions (SXwmTerrainDefinitionTable.h) handed to a map node
// for editing, in table order, so that a definition's id is its table row.
namespace qv {

class CXWorldmapNode;

// False at the first definition the node refuses.
bool Define_Terrain_Table_Definitions(CXWorldmapNode& node);

}  // namespace qv
