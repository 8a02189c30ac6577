#include "game/CXGameZoneHandler.h"

#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"

namespace qv {

namespace {

bool Is_In_Grid(const CXRowCol& tile) { return TILE_HELPERSYSTEM_ID_LEGAL(tile); }

std::size_t Cell(const CXRowCol& tile) { return static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col); }

}  // namespace

CXGameZoneHandler::~CXGameZoneHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGameZoneHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Table.fill(C_No_GameZone);
    m_ActiveExists = false;
    m_ActiveIndex = C_No_GameZone;
    m_DistanceCursor = C_Max_GameZones;
    m_Ready = true;
    return true;
}

bool CXGameZoneHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

bool CXGameZoneHandler::Has_GameZone_Index(const CXRowCol& tile) const {
    return Is_Ready_To_Use() && Is_In_Grid(tile) && m_Table[Cell(tile)] != C_No_GameZone;
}

int CXGameZoneHandler::Get_GameZone_Index(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use() || !Is_In_Grid(tile)) return 0;
    return m_Table[Cell(tile)];
}

bool CXGameZoneHandler::Set_GameZone_Index_By_List(const CXTileList& tiles, int index) {
    if (!Is_Ready_To_Use()) return false;
    for (const CXRowCol& tile : tiles) {
        if (Is_In_Grid(tile)) m_Table[Cell(tile)] = index;
    }
    return true;
}

CXGameZone* CXGameZoneHandler::Get_GameZone_Pointer_By_ID(int index) {
    return Is_Valid_GameZone_Index(index) ? &m_Zones[static_cast<std::size_t>(index)] : nullptr;
}

const CXGameZone* CXGameZoneHandler::Get_GameZone_Pointer_By_ID(int index) const {
    return Is_Valid_GameZone_Index(index) ? &m_Zones[static_cast<std::size_t>(index)] : nullptr;
}

bool CXGameZoneHandler::Get_GameZone_Player_Owner(int zone, POID& owner) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(zone)) return false;
    const CXGameBuilding* pCapitol = m_pGame->Get_GameBuilding_By_Index(m_Zones[static_cast<std::size_t>(zone)].m_CapitolBuildingID);
    if (pCapitol == nullptr || !pCapitol->Is_Ready_To_Use()) return false;
    owner = pCapitol->m_Owner;
    return true;
}

bool CXGameZoneHandler::Get_CapitolBuildingID(int zone, GOID& building) const {
    if (!Is_Valid_GameZone_Index(zone)) return false;
    const CXGameZone& gameZone = m_Zones[static_cast<std::size_t>(zone)];
    if (!gameZone.m_HasBuilding) return false;
    building = gameZone.m_CapitolBuildingID;
    return true;
}

bool CXGameZoneHandler::Is_Owned_By(int zone, POID player) const {
    POID owner = 0;
    return Get_GameZone_Player_Owner(zone, owner) && owner == player;
}

CXList<std::int32_t> CXGameZoneHandler::Get_GameZoneList(POID player) const {
    CXList<std::int32_t> zones;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return zones;
    for (int zone = 0; zone < C_Max_GameZones; ++zone) {
        if (m_Zones[static_cast<std::size_t>(zone)].m_CapitolAssigned && Is_Owned_By(zone, player)) {
            zones.push_back(zone);
        }
    }
    return zones;
}

bool CXGameZoneHandler::Is_GameZone_Neighbour_With_Player_GameZone(int zone, POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(zone) || !Is_Valid_POID(player)) return false;
    for (const std::int32_t neighbour : m_Zones[static_cast<std::size_t>(zone)].m_Neighbours) {
        if (Is_Owned_By(neighbour, player)) return true;
    }
    return false;
}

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
        for (const std::int32_t neighbour : m_Zones[static_cast<std::size_t>(humanZone)].m_Neighbours) {
            if (Is_Owned_By(neighbour, player) && Is_GameZone_Neighbour_With_Player_GameZone(neighbour, player)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace qv
