/*
 * Checks the life cycle, tile storage and pixel geometry of a map node. A node must be set up
 * before tiles can be allocated, and Release ends both; calls made too early, or for tiles off the
 * map, answer with false, zero or another fixed value. Positions exist in two forms, stored ones
 * for tiles on the map and computed ones that also work outside it, and the tests hold the two
 * against each other. Log text is compared literally, so changing a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CXEngineLog.h"
#include "tests/engine/core/log_capture.h"
#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"

using qv::CXPoint;
using qv::CXRowCol;
using qv::CXwmTile;
using qv::E_ENGINE_LOG;
using wm_test::Make_Map;

namespace {

// The label tells the stored and computed variants apart in a failure message, since several
// checks in a row share the same expected numbers.
void Expect_Point(const CXPoint& actual, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, x) << what;
    EXPECT_FLOAT_EQ(actual.y, y) << what;
}

}  // namespace

// Each of these calls has to cope with a node that has no tiles and no tile size yet. The distance
// falls back to 1.0 and not to 0, the same value an origin off the map gives.
TEST(MapNode, NodeNeverSetUpAnswersNothing) {
    qv::CXWorldmapHexa2D map;
    EXPECT_FALSE(map.Is_Ready_To_Use());
    EXPECT_FALSE(map.Allocate_Memory(qv::CXRowsCols(4, 4)));
    EXPECT_FALSE(map.Deallocate_Memory());
    EXPECT_FALSE(map.Calculate_And_Save_Tile_Positions());
    Expect_Point(map._Get_Tile_Position(CXRowCol(1, 1)), 0, 0, "computed");
    Expect_Point(map._Get_Tile_Mid_Position(CXRowCol(1, 1)), 0, 0, "computed centre");
    Expect_Point(map.Get_Tile_Position_LUP(CXRowCol(0, 0)), 0, 0, "stored");
    Expect_Point(map.Get_Tile_Mid_Position_LUP(CXRowCol(0, 0)), 0, 0, "stored centre");
    EXPECT_FALSE(map.Is_Tile_Land(0, 0));
    EXPECT_FALSE(map.Has_Tile_In_Layer01(0, 0));
    EXPECT_FLOAT_EQ(map.Get_Tile_Distance(CXRowCol(0, 0), CXRowCol(0, 1)), 1.0f);
    EXPECT_TRUE(map.Get_Surrounding_Tiles(CXRowCol(0, 0), 1).empty());
    EXPECT_FALSE(map.Release());
}

// The five numbers passed to Setup become texture IDs, with index 0 giving 1 and index 4 giving 5.
// The active and last picked tiles start at (-1, 0), a row off the map, so neither names a real
// tile at first.
TEST(MapNode, SetupIsRefusedTwiceAndReleaseOnce) {
    qv_test::LogCapture log;
    qv::CXWorldmapHexa2D map;
    ASSERT_TRUE(map.Setup(1, 2, 3, 4, 5, qv::CXSize(98, 98), CXPoint(0, 0)));
    EXPECT_FALSE(map.Setup(1, 2, 3, 4, 5, qv::CXSize(98, 98), CXPoint(0, 0)));
    EXPECT_EQ(map.Get_Texture_ID(0), 1);
    EXPECT_EQ(map.Get_Texture_ID(4), 5);
    EXPECT_EQ(map.Get_Active_Tile(), CXRowCol(-1, 0));
    EXPECT_EQ(map.Get_Last_Picked_Tile(), CXRowCol(-1, 0));
    EXPECT_EQ(map.Get_Renderer(), nullptr);
    // Tiles are allocated so that Release has something to free: afterwards there are no tiles and
    // the row count is back to 0.
    ASSERT_TRUE(map.Allocate_Memory(qv::CXRowsCols(3, 3)));
    map.Set_ID(7);
    ASSERT_TRUE(map.Release());
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN), "Success - CXWorldmapHexa2D::Release() - id: 7\n\n");
    EXPECT_FALSE(map.Has_Tiles());
    EXPECT_EQ(map.Get_Numof_Rows(), 0);
    const std::size_t lines = log.lines.size();
    EXPECT_FALSE(map.Release());
    EXPECT_EQ(log.lines.size(), lines) << "a second release logs nothing";
}

// Zero and negative sizes are raised to 2 in each direction, and the new tiles exist in layer 01
// without being land.
TEST(MapNode, AllocatingZeroGivesTwoByTwoWaterAndLogsIt) {
    // The capture is in place before the map is created and is destroyed after it.
    qv_test::LogCapture log;
    auto map = Make_Map(0, 0);
    ASSERT_TRUE(map->Allocate_Memory(qv::CXRowsCols(0, -3)));
    EXPECT_EQ(map->Get_Numof_Rows(), 2);
    EXPECT_EQ(map->Get_Numof_Cols(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_TRUE(map->Has_Tile_In_Layer01(r, c));
            EXPECT_FALSE(map->Is_Tile_Land(r, c));
        }
    // The exact match also shows that no deallocation was logged, so Make_Map(0, 0) left the node
    // without a grid to replace.
    EXPECT_EQ(log.Text(E_ENGINE_LOG::WORLDMAP), "Success - CXWorldmapNode::Allocate_Memory() - id: 0 - size: 2/2\n\n");
    // Allocating over an existing grid frees the old one first, which adds the deallocation line.
    ASSERT_TRUE(map->Allocate_Memory(qv::CXRowsCols(3, 3)));
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find("Success - CXWorldmapNode::Deallocate_Memory() - id: 0\n\n"),
              std::string::npos);
}

// The size test has to come before the old grid is freed, or a refused call would leave the node
// without its 3 x 4 tiles. A side of 256 is still accepted; 257 rows are not.
TEST(MapNode, OversizedAllocationIsRefusedAndKeepsTheGrid) {
    qv_test::LogCapture log;
    auto map = Make_Map(3, 4);
    EXPECT_FALSE(map->Allocate_Memory(qv::CXRowsCols(257, 4)));
    EXPECT_FALSE(map->Allocate_Memory(qv::CXRowsCols(4, 100000)));
    EXPECT_EQ(map->Get_Numof_Rows(), 3);
    EXPECT_EQ(map->Get_Numof_Cols(), 4);
    EXPECT_NE(log.Text(E_ENGINE_LOG::WORLDMAP).find("Error... - CXWorldmapNode::Allocate_Memory() - id: 0 - size: 257/4"),
              std::string::npos);
    EXPECT_TRUE(map->Allocate_Memory(qv::CXRowsCols(256, 256)));
}

TEST(MapNode, ParityTablesCountColumnsOutsideAsOdd) {
    auto map = Make_Map(3, 5);
    const bool expected[] = {true, false, true, false, true};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(map->Is_Column_Even(c), expected[c]) << c;
    // Columns outside the map count as odd even when their number is even, as with -2 and 6 here.
    // Computed positions outside the map depend on this.
    EXPECT_FALSE(map->Is_Column_Even(-2));
    EXPECT_FALSE(map->Is_Column_Even(6));
    EXPECT_TRUE(map->Is_Row_Even(2));
    EXPECT_FALSE(map->Is_Row_Even(1));
}

// Land, mountain and road are set together, and the other terrain tests must still say no, so no
// test may read a neighbouring bit.
TEST(MapNode, TerrainTestsReadTheirOwnBitsInsideTheMapOnly) {
    auto map = Make_Map(4, 4);
    CXwmTile tile;
    tile.m_Data.Set_Land(true);
    tile.m_Data.Set_Mountain(true);
    tile.m_Data.Set_Road(true);
    ASSERT_TRUE(map->Set_Tile(1, 2, tile));
    EXPECT_TRUE(map->Is_Tile_Land(1, 2));
    EXPECT_TRUE(map->Is_Tile_Mountain(1, 2));
    EXPECT_TRUE(map->Is_Tile_Road(1, 2));
    EXPECT_FALSE(map->Is_Tile_River(1, 2));
    EXPECT_FALSE(map->Is_Tile_Hill(1, 2));
    EXPECT_FALSE(map->Is_Tile_Forrest(1, 2));
    EXPECT_FALSE(map->Is_Tile_Swamp(1, 2));
    EXPECT_TRUE(map->Has_Tile_In_Layer02(1, 2));
    EXPECT_TRUE(map->Has_Tile_In_Layer03(1, 2));
    EXPECT_FALSE(map->Has_Tile_In_Layer04(1, 2));
    EXPECT_FALSE(map->Is_Ocean_RiverEnd(1, 2));

    // A river bit without the land bit is what makes a river end in the ocean; the tile above has
    // land and no river, and fails the same test.
    CXwmTile mouth;
    mouth.m_Data.Set_River(true);
    ASSERT_TRUE(map->Set_Tile(0, 0, mouth));
    EXPECT_TRUE(map->Is_Ocean_RiverEnd(0, 0));

    // Writing off the map is refused, and reading there gives a tile without land, so callers need
    // no bounds test of their own for these calls.
    EXPECT_FALSE(map->Set_Tile(4, 0, tile));
    EXPECT_FALSE(map->Has_Tile_In_Layer01(-1, 0));
    EXPECT_FALSE(map->Is_Tile_Land(0, 4));
    EXPECT_FALSE(map->Get_Tile(9, 9).m_Data.Is_Land());
    // Setting a tile leaves its positions to the map.
    EXPECT_TRUE(map->Get_Tile(1, 2).m_Centre.Equals(map->Get_Tile_Mid_Position_LUP(CXRowCol(1, 2))));
    // Columns are 73.5 apart, three quarters of the 98 tile width, so column 2 starts at 147 and
    // its centre is at 196.
    EXPECT_FLOAT_EQ(map->Get_Tile(1, 2).m_Centre.x, 2 * 73.5f + 49.0f);
}

// The shipped map: 44 x 82 tiles of 98 x 98.
class ShippedGeometry : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets a fresh map.
    std::unique_ptr<qv::CXWorldmapHexa2D> map = Make_Map(44, 82);
};

// The first column takes its full width of 98 and the other 81 add 73.5 each, giving 6051.5. The
// height has an extra 49 for the lowered odd columns, giving 4361.
TEST_F(ShippedGeometry, MapPixelSize) {
    EXPECT_FLOAT_EQ(map->Get_Map_Pixel_Size().width, 98.0f + 81.0f * 73.5f);
    EXPECT_FLOAT_EQ(map->Get_Map_Pixel_Size().height, 44.0f * 98.0f + 49.0f);
}

// The y axis points up and a tile's position is its top left corner, so row 0 starts at y = 4361
// and the centre lies 49 to the right and 49 below. Tile (43, 0) starts at 4361 - 4214 = 147.
TEST_F(ShippedGeometry, CornersAndCentresOfTheCornerTiles) {
    struct Case {
        CXRowCol tile;
        float cornerX, cornerY;
    };
    const float h = 4361.0f;
    const Case cases[] = {
        {{0, 0}, 0.0f, h},
        {{0, 1}, 73.5f, h - 49.0f},  // odd columns sit half a tile lower
        {{0, 81}, 5953.5f, h - 49.0f},
        {{43, 0}, 0.0f, h - 43 * 98.0f},
        {{43, 81}, 5953.5f, h - 43 * 98.0f - 49.0f},
    };
    for (const Case& c : cases) {
        Expect_Point(map->Get_Tile_Position_LUP(c.tile), c.cornerX, c.cornerY, "stored corner");
        Expect_Point(map->_Get_Tile_Position(c.tile), c.cornerX, c.cornerY, "computed corner");
        Expect_Point(map->Get_Tile_Mid_Position_LUP(c.tile), c.cornerX + 49.0f, c.cornerY - 49.0f, "stored centre");
        Expect_Point(map->_Get_Tile_Mid_Position(c.tile), c.cornerX + 49.0f, c.cornerY - 49.0f, "computed centre");
    }
    // The bottom tile of an odd column reaches the map's bottom edge.
    EXPECT_FLOAT_EQ(map->Get_Tile_Position_LUP(CXRowCol(43, 81)).y - 98.0f, 0.0f);
}

// The stored lookups answer (0, 0) outside the map, which is also the point at the map's bottom
// left corner, so the value alone does not reveal a miss. The computed ones carry on with the same
// formula: row 44 gives 4361 - 4312 = 49.
TEST_F(ShippedGeometry, OutsideTheMapOnlyTheComputedPositionsExist) {
    struct Case {
        CXRowCol tile;
        float cornerX, cornerY;
    };
    const float h = 4361.0f;
    const Case cases[] = {
        {{-1, 0}, 0.0f, h + 98.0f},
        {{44, 0}, 0.0f, 49.0f},
        {{0, -1}, -73.5f, h - 49.0f},
        // A column beyond the map counts as odd, whatever its number.
        {{0, 82}, 82 * 73.5f, h - 49.0f},
        {{2, -2}, -147.0f, h - 2 * 98.0f - 49.0f},
    };
    for (const Case& c : cases) {
        Expect_Point(map->_Get_Tile_Position(c.tile), c.cornerX, c.cornerY, "computed corner");
        Expect_Point(map->_Get_Tile_Mid_Position(c.tile), c.cornerX + 49.0f, c.cornerY - 49.0f, "computed centre");
        Expect_Point(map->Get_Tile_Position_LUP(c.tile), 0, 0, "stored corner");
        Expect_Point(map->Get_Tile_Mid_Position_LUP(c.tile), 0, 0, "stored centre");
    }
}

// Distances run in pixels between tile centres and are not counted in steps. From (5, 4) to (4, 5)
// the centres are 73.5 apart across and 49 apart in height, about 88.34, while a step straight
// down is 98.
TEST_F(ShippedGeometry, Distances) {
    const float diagonal = std::sqrt(73.5f * 73.5f + 49.0f * 49.0f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(5, 5), CXRowCol(5, 5)), 0.0f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(5, 5), CXRowCol(6, 5)), 98.0f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(5, 4), CXRowCol(4, 5)), diagonal);
    EXPECT_NEAR(diagonal, 88.34f, 0.01f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(0, 0), CXRowCol(43, 0)), 43 * 98.0f);
    // An origin off the map gives 1.0, whatever the destination.
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(-1, 0), CXRowCol(5, 5)), 1.0f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(0, 82), CXRowCol(0, 0)), 1.0f);
    // A destination off the map is measured to its computed centre, not to (0, 0).
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(0, 0), CXRowCol(-1, 0)), 98.0f);
    EXPECT_FLOAT_EQ(map->Get_Tile_Distance(CXRowCol(43, 0), CXRowCol(44, 0)), 98.0f);
}

// A position off the map is ignored without any signal, so the last accepted tile (2, 3) stays
// active.
TEST(MapNode, ActiveTileStaysInsideTheMap) {
    auto map = Make_Map(4, 4);
    map->Set_Active_Tile(CXRowCol(2, 3));
    EXPECT_EQ(map->Get_Active_Tile(), CXRowCol(2, 3));
    map->Set_Active_Tile(CXRowCol(4, 0));
    map->Set_Active_Tile(CXRowCol(0, -1));
    EXPECT_EQ(map->Get_Active_Tile(), CXRowCol(2, 3));
}

// The marker texture is dropped by Release, so it has to be set again after a new setup.
TEST(MapNode, MarkerTextureIsRememberedOnlyWhenReady) {
    qv::CXWorldmapHexa2D unset;
    unset.Set_Active_Tile_Marker_Texture(12);
    EXPECT_FALSE(unset.Has_Active_Tile_Marker_Texture());
    auto map = Make_Map(2, 2);
    map->Set_Active_Tile_Marker_Position(CXPoint(5, 5));  // before any texture: nothing happens
    map->Set_Active_Tile_Marker_Texture(12);
    EXPECT_TRUE(map->Has_Active_Tile_Marker_Texture());
    EXPECT_EQ(map->Get_Active_Tile_Marker_Texture(), 12);
    ASSERT_TRUE(map->Release());
    EXPECT_FALSE(map->Has_Active_Tile_Marker_Texture());
}

// Without a renderer the call fails before it changes the tile, so m_InVision stays false.
TEST(MapNode, VisionNeedsTheRenderer) {
    auto map = Make_Map(2, 2);
    EXPECT_FALSE(map->Set_Vision_For_Tile(CXRowCol(0, 0), true));
    EXPECT_FALSE(map->Get_Tile(0, 0).m_InVision);
}

// Tile (2, 2) is water at first and sees its six neighbours. Turning that same tile into land
// empties the answer, as does a centre in row 5, just past the map.
TEST(MapNode, VisionWithMountainBlocksAnswersOnlyForWaterCentres) {
    auto map = Make_Map(5, 5);
    EXPECT_EQ(map->Get_Vision_From_Tile_And_Mountain_Blocks(CXRowCol(2, 2), 1).size(), 6u);
    CXwmTile land;
    land.m_Data.Set_Land(true);
    map->Set_Tile(2, 2, land);
    EXPECT_TRUE(map->Get_Vision_From_Tile_And_Mountain_Blocks(CXRowCol(2, 2), 1).empty());
    EXPECT_TRUE(map->Get_Vision_From_Tile_And_Mountain_Blocks(CXRowCol(5, 2), 1).empty());
}
