// The conquest members of the battle-group module: which group sets out for which province,
// when it gives up, the battle line it forms across its path, and the split after a conquest.
#include <algorithm>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiSUB_UnitMacro.h"
#include "ai/CXaiSUB_UnitMicro.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZone.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXTileArea.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {

namespace {

// Slots 1..10 of the battle line: the index in the 7 x 7 area around the first tile, by the
// direction of the group's path.
struct SBattleLineRow {
    int direction;
    std::array<int, SaiBattleGroupMoveData::C_Numof_Slots - 1> area;
};
constexpr std::array<SBattleLineRow, 8> C_BattleLine_Slots{{
    {0, {3, 5, 10, 16, 4, 12, 14, 11, 15, 13}},  // N
    {1, {3, 6, 11, 17, 5, 4, 16, 12, 33, 15}},   // NE
    {2, {5, 2, 15, 9, 6, 16, 1, 32, 8, 17}},     // SE
    {3, {6, 2, 16, 10, 1, 18, 8, 17, 9, 7}},     // S
    {4, {6, 3, 17, 11, 2, 1, 10, 18, 24, 9}},    // SW
    {5, {2, 5, 9, 15, 3, 10, 4, 23, 14, 11}},    // NW
    {7, {4, 1, 13, 7, 6, 5, 18, 14, 36, 16}},    // E
    {8, {1, 4, 7, 13, 2, 3, 8, 12, 20, 10}},     // W
}};

// The neighbour directions (0 N .. 5 NW) of the first tile's two wing tiles.
struct SWingRow {
    int direction;
    int a;
    int b;
};
constexpr std::array<SWingRow, 8> C_Wing_Tiles{{
    {0, 2, 4},  // N: SE, SW
    {1, 2, 5},  // NE: SE, NW
    {2, 1, 4},  // SE: NE, SW
    {3, 1, 5},  // S: NE, NW
    {4, 5, 2},  // SW: NW, SE
    {5, 4, 1},  // NW: SW, NE
    {7, 3, 0},  // E: S, N
    {8, 0, 3},  // W: N, S
}};

// Formation steps 1..13: the slot each fills; steps 1..7 from the front (f) or archer (a)
// units, steps 8..13 from all units of the group onto free tiles only.
enum class E_SlotSource { FRONT, ARCHERS, GROUP };
struct SFormationStep {
    int slot;
    E_SlotSource source;
};
constexpr std::array<SFormationStep, CXaiSUB_UnitMacro::C_Last_Formation_Step> C_Formation_Steps{{
    {1, E_SlotSource::FRONT},
    {2, E_SlotSource::FRONT},
    {5, E_SlotSource::ARCHERS},
    {6, E_SlotSource::ARCHERS},
    {7, E_SlotSource::ARCHERS},
    {3, E_SlotSource::FRONT},
    {4, E_SlotSource::FRONT},
    {5, E_SlotSource::GROUP},
    {6, E_SlotSource::GROUP},
    {7, E_SlotSource::GROUP},
    {8, E_SlotSource::GROUP},
    {9, E_SlotSource::GROUP},
    {10, E_SlotSource::GROUP},
}};

constexpr int C_Direction_Pairs = 6;
constexpr int C_Both_Sides_Count = 2;
constexpr int C_Bridge_Reach_Small_Group = 2;
constexpr int C_Bridge_Reach_Large_Group = 3;
constexpr std::size_t C_Large_Group = 5;

constexpr int C_Max_Conquest_Starts_Group = 4;
constexpr float C_Ready_Min_Health_Share = 0.65f;

constexpr int C_Cancel_Defender_Strong = 80;
constexpr int C_Cancel_Lone_Unit_Weak = 40;
constexpr int C_Cancel_Enemy_Steps = 3;
constexpr int C_Cancel_Fit = 30;
constexpr int C_Cancel_Archer_Steps = 2;
constexpr int C_Cancel_Archer_Min_Percentage = 25;

constexpr std::size_t C_Split_Min_Group = 5;
constexpr int C_Split_Front = 4;
constexpr int C_Split_All = 5;

bool Is_In_Grid(const CXRowCol& tile) { return TILE_HELPERSYSTEM_ID_LEGAL(tile); }

int Cell(const CXRowCol& tile) { return tile.row * C_TileTable_Cols + tile.col; }

const SBattleLineRow* BattleLine_Row(int direction) {
    const auto row = std::find_if(C_BattleLine_Slots.begin(), C_BattleLine_Slots.end(),
                                  [&](const SBattleLineRow& r) { return r.direction == direction; });
    return row != C_BattleLine_Slots.end() ? &*row : nullptr;
}

const SWingRow* Wing_Row(int direction) {
    const auto row = std::find_if(C_Wing_Tiles.begin(), C_Wing_Tiles.end(),
                                  [&](const SWingRow& r) { return r.direction == direction; });
    return row != C_Wing_Tiles.end() ? &*row : nullptr;
}

bool Is_Idle_For_Conquest(const CXGameUnit& unit) {
    return unit.m_aiTask.m_Type == E_AI_UNITTASK___NONE ||
           unit.m_aiTask.m_Type == E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE;
}

bool Is_Archer(const CXGameHandler& game, GOID unit) {
    const CXGameUnitType* pType = aiX__Unit_Type_Of(game, unit);
    return pType != nullptr && pType->m_IsArcher;
}

}  // namespace

