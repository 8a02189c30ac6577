/*
 * Chooses one unit at a time for the computer player and queues a move or an attack for it. The
 * usual path is Begin, then For_First_Unit with a test that filters the brain's units and an act
 * that asks a query for a path or a target and queues the result. BRAIN__Destroy_Enemy turns this
 * round and searches from the enemy's side. Tasks kept on the units link the routines: one set
 * here can bar a unit from another routine or open it up again.
 */
#include "ai/QVaiTacticalRoutines.h"

#include <algorithm>
#include <initializer_list>

#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiSequenceBuilders.h"
#include "ai/QVaiTacticalQueries.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// The same number splits the units two ways: 7 and more may engage, while
// BRAIN__Move_Away_To_Heal_Units takes those at 6 or less, so no unit fits both.
constexpr int C_Min_Health_To_Engage = 6;  // moving and attacking need more
constexpr int C_Max_Health_Weak_Enemy = 7;

// Empties the queue; the game when it has a map node, else null.
CXGameHandler* Begin(CXaiBRAIN& brain) {
    // Clearing comes before the checks below, so a call that ends in null still leaves none of the
    // previous step's actions in the queue.
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    // BRAIN__Destroy_Enemy uses the map node after this call without a check of its own, so the
    // node test has to stay here.
    if (pGame == nullptr || pGame->Get_Worldmap_Node() == nullptr) return nullptr;
    return pGame;
}

// The routines whose rules are not built yet: an empty queue.
bool Queue_Nothing(CXaiBRAIN& brain) {
    Begin(brain);
    return false;
}

// Walks the unit list for the first unit with a type that the test accepts and the act queues.
template <class FTest, class FAct>
bool For_First_Unit(CXaiBRAIN& brain, CXGameHandler& game, FTest test, FAct act) {
    const CXList<GOID> units = brain.Get_UnitList();
    for (const GOID id : units) {
        CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        const CXGameUnitType* pType = aiX__Unit_Type_Of(game, id);
        // Both pointers are checked first because the test takes references. The type is also null
        // when the game has no type handler, and then every unit is skipped.
        if (pUnit == nullptr || pType == nullptr || !test(*pUnit, *pType)) continue;
        // Passing the test makes a unit only a candidate. If the act finds no target or no path,
        // the loop goes on with the next unit in list order.
        if (act(*pUnit)) return true;
    }
    return false;
}

using FXaiPathQuery = bool (*)(const CXaiBRAIN& brain, GOID unit, CXTileList& path);

// The act of a mover: the query's path, queued as a move.
auto Move_By(CXaiBRAIN& brain, FXaiPathQuery query) {
    return [&brain, query](const CXGameUnit& u) {
        CXTileList path;
        return query(brain, u.m_ID, path) && aiActionsADD__Move_Unit(brain, u.m_ID, path);
    };
}

bool Is_Task(const CXGameUnit& unit, std::initializer_list<E_AI_UNITTASK___TYPE> tasks) {
    for (const E_AI_UNITTASK___TYPE task : tasks) {
        if (unit.m_aiTask.m_Type == task) return true;
    }
    return false;
}

bool In_Own_Settlement(const CXGameHandler& game, const CXGameUnit& unit) {
    return game.Is_Friendly_GameBuilding_Present_At_Tile(unit.m_Tile, unit.m_Owner);
}

// The conditions of the melee movers.
bool Can_Close_In(const CXGameHandler& game, const CXGameUnit& unit, const CXGameUnitType& type) {
    // E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT is left out of the list, so a helper sent by
    // BRAIN__Move_Reinforcement_To_Battle is not diverted by the melee movers while it keeps that
    // task. A unit inside a friendly settlement stays there.
    return Is_Task(unit, {E_AI_UNITTASK___NONE, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE,
                          E_AI_UNITTASK___CONQUER_GAMEZONE, E_AI_UNITTASK___RETURN_HOME}) &&
           !type.m_IsArcher && !type.m_IsHealer && !type.m_IsScout && unit.m_MovePoints > 0 &&
           unit.m_HealthPoints > C_Min_Health_To_Engage && !In_Own_Settlement(game, unit);
}

