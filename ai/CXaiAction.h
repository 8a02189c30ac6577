#pragma once
// One queued action of a computer player's turn and the kinds the action player plays.
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

enum E_AI_ACTION : std::int32_t {
    E_AI_ACTION___NONE = 0,
    E_AI_ACTION___CAMERA_TO_POINT = 1,
    E_AI_ACTION___CAMERA_TO_TILE = 2,
    E_AI_ACTION___CAMERA_BETWEEN_UNITS = 3,
    E_AI_ACTION___SELECT_TILE = 4,
    E_AI_ACTION___SHOW_PATH = 5,
    E_AI_ACTION___EXIT_MOVEMENTMODE = 6,
    E_AI_ACTION___SELECT_BUILDING = 7,
    E_AI_ACTION___SELECT_UNIT = 8,
    E_AI_ACTION___SHOW_TARGET = 9,
    E_AI_ACTION___HIDE_TARGET = 10,
    E_AI_ACTION___FILLER = 11,
    E_AI_ACTION___CAMERA_TO_BUILDING = 12,
    E_AI_ACTION___CAMERA_TO_UNIT = 13,
    E_AI_ACTION___MOVE_UNIT = 14,
    E_AI_ACTION___BUILD_UNIT_JOIN_GROUP = 15,
    E_AI_ACTION___BUILD_UNIT = 16,
    E_AI_ACTION___BATTLE = 17,
};

struct CXaiAction {
    E_AI_ACTION m_Kind = E_AI_ACTION___NONE;
    GOID m_Object = 0;        // the acting unit, or the settlement of kinds 7, 12, 15 and 16
    GOID m_SecondObject = 0;  // the target unit of kinds 3 and 17
    CXRowCol m_Tile;
    CXPoint m_Point;          // the camera target of kind 1
    CXTileList m_Path;        // shown by kind 5
    std::int32_t m_Duration = 2000;  // milliseconds, before the speed factor
    std::int32_t m_UnitType = 0;     // built by kinds 15 and 16
};

}  // namespace qv
