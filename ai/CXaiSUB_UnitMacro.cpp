#include "ai/CXaiSUB_UnitMacro.h"

#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

constinit CXaiSUB_UnitMacro* g_pConnectedUnitMacro = nullptr;

constexpr int C_Rescue_Threat_Steps = 3;
constexpr int C_Rally_Ring = 2;
constexpr int C_Rally_No_Enemy_Near = 600;
constexpr int C_Rally_No_Enemy_On = 300;
constexpr int C_Rally_West = 200;
constexpr int C_Rally_East = 100;
constexpr int C_Rally_Per_River_Near = -200;

constexpr int C_Retreat_No_Enemy_Within_2 = 500;
constexpr int C_Retreat_No_Enemy_Within_1 = 300;
constexpr int C_Retreat_Beside_Friend = 100;
constexpr int C_Retreat_In_Province = 200;

}  // namespace

CXaiSUB_UnitMacro::~CXaiSUB_UnitMacro() {
    if (g_pConnectedUnitMacro == this) g_pConnectedUnitMacro = nullptr;
}

bool CXaiSUB_UnitMacro::Initialize() {
    if (!CXaiSUB_Module::Initialize()) return false;
    Clear_BattleGroup_Updated_Flags();
    return true;
}

bool CXaiSUB_UnitMacro::Reset_BattleGroupMoveData(POID player) { return Is_Ready_To_Use() && Is_Valid_POID(player); }

bool CXaiSUB_UnitMacro::Update_Unit_BattleGroup_Allocations(POID /*player*/) { return false; }

bool CXaiSUB_UnitMacro::Exist_BattleGroup_In_GameZone(POID /*player*/, int /*zone*/, int& /*group*/,
                                                      bool /*idleOnly*/) const {
    return false;
}

bool CXaiSUB_UnitMacro::Event_Building_Conquered_Check_For_BG_Splitting(GOID /*attacker*/, POID /*player*/,
                                                                        GOID /*settlement*/) {
    return false;
}

int CXaiSUB_UnitMacro::Score_RallyTile_Candidate(POID player, const CXRowCol& capital, const CXRowCol& tile) const {
    const CXWorldmapNode& map = *m_pGame->Get_Worldmap_Node();
    if (!map.Is_Tile_Land(tile.row, tile.col) || map.Is_Tile_Mountain(tile.row, tile.col) ||
        map.Is_Tile_River(tile.row, tile.col) || map.Is_Tile_Swamp(tile.row, tile.col)) {
        return 0;
    }
    int score = m_pGame->Is_Enemy_GameUnit_Close_By(tile, 1, player, true) ? 0 : C_Rally_No_Enemy_Near;
    const CXGameUnit* pOn =
        m_pGame->Is_GameUnit_Present_At_Tile(tile) ? m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(tile))
                                                   : nullptr;
    if (pOn == nullptr || !m_pGame->Get_DiplomacyHandler().Is_At_War(player, pOn->m_Owner)) score += C_Rally_No_Enemy_On;
    if (tile.row == capital.row && tile.col == capital.col - 2) score += C_Rally_West;
    if (tile.row == capital.row && tile.col == capital.col + 2) score += C_Rally_East;
    for (const CXRowCol& around : map.Get_Surrounding_Tiles(tile, 1)) {
        if (map.Is_Tile_River(around.row, around.col)) score += C_Rally_Per_River_Near;
    }
    return score;
}

bool CXaiSUB_UnitMacro::Get_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const {
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    GOID capital = 0;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || pMap == nullptr ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    if (pCapital == nullptr || !zones.Has_GameZone_Index(pCapital->m_Tile) ||
        zones.Get_GameZone_Index(pCapital->m_Tile) != zone) {
        return false;
    }
    bool found = false;
    int best = 0;
    for (const CXRowCol& candidate : pMap->Get_Surrounding_Tiles_One_Tile_Thick(pCapital->m_Tile, C_Rally_Ring)) {
        const int score = Score_RallyTile_Candidate(player, pCapital->m_Tile, candidate);
        if (found && score <= best) continue;
        found = true;
        best = score;
        tile = candidate;
    }
    return found;
}

