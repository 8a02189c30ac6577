// Battle groups: the turn-start regrouping, merges, stragglers, the split after a conquest, the
// path direction and the battle line across it, and the bridge rule of the formation's first tile.
#include "tests/ai/ai_fixture.h"
#include "worldmap/CXTileArea.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace ai_test {
namespace {

// Hexagon sides clockwise from north, in the numbering that Get_Neighbour_Tile takes. East and
// west are not sides; they are extra values of CXaiSUB_UnitMacro for paths that zigzag.
constexpr int N = 0, NE = 1, SE = 2, S = 3, SW = 4, NW = 5;

class BattleGroupTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        // Types are picked by their flags, not by fixed ids. Find_Unit_Type returns -1 when none
        // fits, and the assertions below then stop the test.
        m_Melee = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsSword && !t.m_IsCavalry && !t.m_IsArcher;
        });
        m_Archer = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsArcher && !t.m_IsCavalry;
        });
        ASSERT_GE(m_Melee, 0);
        ASSERT_GE(m_Archer, 0);
    }
    qv::CXaiSUB_UnitMacro& Macro() { return Brain().m_UnitMacro; }
    const qv::CXWorldmapHexa2D& Map() const { return m_Ai.world.map; }
    // The start of a computer turn: the unit list, then the regrouping.
    void Think() { Brain().Begin_Thinking(kAI, 0, 0, 0); }
    // Puts a unit into a group by hand. Both fields must be set, because m_bgID alone says
    // nothing: a garrison taken out of its group has 0 there, which is also a valid id. A negative
    // type means the melee type.
    GOID Add_Grouped(const CXRowCol& tile, int group, int type = -1) {
        const GOID id = Add_Unit(kAI, tile, type < 0 ? m_Melee : type);
        Unit(id).m_bgInGroup = true;
        Unit(id).m_bgID = group;
        return id;
    }
    // Whether the unit is in the group; -1 stands for outside every group.
    int Group_Of(GOID id) { return Unit(id).m_bgInGroup ? Unit(id).m_bgID : -1; }
    template <class FChange>
    void Paint(const CXRowCol& tile, FChange change) {
        // The tile data is changed in a local copy, so it has to be written back with Set_Tile to
        // take effect.
        qv::CXwmTile data = m_Ai.world.map.Get_Tile(tile.row, tile.col);
        change(data);
        m_Ai.world.map.Set_Tile(tile.row, tile.col, data);
    }
    CXRowCol Walk(CXRowCol tile, std::initializer_list<int> dirs) const {
        // The variable tile is both input and output of each step, so the walk goes on from where
        // the last step ended. A step off the map fails the expectation.
        for (const int d : dirs) EXPECT_TRUE(Map().Get_Neighbour_Tile(d, tile, tile, true));
        return tile;
    }
    CXTileList Path(CXRowCol start, std::initializer_list<int> dirs) const {
        CXTileList path{start};
        for (const int d : dirs) path.push_back(start = Walk(start, {d}));
        return path;
    }
    int m_Melee = -1;
    int m_Archer = -1;
};

TEST_F(BattleGroupTest, SixUnitsOfOneProvinceGiveFivePlusOne) {
    std::vector<GOID> units;
    // Rows 1 to 6 of column 5 all lie in province 1, as 5 / 4 is 1. Newcomers fill a group up to
    // five in the order they were added, so the sixth opens group 1.
    for (int r = 1; r <= 6; ++r) units.push_back(Add_Unit(kAI, {r, 5}, m_Melee));
    Think();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Group_Of(units[i]), 0) << i;
    EXPECT_EQ(Group_Of(units[5]), 1) << "the first group is full";
    EXPECT_EQ(Macro().Get_BattleGroup_UnitList(kAI, 0).size(), 5u);
    EXPECT_FALSE(Macro().Is_BattleGroup_ID_Free(kAI, 1));
    EXPECT_TRUE(Macro().Is_BattleGroup_ID_Free(kAI, 2));
}