// The fields other than the type keep their defaults, so storing the result on a unit also drops
// the target of its former task.
CXaiUnitTask Fresh_Task(E_AI_UNITTASK___TYPE type) {
    CXaiUnitTask task;
    task.m_Type = type;
    return task;
}

}  // namespace

bool BRAIN__Archer_Attack_Enemy(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame, [](const CXGameUnit& u, const CXGameUnitType& t) { return t.m_IsArcher && !u.m_FoughtThisTurn; },
        [&](const CXGameUnit& u) {
            GOID target = 0;
            return aiX__Get_Best_Target_To_Shoot_At_Distance_2(brain, u.m_Tile, u.m_Owner, target) &&
                   aiActionsADD__Attack_Unit(brain, u.m_ID, target);
        });
}

bool BRAIN__Archer_Move_To_Attack(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame,
        [](const CXGameUnit& u, const CXGameUnitType& t) {
            // An archer that has fought is left out, as in BRAIN__Archer_Attack_Enemy, so one
            // moved here still meets that routine's condition afterwards.
            return t.m_IsArcher && u.m_aiTask.m_Type != 1 && u.m_MovePoints > 0 && !u.m_FoughtThisTurn &&
                   u.m_HealthPoints > C_Min_Health_To_Engage;
        },
        Move_By(brain, aiX__Get_Tile___Archer_Move_To_Attack___ThisTurn));
}

bool BRAIN__Archer_Move_Away_From_Enemy_One_Tile(CXaiBRAIN& brain, POID player) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame,
        [&](const CXGameUnit& u, const CXGameUnitType& t) {
            // Neither health nor an earlier fight counts here, so a weakened archer or one that
            // has already shot can still step back if it has move points.
            return t.m_IsArcher && u.m_aiTask.m_Type == E_AI_UNITTASK___NONE && u.m_MovePoints > 0 &&
                   pGame->Is_Tile_Adjacent_To_Enemy_GameUnit(u.m_Tile, player);
        },
        Move_By(brain, aiX__Get_Tile___Archer_Move_Away_From_Adjacent_Enemy));
}

bool BRAIN__Attack_Adjacent_Enemies(CXaiBRAIN& brain, POID player) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame,
        [&](const CXGameUnit& u, const CXGameUnitType& t) {
            // Holds back a unit that stands in an intact settlement of the player. On a ruin or on
            // another owner's building the value is false and the unit may attack.
            const bool onIntactOwn = aiX__Is_Own_Intact_Settlement_At(*pGame, u.m_Tile, player);
            // The task list is that of Can_Close_In plus the reinforcement task, so a helper that
            // has arrived beside an enemy can fight. Health and move points are not asked for.
            return Is_Task(u, {E_AI_UNITTASK___NONE, E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT,
                               E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE, E_AI_UNITTASK___CONQUER_GAMEZONE,
                               E_AI_UNITTASK___RETURN_HOME}) &&
                   !u.m_FoughtThisTurn && !t.m_IsArcher && !t.m_IsHealer && !t.m_IsScout && !onIntactOwn;
        },
        [&](const CXGameUnit& u) {
            GOID target = 0;
            return aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(brain, u.m_ID, target) &&
                   aiActionsADD__Attack_Unit(brain, u.m_ID, target);
        });
}

bool BRAIN__Move_To_Attack_Enemies(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame, [&](const CXGameUnit& u, const CXGameUnitType& t) { return Can_Close_In(*pGame, u, t); },
        [&](const CXGameUnit& u) {
            // Move_By does not fit because this query has a second result. The target is not used
            // further: only the move is queued, and the fight is left to a routine that attacks,
            // such as BRAIN__Attack_Adjacent_Enemies.
            CXTileList path;
            GOID target = 0;
            return aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(brain, u.m_ID, path, target) &&
                   aiActionsADD__Move_Unit(brain, u.m_ID, path);
        });
}

bool BRAIN__Move_To_Defend_Archers(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame, [&](const CXGameUnit& u, const CXGameUnitType& t) { return Can_Close_In(*pGame, u, t); },
        Move_By(brain, aiX__Get_Tile___Move_To_Defend_And_Block_Archer___ThisTurn));
}

