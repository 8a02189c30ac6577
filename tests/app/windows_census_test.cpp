// The census of the built windows against the layouts: the windows in build order with their
// looks and control counts, every tap binding and touch sound, the background sprites, the text
// nodes and the globals that stay unbuilt. The expected values are written out here, not read
// from the layout rows.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "app/QVWindowLayout.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXTextureHandler.h"
#include "tests/app/windows_catalogue.h"
#include "tests/app/windows_fixture.h"

namespace app_test {
namespace {

using namespace qv;

// One expected tap binding. The tables below list widgets of different kinds, such as buttons,
// radios, lists and image grids, through their common base, since the callback and the touch sound
// are read from there.
struct SBinding {
    GXConfigurableParent* pWidget;
    const char* pName;
    // Callbacks are compared by address and gathered in a set, so two widgets that share one
    // function count as one distinct callback.
    GXEventCallback pCallback;
    // False asks for more than a cleared flag: the stored sound ID must then be 0 as well.
    bool sound;
};

// Pastes the name onto the shared prefix, so CB(ss4gameplay__DoBattle) becomes
// &CallBack_GUI___ss4gameplay__DoBattle. A misspelt name stops the build instead of failing a
// test. The macro is dropped after the two tables because its short name could clash with other
// code.
#define CB(name) &CallBack_GUI___##name
// Has 16 rows but 15 distinct callbacks: btn_S3_W01_BriefingOngoingGameContinue and
// btn_S3_WNewGameSettings_Continue both start the campaign through the same function. The
// expectation is the pair in the row and not a likeness of names; the Hardest button, for example,
// goes with ShowLeadHarder.
const std::vector<SBinding>& Menu_Bindings() {
    static const std::vector<SBinding> rows = {
        {&btn_S2_W01_ContinueGame, "btn_S2_W01_ContinueGame", CB(ss2mainmenu__Continue_Saved_Game), true},
        {&btn_S2_W01_NewGame, "btn_S2_W01_NewGame", CB(ss2mainmenu__To_ss3campaign__MainCampaign), true},
        {&btn_S2_W01_Highscore, "btn_S2_W01_Highscore", CB(ss2mainmenu__Subwindow_Highscore_Show), true},
        {&btn_S2_W01_Tutorial, "btn_S2_W01_Tutorial", CB(ss2mainmenu__Show_Achievements), true},
        {&btn_S2_WHighscore_Close, "btn_S2_WHighscore_Close", CB(ss2mainmenu__Subwindow_Highscore_Hide), true},
        {&btn_S2_WHighscore_ShowDiff_Easier, "btn_S2_WHighscore_ShowDiff_Easier",
         CB(ss2mainmenu__Subwindow_Highscore_ShowLeadEasy), true},
        {&btn_S2_WHighscore_ShowDiff_Medium, "btn_S2_WHighscore_ShowDiff_Medium",
         CB(ss2mainmenu__Subwindow_Highscore_ShowLeadMedium), true},
        {&btn_S2_WHighscore_ShowDiff_Hard, "btn_S2_WHighscore_ShowDiff_Hard",
         CB(ss2mainmenu__Subwindow_Highscore_ShowLeadHard), true},
        {&btn_S2_WHighscore_ShowDiff_Hardest, "btn_S2_WHighscore_ShowDiff_Hardest",
         CB(ss2mainmenu__Subwindow_Highscore_ShowLeadHarder), true},
        {&btn_S2_WHighscore_ShowAll, "btn_S2_WHighscore_ShowAll", CB(ss2mainmenu__Subwindow_Highscore_ShowLeadAll), true},
        {&btn_S2_WHighscore_SignIn, "btn_S2_WHighscore_SignIn", CB(ss2mainmenu__Subwindow_Highscore_SignIn), false},
        {&btn_S3_W01_NewGameContinue, "btn_S3_W01_NewGameContinue", CB(ss3campaign__Subwindow_NewGameSettings_Show),
         true},
        {&btn_S3_W01_BriefingOngoingGameContinue, "btn_S3_W01_BriefingOngoingGameContinue",
         CB(ss3campaign__Start_Campaign_Goto__ss4gameplay), true},
        {&btn_S3_W01_Back, "btn_S3_W01_Back", CB(ss3campaign__To_ss2mainmenu), true},
        {&btn_S3_WNewGameSettings_Continue, "btn_S3_WNewGameSettings_Continue",
         CB(ss3campaign__Start_Campaign_Goto__ss4gameplay), true},
        {&btn_S3_WNewGameSettings_Back, "btn_S3_WNewGameSettings_Back", CB(ss3campaign__Subwindow_NewGameSettings_Hide),
         true},
    };
    return rows;
}

// Has 75 rows and 74 distinct callbacks, because the Continue and Close buttons of the scenario
// overview share one function. The six rows with sound are the five main menu buttons and
// btn_S4_WDoBattle_ANo. A new tappable gameplay control needs a row here, or Expect_Bindings
// reports it as left over.
const std::vector<SBinding>& Gameplay_Bindings() {
    static const std::vector<SBinding> rows = {
        {&btn_S4_WMainMenu_01, "btn_S4_WMainMenu_01", CB(ss4gameplay__NextUnit), true},
        {&btn_S4_WMainMenu_02, "btn_S4_WMainMenu_02", CB(ss4gameplay__End_Turn), true},
        {&btn_S4_WMainMenu_03, "btn_S4_WMainMenu_03", CB(ss4gameplay__Subwindow_ScenarioOverview_Show), true},
        {&btn_S4_WMainMenu_04, "btn_S4_WMainMenu_04", CB(ss4gameplay__Subwindow_Menu_Show), true},
        {&btn_S4_WMainMenu_05, "btn_S4_WMainMenu_05", CB(ss4gameplay__Subwindow_Diplomacy_Show), true},
        {&btn_S4_WGameObjectPopup_01, "btn_S4_WGameObjectPopup_01", CB(ss4gameplay__WGameObjectPopup_HealUnit), false},
        {&btn_S4_WMenu_Close, "btn_S4_WMenu_Close", CB(ss4gameplay__Subwindow_Menu_Hide), false},
        {&btn_S4_WMenu_MainMenuCampaigns, "btn_S4_WMenu_MainMenuCampaigns", CB(ss4gameplay__To_ss2mainmenu), false},
        {&btn_S4_WMenu_RestartScenario, "btn_S4_WMenu_RestartScenario",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario), false},
        {&btn_S4_WMenu_Achievements, "btn_S4_WMenu_Achievements", CB(ss4gameplay__Show_Achievements), false},
        {&btn_S4_WMenu_Leaderboards, "btn_S4_WMenu_Leaderboards", CB(ss4gameplay__Show_Leaderboards), false},
        {&btn_S4_WMenu_ReadAllTutorials, "btn_S4_WMenu_ReadAllTutorials",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials), false},
        {&btn_S4_WMenu_RestartTipsystem, "btn_S4_WMenu_RestartTipsystem",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem), false},
        {&radio_S4_WMenu_Soundfx, "radio_S4_WMenu_Soundfx", CB(ss4gameplay__WMenu_ToggleSoundfx), false},
        {&radio_S4_WMenu_Music, "radio_S4_WMenu_Music", CB(ss4gameplay__WMenu_ToggleMusic), false},
        {&radio_S4_WMenu_HexGrid, "radio_S4_WMenu_HexGrid", CB(ss4gameplay__WMenu_ToggleHexGrid), false},
        {&radio_S4_WMenu_AISpeed, "radio_S4_WMenu_AISpeed", CB(ss4gameplay__WMenu_AISpeed), false},
        {&btn_S4_WMenuConfirm_RestartScenario__Yes, "btn_S4_WMenuConfirm_RestartScenario__Yes",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__YES), false},
        {&btn_S4_WMenuConfirm_RestartScenario__No, "btn_S4_WMenuConfirm_RestartScenario__No",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__NO), false},
        {&btn_S4_WMenuConfirm_RestartTipSystem__Yes, "btn_S4_WMenuConfirm_RestartTipSystem__Yes",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__YES), false},
        {&btn_S4_WMenuConfirm_RestartTipSystem__No, "btn_S4_WMenuConfirm_RestartTipSystem__No",
         CB(ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__NO), false},
        {&btn_S4_WHealUnit_Heal, "btn_S4_WHealUnit_Heal", CB(ss4gameplay__WHealUnit_Heal_Experianced), false},
        {&btn_S4_WDoBattle_AYes, "btn_S4_WDoBattle_AYes", CB(ss4gameplay__DoBattle), false},
        {&btn_S4_WDoBattle_ANo, "btn_S4_WDoBattle_ANo", CB(ss4gameplay__CancelBattle), true},
        {&btn_S4_WBuildingInfo_Close, "btn_S4_WBuildingInfo_Close", CB(ss4gameplay__WBuildingInfo_Close), false},
        {&btn_S4_WBuildingInfo_OpenBuildUnitWindow, "btn_S4_WBuildingInfo_OpenBuildUnitWindow",
         CB(ss4gameplay__WBuildUnit_Show), false},
        {&btn_S4_WBuildingRuinInfo_Close, "btn_S4_WBuildingRuinInfo_Close", CB(ss4gameplay__WBuildingRuinInfo_Close),
         false},
        {&btn_S4_WBuildingRuinInfo_BuildMilitaryCamp, "btn_S4_WBuildingRuinInfo_BuildMilitaryCamp",
         CB(ss4gameplay__WBuildingRuinInfo_BuildMilitaryCamp), false},
        {&btn_S4_WBuildUnit_Close, "btn_S4_WBuildUnit_Close", CB(ss4gameplay__WBuildUnit_Hide), false},
        {&btn_S4_WBuildUnit_Build, "btn_S4_WBuildUnit_Build", CB(ss4gameplay__WBuildUnit_Build), false},
        {&imgGrid_S4_WBuildunit_Back, "imgGrid_S4_WBuildunit_Back", CB(ss4gameplay__WBuildUnit_Switch_ActiveUnitType),
         false},
        {&btn_S4_WGameObjectActivationChoice_Unit, "btn_S4_WGameObjectActivationChoice_Unit",
         CB(ss4gameplay__WGameObjectActivationChoice_Unit), false},
        {&btn_S4_WGameObjectActivationChoice_Building, "btn_S4_WGameObjectActivationChoice_Building",
         CB(ss4gameplay__WGameObjectActivationChoice_Building), false},
        {&btn_S4_WBuildingTakeConfirm_Conquer, "btn_S4_WBuildingTakeConfirm_Conquer",
         CB(ss4gameplay__WBuildingTakeConfirm_Pillage), false},
        {&btn_S4_WBuildingTakeConfirm_Raze, "btn_S4_WBuildingTakeConfirm_Raze",
         CB(ss4gameplay__WBuildingTakeConfirm_Raze), false},
        {&btn_S4_WBuildingTakeConfirm_Cancel, "btn_S4_WBuildingTakeConfirm_Cancel",
         CB(ss4gameplay__WBuildingTakeConfirm_Cancel), false},
        {&btn_S4_WBuildingConqueredNew_Close, "btn_S4_WBuildingConqueredNew_Close",
         CB(ss4gameplay__WBuildingConqueredNew_Close), false},
        {&btn_S4_WDiplomacy_Close, "btn_S4_WDiplomacy_Close", CB(ss4gameplay__Subwindow_Diplomacy_Hide), false},
        {&list_S4_WDiplomacy_Player, "list_S4_WDiplomacy_Player", CB(ss4gameplay__Subwindow_Diplomacy_List), false},
        {&btn_S4_WDiplomacy_DeclareWar, "btn_S4_WDiplomacy_DeclareWar", CB(ss4gameplay__Subwindow_Diplomacy_DeclareWar),
         false},
        {&btn_S4_WDiplomacyConfirm_YourAction__Yes, "btn_S4_WDiplomacyConfirm_YourAction__Yes",
         CB(ss4gameplay__WDiplomacyConfirm_YourAction__YES), false},
        {&btn_S4_WDiplomacyConfirm_YourAction__No, "btn_S4_WDiplomacyConfirm_YourAction__No",
         CB(ss4gameplay__WDiplomacyConfirm_YourAction__NO), false},
        {&btn_S4_WDiplomacyMessage_Close, "btn_S4_WDiplomacyMessage_Close", CB(ss4gameplay__WDiplomacyMessage__Close),
         false},
        {&btn_S4_WCompensationWar_Close, "btn_S4_WCompensationWar_Close", CB(ss4gameplay__WCompensationWar__Close),
         false},
        {&btn_S4_WScenarioOverview__Continue, "btn_S4_WScenarioOverview__Continue",
         CB(ss4gameplay__Subwindow_ScenarioOverview_Hide), false},
        {&btn_S4_WScenarioOverview__Close, "btn_S4_WScenarioOverview__Close",
         CB(ss4gameplay__Subwindow_ScenarioOverview_Hide), false},
        {&btn_S4_WScenarioOverview__MapGZToggle, "btn_S4_WScenarioOverview__MapGZToggle",
         CB(ss4gameplay__Subwindow_ScenarioOverview_MapGZToggle), false},
        {&btn_S4_WScenarioOverview__Achievements, "btn_S4_WScenarioOverview__Achievements",
         CB(ss4gameplay__Subwindow_ScenarioOverview_Achievements), false},
        {&btn_S4_WEndTurnConfirm__UnitNotMoved, "btn_S4_WEndTurnConfirm__UnitNotMoved",
         CB(ss4gameplay__Subwindow_EndTurnConfirm_ActivateUnit), false},
        {&btn_S4_WEndTurnConfirm__Yes, "btn_S4_WEndTurnConfirm__Yes", CB(ss4gameplay__Subwindow_EndTurnConfirm_Yes),
         false},
        {&btn_S4_WEndTurnConfirm__No, "btn_S4_WEndTurnConfirm__No", CB(ss4gameplay__Subwindow_EndTurnConfirm_No), false},
        {&btn_S4_WStartTurnInfo__Close, "btn_S4_WStartTurnInfo__Close", CB(ss4gameplay__Subwindow_StartTurnInfo_Hide),
         false},
        {&btn_S4_WScenarioObjectivesCompleted__Close, "btn_S4_WScenarioObjectivesCompleted__Close",
         CB(ss4gameplay__Subwindow_ScenarioObjectivesCompleted_Hide), false},
        {&btn_S4_WStartScnUnitsModify__Close, "btn_S4_WStartScnUnitsModify__Close",
         CB(ss4gameplay__Subwindow_WStartScnUnitsModify_Hide), false},
        {&btn_S4_WStartScnUnitsModify__PageLeft, "btn_S4_WStartScnUnitsModify__PageLeft",
         CB(ss4gameplay__WStartScnUnitsModify_PageBackward), false},
        {&btn_S4_WStartScnUnitsModify__PageRight, "btn_S4_WStartScnUnitsModify__PageRight",
         CB(ss4gameplay__WStartScnUnitsModify_PageForward), false},
        {&btn_S4_WStartScnUnitsModify__Heal, "btn_S4_WStartScnUnitsModify__Heal",
         CB(ss4gameplay__WStartScnUnitsModify_Heal), false},
        {&imgGrid_S4_WStartScnUnitsModify, "imgGrid_S4_WStartScnUnitsModify",
         CB(ss4gameplay__WStartScnUnitsModify_Toggle_Activation), false},
        {&btn_S4_WUnitScnTrans__Close, "btn_S4_WUnitScnTrans__Close", CB(ss4gameplay__Subwindow__WUnitScnTrans_Hide),
         false},
        {&imgGrid_S4_WUnitScnTrans_Row01, "imgGrid_S4_WUnitScnTrans_Row01",
         CB(ss4gameplay__WUnitScnTrans_Toggle_Activation_R1), false},
        {&imgGrid_S4_WUnitScnTrans_Row02, "imgGrid_S4_WUnitScnTrans_Row02",
         CB(ss4gameplay__WUnitScnTrans_Toggle_Activation_R2), false},
        {&btn_S4_WGameOver__TryAgain, "btn_S4_WGameOver__TryAgain", CB(ss4gameplay__Restart_Scenario), false},
        {&btn_S4_WScenarioCompleted__NextScenario, "btn_S4_WScenarioCompleted__NextScenario",
         CB(ss4gameplay__ScenarioCompleted_Continue), false},
        {&btn_S4_WScenarioCompleted__ShowLEAD, "btn_S4_WScenarioCompleted__ShowLEAD",
         CB(ss4gameplay__ScenarioCompleted_ShowLEAD), false},
        {&btn_S4_WCampaignCompleted__Close, "btn_S4_WCampaignCompleted__Close", CB(ss4gameplay__CampaignCompleted_Close),
         false},
        {&btn_S4_WCampaignCompleted__ShowLEAD, "btn_S4_WCampaignCompleted__ShowLEAD",
         CB(ss4gameplay__CampaignCompleted_ShowLEAD), false},
        {&btn_S4_WHandlerTutorTipShow__Close, "btn_S4_WHandlerTutorTipShow__Close",
         CB(ss4gameplay__WHandlerTutorTipShow_Close), false},
        {&btn_S4_WHandlerTutorTipShow__Backward, "btn_S4_WHandlerTutorTipShow__Backward",
         CB(ss4gameplay__WHandlerTutorTipShow_Backward), false},
        {&btn_S4_WHandlerTutorTipShow__Forward, "btn_S4_WHandlerTutorTipShow__Forward",
         CB(ss4gameplay__WHandlerTutorTipShow_Forward), false},
        {&btn_S4_WHandlerTutorTipShow__Reset, "btn_S4_WHandlerTutorTipShow__Reset",
         CB(ss4gameplay__WHandlerTutorTipShow_Reset), false},
        {&btn_S4_WTutorTip__Close, "btn_S4_WTutorTip__Close", CB(ss4gameplay__WTutorTip_Close), false},
        {&btn_S4_WTutorTip__DisableSystem, "btn_S4_WTutorTip__DisableSystem",
         CB(ss4gameplay__Showindow_WTipSystemDisableConfirm_Show), false},
        {&btn_S4_WTutorTip__ShowAll, "btn_S4_WTutorTip__ShowAll", CB(ss4gameplay__WTutorTip_ShowAllPages), false},
        {&btn_S4_WTutorTipDisableConfirm__Yes, "btn_S4_WTutorTipDisableConfirm__Yes",
         CB(ss4gameplay__Showindow_WTipSystemDisableConfirm__YES), false},
        {&btn_S4_WTutorTipDisableConfirm__No, "btn_S4_WTutorTipDisableConfirm__No",
         CB(ss4gameplay__Showindow_WTipSystemDisableConfirm__NO), false},
    };
    return rows;
}
#undef CB

