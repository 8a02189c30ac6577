/*
 * Plays a computer turn on screen, one queued action at a time. Begin_GameControl opens the turn,
 * and Update_GameControl is then called repeatedly: it waits out the current delay, takes the next
 * action and hands it to Play_Action. When the queue runs out it asks the brain for more, until
 * the brain has finished and the turn goes to the next player. The queue, m_NextIndex and m_Delay
 * are the shared state: the brain's routines fill the queue, and this class empties it.
 */
#include "ai/CXaiPhysicalBODY.h"

#include <algorithm>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiGFXRenderer.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXFrameClock.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

CXaiPhysicalBODY::~CXaiPhysicalBODY() {
    m_Constructed = false;
    m_Ready = false;
}

// Leaves control inactive, so updates do nothing until Begin_GameControl is called.
bool CXaiPhysicalBODY::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_ControlActive = false;
    m_Actions.clear();
    m_Delay = C_Start_Delay;
    m_NextIndex = 0;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXaiPhysicalBODY::Initialize()\n\n");
    return true;
}

bool CXaiPhysicalBODY::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_ControlActive = false;
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXaiPhysicalBODY::Shutdown()\n\n");
    return true;
}

// Time since the clock's start, not absolute time, which keeps the values small for the float
// arithmetic of To_Milliseconds. Without a clock the result is the same default time on every
// call.
CXTime CXaiPhysicalBODY::Now() const {
    const CXFrameClock* pClock = Get_Frame_Clock();
    if (pClock == nullptr) return CXTime();
    CXTime elapsed = pClock->Get_Current_Frame_Time();
    elapsed -= pClock->Get_Start_Time();
    return elapsed;
}

// 2 seconds and 500000 microseconds give 2500; fractions of a millisecond are cut off.
int CXaiPhysicalBODY::To_Milliseconds(const CXTime& time) {
    const float ms = static_cast<float>(time.seconds) * 1000.0f + static_cast<float>(time.microseconds) / 1000.0f;
    return static_cast<int>(ms);
}

// Remembers the zoom so that End_GameControl can put it back after the target zooms. If the hooks
// report no zoom, the value saved before is kept. The last action time is set to now, so the first
// update waits for the start delay.
void CXaiPhysicalBODY::Begin_GameControl() {
    if (!Is_Ready_To_Use()) return;
    float scale = 1.0f;
    if (m_pHooks != nullptr && m_pHooks->Get_GameLayer_Scale(scale)) m_SavedMapScale = scale;
    m_Actions.clear();
    m_NextIndex = 0;
    m_Delay = C_Start_Delay;
    m_Update_GameControl_COUNT = 0;
    m_LastActionTime = Now();
    m_ControlActive = true;
}

// Returns true only when the wait was over and the turn went on; false covers waiting, missing
// collaborators and the end of the turn alike.
bool CXaiPhysicalBODY::Update_GameControl() {
    if (!Is_Ready_To_Use() || !m_ControlActive || m_pGame == nullptr || m_pBrain == nullptr) return false;
    if (m_pGame->Get_Worldmap_Node() == nullptr) return false;
    const CXTime nowTime = Now();
    const int now = To_Milliseconds(nowTime);
    // With the last action at 10000 ms and a delay of 600, nothing happens before 10600.
    if (To_Milliseconds(m_LastActionTime) + m_Delay > now) return false;
    // Counts only updates that got past the wait, so the limit does not depend on the frame rate.
    m_Update_GameControl_COUNT += 1;
    // Ends a turn that never comes to rest, so the game still passes to the next player. Unplayed
    // actions are dropped.
    if (m_Update_GameControl_COUNT > C_Max_Updates_Per_Turn) {
        rootGame.Write_Log("Error... - CXaiPhysicalBODY::Update_GameControl() - m_Update_GameControl_COUNT > 5000\n\n");
        End_GameControl();
        if (m_pHooks != nullptr) m_pHooks->End_Turn__For_Player();
        return false;
    }
    if (m_NextIndex >= static_cast<int>(m_Actions.size())) {
        // Asked only once the queue is played out, so the actions of the last step are still shown
        // before the turn ends.
        if (m_pBrain->Is_Thinking_Done()) {
            End_GameControl();
            // The next turn may begin on this body: nothing of it is touched afterwards.
            if (m_pHooks != nullptr) m_pHooks->End_Turn__For_Player();
            return false;
        }
        // The queue has to be empty before the brain is called, because the brain takes an empty
        // queue afterwards as the sign that its step is done.
        m_Actions.clear();
        m_NextIndex = 0;
        m_pBrain->Do_Thinking_Add_Actions();
        // Stands only if the brain queued nothing; otherwise the duration of the first new action
        // replaces it below.
        m_Delay = C_Refill_Delay;
    }
    m_LastActionTime = nowTime;
    const int index = m_NextIndex++;
    // After a refill that brought nothing, the index is 0 and the size is 0, so nothing is played.
    // m_NextIndex is then 1, still not below the size, and the next update asks the brain again.
    if (index >= 0 && index < static_cast<int>(m_Actions.size())) {
        // Taken by value, so the action stays usable even if the queue is cleared or grows while
        // it is played.
        const CXaiAction action = m_Actions[static_cast<std::size_t>(index)];
        Play_Action(action);
        // The duration is the pause after this action: 2000 ms at factor 0.3 gives 600 ms before
        // the next one.
        m_Delay = static_cast<int>(static_cast<float>(action.m_Duration) * m_pBrain->Get_aiSpeed_Factor());
    }
    Show_Progress();
    return true;
}

