// Headless screenshots of the screens as a player sees them: the intro's picture at 1 s, the title
// gradient at 6 s, the main menu, the campaign screen and the leaderboard window. The expected
// colours come from the layouts and the generated pictures.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "stage/frame_driver.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/app/screens_fixture.h"

namespace app_test {
namespace {

struct Rgb {
    int r, g, b;
};

bool Near(const stage::Color4& c, const Rgb& want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

std::string Describe(const stage::Color4& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A texel of a generated picture, from its top-left corner.
stage::Color4 Texel(const std::string& file, float u, float v) {
    const std::string path = (std::filesystem::path(QV_BUILD_DIR) / "Resources" / file).string();
    const stage::sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    if (loaded == nullptr) return {};
    const stage::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return stage::sdl::surface_pixel(*rgba, static_cast<int>(u), static_cast<int>(v));
}

class ScreenshotTest : public ScreensTest {
protected:
    // Renders the running scene and keeps the picture in test_tmp for a look.
    void Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
        std::filesystem::create_directories(folder);
        const stage::Scene& scene = *stage::driver().running_scene();
        ASSERT_TRUE(stage::sdl::write_screenshot(scene, (folder / (name + ".png")).string()));
        shot = stage::sdl::render_offscreen(scene);
        ASSERT_NE(shot, nullptr);
    }
    // A design point (origin bottom left).
    stage::Color4 Pixel(float x, float y) const {
        return stage::sdl::surface_pixel(*shot, static_cast<int>(x), static_cast<int>(480.0f - y));
    }
    // Pixels of exactly a text's colour (within a few steps) inside a widget: the glyphs' cores.
    int Count_Colour(const qv::CXRect& rect, const Rgb& colour) const {
        int n = 0;
        for (int y = static_cast<int>(rect.origin.y); y < static_cast<int>(rect.origin.y + rect.size.height); ++y) {
            for (int x = static_cast<int>(rect.origin.x); x < static_cast<int>(rect.origin.x + rect.size.width); ++x) {
                n += Near(Pixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), colour, 6);
            }
        }
        return n;
    }
    // The widget's text as drawn: its label node's rectangle on the screen.
    static qv::CXRect Text_Rect(const qv::GXConfigurableParent& widget) {
        const stage::Label* pLabel = widget.Get_Child_By_Index(0)->Text___Get_Label();
        if (pLabel == nullptr) return qv::CXRect(0.0f, 0.0f, 0.0f, 0.0f);
        const stage::Size size = pLabel->content_size();
        const stage::Vec2 a = pLabel->node_to_world({0.0f, 0.0f});
        const stage::Vec2 b = pLabel->node_to_world({size.width, size.height});
        return qv::CXRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    void Expect_Text_Colour(const qv::GXConfigurableParent& widget, const Rgb& colour, bool shown = true) const {
        const qv::CXRect rect = Text_Rect(widget);
        const int n = Count_Colour(rect, colour);
        const std::string where = " in the text at " + std::to_string(rect.origin.x) + ", " + std::to_string(rect.origin.y);
        if (shown) {
            EXPECT_GE(n, 8) << "text colour missing" << where;
        } else {
            EXPECT_EQ(n, 0) << "hidden text drawn" << where;
        }
    }

    // The 512 x 256 menu map, placed by its bottom-left corner and scaled 1.565.
    void Expect_Menu_Map_At(float x, float y, qv::CXPoint corner) const {
        const stage::Color4 want =
            Texel("Texture/mainmenu.png", (x - corner.x) / 1.565f, 256.0f - (y - corner.y) / 1.565f);
        const stage::Color4 got = Pixel(x, y);
        EXPECT_TRUE(Near(got, {want.r, want.g, want.b}, 12))
            << "at " << x << ", " << y << ": " << Describe(got) << " for " << Describe(want);
    }

    stage::sdl::SurfacePtr shot;
};

TEST_F(ScreenshotTest, TheIntroShowsItsPictureOverTheWholeScreenAtOneSecond) {
    Step_Milliseconds(1000);
    Shoot("screens_intro_1s");
    // The 448 x 272 picture is centred and scaled 1.8: sky at the top, ground at the bottom.
    for (const qv::CXPoint at : {qv::CXPoint(100.0f, 450.0f), qv::CXPoint(700.0f, 440.0f), qv::CXPoint(100.0f, 40.0f)}) {
        const stage::Color4 want = Texel("Texture/velquin_01.png", (at.x - 400.0f) / 1.8f + 224.0f,
                                         136.0f - (at.y - 240.0f) / 1.8f);
        const stage::Color4 got = Pixel(at.x, at.y);
        EXPECT_TRUE(Near(got, {want.r, want.g, want.b}, 12))
            << "at " << at.x << ", " << at.y << ": " << Describe(got) << " for " << Describe(want);
    }
}

TEST_F(ScreenshotTest, TheTitleStandsOnAGradientFromBlackAtTheBottomToEmberAtTheTop) {
    Step_Milliseconds(6000);
    Shoot("screens_intro_6s");
    // Along the edges, clear of the pictures and texts: the start colour below, the end above.
    for (const float y : {20.0f, 120.0f, 240.0f, 330.0f, 465.0f}) {
        const float t = y / 480.0f;
        const Rgb want{static_cast<int>(190.0f * t), static_cast<int>(50.0f * t), 0};
        for (const float x : {12.0f, 788.0f}) {
            const stage::Color4 got = Pixel(x, y);
            EXPECT_TRUE(Near(got, want, 8)) << "at " << x << ", " << y << ": " << Describe(got);
        }
    }
    // The cloud of the title picture lies over the gradient in the middle.
    EXPECT_FALSE(Near(Pixel(350.0f, 160.0f), {static_cast<int>(190.0f / 3.0f), 16, 0}, 8));
}

TEST_F(ScreenshotTest, TheMainMenuShowsItsButtonsAndTheEmpire) {
    Leave_Intro();
    Step_Milliseconds(16);
    Shoot("screens_mainmenu");
    Expect_Menu_Map_At(30.0f, 300.0f, {0.0f, 2.0f});
    Expect_Menu_Map_At(400.0f, 120.0f, {0.0f, 2.0f});
    Expect_Text_Colour(qv::btn_S2_W01_ContinueGame, {90, 195, 90});
    Expect_Text_Colour(qv::btn_S2_W01_ContinueGame, {150, 255, 150}, false);
    Expect_Text_Colour(qv::btn_S2_W01_NewGame, {225, 255, 140});
    Expect_Text_Colour(qv::btn_S2_W01_Highscore, {225, 225, 255});
    Expect_Text_Colour(qv::label_S2_WGameInfo_Left, {80, 210, 255});
    Expect_Text_Colour(qv::label_S2_WGameInfo_Right, {64, 255, 128});
}

TEST_F(ScreenshotTest, TheCampaignScreenShowsTheBriefingAndOneContinueButton) {
    Leave_Intro();
    Tap(qv::btn_S2_W01_NewGame);
    Step_Milliseconds(16);
    Shoot("screens_campaign");
    // The campaign's map lies 65 points higher than on the main menu.
    Expect_Menu_Map_At(30.0f, 420.0f, {0.0f, 65.0f});
    Expect_Menu_Map_At(400.0f, 400.0f, {0.0f, 65.0f});
    Expect_Text_Colour(qv::label_S3_W02_Breif_Headline, {255, 235, 195});
    Expect_Text_Colour(qv::label_S3_W02_Messenger, {150, 190, 255});
    Expect_Text_Colour(qv::label_S3_W03_Brief_PAF1, {240, 220, 180});
    Expect_Text_Colour(qv::label_S3_W03_Brief_PAF2, {240, 220, 180});
    Expect_Text_Colour(qv::btn_S3_W01_NewGameContinue, {225, 255, 140});
    Expect_Text_Colour(qv::btn_S3_W01_BriefingOngoingGameContinue, {150, 255, 150}, false);
    Expect_Text_Colour(qv::btn_S3_W01_Back, {240, 240, 240});
}

TEST_F(ScreenshotTest, TheLeaderboardWindowShowsItsTextsAndTheServicesIcon) {
    Leave_Intro();
    Tap(qv::btn_S2_W01_Highscore);
    Step_Milliseconds(16);
    Shoot("screens_leaderboards");
    Expect_Text_Colour(qv::label_S2_WHighscore_Headline, {255, 255, 190});
    Expect_Text_Colour(qv::label_S2_WHighscore_SignIn, {170, 210, 170});
    Expect_Text_Colour(qv::btn_S2_WHighscore_Close, {255, 160, 150});
    Expect_Text_Colour(qv::btn_S2_WHighscore_ShowDiff_Hardest, {225, 255, 200});
    // The texts stay inside the window's yellow frame and clear of the close button.
    const qv::CXRect signIn = Text_Rect(qv::label_S2_WHighscore_SignIn);
    EXPECT_LE(signIn.origin.x + signIn.size.width, 794.0f);
    const qv::CXRect headline = Text_Rect(qv::label_S2_WHighscore_Headline);
    EXPECT_LE(headline.origin.x + headline.size.width, qv::btn_S2_WHighscore_Close.Get_Screen_Position().x);
    // The services' icon, not the other one at the same place.
    const qv::CXRect icon = qv::img_S2_WHighscore_Ico_GPGS.Get_Screen_Rect();
    const qv::CXPoint centre(icon.origin.x + icon.size.width * 0.5f, icon.origin.y + icon.size.height * 0.5f);
    const stage::Color4 shown = Pixel(centre.x, centre.y);
    const stage::Color4 services = Texel("Texture/GUI/ico_game_services.png", 32.0f, 32.0f);
    const stage::Color4 other = Texel("Texture/GUI/ico_game_center.png", 32.0f, 32.0f);
    EXPECT_TRUE(Near(shown, {services.r, services.g, services.b}, 12)) << Describe(shown);
    EXPECT_FALSE(Near(other, {services.r, services.g, services.b}, 12)) << "the two icons look alike";
}

}  // namespace
}  // namespace app_test
