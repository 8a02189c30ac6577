#include <gtest/gtest.h>

#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace {

using qv::CXPoint;
using qv::CXRowCol;

// 4 x 5 tiles of 98 x 98; odd columns sit half a tile lower.
TEST(DiagonalTest, ThePointsSideOfTheSharedSlantedEdgeDecides) {
    auto map = wm_test::Make_Map(4, 5);
    const float top = map->Get_Map_Pixel_Size().height;
    const struct {
        CXRowCol left, right;
        CXPoint point;
        CXRowCol expected;
    } cases[] = {
        // The right tile lower: the edge runs from (73.5, top - 196) up to (98, top - 147).
        {{1, 0}, {1, 1}, {80.0f, top - 158.0f}, {1, 0}},
        {{1, 0}, {1, 1}, {95.0f, top - 188.0f}, {1, 1}},
        {{1, 0}, {1, 1}, {85.75f, top - 171.5f}, {1, 1}},  // on the edge
        // The right tile higher: the edge runs from (171.5, top - 196) up to (147, top - 147).
        {{1, 1}, {1, 2}, {150.0f, top - 171.5f}, {1, 1}},
        {{1, 1}, {1, 2}, {170.0f, top - 160.0f}, {1, 2}},
        {{1, 1}, {1, 2}, {159.25f, top - 171.5f}, {1, 2}},  // on the edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map->Hitpoint_Diagonal_Test(c.left, c.right, c.point), c.expected) << c.point.x;
        EXPECT_EQ(map->Hitpoint_Diagonal_Test(c.right, c.left, c.point), c.expected) << c.point.x;
    }
}

TEST(DiagonalTest, AnyOtherArrangementGivesTheFirstTile) {
    auto map = wm_test::Make_Map(4, 5);
    const CXPoint anywhere(100.0f, 100.0f);
    EXPECT_EQ(map->Hitpoint_Diagonal_Test(CXRowCol(1, 0), CXRowCol(1, 2), anywhere), CXRowCol(1, 0));
    EXPECT_EQ(map->Hitpoint_Diagonal_Test(CXRowCol(2, 3), CXRowCol(1, 3), anywhere), CXRowCol(2, 3));
    qv::CXWorldmapHexa2D unset;
    EXPECT_EQ(unset.Hitpoint_Diagonal_Test(CXRowCol(1, 0), CXRowCol(1, 1), anywhere), CXRowCol(1, 0));
}

}  // namespace
