// Headless pictures of the game menu, its confirm windows and the three scenario end windows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "tests/app/gameplay_windows_fixture.h"
#include "tests/app/screenshot_support.h"

namespace app_test {
namespace {

// Opens the menu, confirm and end windows on the launched game, takes a picture of them and
// compares colours at fixed places. A flat fill is checked at one pixel, while text is searched
// for in a rectangle, since the exact pixels its glyphs cover are not fixed by the test. Windows
// are opened either by taps, as a player would, or by calling the Prepare_And_Open methods with
// chosen values. Label texts are read directly where a colour could not tell one value from
// another.
class GameMenuScreensTest : public GameplayWindowsTest {
protected:
    void SetUp() override {
        GameplayWindowsTest::SetUp();
        Launch_Gameplay();
    }
};

TEST_F(GameMenuScreensTest, MenuAndItsConfirms) {
    Tap(qv::btn_S4_WMainMenu_04);
    stage::sdl::SurfacePtr pShot = Shoot("game_menu");
    ASSERT_NE(pShot, nullptr);
    EXPECT_TRUE(Near(Pixel(*pShot, 560, 150), 118, 136, 154)) << "menu fill";
    // The stored speed 2 ("Medium") and the missing grid ("OFF") in the active look, their
    // neighbours in the normal one.
    EXPECT_TRUE(Near(Pixel(*pShot, 445, 20), 150, 110, 66));
    EXPECT_TRUE(Near(Pixel(*pShot, 325, 20), 124, 86, 50));
    // The active look is the lighter brown 150, 110, 66 and the normal look 124, 86, 50, so the
    // two rows are told apart by shade alone.
    EXPECT_TRUE(Near(Pixel(*pShot, 470, 190), 150, 110, 66));
    EXPECT_TRUE(Near(Pixel(*pShot, 350, 190), 124, 86, 50));
    // The tuples hold pointers so that the buttons themselves are tapped and not copies. Tapping
    // No at the end of a round leads back to the menu, which the next round needs in order to
    // reach its own button.
    for (const auto& [pButton, pNo, name] :
         {std::tuple{&qv::btn_S4_WMenu_RestartScenario, &qv::btn_S4_WMenuConfirm_RestartScenario__No, "scenario"},
          std::tuple{&qv::btn_S4_WMenu_RestartTipsystem, &qv::btn_S4_WMenuConfirm_RestartTipSystem__No, "tips"}}) {
        Tap(*pButton);
        pShot = Shoot(std::string("game_menu_confirm_restart_") + name);
        ASSERT_NE(pShot, nullptr);
        EXPECT_TRUE(Near(Pixel(*pShot, 400, 200), 87, 96, 96)) << name << " confirm fill";
        EXPECT_TRUE(Has_Pixel_Near(*pShot, {230, 262, 300, 40}, 235, 245, 225)) << name << " question";
        Tap(*pNo);
    }
}

TEST_F(GameMenuScreensTest, DisableConfirmOverThePage) {
    // The tip page has to be showing first, because the button that opens this confirm window
    // belongs to it.
    qv::root.TutorTipSystem.m_Tip_Index = 3;
    ASSERT_TRUE(qv::root.TutorTipSystem.Show_Tip(0, true));
    Tap(qv::btn_S4_WTutorTip__DisableSystem);
    const stage::sdl::SurfacePtr pShot = Shoot("tutor_disable_confirm");
    ASSERT_NE(pShot, nullptr);
    // The page's picture lies under the confirm window, which stays on top of it.
    EXPECT_TRUE(Near(Pixel(*pShot, 330, 245), 87, 96, 96));
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {230, 262, 300, 40}, 235, 245, 225));
}

