// The overlays drawn by the software renderer, as a player would see them.
#include <filesystem>

#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "stage/sdl/screenshot.h"
#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

::testing::AssertionResult Near(stage::Color4 actual, int r, int g, int b, int tolerance = 24) {
    auto off = [tolerance](int a, int e) { return a < e - tolerance || a > e + tolerance; };
    if (off(actual.r, r) || off(actual.g, g) || off(actual.b, b)) {
        return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ") is not near (" << r << ", " << g << ", " << b << ")";
    }
    return ::testing::AssertionSuccess();
}

class OverlayScreenshotTest : public GfxTest {
protected:
    // The frame pixel under a map point (frame rows from the top).
    stage::Color4 Pixel(const SDL_Surface& shot, qv::CXPoint p) const {
        const stage::Vec2 w = pAppGameLayer->node_to_world({p.x, p.y});
        return stage::sdl::surface_pixel(shot, static_cast<int>(w.x), 480 - 1 - static_cast<int>(w.y));
    }
    qv::CXPoint At(GOID object, float dx, float dy) {
        const qv::CXPoint p = Object(object).m_MapPosition;
        return {p.x + dx, p.y + dy};
    }
    // Whether a pixel within one pixel of a map point is near the colour (thin lines).
    bool Near_Around(const SDL_Surface& shot, qv::CXPoint p, int r, int g, int b) const {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (Near(Pixel(shot, {p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)}), r, g, b)) return true;
            }
        }
        return false;
    }
};

TEST_F(OverlayScreenshotTest, UnitsMarkersAndBorder) {
    Init_Markers();
    const GOID own = New_Unit(kHuman, {5, 5});
    const GOID enemy = New_Unit(kEnemy, {5, 6});
    static_cast<qv::CXGameUnit&>(Object(enemy)).m_Facing = qv::CXGameUnit::C_Facing_Left;
    Update_Vision();
    ASSERT_TRUE(m_Items.Update(kHuman, kHuman, kMap, 0.016f));
    ASSERT_TRUE(m_Items.Update_For_Vision(kHuman, kMap));
    const qv::CXList<qv::SXMoveAttackHexagonMark> marks{
        {{4, 5}, qv::CXColor4f(0.3f, 1, 0.3f, 1), false},
        {{6, 5}, qv::CXColor4f(0.3f, 1, 0.3f, 1), false},
        {{5, 4}, qv::CXColor4f(0.3f, 1, 0.3f, 1), false},
        {{5, 6}, qv::CXColor4f(1, 0.2f, 0.2f, 1), true}};
    ASSERT_TRUE(m_Extras.Add_To_MoveAttack_HexagonMarkers(own, marks, kMap, 2.0f, false));

    // One province around the enemy, owned by it.
    New_Building(kEnemy, {7, 8});
    Load_Provinces([](int r, int c) { return r >= 3 && r <= 9 && c >= 6 && c <= 10 ? 1 : -1; });
    ASSERT_TRUE(m_Borders.Build_GFX());

    const qv::CXPoint centre = m_pMap->Get_Tile_Mid_Position_LUP({5, 6});
    pAppGameLayer->Set_Camera_Position(centre.x - 60, centre.y);
    Step_Milliseconds(16);
    stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*pAppMainScene);
    ASSERT_TRUE(shot);
    const std::filesystem::path file = std::filesystem::path(QV_BUILD_DIR) / "test_tmp" / "gamegfx_overlays.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(stage::sdl::save_png(*shot, file.string()));

    EXPECT_TRUE(Near(Pixel(*shot, At(own, 0, -41)), 0, 255, 0)) << "own unit's green bar";
    EXPECT_TRUE(Near(Pixel(*shot, At(enemy, 0, -41)), 255, 32, 32)) << "enemy's red bar";
    EXPECT_TRUE(Near(Pixel(*shot, At(own, 41, -8)), 60, 90, 230)) << "own flag";
    EXPECT_TRUE(Near(Pixel(*shot, At(own, 2, 5)), 40, 50, 140)) << "own unit's body";
    // The label's glyphs lie around its centre, with gaps between them.
    int redPixels = 0;
    for (int dx = -8; dx <= 8; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            redPixels += Near(Pixel(*shot, At(enemy, static_cast<float>(dx), -98.0f / 4.2f + static_cast<float>(dy))), 255,
                              64, 64, 40)
                             ? 1
                             : 0;
        }
    }
    EXPECT_GT(redPixels, 20) << "damage label";

    // A move marker: its icon dimmed over the faint floor, its green outline; the attack icon.
    const qv::CXPoint move = m_pMap->Get_Tile_Mid_Position_LUP({4, 5});
    EXPECT_TRUE(Near(Pixel(*shot, {move.x, move.y + 98.0f / 20.0f}), 185, 170, 71)) << "move icon";
    EXPECT_TRUE(Near_Around(*shot, {move.x, move.y + 49.0f}, 77, 255, 77)) << "move outline";
    EXPECT_TRUE(Near(Pixel(*shot, {centre.x, centre.y + 98.0f / 20.0f}), 250, 230, 90)) << "attack icon";
    // The province's outer edge on its first row, 2.5 px inside the tile, in the enemy's
    // translucent red.
    const qv::CXPoint edge = m_pMap->Get_Tile_Mid_Position_LUP({3, 7});
    const bool rowThreeOnTop = edge.y > m_pMap->Get_Tile_Mid_Position_LUP({4, 7}).y;
    const float inset = 49.0f - 2.5f;
    EXPECT_TRUE(Near_Around(*shot, {edge.x, rowThreeOnTop ? edge.y + inset : edge.y - inset}, 89, 28, 24)) << "border";
    EXPECT_TRUE(Near(Pixel(*shot, {edge.x, edge.y}), 0, 0, 0)) << "nothing inside the province";
}

}  // namespace
}  // namespace gfx_test
