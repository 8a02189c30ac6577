#pragma once
// What the settlement, unit-action and diplomacy windows hand to parts of the gameplay screen
// built apart: the movement mode of the map interaction, the confirm windows and the take
// bookkeeping of the turn flow, and the tutorial's current tip.
#include "engine/core/CXGeometry.h"
#include "game/CXGameIDHandler.h"

namespace qv {

void Settlement_Exit_MovementMode();
void Settlement_Enter_MovementMode(GOID unit);
void Settlement_Hide__Confirm_Windows();
void Settlement_Hide_Current_Tip();
// The application's move of a unit onto a tile.
void Settlement_Move_GameObject(GOID unit, const CXRowCol& tile);
int Settlement_Raze_Gold(POID player, GOID building, int difficulty);
// Opens the objectives-completed window when the settlement was an objective and all are held.
void Settlement_Check_Objectives_Completed(GOID building);

}  // namespace qv
