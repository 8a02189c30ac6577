// What the turn flow hands to parts of the gameplay screen that are built apart: the tutorial,
// the transfer window, the computer-turn message boxes, the game-over window and the movement
// mode.
#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"

namespace qv {

// Passes plain function calls on to the objects that do the work, so the turn flow needs no
// knowledge of their classes. Tips go to the tutorial system in root, and window, transfer and
// movement calls go to APP. The message boxes are reached through global pointers that can be
// null, and a call for a missing box does nothing.
void Tutorial_Start_ShowTip_Delay() { root.TutorTipSystem.Start_ShowTip_Delay(); }
void Tutorial_On_Event_Start_Turn() { root.TutorTipSystem.On_Event_Start_Turn(); }
void Tutorial_On_Event_Continue_Game() { root.TutorTipSystem.On_Event_Continue_Game(); }
void Tutorial_Restart() { root.TutorTipSystem.Restart(); }
void Tutorial_Hide_Tip() { root.TutorTipSystem.Hide_Tip(); }
void Tutorial_Show_Tutorial_Window() { APP.Show_Tutorial_Window(); }
void Tutorial_Show_BarsTutor_Windows() { APP.Show_BarsTutor_Windows(); }
void Transfer_Make_Manual__listUnitData_default() { APP.Make_Manual__listUnitData_default(); }
void Hide_Computer_Turn_Message_Box() {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Hide(true);
}
// Covers both boxes, the one for the computer's turn and the war message. Either may be missing,
// since each call tests its own pointer.
void Hide_Computer_Turn_Message_Boxes() {
    Hide_Computer_Turn_Message_Box();
    Computer_Turn_Hide_War_Message();
}
void Computer_Turn_Event_WStartNewTurn_Show() {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Event_WStartNewTurn_Show();
}
// Lets a caller find out beforehand whether a war message can appear, because showing one without
// a box has no effect and reports nothing.
bool Exists_War_Message_Box() { return pLayerSS4_MsgBoxAIMsgWar != nullptr; }
void Computer_Turn_Show_War_Message(POID declarer) {
    if (pLayerSS4_MsgBoxAIMsgWar != nullptr) pLayerSS4_MsgBoxAIMsgWar->Show(declarer);
}
void Computer_Turn_Hide_War_Message() {
    if (pLayerSS4_MsgBoxAIMsgWar != nullptr) pLayerSS4_MsgBoxAIMsgWar->Hide();
}
void Open_GameOver_Window(int campaign, int scenario, int difficulty) {
    APP.Prepare_And_Open__GameOver_Window(campaign, scenario, difficulty);
}
void Map_Enter_MovementMode(GOID unit) { APP.Enter_MovementMode(unit); }

}  // namespace qv
