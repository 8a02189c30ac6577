// Terrain definitions and painting: the flags each editor layer takes over,
// the sprites that go and come at once, the brush and the refusals.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/worldmap/edit/edit_fixture.h"
#include "tests/worldmap/worldmap_test_support.h"

namespace wm_edit_test {
namespace {

using qv::CXWorldmapObjectDefine;

// An empty definition answers cell 0 for both the default and the random pick. The default is
// otherwise the first cell added, here 255, and the sixteenth and last place goes to cell 15.
TEST(TerrainDefinition, CellsAreBytesAndAtMostSixteen) {
    CXWorldmapObjectDefine define;
    EXPECT_EQ(define.m_Name.Get_Std_String(), "Unknown");
    EXPECT_EQ(define.Get_Default_TextureCell_Index(), 0);
    EXPECT_EQ(define.Get_Randomized_TextureCell_Index(), 0);
    // A tile keeps its cell in one byte: 300 would draw cell 44.
    for (int refused : {-1, 256, 300}) EXPECT_FALSE(define.Add_TextureCell_Index(refused)) << refused;
    EXPECT_EQ(define.m_NumofCells, 0);
    EXPECT_TRUE(define.Add_TextureCell_Index(255));
    for (int cell = 1; cell <= 16; ++cell) EXPECT_EQ(define.Add_TextureCell_Index(cell), cell < 16) << cell;
    EXPECT_EQ(define.m_NumofCells, 16);
    EXPECT_EQ(define.m_Cells[15], 15);
    EXPECT_EQ(define.Get_Default_TextureCell_Index(), 255);
}

// The count is a plain field the tools may set; no read or write goes past the sixteen cells.
TEST(TerrainDefinition, ACountOutsideTheCellsStaysInsideThem) {
    // Counts of 0 or less act as an empty list, so the next cell goes into place 0 and the count
    // becomes 1. Counts of 16 or more act as a full one: the default is the first cell and adding
    // is refused.
    const struct {
        int count;
        int defaultCell;
        bool added;
    } cases[] = {{-3, 0, true}, {0, 0, true}, {16, 1, false}, {40, 1, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.count);
        CXWorldmapObjectDefine define;
        for (int i = 0; i < 16; ++i) define.m_Cells[static_cast<std::size_t>(i)] = i + 1;
        define.m_NumofCells = test.count;
        EXPECT_EQ(define.Get_Default_TextureCell_Index(), test.defaultCell);
        for (int draw = 0; draw < 40; ++draw) {
            const int cell = define.Get_Randomized_TextureCell_Index();
            // The places hold 1 to 16, so a larger or negative value would come from outside the
            // array; 0 is the answer for an empty list.
            EXPECT_TRUE(cell >= 0 && cell <= 16) << cell;
        }
        EXPECT_EQ(define.Add_TextureCell_Index(99), test.added);
        if (test.added) {
            EXPECT_EQ(define.m_NumofCells, 1);
            EXPECT_EQ(define.m_Cells[0], 99);
        }
    }
}

TEST(TerrainDefinition, RandomCellsComeFromTheSeededSourceOnlyWhenThereIsAChoice) {
    CXWorldmapObjectDefine one;
    one.Add_TextureCell_Index(7);
    CXWorldmapObjectDefine many;
    for (int cell : {3, 5, 9}) many.Add_TextureCell_Index(cell);

    qv::RandomNumberGenerator.Set_Seed(5);
    const int firstDraw = qv::RandomNumberGenerator.Get_Random_Int(0, 1000);
    // Seeding again rewinds the source. If the single-cell pick below took a draw, the next number
    // would be the second of the sequence and not firstDraw.
    qv::RandomNumberGenerator.Set_Seed(5);
    EXPECT_EQ(one.Get_Randomized_TextureCell_Index(), 7);
    EXPECT_EQ(qv::RandomNumberGenerator.Get_Random_Int(0, 1000), firstDraw) << "one cell takes no draw";

    std::vector<int> first, second;
    std::set<int> seen;
    for (std::vector<int>* run : {&first, &second}) {
        // Both runs start from the same seed, so they must agree draw for draw. Sixty draws are
        // ample for all three cells to turn up.
        qv::RandomNumberGenerator.Set_Seed(C_Seed);
        for (int i = 0; i < 60; ++i) run->push_back(many.Get_Randomized_TextureCell_Index());
    }
    EXPECT_EQ(first, second);
    seen.insert(first.begin(), first.end());
    EXPECT_EQ(seen, (std::set<int>{3, 5, 9}));
}

TEST(TerrainDefinition, TheNodeListsCopiesAndHandsOutIds) {
    // A node that has not been set up refuses definitions, even valid ones.
    qv::CXWorldmapHexa2D unready;
    CXWorldmapObjectDefine define;
    EXPECT_FALSE(unready.Define_Editor_Terrain(&define));
    auto map = wm_test::Make_Map(0, 0);
    EXPECT_FALSE(map->Define_Editor_Terrain(nullptr));
    for (int i = 0; i < 256; ++i) {
        // The id is wiped before each call, so the value checked afterwards must have been written
        // back by the node. Ids follow the order of definition, from 0.
        define.m_ID = -1;
        define.m_EditorLayer = i % 4;
        ASSERT_TRUE(map->Define_Editor_Terrain(&define));
        ASSERT_EQ(define.m_ID, i);
    }
    // The 257th would be stored on tiles as id 0.
    EXPECT_FALSE(map->Define_Editor_Terrain(&define));
    EXPECT_EQ(map->Get_Numof_Editor_Definitions(), 256);
    ASSERT_NE(map->Get_Editor_Definition(255), nullptr);
    EXPECT_EQ(map->Get_Editor_Definition(255)->m_ID, 255);
    EXPECT_EQ(map->Get_Editor_Definition(256), nullptr);
    EXPECT_EQ(map->Get_Brush_Mode(), 0);
}

// Paints on a 5 x 5 sea map that has a renderer, so each test can compare the tile records with
// the sprites on screen. The base setup comes first because it launches the program and seeds the
// random source that building the ocean may draw from.
class MapPainting : public MapEditFixture {
protected:
    void SetUp() override {
        MapEditFixture::SetUp();
        node = Create_Ocean(5, 5);
        ASSERT_NE(node, nullptr);
    }
    // Sets the tile and draws the whole map again, as a load would.
    void Start_With(const CXRowCol& tile, std::uint8_t flags) {
        node->Set_Tile(tile.row, tile.col, wm_render_test::Map_Tile(flags));
        R(*node).Build_Layer_01();
        R(*node).Build_Layer_02();
        R(*node).Build_Layer_03();
        R(*node).Build_Layer_04();
        R(*node).Update_All_Tiles();
    }
    // Checks that a tile has exactly the sprites its record calls for: the ground layer has one in
    // every case, and the upper three only when the record says so. A sprite made by a stroke must
    // also sit at the depth a full build gives, such as 2 * 5 + 0 = 10 for tile 2,2 and 1 * 5 + 1
    // = 6 for tile 1,3.
    void Expect_Sprites_Follow_Layers(const CXRowCol& tile) const {
        const CXwmTile record = node->Get_Tile(tile.row, tile.col);
        const bool layers[4] = {true, record.Has_Layer02(), record.Has_Layer03(), record.Has_Layer04()};
        for (int layer = 0; layer < 4; ++layer) {
            stage::Sprite* pSprite = Sprite(*node, layer, tile);
            EXPECT_EQ(pSprite != nullptr, layers[layer]) << "layer " << layer + 1;
            // The depth of a full build: row x cols, + 1 in an odd column.
            if (pSprite != nullptr) EXPECT_EQ(pSprite->local_z(), tile.row * 5 + tile.col % 2) << "layer " << layer + 1;
        }
    }
    // The worldmap handler owns the node, so the fixture does not delete it.
    EditableMap* node = nullptr;
};

TEST_F(MapPainting, EachEditorLayerTakesOverItsFlagsAndTheSpritesFollowAtOnce) {
    // Each row gives the flags before the stroke, the definition, whether the stroke is accepted
    // and the flags after it. A road on land with a mountain and the transition flag, for example,
    // drops the mountain, keeps the other two and adds the road.
    const struct {
        std::uint8_t start;
        E_DEF define;
        bool painted;
        std::uint8_t flags;
    } cases[] = {
        // The ground clears river, road, mountain and forest.
        {C_Land | C_River | C_Road | C_Mountain | C_Forrest, GRASS, true, C_Land},
        {0, STEPPE, true, C_Land | C_Needs},
        {C_Land | C_Forrest, SEA, true, 0},
        // On the sea only a river applies: it becomes a mouth.
        {0, RIVER, true, C_River},
        {C_River, ROAD, false, C_River},
        // Rivers and roads keep land and the transition flag.
        {C_Land | C_Needs | C_Mountain, ROAD, true, C_Land | C_Needs | C_Road},
        {C_Land | C_Forrest, RIVER, true, C_Land | C_River},
        {C_Land | C_Road, BRIDGE, true, C_Land | C_River | C_Road},
        // A mountain takes all eight flags, and never on the sea.
        {0, MOUNTAINS, false, 0},
        {C_Land | C_Needs | C_Forrest | C_River, MOUNTAINS, true, C_Land | C_Mountain},
        // A forest keeps the transition flag and copies land.
        {0, FOREST, false, 0},
        {C_Land | C_Needs | C_Mountain | C_Road, FOREST, true, C_Land | C_Needs | C_Forrest},
        {C_Land | C_Hill, FOREST, true, C_Land | C_Forrest},
    };
    // One tile lies in an even column and one in an odd column, since the sprite depth differs
    // between them.
    for (const CXRowCol tile : {CXRowCol(2, 2), CXRowCol(1, 3)}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << "definition " << test.define << " on " << int(test.start) << " at "
                                            << tile.row << "," << tile.col);
            Start_With(tile, test.start);
            const CXwmTile before = node->Get_Tile(tile.row, tile.col);
            EXPECT_EQ(node->Set_Defined_Object_At_Tile(tile, test.define), test.painted);
            const CXwmTile after = node->Get_Tile(tile.row, tile.col);
            EXPECT_EQ(int(after.m_Data.m_Flags), int(test.flags));
            // A refused stroke must leave the whole record as it was, not only the flags.
            if (!test.painted) EXPECT_TRUE(after.Has_Same_File_Bytes(before));
            const int layer = node->Get_Editor_Definition(test.define)->m_EditorLayer;
            // A mouth keeps the definition the sea had.
            const bool stored = test.painted && (after.m_Data.Is_Land() || layer == 0);
            EXPECT_EQ(after.m_LayerDefinitionID[static_cast<std::size_t>(layer)],
                      stored ? test.define : before.m_LayerDefinitionID[static_cast<std::size_t>(layer)]);
            Expect_Sprites_Follow_Layers(tile);
        }
    }
}

