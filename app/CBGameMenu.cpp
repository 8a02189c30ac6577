// Game menu, scenario end windows and tutorial tip windows.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "app/QVScenarioFlow.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

constexpr CXPoint C_Campaign_Map_At{0.0f, 65.0f};

CXTutorTipSystem& Tips() { return root.TutorTipSystem; }

void Open_Window(GXWindow& window) { rootInternal.Get_GUIHandler().Set_Active_Window(&window, true); }

// The window and the tip system's own state are changed together, so the system does not believe a
// tip is still showing.
void Hide_Tip_Window() {
    win_S4_WTutorTip.Set_Visible(false);
    Tips().Hide_Tip();
}

// Writes an on-off setting only when the radio's row differs from what is stored (row 0 is on).
void Write_Switch(const GXRadio& radio, int (*get)(), void (CAppSys::*set)(int) const) {
    const int wanted = radio.Get_Active_Row_Index() == 0 ? 1 : 0;
    if (wanted != get()) (APP.*set)(wanted);
}

// Used for answers that lead back to the menu; the tip system's disable question does not use it
// and closes without opening the menu.
void Back_To_Menu_From(GXWindow& confirm) {
    confirm.Set_Visible(false);
    Open_Window(win_S4_WMenu);
}

void Show_Browser_Tip() { Tips().Show_Tip(APP.Get_Human_Player_ID(), true); }

// Leaves the running game: no markers, no game, no object sprites.
void End_Running_Game() {
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
    root.GameHandler.End_Game();
    root.GameGFXItemHandler.Release_All_GFXItem();
}

// Read-all mode is set and the tips restarted before the first page is requested, so Show_Tip
// already works in the new mode. Both entry points, the menu and the tip window, go through here.
void Helper__CallBack_GUI___ss4gameplay__Read_All_Tips() {
    Tips().Set_ReadAll_Mode(true);
    Tips().Restart();
    Open_Window(win_S4_WHandlerTutorTipShow);
    Show_Browser_Tip();
}

}  // namespace

// Game menu.

void CallBack_GUI___ss4gameplay__Subwindow_Menu_Show(const SGUIEventData&) {
    Hide_Tip_Window();
    APP.Hide__Confirm_Windows();
    Open_Window(win_S4_WMenu);
    APP.Prepare__WMenu();
    root.AmbientSFXSystem.BaseGroup_Pause();
}

// Confirm windows belong to the menu and must go with it, otherwise a question would remain
// without its menu.
void CallBack_GUI___ss4gameplay__Subwindow_Menu_Hide(const SGUIEventData&) {
    APP.Hide__Confirm_Windows();
    win_S4_WMenu.Set_Visible(false);
    root.AmbientSFXSystem.BaseGroup_Unpause();
}

void CallBack_GUI___ss4gameplay__WMenu_ToggleMusic(const SGUIEventData&) {
    Write_Switch(radio_S4_WMenu_Music, &CAppSys::Get_Value__SDX_music, &CAppSys::Set_Value__SDX_music);
}

void CallBack_GUI___ss4gameplay__WMenu_ToggleSoundfx(const SGUIEventData&) {
    Write_Switch(radio_S4_WMenu_Soundfx, &CAppSys::Get_Value__SDX_soundfx, &CAppSys::Set_Value__SDX_soundfx);
}

void CallBack_GUI___ss4gameplay__WMenu_ToggleHexGrid(const SGUIEventData&) {
    Write_Switch(radio_S4_WMenu_HexGrid, &CAppSys::Get_Value__SDX_hexgrid, &CAppSys::Set_Value__SDX_hexgrid);
}

// The radio row is the stored speed itself, with no conversion as for the on-off settings.
// Reordering the rows would change the meaning of values already stored.
void CallBack_GUI___ss4gameplay__WMenu_AISpeed(const SGUIEventData&) {
    const int wanted = radio_S4_WMenu_AISpeed.Get_Active_Row_Index();
    if (wanted != CAppSys::Get_Value__SDX_aiSpeed()) APP.Set_Value__SDX_aiSpeed(wanted);
}

void CallBack_GUI___ss4gameplay__Show_Achievements(const SGUIEventData&) {
    root.GameServiceHelper.Show__Achievements_All();
}

void CallBack_GUI___ss4gameplay__Show_Leaderboards(const SGUIEventData&) {
    root.GameServiceHelper.Show__Leaderboards_All();
}

// Only asks the question. Nothing is restarted until the YES callback, and NO returns to the menu.
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario(const SGUIEventData&) {
    Open_Window(win_S4_WMenuConfirm_RestartScenario);
}

void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__YES(const SGUIEventData&) {
    Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();
}

void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__NO(const SGUIEventData&) {
    Back_To_Menu_From(win_S4_WMenuConfirm_RestartScenario);
}

void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem(const SGUIEventData&) {
    Open_Window(win_S4_WMenuConfirm_RestartTipSystem);
}

// The tips are restarted first and the menu is opened afterwards, so the player stays in the
// running game with the menu in front.
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__YES(const SGUIEventData&) {
    APP.Restart_TipSystem();
    Back_To_Menu_From(win_S4_WMenuConfirm_RestartTipSystem);
}

void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__NO(const SGUIEventData&) {
    Back_To_Menu_From(win_S4_WMenuConfirm_RestartTipSystem);
}

