// Province owners and capitals from the settlements, neighbour provinces from the border tiles
// and distances, and the border questions between players.
#include <algorithm>
#include <vector>

#include "engine/core/CXEngineLog.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// From the candidates, repeatedly the one not yet taken with the smallest valid distance from
// the origin (the earlier candidate on equal distances); those without a distance are left out.
CXList<std::int32_t> Sort_By_Distance(const CXGameZone& origin, const CXList<std::int32_t>& candidates) {
    CXList<std::int32_t> sorted;
    std::vector<bool> taken(candidates.size(), false);
    for (std::size_t round = 0; round < candidates.size(); ++round) {
        // The size of the list stands for "nothing found yet", as no candidate has that position.
        std::size_t best = candidates.size();
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (taken[i] || !Is_Valid_GameZone_Index(candidates[i])) continue;
            const SXGameZoneDistance& entry = origin.m_Distances[static_cast<std::size_t>(candidates[i])];
            if (!entry.m_Valid) continue;
            // Candidates 4, 9, 2 at distances 12, 5, 5 come out as 9, 2, 4: the strict comparison
            // keeps 9 ahead of 2.
            if (best == candidates.size() ||
                entry.m_Distance < origin.m_Distances[static_cast<std::size_t>(candidates[best])].m_Distance) {
                best = i;
            }
        }
        // Whatever is left has no valid distance, so further rounds would find nothing either.
        if (best == candidates.size()) break;
        taken[best] = true;
        sorted.push_back(candidates[best]);
    }
    return sorted;
}

void Write_Neighbour_Report(int zone, const CXList<std::int32_t>& neighbours) {
    CXString line("gzi: ");
    line += zone;
    line += " / ";
    line += "xneighbours: ";
    for (const std::int32_t neighbour : neighbours) {
        line += neighbour;
        line += ",";
    }
    line += "\n\n";
    // Stays alive until the function returns, so it covers the write below.
    const CXExtendedLoggingScope extended;
    Write_Log_Test(line);
}

}  // namespace

// Derives the province state from the table and the settlements in a fixed order: tile lists, then
// the building flags that scan those lists, then capitals, then tile owners, which need all three.
// Run it again after the table or the settlements change.
bool CXGameZoneHandler::Update_GameZone_Player_Owner_All() {
    if (!Is_Ready_To_Use()) return false;
    // The lists are filled by appending, so without this a second run would enter each tile twice.
    for (CXGameZone& zone : m_Zones) zone.m_Tiles.clear();
    for (int cell = 0; cell < C_Numof_Cells; ++cell) {
        const std::int32_t index = m_Table[static_cast<std::size_t>(cell)];
        if (Is_Valid_GameZone_Index(index)) Zone(index).m_Tiles.push_back(Tile_Of_Cell(cell));
    }
    // Without a worldmap the building flags keep their earlier values.
    if (m_pGame->Get_Worldmap_Node() != nullptr) {
        for (CXGameZone& zone : m_Zones) {
            if (!zone.Is_Ready_To_Use()) continue;
            zone.m_HasBuilding = false;
            for (const CXRowCol& tile : zone.m_Tiles) {
                if (m_pGame->Is_GameBuilding_Present_At_Tile(tile)) {
                    zone.m_HasBuilding = true;
                    break;
                }
            }
        }
    }
    // In slot order, so with two settlements in one province the higher id ends as capital.
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id);
        if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use()) continue;
        const int index = Get_GameZone_Index(pBuilding->m_Tile);
        if (!TILE_HELPERSYSTEM_ID_LEGAL(pBuilding->m_Tile) || !Is_Valid_GameZone_Index(index)) continue;
        Zone(index).m_CapitolBuildingID = id;
        Zone(index).m_CapitolAssigned = true;
    }
    CXTileExtraDataHandler& tileData = m_pGame->Get_TileExtraDataHandler();
    // All owners are cleared first, so tiles of a province that no longer has an owner do not keep
    // the old one.
    tileData.Clear_Owner_All_Tiles();
    for (int index = 0; index < C_Max_GameZones; ++index) {
        POID owner = 0;
        if (!Zone(index).Is_Ready_To_Use() || !Zone(index).m_HasBuilding || !Get_GameZone_Player_Owner(index, owner)) {
            continue;
        }
        tileData.Set_Owner_By_TileList(owner, Zone(index).m_Tiles);
    }
    return true;
}

