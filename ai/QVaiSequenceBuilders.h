#pragma once
// The three builders through which the planning routines queue a decision's short film of
// timed actions: a move along a path, an attack, and a filler that keeps a step running.
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiBRAIN;

// Durations in milliseconds of the visible move film, the attack film and the filler.
inline constexpr int C_aiMove_Camera_ms = 700;
inline constexpr int C_aiMove_Select_ms = 700;
inline constexpr int C_aiMove_Destination_ms = 800;
inline constexpr int C_aiMove_Path_ms = 1200;
inline constexpr int C_aiMove_Walk_ms = 1200;
inline constexpr int C_aiAttack_Camera_ms = 800;
inline constexpr int C_aiAttack_Select_ms = 500;
inline constexpr int C_aiAttack_Between_ms = 800;
inline constexpr int C_aiAttack_Target_ms = 2100;
inline constexpr int C_aiAttack_Battle_ms = 1900;
inline constexpr int C_aiAttack_Hide_ms = 1300;
inline constexpr int C_aiFiller_ms = 1;

// True when something was queued. A move to a tile that holds an object is refused and takes
// the unit's move points for the rest of the turn.
bool aiActionsADD__Move_Unit(CXaiBRAIN& brain, GOID unit, const CXTileList& path);
bool aiActionsADD__Attack_Unit(CXaiBRAIN& brain, GOID attacker, GOID target);
void aiActionsADD__Dummy(CXaiBRAIN& brain);

}  // namespace qv
