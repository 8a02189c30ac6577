// Main menu and campaign screen actions.
#include "app/QVCallbacks.h"

namespace qv {

void CallBack_GUI___ss2mainmenu__Show_Achievements(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Show(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadAll(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadEasy(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHard(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHarder(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadMedium(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_SignIn(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__To_ss3campaign__MainCampaign(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Show(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__To_ss2mainmenu(const SGUIEventData&) {}
void CallBack_GUI___Shutdown_App(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_To_CampaignMenu(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_01(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_02(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_03(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_04(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__GSTEST_ACH(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__Facebook(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__GooglePlus(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Update(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test01(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test02(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__CampaignMenu_To_MainMenu(const SGUIEventData&) {}

}  // namespace qv
