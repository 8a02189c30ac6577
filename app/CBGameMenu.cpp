// Game menu, scenario end windows and tutorial tip windows.
#include "app/QVCallbacks.h"

namespace qv {

void CallBack_GUI___ss4gameplay__CampaignCompleted_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__CampaignCompleted_ShowLEAD(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__ScenarioCompleted_ShowLEAD(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Show_Achievements(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Show_Leaderboards(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__NO(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__YES(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Menu_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Menu_Show(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Backward(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Reset(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_AISpeed(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__NO(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__YES(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__NO(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__YES(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_ToggleHexGrid(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_ToggleMusic(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WMenu_ToggleSoundfx(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WTutorTip_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WTutorTip_ShowAllPages(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WTutorTip_DisableSystem(const SGUIEventData&) {}

}  // namespace qv