// ---- Move data and reach grid ----

bool CXaiSUB_UnitMacro::Reset_BattleGroupMoveData(POID player) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    m_MoveData.m_SlotValid.fill(false);
    m_MoveData.m_SlotTile.fill(CXRowCol(0, 0));
    m_MoveData.m_MoveStep = 0;
    return true;
}

bool CXaiSUB_UnitMacro::Set_BattleGroupMoveData_MidTile_Path_Direction(const CXRowCol& mid, const CXTileList& path,
                                                                       int direction) {
    if (!Is_Ready_To_Use()) return false;
    m_MoveData.m_MidTile = mid;
    m_MoveData.m_Path = path;
    m_MoveData.m_Direction = direction;
    return true;
}

const CXList<GOID>& CXaiSUB_UnitMacro::Get_ReachGrid_List(const CXRowCol& tile) const {
    static const CXList<GOID> none;
    return Is_In_Grid(tile) ? m_ReachGrid[static_cast<std::size_t>(Cell(tile))] : none;
}

void CXaiSUB_UnitMacro::Clear_ReachGrid() {
    for (const int cell : m_ReachGridFilled) m_ReachGrid[static_cast<std::size_t>(cell)].clear();
    m_ReachGridFilled.clear();
}

void CXaiSUB_UnitMacro::Refill_ReachGrid() {
    Clear_ReachGrid();
    for (const GOID id : m_MoveData.m_FrontUnits) {
        CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr) continue;
        pUnit->m_TileList = m_pPathfind->F1__Get_Movable_Tiles(id, m_pGame->Get_MapNode_ID());
        for (const CXRowCol& tile : pUnit->m_TileList) {
            if (!Is_In_Grid(tile)) continue;
            CXList<GOID>& list = m_ReachGrid[static_cast<std::size_t>(Cell(tile))];
            if (list.empty()) m_ReachGridFilled.push_back(Cell(tile));
            list.push_back(id);
        }
    }
}

// ---- Direction, first tile and battle line ----