// Copies the province number from the table into each settlement. A settlement on a tile without a
// province keeps the number it had.
bool CXGameZoneHandler::Update_Building_GameZone_All() {
    if (!Is_Ready_To_Use()) return false;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id);
        if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use() || !Has_GameZone_Index(pBuilding->m_Tile)) continue;
        pBuilding->m_GameZoneIndex = Get_GameZone_Index(pBuilding->m_Tile);
    }
    return true;
}

// A province stores no owner of its own: the answer is read from its capital each time, so it
// changes as soon as the capital changes hands. On false, owner is left untouched.
bool CXGameZoneHandler::Get_GameZone_Player_Owner(int zone, POID& owner) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(zone)) return false;
    // Capital id 0 of a province without a capital would otherwise name settlement 0.
    if (!Zone(zone).m_CapitolAssigned) return false;
    const CXGameBuilding* pCapitol = m_pGame->Get_GameBuilding_By_Index(Zone(zone).m_CapitolBuildingID);
    if (pCapitol == nullptr || !pCapitol->Is_Ready_To_Use()) return false;
    owner = pCapitol->m_Owner;
    return true;
}

bool CXGameZoneHandler::Get_CapitolBuildingID(int zone, GOID& building) const {
    if (!Is_Valid_GameZone_Index(zone)) return false;
    const CXGameZone& gameZone = Zone(zone);
    // The test is the building flag set by Update_GameZone_Player_Owner_All, so that must have run
    // before the capital is asked for.
    if (!gameZone.m_HasBuilding) return false;
    building = gameZone.m_CapitolBuildingID;
    return true;
}

bool CXGameZoneHandler::Get_CapitolBuildingID_By_Tile(const CXRowCol& tile, GOID& building) const {
    if (!Has_GameZone_Index(tile)) return false;
    return Get_CapitolBuildingID(Get_GameZone_Index(tile), building);
}

// Reads the table at the settlement's tile rather than the number stored in the settlement, so it
// does not depend on Update_Building_GameZone_All having run.
bool CXGameZoneHandler::Get_Building_GameZone(GOID building, int& zone) const {
    if (!Is_Ready_To_Use()) return false;
    const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(building);
    if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use() || !Has_GameZone_Index(pBuilding->m_Tile)) return false;
    const int index = Get_GameZone_Index(pBuilding->m_Tile);
    // The table can hold numbers outside the range, since the file reader stores them as they
    // come.
    if (!Is_Valid_GameZone_Index(index)) return false;
    zone = index;
    return true;
}

// ---- Neighbours ----

void CXGameZoneHandler::Calculate_Neighbours(int zone) {
    // Not tested for null here; Calculate_GameZone_Neighbours_All has done that for the whole
    // loop.
    const CXWorldmapNode* pNode = m_pGame->Get_Worldmap_Node();
    const CXTileExtraDataHandler& tileData = m_pGame->Get_TileExtraDataHandler();
    CXList<std::int32_t> candidates;
    CXTileListFixed around;
    for (const CXRowCol& tile : Zone(zone).m_Tiles) {
        if (!tileData.Is_Tile_At_Border(tile)) continue;
        pNode->Get_Surrounding_Tiles(tile, 1, around);
        for (const CXRowCol& other : around) {
            // Contact counts only where both tiles are marked as border tiles, so the border marks
            // must be up to date before neighbours are calculated.
            if (!Has_GameZone_Index(other) || !tileData.Is_Tile_At_Border(other)) continue;
            const std::int32_t index = m_Table[Cell(other)];
            // Two provinces usually touch along many tiles; the list test enters each neighbour
            // once.
            if (index != zone && !candidates.Is_In_List(index)) candidates.push_back(index);
        }
    }
    // Candidates without a valid distance from this province are dropped here. Distances must
    // therefore be loaded or calculated first, or touching provinces will not count as neighbours.
    Zone(zone).m_Neighbours = Sort_By_Distance(Zone(zone), candidates);
    Write_Neighbour_Report(zone, Zone(zone).m_Neighbours);
}

