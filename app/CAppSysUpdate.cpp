// The frame update: transient windows closed by a touch, the intro clock, the member systems in
// their order, the death sound, the bars every 11th gameplay frame and the zoom keys.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/KeyCodes.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObject.h"
#include "game/CXGamePlayer.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// Leaves a window that is already hidden untouched, so Set_Visible is not called on it every
// frame.
void Hide_If_Visible(GXWindow& window) {
    if (window.Is_Visible()) window.Set_Visible(false);
}

}  // namespace

// Update_Gameplay and Update_Zoom_Keys use worldmapHexa001 without a null check, so they may run
// only after this returned true.
bool CAppSys::Is_Gameplay_Active() const { return ss4gameplay.Is_Active() && worldmapHexa001 != nullptr; }

// Runs on every frame in which a touch is down, not once per touch, so each step must tolerate
// repetition.
void CAppSys::Update_Touch_Closes_Windows() {
    // Step 2.2 to 2.4; the shield of the player in turn goes to the top bar with the widgets.
    win_S4_WMenuTutor.Set_Visible(false);
    win_S4_WTopbarTutor.Set_Visible(false);
    win_S4_WCloseMenuTutorTopbarTutor.Set_Visible(false);
    // Objectives and income windows also belong to the start of turn and the overview. They are
    // closed here only together with the completed window, so a touch does not take them away from
    // those displays.
    if (win_S4_WScenarioObjectivesCompleted.Is_Visible()) {
        win_S4_WScenarioObjectivesCompleted.Set_Visible(false);
        win_S4_WScenarioObjectives.Set_Visible(false);
        win_S4_WIncomeInfo.Set_Visible(false);
    }
    Hide_If_Visible(win_S4_WDiplomacyMessage);
    Hide_If_Visible(win_S4_WDiplomacyMessageAIplay);
    Hide_If_Visible(win_S4_WCompensationWar);
    Hide_If_Visible(win_S4_WBuildingConqueredNew);
}

// Needs the worldmap to exist. The item handler is updated first and its vision second, both for
// the same node.
void CAppSys::Update_Gameplay(float dt) {
    const CXID node = worldmapHexa001->Get_ID();
    root.GameGFXItemHandler.Update(m_HumanPlayer, m_PlayerInTurn, node, dt);
    root.GameGFXItemHandler.Update_For_Vision(m_HumanPlayer, node);
    m_IngameMinimap.Update(dt);
    if (m_aiPhysicalBODY.Is_GameControl_Active()) m_aiPhysicalBODY.Update_GameControl();
    Update_GUI_Object_Visibility();
    root.AmbientSFXSystem.Update();
    root.TutorTipSystem.Update();
}

// There is one slot for one sound: a flag, an id and a due time. The sound plays in the first
// frame whose time has reached the due time, so due 500 with frames at 490 and 507 plays at 507.
void CAppSys::Update_Death_Sound(int nowMilliseconds) {
    if (!m_DeathSound_Queued || nowMilliseconds < m_DeathSound_DueMilliseconds) return;
    // Cleared before playing, so the sound is started once and not again in the next frame.
    m_DeathSound_Queued = false;
    rootInternal.Get_SoundHandler().Play_Sound(m_DeathSound_ID);
}

// Without a human player object the gold label keeps its last value. The name line switches to the
// test text when extended logging is on.
void CAppSys::Update_Bars() {
    ++m_BarRefreshes;
    if (const CXGamePlayer* pHuman = root.GameHandler.Get_GamePlayer(m_HumanPlayer)) {
        label_S4_WMainTop_Gold.Set_Text(CXString(pHuman->m_Gold));
    }
    label_S4_WMainBottom_Name.Set_Text(Is_Extended_Logging_On() ? Get_WMainBottom_Active_GameObject_Info_Text__TestMode()
                                                                : Get_WMainBottom_Active_GameObject_Info_Text());
    // The unit and settlement figures of the bottom bar come with its widgets.
}

// Works as long as the key is held, since it asks for the key state each frame. If both keys are
// down, zooming in wins.
void CAppSys::Update_Zoom_Keys() const {
    CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer();
    if (pRenderer == nullptr) return;
    if (rootInternal.IsKeyDown(KEY_1)) {
        pRenderer->Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_IN);
    } else if (rootInternal.IsKeyDown(KEY_2)) {
        pRenderer->Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_OUT);
    }
}

