/*
 * Renders the in-game minimap offscreen and samples single pixels, to prove that its parts land in
 * the right place and colour. The test sets up provinces, diplomacy, units, vision and camera
 * first, because one update then turns all of that into the viewport and the dots. The expected
 * pixels are computed from the layer's offset and scale, the tile conversion and the colours of
 * the info sheet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "stage/sdl/screenshot.h"
#include "stage/sprite_frames.h"
#include "tests/gamegfx/overview_fixture.h"
#include "worldmap/CXWorldmap2DRendererBase.h"

namespace overview_test {
namespace {

using qv::CXPoint;
using qv::CXSize;

class MinimapScreenshotTest : public OverviewMapTest {
protected:
    // The minimap goes first, while the game it was given and the layer that holds its parts still
    // exist.
    void TearDown() override {
        m_Minimap.Shutdown();
        OverviewMapTest::TearDown();
    }
    // A design point (origin bottom left) to the picture's pixel.
    stage::Color4 Pixel(const SDL_Surface& surface, float x, float y) const {
        // The picture's rows count from the top, so y is flipped: a point at y 60 is read from row
        // 420.
        return stage::sdl::surface_pixel(surface, static_cast<int>(x), static_cast<int>(480.0f - y));
    }

    qv::CXIngameMinimap m_Minimap;
};

// Allows 12 steps per channel for rounding and blending at edges; alpha is not compared.
bool Near(const stage::Color4& c, int r, int g, int b) {
    return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
}

TEST_F(MinimapScreenshotTest, TwoProvincesViewportAndOneDotOfEachKind) {
    Start_Game();
    m_Minimap.Set_GameHandler(m_pGame.get());
    ASSERT_TRUE(m_Minimap.Initialize(CXPoint(736.0f, 0.0f), CXSize(64.0f, 64.0f), m_InfoSheet, m_TopFrame, m_LeftFrame,
                                     m_MapSheet, 0));
    m_Minimap.Set_Updated_Data(0, CXSize(kMapCellWidth, kMapCellHeight));
    m_Minimap.Set_Visible(true);

    // Only the pictures of provinces 0 and 1, placed by the position file.
    for (int i = 3; i <= 70; ++i) stage::sprite_frames().remove_frame("gz_" + std::to_string(i) + ".png");
    // Picture names count from 1, so gz_1 and gz_2 remain for provinces 0 and 1. Each line gives
    // province, x and y, and the file must exist before the rebuild places the pictures.
    qv_test::write_file(dir.file(qv::C_Province_Position_File), "#0,10,20,\n#1,60,30,\n");
    Two_Provinces();
    m_Minimap.Rebuild_GZ_Data();

    // Only players 0 and 2 are at war, which leaves player 1's unit to show the peace dot.
    ASSERT_TRUE(m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(0, 2, qv::E_DIPLOMACY_STATUS___WAR, false));
    const CXRowCol own(8, 20);
    const CXRowCol peace(8, 40);
    const CXRowCol war(20, 30);
    ASSERT_NE(Unit(0, own), nullptr);
    ASSERT_NE(Unit(1, peace), nullptr);
    ASSERT_NE(Unit(2, war), nullptr);
    m_pGame->Get_VisionHandler().Enable_All_In_Vision();
    // Half of the map's 988 pixels across, so no edge of the viewport is cut.
    Map().Set_Camera_Position(CXPoint(494.0f, 300.0f));
    ASSERT_TRUE(m_Minimap.Update(0.016f));

    const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "minimap.png").string();
    ASSERT_TRUE(stage::sdl::write_screenshot(*GUI_Layer(), path));
    const stage::sdl::SurfacePtr pShot = stage::sdl::render_offscreen(*GUI_Layer());
    ASSERT_NE(pShot, nullptr);
    const SDL_Surface& shot = *pShot;

    // The map picture's grey outside everything else, nothing left of the minimap.
    EXPECT_TRUE(Near(Pixel(shot, 790.0f, 60.0f), 70, 70, 70));
    EXPECT_TRUE(Near(Pixel(shot, 300.0f, 60.0f), 0, 0, 0));
    // Province pictures in their owners' map colours: layer at 640.4 scaled 1.29.
    for (POID owner : {0, 1}) {
        SCOPED_TRACE(owner);
        // The extra 7 moves the probe from the placed point into the picture: province 0 is read
        // at 640.4 + 12.9 + 7 = 660.3.
        const float x = 640.4f + (owner == 0 ? 10.0f : 60.0f) * 1.29f + 7.0f;
        const float y = (owner == 0 ? 20.0f : 30.0f) * 1.29f + 7.0f;
        const qv::CXColor3B expected = m_Hooks.m_Display.Get_Player_Map_Color(owner);
        const stage::Color4 seen = Pixel(shot, x, y);
        // Drawn at opacity 135 over the grey picture.
        const auto blend = [](int colour) { return (colour * 135 + 70 * 120) / 255; };
        // A full channel of 255 blends to 167 and an empty one to 32, so the owners' colours stay
        // well apart from the bare grey of 70.
        EXPECT_TRUE(Near(seen, blend(expected.r), blend(expected.g), blend(expected.b)))
            << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    }
    // The white viewport's bottom edge.
    const qv::CXRect& view = m_Minimap.Get_Viewport_Rect();
    const float bottom = view.origin.y;
    bool white = false;
    // The edge lies at a fractional height, so the rows beside it are tried too; 30 to the right
    // keeps the probe clear of the corner.
    for (float dy : {-1.0f, 0.0f, 1.0f}) white = white || Near(Pixel(shot, 641.4f + view.origin.x + 30.0f, bottom + dy), 255, 255, 255);
    EXPECT_TRUE(white);
    // One dot of each kind at its tile.
    const struct {
        CXRowCol tile;
        int cell;
    } dots[] = {{own, qv::C_Dot_Cell_Own}, {peace, qv::C_Dot_Cell_Peace}, {war, qv::C_Dot_Cell_War}};
    for (const auto& dot : dots) {
        SCOPED_TRACE(dot.cell);
        const CXPoint place = m_Minimap.Calculate_XY_From_Tile(dot.tile);
        const SRGBA colour = Info_Cell_Color(dot.cell);
        // Tile places are relative to the minimap, so its left edge is added; y needs nothing
        // because the minimap stands at the screen's bottom.
        EXPECT_TRUE(Near(Pixel(shot, place.x + 640.4f, place.y), colour.r, colour.g, colour.b));
    }
}

}  // namespace
}  // namespace overview_test
