// What one unit sees: the range shapes with their mountain shadows, checked case by case and
// against the plain scan over whole maps.
#include <random>

#include "tests/game/vision/vision_fixture.h"

namespace vision_test {
namespace {

using VisionRangeTest = VisionTest;

constexpr CXRowCol kCentre{20, 40};  // even column, far from every edge

TEST_F(VisionRangeTest, RangeTwoMountainHidesTheTileBehindButIsSeenItself) {
    // The tile 2N has just this one tile in front of it, so a single mountain hides it. N + NE
    // lies behind both N and NE and stays visible while either is free.
    Set_Terrain(Walk(kCentre, 1, N), true);
    std::vector<CXRowCol> seen = Seen(kCentre, 2);
    EXPECT_TRUE(Has(seen, Walk(kCentre, 1, N))) << "the mountain itself";
    EXPECT_FALSE(Has(seen, Walk(kCentre, 2, N)));
    EXPECT_TRUE(Has(seen, Walk(kCentre, 1, N, 1, NE)));
    EXPECT_EQ(seen.size(), 17u) << "18 tiles of the area without the centre, less 2N";

    // With NE blocked as well, N + NE loses its second line of sight, and 2NE is hidden by its one
    // tile in front.
    Set_Terrain(Walk(kCentre, 1, NE), true);
    seen = Seen(kCentre, 2);
    EXPECT_FALSE(Has(seen, Walk(kCentre, 1, N, 1, NE))) << "both tiles in front are blockers";
    EXPECT_FALSE(Has(seen, Walk(kCentre, 2, NE)));
    EXPECT_TRUE(Has(seen, Walk(kCentre, 1, NE)));
}

TEST_F(VisionRangeTest, RangeFourDueEastNeedsTheTileInFrontOrBothNeighbours) {
    const CXRowCol east = Walk(kCentre, 2, NE, 2, SE);
    ASSERT_EQ(east, CXRowCol(kCentre.row, kCentre.col + 4));
    Set_Terrain(Walk(kCentre, 1, NE), true);
    // The NE mountain alone hides 2N + 2NE but not due east, which can still be seen past SE.
    std::vector<CXRowCol> seen = Seen(kCentre, 4);
    EXPECT_TRUE(Has(seen, east));
    EXPECT_FALSE(Has(seen, Walk(kCentre, 2, N, 2, NE)));

    // With NE and SE both blocked, the ring 2 tile NE + SE between them disappears too, and due
    // east behind it.
    Set_Terrain(Walk(kCentre, 1, SE), true);
    seen = Seen(kCentre, 4);
    EXPECT_FALSE(Has(seen, east));
    EXPECT_FALSE(Has(seen, Walk(kCentre, 1, NE, 1, SE)));

    // A mountain straight ahead in ring 2 hides due east alone; due west works the same way.
    Build_Land_Map(qv::C_TileTable_Rows, qv::C_TileTable_Cols);
    // The flat map built above has removed the first two mountains, so these two alone cause the
    // shadows checked next.
    Set_Terrain(Walk(kCentre, 1, NE, 1, SE), true);
    Set_Terrain(Walk(kCentre, 1, SW, 1, NW), true);
    seen = Seen(kCentre, 4);
    EXPECT_FALSE(Has(seen, east));
    EXPECT_FALSE(Has(seen, Walk(kCentre, 2, SW, 2, NW)));
    EXPECT_TRUE(Has(seen, Walk(kCentre, 1, NE, 1, SE)));
}

TEST_F(VisionRangeTest, TopRowOfAnEvenColumnLosesTheTileBetweenTheEdgeAndAMountain) {
    const CXRowCol top(0, 10);
    // From the top row NE is off the map. (0, 12) would be seen past NE or SE, and a tile off the
    // map gives no sight, so one mountain at SE hides it; (0, 8) stays visible past SW.
    Set_Terrain(Walk(top, 1, SE), true);
    const std::vector<CXRowCol> seen = Seen(top, 2);
    EXPECT_FALSE(Has(seen, Walk(top, 2, SE)));
    EXPECT_FALSE(Has(seen, CXRowCol(0, 12))) << "NE + SE, two columns to the right";
    EXPECT_TRUE(Has(seen, Walk(top, 1, SE)));
    EXPECT_TRUE(Has(seen, CXRowCol(0, 8))) << "the west side has no mountain";
}

TEST_F(VisionRangeTest, RangeOneIsTheWholeNeighbourhoodCentreFirst) {
    // Mountains on every neighbour show that range 1 applies no shadows.
    for (int d = 0; d < 6; ++d) Set_Terrain(Walk(kCentre, 1, d), true);
    const std::vector<CXRowCol> seen = Seen(kCentre, 1);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.front(), kCentre);
    // In the corner the result is the centre and two neighbours.
    EXPECT_EQ(Seen(CXRowCol(0, 0), 1).size(), 3u) << "only the tiles on the map";
}

TEST_F(VisionRangeTest, OtherRangesAndCentresOffTheMapSeeNothing) {
    for (int range : {-1, 0, 5, 9}) EXPECT_TRUE(Seen(kCentre, range).empty()) << range;
    for (int range = 1; range <= 4; ++range) {
        EXPECT_TRUE(Seen(CXRowCol(-1, 3), range).empty()) << range;
        EXPECT_TRUE(Seen(CXRowCol(qv::C_TileTable_Rows, 3), range).empty()) << range;
    }
    // Without mountains the rings add up: 6 + 12 = 18, then + 18 = 36, then + 24 = 60. These three
    // leave the centre out, while range 1 counts it: 1 + 6 = 7.
    EXPECT_EQ(Vision().Get_GameObject_Vision_Range_2(kCentre).size(), 18u);
    EXPECT_EQ(Vision().Get_GameObject_Vision_Range_3(kCentre).size(), 36u);
    EXPECT_EQ(Vision().Get_GameObject_Vision_Range_4(kCentre).size(), 60u);
    EXPECT_EQ(Vision().Get_GameObject_Vision_Range_1(kCentre).size(), 7u);
}

TEST_F(VisionRangeTest, WithoutMapNodeOrReadinessTheRangesAreEmpty) {
    m_Hooks.m_pMap = nullptr;
    EXPECT_TRUE(Seen(kCentre, 2).empty());
    m_Hooks.m_pMap = m_pMap.get();
    // The map is back in place, so the empty result comes from a handler that was never
    // initialized.
    qv::CXwmVisionHandler idle(*m_pGame);
    EXPECT_TRUE(idle.Get_GameObject_Vision(kCentre, 2).empty());
}

// Every tile of a map, every range, several mountain densities and map sizes: the table-driven
// shadows give exactly the plain scan, in the same order.
TEST_F(VisionRangeTest, MatchesThePlainScanOnRandomMaps) {
    struct Case {
        int rows;
        int cols;
        double mountains;
        unsigned seed;
    };
    const Case cases[] = {
        {qv::C_TileTable_Rows, qv::C_TileTable_Cols, 0.15, 1u},
        {qv::C_TileTable_Rows, qv::C_TileTable_Cols, 0.40, 2u},
        {13, 17, 0.25, 3u},
        {9, 8, 0.60, 4u},
    };
    for (const Case& c : cases) {
        Build_Land_Map(c.rows, c.cols);
        // Each case seeds its own generator, so its terrain does not depend on the cases before
        // it.
        std::mt19937 random(c.seed);
        std::bernoulli_distribution mountain(c.mountains);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) Set_Terrain(CXRowCol(r, col), mountain(random));
        }
        int compared = 0;
        // The loops run one tile past each side, and the ranges include 0 and 5, so centres off
        // the map and ranges without a shape are compared too. The 13 x 17 map gives 15 x 19 x 6 =
        // 1710 comparisons.
        for (int r = -1; r <= c.rows; ++r) {
            for (int col = -1; col <= c.cols; ++col) {
                for (int range = 0; range <= 5; ++range) {
                    const CXRowCol tile(r, col);
                    // The vectors must match element by element, so a changed order fails too;
                    // ASSERT stops at the first mismatch and names its tile and range.
                    ASSERT_EQ(Seen(tile, range), Reference_Vision(*m_pMap, tile, range))
                        << "map " << c.rows << "x" << c.cols << " tile " << tile << " range " << range;
                    ++compared;
                }
            }
        }
        EXPECT_GT(compared, 0);
    }
}

}  // namespace
}  // namespace vision_test
