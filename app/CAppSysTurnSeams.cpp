// What the turn flow hands to parts of the gameplay screen that are built apart: the tutorial,
// the transfer window, the computer-turn message boxes, the game-over window and the movement
// mode. Each step takes the operation its class offers and does nothing until the class has it.
#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"

namespace qv {
namespace {

template <class Tips>
void Tips_Start_ShowTip_Delay(Tips& tips) {
    if constexpr (requires { tips.Start_ShowTip_Delay(); }) tips.Start_ShowTip_Delay();
}
template <class Tips>
void Tips_On_Event_Start_Turn(Tips& tips) {
    if constexpr (requires { tips.On_Event_Start_Turn(); }) tips.On_Event_Start_Turn();
}
template <class Tips>
void Tips_On_Event_Continue_Game(Tips& tips) {
    if constexpr (requires { tips.On_Event_Continue_Game(); }) tips.On_Event_Continue_Game();
}
template <class Tips>
void Tips_Restart(Tips& tips) {
    if constexpr (requires { tips.Restart(); }) tips.Restart();
}
template <class Tips>
void Tips_Hide_Tip(Tips& tips) {
    if constexpr (requires { tips.Hide_Tip(); }) tips.Hide_Tip();
}

template <class App>
void App_Show_Tutorial_Window(App& app) {
    if constexpr (requires { app.Show_Tutorial_Window(); }) app.Show_Tutorial_Window();
}
template <class App>
void App_Show_BarsTutor_Windows(App& app) {
    if constexpr (requires { app.Show_BarsTutor_Windows(); }) app.Show_BarsTutor_Windows();
}
template <class App>
void App_Make_Manual__listUnitData_default(App& app) {
    if constexpr (requires { app.Make_Manual__listUnitData_default(); }) app.Make_Manual__listUnitData_default();
}
template <class App>
void App_Open_GameOver_Window(App& app, int campaign, int scenario, int difficulty) {
    if constexpr (requires { app.Prepare_And_Open__GameOver_Window(campaign, scenario, difficulty); }) {
        app.Prepare_And_Open__GameOver_Window(campaign, scenario, difficulty);
    }
}
template <class App>
void App_Enter_MovementMode(App& app, GOID unit) {
    if constexpr (requires { app.Enter_MovementMode(unit); }) app.Enter_MovementMode(unit);
}

template <class Box>
void Box_Hide(Box* pBox) {
    if (pBox == nullptr) return;
    if constexpr (requires { pBox->Hide(true); }) {
        pBox->Hide(true);
    } else if constexpr (requires { pBox->Hide(); }) {
        pBox->Hide();
    }
}
template <class Box>
void Box_Event_WStartNewTurn_Show(Box* pBox) {
    if constexpr (requires { pBox->Event_WStartNewTurn_Show(); }) {
        if (pBox != nullptr) pBox->Event_WStartNewTurn_Show();
    }
}
template <class Box>
void Box_Show(Box* pBox, POID player) {
    if constexpr (requires { pBox->Show(player); }) {
        if (pBox != nullptr) pBox->Show(player);
    }
}

}  // namespace

void Tutorial_Start_ShowTip_Delay() { Tips_Start_ShowTip_Delay(root.TutorTipSystem); }
void Tutorial_On_Event_Start_Turn() { Tips_On_Event_Start_Turn(root.TutorTipSystem); }
void Tutorial_On_Event_Continue_Game() { Tips_On_Event_Continue_Game(root.TutorTipSystem); }
void Tutorial_Restart() { Tips_Restart(root.TutorTipSystem); }
void Tutorial_Hide_Tip() { Tips_Hide_Tip(root.TutorTipSystem); }
void Tutorial_Show_Tutorial_Window() { App_Show_Tutorial_Window(APP); }
void Tutorial_Show_BarsTutor_Windows() { App_Show_BarsTutor_Windows(APP); }
void Transfer_Make_Manual__listUnitData_default() { App_Make_Manual__listUnitData_default(APP); }
void Hide_Computer_Turn_Message_Box() { Box_Hide(pLayerSS4_MsgBoxAIplay); }
void Hide_Computer_Turn_Message_Boxes() {
    Box_Hide(pLayerSS4_MsgBoxAIplay);
    Box_Hide(pLayerSS4_MsgBoxAIMsgWar);
}
void Computer_Turn_Event_WStartNewTurn_Show() { Box_Event_WStartNewTurn_Show(pLayerSS4_MsgBoxAIplay); }
bool Exists_War_Message_Box() { return pLayerSS4_MsgBoxAIMsgWar != nullptr; }
void Computer_Turn_Show_War_Message(POID declarer) { Box_Show(pLayerSS4_MsgBoxAIMsgWar, declarer); }
void Computer_Turn_Hide_War_Message() { Box_Hide(pLayerSS4_MsgBoxAIMsgWar); }
void Open_GameOver_Window(int campaign, int scenario, int difficulty) {
    App_Open_GameOver_Window(APP, campaign, scenario, difficulty);
}
void Map_Enter_MovementMode(GOID unit) { App_Enter_MovementMode(APP, unit); }

}  // namespace qv
