// The province-scale moves of a computer turn: step 39 sends idle, healthy units far from the
// human to the rally tile of the front province.
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiSequenceBuilders.h"
#include "ai/QVaiTacticalRoutines.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"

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

}  // namespace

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