bool CXaiSUB_UnitMacro::Get_Direction_Approximation(const CXTileList& path, int& direction) const {
    const auto* pMap = m_pGame != nullptr ? dynamic_cast<const CXWorldmapHexa2D*>(m_pGame->Get_Worldmap_Node()) : nullptr;
    if (!Is_Ready_To_Use() || pMap == nullptr) return false;
    std::array<int, 6> counts{};
    for (std::size_t i = 0; i < C_Direction_Pairs && i + 1 < path.size(); ++i) {
        int dir = 0;
        if (pMap->Is_Neighbour_Tiles_HEX(path[i], path[i + 1], dir) && dir >= 0 && dir < 6) {
            counts[static_cast<std::size_t>(dir)] += 1;
        }
    }
    if (counts[1] >= C_Both_Sides_Count && counts[2] >= C_Both_Sides_Count) {
        direction = C_Direction_East;
        return true;
    }
    if (counts[4] >= C_Both_Sides_Count && counts[5] >= C_Both_Sides_Count) {
        direction = C_Direction_West;
        return true;
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most < 1) return false;
    direction = static_cast<int>(most - counts.begin());
    return true;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Get_First_Tile_To_Move_To(POID /*player*/, CXRowCol& tile) const {
    const auto* pMap = m_pGame != nullptr ? dynamic_cast<const CXWorldmapHexa2D*>(m_pGame->Get_Worldmap_Node()) : nullptr;
    if (!Is_Ready_To_Use() || pMap == nullptr || m_MoveData.m_FrontUnits.empty()) return false;
    const std::size_t bridgeReach =
        m_MoveData.m_GroupUnits.size() >= C_Large_Group ? C_Bridge_Reach_Large_Group : C_Bridge_Reach_Small_Group;
    const SWingRow* pWings = Wing_Row(m_MoveData.m_Direction);
    const auto wing_holds = [&](const CXRowCol& t) {
        return !Get_ReachGrid_List(t).empty() || pMap->Is_Tile_Mountain(t.row, t.col) || pMap->Is_Tile_Swamp(t.row, t.col);
    };
    for (auto it = m_MoveData.m_Path.rbegin(); it != m_MoveData.m_Path.rend(); ++it) {
        const CXRowCol& t = *it;
        const CXList<GOID>& reach = Get_ReachGrid_List(t);
        if (!Is_In_Grid(t) || reach.empty()) continue;
        if (pMap->Is_Tile_River(t.row, t.col) && pMap->Is_Tile_Road(t.row, t.col) && reach.size() >= bridgeReach) {
            return false;  // a bridge the front would crowd onto
        }
        CXRowCol a;
        CXRowCol b;
        if (pWings == nullptr || !pMap->Get_Neighbour_Tile(pWings->a, t, a, true) ||
            !pMap->Get_Neighbour_Tile(pWings->b, t, b, true) || !Is_In_Grid(a) || !Is_In_Grid(b)) {
            continue;
        }
        if (!wing_holds(a) || !wing_holds(b)) continue;
        tile = t;
        return true;
    }
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Get_First_Unit_To_Move__FrontLine(const CXRowCol& tile, GOID& unit) const {
    if (!Is_Ready_To_Use() || !Is_In_Grid(tile)) return false;
    return Get_Unit_From_List__Furthest_Away(tile, Get_ReachGrid_List(tile), unit);
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Calculate_BattleLine_Tiles_11(const CXRowCol& tile) {
    const auto* pMap = m_pGame != nullptr ? dynamic_cast<const CXWorldmapHexa2D*>(m_pGame->Get_Worldmap_Node()) : nullptr;
    if (!Is_Ready_To_Use() || pMap == nullptr) return false;
    m_MoveData.m_SlotTile[0] = tile;
    m_MoveData.m_SlotValid[0] = true;
    CXTileArea7x7 area;
    const SBattleLineRow* pRow = BattleLine_Row(m_MoveData.m_Direction);
    if (pRow == nullptr || !pMap->Get_Surrounding_Tiles_7x7(tile, area)) return true;
    for (std::size_t s = 1; s < SaiBattleGroupMoveData::C_Numof_Slots; ++s) {
        const int index = pRow->area[s - 1];
        if (!area.Is_Valid(index)) continue;
        m_MoveData.m_SlotTile[s] = area.Get_Tile_RowCol(index);
        m_MoveData.m_SlotValid[s] = true;
    }
    return true;
}

// ---- Formation ----

bool CXaiSUB_UnitMacro::Unit_For_Slot(const CXList<GOID>& units, int slot, bool onlyFreeTile, GOID& unit,
                                      CXRowCol& tile) {
    const std::size_t s = static_cast<std::size_t>(slot);
    if (m_MoveData.m_Abort || !m_MoveData.m_SlotValid[s]) return false;
    const CXRowCol& target = m_MoveData.m_SlotTile[s];
    if (onlyFreeTile && m_pGame->Is_GameUnit_Present_At_Tile(target)) return false;
    // The first unit with move points whose tiles hold the slot is all that is asked: the
    // tiles of the others are not searched (nothing else reads them).
    for (const GOID id : units) {
        CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_MovePoints <= 0) continue;
        pUnit->m_TileList = m_pPathfind->F1__Get_Movable_Tiles(id, m_pGame->Get_MapNode_ID());
        if (std::find(pUnit->m_TileList.begin(), pUnit->m_TileList.end(), target) == pUnit->m_TileList.end()) continue;
        unit = id;
        tile = target;
        return true;
    }
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Get_Unit_Moving_Data(POID player, int group, GOID& unit, CXRowCol& tile) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr || m_pPathfind == nullptr) return false;
    const int step = m_MoveData.m_MoveStep;
    m_MoveData.m_MoveStep = step + 1;
    if (step == 0) {
        SaiBattleGroupMoveData& data = m_MoveData;
        data.m_GroupUnits = Get_BattleGroup_UnitList(player, group);
        data.m_FrontUnits = m_pGame->UnitID_List__Remove_UnitTypes(data.m_GroupUnits, true, true, true, false, false, true);
        data.m_SupportUnits =
            m_pGame->UnitID_List__Remove_UnitTypes(data.m_GroupUnits, false, false, false, true, true, false);
        data.m_ArcherUnits = m_pGame->UnitID_List__Remove_UnitTypes(data.m_GroupUnits, false, true, true, true, true, true);
        Refill_ReachGrid();
        if (m_pHooks != nullptr) m_pHooks->Clear_Test_Markers();
        data.m_Abort = false;
        CXRowCol first;
        if (!LandUnit_BG__Get_First_Tile_To_Move_To(player, first)) {
            data.m_Abort = true;
            return false;
        }
        GOID mover = 0;
        if (!LandUnit_BG__Get_First_Unit_To_Move__FrontLine(first, mover)) return false;
        LandUnit_BG__Calculate_BattleLine_Tiles_11(first);
        unit = mover;
        tile = first;
        return true;
    }
    if (step > C_Last_Formation_Step) return false;
    const SFormationStep& formation = C_Formation_Steps[static_cast<std::size_t>(step - 1)];
    const CXList<GOID>& units = formation.source == E_SlotSource::FRONT     ? m_MoveData.m_FrontUnits
                                : formation.source == E_SlotSource::ARCHERS ? m_MoveData.m_ArcherUnits
                                                                            : m_MoveData.m_GroupUnits;
    return Unit_For_Slot(units, formation.slot, formation.source == E_SlotSource::GROUP, unit, tile);
}

// ---- Choosing groups and targets ----

CXaiSUB_UnitMacro::CXConquestCacheScope::CXConquestCacheScope(const CXaiSUB_UnitMacro& macro) : m_Macro(macro) {
    m_Macro.m_ConquestCache = SConquestCache{};
    m_Macro.m_ConquestCache.humans.fill(-1);
    m_Macro.m_ConquestCache.active = true;
}

CXaiSUB_UnitMacro::CXConquestCacheScope::~CXConquestCacheScope() { m_Macro.m_ConquestCache.active = false; }

int CXaiSUB_UnitMacro::Human_Units_In(int zone) const {
    const auto count = [&] {
        return static_cast<int>(m_pGame->Get_UnitList_In_GameZone_By_Poid(m_pGame->Get_Human_Player_ID(), zone).size());
    };
    if (!m_ConquestCache.active || !Is_Valid_GameZone_Index(zone)) return count();
    int& humans = m_ConquestCache.humans[static_cast<std::size_t>(zone)];
    if (humans < 0) humans = count();
    return humans;
}

bool CXaiSUB_UnitMacro::Is_Ready_For_Conquest(POID player, int group) const {
    if (!m_ConquestCache.active || group < 0 || group >= C_Max_BattleGroups) {
        return LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(player, group);
    }
    std::uint8_t& ready = m_ConquestCache.ready[static_cast<std::size_t>(group)];
    if (ready == 0) ready = LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(player, group) ? 2 : 1;
    return ready == 2;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(POID player, int group) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    if (units.empty()) return false;
    int zone = 0;
    if (LandUnit_BG__Get_GameZone_Main_Presence(player, group, zone) &&
        static_cast<std::size_t>(Human_Units_In(zone)) >= units.size()) {
        return false;
    }
    return std::all_of(units.begin(), units.end(), [&](GOID id) {
        const CXGameUnit& unit = *m_pGame->Get_GameUnit_By_Index(id);
        const bool healthy = unit.m_MaxHealthPoints == 0 ||
                             static_cast<float>(unit.m_HealthPoints) >=
                                 C_Ready_Min_Health_Share * static_cast<float>(unit.m_MaxHealthPoints);
        return healthy && !m_pGame->Is_Enemy_GameUnit_Close_By(unit.m_Tile, 1, player, true);
    });
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Get_GameZone_To_Conquer(POID player, int group, GOID& settlement) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    const CXDiplomacyHandler& diplomacy = m_pGame->Get_DiplomacyHandler();
    const auto enemy_capital = [&](int zone, GOID& capital) {
        POID owner = 0;
        return zones.Get_GameZone_Player_Owner(zone, owner) && diplomacy.Is_At_War(player, owner) &&
               zones.Get_CapitolBuildingID(zone, capital);
    };
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    for (const GOID id : units) {
        const CXRowCol& at = m_pGame->Get_GameUnit_By_Index(id)->m_Tile;
        if (zones.Has_GameZone_Index(at) && enemy_capital(zones.Get_GameZone_Index(at), settlement)) return true;
    }
    for (const GOID id : units) {
        const CXRowCol& at = m_pGame->Get_GameUnit_By_Index(id)->m_Tile;
        const CXGameZone* pZone = zones.Has_GameZone_Index(at) ? zones.Get_GameZone_Pointer_By_ID(zones.Get_GameZone_Index(at))
                                                               : nullptr;
        if (pZone == nullptr) continue;
        for (const std::int32_t neighbour : pZone->m_Neighbours) {
            int other = 0;
            GOID capital = 0;
            if (!enemy_capital(neighbour, capital) || LandUnit_BG__Has_GameZone_As_Target(player, neighbour, other)) continue;
            settlement = capital;
            return true;
        }
    }
    int main = 0;
    if (!LandUnit_BG__Get_GameZone_Main_Presence(player, group, main)) return false;
    for (const std::int32_t zone : zones.Get_Distance_Sorted_Player_GameZoneList(m_pGame->Get_Human_Player_ID(), main)) {
        GOID capital = 0;
        int other = 0;
        if (!zones.Get_CapitolBuildingID(zone, capital)) continue;
        if (LandUnit_BG__Has_GameZone_As_Target(player, zone, other) && other != group) continue;
        settlement = capital;
        return true;
    }
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Consider_Conquer_GameZone(POID player, int& group, GOID& settlement) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    for (int g = 0; g < C_Max_BattleGroups; ++g) {
        GOID target = 0;
        if (Is_BattleGroup_ID_Free(player, g) || !Is_Ready_For_Conquest(player, g) ||
            !LandUnit_BG__Get_GameZone_To_Conquer(player, g, target)) {
            continue;
        }
        const CXGameBuilding* pTarget = m_pGame->Get_GameBuilding_By_Index(target);
        int zone = 0;
        if (pTarget == nullptr) continue;
        const int humans = m_pGame->Get_GameZoneHandler().Get_Building_GameZone(target, zone) ? Human_Units_In(zone) : 0;
        const int needed = std::min(humans + 1, C_Max_Conquest_Starts_Group);
        int full = 0;
        int rested = 0;
        int idle = 0;
        for (const GOID id : Get_BattleGroup_UnitList(player, g)) {
            const CXGameUnit& unit = *m_pGame->Get_GameUnit_By_Index(id);
            full += unit.m_HealthPoints >= unit.m_MaxHealthPoints ? 1 : 0;
            rested += unit.m_MovePoints >= unit.m_MaxMovePoints ? 1 : 0;
            idle += Is_Idle_For_Conquest(unit) ? 1 : 0;
        }
        if (full < needed || rested < needed || idle < needed) continue;
        group = g;
        settlement = target;
        return true;
    }
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Consider_Initiate_Conquer_GameZone(POID player, int /*group*/, int zone) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    POID owner = 0;
    return !(m_pGame->Get_GameZoneHandler().Get_GameZone_Player_Owner(zone, owner) && owner == player);
}

const CXGameUnit* CXaiSUB_UnitMacro::Get_First_Conqueror(const CXList<GOID>& units, bool targetMustExist) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return nullptr;
    for (const GOID id : units) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___CONQUER_GAMEZONE) continue;
        if (!targetMustExist || m_pGame->Get_GameBuilding_By_Index(pUnit->m_aiTask.m_TargetID) != nullptr) return pUnit;
    }
    return nullptr;
}