bool CXaiSUB_UnitMacro::Get_GameZone_RallyTile_By_Tile(POID player, const CXRowCol& tile, CXRowCol& rally) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !m_pGame->Get_GameZoneHandler().Has_GameZone_Index(tile)) return false;
    return Get_GameZone_RallyTile(player, m_pGame->Get_GameZoneHandler().Get_GameZone_Index(tile), rally);
}

bool CXaiSUB_UnitMacro::Check_GameZone_Need_Rescue(POID player, int zone, SgzRescueData& data) const {
    GOID capital = 0;
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !Is_Valid_POID(player) ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    if (pCapital == nullptr || pCapital->m_Owner != player || !m_pGame->Is_GameUnit_Present_At_Tile(pCapital->m_Tile)) {
        return false;
    }
    const CXGameUnit* pHolder = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(pCapital->m_Tile));
    if (pHolder == nullptr || pHolder->m_Owner != player ||
        !m_pGame->Is_Enemy_GameUnit_Close_By(pCapital->m_Tile, C_Rescue_Threat_Steps, player, false)) {
        return false;
    }
    SgzRescueData counts;
    counts.m_OwnUnits = static_cast<std::int32_t>(m_pGame->Get_UnitList_In_GameZone_By_Poid(player, zone).size());
    counts.m_EnemyUnits = static_cast<std::int32_t>(m_pGame->Get_Enemy_UnitList_In_GameZone_By_Poid(player, zone).size());
    for (const GOID id : m_pGame->Get_UnitList(player)) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___RESCUE_GAMEZONE &&
            pUnit->m_aiTask.m_TargetID == capital) {
            ++counts.m_RescuingUnits;
        }
    }
    if (counts.m_EnemyUnits < counts.m_OwnUnits + counts.m_RescuingUnits) return false;
    data = counts;
    return true;
}

bool CXaiSUB_UnitMacro::LandUnit__Get_Move_To_Tile_To_Heal(POID /*player*/, GOID unit, CXRowCol& tile) const {
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    const CXGameUnit* pUnit = pMap != nullptr ? m_pGame->Get_GameUnit_By_Index(unit) : nullptr;
    if (!Is_Ready_To_Use() || pUnit == nullptr || m_pPathfind == nullptr) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    GOID capital = 0;
    if (!zones.Has_GameZone_Index(pUnit->m_Tile)) return false;
    const int province = zones.Get_GameZone_Index(pUnit->m_Tile);
    const POID owner = pUnit->m_Owner;
    if (!zones.Get_CapitolBuildingID(province, capital) || !m_pGame->Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, 1, owner, true)) {
        return false;
    }
    const CXTileList candidates = m_pPathfind->F1__Get_Movable_Tiles(unit, m_pGame->Get_MapNode_ID());
    if (candidates.empty()) return false;
    if (candidates.size() == 1) {
        tile = candidates.front();
        return true;
    }
    bool found = false;
    int best = 0;
    for (const CXRowCol& c : candidates) {
        int score = 0;
        if (!m_pGame->Is_Enemy_GameUnit_Close_By(c, 2, owner, true)) score += C_Retreat_No_Enemy_Within_2;
        if (!m_pGame->Is_Enemy_GameUnit_Close_By(c, 1, owner, true)) score += C_Retreat_No_Enemy_Within_1;
        if (m_pGame->Is_Tile_Adjacent_To_Friendly_GameUnit(c, owner)) score += C_Retreat_Beside_Friend;
        if (zones.Has_GameZone_Index(c) && zones.Get_GameZone_Index(c) == province) score += C_Retreat_In_Province;
        if (found && score <= best) continue;
        found = true;
        best = score;
        tile = c;
    }
    return true;
}

bool CXaiSUB_UnitMacro::LandUnit__Get_Healer_Tile_To_Move_To(GOID /*unit*/, CXRowCol& /*tile*/) const { return false; }

void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule) { g_pConnectedUnitMacro = pModule; }

CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro() { return g_pConnectedUnitMacro; }

}  // namespace qv