TEST_F(BattleGroupTest, AGarrisonLeavesItsGroupAndAConqueringGroupTakesNoNewcomer) {
    Add_Building(kAI, {3, 5});
    // All three units stand in column 5 and so in one province. The garrison on the settlement
    // tile loses its group, and its id 4 is reset to 0. The newcomer does not join group 0, whose
    // unit is on a conquest, and gets id 1.
    const GOID garrison = Add_Grouped({3, 5}, 4);
    const GOID conqueror = Add_Grouped({6, 5}, 0);
    qv::CXaiUnitTask conquest;
    conquest.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
    Unit(conqueror).Set_aiUnitTask(conquest);
    const GOID newcomer = Add_Unit(kAI, {7, 5}, m_Melee);
    Think();
    EXPECT_EQ(Group_Of(garrison), -1);
    EXPECT_EQ(Unit(garrison).m_bgID, 0);
    EXPECT_EQ(Group_Of(conqueror), 0);
    EXPECT_EQ(Group_Of(newcomer), 1) << "a group of its own beside the conquering one";
}

TEST_F(BattleGroupTest, WithEveryIdInUseANewUnitStaysOutside) {
    // Six groups of one unit in each row, in columns 0 to 10, reach 64 in row 10. They lie in
    // provinces 0 to 2, so province 3 has no group that the newcomer could join.
    int group = 0;
    for (int r = 0; r < 12 && group < 64; ++r) {
        for (int c = 0; c < 12 && group < 64; c += 2) Add_Grouped({r, c}, group++);
    }
    ASSERT_EQ(group, 64);
    const GOID newcomer = Add_Unit(kAI, {5, 14}, m_Melee);  // a province without a group
    Think();
    EXPECT_EQ(Group_Of(newcomer), -1);
    EXPECT_EQ(Macro().Get_BattleGroup_UnitList(kAI, 0).size(), 2u) << "one merge a turn";
    int id = 0;
    // The record of free ids is refreshed before an id is allocated from it. Groups 0 and 1, which
    // began at {0, 0} and {0, 2} in province 0, were merged into 0, and that leaves 1 free.
    EXPECT_TRUE(Macro().Update_Free_BattleGroup_ID(kAI));
    EXPECT_TRUE(Macro().Allocate_Free_BattleGroup_ID(kAI, id));
    EXPECT_EQ(id, 1) << "the merged group's id is free again";
}

TEST_F(BattleGroupTest, SmallIdleGroupsOfOneProvinceMerge) {
    struct Case {
        const char* what;
        int first;
        int second;
        bool secondConquers;
        bool merged;
    };
    // Two groups merge when together they have at most five units and none of them is on a
    // conquest: 2 + 3 and 1 + 4 fit, 3 + 3 makes six.
    const Case cases[] = {
        {"2 + 3", 2, 3, false, true},
        {"3 + 3 is more than five", 3, 3, false, false},
        {"2 + 3 with a unit on a conquest", 2, 3, true, false},
        {"1 + 4", 1, 4, false, true},
    };
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        std::vector<GOID> a;
        std::vector<GOID> b;
        for (int i = 0; i < c.first; ++i) a.push_back(Add_Grouped({i, 4}, 0));
        for (int i = 0; i < c.second; ++i) b.push_back(Add_Grouped({i, 6}, 1));
        if (c.secondConquers) {
            qv::CXaiUnitTask conquest;
            conquest.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
            Unit(b.back()).Set_aiUnitTask(conquest);
        }
        Think();
        for (const GOID id : b) EXPECT_EQ(Group_Of(id), c.merged ? 0 : 1) << c.what;
        for (const GOID id : a) EXPECT_EQ(Group_Of(id), 0) << c.what;
    }
}