bool CXGameZoneHandler::Calculate_GameZone_Neighbours_All() {
    if (!Is_Ready_To_Use() || m_pGame->Get_Worldmap_Node() == nullptr) return false;
    for (int zone = 0; zone < C_Max_GameZones; ++zone) {
        if (Zone(zone).Is_Ready_To_Use()) Calculate_Neighbours(zone);
    }
    return true;
}

// ---- Border questions ----

bool CXGameZoneHandler::Is_Owned_By(int zone, POID player) const {
    POID owner = 0;
    // The owner is compared only after a successful lookup; otherwise the starting value 0 would
    // make ownerless provinces match player 0.
    return Get_GameZone_Player_Owner(zone, owner) && owner == player;
}

// The result is in ascending province order. An invalid player gives an empty list, which the
// callers below rely on for their first player.
CXList<std::int32_t> CXGameZoneHandler::Get_GameZoneList(POID player) const {
    CXList<std::int32_t> zones;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return zones;
    for (int zone = 0; zone < C_Max_GameZones; ++zone) {
        if (Zone(zone).m_CapitolAssigned && Is_Owned_By(zone, player)) zones.push_back(zone);
    }
    return zones;
}

// Uses the stored neighbour list but looks up the owners now, so a change of ownership needs no
// new neighbour calculation. Who owns the province itself does not matter.
bool CXGameZoneHandler::Is_GameZone_Neighbour_With_Player_GameZone(int zone, POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(zone) || !Is_Valid_POID(player)) return false;
    for (const std::int32_t neighbour : Zone(zone).m_Neighbours) {
        if (Is_Owned_By(neighbour, player)) return true;
    }
    return false;
}

// Searches from the provinces of a only. As neighbour lists depend on directed distances, swapping
// a and b can give another answer.
bool CXGameZoneHandler::Has_Player_GameZone_Neighbour_With_Player(POID a, POID b) const {
    if (a == b || !Is_Valid_POID(b)) return false;
    for (const std::int32_t zone : Get_GameZoneList(a)) {
        if (Is_GameZone_Neighbour_With_Player_GameZone(zone, b)) return true;
    }
    return false;
}

bool CXGameZoneHandler::Check___DeclareWarPenalty_Expire___Neighbour_Condition(POID human, POID player) const {
    if (human == player || !Is_Valid_POID(player)) return false;
    for (const std::int32_t humanZone : Get_GameZoneList(human)) {
        for (const std::int32_t neighbour : Zone(humanZone).m_Neighbours) {
            // Touching the human is not enough: the touching province must itself border another
            // province of the same player. If human province 5 touches 10, the player needs, say,
            // 11 next to 10; with 10 alone the result is false, because a province is never its
            // own neighbour.
            if (Is_Owned_By(neighbour, player) && Is_GameZone_Neighbour_With_Player_GameZone(neighbour, player)) {
                return true;
            }
        }
    }
    return false;
}

CXList<std::int32_t> CXGameZoneHandler::Get_Distance_Sorted_Player_GameZoneList(POID player,
                                                                               const CXRowCol& tile) const {
    if (!Has_GameZone_Index(tile)) return {};
    return Get_Distance_Sorted_Player_GameZoneList(player, Get_GameZone_Index(tile));
}

// Sorts the player's provinces by distance from the given one, which need not be theirs. Provinces
// without a valid distance are missing, so the result can be shorter than Get_GameZoneList.
CXList<std::int32_t> CXGameZoneHandler::Get_Distance_Sorted_Player_GameZoneList(POID player, int zone) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(zone)) return {};
    CXList<std::int32_t> candidates = Get_GameZoneList(player);
    // Calculate_Distances_From also makes an entry from a province to itself, so the origin would
    // otherwise appear in its own result.
    std::erase(candidates, zone);
    return Sort_By_Distance(Zone(zone), candidates);
}

}  // namespace qv
