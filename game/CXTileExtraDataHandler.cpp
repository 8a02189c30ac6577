/*
 * Keeps flat per-tile tables of owner, province border, next-to-border and coast. Owners are
 * written from tile lists, while the other three tables are computed together from the zone
 * handler and the map node. They are snapshots: a change to zones or terrain shows only after
 * Calculate_Tile_At_Borders_And_Coast runs again.
 */
#include "game/CXTileExtraDataHandler.h"

#include "game/CXGameHandler.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

CXTileExtraDataHandler::~CXTileExtraDataHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXTileExtraDataHandler::Initialize() {
    // A second call without a Shutdown is refused, which keeps it from wiping tables in use.
    if (!m_Constructed || m_Ready) return false;
    m_TileOwned.fill(0);
    m_TileOwner.fill(0);
    m_Border.fill(0);
    m_NextToBorder.fill(0);
    m_Coast.fill(0);
    m_Ready = true;
    return true;
}

bool CXTileExtraDataHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

// Adds to the owners already set, and the last call wins for a tile. Tiles a player lost keep
// their old owner unless Clear_Owner_All_Tiles runs first.
void CXTileExtraDataHandler::Set_Owner_By_TileList(POID owner, const CXTileList& tiles) {
    if (!Is_Ready_To_Use()) return;
    for (const CXRowCol& tile : tiles) {
        if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) continue;
        m_TileOwned[Cell(tile)] = 1;
        m_TileOwner[Cell(tile)] = owner;
    }
}

void CXTileExtraDataHandler::Clear_Owner_All_Tiles() {
    if (!Is_Ready_To_Use()) return;
    m_TileOwned.fill(0);
    m_TileOwner.fill(0);
}

bool CXTileExtraDataHandler::Calculate_Tile_At_Borders_And_Coast() {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    const CXWorldmapNode* pNode = m_pGame->Get_Worldmap_Node();
    if (pNode == nullptr) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    // Cleared after the checks above, so a refused call leaves the earlier results in place.
    m_Border.fill(0);
    m_NextToBorder.fill(0);
    m_Coast.fill(0);
    CXTileListFixed around;
    for (int row = 0; row < C_TileTable_Rows; ++row) {
        for (int col = 0; col < C_TileTable_Cols; ++col) {
            const CXRowCol tile(row, col);
            const bool inZone = zones.Has_GameZone_Index(tile);
            const bool land = pNode->Is_Tile_Land(row, col);
            pNode->Get_Surrounding_Tiles(tile, 1, around);
            for (const CXRowCol& other : around) {
                if (inZone && zones.Has_GameZone_Index(other) &&
                    zones.Get_GameZone_Index(other) != zones.Get_GameZone_Index(tile)) {
                    m_Border[Cell(tile)] = 1;
                }
                if (land && !pNode->Is_Tile_Land(other.row, other.col)) m_Coast[Cell(tile)] = 1;
            }
        }
    }
    // Needs a second pass: a neighbour later in the scan has its border flag only once the first
    // pass has covered the whole grid.
    for (int row = 0; row < C_TileTable_Rows; ++row) {
        for (int col = 0; col < C_TileTable_Cols; ++col) {
            const CXRowCol tile(row, col);
            if (m_Border[Cell(tile)] != 0 || !zones.Has_GameZone_Index(tile)) continue;
            pNode->Get_Surrounding_Tiles(tile, 1, around);
            for (const CXRowCol& other : around) {
                // Cell does no range check, so the tile must be tested before it indexes the
                // table.
                if (TILE_HELPERSYSTEM_ID_LEGAL(other) && m_Border[Cell(other)] != 0) {
                    m_NextToBorder[Cell(tile)] = 1;
                    break;
                }
            }
        }
    }
    return true;
}

bool CXTileExtraDataHandler::Get_Tile_Owner(const CXRowCol& tile, POID& owner) const {
    // The separate flag is needed because a cleared owner entry is 0, which is also a player id.
    if (!Read(m_TileOwned, tile)) return false;
    owner = m_TileOwner[Cell(tile)];
    return true;
}

}  // namespace qv
