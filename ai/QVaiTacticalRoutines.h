#pragma once
// The step routines of a computer turn. Each empties the action queue, finds the first unit
// (or target) it can act with, asks a tactical query and queues the move or attack; it queues
// nothing when nothing is left to do, and the planner then leaves its step.
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiBRAIN;

bool BRAIN__Archer_Attack_Enemy(CXaiBRAIN& brain, POID player);
bool BRAIN__Archer_Move_To_Attack(CXaiBRAIN& brain, POID player);
bool BRAIN__Archer_Move_Away_From_Enemy_One_Tile(CXaiBRAIN& brain, POID player);
bool BRAIN__Attack_Adjacent_Enemies(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_To_Attack_Enemies(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_To_Defend_Archers(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_Away_To_Heal_Units(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_Reinforcement_To_Battle(CXaiBRAIN& brain, POID player);
bool BRAIN__Destroy_Enemy(CXaiBRAIN& brain, POID player);
bool BRAIN__Take_Building__Move_Unit(CXaiBRAIN& brain, POID player);

// Of the same family; no step calls them.
bool BRAIN__Healer_Move(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_Away_To_Not_Block_Friendly_Units(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_Current_Garrison_To_Later_Build_Inf_Swordsmen_Garrison(CXaiBRAIN& brain, POID player);
bool BRAIN__Guard_Buildings__Build_New_Unit_To_Guard(CXaiBRAIN& brain, POID player);
bool BRAIN__Guard_Buildings__Move_Unit_To_Guard(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_FrontLine_GameZone_Unit_To_Neighbour_GZ(CXaiBRAIN& brain, POID player);

// The battle-group, rescue, rally, front, return-home and healing steps.
bool BRAIN__Rescue_GameZone(CXaiBRAIN& brain, POID player);
bool BRAIN__BattleGroup__Conquer_Enemy_GameZone__Initiate(CXaiBRAIN& brain, POID player);
bool BRAIN__BattleGroup__Conquer_Enemy_GameZone__Update(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_To_RallyTile(CXaiBRAIN& brain, POID player);
bool BRAIN__Move_To_Front_GameZone(CXaiBRAIN& brain, POID player);
bool BRAIN__Return_Home(CXaiBRAIN& brain, POID player);
bool BRAIN__Heal_Units(CXaiBRAIN& brain, POID player);

}  // namespace qv