// The order of the steps matters: game systems run before the window visibility is derived from
// them, and the time is read once before them. A death sound queued during this frame is therefore
// compared with the time from the frame's start.
bool CAppSys::Update(float dt) {
    // Step 1.
    if (win_S4_WDoBattle.Is_Visible() && !root.GameHandler.Exist_Active_Unit()) Hide__DoBattle_Windows();
    // Step 2.
    if (rootInternal.Is_Touch_Down()) Update_Touch_Closes_Windows();
    // Step 3.
    const int now = rootInternal.Get_TimeHandler().Get_Elapsed_Time().Get_Whole_Milliseconds();
    // Step 4.
    if (ss1intro.Is_Active()) {
        m_IntroTime += dt;
        Update_Intro_Timeline();
    }
    // Step 5.
    root.GFXTempSpawnHandler.Update();
    root.GameZoneBorderHandler.Update(dt);
    root.GameGFXExtrasHandler.Update(dt);
    root.GameHandler.Update(dt);
    // Step 6.
    if (Is_Gameplay_Active()) Update_Gameplay(dt);
    // Step 7.
    Update_Death_Sound(now);
    // Step 8.
    Update_Info_Texts();
    // Step 9.
    if (Is_Gameplay_Active()) {
        // The counter starts a refresh at 0 and wraps, so with 11 frames the values 1 to 10 pass
        // without one. It stands still outside gameplay.
        if (m_BarCounter == 0) Update_Bars();
        m_BarCounter = (m_BarCounter + 1) % C_Bar_Refresh_Frames;
        Update_Zoom_Keys();
    }
    // Step 10.
    m_ErrorCorrectHandler.Update(dt);
    return true;
}

// Derives from the current state whether the heal popup should be open, then acts only on a
// change. The popup needs an active, damaged unit of the human player at a place that allows
// healing, and gold for at least one health point.
void CAppSys::Update_GUI_Object_Visibility() {
    CXGameHandler& game = root.GameHandler;
    bool wanted = game.Exist_Active_Unit() && !win_S4_WMenu.Is_Visible() && !win_S4_WScenarioObjectives.Is_Visible() &&
                  !win_S4_WStartScnUnitsModify.Is_Visible() && !win_S4_WBuildUnit.Is_Visible();
    // The costlier unit checks run only when the window checks passed. The null test must stay
    // ahead of the owner test, which reads through the pointer.
    if (wanted) {
        const CXGameObject* pUnit = game.Get_Active_GameObject();
        const GOID id = game.Get_Active_GameObject_ID();
        wanted = pUnit != nullptr && pUnit->m_Owner == m_HumanPlayer && !game.Has_GameObject_Max_HealthPoints(id) &&
                 game.HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(id) &&
                 game.HealUnitDamage_Numof_New_HP_Affordable(id, E_UNIT_HEALING___GOLD) >= 1;
    }
    if (win_S4_WGameObjectPopup.Is_Visible() && !wanted) {
        win_S4_WGameObjectPopup.Set_Visible(false);
    } else if (!win_S4_WGameObjectPopup.Is_Visible() && wanted) {
        // Reached only in the frame in which the popup appears, so the icon pulses once per
        // appearance and not continuously.
        win_S4_WGameObjectPopup.Set_Visible(true);
        rootInternal.Get_GUIHandler().Set_Active_Window(&win_S4_WGameObjectPopup, true);
        GXNodeAction pulse;
        pulse.kind = 1;
        pulse.duration = 0.35f;
        pulse.amount = 0.5f;
        pulse.repeatCount = 2;
        btn_S4_WGameObjectPopup_01.Run_Action_On_Icon(pulse);
    }
    // The heal windows depend on the popup, so they close with it even when something else hid the
    // popup.
    if (!win_S4_WGameObjectPopup.Is_Visible()) {
        Hide_If_Visible(win_S4_WHealUnit_EXP);
        Hide_If_Visible(win_S4_WHealUnit_REC);
    }
    // The heal windows' labels are filled here once their widgets exist.
    if (!game.Exist_Active_Building()) {
        Hide_If_Visible(win_S4_WBuildingInfo);
        Hide_If_Visible(win_S4_WBuildingRuinInfo);
    }
}

}  // namespace qv