TEST_F(BattleGroupTest, OneStragglerLeavesPerTurn) {
    const float size = 98.0f;
    const GOID a0 = Add_Grouped({1, 0}, 0);
    const GOID a1 = Add_Grouped({2, 0}, 0);
    const GOID far0 = Add_Grouped({2, 11}, 0);  // alone in its province
    const GOID b0 = Add_Grouped({10, 15}, 1);
    const GOID far1 = Add_Grouped({10, 4}, 1);
    const GOID lone = Add_Grouped({5, 13}, 2);
    ASSERT_GE(Map().Get_Tile_Distance({2, 0}, {2, 11}), 7.0f * size);
    ASSERT_GE(Map().Get_Tile_Distance({10, 15}, {10, 4}), 7.0f * size);
    Think();
    EXPECT_EQ(Group_Of(a0), 0);
    EXPECT_EQ(Group_Of(a1), 0);
    EXPECT_EQ(Group_Of(far0), 3) << "left, then started a group of its own";
    EXPECT_EQ(Group_Of(b0), 1);
    EXPECT_EQ(Group_Of(far1), 1) << "only one leaves per turn";
    EXPECT_EQ(Group_Of(lone), 2) << "a group of one is never a straggler";
    Think();
    // b0 in column 15 and lone in column 13 are both in province 3, so group 2 takes b0. In a
    // group of two each is equally far from the other, and the one listed first goes.
    EXPECT_EQ(Group_Of(b0), 2) << "the next turn the first of the two leaves and joins the group of its province";
    EXPECT_EQ(Group_Of(far1), 1);
}

TEST_F(BattleGroupTest, ASettlementTakenByALargeGroupSplitsFiveOff) {
    const GOID settlement = Add_Building(kAI, {5, 5});  // province 1
    Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
    Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    qv::CXaiUnitTask conquest;
    conquest.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
    conquest.m_TargetID = settlement;
    std::vector<GOID> units;
    units.push_back(Add_Grouped({4, 5}, 0));
    for (int r = 1; r <= 4; ++r) units.push_back(Add_Grouped({r, 6}, 0));
    units.push_back(Add_Grouped({6, 6}, 0, m_Archer));
    for (const GOID id : units) Unit(id).Set_aiUnitTask(conquest);
    Think();
    // The limit of five holds for joining and merging; a group that already has six is not cut
    // down at the start of a turn.
    ASSERT_EQ(Macro().Get_BattleGroup_UnitList(kAI, 0).size(), 6u);

    ASSERT_TRUE(Macro().Event_Building_Conquered_Check_For_BG_Splitting(units[0], kAI, settlement));
    // The split takes five: the archer first, though it was added last, then four melee units in
    // the order they were added. That leaves units[4] over.
    EXPECT_EQ(Group_Of(units[5]), 1) << "the archer first";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Group_Of(units[i]), 1) << i;
    EXPECT_EQ(Group_Of(units[4]), 0) << "the sixth stays";
    for (std::size_t i = 0; i < 6; ++i) {
        const bool moved = i != 4;
        EXPECT_EQ(Unit(units[i]).m_aiTask.m_Type, moved ? qv::E_AI_UNITTASK___NONE : qv::E_AI_UNITTASK___CONQUER_GAMEZONE);
        EXPECT_EQ(Unit(units[i]).m_aiTask.m_TargetID, settlement) << "cleared tasks keep their target";
    }
    EXPECT_FALSE(Macro().Is_BattleGroup_ID_Free(kAI, 1));
    EXPECT_FALSE(Macro().Event_Building_Conquered_Check_For_BG_Splitting(units[4], kAI, settlement))
        << "the one left behind";
}

TEST_F(BattleGroupTest, AGroupOfFourDoesNotSplit) {
    const GOID settlement = Add_Building(kAI, {5, 5});
    Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    std::vector<GOID> units;
    for (int r = 2; r <= 5; ++r) units.push_back(Add_Grouped({r, 6}, 0));
    Think();
    EXPECT_FALSE(Macro().Event_Building_Conquered_Check_For_BG_Splitting(units[0], kAI, settlement));
    for (const GOID id : units) EXPECT_EQ(Group_Of(id), 0);
}