// Splits the windows into two groups by scene ID. Whatever is not on the gameplay screen counts as
// menu, which includes the intro and the campaign screen.
bool Is_Gameplay(const GXWindow& window) { return window.Get_Scene_ID() == ss4gameplay.Get_ID(); }

// Position, size, scene and painted state are read back from the built window, while looks,
// opacity, colours and border width are compared with the layout row. A failure in the second
// group thus points at the layout data and not at the building of the window.
TEST_F(WindowsTest, TheWindowsStandInBuildOrderWithTheirLooksAndControls) {
    const std::vector<SWindowCase>& rows = Catalogue();
    // Must stop the test on a mismatch, because the loop uses one index for both tables and would
    // otherwise read past the end of the shorter one.
    ASSERT_EQ(kLayoutWindows.size(), rows.size());
    int menu = 0;
    int gameplay = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SWindowCase& row = rows[i];
        SCOPED_TRACE(row.pName);
        // Compares addresses, so two neighbouring windows that swap places fail here on both rows
        // even if their figures are alike.
        EXPECT_EQ(kLayoutWindows[i].pWindow, row.pWindow) << "build order";
        const GXWindow& window = *row.pWindow;
        // Ends the whole test at the first window that is not built, since the values read below
        // would say nothing about its layout.
        ASSERT_TRUE(window.Is_Ready_To_Use());
        EXPECT_EQ(window.Get_Scene_ID(), row.pScreen->Get_ID());
        // Exact comparison of floats works here because the catalogue holds whole numbers, which a
        // float stores without rounding at this size.
        EXPECT_EQ(window.Get_Screen_Position().x, row.x);
        EXPECT_EQ(window.Get_Screen_Position().y, row.y);
        EXPECT_EQ(window.Get_Size().width, row.width);
        EXPECT_EQ(window.Get_Size().height, row.height);
        EXPECT_EQ(window.Is_Painted(), row.painted);
        const SXLayoutWindow& data = kLayoutWindows[i];
        for (int k = 0; k < 3; ++k) EXPECT_EQ(data.looks.index[static_cast<std::size_t>(k)], row.looks.index[k]);
        EXPECT_EQ(data.opacity, row.opacity);
        EXPECT_EQ(data.fill, row.fill);
        EXPECT_EQ(data.border, row.border);
        EXPECT_EQ(data.borderWidth, row.borderWidth);
        // The same count is held against the built window and then against the layout. If only
        // this check fails, the layout lists the right controls but the window does not hold that
        // many widgets.
        EXPECT_EQ(static_cast<int>(Widgets_Of(window).size()), row.controls);
        EXPECT_EQ(static_cast<int>(data.controls.size()), row.controls);
        (Is_Gameplay(window) ? gameplay : menu) += 1;
    }
    // The rows of the intro, the main menu and the campaign screen: 1 + 3 + 5. Together with the
    // 44 gameplay windows this makes the 53 rows of the catalogue.
    EXPECT_EQ(menu, 9);
    EXPECT_EQ(gameplay, 44);
    // Only the main menu's windows carry their globals' names.
    EXPECT_EQ(win_S2_01.m_Name, CXString("win_S2_01"));
    EXPECT_EQ(win_S2_WGameInfo.m_Name, CXString("win_S2_WGameInfo"));
    EXPECT_EQ(win_S2_WHighscore.m_Name, CXString("win_S2_WHighscore"));
    // One gameplay window stands as the sample for the windows that do not carry their global's
    // name.
    EXPECT_EQ(win_S4_WMenu.m_Name, CXString("name"));
}