// Progress follows the planning step, not the number of actions, so the bar stands still while a
// step repeats. Step 22 gives 22 / 45 = 48.9, cut to 48 percent, and step 43 gives 95. Relies on
// the caller having checked m_pBrain.
void CXaiPhysicalBODY::Show_Progress() const {
    if (m_pRenderer == nullptr) return;
    const float percent = static_cast<float>(static_cast<int>(static_cast<float>(m_pBrain->Get_Step()) / 45.0f * 100.0f));
    m_pRenderer->m_Progress = std::clamp(percent, 0.0f, 100.0f);
    m_pRenderer->TopBarProgress__Rebuild(m_pBrain->Get_Current_Player());
}

// Must run before the turn is handed on, because End_Turn__For_Player may start the next computer
// turn on this same body, and ending afterwards would stop that one.
bool CXaiPhysicalBODY::End_GameControl() {
    if (!Is_Ready_To_Use()) return false;
    m_ControlActive = false;
    // True when the turn is cut short, for example by the update limit with actions still waiting.
    if (m_NextIndex < static_cast<int>(m_Actions.size())) {
        rootGame.Write_Log("Error - APP - CXaiPhysicalBODY::End_GameControl()\nNot all actions were performed\n\n");
    }
    m_Actions.clear();
    m_NextIndex = 0;
    if (m_pHooks != nullptr) m_pHooks->Set_GameLayer_Scale(m_SavedMapScale);
    return true;
}

// Resets the index together with the queue; an old index would skip the first of the actions
// queued next. The current delay is left running.
void CXaiPhysicalBODY::Clear_All_Actions() {
    m_Actions.clear();
    m_NextIndex = 0;
}

// Shows only the markers that the human player may see, so a computer unit's path does not give
// away tiles outside his vision. When everything is in vision the lists go through unfiltered.
bool CXaiPhysicalBODY::Enter_ai_MovementMode(GOID unit, const CXTileList& moveTiles, const CXTileList& attackTiles) {
    if (!Is_Ready_To_Use() || m_pHooks == nullptr || m_pGame == nullptr) return false;
    const CXwmVisionHandler& vision = m_pGame->Get_VisionHandler();
    if (vision.Is_All_In_Vision()) return m_pHooks->Enter_ai_MovementMode(unit, moveTiles, attackTiles);
    const POID human = m_pGame->Get_Human_Player_ID();
    // Keeps the order of the tiles. If none is in vision the list is empty, and the hook is called
    // all the same.
    const auto seen = [&vision, human](const CXTileList& tiles) {
        CXTileList kept;
        for (const CXRowCol& tile : tiles) {
            if (vision.Is_Tile_In_Vision(human, tile)) kept.push_back(tile);
        }
        return kept;
    };
    return m_pHooks->Enter_ai_MovementMode(unit, seen(moveTiles), seen(attackTiles));
}

// This and the other Play_ helpers use m_pGame without a check; Play_Action has made it before
// calling them.
void CXaiPhysicalBODY::Play_Camera_To(const CXPoint& point) const {
    if (CXWorldmapNode* pMap = m_pGame->Get_Worldmap_Node()) pMap->Set_Camera_Position(point);
}

