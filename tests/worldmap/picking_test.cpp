#include <gtest/gtest.h>

#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"

using qv::CXPoint;
using qv::CXRowCol;
using wm_test::Make_Map;

namespace {

// 4 x 5 tiles of 98 x 98: 392 + 49 high, 98 + 4 x 73.5 wide.
class Picking : public ::testing::Test {
protected:
    bool Pick(float x, float y, CXRowCol& tile) {
        bool picked = false;
        map->Delegated_On_Touches_End(qv::SXInputTouchEvent{}, CXPoint(x, y), picked);
        tile = map->Get_Last_Picked_Tile();
        return picked;
    }
    std::unique_ptr<qv::CXWorldmapHexa2D> map = Make_Map(4, 5);
    float width = map->Get_Map_Pixel_Size().width;
    float height = map->Get_Map_Pixel_Size().height;
};

}  // namespace

TEST_F(Picking, EveryTileCentrePicksItsTile) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const CXPoint centre = map->Get_Tile_Mid_Position_LUP(CXRowCol(r, c));
            CXRowCol tile;
            ASSERT_TRUE(Pick(centre.x, centre.y, tile));
            EXPECT_EQ(tile, CXRowCol(r, c));
            CXRowCol estimate;
            ASSERT_TRUE(map->Approx_Tile_By_XY__Not_Very_Accurate(centre.x, centre.y, estimate));
        }
}

TEST_F(Picking, EstimateOffTheMapIsRefused) {
    CXRowCol tile(7, 7);
    for (const CXPoint p : {CXPoint(-0.5f, 10), CXPoint(10, -0.5f), CXPoint(width, 10), CXPoint(10, height),
                            CXPoint(-1000, 5000)}) {
        EXPECT_FALSE(map->Approx_Tile_By_XY__Not_Very_Accurate(p.x, p.y, tile)) << p.x << ", " << p.y;
        EXPECT_EQ(tile, CXRowCol(7, 7));
    }
    qv::CXWorldmapHexa2D unset;
    EXPECT_FALSE(unset.Approx_Tile_By_XY__Not_Very_Accurate(1, 1, tile));
}

TEST_F(Picking, EdgeStripsBelongToTheLastRowAndColumn) {
    CXRowCol tile;
    // x / 0.75w equals the column count in the right edge strip.
    ASSERT_TRUE(map->Approx_Tile_By_XY__Not_Very_Accurate(width - 1, height / 2, tile));
    EXPECT_EQ(tile.col, 4);
    ASSERT_TRUE(map->Approx_Tile_By_XY__Not_Very_Accurate(10, 1, tile));
    EXPECT_EQ(tile.row, 3);
    // The right edge strip is picked by the hexagon test of the last column.
    const CXPoint corner = map->Get_Tile_Position_LUP(CXRowCol(1, 4));
    ASSERT_TRUE(Pick(width - 2, corner.y - 49, tile));
    EXPECT_EQ(tile, CXRowCol(1, 4));
}

TEST_F(Picking, GapsBetweenHexagonsPickNothing) {
    CXRowCol tile;
    ASSERT_TRUE(Pick(49, height - 49, tile));
    ASSERT_EQ(tile, CXRowCol(0, 0));
    // Above the top tile of an odd column, below the bottom tile of an even one,
    // the outer corners of the first column.
    for (const CXPoint p : {CXPoint(73.5f + 49, height - 10), CXPoint(49, 10), CXPoint(2, height - 3)}) {
        CXRowCol picked;
        EXPECT_FALSE(Pick(p.x, p.y, picked)) << p.x << ", " << p.y;
        EXPECT_EQ(picked, CXRowCol(0, 0)) << "the last picked tile stays";
    }
}

TEST_F(Picking, BoundaryBetweenTilesGoesToTheEstimateFirst) {
    // The shared horizontal edge of (0, 0) and (1, 0): both enlarged hexagons
    // hold it, the box test gives it to the lower tile, which is the estimate.
    const float edge = map->Get_Tile_Position_LUP(CXRowCol(1, 0)).y;
    CXRowCol tile;
    ASSERT_TRUE(Pick(49, edge, tile));
    EXPECT_EQ(tile, CXRowCol(1, 0));
    CXRowCol out(9, 9);
    EXPECT_FALSE(map->Calculate_From_Approximation_Real_Tile_At_Position(CXRowCol(3, 4), 49, edge, out));
    EXPECT_EQ(out, CXRowCol(9, 9));
    ASSERT_TRUE(map->Calculate_From_Approximation_Real_Tile_At_Position(CXRowCol(0, 0), 49, edge, out));
    EXPECT_EQ(out, CXRowCol(1, 0)) << "found among the estimate's neighbours";
}
