// The minimap editor: one hidden batch of 64 x 64 sprites on the GUI layer,
// placed and cut from a map's tiles.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/AppGUILayer.h"
#include "tests/worldmap/edit/edit_fixture.h"
#include "worldmap/CXMinimapEditor.h"

namespace wm_edit_test {
namespace {

using qv::CXMinimapEditor;

constexpr int C_Cell = 8;
constexpr int C_Numof_Cells = 5;

// Gives each test an editor that is not set up yet and a small terrain sheet, 40 x 8 pixels,
// registered as a texture. The whole sheet has one colour because the tests tell cells apart by
// the x of their texture rectangle, not by their pixels.
class MinimapEditor : public MapEditFixture {
protected:
    void SetUp() override {
        MapEditFixture::SetUp();
        // Five terrain cells in a row: sea, land, forest, hill, mountain.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, C_Cell * C_Numof_Cells, C_Cell, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 90, 200, 255));
        ASSERT_EQ(IMG_SavePNG(surface, maps.file("minimap_terrain.png").string().c_str()), 0);
        SDL_FreeSurface(surface);
        // The lookup cache is cleared after the file is written and before the texture is created,
        // so the name is looked up afresh.
        stage::files().clear_lookup_cache();
        qv::CXRectList cells;
        for (int i = 0; i < C_Numof_Cells; ++i) cells.Add_Child(qv::CXRect(float(i * C_Cell), 0.0f, C_Cell, C_Cell));
        ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(sheet, "minimap_terrain.png", cells));
    }
    // Create_Texture fills in the real id; -1 marks that there is none yet.
    qv::CXID sheet = -1;
    CXMinimapEditor editor;
};

TEST_F(MinimapEditor, SetupMakesAHiddenBatchOfAllSpritesOnTheGUILayer) {
    // A failed setup leaves the editor unready but does not block it: the next call, with a good
    // texture, succeeds.
    EXPECT_FALSE(editor.Setup(77)) << "a missing texture";
    EXPECT_FALSE(editor.Is_Ready_To_Use());
    ASSERT_TRUE(editor.Setup(sheet));
    EXPECT_FALSE(editor.Setup(sheet)) << "already ready";
    stage::SpriteBatch* pBatch = editor.Get_Batch();
    ASSERT_NE(pBatch, nullptr);
    EXPECT_EQ(pBatch->parent(), pAppGUILayer);
    EXPECT_EQ(pBatch->local_z(), 20);
    EXPECT_FALSE(pBatch->visible());
    EXPECT_EQ(pBatch->position().x, 10.0f);
    EXPECT_EQ(pBatch->position().y, 10.0f);
    EXPECT_EQ(pBatch->anchor().x, 0.0f);
    EXPECT_EQ(pBatch->anchor().y, 0.0f);
    // One sprite for each place in the 64 x 64 grid, made up front. Valid indices run from 0 to
    // 63, and row 64 answers null.
    EXPECT_EQ(pBatch->child_count(), 4096u);
    EXPECT_EQ(editor.Get_Sprite(63, 63)->parent(), pBatch);
    EXPECT_EQ(editor.Get_Sprite(64, 0), nullptr);
}

TEST_F(MinimapEditor, AFullMapShowsItsFirstSixtyFourColumnsAtASixteenthOfTheirCentres) {
    qv::CXWorldmapNode* node = Create_Map();
    ASSERT_NE(node, nullptr);
    // The map has fewer rows and more columns than the grid. Every third column is sea, so column
    // 63 must show the cell at x 0 and column 31 the land cell at x 8.
    ASSERT_TRUE(Load(*node, 44, 82, [](int, int c) { return wm_render_test::Map_Tile(c % 3 == 0 ? 0 : C_Land); }));
    ASSERT_TRUE(editor.Setup(sheet));
    EXPECT_FALSE(editor.Update_For_Worldmap(nullptr));
    ASSERT_TRUE(editor.Update_For_Worldmap(node));
    for (const CXRowCol tile : {CXRowCol(0, 0), CXRowCol(43, 63), CXRowCol(20, 31), CXRowCol(44, 0), CXRowCol(63, 63)}) {
        const stage::Sprite* pSprite = editor.Get_Sprite(tile.row, tile.col);
        const bool shown = tile.row < 44;
        EXPECT_EQ(pSprite->visible(), shown) << tile.row << "," << tile.col;
        // Rows 44 to 63 have sprites but no tiles, so nothing beyond their being hidden is
        // checked.
        if (!shown) continue;
        const qv::CXPoint centre = node->Get_Tile_Mid_Position_LUP(tile);
        EXPECT_FLOAT_EQ(pSprite->position().x, centre.x * 0.0625f);
        EXPECT_FLOAT_EQ(pSprite->position().y, centre.y * 0.0625f);
        EXPECT_EQ(pSprite->texture_rect().origin.x, tile.col % 3 == 0 ? 0.0f : float(C_Cell));
    }
    // Columns 64 to 81 have no sprite.
    int shown = 0;
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c) shown += editor.Get_Sprite(r, c)->visible() ? 1 : 0;
    // Counting the whole grid catches sprites that the sampled tiles miss: 2816 of 4096 are shown.
    EXPECT_EQ(shown, 44 * 64);
    // A smaller map hides what it no longer has.
    ASSERT_TRUE(Load(*node, 2, 3, [](int, int) { return wm_render_test::Map_Tile(C_Land); }));
    // The same sprites serve every update, so those left visible by the 44-row map must be
    // switched off; just 2 x 3 remain.
    ASSERT_TRUE(editor.Update_For_Worldmap(node));
    EXPECT_TRUE(editor.Get_Sprite(1, 2)->visible());
    EXPECT_FALSE(editor.Get_Sprite(2, 2)->visible());
    EXPECT_FALSE(editor.Get_Sprite(0, 3)->visible());
}

