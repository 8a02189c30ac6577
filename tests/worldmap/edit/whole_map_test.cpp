// The whole-map operations, the full recalculation and the test mode.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "stage/draw_node.h"
#include "tests/engine/core/log_capture.h"
#include "tests/worldmap/edit/edit_fixture.h"
#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/SXwmTerrainDefinitionTable.h"

namespace wm_edit_test {
namespace {

using qv::E_ENGINE_LOG;

// Looks only at the first m_NumofCells entries, the ones in use.
bool Contains(const qv::CXWorldmapObjectDefine& define, int cell) {
    for (int i = 0; i < define.m_NumofCells; ++i)
        if (define.m_Cells[static_cast<std::size_t>(i)] == cell) return true;
    return false;
}

// Takes a snapshot row by row, so tile (r, c) stands at r * columns + c. The tests compare it with
// the map after a later step.
std::vector<CXwmTile> Tiles(const qv::CXWorldmapNode& node) {
    std::vector<CXwmTile> tiles;
    for (int r = 0; r < node.Get_Numof_Rows(); ++r)
        for (int c = 0; c < node.Get_Numof_Cols(); ++c) tiles.push_back(node.Get_Tile(r, c));
    return tiles;
}

bool Same_Bytes(const std::vector<CXwmTile>& a, const std::vector<CXwmTile>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].Has_Same_File_Bytes(b[i])) return false;
    return true;
}

class WholeMap : public MapEditFixture {
protected:
    int Count_Sprites(const qv::CXWorldmapNode& node, int layer) const {
        int count = 0;
        for (int r = 0; r < node.Get_Numof_Rows(); ++r)
            for (int c = 0; c < node.Get_Numof_Cols(); ++c) count += Sprite(node, layer, CXRowCol(r, c)) ? 1 : 0;
        return count;
    }
};

TEST_F(WholeMap, BuildAsOceanMakesASeaMapInTheSeaCellsAndSaysSo) {
    qv_test::LogCapture log;
    EditableMap* node = Create_Ocean(4, 6);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP)
                  .find("Success - CXWorldmapNode::Build_As_Ocean() - id: " + std::to_string(node->Get_ID()) + "\n\n"),
              std::string::npos);
    // The first column takes the full 98 and each of the 5 others adds 73.5, as columns overlap:
    // 465.5. The height is four tiles plus the half tile by which odd columns sit lower: 441.
    EXPECT_FLOAT_EQ(node->Get_Map_Pixel_Size().width, 98.0f + 5 * 73.5f);
    EXPECT_FLOAT_EQ(node->Get_Map_Pixel_Size().height, 4 * 98.0f + 49.0f);
    const qv::CXWorldmapObjectDefine& sea = *node->Get_Editor_Definition(SEA);
    for (const CXwmTile& tile : Tiles(*node)) {
        EXPECT_TRUE(Contains(sea, tile.m_LayerCell[0].m_Cell));
        // Which sea cell a tile gets is open, so it is taken over into the expected tile; the
        // remaining bytes must equal those of a new CXwmTile.
        CXwmTile expected;
        expected.m_LayerCell[0].m_Cell = tile.m_LayerCell[0].m_Cell;
        EXPECT_TRUE(tile.Has_Same_File_Bytes(expected));
    }
    EXPECT_EQ(Count_Sprites(*node, 0), 24);
    EXPECT_EQ(R(*node).Get_Layer_Size(3).cols, 6);
    EXPECT_GT(R(*node).Get_Surround_Created(), 0);
    EXPECT_EQ(pAppGameLayer->Get_Hexagon_Outline_Node()->primitive_count(), 3u * 24u);
}

