// Headless screenshots of the filled battle preview and of the taken-settlement window.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/QVCallbacks.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/app/map_input_fixture.h"

namespace app_test {
namespace {

using qv::APP;

// A pixel of the picture, counted from its top-left corner, within a small tolerance.
struct SPixel {
    int x, y;
    int r, g, b;
    const char* what;
};

// Each channel may be off by 12 either way, so an expected 83 accepts 71 to 95. The check does not
// stop at the first miss, so one run reports all wrong points together.
void Expect_Pixels(const SDL_Surface& shot, std::initializer_list<SPixel> pixels) {
    for (const SPixel& p : pixels) {
        const stage::Color4 c = stage::sdl::surface_pixel(shot, p.x, p.y);
        EXPECT_TRUE(std::abs(c.r - p.r) <= 12 && std::abs(c.g - p.g) <= 12 && std::abs(c.b - p.b) <= 12)
            << p.what << " at " << p.x << "," << p.y << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

class MapInputScreenshotTest : public MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        Show_Only_The_Bars();
        // The pixel positions in the tests only hold for a known camera, so it is placed after the
        // base setup and after the other windows are closed.
        Map().Set_Camera_Position(Centre(tA));
    }
    stage::sdl::SurfacePtr Shoot(const char* pName) {
        // Runs one frame, so that what the test has just changed can reach the scene before it is
        // drawn.
        Step_Milliseconds(16);
        const stage::Scene& scene = *stage::driver().running_scene();
        const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
        std::filesystem::create_directories(folder);
        // The file is there for people to look at; the tests read the surface rendered below. A
        // failed write is reported but does not stop the pixel checks.
        EXPECT_TRUE(stage::sdl::write_screenshot(scene, (folder / pName).string()));
        return stage::sdl::render_offscreen(scene);
    }
};

TEST_F(MapInputScreenshotTest, TheFilledBattlePreview) {
    Unit(kE).Set_HealthPoints(4);
    Select_Moving(kA);
    // With A in movement mode and E next to it, the tap opens the preview and does not move A.
    APP.On_Event_Tile_Activated(tE);
    ASSERT_TRUE(qv::win_S4_WDoBattle.Is_Visible());
    const stage::sdl::SurfacePtr pShot = Shoot("battle_preview.png");
    ASSERT_NE(pShot, nullptr);
    Expect_Pixels(*pShot, {
                              {250, 60, 83, 111, 92, "the preview"},
                              {70, 250, 197, 207, 197, "the predicted losses"},
                              {95, 226, 100, 255, 100, "the attacker's hit points"},
                              {120, 400, 93, 116, 102, "the attacker's bonuses"},
                              {380, 400, 93, 116, 102, "the defender's bonuses"},
                              // Right of the preview: the defender's predicted loss on its tile.
                              {583, 182, 241, 60, 60, "the damage marker"},
                          });
}

TEST_F(MapInputScreenshotTest, TheTakenSettlementWindow) {
    // The enemy settlement is put on E's own tile, so that winning the battle against E also takes
    // the settlement.
    ASSERT_NE(Game().Create_GameObject_Building(kEnemy, tE, 1, true, 242), nullptr);
    Game().Update(0.0f);
    // One hit point leaves E barely alive, so that the attack clears the tile.
    Unit(kE).Set_HealthPoints(1);
    // The settlement was added after the game was built, so vision is brought up to date before A
    // is selected and the tile is tapped.
    Update_Vision();
    Select_Moving(kA);
    APP.On_Event_Tile_Activated(tE);
    // The tap only chooses the attack and opens the preview. This callback, called as the window
    // would call it, starts the battle.
    qv::CallBack_GUI___ss4gameplay__DoBattle(qv::SGUIEventData());
    ASSERT_TRUE(qv::win_S4_WBuildingConqueredNew.Is_Visible());
    const stage::sdl::SurfacePtr pShot = Shoot("settlement_taken.png");
    ASSERT_NE(pShot, nullptr);
    Expect_Pixels(*pShot, {
                              {492, 230, 146, 234, 146, "the window's border"},
                              {640, 300, 113, 141, 113, "the window"},
                              {520, 160, 64, 160, 255, "the messenger"},
                              // The camera stays on the taken settlement, in the middle of the screen.
                              {360, 240, 189, 173, 117, "the settlement"},
                          });
}

}  // namespace
}  // namespace app_test
