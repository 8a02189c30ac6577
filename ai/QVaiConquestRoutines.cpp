// Province conquest by battle groups: step 32 gives every ready group its target, step 33 moves
// the groups with that task one unit per call, in a battle line while far from the target and
// straight at it once near.
#include <algorithm>

#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiSequenceBuilders.h"
#include "ai/QVaiTacticalRoutines.h"
#include "ai/QVaiTaskMoves.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {

namespace {

// Bounds the loop in Initiate. A round whose settlement can't be found counts too, so the loop
// ends even if the macro module keeps proposing the same group.
constexpr int C_Max_Conquest_Starts = 64;
constexpr std::size_t C_Min_Group_For_Type_Change = 3;
// Used both when a group is picked and on each later move, so planning and moving share one idea
// of near.
constexpr int C_Near_Target_Steps = 3;
constexpr int C_Long_Path_Move_Points = 9999;
// Measured in mean tile sizes. With tiles 100 wide and 80 high the mean is 90, so archers up to
// 540 away from the target try for the ring.
constexpr float C_Archer_Close_Tile_Sizes = 6.0f;
constexpr int C_Archer_Ring = 2;

// Stores the settlement's ID as well as its tile. The ID lets later calls look up the current
// owner, while the tile feeds the distance and ring checks without another lookup.
CXaiUnitTask Conquest_Task(const CXGameBuilding& settlement) {
    CXaiUnitTask task;
    task.m_Type = E_AI_UNITTASK___CONQUER_GAMEZONE;
    task.m_TargetID = settlement.m_ID;
    task.m_TargetRow = settlement.m_Tile.row;
    task.m_TargetCol = settlement.m_Tile.col;
    return task;
}

CXRowCol Task_Tile(const CXGameUnit& unit) { return CXRowCol(unit.m_aiTask.m_TargetRow, unit.m_aiTask.m_TargetCol); }

bool Has_Task(const CXGameUnit& unit, E_AI_UNITTASK___TYPE type) { return unit.m_aiTask.m_Type == type; }

// Skips IDs that no longer resolve to a unit, so callers can pass a group list without checking
// it. The callback gets a mutable unit and may change its task.
template <class FEach>
void For_Group(CXGameHandler& game, const CXList<GOID>& units, FEach each) {
    for (const GOID id : units) {
        if (CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id)) each(*pUnit);
    }
}

CXTileList Path_To(CXaiBRAIN& brain, GOID unit, const CXRowCol& tile) {
    return brain.Pathfind()->F3__Build__From_Movable_Tiles_And_F2(unit, tile, brain.Game()->Get_MapNode_ID(), true);
}

// Returns true so that callers can return it directly: the step then reports that it did
// something, although no unit moves.
bool Queue_Dummy(CXaiBRAIN& brain) {
    aiActionsADD__Dummy(brain);
    return true;
}

// The conquest is dropped: tasks of the kinds given go back to 0, nothing more is moved.
bool Drop_Conquest(CXaiBRAIN& brain, const CXList<GOID>& units, bool everyTask) {
    // With the flag cleared, the next Update call picks another group instead of continuing this
    // one.
    brain.m_bgUpdateInProgress = false;
    For_Group(*brain.Game(), units, [&](CXGameUnit& unit) {
        // With everyTask set, even units on another task, such as a rescue, become idle. Otherwise
        // just the conquest tasks are cleared and the rest of the group keeps its orders.
        if (everyTask || Has_Task(unit, E_AI_UNITTASK___CONQUER_GAMEZONE)) unit.Set_aiUnitTask(CXaiUnitTask{});
    });
    return Queue_Dummy(brain);
}

// NONE ends the step for this turn, DONE means a group was dropped and the step should be called
// again, and PICKED lets Move_Group run in the same call.
enum class E_Pick { NONE, DONE, PICKED };