// Every widget of the given screens' windows with a tap callback or a touch sound.
std::map<const GXConfigurableParent*, const GXConfigurableParent*> Bound_Widgets(bool gameplay) {
    // Key and value are the same pointer, so the map serves as a set from which Expect_Bindings
    // strikes out the widgets it has checked.
    std::map<const GXConfigurableParent*, const GXConfigurableParent*> out;
    for (const SWindowCase& row : Catalogue()) {
        if (Is_Gameplay(*row.pWindow) != gameplay) continue;
        for (const GXConfigurableParent* pWidget : Widgets_Of(*row.pWindow)) {
            // Either property is enough. A widget that only makes a sound, or only has a callback,
            // is collected as well and must therefore appear in the expected rows.
            if (pWidget->m_pCallback_Click != nullptr || pWidget->m_BeginSoundOn) out[pWidget] = pWidget;
        }
    }
    return out;
}

// Checks in both directions. Each row must match its widget, and each bound widget of the screen
// group must have a row: the bound widgets are collected first, every row erases its own, and what
// remains has no expectation. The distinct count is passed in by the caller so that a change in
// which widgets share a callback is noticed as well.
void Expect_Bindings(const std::vector<SBinding>& rows, bool gameplay, std::size_t distinct) {
    std::map<const GXConfigurableParent*, const GXConfigurableParent*> bound = Bound_Widgets(gameplay);
    std::set<GXEventCallback> callbacks;
    for (const SBinding& row : rows) {
        SCOPED_TRACE(row.pName);
        EXPECT_EQ(row.pWidget->m_pCallback_Click, row.pCallback);
        EXPECT_EQ(row.pWidget->m_BeginSoundOn, row.sound);
        // The ID is checked along with the flag, so a widget that sounds must use IDSound_01 and a
        // silent one must hold no leftover ID.
        EXPECT_EQ(row.pWidget->m_BeginSound, row.sound ? IDSound_01 : 0);
        // A bound widget must also sit in a window; a global that was never built has no parent
        // window and would fail here.
        EXPECT_NE(row.pWidget->Get_Parent_Window(), nullptr);
        callbacks.insert(row.pCallback);
        bound.erase(row.pWidget);
    }
    // A non-empty rest means that some widget got a callback or a sound the table does not list.
    // Only the number is printed, so the widget has to be looked up in the layouts.
    EXPECT_TRUE(bound.empty()) << bound.size() << " widgets bound beyond the layouts";
    // For the menu 16 rows give 15, for gameplay 75 rows give 74. A second row pointed by mistake
    // at an already used callback lowers the number.
    EXPECT_EQ(callbacks.size(), distinct);
}