TEST_F(MapPainting, TheNeighboursTakeTheirTransitionsAndTheirSpritesShowThem) {
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(2, 2), GRASS));
    // One transition cell serves several directions by mirroring. Cell 36 is drawn for land to the
    // SW; orientation 4 mirrors it left to right for the SE, and orientation 8 mirrors it top to
    // bottom for the NW.
    const struct {
        int dir;
        int cell, orientation;
    } cases[] = {
        {qv::C_HexDir_N, 35, 0},   // land to its S
        {qv::C_HexDir_NE, 36, 0},  // land to its SW
        {qv::C_HexDir_SE, 36, 8},  // land to its NW
        {qv::C_HexDir_NW, 36, 4},  // land to its SE
    };
    const qv::CXRectList cells = qv_test::Map_Sheet_Cells(qv_test::C_Map_Sheets[1]);
    for (const auto& test : cases) {
        const CXRowCol at = Neighbour(*node, CXRowCol(2, 2), test.dir);
        SCOPED_TRACE(testing::Message() << "direction " << test.dir);
        const CXwmTile tile = node->Get_Tile(at.row, at.col);
        EXPECT_EQ(tile.m_LayerCell[0].m_Cell, test.cell);
        EXPECT_EQ(tile.m_LayerCell[0].m_Orientation, test.orientation);
        stage::Sprite* pSprite = Sprite(*node, 0, at);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->texture_rect().origin.x, cells.Get_Child_By_Index(test.cell).origin.x);
        EXPECT_EQ(pSprite->texture_rect().origin.y, cells.Get_Child_By_Index(test.cell).origin.y);
        // The mask 10 covers bits 8 and 2. Orientation 8 therefore turns the sprite by 180 degrees
        // and flips it as well, which together make a top to bottom mirror, while orientation 4
        // only flips.
        EXPECT_EQ(pSprite->rotation(), (test.orientation & 10) != 0 ? 180.0f : 0.0f);
        EXPECT_EQ(pSprite->flip_x(), test.orientation == 4 || test.orientation == 8);
    }
    // Tiles two steps away are untouched sea.
    EXPECT_EQ(node->Get_Tile(0, 2).m_LayerCell[0].m_Orientation, 0);
    // Plain sea uses one of the first four cells, far from the transition cells 35 and 36 that the
    // stroke gives to the neighbours.
    EXPECT_LT(node->Get_Tile(0, 2).m_LayerCell[0].m_Cell, 4);
}

