// The province-scale moves of a computer turn: step 31 sends units to threatened capitals,
// step 34 walks units to their rally tiles, step 39 sends idle, healthy units far from the
// human to the rally tile of the front province, step 40 walks units outside their player's
// provinces home.
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiSequenceBuilders.h"
#include "ai/QVaiTacticalQueries.h"
#include "ai/QVaiTacticalRoutines.h"
#include "ai/QVaiTaskMoves.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// Multiplied by the mean tile size: at a mean of 100, a rescuer within 240 of the capital has
// arrived.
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
        // Skips a province that looks lost even with all the help at hand. With 2 own units, 1 on
        // its way and 1 available, the sum plus one is 5: against 5 enemies a rescuer goes out,
        // against 6 none does.
        if (need.m_OwnUnits + need.m_RescuingUnits + available + 1 < need.m_EnemyUnits ||
            !zones.Get_CapitolBuildingID(zone, capital)) {
            continue;
        }
        GOID rescuer = 0;
        const CXGameBuilding* pCapital = game.Get_GameBuilding_By_Index(capital);
        if (pCapital == nullptr || !brain.m_UnitMicro.Get_Best_Unit_To_Do_GameZone_Rescue(player, zone, rescuer)) continue;
        // The path is tested before the unit is touched, so a rescuer without a way keeps its
        // group and task.
        const CXTileList path = Path_To(brain, rescuer, pCapital->m_Tile, false);
        if (path.empty()) continue;
        CXGameUnit& unit = *game.Get_GameUnit_By_Index(rescuer);
        // Takes the rescuer out of its battle group, so that its new task stands apart from the
        // group's orders.
        unit.m_bgInGroup = false;
        CXaiUnitTask task;
        task.m_Type = E_AI_UNITTASK___RESCUE_GAMEZONE;
        task.m_TargetID = capital;
        task.m_TargetRow = pCapital->m_Tile.row;
        task.m_TargetCol = pCapital->m_Tile.col;
        unit.Set_aiUnitTask(task);
        // One rescuer per call. Other threatened provinces, or a second rescuer for this one, have
        // to wait for a later call.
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
        // Clears the task if the settlement is gone or now belongs to someone else, and also if
        // the tile size is zero, since arrival could not be measured then.
        if (pTarget == nullptr || size == 0.0f || pTarget->m_Owner != player) {
            pUnit->Clear_aiUnitTask();
            continue;
        }
        // A unit without move points keeps its task and can walk on once it has points again.
        if (pUnit->m_MovePoints <= 0) continue;
        // Being close is enough; the rescuer need not stand on the capital's tile, which may well
        // be occupied.
        if (map.Get_Tile_Distance(pUnit->m_Tile, pTarget->m_Tile) <= C_Rescue_Arrived_Tile_Sizes * size) {
            pUnit->Clear_aiUnitTask();
            continue;
        }
        const CXTileList path = Path_To(brain, id, pTarget->m_Tile, false);
        // A blocked rescuer keeps its task, and the next one gets its chance.
        if (!path.empty()) return aiActionsADD__Move_Unit(brain, id, path);
    }
    return false;
}

CXRowCol Task_Tile(const CXGameUnit& unit) { return CXRowCol(unit.m_aiTask.m_TargetRow, unit.m_aiTask.m_TargetCol); }

// Whether a unit on its way home or to a rally tile is done with it.
bool Task_Ends_At_Target(const CXGameHandler& game, const CXGameUnit& unit) {
    const CXRowCol target = Task_Tile(unit);
    if (unit.m_Tile == target) return true;
    // Another unit holds the target tile, so standing next to it is as close as this unit can get.
    if (game.Is_GameUnit_Present_At_Tile(target) && game.Get_Worldmap_Node()->Is_Neighbour_Tiles(unit.m_Tile, target)) {
        return true;
    }
    // The walk also ends when the settlement it leads to has changed hands. If the ID leads to no
    // building, this test does not end it.
    const CXGameBuilding* pTarget = game.Get_GameBuilding_By_Index(unit.m_aiTask.m_TargetID);
    return pTarget != nullptr && pTarget->m_Owner != unit.m_Owner;
}

}  // namespace

// The target ID is the capital of the province that contains the tile, not something standing on
// the tile itself. Without a capital it keeps its default value, and the tile alone guides the
// walk.
CXaiUnitTask aiX__Task_Toward(const CXGameHandler& game, E_AI_UNITTASK___TYPE type, const CXRowCol& tile) {
    CXaiUnitTask task;
    task.m_Type = type;
    GOID capital = 0;
    if (game.Get_GameZoneHandler().Get_CapitolBuildingID_By_Tile(tile, capital)) task.m_TargetID = capital;
    task.m_TargetRow = tile.row;
    task.m_TargetCol = tile.col;
    return task;
}