TEST_F(WindowsTest, EveryMenuControlCallsItsCallbackAndAllButSignInSound) {
    // Fixes the table's own length, so that a row removed together with its binding is still
    // noticed.
    ASSERT_EQ(Menu_Bindings().size(), 16u);
    Expect_Bindings(Menu_Bindings(), false, 15);
    // This control is built like the others but is expected to have no tap callback, so it has no
    // row in the table.
    EXPECT_EQ(btn_S3_WNewGameSettings_WSubA_War.m_pCallback_Click, nullptr);
}

// The distinct count of 74 allows for the one callback that two buttons share.
TEST_F(WindowsTest, EveryGameplayControlCallsItsCallbackAndOnlySixSound) {
    Expect_Bindings(Gameplay_Bindings(), true, 74);
    int sounding = 0;
    // A bool adds as 0 or 1, so the sum is the number of rows with sound. Expect_Bindings has
    // already matched these flags with the widgets, which makes the sum a statement about the
    // built controls.
    for (const SBinding& row : Gameplay_Bindings()) sounding += row.sound;
    EXPECT_EQ(sounding, 6);
    EXPECT_EQ(btn_S4_WTestAI__01.m_pCallback_Click, nullptr);
    // Taps of the hire grid are bound to imgGrid_S4_WBuildunit_Back instead; the next test checks
    // that they can get there.
    EXPECT_EQ(imgGrid_S4_WBuildunit.m_pCallback_Click, nullptr);
}

