// The game menu driven by touches on the launched game: its radios show and write the settings,
// opening it closes other confirm windows and pauses the ambient cycle until it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/game_services.h"
#include "game/SXCampaignTable.h"
#include "tests/app/gameplay_windows_fixture.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

// Taps through the game menu and checks both sides of a choice: the text written to the settings
// and the state of the part of the game it controls. A test calls Start, which launches with a
// given speed, and then Open_Menu, which taps the menu button and insists that the window is
// visible. Radios are tapped by row index, and the on/off radios have on in row 0 and off in row
// 1, the reverse of the stored 1 and 0.
class GameMenuTest : public GameplayWindowsTest {
protected:
    void Start(const char* aiSpeed) {
        // Stored before the launch, so that the game already finds the speed when it starts.
        Store("aiSpeed", aiSpeed);
        Launch_Gameplay();
        // The ambient cycle must be running, or its pause on opening the menu could not be
        // observed.
        qv::root.AmbientSFXSystem.BaseGroup_Start();
    }
    void Open_Menu() {
        Tap(qv::btn_S4_WMainMenu_04);
        ASSERT_TRUE(qv::win_S4_WMenu.Is_Visible());
    }
};

TEST_F(GameMenuTest, TheSpeedRadioShowsTheStoredSpeedAndWritesANewOne) {
    Start("2");
    Open_Menu();
    EXPECT_EQ(qv::radio_S4_WMenu_AISpeed.Get_Active_Row_Index(), 2);
    Tap(qv::radio_S4_WMenu_AISpeed, 4);
    EXPECT_EQ(Stored("aiSpeed"), "4");
    // The new speed has to reach the running AI as well as the settings, without a restart.
    EXPECT_EQ(qv::APP.m_aiBRAIN.Get_aiSpeed_Index(), 4);
}

TEST_F(GameMenuTest, SwitchRadiosWriteOnlyAChangedRowAndApplyIt) {
    Start("2");
    qv::CXSoundHandler& sounds = qv::rootInternal.Get_SoundHandler();
    // "01" reads as on; a write would store "1".
    Store("music", "01");
    Open_Menu();
    EXPECT_EQ(qv::radio_S4_WMenu_Music.Get_Active_Row_Index(), 0);
    // Row 0 is already active, so the tap must write nothing. The odd spelling makes this visible:
    // a rewrite would turn 01 into 1, although both mean on.
    Tap(qv::radio_S4_WMenu_Music, 0);
    EXPECT_EQ(Stored("music"), "01") << "the chosen row is the stored one";
    // Row 1 means off, so the stored text becomes 0 and the sound handler's flag drops at once.
    Tap(qv::radio_S4_WMenu_Music, 1);
    EXPECT_EQ(Stored("music"), "0");
    EXPECT_FALSE(sounds.m_Music_On);
    Tap(qv::radio_S4_WMenu_Soundfx, 1);
    EXPECT_EQ(Stored("soundfx"), "0");
    EXPECT_FALSE(sounds.m_SoundFX_On);
    // No map is loaded, so there is no grid to show: the menu says so, the setting is still kept.
    EXPECT_EQ(qv::radio_S4_WMenu_HexGrid.Get_Active_Row_Index(), 1);
    Tap(qv::radio_S4_WMenu_HexGrid, 0);
    EXPECT_EQ(Stored("hexgrid"), "1");
    Tap(qv::radio_S4_WMenu_HexGrid, 1);
    EXPECT_EQ(Stored("hexgrid"), "0");
    // Reopened, the menu shows what is in effect.
    Tap(qv::btn_S4_WMenu_Close);
    Open_Menu();
    EXPECT_EQ(qv::radio_S4_WMenu_Music.Get_Active_Row_Index(), 1);
    EXPECT_EQ(qv::radio_S4_WMenu_Soundfx.Get_Active_Row_Index(), 1);
}

