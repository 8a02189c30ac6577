// The local game services' panel above the whole scene of the launched application, in a
// headless screenshot, and the touches it takes.
#include <string>

#include "app/CSSScreens.h"
#include "app/CXGameServiceHelper.h"
#include "engine/core/CXExternalRoot.h"
#include "stage/game_services.h"
#include "tests/app/app_fixture.h"
#include "tests/app/screenshot_support.h"

namespace app_test {
namespace {

TEST_F(AppTest, TheServicesPanelListsTheAchievementsAndClosesAtTheNextTouchEnd) {
    ASSERT_TRUE(Launch());
    Step_Milliseconds(16);
    const stage::sdl::SurfacePtr pBefore = stage::sdl::render_offscreen(*stage::driver().running_scene());
    ASSERT_NE(pBefore, nullptr);
    stage::GameServices& service = stage::game_services();
    qv::root.GameServiceHelper.Show__Achievements_All();
    ASSERT_TRUE(service.panel_open());
    ASSERT_EQ(service.panel_lines().size(), 19u);
    EXPECT_EQ(service.panel_lines()[1], std::string(qv::kAchievementIdentifiers[0]) + "   locked");
    Step_Milliseconds(16);

    const stage::sdl::SurfacePtr pShot = Shoot("services_panel");
    ASSERT_NE(pShot, nullptr);
    // The dark panel inside its frame, the frame's gold at its edge, the intro as it was outside.
    EXPECT_TRUE(Near(Pixel(*pShot, 700.0f, 60.0f), 13, 18, 31));
    EXPECT_TRUE(Near(Pixel(*pShot, 40.0f, 200.0f), 217, 184, 89));
    const stage::Color4 outside = Pixel(*pBefore, 20.0f, 20.0f);
    EXPECT_TRUE(Near(Pixel(*pShot, 20.0f, 20.0f), outside.r, outside.g, outside.b));

    // The touch closes the panel and reaches nothing else: the intro stays.
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);
    EXPECT_FALSE(service.panel_open());
    EXPECT_TRUE(qv::ss1intro.Is_Active());
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(AppTest, OneLeaderboardListsItsEntriesBestFirst) {
    ASSERT_TRUE(Launch());
    qv::CXGameServiceHelper& helper = qv::root.GameServiceHelper;
    for (int turns : {130, 95, 112}) helper.Show__Leaderboard_Scenario(1, 2, true, turns);
    const auto& lines = stage::game_services().panel_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string("Leaderboard ") + qv::kLeaderboardIdentifiers[4 + 4 + 1]);
    EXPECT_EQ(lines[1], "1.   95 turns");
    EXPECT_EQ(lines[3], "3.   130 turns");
    helper.Show__Leaderboards_All();
    EXPECT_EQ(stage::game_services().panel_lines()[9], std::string(qv::kLeaderboardIdentifiers[8]) + "   -");
    EXPECT_EQ(stage::game_services().panel_lines()[10], std::string(qv::kLeaderboardIdentifiers[9]) + "   95");
    stage::game_services().close_panel();
}

}  // namespace
}  // namespace app_test