TEST_F(BattleGroupTest, GroupQueries) {
    const GOID capital = Add_Building(kAI, {5, 9});  // province 2
    Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
    Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    // Group 0: one unit in province 1, two in province 2; group 1: one in each of 1 and 2.
    const GOID a = Add_Grouped({2, 5}, 0);
    const GOID b = Add_Grouped({2, 9}, 0);
    const GOID c = Add_Grouped({3, 9}, 0);
    const GOID d = Add_Grouped({8, 10}, 1);
    const GOID e = Add_Grouped({8, 6}, 1);
    // The checks below count on both groups coming through the regrouping as they are. Together
    // they have just five units, but their main provinces differ: 2 for group 0 and 1 for group 1.
    Think();
    int zone = -1;
    ASSERT_TRUE(Macro().LandUnit_BG__Get_GameZone_Main_Presence(kAI, 0, zone));
    EXPECT_EQ(zone, 2);
    ASSERT_TRUE(Macro().LandUnit_BG__Get_GameZone_Main_Presence(kAI, 1, zone));
    EXPECT_EQ(zone, 1) << "a tie goes to the lower province";
    EXPECT_FALSE(Macro().LandUnit_BG__Get_GameZone_Main_Presence(kAI, 7, zone));
    EXPECT_FALSE(Macro().Get_BattleGroup_Rallytile_GameZone(kAI, 7, zone)) << "an empty group";

    int group = -1;
    EXPECT_TRUE(Macro().Exist_BattleGroup_In_GameZone(kAI, 1, group, true));
    EXPECT_EQ(group, 0) << "the first listed unit in the province";
    qv::CXaiUnitTask conquest;
    conquest.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
    conquest.m_TargetID = capital;
    Unit(a).Set_aiUnitTask(conquest);
    // The last argument decides whether units on a conquest are passed over. With true, a is
    // skipped and e of group 1 is found; with false, a counts again and gives group 0.
    EXPECT_TRUE(Macro().Exist_BattleGroup_In_GameZone(kAI, 1, group, true));
    EXPECT_EQ(group, 1) << "the conquering unit is passed over";
    EXPECT_TRUE(Macro().Exist_BattleGroup_In_GameZone(kAI, 1, group, false));
    EXPECT_EQ(group, 0);
    // The target is matched through the province's capital, here the settlement in province 2 that
    // a is sent to. Province 1 has no settlement, so there is nothing to match.
    EXPECT_TRUE(Macro().LandUnit_BG__Has_GameZone_As_Target(kAI, 2, group));
    EXPECT_EQ(group, 0);
    EXPECT_FALSE(Macro().LandUnit_BG__Has_GameZone_As_Target(kAI, 1, group)) << "no capital";

    Unit(d).Set_aiUnitTask(conquest);
    EXPECT_TRUE(Macro().Get_BattleGroup_Index_Not_Done__By_Task(kAI, group, qv::E_AI_UNITTASK___CONQUER_GAMEZONE));
    EXPECT_EQ(group, 0);
    Macro().m_bgUpdatedThisTurn[0] = true;
    EXPECT_TRUE(Macro().Get_BattleGroup_Index_Not_Done__By_Task(kAI, group, qv::E_AI_UNITTASK___CONQUER_GAMEZONE));
    EXPECT_EQ(group, 1) << "group 0 was updated this turn";
    // The other unit of group 1, e, still has move points but no conquest task. The points must
    // belong to a unit that has the task.
    Unit(d).m_MovePoints = 0;
    EXPECT_FALSE(Macro().Get_BattleGroup_Index_Not_Done__By_Task(kAI, group, qv::E_AI_UNITTASK___CONQUER_GAMEZONE))
        << "no move points left";

    GOID unit = 0;
    // A list of one skips the check of move points; d lost its points above and is still returned.
    // In a longer list only units with points count, and the call fails when none is left.
    ASSERT_TRUE(Macro().Get_Unit_From_List__Furthest_Away({2, 9}, qv::CXList<GOID>{d}, unit));
    EXPECT_EQ(unit, d) << "one unit is taken, move points or not";
    ASSERT_TRUE(Macro().Get_Unit_From_List__Furthest_Away({2, 9}, qv::CXList<GOID>{b, c, d, e}, unit));
    EXPECT_EQ(unit, e) << "the farthest with move points";
    Unit(b).m_MovePoints = 0;
    Unit(c).m_MovePoints = 0;
    Unit(e).m_MovePoints = 0;
    EXPECT_FALSE(Macro().Get_Unit_From_List__Furthest_Away({2, 9}, qv::CXList<GOID>{b, c, d, e}, unit));
}

