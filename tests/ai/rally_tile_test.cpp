// The rally tile of a province, the rally moves of step 34, the retreat tile of a unit next to an
// enemy and the healer's tile among friends.
#include "ai/QVaiTacticalRoutines.h"
#include "game/CXGameZone.h"
#include "tests/ai/ai_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace ai_test {
namespace {

// These tests place buildings and units by hand on the column provinces and ask where a unit
// should gather, retreat or heal. SetUp puts the computer player's capital on the map before the
// two province updates, so that both run with it present. Rally asks for the gathering tile of the
// capital's province, and the tests change terrain or units between questions. The rally step
// itself is tested in a fixed order: set the task, let Begin_Thinking prepare the turn, then run
// the step and read the task back.
class RallyTileTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        Add_Building(kAI, kCapital);
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    }
    // The tile is edited in a local copy, so the change reaches the map only through Set_Tile.
    // Both flags are written each time: painting a river over a mountain also clears the mountain.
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
    // Column 6 borders the west tile in column 7, so the answer moves to column 11, equally far
    // from the capital in column 9.
    Add_Unit(kHuman, {5, 6});
    ASSERT_TRUE(Rally(tile));
    EXPECT_EQ(tile, CXRowCol(5, 11)) << "an enemy beside the west tile";
    EXPECT_FALSE(Brain().m_UnitMacro.Get_GameZone_RallyTile(kAI, 3, tile)) << "no capital";
    // Player 8 gets no tile even for province 2, which does have a capital.
    EXPECT_FALSE(Brain().m_UnitMacro.Get_GameZone_RallyTile(8, 2, tile));
}

TEST_F(RallyTileTest, AMountainComingFirstWinsWhenEveryDryCandidateScoresBelowZero) {
    const qv::CXWorldmapNode& map = m_Ai.world.map;
    const CXTileList candidates = map.Get_Surrounding_Tiles_One_Tile_Thick(kCapital, 2);
    ASSERT_FALSE(candidates.empty());
    Paint(candidates.front(), true, false);
    // The rings at distance 1 and 3 become rivers and the inner one fills with enemies, while the
    // candidates at distance 2 stay dry. The mountain painted before survives, because these loops
    // leave its ring alone.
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
    // The enemy holds index 0 and own units take index 1 up to the last but one. With six
    // neighbours those are 1 to 4, and index 5 stays free.
    for (std::size_t i = 1; i + 1 < around.size(); ++i) Add_Unit(kAI, around[i]);
    // One move point keeps the unit to its direct neighbours, so the free one is the single
    // movable tile.
    Unit(unit).m_MovePoints = 1;
    const CXTileList movable = m_Ai.pathfind.F1__Get_Movable_Tiles(unit, Game().Get_MapNode_ID());
    ASSERT_EQ(movable.size(), 1u);
    CXRowCol tile;
    ASSERT_TRUE(Brain().m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(kAI, unit, tile));
    EXPECT_EQ(tile, movable.front());
    const GOID calm = Add_Unit(kAI, {10, 1});
    EXPECT_FALSE(Brain().m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(kAI, calm, tile)) << "no enemy next to it";
    // The enemy and the free tile are unchanged; taking the unit's own tile out of its province is
    // enough to lose the retreat.
    Game().Get_GameZoneHandler().Set_GameZone_Index_By_List(CXTileList{{5, 9}}, qv::C_No_GameZone);
    EXPECT_FALSE(Brain().m_UnitMacro.LandUnit__Get_Move_To_Tile_To_Heal(kAI, unit, tile)) << "a tile of no province";
}