TEST_F(WholeMap, BuildAsOceanRefusesWithoutDefinitionsOrRendererAndLogsAFailedGrid) {
    qv_test::LogCapture log;
    EditableMap* bare = Create_Editable(false);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->Build_As_Ocean(qv::CXRowsCols(3, 3)));
    EXPECT_FALSE(bare->Has_Tiles());
    // This map has the terrain definitions, so what stops it is the lack of a renderer.
    auto data = wm_test::Make_Map(0, 0);
    ASSERT_TRUE(qv::Define_Terrain_Table_Definitions(*data));
    EXPECT_FALSE(data->Build_As_Ocean(qv::CXRowsCols(3, 3)));
    EXPECT_FALSE(data->Has_Tiles());
    // Checked before the third node is tried, because these two refusals write no log line while
    // the failed grid below does.
    EXPECT_EQ(log.Text(E_ENGINE_LOG::WORLDMAP).find("Build_As_Ocean"), std::string::npos);

    EditableMap* node = Create_Editable();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->Build_As_Ocean(qv::CXRowsCols(300, 300)));
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP)
                  .find("Error... - CXWorldmapNode::Build_As_Ocean() - id: " + std::to_string(node->Get_ID()) + "\n\n"),
              std::string::npos);
}

TEST_F(WholeMap, AllOceanAndAllLandReplaceEveryTile) {
    EditableMap* node = Create_Ocean(6, 8);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Paint_Sample(*node));
    // Makes sure there are mountain sprites to remove; without them the count of 0 below would
    // prove nothing for that layer.
    ASSERT_GT(Count_Sprites(*node, 2), 0);

    ASSERT_TRUE(node->Make_All_Ocean());
    // The tiles equal a new CXwmTile, so the ground is cell 0 here, while Build_As_Ocean chooses
    // among the cells of the sea definition.
    for (const CXwmTile& tile : Tiles(*node)) EXPECT_TRUE(tile.Has_Same_File_Bytes(CXwmTile()));
    for (int layer = 1; layer < 4; ++layer) EXPECT_EQ(Count_Sprites(*node, layer), 0) << layer + 1;
    EXPECT_EQ(Count_Sprites(*node, 0), 48);
    EXPECT_EQ(Sprite(*node, 0, CXRowCol(5, 7))->texture_rect().origin.x, 0.0f);

    // Painted again, since Make_All_Ocean has just wiped the sample; the land must replace
    // mountains, rivers and forests too.
    ASSERT_TRUE(Paint_Sample(*node));
    ASSERT_TRUE(node->Make_All_Land());
    const qv::CXWorldmapObjectDefine& grass = *node->Get_Editor_Definition(GRASS);
    for (const CXwmTile& tile : Tiles(*node)) {
        EXPECT_EQ(tile.m_Data.m_Flags, C_Land);
        EXPECT_EQ(tile.m_LayerDefinitionID[0], GRASS);
        EXPECT_EQ(tile.m_LayerDefinitionID[2], 0);
        EXPECT_TRUE(Contains(grass, tile.m_LayerCell[0].m_Cell));
    }
    for (int layer = 1; layer < 4; ++layer) EXPECT_EQ(Count_Sprites(*node, layer), 0) << layer + 1;

    // Land needs definition 1; tiles are needed by both.
    EditableMap* seaOnly = Create_Editable(false);
    // Only the sea is defined on this node. Building it as ocean works, but Make_All_Land has no
    // land definition to use and must leave the sea as it is.
    qv::CXWorldmapObjectDefine sea = qv::CXWorldmapObjectDefine::From_Table_Row(qv::kTerrainDefinitionTable[SEA]);
    ASSERT_TRUE(seaOnly->Define_Editor_Terrain(&sea));
    ASSERT_TRUE(seaOnly->Build_As_Ocean(qv::CXRowsCols(2, 2)));
    EXPECT_FALSE(seaOnly->Make_All_Land());
    EXPECT_FALSE(seaOnly->Is_Tile_Land(0, 0));
    EXPECT_FALSE(Create_Editable()->Make_All_Ocean());
}