// Takes the next group with the conquest task into progress and plans its path; a cancelled or
// unplannable conquest is dropped (DONE, a filler queued).
E_Pick Pick_Group(CXaiBRAIN& brain, POID player, bool& nearAtPick) {
    CXGameHandler& game = *brain.Game();
    CXaiSUB_UnitMacro& macro = brain.m_UnitMacro;
    int group = 0;
    if (!macro.Get_BattleGroup_Index_Not_Done__By_Task(player, group, E_AI_UNITTASK___CONQUER_GAMEZONE)) {
        return E_Pick::NONE;
    }
    // Clears the formation data of the previous group before planning. A group that is already
    // near plans no formation, so without this it would keep the old group's data.
    macro.Reset_BattleGroupMoveData(player);
    brain.m_bgUpdateInProgress = true;
    brain.m_bgBeingUpdated = group;
    // Marked before any check below, so a group whose conquest gets dropped also counts as handled
    // this turn.
    macro.m_bgUpdatedThisTurn[static_cast<std::size_t>(group)] = true;
    const CXList<GOID> units = macro.Get_BattleGroup_UnitList(player, group);

    const CXGameUnit* pFirst = macro.Get_First_Conqueror(units, false);
    if (const CXGameBuilding* pTarget = pFirst != nullptr ? game.Get_GameBuilding_By_Index(pFirst->m_aiTask.m_TargetID)
                                                          : nullptr) {
        const CXaiUnitTask task = Conquest_Task(*pTarget);
        // Idle members and those walking to a rally tile or home join the conquest. Units with
        // other tasks, such as a rescue, keep them.
        For_Group(game, units, [&](CXGameUnit& unit) {
            if (Has_Task(unit, E_AI_UNITTASK___NONE) || Has_Task(unit, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE) ||
                Has_Task(unit, E_AI_UNITTASK___RETURN_HOME)) {
                unit.Set_aiUnitTask(task);
            }
        });
    }
    // Asked again because the loop above may have given the conquest task to more units.
    pFirst = macro.Get_First_Conqueror(units, false);
    const CXGameBuilding* pTarget =
        pFirst != nullptr ? game.Get_GameBuilding_By_Index(pFirst->m_aiTask.m_TargetID) : nullptr;
    bool prepared = pTarget != nullptr;
    // The conquest is pointless once the player owns the settlement or is not at war with its
    // owner. The macro module may cancel it for its own reasons too. In these cases the whole
    // group loses its tasks.
    if (prepared && (pTarget->m_Owner == player || !game.Get_DiplomacyHandler().Is_At_War(player, pTarget->m_Owner) ||
                     macro.LandUnit_BG__Check_Cancel__Conquer_GameZone(player, group))) {
        Drop_Conquest(brain, units, true);
        return E_Pick::DONE;
    }
    CXRowCol target;
    CXRowCol mid;
    bool near = false;
    if (pFirst != nullptr) {
        target = Task_Tile(*pFirst);
        // One unit within about three steps is enough to make the whole group count as near.
        near = game.Is_Tile_Within_Approx_Dist_For_Any_Unit(units, target, C_Near_Target_Steps);
    } else {
        prepared = false;
    }
    // Only a distant group needs a middle tile, as the start of its common route. Without a hex
    // map or a usable middle tile the conquest is dropped further down.
    if (prepared && !near) {
        CXTileList tiles;
        For_Group(game, units, [&](CXGameUnit& unit) { tiles.push_back(unit.m_Tile); });
        const auto* pHex = dynamic_cast<const CXWorldmapHexa2D*>(game.Get_Worldmap_Node());
        prepared = pHex != nullptr && pHex->Get_MidTile_From_TileList__Approx(tiles, mid);
    }
    if (prepared) {
        const CXaiUnitTask task = pFirst->m_aiTask;
        For_Group(game, units, [&](CXGameUnit& unit) {
            if (Has_Task(unit, E_AI_UNITTASK___NONE)) unit.Set_aiUnitTask(task);
        });
    }
    if (prepared && !near) {
        // The route is planned once for the whole group, from its middle tile, with a budget meant
        // to cover the full distance and not just one turn. Path, direction and middle tile are
        // stored in the macro module, where later calls take the slots from. The chain stops at
        // the first failure, so no direction is derived from an empty path.
        const CPathFindReturnData path = brain.Pathfind()->F2__Build_Entire_Shortest_Path(
            player, C_Long_Path_Move_Points, game.Get_MapNode_ID(), mid, target, true);
        int direction = 0;
        prepared = !path.m_Path.empty() && macro.Get_Direction_Approximation(path.m_Path, direction) &&
                   macro.Set_BattleGroupMoveData_MidTile_Path_Direction(mid, path.m_Path, direction);
    }
    if (!prepared) {
        Drop_Conquest(brain, units, false);
        return E_Pick::DONE;
    }
    nearAtPick = near;
    return E_Pick::PICKED;
}

// The destination of a support unit: the target, or the last tile of its way there with no
// enemy on or beside it; false when there is none.
bool Support_Destination(const CXGameHandler& game, POID player, const CXTileList& path, CXRowCol& destination) {
    const auto clear = [&](const CXRowCol& tile) {
        // Presence is tested first because the unit's owner is read straight from the lookup. A
        // friendly unit on the tile does not rule it out here.
        const bool enemyOn = game.Is_GameUnit_Present_At_Tile(tile) &&
                             game.Get_DiplomacyHandler().Is_At_War(
                                 player, game.Get_GameUnit_By_Index(game.Get_GameUnit_ID_At_Tile(tile))->m_Owner);
        return !enemyOn && !game.Is_Enemy_GameUnit_Close_By(tile, 1, player, false);
    };
    // Searches backwards from the target end, so the clear tile furthest along the way wins. On a
    // path A, B, C, D with an enemy beside C and D, the result is B.
    const auto found = std::find_if(path.rbegin(), path.rend(), clear);
    if (found == path.rend()) return false;
    destination = *found;
    return true;
}

