// Building provinces and their distances for a new map, and renumbering them; map editing
// work that no screen of the game starts.
#include <array>

#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// New index k takes the tiles of old index kManualReassign[k].
constexpr std::array<int, C_Max_GameZones> kManualReassign = {
    60, 66, 68, 63, 57, 15, 12, 13, 16, 17, 54, 56, 65, 42, 55, 14, 11, 10, 18, 19, 59, 58, 64, 62,
    61, 67, 2,  7,  20, 21, 48, 49, 46, 51, 4,  0,  1,  9,  22, 23, 47, 45, 43, 52, 5,  3,  6,  8,
    24, 25, 44, 40, 41, 35, 33, 34, 32, 26, 27, 28, 36, 50, 39, 38, 37, 53, 69, 31, 29, 30};

}  // namespace

// Walks the settlements in id order and stamps a province number onto the land around each. With
// overwrite, each settlement gets a new province and a higher id takes tiles from a lower one.
// Without it, the settlement extends the province already at its tile and takes unclaimed cells
// alone, so the lower id wins a tile that both can reach.
void CXGameZoneHandler::Fill_Free_Land_Around_Buildings(int steps, bool overwrite) {
    const CXWorldmapNode& node = *m_pGame->Get_Worldmap_Node();
    CXTileListFixed around;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id);
        if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use()) continue;
        // A new province at the settlement, or the one its tile has by now.
        int index = C_No_GameZone;
        if (overwrite) {
            if (!Create_GameZone(index, pBuilding->m_Tile)) continue;
        } else if (TILE_HELPERSYSTEM_ID_LEGAL(pBuilding->m_Tile)) {
            index = m_Table[Cell(pBuilding->m_Tile)];
        }
        // In fill mode a settlement whose tile has no valid province adds nothing.
        if (!Is_Valid_GameZone_Index(index)) continue;
        node.Get_Surrounding_Tiles(pBuilding->m_Tile, steps, around);
        for (const CXRowCol& tile : around) {
            if (!TILE_HELPERSYSTEM_ID_LEGAL(tile) || !node.Is_Tile_Land(tile.row, tile.col)) continue;
            std::int32_t& value = m_Table[Cell(tile)];
            if (overwrite || value == C_No_GameZone) value = index;
        }
    }
}

// The order of the passes matters: the core pass creates the provinces, and the two fill passes
// can only extend numbers they find in the table. A settlement whose tile was taken by a later
// neighbour's core extends that neighbour's province from then on.
bool CXGameZoneHandler::Rebuild_All_One_Zone_Per_Building() {
    if (!Is_Ready_To_Use() || m_pGame->Get_Worldmap_Node() == nullptr) return false;
    Clear_All_GameZones();
    Fill_Free_Land_Around_Buildings(C_Rebuild_Core_Steps, true);
    Fill_Free_Land_Around_Buildings(C_Rebuild_Fill_Steps_1, false);
    Fill_Free_Land_Around_Buildings(C_Rebuild_Fill_Steps_2, false);
    return true;
}

void CXGameZoneHandler::Restart_GameZone_Distances_Calculation() {
    if (Is_Ready_To_Use()) m_DistanceCursor = 0;
}

// Fills one row of the distance table, from this capital to the others. A target without a capital
// is skipped and keeps its old entry.
void CXGameZoneHandler::Calculate_Distances_From(int zone) {
    POID owner = 0;
    if (!Zone(zone).Is_Ready_To_Use() || !Get_GameZone_Player_Owner(zone, owner)) return;
    const CXRowCol from = m_pGame->Get_GameBuilding_By_Index(Zone(zone).m_CapitolBuildingID)->m_Tile;
    for (int other = 0; other < C_Max_GameZones; ++other) {
        POID otherOwner = 0;
        if (!Zone(other).Is_Ready_To_Use() || !Get_GameZone_Player_Owner(other, otherOwner)) continue;
        const CXRowCol to = m_pGame->Get_GameBuilding_By_Index(Zone(other).m_CapitolBuildingID)->m_Tile;
        // The path is searched for the owner of the starting province, so the entry for A to B may
        // differ from B to A.
        const CPathFindReturnData path = m_pPathfind->F2__Build_Entire_Shortest_Path(
            owner, C_Distance_Path_MovePoints, m_pGame->Get_MapNode_ID(), from, to, true);
        // The distance is the number of entries in the path, not its movement cost: a path of 7
        // entries is stored as 7.
        Zone(zone).m_Distances[static_cast<std::size_t>(other)] = {path.m_DestinationReached != 0,
                                                                  static_cast<std::int32_t>(path.m_Path.size())};
    }
}

// Handles one starting province per call to spread the path searches out. Call it until it returns
// false; the cursor then stays at the end until Restart_GameZone_Distances_Calculation.
bool CXGameZoneHandler::Update_Calculate_GameZone_Distances_All() {
    if (!Is_Ready_To_Use() || m_DistanceCursor >= C_Max_GameZones || m_pPathfind == nullptr ||
        m_pGame->Get_Worldmap_Node() == nullptr) {
        return false;
    }
    Calculate_Distances_From(m_DistanceCursor);
    ++m_DistanceCursor;
    // Neighbour lists are sorted by distance and omit provinces without one, so they wait for the
    // last row.
    if (m_DistanceCursor >= C_Max_GameZones) Calculate_GameZone_Neighbours_All();
    return true;
}

bool CXGameZoneHandler::Do_GZindex_Reassign_By_Manual_Data() {
    if (!Is_Ready_To_Use() || m_pGame->Get_Worldmap_Node() == nullptr) return false;
    // All tile lists are copied first because the loop below overwrites them while later steps
    // still need the old ones. Index 0 takes the tiles of old 60, and index 35 later needs those
    // of old 0; without the copy it would get old 60's tiles.
    std::array<CXTileList, C_Max_GameZones> oldTiles;
    for (int index = 0; index < C_Max_GameZones; ++index) {
        oldTiles[static_cast<std::size_t>(index)] = Zone(index).m_Tiles;
    }
    for (int k = 0; k < C_Max_GameZones; ++k) {
        const int old = kManualReassign[static_cast<std::size_t>(k)];
        if (!Is_Valid_GameZone_Index(old)) continue;
        Zone(k).m_Tiles = oldTiles[static_cast<std::size_t>(old)];
        Set_GameZone_Index_By_List(Zone(k).m_Tiles, k);
    }
    // The editor treats the renumbering as never finished.
    return false;
}

}  // namespace qv