TEST_F(BattleGroupTest, PathDirections) {
    struct Case {
        const char* what;
        CXTileList path;
        bool found;
        int direction;
    };
    const CXRowCol start{6, 4};
    // The most frequent step among the first six wins. In the fifth case four S stand against two
    // NE and give S, though all nine steps would give NE with five. Equal shares of NE and SE give
    // east, and of SW and NW west, ahead of the tie rule. Jumps between tiles that are not
    // neighbours do not count.
    const Case cases[] = {
        {"north", Path(start, {N, N, N}), true, N},
        {"east: NE and SE twice each", Path(start, {NE, SE, NE, SE}), true, qv::CXaiSUB_UnitMacro::C_Direction_East},
        {"west: SW and NW twice each", Path(start, {SW, NW, SW, NW}), true, qv::CXaiSUB_UnitMacro::C_Direction_West},
        {"a tie goes to the lower direction", Path(start, {SE, S, S, SE}), true, SE},
        {"only the first six steps count", Path({1, 4}, {S, S, S, S, NE, NE, NE, NE, NE}), true, S},
        {"one tile", CXTileList{start}, false, 0},
        {"no neighbouring steps", CXTileList{start, {6, 8}, {6, 12}}, false, 0},
    };
    for (const Case& c : cases) {
        int direction = -1;
        EXPECT_EQ(Macro().Get_Direction_Approximation(c.path, direction), c.found) << c.what;
        if (c.found) EXPECT_EQ(direction, c.direction) << c.what;
    }
}

TEST_F(BattleGroupTest, TheBattleLineLiesAcrossThePathWithArchersBehind) {
    struct Case {
        int direction;
        // Slots 1..10 as walks from the first tile.
        std::array<std::initializer_list<int>, 10> walks;
    };
    // For north, the walk {NE, SE} of slot 3 ends two columns to the side in the row of the first
    // tile. For east and west, slots 1 to 4 run along the column through the first tile, and the
    // later slots lie on the side the group comes from.
    const Case cases[] = {
        {N, {{{SE}, {SW}, {NE, SE}, {SW, NW}, {S}, {SE, S}, {SW, S}, {SE, SE}, {SW, SW}, {S, S}}}},
        {qv::CXaiSUB_UnitMacro::C_Direction_East,
         {{{S}, {N}, {S, S}, {N, N}, {NW}, {SW}, {NW, N}, {SW, S}, {NW, N, N}, {SW, NW}}}},
        {qv::CXaiSUB_UnitMacro::C_Direction_West,
         {{{N}, {S}, {N, N}, {S, S}, {NE}, {SE}, {NE, N}, {SE, S}, {NE, N, N}, {NE, SE}}}},
    };
    const CXRowCol first{6, 8};
    for (const Case& c : cases) {
        // The direction is set before the reset here and after it further down. The line follows
        // the direction in both orders, so the reset must leave it alone.
        ASSERT_TRUE(Macro().Set_BattleGroupMoveData_MidTile_Path_Direction(first, {}, c.direction));
        ASSERT_TRUE(Macro().Reset_BattleGroupMoveData(kAI));
        ASSERT_TRUE(Macro().LandUnit_BG__Calculate_BattleLine_Tiles_11(first));
        const qv::SaiBattleGroupMoveData& data = Macro().Get_BattleGroupMoveData();
        EXPECT_EQ(data.m_SlotTile[0], first);
        for (std::size_t s = 1; s <= 10; ++s) {
            EXPECT_TRUE(data.m_SlotValid[s]) << c.direction << " slot " << s;
            EXPECT_EQ(data.m_SlotTile[s], Walk(first, c.walks[s - 1])) << c.direction << " slot " << s;
        }
    }
    // At the map's edge the slots off the map stay as they were; an unknown direction sets slot 0 only.
    ASSERT_TRUE(Macro().Reset_BattleGroupMoveData(kAI));
    ASSERT_TRUE(Macro().Set_BattleGroupMoveData_MidTile_Path_Direction(first, {}, N));
    // Row 11 is the last of the 12 rows, so slot 5, one step south, is off the map, while slot 3,
    // by NE and then SE, ends in row 11 again and is valid.
    ASSERT_TRUE(Macro().LandUnit_BG__Calculate_BattleLine_Tiles_11({11, 8}));
    EXPECT_FALSE(Macro().Get_BattleGroupMoveData().m_SlotValid[5]) << "south of the last row";
    EXPECT_TRUE(Macro().Get_BattleGroupMoveData().m_SlotValid[3]);
    ASSERT_TRUE(Macro().Reset_BattleGroupMoveData(kAI));
    ASSERT_TRUE(Macro().Set_BattleGroupMoveData_MidTile_Path_Direction(first, {}, 6));
    ASSERT_TRUE(Macro().LandUnit_BG__Calculate_BattleLine_Tiles_11(first));
    EXPECT_TRUE(Macro().Get_BattleGroupMoveData().m_SlotValid[0]);
    for (std::size_t s = 1; s <= 10; ++s) EXPECT_FALSE(Macro().Get_BattleGroupMoveData().m_SlotValid[s]) << s;
}

