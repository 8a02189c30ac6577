// Headless pictures of the gameplay screen's turn windows on the first scenario: the top bar,
// the end-turn confirm, the start-of-turn set and the scenario overview set.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/app/turn_fixture.h"

namespace app_test {
namespace {

using qv::APP;

// The tests call the button callbacks directly, so a default event is enough to stand for a tap.
const qv::SGUIEventData kTap{};

// A design point (origin bottom left) to the picture's pixel.
stage::Color4 Pixel(const SDL_Surface& surface, float x, float y) {
    // Pictures count rows from the top and design points count from the bottom, so y is taken from
    // the design height of 480: y 466 becomes row 14, near the top edge. The casts cut off
    // fractions. A y of 0 would give row 480, one past the end of a picture 480 rows high, so
    // points need a y above 0.
    return stage::sdl::surface_pixel(surface, static_cast<int>(x), static_cast<int>(480.0f - y));
}

// Adds picture taking to the shared turn fixture; each picture shows whatever windows are open at
// the moment Shoot is called.
class TurnScreenshotTest : public TurnTest {
protected:
    // Writes the picture under test_tmp and gives it back for its pixels.
    stage::sdl::SurfacePtr Shoot(const char* pName) {
        // Time moves on by 16 ms, about one frame at 60 a second, so the scene has been stepped
        // since the callback that changed its windows.
        Step_Milliseconds(16);
        const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
        std::filesystem::create_directories(folder);
        const stage::Scene& scene = *stage::driver().running_scene();
        // The scene is drawn once for the file and again for the returned surface. A failed write
        // is reported with EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(stage::sdl::write_screenshot(scene, (folder / pName).string()));
        return stage::sdl::render_offscreen(scene);
    }
};

// One game passes through all four window states in order, so each step relies on the one before
// having closed its window. The pictures are taken first and their pixels compared at the end.
TEST_F(TurnScreenshotTest, TheTurnWindows) {
    ASSERT_TRUE(Start_New_Campaign());
    stage::sdl::SurfacePtr pOverview = Shoot("turn_overview.png");
    ASSERT_NE(pOverview, nullptr);
    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(kTap);
    stage::sdl::SurfacePtr pBar = Shoot("turn_top_bar.png");
    qv::CallBack_GUI___ss4gameplay__End_Turn(kTap);
    stage::sdl::SurfacePtr pConfirm = Shoot("turn_end_turn_confirm.png");
    qv::CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_No(kTap);
    // Starting the turn works out the income that the window then shows, so it has to come before
    // the window opens.
    APP.Start_Turn_For_Player(APP.m_HumanPlayer);
    APP.Show_WStartTurnInfo();
    stage::sdl::SurfacePtr pStart = Shoot("turn_start_of_turn.png");
    struct SPixel {
        // Borrowed from the surface pointers above, which live until the test ends.
        const SDL_Surface* pShot;
        const char* pWhat;
        float x, y;
        int r, g, b;
    };
    const SPixel pixels[] = {
        {pBar.get(), "the top bar's grey", 560.0f, 466.0f, 84, 84, 84},
        {pBar.get(), "the top bar's grey at the turn count", 300.0f, 466.0f, 84, 84, 84},
        {pConfirm.get(), "the end-turn confirm's inside", 430.0f, 230.0f, 94, 104, 104},
        {pStart.get(), "the start-of-turn close button", 760.0f, 420.0f, 124, 86, 50},
        {pStart.get(), "the scenario map beside it", 300.0f, 300.0f, 98, 87, 99},
        {pOverview.get(), "the overview's inside", 520.0f, 300.0f, 134, 134, 144},
        {pOverview.get(), "the overview's start button", 760.0f, 420.0f, 124, 86, 50},
    };
    for (const SPixel& p : pixels) {
        ASSERT_NE(p.pShot, nullptr) << p.pWhat;
        const stage::Color4 c = Pixel(*p.pShot, p.x, p.y);
        // Each channel may be off by 12 either way, which leaves room for small drawing
        // differences: a grey of 84 passes from 72 to 96.
        EXPECT_TRUE(std::abs(c.r - p.r) <= 12 && std::abs(c.g - p.g) <= 12 && std::abs(c.b - p.b) <= 12)
            << p.pWhat << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
}

}  // namespace
}  // namespace app_test
