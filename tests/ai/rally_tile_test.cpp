// The rally tile of a province and the retreat tile of a unit next to an enemy.
#include "tests/ai/ai_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace ai_test {
namespace {

class RallyTileTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        Add_Building(kAI, kCapital);
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    }
    void Paint(const CXRowCol& tile, bool mountain, bool river) {
        qv::CXwmTile data = m_Ai.world.map.Get_Tile(tile.row, tile.col);
        data.m_Data.Set_Mountain(mountain);
        data.m_Data.Set_River(river);
        m_Ai.world.map.Set_Tile(tile.row, tile.col, data);
    }
    bool Rally(CXRowCol& tile) { return Brain().m_UnitMacro.Get_GameZone_RallyTile(kAI, 2, tile); }
    static constexpr CXRowCol kCapital{5, 9};  // province 2
};

TEST_F(RallyTileTest, OpenLandPrefersTheWestThenTheEast) {
    CXRowCol tile;
    ASSERT_TRUE(Rally(tile));
    EXPECT_EQ(tile, CXRowCol(5, 7));
    Add_Unit(kHuman, {5, 6});
    ASSERT_TRUE(Rally(tile));
    EXPECT_EQ(tile, CXRowCol(5, 11)) << "an enemy beside the west tile";
    EXPECT_FALSE(Brain().m_UnitMacro.Get_GameZone_RallyTile(kAI, 3, tile)) << "no capital";
    EXPECT_FALSE(Brain().m_UnitMacro.Get_GameZone_RallyTile(8, 2, tile));
}

TEST_F(RallyTileTest, AMountainComingFirstWinsWhenEveryDryCandidateScoresBelowZero) {
    const qv::CXWorldmapNode& map = m_Ai.world.map;
    const CXTileList candidates = map.Get_Surrounding_Tiles_One_Tile_Thick(kCapital, 2);
    ASSERT_FALSE(candidates.empty());
    Paint(candidates.front(), true, false);
    for (const CXRowCol& t : map.Get_Surrounding_Tiles_One_Tile_Thick(kCapital, 3)) Paint(t, false, true);
    for (const CXRowCol& t : map.Get_Surrounding_Tiles_One_Tile_Thick(kCapital, 1)) {
        Paint(t, false, true);
        Add_Unit(kHuman, t);
    }
    CXRowCol tile;
    ASSERT_TRUE(Rally(tile));
    EXPECT_EQ(tile, candidates.front());
}

TEST_F(RallyTileTest, AUnitWithOneMovableTileRetreatsToIt) {
    const GOID unit = Add_Unit(kAI, {5, 9});
    const CXTileList around = m_Ai.world.map.Get_Surrounding_Tiles(CXRowCol(5, 9), 1);
    Add_Unit(kHuman, around[0]);
    for (std::size_t i = 1; i + 1 < around.size(); ++i) Add_Unit(kAI, around[i]);
    Unit(unit).m_MovePoints = 1;
    const CXTileList movable = m_Ai.pathfind.F1__Get_Movable_Tiles(unit, Game().Get_MapNode_ID());
    ASSERT_EQ(movable.size(), 1u);
    CXRowCol tile;
    ASSERT_TRUE(Brain().m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(kAI, unit, tile));
    EXPECT_EQ(tile, movable.front());
    const GOID calm = Add_Unit(kAI, {10, 1});
    EXPECT_FALSE(Brain().m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(kAI, calm, tile)) << "no enemy next to it";
}

}  // namespace
}  // namespace ai_test
