/*
 * Checks what the hexagon renderer puts on the map layer: batches, tile sprites, tints, marker,
 * surround and grid outline. A MapRenderer test starts with a node that has a renderer but no
 * tiles; most load a map, often the 2 x 4 one from Mixed_Tile, and then read back sprites,
 * counters and captured log lines. Calls number the tile layers 0 to 3 while function names and
 * logs number them 1 to 4, so index 2 is Layer03. Nodes register with a global handler and draw on
 * the global pAppGameLayer, so several tests compare child counts with one taken just before the
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stage/draw_node.h"
#include "stage/texture.h"
#include "tests/engine/core/log_capture.h"
#include "tests/worldmap/render/render_fixture.h"
#include "worldmap/CXWorldmapHandler.h"
#include "worldmap/CXWorldmapOrtho2D.h"

namespace wm_render_test {
namespace {

using qv::E_ENGINE_LOG;

// Two rows of four: every combination of layers the renderer tells apart.
CXwmTile Mixed_Tile(int row, int col) {
    // Ground fills layer 1 even for flag 0, which is water. A road or a river fills layer 2, a
    // mountain layer 3 and a forest layer 4. Road and river together add a bridge on layer 4, so
    // (1, 0) has layers 1, 2 and 4. C_Mixed_Layers must change along with this table.
    static const std::uint8_t flags[2][4] = {
        {C_Land, C_Land | C_River, C_Land | C_Mountain, C_Land | C_Forrest},
        {C_Land | C_Road | C_River, 0, C_Land | C_Mountain | C_Forrest, C_Land | C_Road},
    };
    // The cell numbers run from 0 to 7 without repeats, so a sprite showing another tile's picture
    // is noticed.
    return Map_Tile(flags[row][col], static_cast<std::uint8_t>(row * 4 + col));
}

// Layers 1-4 each tile of Mixed_Tile has.
const bool C_Mixed_Layers[2][4][4] = {
    {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}},
    {{1, 1, 0, 1}, {1, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}},
};

// Counts direct children only; sprites inside a batch are not seen when the parent is the map
// layer.
int Children_At(const stage::Node& parent, int z) {
    int count = 0;
    for (const stage::Node* pChild : parent.children()) count += pChild->local_z() == z ? 1 : 0;
    return count;
}

// The node comes from the handler's registry and is not freed here. Sprite() gives null both for a
// layer the tile lacks and for one that was released, which the tests use to tell whether a sprite
// exists.
class MapRenderer : public MapRenderFixture {
protected:
    void SetUp() override {
        MapRenderFixture::SetUp();
        node = Create_Map();
        ASSERT_NE(node, nullptr);
    }
    void Load_Mixed() { ASSERT_TRUE(Load(*node, 2, 4, Mixed_Tile)); }
    qv::CXWorldmap2DRendererHexa& R() const { return Renderer(*node); }
    stage::Sprite* Sprite(int layer, int row, int col) const { return R().Get_Tile_Sprite(layer, CXRowCol(row, col)); }

    qv::CXWorldmapNode* node = nullptr;
};

TEST_F(MapRenderer, CreateRegistersTheNodeAndPutsFiveBatchesOnTheMapLayer) {
    qv_test::LogCapture log;
    // The fixture has already made one node, so this one also shows that two maps can have their
    // batches on the same layer.
    qv::CXWorldmapNode* second = Create_Map();
    ASSERT_NE(second, nullptr);
    const std::string line = "Success - CXWorldmapHexa2D::Create() - id: " + std::to_string(second->Get_ID()) + "\n\n";
    EXPECT_NE(log.Text(E_ENGINE_LOG::MAIN).find(line), std::string::npos);
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find(line), std::string::npos);
    EXPECT_EQ(qv::rootInternal.Get_WorldmapHandler().Get_Child_From_ID(second->Get_ID()), second);
    EXPECT_EQ(second->Get_ScreenScene_ID(), C_Scene);

    const qv::CXWorldmap2DRendererHexa& renderer = Renderer(*second);
    ASSERT_TRUE(renderer.Is_Ready_To_Use());
    EXPECT_EQ(renderer.Get_Node_ID(), second->Get_ID());
    ASSERT_NE(renderer.Get_Surround_Batch(), nullptr);
    EXPECT_EQ(renderer.Get_Surround_Batch()->local_z(), 0);
    EXPECT_EQ(renderer.Get_Surround_Batch()->parent(), pAppGameLayer);
    EXPECT_EQ(renderer.Get_Surround_Batch()->capacity(), 29u);
    // The gaps leave room between the batches: the grid outline at depth 10 draws above layer 3 at
    // 9 and below layer 4 at 12.
    const int depths[4] = {3, 6, 9, 12};
    for (int layer = 0; layer < 4; ++layer) {
        const stage::SpriteBatch* pBatch = renderer.Get_Layer_Batch(layer);
        ASSERT_NE(pBatch, nullptr);
        EXPECT_EQ(pBatch->local_z(), depths[layer]);
        EXPECT_EQ(pBatch->parent(), pAppGameLayer);
        EXPECT_EQ(pBatch->capacity(), 29u);
        // Layer index 0 uses ids[1], because ids[0] is the surround picture.
        EXPECT_EQ(pBatch->texture(), qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(ids[layer + 1]));
    }
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find("Success - CXWorldmap2DRendererBase::Setup()\n\n"),
              std::string::npos);
}

TEST_F(MapRenderer, CreateWithAMissingTextureReturnsNullAndFreesItsSlot) {
    qv_test::LogCapture log;
    const std::size_t layerChildren = pAppGameLayer->child_count();
    // No sheet is registered under 77, so the renderer's setup fails after the node itself was
    // made. The child count below shows that no batch of the failed attempt stays behind on the
    // layer.
    EXPECT_EQ(Create_Map(77), nullptr);
    EXPECT_NE(log.Text().find("Error.. - CXWorldmapHexa2D::Create() - Setup_Renderer() == false\n\n"),
              std::string::npos);
    EXPECT_EQ(pAppGameLayer->child_count(), layerChildren);
    // The failed node's slot is the next one handed out.
    qv::CXWorldmapNode* next = Create_Map();
    ASSERT_NE(next, nullptr);
    // The fixture's node holds the slot before it. Had the failed node kept its slot, this id
    // would be one higher.
    EXPECT_EQ(next->Get_ID(), node->Get_ID() + 1);
}

TEST_F(MapRenderer, CreateWithoutAHandlerToRegisterWithReturnsNull) {
    qv::CXWorldmapHandler& handler = qv::rootInternal.Get_WorldmapHandler();
    const std::size_t layerChildren = pAppGameLayer->child_count();
    // With the handler released, registration fails, and Create() has to give up before it sets up
    // a renderer.
    ASSERT_TRUE(handler.Release());
    qv_test::LogCapture log;
    EXPECT_EQ(Create_Map(), nullptr);
    const std::string line = "Error.. - CXWorldmapHexa2D::Create() - Add_Child( pRet )\n\n";
    EXPECT_NE(log.Text(E_ENGINE_LOG::MAIN).find(line), std::string::npos);
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find(line), std::string::npos);
    // The node never reached its renderer: nothing new on the map layer.
    EXPECT_LE(pAppGameLayer->child_count(), layerChildren);
    // Checks the order of steps in Create(): registering comes first, so a failure there must
    // leave no trace of a renderer setup in the log.
    EXPECT_EQ(log.Text(E_ENGINE_LOG::WORLDMAP).find("CXWorldmap2DRendererBase::Setup()"), std::string::npos);
    // The checks since Release() do not abort the test, so this is reached even when one of them
    // fails and the handler is set up again before teardown.
    ASSERT_TRUE(handler.Setup());
}

TEST_F(MapRenderer, TheRendererIsSetUpOnceAndOnlyWithAMapLayer) {
    EXPECT_FALSE(node->Setup_Renderer()) << "the node has one";
    EXPECT_FALSE(R().Setup(node->Get_ID(), ids[0], ids[1], ids[2], ids[3], ids[4])) << "already ready";

    qv::CXWorldmap2DRendererHexa loose;
    AppGameLayer* pLayer = pAppGameLayer;
    pAppGameLayer = nullptr;
    // The result is kept and the global pointer put back before anything is checked, so a failing
    // check cannot leave the rest of the run without a map layer.
    const bool withoutLayer = loose.Setup(node->Get_ID(), ids[0], ids[1], ids[2], ids[3], ids[4]);
    pAppGameLayer = pLayer;
    EXPECT_FALSE(withoutLayer);
    EXPECT_FALSE(loose.Is_Ready_To_Use());

    // Released with its batches, then made anew.
    const std::size_t layerChildren = pAppGameLayer->child_count();
    ASSERT_TRUE(node->Release_Renderer());
    EXPECT_EQ(node->Get_Renderer(), nullptr);
    // One surround batch and four layer batches leave. No marker texture was set in this test, so
    // there is no marker to count.
    EXPECT_EQ(pAppGameLayer->child_count(), layerChildren - 5);
    EXPECT_FALSE(node->Release_Renderer());
    ASSERT_TRUE(node->Setup_Renderer());
    EXPECT_TRUE(R().Is_Ready_To_Use());
    EXPECT_EQ(pAppGameLayer->child_count(), layerChildren);
}

TEST_F(MapRenderer, EachTileGetsOneSpritePerLayerItHasWithDepthTagScaleAndPlace) {
    Load_Mixed();
    // Layer 1 is drawn slightly too large: a 98 wide cell at 1.02 covers 99.96, so neighbouring
    // ground pictures overlap a little. Mountains are drawn at 0.9.
    const float scales[4] = {1.02f, 1.0f, 0.9f, 1.0f};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const qv::CXPoint centre = node->_Get_Tile_Mid_Position(CXRowCol(row, col));
            for (int layer = 0; layer < 4; ++layer) {
                SCOPED_TRACE(testing::Message() << "tile " << row << "," << col << " layer " << layer + 1);
                stage::Sprite* pSprite = Sprite(layer, row, col);
                ASSERT_EQ(pSprite != nullptr, C_Mixed_Layers[row][col][layer]);
                if (pSprite == nullptr) continue;
                EXPECT_EQ(pSprite->parent(), R().Get_Layer_Batch(layer));
                // The 4 is the column count. Lower rows draw over higher ones, and within a row
                // the odd columns, which sit half a tile lower, draw over the even ones. Tile (1,
                // 3) gets depth 4 + 1 = 5, while its tag is the plain index 7.
                EXPECT_EQ(pSprite->local_z(), row * 4 + (col % 2));
                EXPECT_EQ(pSprite->tag(), row * 4 + col);
                EXPECT_FLOAT_EQ(pSprite->scale_x(), scales[layer]);
                EXPECT_FLOAT_EQ(pSprite->scale_y(), scales[layer]);
                EXPECT_FLOAT_EQ(pSprite->position().x, centre.x);
                // Layer 3 sits half a unit below the tile centre, the others exactly on it.
                EXPECT_FLOAT_EQ(pSprite->position().y, centre.y - (layer == 2 ? 0.5f : 0.0f));
                // The sheet table has the same order as ids, so the surround entry is skipped.
                // Cells are counted along a row and then downwards: on a sheet four cells wide,
                // cell 6 would be column 2 of row 1.
                const qv_test::SXMapSheet& sheet = qv_test::C_Map_Sheets[layer + 1];
                const int cols = sheet.width / sheet.cellWidth;
                const int cell = row * 4 + col;
                EXPECT_FLOAT_EQ(pSprite->texture_rect().origin.x, static_cast<float>((cell % cols) * sheet.cellWidth));
                EXPECT_FLOAT_EQ(pSprite->texture_rect().origin.y, static_cast<float>((cell / cols) * sheet.cellHeight));
            }
        }
    }
    // These are the column sums of C_Mixed_Layers: 8 ground, 3 road or river, 2 mountain, and 3 on
    // layer 4, made up of two forests and one bridge.
    EXPECT_EQ(R().Get_Sprites_Created(0), 8);
    EXPECT_EQ(R().Get_Sprites_Created(1), 3);
    EXPECT_EQ(R().Get_Sprites_Created(2), 2);
    EXPECT_EQ(R().Get_Sprites_Created(3), 3);
}

// The code is a list of choices and not a set of bits: 2 turns by 180, 4 mirrors, 8 does both, and
// 3 draws the cell plain, as does the unknown 255. One map row holds a column per case, with a
// river so that layer 2 is checked too.
TEST_F(MapRenderer, OrientationCodesTurnAndMirrorTheCell) {
    struct SCase {
        std::uint8_t code;
        float rotation;
        bool mirrored;
    };
    const SCase cases[] = {{0, 0, false}, {1, 0, false}, {2, 180, false}, {3, 0, false},
                           {4, 0, true},  {8, 180, true}, {255, 0, false}};
    const int n = static_cast<int>(std::size(cases));
    ASSERT_TRUE(Load(*node, 1, n, [&](int, int col) {
        return Map_Tile(C_Land | C_River, 0, cases[col].code);
    }));
    for (int col = 0; col < n; ++col) {
        for (int layer = 0; layer < 2; ++layer) {
            SCOPED_TRACE(testing::Message() << "code " << int(cases[col].code) << " layer " << layer + 1);
            const stage::Sprite* pSprite = Sprite(layer, 0, col);
            ASSERT_NE(pSprite, nullptr);
            EXPECT_FLOAT_EQ(pSprite->rotation(), cases[col].rotation);
            EXPECT_EQ(pSprite->flip_x(), cases[col].mirrored);
            EXPECT_FALSE(pSprite->flip_y());
        }
    }
    // An update starts from the plain cell: a turned and mirrored tile drawn as is again.
    CXwmTile plain = node->Get_Tile(0, 5);
    // Column 5 holds code 8, the case with both a turn and a mirror to undo. Only the copy is
    // changed: Update_At_Tile() draws from the tile it is given, so the node's grid needs no
    // change here.
    plain.m_LayerCell[0].m_Orientation = 0;
    plain.m_LayerCell[0].m_Cell = 7;
    ASSERT_TRUE(R().Update_At_Tile(plain, CXRowCol(0, 5)));
    EXPECT_FLOAT_EQ(Sprite(0, 0, 5)->rotation(), 0.0f);
    EXPECT_FALSE(Sprite(0, 0, 5)->flip_x());
    EXPECT_FLOAT_EQ(Sprite(0, 0, 5)->texture_rect().origin.x, 7 * 98.0f);
}

TEST_F(MapRenderer, VisionTintsEverySpriteOfTheTile) {
    Load_Mixed();
    const stage::Color3 dim{188, 198, 228};
    const stage::Color3 white{255, 255, 255};
    EXPECT_TRUE(node->Set_Vision_For_Tile(CXRowCol(1, 0), false));
    EXPECT_FALSE(node->Get_Tile(1, 0).m_InVision);
    // Tile (1, 0) has no mountain, so index 2 is left out; Sprite() would return null there.
    for (int layer : {0, 1, 3}) EXPECT_EQ(Sprite(layer, 1, 0)->color(), dim) << layer;
    EXPECT_EQ(Sprite(0, 0, 0)->color(), white) << "another tile";
    EXPECT_TRUE(node->Set_Vision_For_Tile(CXRowCol(1, 0), true));
    for (int layer : {0, 1, 3}) EXPECT_EQ(Sprite(layer, 1, 0)->color(), white) << layer;
    EXPECT_FALSE(node->Set_Vision_For_Tile(CXRowCol(2, 0), false)) << "outside the map";
    EXPECT_FALSE(R().Set_TileColor({1, 2, 3}, CXRowCol(-1, 0)));

    // The list forms pick the colour by each tile's flag.
    node->Set_Vision_For_Tile(CXRowCol(0, 1), true);
    node->Set_Vision_For_Tile(CXRowCol(0, 2), false);
    // (5, 5) lies outside the 2 x 4 map. The list calls pass over it and still return true, unlike
    // the single tile call above, which returns false.
    const qv::CXTileList tiles{CXRowCol(0, 1), CXRowCol(0, 2), CXRowCol(5, 5)};
    EXPECT_TRUE(node->Set_TileColor_All_In_List({10, 20, 30}, {40, 50, 60}, tiles));
    EXPECT_EQ(Sprite(1, 0, 1)->color(), (stage::Color3{10, 20, 30}));
    EXPECT_EQ(Sprite(2, 0, 2)->color(), (stage::Color3{40, 50, 60}));
    // Reset goes back to the colour that fits each tile's vision flag, not to white for all: (0,
    // 2) is out of vision and becomes dim again.
    EXPECT_TRUE(node->Reset_TileColor_All_In_List(tiles));
    EXPECT_EQ(Sprite(1, 0, 1)->color(), white);
    EXPECT_EQ(Sprite(2, 0, 2)->color(), dim);
}

// No map is loaded here, so the renderer has no sprite tables yet. Calls on it must return false
// and not reach into a missing table.
TEST_F(MapRenderer, TintsAndUpdatesBeforeTheLayersExistDoNothing) {
    EXPECT_FALSE(R().Set_Tile_Color__Not_In_Vision(CXRowCol(0, 0)));
    EXPECT_FALSE(R().Update_At_Tile(CXwmTile(), CXRowCol(0, 0)));
    // A grid without built layers: the flag is stored, nothing is tinted.
    ASSERT_TRUE(node->Allocate_Memory(qv::CXRowsCols(2, 2)));
    // True means that the flag was stored. It says nothing about a tint, as the renderer's own
    // call below still returns false.
    EXPECT_TRUE(node->Set_Vision_For_Tile(CXRowCol(0, 0), true));
    EXPECT_TRUE(node->Get_Tile(0, 0).m_InVision);
    EXPECT_FALSE(R().Set_Tile_Color__In_Vision(CXRowCol(0, 0)));
}

TEST_F(MapRenderer, UpdateReleasesALayerTheTileLostAndNeverCreatesOne) {
    Load_Mixed();
    // The bridge goes with the road; the river stays.
    CXwmTile riverOnly = node->Get_Tile(1, 0);
    // Layer 4 of (1, 0) is there only because road and river meet. Without the road its sprite
    // must go, while the river keeps layer 2 filled.
    riverOnly.m_Data.Set_Road(false);
    ASSERT_TRUE(node->Set_Tile(1, 0, riverOnly));
    // Set_Tile() changes the grid and Update_At_Tile() the sprites; a caller needs both for the
    // picture to follow the data.
    ASSERT_TRUE(R().Update_At_Tile(node->Get_Tile(1, 0), CXRowCol(1, 0)));
    EXPECT_EQ(Sprite(3, 1, 0), nullptr);
    EXPECT_NE(Sprite(1, 1, 0), nullptr);
    EXPECT_EQ(R().Get_Sprites_Released(3), 1);
    // The layer held three sprites, so two are left: the sprite leaves its batch as well as the
    // table.
    EXPECT_EQ(R().Get_Layer_Batch(3)->child_count(), 2u);

    CXwmTile mountain = node->Get_Tile(0, 0);
    mountain.m_Data.Set_Mountain(true);
    ASSERT_TRUE(node->Set_Tile(0, 0, mountain));
    ASSERT_TRUE(R().Update_At_Tile(node->Get_Tile(0, 0), CXRowCol(0, 0)));
    // A layer the tile gains stays empty after an update. The caller has to create its sprite
    // explicitly, as the next line does.
    EXPECT_EQ(Sprite(2, 0, 0), nullptr);
    EXPECT_TRUE(R().Create_Tile_Sprite_Layer03(CXRowCol(0, 0), 0));
    EXPECT_NE(Sprite(2, 0, 0), nullptr);
}

TEST_F(MapRenderer, SetVisibleHidesTheMapButLeavesTheOutlineAsItWas) {
    Load_Mixed();
    // The marker sprite exists only once a texture is set, and drawn() dereferences it.
    node->Set_Active_Tile_Marker_Texture(ids[5]);
    const auto drawn = [&](bool expected) {
        EXPECT_EQ(R().Get_Surround_Batch()->visible(), expected);
        for (int layer = 0; layer < 4; ++layer) EXPECT_EQ(R().Get_Layer_Batch(layer)->visible(), expected);
        EXPECT_EQ(R().Get_Marker_Sprite()->visible(), expected);
    };
    // Both starting states are needed: with one alone, a Set_Visible() that forced the outline on
    // or off could go unnoticed.
    for (const bool outlineShown : {false, true}) {
        SCOPED_TRACE(outlineShown ? "outline shown" : "outline hidden");
        outlineShown ? R().Show_Layer_Hexagon_Outline() : R().Hide_Layer_Hexagon_Outline();
        node->Set_Visible(false);
        drawn(false);
        EXPECT_EQ(R().Is_Layer_Hexagon_Outline_Visible(), outlineShown);
        node->Set_Visible(true);
        drawn(true);
        EXPECT_EQ(R().Is_Layer_Hexagon_Outline_Visible(), outlineShown);
    }
}

TEST_F(MapRenderer, ASecondLoadOfAnotherSizeRebuildsEveryTableAndLogsTheOldCounts) {
    Load_Mixed();
    // Capturing starts after the first load, so the counts found in the text belong to the release
    // made by the second one. 8/8 shows that as many sprites were released as created.
    qv_test::LogCapture log;
    ASSERT_TRUE(Load(*node, 3, 5, [](int, int) { return Map_Tile(C_Land | C_Forrest); }));
    const std::string text = log.Text(E_ENGINE_LOG::WORLDMAP);
    for (const char* line : {"Release_All_Tile_Sprites_Layer01() - 8/8\n\n", "Release_All_Tile_Sprites_Layer02() - 3/3\n\n",
                             "Release_All_Tile_Sprites_Layer03() - 2/2\n\n", "Release_All_Tile_Sprites_Layer04() - 3/3\n\n",
                             "Deallocate_Memory_All_Tile_Sprite_Pointers_Layer04()\n\n",
                             "Allocate_Memory_All_Tile_Sprite_Pointers_Layer01()\n\n",
                             "Create_All_Tile_Sprites_Layer04()\n\n"}) {
        EXPECT_NE(text.find(std::string("Success - CXWorldmap2DRendererBase::") + line), std::string::npos) << line;
    }
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(R().Get_Layer_Size(layer).rows, 3);
        EXPECT_EQ(R().Get_Layer_Size(layer).cols, 5);
    }
    EXPECT_EQ(R().Get_Layer_Batch(0)->child_count(), 15u);
    // The new map has no road or river, so an emptied layer 2 shows that nothing of the first map
    // was left in its batch.
    EXPECT_EQ(R().Get_Layer_Batch(1)->child_count(), 0u);
    EXPECT_EQ(R().Get_Layer_Batch(3)->child_count(), 15u);
    // The row step in the depth follows the new column count, 5 instead of 4.
    EXPECT_EQ(Sprite(3, 2, 4)->local_z(), 2 * 5 + 0);
}

TEST_F(MapRenderer, ASecondMarkerTextureReplacesTheMarker) {
    // Without a marker the position call must do nothing rather than create one or fail.
    node->Set_Active_Tile_Marker_Position(qv::CXPoint(5.0f, 5.0f));
    EXPECT_EQ(R().Get_Marker_Sprite(), nullptr) << "nothing before a texture";
    node->Set_Active_Tile_Marker_Texture(ids[5]);
    node->Set_Active_Tile_Marker_Texture(ids[0]);
    ASSERT_NE(R().Get_Marker_Sprite(), nullptr);
    // The marker hangs on the map layer itself at depth 61, above the tile batches. A count of 2
    // would mean that the first marker was left behind.
    EXPECT_EQ(Children_At(*pAppGameLayer, 61), 1);
    stage::Sprite& marker = *R().Get_Marker_Sprite();
    EXPECT_EQ(marker.texture(), qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(ids[0]));
    EXPECT_FLOAT_EQ(marker.scale(), 0.96f);
    EXPECT_EQ(marker.running_actions(), 1u);
    node->Set_Active_Tile_Marker_Position(qv::CXPoint(120.0f, 80.0f));
    EXPECT_FLOAT_EQ(marker.position().x, 120.0f);
    EXPECT_FLOAT_EQ(marker.position().y, 80.0f);
    node->Set_Active_Tile_Marker_Visible(false);
    EXPECT_FALSE(marker.visible());
    // The pulse: 0.7 s up by 1.07, then back.
    stage::driver().step(0.7f);
    // The pulse multiplies the marker's own scale: 0.96 x 1.07 = 1.0272 at the peak, and back to
    // 0.96 after 1.4 s in total.
    EXPECT_NEAR(marker.scale(), 0.96f * 1.07f, 1e-4);
    stage::driver().step(0.7f);
    EXPECT_NEAR(marker.scale(), 0.96f, 1e-4);
}

TEST_F(MapRenderer, TheSurroundOfTheFullMapFramesItWithScaledPictures) {
    ASSERT_TRUE(Load(*node, 44, 82, [](int, int) { return Map_Tile(C_Land); }));
    // Map 6051.5 x 4361: 24 pictures across 6002.5, 17 up 4263.
    const float sx = 6002.5f / (24 * 256.0f);
    // The frame starts 24.5 inside the left and right map edges and 49 inside the top and bottom.
    // 6002.5 / 256 is 23.4, rounded up to 24 pictures, which are then shrunk to about 0.977 so
    // that they fit exactly.
    const float sy = 4263.0f / (17 * 256.0f);
    // The bottom and top rows have two extra pictures each for the corners, the sides have 17
    // each: 52 + 34 = 86.
    EXPECT_EQ(R().Get_Surround_Created(), 2 * (24 + 2) + 2 * 17);
    const std::vector<stage::Node*>& sprites = R().Get_Surround_Batch()->children();
    ASSERT_EQ(sprites.size(), 86u);
    for (const stage::Node* pSprite : sprites) {
        EXPECT_FLOAT_EQ(pSprite->scale_x(), sx);
        EXPECT_FLOAT_EQ(pSprite->scale_y(), sy);
        EXPECT_EQ(pSprite->anchor(), (stage::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(pSprite->local_z(), 0);
    }
    // Creation order is bottom row 0 to 25, top row 26 to 51, left side 52 to 68, right side 69 to
    // 85. The anchor is the lower left corner, so the bottom and left pictures start one scaled
    // picture outside the frame.
    const auto at = [&](int i) { return sprites[static_cast<std::size_t>(i)]->position(); };
    EXPECT_FLOAT_EQ(at(0).x, 24.5f - sx * 256.0f);
    EXPECT_FLOAT_EQ(at(0).y, 49.0f - sy * 256.0f);
    EXPECT_FLOAT_EQ(at(25).x, 24.5f + 24 * sx * 256.0f);
    EXPECT_FLOAT_EQ(at(26).y, 4361.0f - 49.0f);
    EXPECT_FLOAT_EQ(at(52).x, 24.5f - sx * 256.0f);
    EXPECT_FLOAT_EQ(at(52 + 16).y, 49.0f + 16 * sy * 256.0f);
    EXPECT_FLOAT_EQ(at(69).x, 6051.5f - 24.5f);
    // A rebuild counts the old ones released.
    ASSERT_TRUE(R().Build_BoardSurround_Sprites());
    EXPECT_EQ(R().Get_Surround_Released(), 86);
    EXPECT_EQ(R().Get_Surround_Batch()->child_count(), 86u);
}

TEST_F(MapRenderer, ASurroundPictureWithoutWidthOrHeightBuildsNoSurround) {
    Load_Mixed();
    const int created = R().Get_Surround_Created();
    ASSERT_GT(created, 0);
    // Holds on to the real picture while empty ones take its place in the batch, so it can be put
    // back at the end.
    const stage::Ref<stage::Texture> picture(R().Get_Surround_Batch()->texture());
    const struct {
        int width, height;
    } cases[] = {{0, 256}, {256, 0}, {0, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
        const stage::Ref<stage::Texture> empty(
            stage::make<stage::Texture>(test.width, test.height, std::vector<std::uint8_t>(), "empty", ""));
        ASSERT_TRUE(R().Get_Surround_Batch()->set_texture(empty.get()));
        // A failed build still removes the old sprites and creates none. The first case empties
        // the batch and the later ones find it empty, which is why the released count below equals
        // the created count just once.
        EXPECT_FALSE(R().Build_BoardSurround_Sprites());
        EXPECT_EQ(R().Get_Surround_Batch()->child_count(), 0u);
        EXPECT_EQ(R().Get_Surround_Created(), created);
    }
    EXPECT_EQ(R().Get_Surround_Released(), created);
    ASSERT_TRUE(R().Get_Surround_Batch()->set_texture(picture.get()));
    EXPECT_TRUE(R().Build_BoardSurround_Sprites());
    EXPECT_EQ(R().Get_Surround_Created(), 2 * created);
}

TEST_F(MapRenderer, ReleasingTheNodeReleasesTheRendererWithItsCounts) {
    Load_Mixed();
    node->Set_Active_Tile_Marker_Texture(ids[5]);
    // Read before the release, because the renderer and its counters are gone afterwards.
    const int surround = R().Get_Surround_Created();
    const std::size_t layerChildren = pAppGameLayer->child_count();
    qv_test::LogCapture log;
    ASSERT_TRUE(qv::rootInternal.Get_WorldmapHandler().Release_Child(node->Get_ID()));
    const std::string line = "Success - CXWorldmap2DRendererBase::Release()\nBoard sprites:" +
                             std::to_string(surround) + "/" + std::to_string(surround) + "\n\n";
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find(line), std::string::npos);
    // Five batches and the marker leave; the outline stays with the layer.
    EXPECT_EQ(pAppGameLayer->child_count(), layerChildren - 6);
    EXPECT_NE(pAppGameLayer->Get_Hexagon_Outline_Node(), nullptr);
}

// ---- Hexagon grid outline ----------------------------------------------------

TEST_F(MapRenderer, TheOutlineOfOneTileIsThreeSegmentsInTheTilesColour) {
    EXPECT_FALSE(R().Is_Layer_Hexagon_Outline_Visible()) << "before any map";
    EXPECT_TRUE(R().Show_Layer_Hexagon_Outline());
    EXPECT_FALSE(R().Is_Layer_Hexagon_Outline_Visible()) << "showing without an outline does nothing";

    ASSERT_TRUE(Load(*node, 1, 1, [](int, int) { return Map_Tile(C_Land); }));
    ASSERT_TRUE(R().Is_Layer_Hexagon_Outline_Visible());
    const stage::DrawNode* pOutline = pAppGameLayer->Get_Hexagon_Outline_Node();
    ASSERT_NE(pOutline, nullptr);
    EXPECT_EQ(pOutline->local_z(), 10);
    // A tile draws only its upper right, lower right and bottom sides; the other three are left to
    // its neighbours, so shared sides are not drawn twice. The corners lie 24.5 or 49 across and 0
    // or 49 up or down from the centre.
    ASSERT_EQ(pOutline->primitive_count(), 3u);
    // Centre (49, 98) of a 98 x 147 map.
    const stage::Vec2 expected[3][2] = {{{73.5f, 147.0f}, {98.0f, 98.0f}},
                                        {{98.0f, 98.0f}, {73.5f, 49.0f}},
                                        {{73.5f, 49.0f}, {24.5f, 49.0f}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const stage::Primitive& segment = pOutline->primitives()[i];
        EXPECT_EQ(segment.kind, stage::PrimitiveKind::Segment);
        EXPECT_FLOAT_EQ(segment.width, 1.0f);
        EXPECT_EQ(segment.color, (stage::Color4F{0.65f, 0.75f, 0.65f, 0.5f}));
        const auto points = pOutline->points(segment);
        EXPECT_EQ(points[0], expected[i][0]) << i;
        EXPECT_EQ(points[1], expected[i][1]) << i;
    }

    // A second build replaces the node; water draws bluish.
    ASSERT_TRUE(Load(*node, 1, 1, [](int, int) { return Map_Tile(0); }));
    // Loading again must not stack a second outline over the first; depth 10 on the layer holds
    // just the outline node.
    EXPECT_EQ(Children_At(*pAppGameLayer, 10), 1);
    ASSERT_EQ(pAppGameLayer->Get_Hexagon_Outline_Node()->primitive_count(), 3u);
    EXPECT_EQ(pAppGameLayer->Get_Hexagon_Outline_Node()->primitives()[0].color,
              (stage::Color4F{0.7f, 0.7f, 0.8f, 0.5f}));
    EXPECT_TRUE(R().Hide_Layer_Hexagon_Outline());
    EXPECT_FALSE(R().Is_Layer_Hexagon_Outline_Visible());
}

TEST_F(MapRenderer, TheSharedSideTakesTheColourOfTheTileThatDrawsIt) {
    // Land above water: the water tile's top side is the land tile's bottom side.
    ASSERT_TRUE(Load(*node, 2, 1, [](int row, int) { return Map_Tile(row == 0 ? C_Land : 0); }));
    const stage::DrawNode& outline = *pAppGameLayer->Get_Hexagon_Outline_Node();
    ASSERT_EQ(outline.primitive_count(), 6u);
    const qv::CXPoint water = node->_Get_Tile_Mid_Position(CXRowCol(1, 0));
    // Each tile adds three segments in row order, so 0 to 2 belong to the land tile and 3 to 5 to
    // the water tile. Index 2 is the land's bottom side, 49 above the water tile's centre.
    const stage::Primitive& landBottom = outline.primitives()[2];
    EXPECT_FLOAT_EQ(outline.points(landBottom)[0].y, water.y + 49.0f);
    EXPECT_EQ(landBottom.color, qv::CXWorldmap2DRendererHexa::C_Outline_Land);
    EXPECT_EQ(outline.primitives()[3].color, qv::CXWorldmap2DRendererHexa::C_Outline_Water);
}

// ---- Object markers and the placeholder node ----------------------------------

TEST_F(MapRenderer, ObjectMarkersAreSquaresOnTheTileCentres) {
    Load_Mixed();
    qv::CXWorldmapHandler& handler = qv::rootInternal.Get_WorldmapHandler();
    // The node that holds the markers has to exist before they are rebuilt.
    handler.Setup_GameObject_Markers();
    ASSERT_NE(handler.Get_GameObject_Marker_Node(), nullptr);
    const qv::CXList<CXRowCol> squares{CXRowCol(0, 0), CXRowCol(1, 3)};
    const qv::CXList<CXRowCol> dots{CXRowCol(0, 1)};
    EXPECT_FALSE(handler.Rebuild_GameObject_Markers(99, squares, dots)) << "no such node";
    ASSERT_TRUE(handler.Rebuild_GameObject_Markers(node->Get_ID(), squares, dots));
    // The second call is deliberate: without clearing first there would be six shapes instead of
    // three.
    ASSERT_TRUE(handler.Rebuild_GameObject_Markers(node->Get_ID(), squares, dots));
    const stage::DrawNode& markers = *handler.Get_GameObject_Marker_Node();
    ASSERT_EQ(markers.primitive_count(), 3u) << "the old markers were cleared";
    const qv::CXPoint c = node->Get_Tile_Mid_Position_LUP(CXRowCol(1, 3));
    // Squares are added before dots, so 0 and 1 are squares and 2 is the dot. Points 0 and 2 are
    // opposite corners, which gives a 40 x 40 square around the tile centre.
    const stage::Primitive& square = markers.primitives()[1];
    EXPECT_EQ(square.color, (stage::Color4F{0.7f, 0.7f, 0.8f, 1.0f}));
    EXPECT_EQ(square.border, (stage::Color4F{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(square.width, 1.0f);
    EXPECT_EQ(markers.points(square)[0], (stage::Vec2{c.x - 20.0f, c.y - 20.0f}));
    EXPECT_EQ(markers.points(square)[2], (stage::Vec2{c.x + 20.0f, c.y + 20.0f}));
    const qv::CXPoint d = node->Get_Tile_Mid_Position_LUP(CXRowCol(0, 1));
    const stage::Primitive& dot = markers.primitives()[2];
    EXPECT_EQ(dot.color, (stage::Color4F{1.0f, 1.0f, 0.0f, 1.0f}));
    // The dot is 10 x 10 and its middle lies 10 right of and 20 above the tile centre.
    EXPECT_EQ(markers.points(dot)[0], (stage::Vec2{d.x + 5.0f, d.y + 15.0f}));
    EXPECT_EQ(markers.points(dot)[2], (stage::Vec2{d.x + 15.0f, d.y + 25.0f}));
}

TEST_F(MapRenderer, TheSquareGridNodeIsNeverCreated) {
    qv_test::LogCapture log;
    EXPECT_EQ(qv::CXWorldmapOrtho2D::Create_From_Data(C_Scene, qv::CXSize(98, 98), qv::CXPoint()), nullptr);
    EXPECT_NE(log.Text().find("Error - CXWorldmapOrtho2D::Create() - pRet->Setup()\n\n"), std::string::npos);
    // The id after the fixture's node is the one a new node would get, so finding nothing there
    // shows that the failed node was not left registered.
    EXPECT_EQ(qv::rootInternal.Get_WorldmapHandler().Get_Child_From_ID(node->Get_ID() + 1), nullptr);
}

}  // namespace
}  // namespace wm_render_test