// A bridge at the end of the path: crowded by two reaching front units of a small group, or by
// three of a group of five, it gives the formation no first tile.
TEST_F(BattleGroupTest, ABridgeCrowdedByTheFrontGivesNoFirstTile) {
    // The group's size is front plus archers, so the third case is a group of five. Of the front
    // units, the first ones, as many as reaching says, keep their move points.
    struct Case {
        const char* what;
        int front;
        int reaching;
        int archers;
        bool formed;
    };
    const Case cases[] = {
        {"four, two reach", 4, 2, 0, false},
        {"four, one reaches", 4, 1, 0, true},
        {"five, two reach", 4, 2, 1, true},
        {"five, three reach", 5, 3, 0, false},
    };
    const CXRowCol bridge{6, 6};
    Paint(bridge, [](qv::CXwmTile& t) {
        t.m_Data.Set_River(true);
        t.m_Data.Set_Road(true);
    });
    // Wings of a northward line, held by the mountains.
    for (const int wing : {SE, SW}) Paint(Walk(bridge, {wing}), [](qv::CXwmTile& t) { t.m_Data.Set_Mountain(true); });
    const CXRowCol start = Walk(bridge, {S, S});
    // The first four places touch the bridge, and the fifth is the path's start, two tiles south.
    // Units are placed in this order, so the ones that keep their points stand next to the bridge.
    const CXRowCol places[] = {Walk(bridge, {N}), Walk(bridge, {S}), Walk(bridge, {NE}), Walk(bridge, {NW}), start};
    for (const Case& c : cases) {
        Game().Release_All_Player_Units(kAI);
        for (int i = 0; i < c.front; ++i) {
            const GOID id = Add_Grouped(places[i], 0);
            if (i >= c.reaching) Unit(id).m_MovePoints = 0;
        }
        for (int i = 0; i < c.archers; ++i) Add_Grouped(Walk(start, {S}), 0, m_Archer);
        Think();
        ASSERT_TRUE(Macro().Set_BattleGroupMoveData_MidTile_Path_Direction(start, Path(start, {N, N}), N));
        GOID unit = 0;
        CXRowCol tile;
        const bool gave = Macro().LandUnit_BG__Get_Unit_Moving_Data(kAI, 0, unit, tile);
        EXPECT_EQ(Macro().Get_ReachGrid_List(bridge).size(), static_cast<std::size_t>(c.reaching)) << c.what;
        EXPECT_EQ(Macro().Get_BattleGroupMoveData().m_Abort, !c.formed) << c.what;
        EXPECT_EQ(gave, c.formed) << c.what;
        if (c.formed) EXPECT_EQ(tile, bridge) << c.what;
        if (c.formed) continue;
        // Aborted: the other thirteen steps give nothing either, then the formation is over.
        for (int step = 1; step <= qv::CXaiSUB_UnitMacro::C_Last_Formation_Step; ++step) {
            EXPECT_FALSE(Macro().LandUnit_BG__Get_Unit_Moving_Data(kAI, 0, unit, tile)) << c.what << " " << step;
        }
        EXPECT_EQ(Macro().Get_BattleGroupMoveData().m_MoveStep, qv::CXaiSUB_UnitMacro::C_Last_Formation_Step + 1);
    }
}

}  // namespace
}  // namespace ai_test