TEST_F(WindowsTest, ATapOnTheHireGridReachesTheBackgroundGridBelowThePictures) {
    // The picture grid lies above the background grid but takes no taps.
    EXPECT_FALSE(imgGrid_S4_WBuildunit.Is_Enabled());
    // The outline has to be disabled for the same reason as the picture grid: an enabled widget on
    // top could take the tap meant for the background grid.
    EXPECT_FALSE(img_S4_WBuildunit_imgGridOutline.Is_Enabled());
    EXPECT_TRUE(imgGrid_S4_WBuildunit_Back.Is_Enabled());
    // The same arrangement in the diplomacy window: the label grid leaves touches alone and the
    // list, which has the callback, accepts them.
    EXPECT_FALSE(labelGrid_S4_WDiplomacy_Player.Is_Touch_Enabled());
    EXPECT_TRUE(list_S4_WDiplomacy_Player.Is_Touch_Enabled());
}

// A look, icon or texture cell past its sheet's list would show the 16 x 16 fallback cell.
TEST_F(WindowsTest, EveryCellTheLayoutsNameExistsInItsSheet) {
    // Reads the cell lists the textures really have, so this test follows a changed sheet without
    // new numbers here.
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    const int sheetCells = textures.Get_Texture_RectList(IDTexture_GuiSheet_01).Get_Count();
    // Requires cells 0 to 51 at least. If the sheet's list were empty or cut short, the test stops
    // here with one message instead of one for every look in the layouts.
    ASSERT_GT(sheetCells, 51);
    // Cells count from 0, so the index must be smaller than the number of cells: look 33 needs a
    // sheet with at least 34. The name in the message tells which window or control asked for the
    // cell.
    const auto Expect_In = [](int cell, int cells, const char* pName) { EXPECT_LT(cell, cells) << pName; };
    for (const SXLayoutWindow& window : kLayoutWindows) {
        // A window's looks are always held against the GUI sheet and always number three, whereas
        // a control may bring its own texture and its own number of looks.
        for (int k = 0; k < 3; ++k) Expect_In(window.looks.index[static_cast<std::size_t>(k)], sheetCells, window.pName);
        for (const SXLayoutControl& row : window.controls) {
            // A null pTexture means the control draws from the GUI sheet. Otherwise the pointer
            // leads to the texture's ID, and the limit is that texture's cell count.
            const int cells =
                row.pTexture != nullptr ? textures.Get_Texture_RectList(*row.pTexture).Get_Count() : sheetCells;
            // Runs over the stated count only, so the unused places of the list are not checked
            // and a control without looks passes.
            for (int k = 0; k < row.looks.count; ++k) {
                Expect_In(row.looks.index[static_cast<std::size_t>(k)], cells, row.pName);
            }
            // The condition asks whether a cell is given, not whether it differs from 0, so cell 0
            // is checked too.
            if (row.textureCell) Expect_In(*row.textureCell, cells, row.pName);
            // Icons are held against the GUI sheet even when the control itself uses another
            // texture, hence sheetCells and not cells.
            if (row.icon) Expect_In(row.icon->cell, sheetCells, row.pName);
        }
    }
}