TEST_F(GameMenuTest, OpeningClosesTheTipAndOtherConfirmsAndPausesTheAmbientCycleUntilClosed) {
    Start("2");
    qv::root.TutorTipSystem.m_Tip_Index = 4;
    // A tip page and an end turn confirm are both brought up, giving the menu something to close.
    // Without them the checks below would hold trivially.
    ASSERT_TRUE(qv::root.TutorTipSystem.Show_Tip(0, true));
    qv::rootInternal.Get_GUIHandler().Set_Active_Window(&qv::win_S4_WEndTurnConfirm, true);
    ASSERT_TRUE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    Open_Menu();
    EXPECT_FALSE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WTutorTip.Is_Visible());
    // Hiding the tip window is not enough: the page layer has to be gone too, so the tip system no
    // longer holds a page.
    EXPECT_EQ(qv::root.TutorTipSystem.Get_Page_Layer(), nullptr);
    EXPECT_FALSE(qv::root.AmbientSFXSystem.Is_Playing());
    Tap(qv::btn_S4_WMenu_Close);
    EXPECT_FALSE(qv::win_S4_WMenu.Is_Visible());
    EXPECT_TRUE(qv::root.AmbientSFXSystem.Is_Playing());
}

TEST_F(GameMenuTest, ConfirmWindowsLeadBackToTheMenu) {
    Start("2");
    Open_Menu();
    Tap(qv::btn_S4_WMenu_RestartTipsystem);
    ASSERT_TRUE(qv::win_S4_WMenuConfirm_RestartTipSystem.Is_Visible());
    Tap(qv::btn_S4_WMenuConfirm_RestartTipSystem__No);
    EXPECT_FALSE(qv::win_S4_WMenuConfirm_RestartTipSystem.Is_Visible());
    // The menu must be the active window again, not merely visible; the next tap on one of its
    // buttons follows without reopening it.
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WMenu);
    Tap(qv::btn_S4_WMenu_RestartScenario);
    ASSERT_TRUE(qv::win_S4_WMenuConfirm_RestartScenario.Is_Visible());
    Tap(qv::btn_S4_WMenuConfirm_RestartScenario__No);
    EXPECT_FALSE(qv::win_S4_WMenuConfirm_RestartScenario.Is_Visible());
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WMenu);
}

TEST_F(GameMenuTest, AchievementsAndLeaderboardsOpenTheServicesPanel) {
    Start("2");
    Open_Menu();
    stage::game_services().clear_journal();
    Tap(qv::btn_S4_WMenu_Achievements);
    EXPECT_TRUE(stage::game_services().panel_open());
    // Closed between the two taps, otherwise the panel left by the achievements would satisfy the
    // check for the leaderboards.
    stage::game_services().close_panel();
    Tap(qv::btn_S4_WMenu_Leaderboards);
    EXPECT_TRUE(stage::game_services().panel_open());
    stage::game_services().close_panel();
    const std::vector<std::string>& calls = stage::game_services().journal();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show_all_achievements"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show_all_leaderboards"), calls.end());
}

TEST_F(GameMenuTest, TheGridRadioShowsAndHidesTheMapsGrid) {
    Start("2");
    qv::CXWorldmapNode* pMap = qv::APP.worldmapHexa001;
    ASSERT_NE(pMap, nullptr);
    ASSERT_TRUE(pMap->Load_And_Build_From_File(qv::kScenarioTable[0].pMapFile, false, qv::E_WOED_DIRECTION::RIGHT, 0));
    const qv::CXWorldmap2DRendererBase* pRenderer = pMap->Get_Renderer();
    ASSERT_NE(pRenderer, nullptr);
    Open_Menu();
    // The expected row is taken from the renderer and not from a fixed default, since this test
    // stores no grid setting of its own: a visible outline means row 0, a hidden one row 1.
    EXPECT_EQ(qv::radio_S4_WMenu_HexGrid.Get_Active_Row_Index(), pRenderer->Is_Layer_Hexagon_Outline_Visible() ? 0 : 1);
    Tap(qv::radio_S4_WMenu_HexGrid, 1);
    EXPECT_EQ(Stored("hexgrid"), "0");
    // The tap acts on the loaded map right away; no frame is stepped in between.
    EXPECT_FALSE(pRenderer->Is_Layer_Hexagon_Outline_Visible());
    Tap(qv::radio_S4_WMenu_HexGrid, 0);
    EXPECT_EQ(Stored("hexgrid"), "1");
    EXPECT_TRUE(pRenderer->Is_Layer_Hexagon_Outline_Visible());
}

}  // namespace
}  // namespace app_test