void CXaiPhysicalBODY::Play_Camera_To_Tile(const CXRowCol& tile) const {
    if (const CXWorldmapNode* pMap = m_pGame->Get_Worldmap_Node()) Play_Camera_To(pMap->Get_Tile_Mid_Position_LUP(tile));
}

void CXaiPhysicalBODY::Play_Select_Tile(const CXRowCol& tile) const {
    if (m_pHooks != nullptr) m_pHooks->Activate_Tile(tile, false, CXPoint(0.0f, 0.0f));
}

void CXaiPhysicalBODY::Play_Zoom(float scale) const {
    const CXWorldmapNode* pMap = m_pGame->Get_Worldmap_Node();
    if (pMap != nullptr && pMap->Get_Renderer() != nullptr) pMap->Get_Renderer()->Set_GameLayer_Scale(scale);
}

// Plays one action by its kind. An object that no longer exists, such as a unit killed since the
// action was queued, makes the kinds that need it do nothing.
void CXaiPhysicalBODY::Play_Action(const CXaiAction& action) {
    if (m_pGame == nullptr) return;
    // The same id is looked up as a unit and as a settlement, since m_Object can hold either. The
    // kind decides which result is used.
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(action.m_Object);
    const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(action.m_Object);
    switch (action.m_Kind) {
        case E_AI_ACTION___CAMERA_TO_POINT: Play_Camera_To(action.m_Point); break;
        case E_AI_ACTION___CAMERA_TO_TILE: Play_Camera_To_Tile(action.m_Tile); break;
        case E_AI_ACTION___CAMERA_BETWEEN_UNITS: {
            const CXGameUnit* pSecond = m_pGame->Get_GameUnit_By_Index(action.m_SecondObject);
            if (pUnit == nullptr || pSecond == nullptr) break;
            // The midpoint of both units: x positions 100 and 300 put the camera at 200.
            Play_Camera_To(CXPoint((pUnit->m_MapPosition.x + pSecond->m_MapPosition.x) / 2.0f,
                                   (pUnit->m_MapPosition.y + pSecond->m_MapPosition.y) / 2.0f));
            break;
        }
        case E_AI_ACTION___SELECT_TILE: Play_Select_Tile(action.m_Tile); break;
        // The path goes in as move tiles with no attack tiles; SHOW_TARGET below does the reverse
        // with its single tile.
        case E_AI_ACTION___SHOW_PATH: Enter_ai_MovementMode(action.m_Object, action.m_Path, CXTileList()); break;
        case E_AI_ACTION___EXIT_MOVEMENTMODE:
            if (m_pHooks != nullptr) m_pHooks->Exit_ai_MovementMode();
            break;
        case E_AI_ACTION___SELECT_BUILDING:
            if (pBuilding != nullptr) Play_Select_Tile(pBuilding->m_Tile);
            break;
        case E_AI_ACTION___SELECT_UNIT:
            if (pUnit != nullptr) Play_Select_Tile(pUnit->m_Tile);
            break;
        case E_AI_ACTION___SHOW_TARGET:
            Enter_ai_MovementMode(action.m_Object, CXTileList(), CXTileList{action.m_Tile});
            Play_Zoom(C_Target_Zoom);
            break;
        // Undoes both effects of SHOW_TARGET, the marker and the zoom, so the two kinds belong
        // together in a queue.
        case E_AI_ACTION___HIDE_TARGET:
            if (m_pHooks != nullptr) m_pHooks->Exit_ai_MovementMode();
            Play_Zoom(C_Standard_Zoom);
            break;
        case E_AI_ACTION___CAMERA_TO_BUILDING:
            if (pBuilding != nullptr) Play_Camera_To_Tile(pBuilding->m_Tile);
            break;
        case E_AI_ACTION___CAMERA_TO_UNIT:
            if (pUnit != nullptr) Play_Camera_To_Tile(pUnit->m_Tile);
            break;
        case E_AI_ACTION___MOVE_UNIT: Play_Move(action); break;
        case E_AI_ACTION___BUILD_UNIT_JOIN_GROUP: Play_Build(action, true); break;
        case E_AI_ACTION___BUILD_UNIT: Play_Build(action, false); break;
        case E_AI_ACTION___BATTLE: Play_Battle(action); break;
        // NONE and FILLER end here. They show nothing, yet their duration still counts, which
        // makes them plain pauses.
        default: break;
    }
}