TEST_F(WindowsTest, TheBackgroundSpritesStandWhereTheirScreensPutThem) {
    struct SSpriteCase {
        // Points at the global pointer and not at the sprite, so the sprite is looked up when its
        // row is checked and a missing one can be reported by name.
        CXSprite* const* ppSprite;
        const char* pName;
        CXScreenScene* pScreen;
        float x, y, scale;
        int z;
        // One number serves both axes. With 0.5 the position is the middle of the sprite: the
        // intro picture at 400, 240 is centred on the 800 x 480 screen. With 0 the position is the
        // lower left corner.
        float anchor;
    };
    const SSpriteCase rows[] = {
        {&pSprite_back_S1_com, "pSprite_back_S1_com", &ss1intro, 400, 240, 1.8f, 510, 0.5f},
        {&pSprite_back_S2_map, "pSprite_back_S2_map", &ss2mainmenu, 0, 2, 1.565f, 0, 0},
        {&pSprite_back_S2_topbar_01, "pSprite_back_S2_topbar_01", &ss2mainmenu, 120, 409.6f, 1.1f, 3, 0},
        {&pSprite_back_S2_topbar_02_left, "pSprite_back_S2_topbar_02_left", &ss2mainmenu, -120, 409.6f, 1, 2, 0},
        {&pSprite_back_S2_topbar_02_right, "pSprite_back_S2_topbar_02_right", &ss2mainmenu, 670, 409.6f, 1, 2, 0},
        {&pSprite_back_S2_topbar_03, "pSprite_back_S2_topbar_03", &ss2mainmenu, 0, 401.6f, 1, 2, 0},
        {&pSprite_S3_TopbarLeft, "pSprite_S3_TopbarLeft", &ss3campaign, 0, 452, 1, 1000, 0},
        {&pSprite_S3_TopbarRight, "pSprite_S3_TopbarRight", &ss3campaign, 512, 452, 1, 1000, 0},
    };
    for (const SSpriteCase& row : rows) {
        SCOPED_TRACE(row.pName);
        const CXSprite* pSprite = *row.ppSprite;
        // Stops before the reads below would go through a null pointer; the trace names the
        // sprite.
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->Get_Scene_ID(), row.pScreen->Get_ID());
        EXPECT_EQ(pSprite->Get_Layer(), E_LAYER_INDEX_GUI);
        // The float comparison allows for rounding, which values such as 409.6 need because a
        // float cannot hold them exactly.
        EXPECT_FLOAT_EQ(pSprite->Get_Pos().x, row.x);
        EXPECT_FLOAT_EQ(pSprite->Get_Pos().y, row.y);
        const stage::Sprite* pNode = pSprite->Get_Sprite_Node();
        ASSERT_NE(pNode, nullptr);
        // Scale, order and anchor are read from the stage node, while the position above comes
        // from the sprite object, so the test also shows that the settings reached the node.
        EXPECT_FLOAT_EQ(pNode->scale_x(), row.scale);
        EXPECT_EQ(pNode->local_z(), row.z);
        EXPECT_FLOAT_EQ(pNode->anchor().x, row.anchor);
        EXPECT_FLOAT_EQ(pNode->anchor().y, row.anchor);
    }
}