TEST_F(MapPainting, TheWideBrushPaintsTheNeighboursInDirectionOrderThenTheTile) {
    node->Set_Brush_Mode(1);
    const CXWorldmapObjectDefine& grass = *node->Get_Editor_Definition(GRASS);
    // The expected cells are drawn in advance and the source is then rewound. The stroke must take
    // the same seven draws in the same order, six neighbours by direction and the tile last; an
    // extra draw or another order would shift the cells.
    qv::RandomNumberGenerator.Set_Seed(77);
    std::vector<int> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(grass.Get_Randomized_TextureCell_Index());
    qv::RandomNumberGenerator.Set_Seed(77);
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(2, 2), GRASS));
    for (int slot = 0; slot < 7; ++slot) {
        // Slots 0 to 5 are the directions and slot 6 is the painted tile. Tile 2,2 is the middle
        // of the map, so none of its neighbours falls outside.
        const CXRowCol at = slot < 6 ? Neighbour(*node, CXRowCol(2, 2), slot) : CXRowCol(2, 2);
        EXPECT_EQ(node->Get_Tile(at.row, at.col).m_LayerCell[0].m_Cell, cells[static_cast<std::size_t>(slot)])
            << "slot " << slot;
        EXPECT_EQ(node->Get_Tile(at.row, at.col).m_LayerDefinitionID[0], GRASS);
    }
    // A mountain takes the tile alone.
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(2, 2), MOUNTAINS));
    int mountains = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) mountains += node->Is_Tile_Mountain(r, c) ? 1 : 0;
    EXPECT_EQ(mountains, 1);
    // In the corner only the tiles on the map; a forest on the sea nowhere.
    ASSERT_TRUE(node->Set_Defined_Object_At_Tile(CXRowCol(0, 0), STEPPE));
    // Steppe sets the transition flag on the tiles it paints, so the flag on these two neighbours
    // shows the wide brush reached them. Neighbours outside the map do not make the stroke fail.
    EXPECT_TRUE(node->Get_Tile(0, 1).m_Data.Is_Needs_Transition());
    EXPECT_TRUE(node->Get_Tile(1, 0).m_Data.Is_Needs_Transition());
    EXPECT_FALSE(node->Set_Defined_Object_At_Tile(CXRowCol(4, 4), FOREST));
    node->Set_Brush_Mode(2);
    // Brush mode 2 is refused outright, even for a stroke that mode 1 would accept, and the tile
    // stays sea.
    EXPECT_FALSE(node->Set_Defined_Object_At_Tile(CXRowCol(4, 4), GRASS));
    EXPECT_FALSE(node->Is_Tile_Land(4, 4));
}

