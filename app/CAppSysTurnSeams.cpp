// What the turn flow hands to parts of the gameplay screen that are built apart: the tutorial,
// the transfer window, the computer-turn message boxes, the game-over window and the movement
// mode. Until they are, each step does nothing.
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/QVTurnFlowWindows.h"

namespace qv {

void Tutorial_Start_ShowTip_Delay() {}
void Tutorial_On_Event_Start_Turn() {}
void Tutorial_On_Event_Continue_Game() {}
void Tutorial_Restart() {}
void Tutorial_Hide_Tip() {}
void Tutorial_Show_Tutorial_Window() {}
void Tutorial_Show_BarsTutor_Windows() {}
void Transfer_Make_Manual__listUnitData_default() {}
void Hide_Computer_Turn_Message_Boxes() {}
void Computer_Turn_Event_WStartNewTurn_Show() {}
bool Exists_War_Message_Box() { return pLayerSS4_MsgBoxAIMsgWar != nullptr; }
void Computer_Turn_Show_War_Message(POID) {}
void Computer_Turn_Hide_War_Message() {}
void Open_GameOver_Window(int, int, int) {}
void Enter_Movement_Mode(GOID) {}

}  // namespace qv