bool BRAIN__Move_Away_To_Heal_Units(CXaiBRAIN& brain, POID player) {
    // Begin is not used, since this routine asks for a valid player ID instead of a map node. The
    // queue still has to be emptied before the first return.
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || !Is_Valid_POID(player)) return false;
    return For_First_Unit(
        brain, *pGame,
        [&](const CXGameUnit& u, const CXGameUnitType& t) {
            // Both health conditions are needed. A unit at 5 of 5 is under the limit but has
            // nothing to heal, one at 7 of 10 is hurt but still fit to engage, and one at 6 of 10
            // passes. Garrisons are skipped, so a settlement does not lose its guard this way.
            return u.m_HealthPoints < u.m_MaxHealthPoints && u.m_HealthPoints <= C_Min_Health_To_Engage &&
                   !u.m_HealedThisTurn && u.m_MovePoints > 0 && t.m_TerrainClass == E_TERRAIN_CLASS___LAND &&
                   !pGame->Is_GameUnit_Garrison(u.m_ID);
        },
        [&](const CXGameUnit& u) {
            CXRowCol tile;
            if (!brain.m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(player, u.m_ID, tile)) return false;
            const CXTileList path = aiX__Path_Check(brain, u.m_ID, tile);
            return !path.empty() && aiActionsADD__Move_Unit(brain, u.m_ID, path);
        });
}

bool BRAIN__Move_Reinforcement_To_Battle(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    return For_First_Unit(
        brain, *pGame,
        [&](const CXGameUnit& u, const CXGameUnitType&) {
            // The unit tested here is the one in need of help, not the one that will move; the
            // query in the act finds the helper.
            return u.m_bgInGroup && pGame->Is_Enemy_GameUnit_Close_By(u.m_ID, 2, true);
        },
        [&](const CXGameUnit& u) {
            GOID helper = 0;
            CXTileList path;
            if (!aiX__Consider_Call_Unit_Reinforcement(brain, u.m_ID, helper, path)) return false;
            CXGameUnit* pHelper = pGame->Get_GameUnit_By_Index(helper);
            if (pHelper == nullptr) return false;
            // Row and column are a snapshot of where the supported unit stands now; m_TargetID
            // still identifies it after it has moved.
            CXaiUnitTask task = Fresh_Task(E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT);
            task.m_TargetID = u.m_ID;
            task.m_TargetRow = u.m_Tile.row;
            task.m_TargetCol = u.m_Tile.col;
            pHelper->Set_aiUnitTask(task);
            aiActionsADD__Move_Unit(brain, helper, path);
            return true;
        });
}

bool BRAIN__Destroy_Enemy(CXaiBRAIN& brain, POID player) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    const CXWorldmapNode* pMap = pGame->Get_Worldmap_Node();
    for (const GOID enemy : pGame->Get_All_Enemy_UnitList(player, true, C_Max_Health_Weak_Enemy)) {
        if (pGame->Get_GameUnit_By_Index(enemy) == nullptr) continue;
        GOID attacker = 0;
        CXTileList path;
        if (!aiX__Get_Unit_ID___To_Attack_Unit___Destroy_Enemy(brain, player, enemy, attacker, path)) continue;
        CXGameUnit* pAttacker = pGame->Get_GameUnit_By_Index(attacker);
        if (pAttacker == nullptr) continue;
        // The attacker may come from another task. NONE releases it from that one and lets the
        // routines that ask for NONE pick it up later.
        pAttacker->Set_aiUnitTask(Fresh_Task(E_AI_UNITTASK___NONE));
        const bool moved = aiActionsADD__Move_Unit(brain, attacker, path);
        // A refused move leaves the attacker where it stands: a melee unit fights only from next door.
        const CXGameUnit* pEnemy = pGame->Get_GameUnit_By_Index(enemy);
        // After a queued move the distance is not checked, because m_Tile still names the starting
        // tile until the queue is carried out.
        if (moved || pMap->Is_Neighbour_Tiles(pAttacker->m_Tile, pEnemy->m_Tile)) {
            aiActionsADD__Attack_Unit(brain, attacker, enemy);
        }
        return true;
    }
    return false;
}