TEST_F(WindowsTest, TheTextNodesStartWithTheirSecondTexts) {
    EXPECT_EQ(tn_Label_info_S2_01.Get_Scene_ID(), ss2mainmenu.Get_ID());
    EXPECT_EQ(tn_Label_info_S2_01.Get_String(), CXString("Aloha?"));
    EXPECT_EQ(tn_Label_info_S2_01.Get_Position().x, 10.0f);
    EXPECT_EQ(tn_Label_info_S4_01.Get_String(), CXString("Aloha?"));
    // This mode belongs with the right edge check further down: the text has to end at the screen
    // edge whatever its length.
    EXPECT_EQ(tn_Label_info_S4_01.m_HorizontalMode, 2);
    ASSERT_NE(tn_Label_info_S4_01.Get_Label(), nullptr);
    // Its right edge sits at the screen's right edge.
    const stage::Label& right = *tn_Label_info_S4_01.Get_Label();
    // Adds the part of the label that lies right of its anchor, scaled, to the anchor's position.
    // With anchor 1 nothing is added and the position itself must be 800; with anchor 0.5, width
    // 100 and scale 1 the position would have to be 750. The tolerance of one unit absorbs
    // rounding in the measured text width.
    EXPECT_NEAR(right.position().x + right.content_size().width * (1.0f - right.anchor().x) * right.scale_x(), 800.0f,
                1.0f);
    EXPECT_EQ(tn_Label_info_S4_02.Get_String(), CXString("Aloha?"));
    EXPECT_EQ(tn_Label_info_S4_02.Get_Position().y, 450.0f);
    EXPECT_TRUE(tn_Label_info_S4_03.Is_Ready_To_Use());
    EXPECT_EQ(tn_Label_info_S4_03.Get_String(), CXString(""));
    // The three gameplay nodes differ in text and place but must share the scene and the font.
    for (const CXTextNode* pNode : {&tn_Label_info_S4_01, &tn_Label_info_S4_02, &tn_Label_info_S4_03}) {
        EXPECT_EQ(pNode->Get_Scene_ID(), ss4gameplay.Get_ID());
        EXPECT_EQ(pNode->Get_Font_ID(), IDFont_01);
    }
}

TEST_F(WindowsTest, TheUnbuiltGlobalsStayAtTheOriginAndIgnoreEveryCall) {
    // These globals exist as objects but no layout builds them. Code that still calls them relies
    // on the calls doing nothing, which is what the loop checks. A global that gets a layout row
    // later has to leave this list.
    GXConfigurableParent* const widgets[] = {
        &btn_S4_WDiplomacy_OfferPeace,        &btn_S4_WDiplomacyMessage_Offer_Accept,  &img_S4_WHealUnit_Main,
        &img_S4_WMainTop_Points,              &label_S4_WMainTop_Points,               &label_S4_WIncomeInfo_nRuins,
        &img_S4_WStartTurnInfo__TribeCouncil, &img_S4_WStartTurnInfo__PlayerEmblem_01, &img_S4_WGameOver__Info,
        &label_S4_WUnitScnTrans__MarkedInfo,  &label_S4_WTutorTip_Text_01,             &label_S4_WTutorTip_Text_02,
        &img_S4_WTutorTip__Img_01,            &img_S4_WTutorTip__Img_02,               &label_S4_WHealUnit_REC_AddedHP,
        &label_S4_WHealUnit_REC_HP,           &btn_S4_WHealUnit_REC_Heal,              &img_S4_WHealUnit_REC_NewHP,
        &img_S4_WHealUnit_REC_ExpLevel,       &img_S4_WHealUnit_REC_ExpInc,            &label_S4_WHealUnit_REC_ExpDec,
    };
    for (GXConfigurableParent* pWidget : widgets) {
        EXPECT_FALSE(pWidget->Is_Ready_To_Use());
        EXPECT_EQ(pWidget->Get_Parent_Window(), nullptr);
        // The position is deliberately not the origin, so that a call which did take effect would
        // show in the two position checks below.
        pWidget->Set_Local_Position({40, 50});
        pWidget->Set_Visible(true);
        pWidget->Set_Enabled(false);
        EXPECT_EQ(pWidget->Get_Local_Position().x, 0.0f);
        EXPECT_EQ(pWidget->Get_Local_Position().y, 0.0f);
        // Asking an unbuilt widget for its first child must give null and not read from an empty
        // list.
        EXPECT_EQ(pWidget->Get_Child_By_Index(0), nullptr);
    }
    // The setters of the concrete types report the refusal through their result, so callers can
    // tell that nothing was changed.
    EXPECT_FALSE(label_S4_WTutorTip_Text_01.Set_Text("x"));
    EXPECT_EQ(label_S4_WTutorTip_Text_01.Get_Text(), CXString(""));
    EXPECT_FALSE(img_S4_WTutorTip__Img_01.Set_Texture_Rect_Index(3));
    EXPECT_FALSE(btn_S4_WHealUnit_REC_Heal.Set_Text("9", {}, GXGUI_CONF_POS_CENTER));
    EXPECT_FALSE(win_S4_WHealUnit_REC.Is_Ready_To_Use());
    // Shows the window first and checks afterwards; a window that merely started hidden would not
    // prove that the call is ignored.
    win_S4_WHealUnit_REC.Set_Visible(true);
    EXPECT_FALSE(win_S4_WHealUnit_REC.Is_Visible());
    EXPECT_EQ(win_S4_WHealUnit_REC.Get_Screen_Position().x, 0.0f);
    EXPECT_EQ(win_S4_WHealUnit_REC.Get_Screen_Position().y, 0.0f);
}