TEST_F(MinimapEditor, ForestComesBeforeHillBeforeMountainBeforeRiverBeforeLand) {
    // Each row also carries flags that rank lower, so its result shows which test comes first. A
    // river shows the sea cell even on land, and a road has no cell of its own.
    const struct {
        std::uint8_t flags;
        int cell;
    } cases[] = {
        {C_Land | C_Forrest | C_Hill | C_Mountain, CXMinimapEditor::C_Cell_Forest},
        {C_Land | C_Hill | C_Mountain | C_River, CXMinimapEditor::C_Cell_Hill},
        {C_Land | C_Mountain | C_River, CXMinimapEditor::C_Cell_Mountain},
        {C_Land | C_River, CXMinimapEditor::C_Cell_Sea},
        {C_Land | C_Road, CXMinimapEditor::C_Cell_Land},
        {C_River, CXMinimapEditor::C_Cell_Sea},
        {0, CXMinimapEditor::C_Cell_Sea},
    };
    qv::CXWorldmapNode* node = Create_Map();
    ASSERT_NE(node, nullptr);
    // The column picks the case, so the map's seven columns and the loop below must match the
    // length of the table.
    ASSERT_TRUE(Load(*node, 1, 7, [&](int, int c) { return wm_render_test::Map_Tile(cases[c].flags); }));
    ASSERT_TRUE(editor.Setup(sheet));
    ASSERT_TRUE(editor.Update_For_Worldmap(node));
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(editor.Get_Sprite(0, c)->texture_rect().origin.x, float(cases[c].cell * C_Cell)) << c;
    }
}

TEST_F(MinimapEditor, ReleaseTakesEverythingAwayAndSetupMayRunAgain) {
    EXPECT_FALSE(editor.Release());
    ASSERT_TRUE(editor.Setup(sheet));
    // This reference keeps the batch alive after the editor lets go of it, so its parent and child
    // count can still be read.
    stage::Ref<stage::SpriteBatch> pBatch = editor.Get_Batch();
    ASSERT_TRUE(editor.Release());
    EXPECT_EQ(pBatch->parent(), nullptr);
    EXPECT_EQ(pBatch->child_count(), 0u);
    EXPECT_EQ(editor.Get_Batch(), nullptr);
    EXPECT_EQ(editor.Get_Sprite(0, 0), nullptr);
    qv::CXWorldmapNode* node = Create_Map();
    // Between a release and the next setup, updates are refused, and so is a second release.
    EXPECT_FALSE(editor.Update_For_Worldmap(node));
    EXPECT_FALSE(editor.Release());
    ASSERT_TRUE(editor.Setup(sheet));
    EXPECT_EQ(editor.Get_Batch()->child_count(), 4096u);
    EXPECT_TRUE(editor.Release());
}

}  // namespace
}  // namespace wm_edit_test
