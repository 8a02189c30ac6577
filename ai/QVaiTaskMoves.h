#pragma once
// What the province-scale steps share when they walk a unit on its task.
#include "engine/core/CXGeometry.h"
#include "game/CXaiUnitTask.h"

namespace qv {

class CXGameHandler;
class CXGameUnit;
class CXaiBRAIN;

// Above this many hit points a unit walks its whole path.
inline constexpr int C_aiMin_Health_For_Full_Path = 6;

// The task toward the tile, its target the capital of the tile's province (0 without one).
CXaiUnitTask aiX__Task_Toward(const CXGameHandler& game, E_AI_UNITTASK___TYPE type, const CXRowCol& tile);

// A unit on its way that has an archer target garrison two tiles off stops there for the
// turn when the garrison is weak enough against it.
void aiX__Apply_Garrison_Hold(CXaiBRAIN& brain, CXGameUnit& unit);

enum class E_aiTaskMove { QUEUED, NO_PATH, STOPPED };

// The move of a unit toward a tile on its task: the whole path when healthy, else the path
// around enemies, else a retreat tile, else it stops for the turn. The task, when given, is
// set to the end the unit is sent to.
E_aiTaskMove aiX__Move_On_Task(CXaiBRAIN& brain, CXGameUnit& unit, const CXRowCol& tile, E_AI_UNITTASK___TYPE newTask);

}  // namespace qv