TEST_F(WindowsTest, TheGeometryOfTheGameplayWindowsFollowsTheBarsAsBuilt) {
    // The top bar's height and the menu bar's width as read back; the full-screen windows below
    // the top bar, the pop-ups at the right edge and the tutorial overlays come from them.
    EXPECT_EQ(win_S4_WMainTop.Get_Size().height, 29.0f);
    EXPECT_EQ(win_S4_WMainMenu.Get_Size().width, 90.0f);
    // Compares the sum of width and height, 800 + 451 = 1251, which equals 800 + 480 - 29. The
    // single values are covered by the catalogue; this check ties them to the height of the top
    // bar.
    for (const GXWindow* pWindow : {&win_S4_WBuildUnit, &win_S4_WBuildingTakeConfirm, &win_S4_WScenarioOverview,
                                    &win_S4_WStartTurnInfo, &win_S4_WStartScnUnitsModify, &win_S4_WUnitScnTrans,
                                    &win_S4_WGameOver, &win_S4_WScenarioCompleted}) {
        EXPECT_EQ(pWindow->Get_Size().width + pWindow->Get_Size().height, 800.0f + 480.0f - 29.0f);
    }
    // The info box is placed relative to the battle window: with that window at 0, 140 it stands
    // at 58, 156. Moving the battle window alone in the layout breaks this check.
    EXPECT_EQ(win_S4_WDoBattleInfo.Get_Screen_Position().x, win_S4_WDoBattle.Get_Screen_Position().x + 58.0f);
    EXPECT_EQ(win_S4_WDoBattleInfo.Get_Screen_Position().y, win_S4_WDoBattle.Get_Screen_Position().y + 16.0f);
    // The overlapping pairs.
    EXPECT_EQ(btn_S3_W01_NewGameContinue.Get_Local_Position().x, btn_S3_W01_BriefingOngoingGameContinue.Get_Local_Position().x);
    // The two icons stand at the same height, so both rows of the layout must change together.
    EXPECT_EQ(img_S2_WHighscore_Ico_GPGS.Get_Local_Position().y, 342.0f);
    EXPECT_EQ(img_S2_WHighscore_Ico_GC.Get_Local_Position().y, 342.0f);
    // The negative offset must survive the building as it is and not be clamped to 0.
    EXPECT_EQ(label_S4_WBuildunit_UnitInfo.Get_Local_Position().y, -54.0f);
}

TEST_F(WindowsTest, TheRadiosStartOnTheirListedChoice) {
    // Rows count from 0, so 1 is the second of the four choices.
    EXPECT_EQ(radio_S3_WNewGameSettings_Difficulty.Get_Active_Row_Index(), 1);
    EXPECT_EQ(radio_S3_WNewGameSettings_Difficulty.Get_Child_Count(), 4);
    for (const GXRadio* pRadio : {&radio_S4_WMenu_Soundfx, &radio_S4_WMenu_Music, &radio_S4_WMenu_HexGrid}) {
        EXPECT_EQ(pRadio->Get_Child_Count(), 2);
        EXPECT_EQ(pRadio->Get_Active_Row_Index(), 0);
    }
    // Only the number of choices is fixed for this radio, not the active one.
    EXPECT_EQ(radio_S4_WMenu_AISpeed.Get_Child_Count(), 5);
}

// The globals outlive a restart in the same process: built again, every window has all its
// widgets again, each set up and in its window.
TEST_F(WindowsTest, ARestartBuildsEveryWindowAgainWithAllItsWidgets) {
    // Without a successful restart the checks below would look at the windows of the first build
    // and pass without testing anything.
    ASSERT_TRUE(Relaunch());
    Build_Windows_If_Unbuilt();
    for (const SXLayoutWindow& window : kLayoutWindows) {
        SCOPED_TRACE(window.pName);
        ASSERT_TRUE(window.pWindow->Is_Ready_To_Use());
        // Equality catches both kinds of error after a second build: widgets lost, and widgets of
        // the first build still listed beside the new ones, which would double the count.
        EXPECT_EQ(Widgets_Of(*window.pWindow).size(), window.controls.size());
        for (const SXLayoutControl& row : window.controls) {
            EXPECT_TRUE(row.pWidget->Is_Ready_To_Use()) << row.pName;
            // A matching count alone could hide a widget attached to the wrong window, so the
            // parent of each one is checked as well.
            EXPECT_EQ(row.pWidget->Get_Parent_Window(), window.pWindow) << row.pName;
        }
    }
}

}  // namespace
}  // namespace app_test