TEST_F(WholeMap, RemovingADefinitionRepaintsItsLandTilesWithTheLand) {
    EditableMap* node = Create_Ocean(6, 8);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Paint_Sample(*node));
    const std::vector<CXwmTile> before = Tiles(*node);

    ASSERT_TRUE(node->Remove_All_Defined_Objects_Of_Type_In_Layer_01(STEPPE));
    EXPECT_EQ(node->Get_Tile(1, 1).m_LayerDefinitionID[0], GRASS);
    // The flag must go together with the steppe, or Update_Terrain_Transition_On_Tile would go on
    // treating the tile as a border.
    EXPECT_FALSE(node->Get_Tile(1, 1).m_Data.Is_Needs_Transition());
    EXPECT_FALSE(node->Get_Tile(1, 2).m_Data.Is_Needs_Transition());
    EXPECT_TRUE(node->Is_Tile_Mountain(3, 1)) << "the mountains are not steppe";

    ASSERT_TRUE(node->Remove_All_Defined_Objects_Of_Type_In_Layer_03(MOUNTAINS));
    for (const CXRowCol tile : {CXRowCol(3, 1), CXRowCol(4, 1)}) {
        EXPECT_FALSE(node->Is_Tile_Mountain(tile.row, tile.col));
        EXPECT_EQ(Sprite(*node, 2, tile), nullptr);
    }
    EXPECT_TRUE(node->Is_Tile_Forrest(0, 5));
    EXPECT_TRUE(node->Is_Tile_River(2, 3));
    // Index 5 * 8 + 3 is tile (5, 3), the river mouth, in the row by row snapshot.
    EXPECT_TRUE(before[5 * 8 + 3].m_Data.Is_River() && node->Is_Ocean_RiverEnd(5, 3)) << "sea tiles stay";

    for (int id : {-1, 10}) {
        EXPECT_FALSE(node->Remove_All_Defined_Objects_Of_Type_In_Layer_01(id));
        EXPECT_FALSE(node->Remove_All_Defined_Objects_Of_Type_In_Layer_03(id));
    }
}

TEST_F(WholeMap, RecalculationGivesEveryTileItsCellsAndRebuildsTheOutline) {
    EditableMap* node = Create_Ocean(6, 8);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Paint_Sample(*node));
    const stage::DrawNode& outline = *pAppGameLayer->Get_Hexagon_Outline_Node();
    // Painting leaves the outline alone: its first colour is still that of water although land has
    // been painted. The recalculation below rebuilds it.
    EXPECT_EQ(outline.primitives()[0].color, qv::CXWorldmap2DRendererHexa::C_Outline_Water) << "built as sea";
    ASSERT_TRUE(node->Recalculations_On_Map());
    // The count is 3 * 48 and not 6 * 48, so the new outline replaces the old one instead of being
    // added to it. The node is fetched anew rather than used through the reference taken before
    // the rebuild.
    ASSERT_EQ(pAppGameLayer->Get_Hexagon_Outline_Node()->primitive_count(), 3u * 48u);
    EXPECT_EQ(pAppGameLayer->Get_Hexagon_Outline_Node()->primitives()[0].color,
              qv::CXWorldmap2DRendererHexa::C_Outline_Land);

    const auto cell = [&](int r, int c, int layer) {
        return int(node->Get_Tile(r, c).m_LayerCell[static_cast<std::size_t>(layer)].m_Cell);
    };
    const auto& define = [&](E_DEF id) -> const qv::CXWorldmapObjectDefine& { return *node->Get_Editor_Definition(id); };
    // Mountains and forest stand on the ground's first cell.
    EXPECT_EQ(cell(3, 1, 0), 0);
    EXPECT_TRUE(Contains(define(MOUNTAINS), cell(3, 1, 2)));
    EXPECT_EQ(cell(0, 5, 0), 0);
    EXPECT_TRUE(Contains(define(FOREST), cell(0, 5, 3)));
    EXPECT_TRUE(Contains(define(GRASS), cell(0, 0, 0)));
    // Tile (1, 1) is steppe, whose border with other ground is drawn by the transition cells 50 to
    // 72; which of them it gets is left open here.
    EXPECT_GE(cell(1, 1, 0), 50);
    EXPECT_LE(cell(1, 1, 0), 72);
    // The coast beside the land, the open sea in the sea's cells.
    EXPECT_GE(cell(4, 6, 0), 26);
    EXPECT_LE(cell(4, 6, 0), 48);
    EXPECT_TRUE(Contains(define(SEA), cell(5, 7, 0)));
    // The mouth has river land to its N only; the bridge roads to NE and NW.
    EXPECT_EQ(cell(5, 3, 1), 12);
    EXPECT_EQ(node->Get_Tile(5, 3).m_LayerCell[1].m_Orientation, 0);
    // Roads to NE and SW would give bridge cell 21, and roads to SE and NW cell 22. NE and NW are
    // not opposite sides, so the bridge stays at 20.
    EXPECT_EQ(cell(2, 3, 3), 20);
    ASSERT_NE(Sprite(*node, 3, CXRowCol(2, 3)), nullptr) << "the bridge is drawn";
    // A river running N to S takes the straight cell of its parity.
    EXPECT_EQ(cell(1, 3, 1), 1 - (1 + 3) % 2);
}