// Tutorial windows.

void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(const SGUIEventData&) {
    Helper__CallBack_GUI___ss4gameplay__Read_All_Tips();
}

void CallBack_GUI___ss4gameplay__WTutorTip_ShowAllPages(const SGUIEventData&) {
    Helper__CallBack_GUI___ss4gameplay__Read_All_Tips();
}

// The tip system is told that the question is showing; the tip itself is not closed here.
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(const SGUIEventData&) {
    Open_Window(win_S4_WTutorTipDisableConfirm);
    Tips().Event_ConfirmWindow_Show();
}

// Turns the system off and closes only the question. The NO answer closes the same window and
// changes no setting.
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__YES(const SGUIEventData&) {
    APP.Disable_TipSystem();
    win_S4_WTutorTipDisableConfirm.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__NO(const SGUIEventData&) {
    win_S4_WTutorTipDisableConfirm.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Backward(const SGUIEventData&) {
    if (Tips().m_Tip_Index == CXTutorTipSystem::C_All_Shown) Tips().m_Tip_Index = CXTutorTipSystem::C_Last_Page;
    // Page 0 is the lower end: pressing back there shows the same page again.
    if (Tips().m_Tip_Index > 0) --Tips().m_Tip_Index;
    Show_Browser_Tip();
}

void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(const SGUIEventData&) {
    // The bound lets the index go one step beyond C_Last_Page and no further, so repeated presses
    // at the end do not keep counting up.
    if (Tips().m_Tip_Index <= CXTutorTipSystem::C_Last_Page) ++Tips().m_Tip_Index;
    Show_Browser_Tip();
}

void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Reset(const SGUIEventData&) {
    Tips().ReadAll_Mode_Reset();
    Show_Browser_Tip();
}

// Undoes what opening the browser set up: the mode is switched off, the tip hidden and the browser
// window closed.
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(const SGUIEventData&) {
    Tips().Set_ReadAll_Mode(false);
    Hide_Tip_Window();
    win_S4_WHandlerTutorTipShow.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WTutorTip_Close(const SGUIEventData&) { Hide_Tip_Window(); }

void CallBack_GUI___ss4gameplay__WTutorTip_DisableSystem(const SGUIEventData&) { Hide_Tip_Window(); }

// Scenario end windows.

void CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(const SGUIEventData&) {
    int campaign = CAppSys::Get_Value__SDX_campaign();
    int scenario = CAppSys::Get_Value__SDX_scenario();
    // A finished campaign uses the ids kept when it was completed instead of the stored current
    // ones, which need not name that campaign any more.
    if (APP.m_CampaignCompleted) {
        campaign = APP.m_CampaignCompleted_Campaign;
        scenario = APP.m_CampaignCompleted_Scenario;
    }
    if (root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign) == nullptr) return;
    // Returns with the game still running, so the end window and its leaderboard button can use
    // the game's data. CampaignCompleted_Close ends the game later.
    if (APP.m_CampaignCompleted) {
        APP.Prepare_And_Open__CampaignCompleted_Window();
        return;
    }
    // Marks the campaign screen as a continuation; the main menu's new game button sets this to 0.
    APP.m_Campaign_Continue_Mode = 1;
    End_Running_Game();
    if (campaign != 0 && campaign != 1) return;
    // The map data is prepared before the screen is activated and its position and scale are set
    // afterwards, the same order as for a new campaign.
    APP.m_CampaignInfoRenderer.Update_For_Campaign(ss3campaign.Get_ID(), campaign, scenario, true, false);
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss3campaign);
    APP.m_CampaignInfoRenderer.Set_Position_And_Scale(campaign, scenario, C_Campaign_Map_At,
                                                     CAppSys::C_MENU_OVMAP_MAIN_SCALE);
    APP.m_gzMapHandler.Event_X_to_SS3(campaign, scenario, CAppSys::Get_Value__SDX_gzOwn());
}

// Takes scenario and difficulty from the running game and passes the current turn, so it has to be
// used before the game is ended.
void CallBack_GUI___ss4gameplay__ScenarioCompleted_ShowLEAD(const SGUIEventData&) {
    const SGamePlay_ss4_Data game = APP.Get_GamePlay_Data();
    root.GameServiceHelper.Show__Leaderboard_Scenario(game.m_Scenario, game.m_Difficulty, true,
                                                      root.GameHandler.Get_Turn());
}

// Passes the total campaign score where the scenario version passes the turn count.
void CallBack_GUI___ss4gameplay__CampaignCompleted_ShowLEAD(const SGUIEventData&) {
    const SGamePlay_ss4_Data game = APP.Get_GamePlay_Data();
    root.GameServiceHelper.Show__Leaderboard_Campaign(game.m_Campaign, game.m_Difficulty, true,
                                                      CAppSys::SDX_Helper__Get_Total_Campaign_Score());
}

// The game is ended here because the continue callback returned early for a finished campaign.
// Without it the old game and its sprites would still be there behind the main menu.
void CallBack_GUI___ss4gameplay__CampaignCompleted_Close(const SGUIEventData&) {
    End_Running_Game();
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss2mainmenu);
    APP.m_gzMapHandler.Event_SS4_to_SS2();
}

}  // namespace qv