TEST_F(RallyTileTest, TheRallyStepEndsTasksAndSendsIdleUnits) {
    struct Case {
        const char* what;
        CXRowCol at;
        CXRowCol target;
        bool occupy;     // a unit on the target tile
        bool enemyNear;  // an enemy next to the target tile
        bool keeps;
        bool moves;
    };
    // A taken target ends the task only from close by: at (5, 6), one column away, the unit stops,
    // while from (9, 13) it keeps walking. An enemy beside the target ends the task even from
    // afar.
    const Case cases[] = {
        {"on its target", {5, 7}, {5, 7}, false, false, false, false},
        {"next to its taken target", {5, 6}, {5, 7}, true, false, false, false},
        // Standing in a province without a capital: once idle, no rally tile takes it again.
        {"an enemy beside the target", {9, 13}, {5, 7}, false, true, false, false},
        {"on its way", {9, 13}, {5, 7}, false, false, true, true},
        {"on its way to a taken target", {9, 13}, {5, 7}, true, false, true, true},
    };
    for (const Case& c : cases) {
        // All three players are cleared, because the last case may have left units on (5, 7) or
        // (5, 6), which the next one uses.
        for (const POID p : {kAI, kHuman, kOther}) Game().Release_All_Player_Units(p);
        const GOID unit = Add_Unit(kAI, c.at);
        if (c.occupy) Add_Unit(kOther, c.target);
        if (c.enemyNear) Add_Unit(kHuman, {5, 6});
        qv::CXaiUnitTask task;
        task.m_Type = qv::E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE;
        task.m_TargetRow = c.target.row;
        task.m_TargetCol = c.target.col;
        Unit(unit).Set_aiUnitTask(task);
        Brain().Begin_Thinking(kAI, 0, 0, 0);
        Unit(unit).m_bgInGroup = false;  // alone: no group's rally tile
        EXPECT_EQ(qv::BRAIN__Move_To_RallyTile(Brain(), kAI), c.moves) << c.what;
        EXPECT_EQ(Unit(unit).m_aiTask.m_Type,
                  c.keeps ? qv::E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE : qv::E_AI_UNITTASK___NONE)
            << c.what;
    }
    // An idle unit of the province walks to its rally tile and takes it as its task.
    for (const POID p : {kAI, kHuman, kOther}) Game().Release_All_Player_Units(p);
    const GOID idle = Add_Unit(kAI, {10, 10});
    Brain().Begin_Thinking(kAI, 0, 0, 0);
    // Cleared after Begin_Thinking, so that the step reads false whatever that call stored.
    Unit(idle).m_bgInGroup = false;
    CXRowCol rally;
    // The expected tile is asked for before the step, while the unit still stands at (10, 10), and
    // then compared with the target the step wrote into the task.
    ASSERT_TRUE(Rally(rally));
    ASSERT_TRUE(qv::BRAIN__Move_To_RallyTile(Brain(), kAI));
    EXPECT_EQ(Unit(idle).m_aiTask.m_Type, qv::E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE);
    EXPECT_EQ(CXRowCol(Unit(idle).m_aiTask.m_TargetRow, Unit(idle).m_aiTask.m_TargetCol), rally);
    EXPECT_EQ(Unit(idle).m_aiTask.m_TargetID, Game().Get_GameBuilding_ID_At_Tile(kCapital));
}

TEST_F(RallyTileTest, AHealerMovesAmongMoreFriendsThanItHas) {
    const qv::CXWorldmapNode& map = m_Ai.world.map;
    // Works on its own copy of the tile and replaces it by a neighbour once per direction, so the
    // caller's tile stays as it was.
    const auto walk = [&](CXRowCol t, std::initializer_list<int> dirs) {
        for (const int d : dirs) EXPECT_TRUE(m_Ai.world.map.Get_Neighbour_Tile(d, t, t, true));
        return t;
    };
    const CXRowCol meeting{3, 5};
    const CXRowCol start = walk(meeting, {2, 2});  // two steps south-east
    struct Case {
        const char* what;
        int percent;
        bool friends;  // three friends around a free tile
        bool found;
    };
    const Case cases[] = {
        {"weak and calm", 40, true, false},
        {"healthy: to the tile between the friends", 100, true, true},
    };
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        const GOID healer = Add_Unit(kAI, start);
        // Integer division rounds down: 40 percent of a maximum of 10 would give 4.
        Unit(healer).m_HealthPoints = static_cast<std::uint8_t>(Unit(healer).m_MaxHealthPoints * c.percent / 100);
        if (c.friends) {
            // Direction 2 of the meeting tile is left empty, since the healer starts two steps
            // away on that side and needs the way in.
            for (const int d : {0, 3, 5}) Add_Unit(kAI, walk(meeting, {d}));
        }
        CXRowCol tile;
        EXPECT_EQ(Brain().m_UnitMacro.LandUnit__Get_Healer_Tile_To_Move_To(healer, tile), c.found) << c.what;
        if (c.found) EXPECT_EQ(tile, meeting) << c.what;
    }
    // Hemmed in with one free tile: it goes there only when an enemy is next to it.
    Game().Release_All_Player_Units(kAI);
    const GOID healer = Add_Unit(kAI, {5, 2});
    const CXTileList around = map.Get_Surrounding_Tiles(CXRowCol(5, 2), 1);
    // Index 0 and the last neighbour stay free at first, hence the count of 2 below. The enemy
    // then takes index 0 and leaves one.
    for (std::size_t i = 1; i + 1 < around.size(); ++i) Add_Unit(kAI, around[i]);
    Unit(healer).m_MovePoints = 1;
    ASSERT_EQ(m_Ai.pathfind.F1__Get_Movable_Tiles(healer, Game().Get_MapNode_ID()).size(), 2u);
    Add_Unit(kHuman, around[0]);
    const CXTileList movable = m_Ai.pathfind.F1__Get_Movable_Tiles(healer, Game().Get_MapNode_ID());
    ASSERT_EQ(movable.size(), 1u);
    CXRowCol tile;
    ASSERT_TRUE(Brain().m_UnitMacro.LandUnit__Get_Healer_Tile_To_Move_To(healer, tile));
    EXPECT_EQ(tile, movable.front());
    Game().Release_All_Player_Units(kHuman);
    // An own unit replaces the enemy on the same tile. One tile is free as before, so only the
    // missing enemy can turn the answer to false.
    Add_Unit(kAI, around[0]);
    ASSERT_EQ(m_Ai.pathfind.F1__Get_Movable_Tiles(healer, Game().Get_MapNode_ID()).size(), 1u);
    EXPECT_FALSE(Brain().m_UnitMacro.LandUnit__Get_Healer_Tile_To_Move_To(healer, tile)) << "calm";
}

}  // namespace
}  // namespace ai_test