bool CXaiSUB_UnitMacro::LandUnit_BG__Check_Cancel__Conquer_GameZone(POID player, int group) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    const CXGameUnit* pFirst = Get_First_Conqueror(units, false);
    const CXGameBuilding* pTarget = pFirst != nullptr ? m_pGame->Get_GameBuilding_By_Index(pFirst->m_aiTask.m_TargetID)
                                                      : nullptr;
    if (pTarget == nullptr) return true;
    if (!m_pGame->Is_GameUnit_Present_At_Tile(pTarget->m_Tile)) return false;
    const GOID defender = m_pGame->Get_GameUnit_ID_At_Tile(pTarget->m_Tile);
    const int d = m_pGame->Get_GameObject_HealthPoint_Percentage(defender);
    const CXList<GOID> fighters = m_pGame->UnitID_List__Remove_UnitTypes(units, false, true, true, false, false, true);
    const auto share = [&](GOID id) { return m_pGame->Get_GameObject_HealthPoint_Percentage(id); };
    if (fighters.size() == 1 && d >= C_Cancel_Defender_Strong && share(fighters.front()) <= C_Cancel_Lone_Unit_Weak &&
        m_pGame->Is_Enemy_GameUnit_Close_By(m_pGame->Get_GameUnit_By_Index(fighters.front())->m_Tile, C_Cancel_Enemy_Steps,
                                            player, true)) {
        return true;
    }
    if (std::any_of(fighters.begin(), fighters.end(), [&](GOID id) { return share(id) > d; })) return false;
    const std::size_t n = std::min(fighters.size(), units.size());
    if (std::any_of(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(n), [&](GOID id) {
            return m_pGame->Get_GameUnit_By_Index(id) != nullptr && share(id) >= C_Cancel_Fit;
        })) {
        return false;
    }
    const bool covered = m_pMicro != nullptr && m_pMicro->Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(
                                                    player, defender, C_Cancel_Archer_Steps,
                                                    C_Cancel_Archer_Min_Percentage) >= 1;
    return !(covered && std::any_of(fighters.begin(), fighters.end(), [&](GOID id) { return share(id) >= C_Cancel_Fit; }));
}

