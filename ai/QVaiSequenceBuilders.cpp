/*
 * Turns a decision already taken into timed actions appended to the computer player's physical
 * body, in the order they are to play. The move and attack builders look up the game and the body
 * through the brain, check their units, and only then add anything, so a refused request leaves
 * the queue as it was. Action fields beyond kind, object and duration are filled in by the builder
 * that needs them.
 */
#include "ai/QVaiSequenceBuilders.h"

#include <algorithm>

#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

CXaiAction Make(E_AI_ACTION kind, GOID object, int duration) {
    CXaiAction action;
    action.m_Kind = kind;
    action.m_Object = object;
    action.m_Duration = duration;
    return action;
}

}  // namespace

bool aiActionsADD__Move_Unit(CXaiBRAIN& brain, GOID unit, const CXTileList& path) {
    CXGameHandler* pGame = brain.Game();
    CXaiPhysicalBODY* pBody = brain.Body();
    if (pGame == nullptr || pBody == nullptr || path.empty()) return false;
    CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return false;
    const CXwmVisionHandler& vision = pGame->Get_VisionHandler();
    const POID human = pGame->Get_Human_Player_ID();
    // One path tile in the human player's vision is enough for the whole film to be shown; the
    // tiles are not asked when everything is in vision.
    const bool visible = vision.Is_All_In_Vision() || std::any_of(path.begin(), path.end(), [&](const CXRowCol& t) {
                             return vision.Is_Tile_In_Vision(human, t);
                         });
    const CXRowCol destination = path.back();
    // Only the last tile is tested, not those on the way. With its move points at zero the unit is
    // also passed over by the queries that look for units still able to move.
    if (pGame->Is_GameObject_Present_At_Tile(destination)) {
        pUnit->m_MovePoints = 0;
        return false;
    }
    CXaiAction walk = Make(E_AI_ACTION___MOVE_UNIT, unit, visible ? C_aiMove_Walk_ms : 0);
    walk.m_Tile = destination;
    walk.m_Path = path;
    // An unseen move still selects the unit and walks, but both actions last 0 ms. The visible
    // film below takes 700 + 700 + 800 + 1200 + 1200 = 4600 ms.
    if (!visible) {
        pBody->Add_Action(Make(E_AI_ACTION___SELECT_UNIT, unit, 0));
        pBody->Add_Action(walk);
        return true;
    }
    pBody->Add_Action(Make(E_AI_ACTION___CAMERA_TO_UNIT, unit, C_aiMove_Camera_ms));
    pBody->Add_Action(Make(E_AI_ACTION___SELECT_UNIT, unit, C_aiMove_Select_ms));
    CXaiAction toDestination = Make(E_AI_ACTION___CAMERA_TO_TILE, unit, C_aiMove_Destination_ms);
    toDestination.m_Tile = destination;
    pBody->Add_Action(toDestination);
    // Copied from the walk so that the path shown and the path walked are the same; only kind and
    // duration differ.
    CXaiAction show = walk;
    show.m_Kind = E_AI_ACTION___SHOW_PATH;
    show.m_Duration = C_aiMove_Path_ms;
    pBody->Add_Action(show);
    pBody->Add_Action(walk);
    return true;
}

// Both units must exist before the first action is added. The six actions last 800 + 500 + 800 +
// 2100 + 1900 + 1300 = 7400 ms, and unlike a move they are queued without asking whether the human
// player can see them.
bool aiActionsADD__Attack_Unit(CXaiBRAIN& brain, GOID attacker, GOID target) {
    CXGameHandler* pGame = brain.Game();
    CXaiPhysicalBODY* pBody = brain.Body();
    if (pGame == nullptr || pBody == nullptr) return false;
    const CXGameUnit* pTarget = pGame->Get_GameUnit_By_Index(target);
    if (pGame->Get_GameUnit_By_Index(attacker) == nullptr || pTarget == nullptr) return false;
    pBody->Add_Action(Make(E_AI_ACTION___CAMERA_TO_UNIT, attacker, C_aiAttack_Camera_ms));
    pBody->Add_Action(Make(E_AI_ACTION___SELECT_UNIT, attacker, C_aiAttack_Select_ms));
    CXaiAction between = Make(E_AI_ACTION___CAMERA_BETWEEN_UNITS, attacker, C_aiAttack_Between_ms);
    between.m_SecondObject = target;
    pBody->Add_Action(between);
    CXaiAction show = Make(E_AI_ACTION___SHOW_TARGET, attacker, C_aiAttack_Target_ms);
    // The target's tile is read now, while queuing, so the action keeps this position even if the
    // unit's own tile changes before it plays.
    show.m_Tile = pTarget->m_Tile;
    pBody->Add_Action(show);
    CXaiAction battle = Make(E_AI_ACTION___BATTLE, attacker, C_aiAttack_Battle_ms);
    battle.m_SecondObject = target;
    battle.m_Tile = pTarget->m_Tile;
    pBody->Add_Action(battle);
    pBody->Add_Action(Make(E_AI_ACTION___HIDE_TARGET, 0, C_aiAttack_Hide_ms));
    return true;
}

void aiActionsADD__Dummy(CXaiBRAIN& brain) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Add_Action(Make(E_AI_ACTION___FILLER, 0, C_aiFiller_ms));
}

}  // namespace qv