TEST_F(GameMenuScreensTest, GameOverAndCampaignCompleted) {
    // Started first, so that the silence checked after the call is the work of the game over
    // window and not just the initial state.
    qv::root.AmbientSFXSystem.BaseGroup_Start();
    qv::APP.Prepare_And_Open__GameOver_Window(0, 0, 1);
    EXPECT_FALSE(qv::root.AmbientSFXSystem.Is_Playing());
    EXPECT_TRUE(qv::win_S4_WGameOver.Is_Visible());
    ASSERT_TRUE(qv::win_S4_WDifficulty.Is_Visible());
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().x, 390.0f);
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().y, 370.0f);
    // The third argument of the call is a difficulty counted from 0, while the label counts from
    // 1: 1 is shown as 2/4.
    EXPECT_EQ(qv::label_S4_WDifficulty_Current.Get_Text(), qv::CXString("Medium (2/4)"));
    Step_Milliseconds(16);
    stage::sdl::SurfacePtr pShot = Shoot("end_game_over");
    ASSERT_NE(pShot, nullptr);
    EXPECT_TRUE(Near(Pixel(*pShot, 600, 300), 96, 67, 57)) << "window fill";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {14, 370, 200, 40}, 255, 140, 140)) << "headline";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {16, 334, 180, 20}, 230, 240, 220)) << "scenario name";
    // The provinces' shades are drawn at random; the map only has to cover the fill.
    EXPECT_TRUE(qv::APP.m_IngameScenarioMap.Is_Visible());
    EXPECT_FALSE(Near(Pixel(*pShot, 100, 300), 96, 67, 57)) << "scenario map";

    // Closed by hand so that the game over window cannot cover the next picture.
    qv::win_S4_WGameOver.Set_Visible(false);
    // The campaign window takes no arguments: campaign and score sum are read from these fields,
    // so they must be set before the call.
    qv::APP.m_CampaignCompleted_Campaign = 0;
    qv::APP.m_CampaignCompleted_ScoreSum = 57;
    qv::APP.Prepare_And_Open__CampaignCompleted_Window();
    Step_Milliseconds(16);
    pShot = Shoot("end_campaign_completed");
    ASSERT_NE(pShot, nullptr);
    EXPECT_TRUE(Near(Pixel(*pShot, 200, 270), 81, 90, 100)) << "window fill";
    EXPECT_TRUE(Near(Pixel(*pShot, 500, 350), 104, 150, 70)) << "campaign map";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {30, 120, 140, 35}, 200, 255, 180)) << "score";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {16, 380, 300, 40}, 245, 220, 190)) << "description right below the headline";
}

TEST_F(GameMenuScreensTest, ScenarioCompleted) {
    qv::root.GameHandler.Set_Turn(17);
    // Here the difficulty is again the third argument, and 2 gives the label Hard (3/4) checked at
    // the end.
    qv::APP.Prepare_And_Open__ScenarioCompleted_Window(0, 1, 2, 80, 17, 17);
    Step_Milliseconds(16);
    const stage::sdl::SurfacePtr pShot = Shoot("end_scenario_completed");
    ASSERT_NE(pShot, nullptr);
    EXPECT_TRUE(Near(Pixel(*pShot, 600, 300), 76, 96, 86)) << "window fill";
    // The border's shade, a little darker than the fill.
    EXPECT_TRUE(Near(Pixel(*pShot, 2, 240), 73, 91, 82, 2)) << "border";
    EXPECT_TRUE(Near(Pixel(*pShot, 760, 400), 105, 75, 42)) << "Next button";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {14, 370, 200, 40}, 140, 255, 140)) << "headline";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {16, 334, 180, 20}, 230, 240, 220)) << "scenario name";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {490, 216, 160, 30}, 140, 255, 140)) << "score";
    // Only the absence of the fill colour is checked, because the map's own shades are not fixed.
    EXPECT_FALSE(Near(Pixel(*pShot, 100, 300), 76, 96, 86)) << "scenario map";
    EXPECT_EQ(qv::label_S4_WScenarioCompleted__Score.Get_Text(), qv::CXString("17 turns"));
    EXPECT_EQ(qv::label_S4_WDifficulty_Current.Get_Text(), qv::CXString("Hard (3/4)"));
}

}  // namespace
}  // namespace app_test
