// Turn flow, scenario start, continue, restart and leaving, turn and scenario information windows.
#include "app/QVCallbacks.h"

namespace qv {

// This handler and those below it have empty bodies. Each takes the same event argument as the
// other GUI callbacks, left unnamed because it isn't read, so calling one changes no state.
void CallBack_GUI___ss2mainmenu__Continue_Saved_Game(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__End_Turn(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Restart_Scenario(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_ActivateUnit(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_No(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_Yes(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioObjectivesCompleted_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Achievements(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_MapGZToggle(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Show(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_StartTurnInfo_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__To_ss2mainmenu(const SGUIEventData&) {}

}  // namespace qv
