// The province-scale moves of a computer turn: step 31 sends units to threatened capitals,
// step 39 sends idle, healthy units far from the human to the rally tile of the front province.
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiSequenceBuilders.h"
#include "ai/QVaiTacticalRoutines.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

CXaiUnitTask Task_Toward(const CXGameHandler& game, E_AI_UNITTASK___TYPE type, const CXRowCol& tile) {
    CXaiUnitTask task;
    task.m_Type = type;
    GOID capital = 0;
    if (game.Get_GameZoneHandler().Get_CapitolBuildingID_By_Tile(tile, capital)) task.m_TargetID = capital;
    task.m_TargetRow = tile.row;
    task.m_TargetCol = tile.col;
    return task;
}

constexpr float C_Rescue_Arrived_Tile_Sizes = 2.4f;

CXTileList Path_To(CXaiBRAIN& brain, GOID unit, const CXRowCol& tile, bool flag) {
    return brain.Pathfind()->F3__Build__From_Movable_Tiles_And_F2(unit, tile, brain.Game()->Get_MapNode_ID(), flag);
}

// A rescuer for the first threatened province the counts allow.
bool Send_Rescuer(CXaiBRAIN& brain, POID player) {
    CXGameHandler& game = *brain.Game();
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    for (const std::int32_t zone : zones.Get_GameZoneList(player)) {
        SgzRescueData need;
        GOID capital = 0;
        if (!brain.m_UnitMacro.Check_GameZone_Need_Rescue(player, zone, need)) continue;
        const int available = brain.m_UnitMicro.Get_Numof_Units_That_Can_Do_GameZone_Rescue(player, zone);
        if (need.m_OwnUnits + need.m_RescuingUnits + available + 1 < need.m_EnemyUnits ||
            !zones.Get_CapitolBuildingID(zone, capital)) {
            continue;
        }
        GOID rescuer = 0;
        const CXGameBuilding* pCapital = game.Get_GameBuilding_By_Index(capital);
        if (pCapital == nullptr || !brain.m_UnitMicro.Get_Best_Unit_To_Do_GameZone_Rescue(player, zone, rescuer)) continue;
        const CXTileList path = Path_To(brain, rescuer, pCapital->m_Tile, false);
        if (path.empty()) continue;
        CXGameUnit& unit = *game.Get_GameUnit_By_Index(rescuer);
        unit.m_bgInGroup = false;
        CXaiUnitTask task;
        task.m_Type = E_AI_UNITTASK___RESCUE_GAMEZONE;
        task.m_TargetID = capital;
        task.m_TargetRow = pCapital->m_Tile.row;
        task.m_TargetCol = pCapital->m_Tile.col;
        unit.Set_aiUnitTask(task);
        return aiActionsADD__Move_Unit(brain, rescuer, path);
    }
    return false;
}

// Walks the rescuers on; one that arrived or lost its settlement drops the task.
bool Move_Rescuers(CXaiBRAIN& brain, POID player) {
    CXGameHandler& game = *brain.Game();
    const CXWorldmapNode& map = *game.Get_Worldmap_Node();
    const float size = (map.Get_Tile_Size().width + map.Get_Tile_Size().height) / 2.0f;
    const CXList<GOID> units = brain.Get_UnitList();
    for (const GOID id : units) {
        CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___RESCUE_GAMEZONE) continue;
        const CXGameBuilding* pTarget = game.Get_GameBuilding_By_Index(pUnit->m_aiTask.m_TargetID);
        if (pTarget == nullptr || size == 0.0f || pTarget->m_Owner != player) {
            pUnit->Clear_aiUnitTask();
            continue;
        }
        if (pUnit->m_MovePoints <= 0) continue;
        if (map.Get_Tile_Distance(pUnit->m_Tile, pTarget->m_Tile) <= C_Rescue_Arrived_Tile_Sizes * size) {
            pUnit->Clear_aiUnitTask();
            continue;
        }
        const CXTileList path = Path_To(brain, id, pTarget->m_Tile, false);
        if (!path.empty()) return aiActionsADD__Move_Unit(brain, id, path);
    }
    return false;
}

}  // namespace

bool BRAIN__Rescue_GameZone(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    return Send_Rescuer(brain, player) || Move_Rescuers(brain, player);
}

bool BRAIN__Move_To_Front_GameZone(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    const CXList<GOID> units = brain.Get_UnitList();
    for (const GOID id : units) {
        CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___NONE || pGame->Is_GameUnit_Garrison(id) ||
            !brain.m_UnitMicro.Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(id)) {
            continue;
        }
        int front = 0;
        CXRowCol rally;
        if (!brain.m_Helper.GameZone_Get__MoveUnitToFront(player, front) ||
            !brain.m_UnitMacro.Get_GameZone_RallyTile(player, front, rally)) {
            continue;
        }
        const CXTileList path =
            brain.Pathfind()->F3__Build__From_Movable_Tiles_And_F2(id, rally, pGame->Get_MapNode_ID(), true);
        if (path.empty()) continue;
        pUnit->Set_aiUnitTask(Task_Toward(*pGame, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE, rally));
        return aiActionsADD__Move_Unit(brain, id, path);
    }
    return false;
}

}  // namespace qv