TEST_F(MapPainting, PaintingRefusesBadTilesDefinitionsAndLayers) {
    CXWorldmapObjectDefine odd;
    // Editor layers run from 0 to 3. The node accepts a definition with layer 4 into its list, and
    // the refusal comes only when it is painted.
    odd.m_EditorLayer = 4;
    odd.m_TerrainFlags = C_Land;
    ASSERT_TRUE(node->Define_Editor_Terrain(&odd));
    // The first three rows step just outside the 5 x 5 map. The others use a negative id, the
    // first id after the last definition, and the definition with the bad layer.
    const struct {
        CXRowCol tile;
        int define;
    } cases[] = {{{-1, 0}, GRASS}, {{5, 0}, GRASS}, {{0, 5}, GRASS}, {{2, 2}, -1}, {{2, 2}, odd.m_ID + 1},
                 {{2, 2}, odd.m_ID}};
    for (const auto& test : cases) {
        EXPECT_FALSE(node->Set_Defined_Object_At_Tile(test.tile, test.define)) << test.define;
        // The rebuild call must turn down the same input as the painting call.
        EXPECT_FALSE(node->Rebuild_Tile_By_Defined_Object(test.tile, test.define)) << test.define;
    }
    // The refusals must also leave no trace: all 25 tiles are still sea.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_FALSE(node->Is_Tile_Land(r, c));

    // Painting draws, so a node with tile data only paints nothing.
    auto data = wm_test::Make_Map(3, 3);
    // The definitions are accepted without a renderer, so the refusals below cannot come from a
    // missing definition.
    ASSERT_TRUE(qv::Define_Terrain_Table_Definitions(*data));
    EXPECT_FALSE(data->Set_Defined_Object_At_Tile(CXRowCol(1, 1), GRASS));
    EXPECT_FALSE(data->Rebuild_Tile_By_Defined_Object(CXRowCol(1, 1), GRASS));
    EXPECT_FALSE(data->Is_Tile_Land(1, 1));
}

}  // namespace
}  // namespace wm_edit_test