// ---- After a conquest ----

bool CXaiSUB_UnitMacro::Event_Building_Conquered_Check_For_BG_Splitting(GOID attacker, POID player, GOID settlement) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXGameUnit* pAttacker = m_pGame->Get_GameUnit_By_Index(attacker);
    int province = 0;
    if (pAttacker == nullptr || pAttacker->m_Owner != player || !pAttacker->m_bgInGroup ||
        m_pGame->Get_GameBuilding_By_Index(settlement) == nullptr ||
        !m_pGame->Get_GameZoneHandler().Get_Building_GameZone(settlement, province)) {
        return false;
    }
    const CXList<GOID> old = Get_BattleGroup_UnitList(player, pAttacker->m_bgID);
    int fresh = 0;
    if (old.size() < C_Split_Min_Group || !Allocate_Free_BattleGroup_ID(player, fresh)) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    CXList<GOID> there;
    for (const GOID id : old) {
        const CXRowCol& at = m_pGame->Get_GameUnit_By_Index(id)->m_Tile;
        if (zones.Has_GameZone_Index(at) && zones.Get_GameZone_Index(at) == province) there.push_back(id);
    }
    int moved = 0;
    const auto move = [&](GOID id) {
        CXGameUnit& unit = *m_pGame->Get_GameUnit_By_Index(id);
        if (unit.m_bgID == fresh) return;
        unit.m_bgID = fresh;
        unit.Clear_aiUnitTask();
        moved += 1;
    };
    const auto archer = std::find_if(there.begin(), there.end(), [&](GOID id) { return Is_Archer(*m_pGame, id); });
    if (archer != there.end()) move(*archer);
    for (const GOID id : there) {
        if (moved < C_Split_Front && !Is_Archer(*m_pGame, id)) move(id);
    }
    for (const GOID id : there) {
        if (moved < C_Split_All) move(id);
    }
    Update_Free_BattleGroup_ID(player);
    return true;
}

}  // namespace qv
