// The main menu's and the campaign screen's buttons, except starting and continuing a game.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/CXGameServiceHelper.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbackForm.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"

namespace qv {
namespace {

// Number of score submissions the first test button makes before it stops responding.
constexpr int C_Test_Scores = 24;
constexpr int C_Test_Unlocks = E_ACHIEVEMENT_COUNT;
// Where the two share buttons would lead; nothing binds them.
constexpr const char* C_Share_Address_Network_1 = "https://ironvaunt.example/share/network-1";
constexpr const char* C_Share_Address_Network_2 = "https://ironvaunt.example/share/network-2";

void Show_Leaderboard(E_LEADERBOARD_INDEX index) { root.GameServiceHelper.Show__Leaderboard(index); }

CXScreenSceneHandler& Screens() { return rootInternal.Get_ScreenSceneHandler(); }

}  // namespace

// Starts from campaign 0, scenario 0. Mode 0 tells a new game from the continuation that the
// scenario completed window marks with 1.
void CallBack_GUI___ss2mainmenu__To_ss3campaign__MainCampaign(const SGUIEventData&) {
    APP.m_Campaign_Continue_Mode = 0;
    APP.m_NewGame_Campaign = 0;
    // The campaign data is updated before the screen change; position and scale follow once the
    // screen has been activated.
    APP.m_CampaignInfoRenderer.Update_For_Campaign(ss3campaign.Get_ID(), 0, 0, false, false);
    Screens().Activate_ScreenScene(&ss3campaign);
    APP.m_CampaignInfoRenderer.Set_Position_And_Scale(0, 0, CXPoint(0.0f, 65.0f), CAppSys::C_MENU_OVMAP_MAIN_SCALE);
    APP.m_gzMapHandler.Event_SS2_to_SS3__NewGame();
}

// Opening the window also requests a sign-in, so the separate sign-in button is a way to try
// again. The texts are prepared without waiting for a result from that request.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Show(const SGUIEventData&) {
    GUI_Set_Active_Window(&win_S2_WHighscore);
    APP.Prepare__WHighscore();
    root.GameServiceHelper.Prepare__Show_WHighscore();
    root.GameServiceHelper.SignIn();
    APP.m_gzMapHandler.Event_SS2_HighScore_Show();
}

// Must stay paired with the show callback, since the map handler is told about both opening and
// closing.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Hide(const SGUIEventData&) {
    win_S2_WHighscore.Set_Visible(false);
    APP.m_gzMapHandler.Event_SS2_HighScore_Hide();
}

// The four difficulty buttons count against the index order: easy is 3, medium 2, hard 1 and
// harder 0. The numbers are cast directly, so a change in the order of E_LEADERBOARD_INDEX would
// send the buttons to other boards.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadEasy(const SGUIEventData&) {
    Show_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(3));
}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadMedium(const SGUIEventData&) {
    Show_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(2));
}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHard(const SGUIEventData&) {
    Show_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(1));
}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHarder(const SGUIEventData&) {
    Show_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(0));
}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadAll(const SGUIEventData&) {
    root.GameServiceHelper.Show__Leaderboards_All();
}
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_SignIn(const SGUIEventData&) { root.GameServiceHelper.SignIn(); }
void CallBack_GUI___ss2mainmenu__Show_Achievements(const SGUIEventData&) {
    root.GameServiceHelper.Show__Achievements_All();
}

// The campaign map is hidden while the settings are open and returns in the hide callback. The sub
// window is activated after its parent, which leaves it as the active one.
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Show(const SGUIEventData&) {
    APP.m_CampaignInfoRenderer.Set_Visible(false);
    win_S3_WNewGameSettings.Set_Visible(true);
    GUI_Set_Active_Window(&win_S3_WNewGameSettings);
    GUI_Set_Active_Window(&win_S3_WNewGameSettings_WSubA);
    APP.m_gzMapHandler.Event_SS3_NewGameSettings_Show();
}

// Closes both settings windows, then reactivates the three windows of the campaign screen in
// order, so win_S3_03 is the last one made active.
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Hide(const SGUIEventData&) {
    win_S3_WNewGameSettings.Set_Visible(false);
    win_S3_WNewGameSettings_WSubA.Set_Visible(false);
    GUI_Set_Active_Window(&win_S3_01);
    GUI_Set_Active_Window(&win_S3_02);
    GUI_Set_Active_Window(&win_S3_03);
    APP.m_CampaignInfoRenderer.Set_Visible(true);
    APP.m_gzMapHandler.Event_SS3_NewGameSettings_Hide();
}

// The screen is switched before its window is made active and before any further menu action can
// be taken.
void CallBack_GUI___ss3campaign__To_ss2mainmenu(const SGUIEventData&) {
    Screens().Activate_ScreenScene(&ss2mainmenu);
    APP.m_gzMapHandler.Event_SS3_to_SS2();
    GUI_Set_Active_Window(&win_S2_01);
}

void CallBack_GUI___Shutdown_App(const SGUIEventData&) { APP.Shutdown(); }
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_To_CampaignMenu(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_01(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_02(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_03(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_04(const SGUIEventData&) {}
void CallBack_GUI___ss3campaign__GSTEST_ACH(const SGUIEventData&) {}
void CallBack_GUI___ss2mainmenu__Subwindow__Facebook(const SGUIEventData&) { rootInternal.OpenURL(C_Share_Address_Network_1); }
void CallBack_GUI___ss2mainmenu__Subwindow__GooglePlus(const SGUIEventData&) { rootInternal.OpenURL(C_Share_Address_Network_2); }
// Refreshes the window's own texts only; it neither signs in nor notifies the map handler as
// opening does.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Update(const SGUIEventData&) { APP.Prepare__WHighscore(); }

// Each press sends one score to the next leaderboard: the first sends 145 to index 0, the second
// 155 to index 1, and the 24th sends 375 to index 23. Further presses do nothing, and the static
// counter starts over only with the program.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test01(const SGUIEventData&) {
    static int uses = 0;
    if (uses >= C_Test_Scores) return;
    ++uses;
    root.GameServiceHelper.Submit_Score_To_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(uses - 1), 145 + 10 * (uses - 1));
}

// Unlocks one achievement per press in index order. The limit is E_ACHIEVEMENT_COUNT, so the last
// index used is one below it and the cast stays within the enumeration's counted range.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test02(const SGUIEventData&) {
    static int uses = 0;
    // Tested before the increment, so the counter stops at the limit and cannot run on with
    // further presses.
    if (uses >= C_Test_Unlocks) return;
    ++uses;
    root.GameServiceHelper.Unlock_Achievement(static_cast<E_ACHIEVEMENT_INDEX>(uses - 1));
}

// The continue button is set again on every return, so it can follow a change made since the main
// menu was last shown.
void CallBack_GUI___ss2mainmenu__Subwindow__CampaignMenu_To_MainMenu(const SGUIEventData&) {
    GUI_Set_Active_Window(&win_S2_01);
    Helper__CallBack_GUI___ss2mainmenu__Set_ContinueGame_Button();
}

}  // namespace qv