// Clears the move points of a walking unit that has a garrison as its best target at distance 2,
// if the odds look good. The task stays, so the walk can go on later.
void aiX__Apply_Garrison_Hold(CXaiBRAIN& brain, CXGameUnit& unit) {
    CXGameHandler& game = *brain.Game();
    GOID target = 0;
    if (!aiX__Get_Best_Target_To_Shoot_At_Distance_2(brain, unit.m_Tile, unit.m_Owner, target) ||
        !game.Is_GameUnit_Garrison(target)) {
        return;
    }
    const int g = game.Get_GameObject_HealthPoint_Percentage(target);
    const int u = game.Get_GameObject_HealthPoint_Percentage(unit.m_ID);
    // The weaker the garrison, the less health the unit needs to stay. At 36 percent it holds for
    // a garrison at 28, since 35 is enough there, but walks on past one at 45, which asks for 40.
    // From 50 percent up it holds in any case.
    if ((g <= 10 && u >= 25) || (g <= 30 && u >= 35) || (g <= 50 && u >= 40) || u >= 50) unit.m_MovePoints = 0;
}

// Reports how the attempt ended: NO_PATH changes nothing, QUEUED means some move was sent, and
// STOPPED means a weak unit found neither a safer path nor a retreat and lost its move points.
E_aiTaskMove aiX__Move_On_Task(CXaiBRAIN& brain, CXGameUnit& unit, const CXRowCol& tile, E_AI_UNITTASK___TYPE newTask) {
    CXGameHandler& game = *brain.Game();
    const CXTileList path = Path_To(brain, unit.m_ID, tile, true);
    if (path.empty()) return E_aiTaskMove::NO_PATH;
    const auto send = [&](const CXTileList& p, const CXRowCol& end) {
        // NONE as the new task leaves the current one alone. Otherwise the task points at the tile
        // really headed for, which for a weak unit may lie short of the one asked for.
        if (newTask != E_AI_UNITTASK___NONE) unit.Set_aiUnitTask(aiX__Task_Toward(game, newTask, end));
        aiActionsADD__Move_Unit(brain, unit.m_ID, p);
        return E_aiTaskMove::QUEUED;
    };
    // Units above the health limit take the full path and ignore enemies next to it. The steps
    // below are for weaker ones.
    if (unit.m_HealthPoints > C_aiMin_Health_For_Full_Path) return send(path, tile);
    CXRowCol end = tile;
    const CXTileList shortened = brain.m_UnitMicro.Redo_Path_Low_HP__No_Stop_NextTo_Enemy(unit.m_ID, path, end);
    if (!shortened.empty()) return send(shortened, end);
    CXRowCol retreat;
    // With no acceptable stop on the path, the weak unit goes somewhere to heal instead. Its task
    // is not changed, so the caller sees QUEUED although the unit walks elsewhere.
    if (brain.m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(unit.m_Owner, unit.m_ID, retreat)) {
        const CXTileList shortPath = brain.Pathfind()->F1__Build__From_Movable_Tiles(unit.m_ID, retreat, game.Get_MapNode_ID());
        if (!shortPath.empty()) {
            aiActionsADD__Move_Unit(brain, unit.m_ID, shortPath);
            return E_aiTaskMove::QUEUED;
        }
    }
    unit.m_MovePoints = 0;
    return E_aiTaskMove::STOPPED;
}

namespace {

// Units on their walk (task 4 or 6): those whose walk is over drop the task, the others may
// stop for a weak garrison; then the first that can walk on is sent, and one without a path
// drops the task. True when a move was queued.
template <class FEnds>
bool Walk_On_Task(CXaiBRAIN& brain, const CXList<GOID>& units, E_AI_UNITTASK___TYPE type, FEnds ends) {
    CXGameHandler& game = *brain.Game();
    // All units are judged before any is sent, so finished walks and holds take effect even if the
    // second loop ends early. A unit that drops its task here is idle, and the caller's search for
    // idle units can pick it up in the same call.
    for (const GOID id : units) {
        CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_aiTask.m_Type != type) continue;
        if (ends(*pUnit)) {
            pUnit->Set_aiUnitTask(CXaiUnitTask{});
        } else {
            aiX__Apply_Garrison_Hold(brain, *pUnit);
        }
    }
    for (const GOID id : units) {
        CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_MovePoints <= 0 || pUnit->m_aiTask.m_Type != type) continue;
        const E_aiTaskMove move = aiX__Move_On_Task(brain, *pUnit, Task_Tile(*pUnit), E_AI_UNITTASK___NONE);
        if (move == E_aiTaskMove::QUEUED) return true;
        // A STOPPED unit keeps its task and merely sits out, as its move points are gone.
        if (move == E_aiTaskMove::NO_PATH) pUnit->Set_aiUnitTask(CXaiUnitTask{});
    }
    return false;
}

}  // namespace

