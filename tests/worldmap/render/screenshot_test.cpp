// The map as a player sees it, drawn headless with the software renderer on
// the generated sheets; the frames are written beside the build for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/worldmap/render/render_fixture.h"

namespace wm_render_test {
namespace {

using qv_test::Map_Cell_Colour;

// Three rows of four; see the test for what each tile shows.
CXwmTile Shot_Tile(int row, int col) {
    if (row == 0) {
        const std::uint8_t flags[4] = {C_Land, C_Land | C_River, C_Land | C_Mountain, C_Land | C_Forrest};
        // The mountain sheet has eight cells.
        const std::uint8_t cells[4] = {11, 12, 5, 14};
        return Map_Tile(flags[col], cells[col]);
    }
    if (row == 1 && col == 0) return Map_Tile(C_Land, 14, 4);
    if (row == 1 && col == 2) return Map_Tile(0, 20);
    return Map_Tile(C_Land, static_cast<std::uint8_t>(15 + row));
}

bool Near(stage::Color4 actual, SDL_Color expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

SDL_Color Tinted(SDL_Color c, stage::Color3 tint) {
    return SDL_Color{static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
                     static_cast<std::uint8_t>(c.b * tint.b / 255), 255};
}

std::string Text(stage::Color4 c) {
    std::ostringstream out;
    out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
    return out.str();
}

class MapScreenshot : public MapRenderFixture {
protected:
    void SetUp() override {
        MapRenderFixture::SetUp();
        node = Create_Map();
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(Load(*node, 3, 4, Shot_Tile));
        node->Set_Active_Tile_Marker_Texture(ids[5]);
        node->Set_Active_Tile_Marker_Position(node->Get_Tile_Mid_Position_LUP(CXRowCol(1, 3)));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) node->Set_Vision_For_Tile(CXRowCol(row, col), !(row == 1 && col == 1));
        // Whole map pixels land on whole screen pixels.
        pAppGameLayer->Set_GameLayer_Scale(1.0f);
        pAppGameLayer->Set_Camera_Position(160.0f, 172.0f);
    }

    void Shoot(const char* name) {
        shot = stage::sdl::render_offscreen(*stage::driver().running_scene());
        ASSERT_NE(shot, nullptr);
        const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        stage::sdl::save_png(*shot, (folder / name).string());
    }
    stage::Color4 At(const qv::CXPoint& mapPoint) const {
        int x = 0, y = 0;
        Screen_Pixel(mapPoint, x, y);
        return stage::sdl::surface_pixel(*shot, x, y);
    }
    qv::CXPoint Centre(int row, int col, float dx = 0.0f, float dy = 0.0f) const {
        const qv::CXPoint c = node->Get_Tile_Mid_Position_LUP(CXRowCol(row, col));
        return qv::CXPoint(c.x + dx, c.y + dy);
    }

    qv::CXWorldmapNode* node = nullptr;
    stage::sdl::SurfacePtr shot;
};

TEST_F(MapScreenshot, TheMapShowsItsLayersTintsOutlineMarkerAndSurround) {
    Renderer(*node).Hide_Layer_Hexagon_Outline();
    Shoot("worldmap_render_no_outline.png");
    const stage::Color4 withoutOutline = At(Centre(0, 0, 0.0f, -49.0f));
    Renderer(*node).Show_Layer_Hexagon_Outline();
    Shoot("worldmap_render.png");

    // The top layer each tile has shows at its centre.
    EXPECT_TRUE(Near(At(Centre(0, 0)), Map_Cell_Colour(1, 11))) << Text(At(Centre(0, 0)));
    EXPECT_TRUE(Near(At(Centre(0, 1)), Map_Cell_Colour(2, 12))) << Text(At(Centre(0, 1)));
    EXPECT_TRUE(Near(At(Centre(0, 2)), Map_Cell_Colour(3, 5))) << Text(At(Centre(0, 2)));
    EXPECT_TRUE(Near(At(Centre(0, 3)), Map_Cell_Colour(4, 14))) << Text(At(Centre(0, 3)));
    // Outside its disc an upper-layer tile shows its ground.
    EXPECT_TRUE(Near(At(Centre(0, 1, 0.0f, 30.0f)), Map_Cell_Colour(1, 12))) << Text(At(Centre(0, 1, 0.0f, 30.0f)));

    // The notch sits left of the centre; the mirrored cell has it on the right.
    const SDL_Color notch{qv_test::C_Notch_Shade, qv_test::C_Notch_Shade, qv_test::C_Notch_Shade, 255};
    EXPECT_TRUE(Near(At(Centre(0, 0, -22.0f)), notch)) << Text(At(Centre(0, 0, -22.0f)));
    EXPECT_TRUE(Near(At(Centre(0, 0, 22.0f)), Map_Cell_Colour(1, 11)));
    EXPECT_TRUE(Near(At(Centre(1, 0, 22.0f)), notch)) << Text(At(Centre(1, 0, 22.0f)));
    EXPECT_TRUE(Near(At(Centre(1, 0, -22.0f)), Map_Cell_Colour(1, 14)));

    // Out of vision: the cell times (188, 198, 228).
    EXPECT_TRUE(Near(At(Centre(1, 1)), Tinted(Map_Cell_Colour(1, 16), {188, 198, 228}))) << Text(At(Centre(1, 1)));

    // The bottom side of the first tile: the land colour at half alpha over the ground.
    const stage::Color4 line = At(Centre(0, 0, 0.0f, -49.0f));
    const SDL_Color blended{static_cast<std::uint8_t>((166 + withoutOutline.r) / 2),
                            static_cast<std::uint8_t>((191 + withoutOutline.g) / 2),
                            static_cast<std::uint8_t>((166 + withoutOutline.b) / 2), 255};
    EXPECT_TRUE(Near(line, blended, 6)) << Text(line) << " over " << Text(withoutOutline);

    // The marker's ring near the right corner of its tile.
    EXPECT_TRUE(Near(At(Centre(1, 3, 42.0f)), qv_test::C_Marker_Colour)) << Text(At(Centre(1, 3, 42.0f)));

    // Left of the map: the surround's brown.
    const stage::Color4 frame = At(qv::CXPoint(-50.0f, 171.0f));
    EXPECT_TRUE(frame.r >= 70 && frame.r <= 105 && frame.g >= 45 && frame.g <= 75 && frame.b >= 25 && frame.b <= 50)
        << Text(frame);

    // Hidden: where the map was, the background; the outline alone stays.
    node->Set_Visible(false);
    Renderer(*node).Hide_Layer_Hexagon_Outline();
    Shoot("worldmap_render_hidden.png");
    const stage::Color4 background = stage::sdl::surface_pixel(*shot, 0, 0);
    for (const qv::CXPoint& p : {Centre(0, 0), Centre(0, 3), Centre(1, 3, 42.0f), qv::CXPoint(-50.0f, 171.0f)}) {
        EXPECT_EQ(At(p), background) << Text(At(p));
    }
}

}  // namespace
}  // namespace wm_render_test
