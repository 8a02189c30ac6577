// Turn flow, scenario start, continue, restart and leaving, turn and scenario information windows.
#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "app/QVScenarioFlow.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

void CallBack_GUI___ss2mainmenu__Continue_Saved_Game(const SGUIEventData&) {
    Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game();
}

void CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(const SGUIEventData&) {
    Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(
        radio_S3_WNewGameSettings_Difficulty.Get_Active_Row_Index());
}

void CallBack_GUI___ss4gameplay__End_Turn(const SGUIEventData&) {
    win_S4_WTutorTip.Set_Visible(false);
    Tutorial_Hide_Tip();
    rootInternal.Get_GUIHandler().Set_Active_Window(&win_S4_WEndTurnConfirm, true);
    const int left = root.GameHandler.Get_Numof_GameUnit_Movepoints_Over_Zero(APP.m_HumanPlayer, true);
    label_S4_WEndTurnConfirm__UnitNotMoved.Set_Text(CXString("Units left to move this turn: ") + CXString(left) + "\n");
    btn_S4_WEndTurnConfirm__UnitNotMoved.Set_Enabled(left > 0);
}

void CallBack_GUI___ss4gameplay__Restart_Scenario(const SGUIEventData&) {
    Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();
}

void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_ActivateUnit(const SGUIEventData&) {
    CXGameHandler& game = root.GameHandler;
    GOID unit = 0;
    if (!game.Get_Random_GameUnit_Movepoints_Over_Zero(APP.m_HumanPlayer, unit, true)) return;
    const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return;
    APP.Activate_Tile(pUnit->m_Tile, true, CXPoint(0.0f, 0.0f));
    Map_Enter_MovementMode(unit);
    win_S4_WEndTurnConfirm.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_No(const SGUIEventData&) {
    win_S4_WEndTurnConfirm.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_Yes(const SGUIEventData&) {
    win_S4_WEndTurnConfirm.Set_Visible(false);
    // The human's leave of the movement mode and the computer's are one.
    APP.Exit_ai_MovementMode();
    if (APP.Check_And_Handle_ScenarioCompleted()) return;
    APP.End_Turn__For_Player();
    root.GameHandler.Deactivate_GameObject();
}

void CallBack_GUI___ss4gameplay__Subwindow_ScenarioObjectivesCompleted_Hide(const SGUIEventData&) {
    win_S4_WMainBottom.Set_Visible(true);
    win_S4_WScenarioObjectivesCompleted.Set_Visible(false);
    win_S4_WScenarioObjectives.Set_Visible(false);
    win_S4_WIncomeInfo.Set_Visible(false);
    rootInternal.Get_GUIHandler().Set_Active_Window(&win_S4_WMainMenu, true);
}

void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Achievements(const SGUIEventData&) {
    root.GameServiceHelper.Show__Achievements_All();
}

void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(const SGUIEventData&) {
    APP.Hide_WScenarioOverview_And_Set_Data();
    if (root.GameHandler.Get_Turn() != 1 || CAppSys::Get_Value__SDX_adjustableUnitsModifyWindow() != 1) return;
    APP.Set_Value__SDX_adjustableUnitsModifyWindow(0);
    if (CAppSys::Get_Value__SDX_scenario() == 0) Tutorial_Show_BarsTutor_Windows();
    Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init();
}

void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_MapGZToggle(const SGUIEventData&) {
    CXIngameScenarioMap& map = APP.m_IngameScenarioMap;
    map.Set_GZ_Visible(!map.Is_GZ_Visible());
}

void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Show(const SGUIEventData&) {
    win_S4_WTutorTip.Set_Visible(false);
    Tutorial_Hide_Tip();
    APP.Show_WScenarioOverview_And_Set_Data();
}

void CallBack_GUI___ss4gameplay__Subwindow_StartTurnInfo_Hide(const SGUIEventData&) { APP.Hide_WStartTurnInfo(); }

void CallBack_GUI___ss4gameplay__To_ss2mainmenu(const SGUIEventData&) { Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu(); }

}  // namespace qv