// Units already on their way home go first; idle ones are considered when none of those could be
// sent. Each call queues at most one move, and false means nobody is left to send.
bool BRAIN__Return_Home(CXaiBRAIN& brain, POID /*player*/) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    const CXList<GOID> units = brain.Get_UnitList();
    // The walk ends as soon as the unit stands in any friendly province, even before it reaches
    // the tile it was sent to.
    if (Walk_On_Task(brain, units, E_AI_UNITTASK___RETURN_HOME, [&](const CXGameUnit& unit) {
            return pGame->Is_GameUnit_In_Friendly_GameZone(unit.m_ID) || Task_Ends_At_Target(*pGame, unit);
        })) {
        return true;
    }
    for (const GOID id : units) {
        CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pGame->Is_GameUnit_Garrison(id) || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___NONE ||
            !brain.m_UnitMicro.Consider__Idle_Unit_Go_Home_To_Friendly_GameZone(id)) {
            continue;
        }
        CXRowCol home;
        if (!brain.m_UnitMicro.Get_Return_Home_Gamezone(CXList<GOID>{id}, home)) continue;
        const E_aiTaskMove move = aiX__Move_On_Task(brain, *pUnit, home, E_AI_UNITTASK___RETURN_HOME);
        if (move == E_aiTaskMove::QUEUED) return true;
        if (move == E_aiTaskMove::NO_PATH) pUnit->Set_aiUnitTask(CXaiUnitTask{});
    }
    return false;
}

bool BRAIN__Rescue_GameZone(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    // Sending a new rescuer comes first. Those already under way move in calls where no new one
    // goes out.
    return Send_Rescuer(brain, player) || Move_Rescuers(brain, player);
}

bool BRAIN__Move_To_Front_GameZone(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    const CXList<GOID> units = brain.Get_UnitList();
    // The front and its rally tile are the player's, the same for every unit until one moves.
    enum class E_Front { UNKNOWN, NONE, KNOWN } front = E_Front::UNKNOWN;
    CXRowCol rally;
    for (const GOID id : units) {
        CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___NONE || pGame->Is_GameUnit_Garrison(id) ||
            !brain.m_UnitMicro.Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(id)) {
            continue;
        }
        if (front == E_Front::UNKNOWN) {
            int zone = 0;
            // Worked out when the first suitable unit turns up and then kept for the rest of the
            // loop. A failure is remembered as NONE, so the search is not repeated for every unit.
            front = brain.m_Helper.GameZone_Get__MoveUnitToFront(player, zone) &&
                            brain.m_UnitMacro.Get_GameZone_RallyTile(player, zone, rally)
                        ? E_Front::KNOWN
                        : E_Front::NONE;
        }
        if (front == E_Front::NONE) continue;
        const CXTileList path =
            brain.Pathfind()->F3__Build__From_Movable_Tiles_And_F2(id, rally, pGame->Get_MapNode_ID(), true);
        if (path.empty()) continue;
        // This gives the same task that BRAIN__Move_To_RallyTile walks on, so later legs of the
        // trip are handled there. The full path is sent as it is, without the shortening that
        // aiX__Move_On_Task does for weak units.
        pUnit->Set_aiUnitTask(aiX__Task_Toward(*pGame, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE, rally));
        return aiActionsADD__Move_Unit(brain, id, path);
    }
    return false;
}

bool BRAIN__Move_To_RallyTile(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr) return false;
    const CXList<GOID> units = brain.Get_UnitList();
    // An enemy next to the rally tile also ends the walk, so units don't keep marching to a
    // threatened meeting point.
    if (Walk_On_Task(brain, units, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE, [&](const CXGameUnit& unit) {
            return Task_Ends_At_Target(*pGame, unit) || pGame->Is_Enemy_GameUnit_Close_By(Task_Tile(unit), 1, player, true);
        })) {
        return true;
    }
    // No unit changes its place before a move is queued.
    const CXaiSUB_UnitMacro::CXRallyCacheScope cache(brain.m_UnitMacro, player);
    for (const GOID id : units) {
        CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
        CXRowCol tile;
        if (pUnit == nullptr || pGame->Is_GameUnit_Garrison(id) || pUnit->m_aiTask.m_Type != E_AI_UNITTASK___NONE ||
            !brain.m_UnitMicro.Consider__Idle_Unit__Move_Closer_To_RallyTile(id, tile)) {
            continue;
        }
        // Any other result moves on to the next unit, so one that is blocked or too weak doesn't
        // hold up the rest.
        if (aiX__Move_On_Task(brain, *pUnit, tile, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE) == E_aiTaskMove::QUEUED) {
            return true;
        }
    }
    return false;
}

}  // namespace qv