bool BRAIN__Take_Building__Move_Unit(CXaiBRAIN& brain, POID player) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    const CXList<GOID> settlements = pGame->Get_All_Enemy_Unguarded_BuildingList(player);
    if (settlements.empty() || brain.Get_UnitList().empty()) return false;
    CXGPathfindHandler* pPathfind = brain.Pathfind();
    if (pPathfind == nullptr) return false;
    const CXID mapNode = pGame->Get_MapNode_ID();
    for (const GOID id : settlements) {
        const CXGameBuilding* pBuilding = pGame->Get_GameBuilding_By_Index(id);
        GOID garrison = 0;
        if (pBuilding == nullptr || pGame->Has_GameBuilding_Garrison(id, garrison)) continue;
        // Four rounds per settlement: weight class 0, then 1, then 2, then -1, which admits any
        // class. With a class 2 unit listed ahead of a class 0 unit, the class 0 unit still goes
        // if it can reach the tile. A unit of class 3 gets its chance just in the last round.
        for (const int weight : {0, 1, 2, -1}) {
            const bool found = For_First_Unit(
                brain, *pGame,
                [&](const CXGameUnit& u, const CXGameUnitType& t) {
                    // The estimate belongs to the test so that the movable-tile search in the act
                    // runs only for units that might get there.
                    return !t.m_IsCivilian && (weight < 0 || t.m_WeightClass == weight) && u.m_MovePoints > 0 &&
                           !pPathfind->Is_Out_Of_Distance_Movepoint_Approximation(u.m_MovePoints, u.m_Tile,
                                                                                  pBuilding->m_Tile, mapNode);
                },
                [&](CXGameUnit& u) {
                    const CXTileList movable = pPathfind->F1__Get_Movable_Tiles(u.m_ID, mapNode);
                    // The settlement's own tile must be among the tiles the unit can move to;
                    // reaching a tile next to it is not enough.
                    if (std::find(movable.begin(), movable.end(), pBuilding->m_Tile) == movable.end()) return false;
                    const CXTileList path = aiX__Path_Check(brain, u.m_ID, pBuilding->m_Tile);
                    if (path.empty()) return false;
                    u.Set_aiUnitTask(Fresh_Task(E_AI_UNITTASK___NONE));
                    aiActionsADD__Move_Unit(brain, u.m_ID, path);
                    return true;
                });
            if (found) return true;
        }
    }
    return false;
}

bool BRAIN__Healer_Move(CXaiBRAIN& brain, POID /*player*/) {
    CXGameHandler* pGame = Begin(brain);
    if (pGame == nullptr) return false;
    // A healer is chosen whatever its health, task or earlier fight; only its move points count.
    return For_First_Unit(
        brain, *pGame, [](const CXGameUnit& u, const CXGameUnitType& t) { return t.m_IsHealer && u.m_MovePoints > 0; },
        [&](const CXGameUnit& u) {
            CXRowCol tile;
            if (!brain.m_UnitMacro.LandUnit__Get_Healer_Tile_To_Move_To(u.m_ID, tile)) return false;
            const CXTileList path = aiX__Path_Check(brain, u.m_ID, tile);
            return !path.empty() && aiActionsADD__Move_Unit(brain, u.m_ID, path);
        });
}

bool BRAIN__Move_Away_To_Not_Block_Friendly_Units(CXaiBRAIN& brain, POID /*player*/) { return Queue_Nothing(brain); }

bool BRAIN__Move_Current_Garrison_To_Later_Build_Inf_Swordsmen_Garrison(CXaiBRAIN&, POID) { return false; }
bool BRAIN__Guard_Buildings__Build_New_Unit_To_Guard(CXaiBRAIN&, POID) { return false; }
bool BRAIN__Guard_Buildings__Move_Unit_To_Guard(CXaiBRAIN&, POID) { return false; }
bool BRAIN__Move_FrontLine_GameZone_Unit_To_Neighbour_GZ(CXaiBRAIN&, POID) { return false; }


}  // namespace qv