// An archer within reach of the target takes a tile two steps from it.
bool Move_Archer_To_Ring(CXaiBRAIN& brain, CXGameUnit& archer) {
    CXGameHandler& game = *brain.Game();
    const CXWorldmapNode& map = *game.Get_Worldmap_Node();
    const CXTileList ring = map.Get_Surrounding_Tiles_One_Tile_Thick(Task_Tile(archer), C_Archer_Ring);
    const auto on_ring = [&](const CXRowCol& tile) { return std::find(ring.begin(), ring.end(), tile) != ring.end(); };
    // An archer already in place gives up its move points. That keeps it there and takes it out of
    // the later passes, which skip units without points.
    if (on_ring(archer.m_Tile)) {
        archer.m_MovePoints = 0;
        return false;
    }
    // Tries the tiles reachable this turn and takes the first ring tile for which a move gets
    // queued. If none works, the archer is left to Move_Straight_At. Passing NONE as the new task
    // keeps the conquest task.
    for (const CXRowCol& tile : brain.Pathfind()->F1__Get_Movable_Tiles(archer.m_ID, game.Get_MapNode_ID())) {
        if (on_ring(tile) && aiX__Move_On_Task(brain, archer, tile, E_AI_UNITTASK___NONE) == E_aiTaskMove::QUEUED) {
            return true;
        }
    }
    return false;
}

// Archers, healers, civilians and scouts stop at a tile clear of enemies, while the others go for
// the settlement itself. True means a move was queued. A unit that can't go on normally loses its
// move points, so the following calls pass over it and the group can finish.
bool Move_Straight_At(CXaiBRAIN& brain, POID player, CXGameUnit& unit, const CXGameUnitType& type,
                      const CXRowCol& target) {
    CXGameHandler& game = *brain.Game();
    if (type.m_IsArcher || type.m_IsHealer || type.m_IsCivilian || type.m_IsScout) {
        CXTileList path = Path_To(brain, unit.m_ID, target);
        CXRowCol destination;
        if (path.empty() || !Support_Destination(game, player, path, destination)) {
            unit.m_MovePoints = 0;
            return false;
        }
        // Planned anew to the chosen tile, since the first path led all the way to the target.
        path = Path_To(brain, unit.m_ID, destination);
        if (!path.empty()) return aiActionsADD__Move_Unit(brain, unit.m_ID, path);
        unit.m_MovePoints = 0;
        return false;
    }
    // Beside the settlement the unit has arrived. It stops there, and no attack is queued here.
    if (game.Get_Worldmap_Node()->Is_Neighbour_Tiles(unit.m_Tile, target)) {
        unit.m_MovePoints = 0;
        return false;
    }
    const E_aiTaskMove move = aiX__Move_On_Task(brain, unit, target, E_AI_UNITTASK___NONE);
    // The STOPPED result has already cleared the points inside aiX__Move_On_Task, so just the
    // missing path needs it here.
    if (move == E_aiTaskMove::NO_PATH) unit.m_MovePoints = 0;
    return move == E_aiTaskMove::QUEUED;
}

