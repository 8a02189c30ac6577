// Two overlapping windows drawn offscreen by the software renderer: a
// painted one from the generated sheet with a widget on it, a drawn one at
// half opacity below it, and a window of the other screen that stays away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/gui/GXsystemPaintedRectangle.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXColor3B;
using qv::CXPoint;

constexpr CXColor3B C_Drawn_Fill{40, 200, 40};
constexpr CXColor3B C_Drawn_Border{250, 250, 0};
constexpr CXColor3B C_Button_Fill{230, 230, 230};
constexpr CXColor3B C_Button_Outline{90, 90, 90};
constexpr unsigned char C_Half = 128;

struct SSpot {
    const char* what;
    CXPoint at;  // design pixels, y up
    stage::Color4 expected;
};

TEST_F(GUITest, TwoOverlappingWindowsOnScreen) {
    qv::GXWindow& painted = New<qv::GXWindow>();
    qv::GXWindow& drawn = New<qv::GXWindow>();
    qv::GXWindow& elsewhere = New<qv::GXWindow>();
    ASSERT_TRUE(
        GUI().Setup_Window(painted, C_Scene_B, {100, 100}, {200, 150}, true, C_Looks, 255, C_Fill, C_Border, 4));
    ASSERT_TRUE(GUI().Setup_Window(drawn, C_Scene_B, {250, 180}, {200, 150}, false, C_Looks, C_Half, C_Drawn_Fill,
                                   C_Drawn_Border, 1));
    ASSERT_TRUE(GUI().Setup_Window(elsewhere, C_Scene_A, {600, 300}, {100, 100}, false, C_Looks, 255, {255, 255, 255},
                                   {255, 255, 255}, 1));
    TestWidget& button = New<TestWidget>();
    ASSERT_TRUE(button.Setup({20, 20}, {{0, 0}}, {60, 30}));
    button.Get_Child_By_Index(0)->BackgroundStatic___Set_Color(C_Button_Fill, C_Button_Outline);
    ASSERT_EQ(painted.Add_Child(&button), &button);
    ASSERT_TRUE(Activate(screenB));
    ASSERT_EQ(GUI().Get_Active_Window(), &painted);

    const stage::Scene* pScene = stage::driver().running_scene();
    ASSERT_NE(pScene, nullptr);
    const stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*pScene);
    ASSERT_TRUE(shot);
    const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(stage::sdl::save_png(*shot, (dir / "gui_two_windows.png").string()));

    const stage::Color4 background = stage::sdl::surface_pixel(*shot, 5, 5);
    const auto over = [&background](CXColor3B c, unsigned char alpha) {
        const auto mix = [alpha](int top, int below) {
            return static_cast<std::uint8_t>((top * alpha + below * (255 - alpha)) / 255);
        };
        return stage::Color4{mix(c.r, background.r), mix(c.g, background.g), mix(c.b, background.b), 255};
    };
    const std::vector<SSpot> spots = {
        {"painted fill", {150, 200}, over(C_Fill, 255)},
        {"painted outline, left edge", {101, 200}, over(C_Border, 255)},
        {"painted outline, top edge", {200, 248}, over(C_Border, 255)},
        {"the widget on the painted window", {150, 135}, over(C_Button_Fill, 255)},
        {"the widget's outline", {121, 135}, over(C_Button_Outline, 255)},
        {"drawn fill at half opacity", {400, 300}, over(C_Drawn_Fill, C_Half)},
        {"the active window on top where they overlap", {280, 220}, over(C_Fill, 255)},
        {"the window of the other screen is not drawn", {650, 350}, background},
    };
    for (const SSpot& spot : spots) {
        const stage::Color4 actual =
            stage::sdl::surface_pixel(*shot, static_cast<int>(spot.at.x), 480 - 1 - static_cast<int>(spot.at.y));
        EXPECT_LE(std::abs(actual.r - spot.expected.r), 3) << spot.what;
        EXPECT_LE(std::abs(actual.g - spot.expected.g), 3) << spot.what;
        EXPECT_LE(std::abs(actual.b - spot.expected.b), 3) << spot.what;
    }
}

}  // namespace
}  // namespace gui_test