// Movement mode is left first, so the path markers are gone before the destination is selected and
// the unit starts to move.
void CXaiPhysicalBODY::Play_Move(const CXaiAction& action) const {
    if (m_pHooks != nullptr) m_pHooks->Exit_ai_MovementMode();
    Play_Select_Tile(action.m_Tile);
    if (CXGameAppHooks* pGameHooks = m_pGame->Get_AppHooks()) {
        pGameHooks->Move_GameObject(action.m_Object, action.m_Tile, E_UNITMOVE_TYPE___ORDERED, false);
    }
}

// Builds in the settlement m_Object for the brain's current player. With joinGroup the new unit is
// also put into a battle group of the zone it stands in, if there is one.
void CXaiPhysicalBODY::Play_Build(const CXaiAction& action, bool joinGroup) const {
    Play_Select_Tile(action.m_Tile);
    const POID player = m_pBrain->Get_Current_Player();
    CXGameUnit* pNew =
        m_pGame->Build_New_Unit(player, action.m_Object, action.m_UnitType, E_BUILDUNIT__WHO___AI, false);
    // The build can yield no unit, and then there is nothing to add to a group.
    if (!joinGroup || pNew == nullptr) return;
    {
        CXString line("aiPOID: ");
        line += player;
        line += " - unit built\n\n";
        const CXExtendedLoggingScope extended;
        Write_Log_Test(line);
    }
    const GOID id = pNew->m_ID;
    // The brain's list is older than the new unit, so it is rebuilt before the battle groups are
    // searched.
    m_pBrain->Build_UnitList();
    int zone = 0;
    int group = 0;
    // If the unit has no zone, or the player has no battle group there, it stays without a group.
    if (m_pGame->Get_GameUnit_GameZone(id, zone) &&
        m_pBrain->m_UnitMacro.Exist_BattleGroup_In_GameZone(player, zone, group, false)) {
        if (CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id)) {
            pUnit->m_bgInGroup = true;
            pUnit->m_bgID = group;
        }
    }
}

// Fights the battle and then shows its outcome: a conquest if the defender fell on a settlement
// tile, or floating texts if a human's unit survived. The hexagon markers come last in both cases.
void CXaiPhysicalBODY::Play_Battle(const CXaiAction& action) const {
    const GOID attacker = action.m_Object;
    const GOID defender = action.m_SecondObject;
    if (m_pHooks != nullptr) {
        m_pHooks->Sfx_Play_Battle(attacker, defender);
        m_pHooks->Clear_MoveAttack_HexagonMarkers();
    }
    const CXGameUnit* pAttacker = m_pGame->Get_GameUnit_By_Index(attacker);
    const CXGameUnit* pDefender = m_pGame->Get_GameUnit_By_Index(defender);
    if (pAttacker == nullptr || pDefender == nullptr) return;
    // Health, experience, tiles and owner are copied before Do_Battle changes them. The copies
    // serve the damage texts and markers, and the unit pointers are not used again after the
    // battle.
    const int attackerHealth = pAttacker->m_HealthPoints;
    const int defenderHealth = pDefender->m_HealthPoints;
    const int defenderExperiance = pDefender->m_Experiance;
    const CXRowCol attackerTile = pAttacker->m_Tile;
    const CXRowCol defenderTile = pDefender->m_Tile;
    const POID defenderOwner = pDefender->m_Owner;
    const int difficulty = m_pHooks != nullptr ? m_pHooks->Get_GamePlay_Data().m_Difficulty : 0;
    const POID player = m_pBrain->Get_Current_Player();
    const SXBattleDoneData result = m_pGame->Do_Battle(attacker, defender, difficulty);
    if ((result.m_AttackerKilled != 0 || result.m_DefenderKilled != 0) && m_pHooks != nullptr) {
        m_pHooks->Sfx_Queue_BattleDeath(250);
    }
    if (result.m_DefenderKilled != 0) {
        // A defender killed on open ground leads to no conquest; only one standing on a
        // settlement's tile loses it.
        if (m_pGame->Is_GameBuilding_Present_At_Tile(defenderTile)) {
            const GOID settlement = m_pGame->Get_GameBuilding_ID_At_Tile(defenderTile);
            const int gold =
                m_pHooks != nullptr ? m_pHooks->Get_Player_Gold___Building_Conquer(player, settlement, difficulty) : 0;
            // The settlement goes to the player before the garrison is built there in his name.
            m_pGame->Do_Building_Conquered(settlement, player, gold);
            int type = 0;
            const SGamePlay_ss4_Data play = m_pHooks != nullptr ? m_pHooks->Get_GamePlay_Data() : SGamePlay_ss4_Data{};
            // Without a provider, or when it names no garrison type, the settlement is taken
            // without a new unit.
            if (m_pProvider != nullptr &&
                m_pProvider->Get_UnitType_Garrison(play.m_Campaign, play.m_Scenario, player, type)) {
                m_pGame->Build_New_Unit(player, settlement, type, E_BUILDUNIT__WHO___AI, true);
            }
            m_pBrain->m_UnitMacro.Event_Building_Conquered_Check_For_BG_Splitting(attacker, player, settlement);
            // The human's vision is worked out again because a settlement has just changed hands.
            m_pGame->Get_VisionHandler().Update_Player_Vision(m_pGame->Get_Human_Player_ID());
        }
    } else {
        // The texts are for the human's own units only; battles between computer players show
        // none.
        const CXGamePlayer* pOwner = m_pGame->Get_GamePlayer(defenderOwner);
        if (pOwner != nullptr && pOwner->m_IsHuman) {
            Show_Battle_Texts(attacker, defender, attackerHealth, defenderHealth, defenderExperiance);
        }
    }
    if (m_pHooks != nullptr) {
        m_pHooks->Show_Player_Attacking_HexagonMarkers(result, attackerTile, attacker, defenderTile, defender,
                                                       m_pGame->Get_MapNode_ID());
    }
}

