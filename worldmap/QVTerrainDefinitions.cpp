/*
 * Turns each built-in terrain row into a temporary definition for the node; a refusal ends the
 * loop without undoing the rows before it.
 */
#include "worldmap/QVTerrainDefinitions.h"

#include "worldmap/CXWorldmapNode.h"
#include "worldmap/SXwmTerrainDefinitionTable.h"

namespace qv {

bool Define_Terrain_Table_Definitions(CXWorldmapNode& node) {
    for (const SXwmTerrainDefinitionRow& row : kTerrainDefinitionTable) {
        CXWorldmapObjectDefine define = CXWorldmapObjectDefine::From_Table_Row(row);
        if (!node.Define_Editor_Terrain(&define)) return false;
    }
    return true;
}

}  // namespace qv
