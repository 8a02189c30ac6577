// The retreat's panic mode searches with the pathfinder the game handler was handed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/pathfind/pathfind_fixture.h"

namespace pf_test {
namespace {

class RetreatPanicTest : public PathfindTest {
protected:
    // A unit with two moves and an enemy next to it.
    void SetUp() override {
        PathfindTest::SetUp();
        m_Unit = Unit_With_Moves(0, kHome, 2)->m_ID;
        m_Enemy = Unit(1, CXRowCol(kHome.row, kHome.col + 1))->m_ID;
        Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false);
        m_pGame->Update(0.0f);
    }
    void TearDown() override {
        m_pGame->Set_PathfindHandler(nullptr);
        PathfindTest::TearDown();
    }

    static constexpr CXRowCol kHome{10, 10};
    GOID m_Unit = 0;
    GOID m_Enemy = 0;
};

TEST_F(RetreatPanicTest, FindsNoTileWithoutAPathfinder) {
    CXRowCol tile(-1, -1);
    EXPECT_FALSE(m_pGame->Get_AutoRetreat_Tile__PanicMode(m_Unit, m_Enemy, tile));
    EXPECT_EQ(tile, CXRowCol(-1, -1));
}

TEST_F(RetreatPanicTest, PicksAMovableTileWithThePathfinder) {
    m_pGame->Set_PathfindHandler(m_pPath.get());
    CXRowCol tile(-1, -1);
    ASSERT_TRUE(m_pGame->Get_AutoRetreat_Tile__PanicMode(m_Unit, m_Enemy, tile));
    const CXTileList movable = Path().F1__Get_Movable_Tiles(m_Unit, gh_test::kMapNodeID);
    EXPECT_NE(std::find(movable.begin(), movable.end(), tile), movable.end()) << tile;
    EXPECT_FALSE(tile == kHome);
}

}  // namespace
}  // namespace pf_test