// One move of the group in progress; a filler while it forms, and a filler when it is done.
bool Move_Group(CXaiBRAIN& brain, POID player, bool nearAtPick) {
    CXGameHandler& game = *brain.Game();
    CXaiSUB_UnitMacro& macro = brain.m_UnitMacro;
    const CXList<GOID> units = macro.Get_BattleGroup_UnitList(player, brain.m_bgBeingUpdated);
    const CXGameUnit* pLead = macro.Get_First_Conqueror(units, true);
    const bool hasTarget = pLead != nullptr;
    const CXRowCol target = hasTarget ? game.Get_GameBuilding_By_Index(pLead->m_aiTask.m_TargetID)->m_Tile : CXRowCol();
    const bool near = hasTarget && game.Is_Tile_Within_Approx_Dist_For_Any_Unit(units, target, C_Near_Target_Steps);
    // The battle line applies while the group is far away and has formation steps left. nearAtPick
    // blocks it in the call that picked a near group, because no formation was planned for that
    // group.
    if (hasTarget && !near && !nearAtPick &&
        macro.Get_BattleGroupMoveData().m_MoveStep <= CXaiSUB_UnitMacro::C_Last_Formation_Step) {
        GOID mover = 0;
        CXRowCol slot;
        if (macro.LandUnit_BG__Get_Unit_Moving_Data(player, brain.m_bgBeingUpdated, mover, slot) &&
            aiX__Unit_Type_Of(game, mover) != nullptr) {
            const CXTileList path = Path_To(brain, mover, slot);
            if (!path.empty() && aiActionsADD__Move_Unit(brain, mover, path)) return true;
        }
        // No unit could take its slot this time. The in-progress flag stays set, so the next call
        // carries on with the same group.
        return Queue_Dummy(brain);
    }
    const CXWorldmapNode& map = *game.Get_Worldmap_Node();
    const float size = (map.Get_Tile_Size().width + map.Get_Tile_Size().height) / 2.0f;
    // Units drop out when their move points are spent or their task changes. Once nobody passes
    // this filter, the group is finished.
    const auto conquering = [&](GOID id) -> CXGameUnit* {
        CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        return pUnit != nullptr && Has_Task(*pUnit, E_AI_UNITTASK___CONQUER_GAMEZONE) && pUnit->m_MovePoints > 0 ? pUnit
                                                                                                             : nullptr;
    };
    // Archers close to the target go first and look for a ring tile, before the rest of the group
    // advances. The first queued move ends the call, and the next call starts over from the first
    // unit.
    for (const GOID id : units) {
        CXGameUnit* pUnit = conquering(id);
        const CXGameUnitType* pType = aiX__Unit_Type_Of(game, id);
        if (pUnit == nullptr || pType == nullptr || !pType->m_IsArcher || size == 0.0f ||
            map.Get_Tile_Distance(pUnit->m_Tile, Task_Tile(*pUnit)) > C_Archer_Close_Tile_Sizes * size) {
            continue;
        }
        if (Move_Archer_To_Ring(brain, *pUnit)) return true;
    }
    if (hasTarget) {
        for (const GOID id : units) {
            CXGameUnit* pUnit = conquering(id);
            const CXGameUnitType* pType = aiX__Unit_Type_Of(game, id);
            if (pUnit != nullptr && pType != nullptr && Move_Straight_At(brain, player, *pUnit, *pType, target)) return true;
        }
    }
    // Reached when no unit queued a move. Releasing the group here lets the next call pick another
    // one.
    brain.m_bgUpdateInProgress = false;
    return Queue_Dummy(brain);
}

}  // namespace

// Hands out tasks without queuing any move; the walking is left to the Update routine. False means
// there is no game, no map or no valid player, while true comes back even if no group started a
// conquest.
bool BRAIN__BattleGroup__Conquer_Enemy_GameZone__Initiate(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || !Is_Valid_POID(player)) return false;
    // Starting a conquest changes tasks and types, never a unit's place or health.
    const CXaiSUB_UnitMacro::CXConquestCacheScope cache(brain.m_UnitMacro);
    for (int round = 0; round < C_Max_Conquest_Starts; ++round) {
        int group = 0;
        GOID settlement = 0;
        if (!brain.m_UnitMacro.LandUnit_BG__Consider_Conquer_GameZone(player, group, settlement)) return true;
        const CXGameBuilding* pTarget = pGame->Get_GameBuilding_By_Index(settlement);
        if (pTarget == nullptr) continue;
        const CXList<GOID> units = brain.m_UnitMacro.Get_BattleGroup_UnitList(player, group);
        const CXaiUnitTask task = Conquest_Task(*pTarget);
        // Replaces whatever task each member had, unlike the later pick, which spares units with
        // other duties.
        For_Group(*pGame, units, [&](CXGameUnit& unit) { unit.Set_aiUnitTask(task); });
        if (units.size() >= C_Min_Group_For_Type_Change) {
            brain.m_Cheat.Event__Initiate_Attack_GameZone__ChangeNotAllArcher_BG(player, group);
        }
    }
    return true;
}

// Does one action per call and keeps its progress in the brain, so it is meant to be called until
// it returns false. True means a move or a filler was queued; false means no group is left or
// something it needs is missing.
bool BRAIN__BattleGroup__Conquer_Enemy_GameZone__Update(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr || brain.Pathfind() == nullptr ||
        !Is_Valid_POID(player)) {
        return false;
    }
    bool nearAtPick = false;
    if (!brain.m_bgUpdateInProgress) {
        const E_Pick pick = Pick_Group(brain, player, nearAtPick);
        if (pick == E_Pick::NONE) return false;
        if (pick == E_Pick::DONE) return true;
    }
    return Move_Group(brain, player, nearAtPick);
}

}  // namespace qv