// Compares the values from before the battle with the units as they are now. The defender is
// expected to be alive; the attacker may be gone, and then only its text is left out.
void CXaiPhysicalBODY::Show_Battle_Texts(GOID attacker, GOID defender, int attackerHealthBefore,
                                         int defenderHealthBefore, int defenderExperianceBefore) const {
    const CXWorldmapNode* pMap = m_pGame->Get_Worldmap_Node();
    const CXGameUnit* pDefender = m_pGame->Get_GameUnit_By_Index(defender);
    if (m_pHooks == nullptr || pMap == nullptr || pDefender == nullptr) return;
    const float w = pMap->Get_Tile_Size().width;
    const float h = pMap->Get_Tile_Size().height;
    const CXPoint defenderCentre = pMap->Get_Tile_Mid_Position_LUP(pDefender->m_Tile);
    CXString experiance("+");
    // Only the gain is shown: experience going from 4 to 6 reads "+2 xp". A gain of zero is shown
    // too, unlike a loss of zero.
    experiance += pDefender->m_Experiance - defenderExperianceBefore;
    experiance += " xp";
    m_pHooks->Create_Battle_Text(E_AI_BATTLE_TEXT___EXPERIENCE,
                                 CXPoint(defenderCentre.x + w / 3.0f, defenderCentre.y + h / 3.0f), experiance);
    if (const CXGameUnit* pAttacker = m_pGame->Get_GameUnit_By_Index(attacker)) {
        // Health falling from 10 to 7 gives "-3 hp". An unhurt attacker gets no text.
        const int loss = attackerHealthBefore - pAttacker->m_HealthPoints;
        if (loss > 0) {
            const CXPoint centre = pMap->Get_Tile_Mid_Position_LUP(pAttacker->m_Tile);
            CXString text("-");
            text += loss;
            text += " hp";
            m_pHooks->Create_Battle_Text(E_AI_BATTLE_TEXT___ATTACKER_DAMAGE,
                                         CXPoint(centre.x, centre.y - (h * 0.5f + 3.0f)), text);
        }
    }
    // The text lies half a tile and 3 points from the defender's centre: with a tile height of 60,
    // y is lowered by 33.
    const int loss = defenderHealthBefore - pDefender->m_HealthPoints;
    if (loss > 0) {
        CXString text("-");
        text += loss;
        text += " hp";
        m_pHooks->Create_Battle_Text(E_AI_BATTLE_TEXT___DEFENDER_DAMAGE,
                                     CXPoint(defenderCentre.x, defenderCentre.y - (h * 0.5f + 3.0f)), text);
    }
}

}  // namespace qv