TEST_F(WholeMap, TheSameSeedPaintsTheSameMap) {
    std::vector<CXwmTile> runs[2];
    for (std::vector<CXwmTile>& run : runs) {
        qv::RandomNumberGenerator.Set_Seed(C_Seed);
        EditableMap* node = Create_Ocean(6, 8);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(Paint_Sample(*node));
        ASSERT_TRUE(node->Recalculations_On_Map());
        run = Tiles(*node);
    }
    EXPECT_TRUE(Same_Bytes(runs[0], runs[1]));
}

TEST_F(WholeMap, TheTestModeRecolorsTheGroundUnderMountains) {
    EditableMap* node = Create_Ocean(6, 8);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Paint_Sample(*node));
    const std::vector<CXwmTile> before = Tiles(*node);
    // A mode that is not handled must return false and change no tile.
    EXPECT_FALSE(node->Test(2));
    EXPECT_TRUE(Same_Bytes(Tiles(*node), before));

    qv::RandomNumberGenerator.Set_Seed(9);
    // These two draws foretell what Test(0) will draw for the two mountain tiles, (3, 1) before
    // (4, 1); an odd number means cell 35, an even one 34. The seed is then set again so that Test
    // starts from the same sequence.
    const int firstOdd = qv::RandomNumberGenerator.Get_Random_Int(0, 20) % 2;
    const int secondOdd = qv::RandomNumberGenerator.Get_Random_Int(0, 20) % 2;
    qv::RandomNumberGenerator.Set_Seed(9);
    ASSERT_TRUE(node->Test(0));
    EXPECT_EQ(node->Get_Tile(3, 1).m_LayerCell[0].m_Cell, firstOdd ? 35 : 34);
    EXPECT_EQ(node->Get_Tile(4, 1).m_LayerCell[0].m_Cell, secondOdd ? 35 : 34);
    const qv::CXRectList cells = qv_test::Map_Sheet_Cells(qv_test::C_Map_Sheets[1]);
    // The sprite must follow the tile, so its texture has to start where the sheet keeps the
    // chosen cell.
    EXPECT_EQ(Sprite(*node, 0, CXRowCol(4, 1))->texture_rect().origin.x,
              cells.Get_Child_By_Index(secondOdd ? 35 : 34).origin.x);
    ASSERT_TRUE(node->Test(1));
    EXPECT_EQ(node->Get_Tile(3, 1).m_LayerCell[0].m_Cell, 33);
    const std::vector<CXwmTile> after = Tiles(*node);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Both snapshots run row by row, so the same index is the same tile. Mountain tiles are
        // skipped, because those are the ones the test mode repaints.
        if (!after[i].m_Data.Is_Mountain()) EXPECT_TRUE(after[i].Has_Same_File_Bytes(before[i])) << i;
    }
}

}  // namespace
}  // namespace wm_edit_test
