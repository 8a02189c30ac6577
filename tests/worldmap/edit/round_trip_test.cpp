// An edited map saved and loaded again, and a painted coast as a player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/worldmap/edit/edit_fixture.h"

namespace wm_edit_test {
namespace {

// The loaded node knows nothing of the edited one, so the tile bytes and the sprites it builds
// must both come from the file. The file is saved in dir and copied to maps before the second node
// loads it by its name.
TEST_F(MapEditFixture, AnEditedMapComesBackFromItsFileWithTheSameBytesAndSprites) {
    EditableMap* edited = Create_Ocean(6, 8);
    ASSERT_NE(edited, nullptr);
    ASSERT_TRUE(Paint_Sample(*edited));
    ASSERT_TRUE(edited->Recalculations_On_Map());
    ASSERT_TRUE(edited->Save_To_File("edited.mpx"));
    std::filesystem::copy_file(dir.file("edited.mpx"), maps.file("edited.mpx"));
    // The copy was made outside the file system object, so its remembered lookups are dropped
    // before the name is asked for.
    stage::files().clear_lookup_cache();

    qv::CXWorldmapNode* loaded = Create_Map();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->Load_And_Build_From_File("edited.mpx", false, qv::E_WOED_DIRECTION::RIGHT, 0));
    ASSERT_EQ(loaded->Get_Numof_Rows(), 6);
    ASSERT_EQ(loaded->Get_Numof_Cols(), 8);
    int sprites = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(testing::Message() << "tile " << r << "," << c);
            EXPECT_TRUE(loaded->Get_Tile(r, c).Has_Same_File_Bytes(edited->Get_Tile(r, c)));
            for (int layer = 0; layer < 4; ++layer) {
                const stage::Sprite* pEdited = Sprite(*edited, layer, CXRowCol(r, c));
                const stage::Sprite* pLoaded = Sprite(*loaded, layer, CXRowCol(r, c));
                // Both sprites exist or neither does. A mismatch must end the test here, because
                // the lines below dereference both pointers.
                ASSERT_EQ(pEdited != nullptr, pLoaded != nullptr) << "layer " << layer + 1;
                if (pEdited == nullptr) continue;
                // Counts pairs with a sprite on both sides, so that two maps that draw nothing
                // cannot pass. The 48 in the final sum is one ground sprite for each of the 6 x 8
                // tiles.
                ++sprites;
                EXPECT_EQ(pEdited->texture_rect().origin.x, pLoaded->texture_rect().origin.x);
                EXPECT_EQ(pEdited->texture_rect().origin.y, pLoaded->texture_rect().origin.y);
                EXPECT_EQ(pEdited->rotation(), pLoaded->rotation());
                EXPECT_EQ(pEdited->flip_x(), pLoaded->flip_x());
                EXPECT_EQ(pEdited->local_z(), pLoaded->local_z());
                EXPECT_EQ(pEdited->position().x, pLoaded->position().x);
                EXPECT_EQ(pEdited->position().y, pLoaded->position().y);
            }
        }
    }
    // Ground everywhere, then rivers, roads, mountains, forests and the bridge.
    EXPECT_EQ(sprites, 48 + 6 + 4 + 2 + 3 + 1);
}

// Compares channel by channel with a tolerance of 3, so 100 matches 103 but not 104. Alpha is left
// out.
bool Near(stage::Color4 actual, SDL_Color expected) {
    return std::abs(actual.r - expected.r) <= 3 && std::abs(actual.g - expected.g) <= 3 &&
           std::abs(actual.b - expected.b) <= 3;
}

TEST_F(MapEditFixture, APaintedCoastShowsItsCellInTheTablesOrientation) {
    EditableMap* node = Create_Ocean(3, 4);
    ASSERT_NE(node, nullptr);
    // Land to the N and NE of the sea tile (1, 1): coast cell 34, mirrored.
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(0, 1), GRASS));
    // Column 1 is odd and sits half a tile lower, so the NE neighbour has the same row: (1, 2),
    // not (0, 2).
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(1, 2), GRASS));
    ASSERT_EQ(node->Get_Tile(1, 1).m_LayerCell[0].m_Cell, 34);
    ASSERT_EQ(node->Get_Tile(1, 1).m_LayerCell[0].m_Orientation, 4);
    R(*node).Hide_Layer_Hexagon_Outline();
    // The view is set before the frame is rendered, because the pixel positions below are worked
    // out for the same view.
    pAppGameLayer->Set_GameLayer_Scale(1.0f);
    pAppGameLayer->Set_Camera_Position(160.0f, 172.0f);

    stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*stage::driver().running_scene());
    ASSERT_NE(shot, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    stage::sdl::save_png(*shot, (folder / "worldmap_edit_coast.png").string());

    const qv::CXPoint centre = node->Get_Tile_Mid_Position_LUP(CXRowCol(1, 1));
    // Reads the shot at dx to the side of the tile's centre, at the centre's height.
    const auto at = [&](float dx) {
        int x = 0, y = 0;
        Screen_Pixel(qv::CXPoint(centre.x + dx, centre.y), x, y);
        return stage::sdl::surface_pixel(*shot, x, y);
    };
    const SDL_Color coast = qv_test::Map_Cell_Colour(1, 34);
    const SDL_Color notch{qv_test::C_Notch_Shade, qv_test::C_Notch_Shade, qv_test::C_Notch_Shade, 255};
    EXPECT_TRUE(Near(at(0.0f), coast));
    // Mirrored: the notch left of the centre in the sheet shows on the right.
    EXPECT_TRUE(Near(at(22.0f), notch));
    // An unmirrored cell would show its notch here, so the two side samples together tell the
    // orientations apart.
    EXPECT_TRUE(Near(at(-22.0f), coast));
}

}  // namespace
}  // namespace wm_edit_test
