/*
 * Checks the queries of the conquest game handler: lists by owner, battle group, province, vision
 * and area, yes-or-no questions about neighbouring tiles, unit list filters and army totals. The
 * fixture builds the same small world before each test, and the tests refer to its objects by
 * literal id, so the order of creation is part of what they expect. Several tests fill a table
 * with query results first and compare them afterwards, with the row's name in the failure
 * message. The last two tests cover refusals: player numbers out of range, no map node, and a
 * handler that has been shut down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/game/conquest/conquest_fixture.h"

namespace conquest_test {
namespace {

using battle_test::kArcher;
using battle_test::kCavalryLight;
using battle_test::kFort;
using battle_test::kPlain;
using battle_test::kRuinType;
using battle_test::kSword;
using qv::CXList;
using Ids = CXList<GOID>;

// One world for every query: the human (0) at war with red (1); blue (2) at peace with both.
class QueriesTest : public ConquestTest {
protected:
    void SetUp() override {
        ConquestTest::SetUp();
        War(kHuman, kRed);
        // Braced initialisers are evaluated from left to right, so the objects are created in the
        // order written. Settlements and units draw from one id sequence: the five settlements
        // take 0 to 4, the ten units 5 to 14. An object inserted in the middle shifts all later
        // ids and breaks the literal ids in the tests; one added at the end still shows up in the
        // lists of all objects.
        const GOID expected[] = {
            New_Building(kHuman, {10, 3}, kFort),      // 0 hTown, province 12, besieged
            New_Building(kHuman, {15, 5}, kRuinType),  // 1 hRuin, province 12
            New_Building(kRed, {10, 15}, kFort),       // 2 rTown, province 13, unguarded
            New_Building(kRed, {3, 22}, kFort),        // 3 rKeep, province 14
            New_Building(kBlue, {17, 27}, kFort),      // 4 bTown, no province
            New_Unit(kHuman, {10, 3}, kPlain),         // 5 hGarrison
            New_Unit(kHuman, {12, 12}, kArcher),       // 6 hArcher, province 13
            New_Unit(kHuman, {12, 14}, m_HorseArcher), // 7 hHorseArcher
            New_Unit(kHuman, {13, 12}, m_Healer),      // 8 hHealer, south of the archer
            New_Unit(kRed, {3, 22}, kCavalryLight),    // 9 rCavalry, rKeep's garrison
            New_Unit(kRed, {11, 12}, kPlain, 5),       // 10 rWeak, north of the archer
            New_Unit(kRed, {5, 27}, kSword, 1),        // 11 rOutside, no province
            New_Unit(kRed, {11, 4}, kPlain),           // 12 rStrong, next to hTown
            New_Unit(kBlue, {14, 12}, kPlain),         // 13 bUnit
            New_Unit(kRed, {10, 16}, kPlain),          // 14 rSentry, next to rTown
        };
        // Proves that each id equals its position in the array. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so a shifted id is reported here and not as a row of
        // puzzling mismatches.
        for (GOID id = 0; id < static_cast<GOID>(std::size(expected)); ++id) ASSERT_EQ(expected[id], id);
        // The garrison carries a number that the group queries do not accept as a group, see the
        // expected ids {3, 5} further down.
        Group(5, 200);
        Group(6, 3);
        // The number alone, without m_bgInGroup, must not make the horse archer a member: the
        // query for group 3 has to find the archer and leave this unit out.
        U(7).m_bgID = 3;  // not in a group
        Group(8, 5);
        // Red uses number 3 as well, which shows that the lists by player keep equal numbers of
        // different owners apart.
        Group(10, 3);
        // The archer is the one unit given a task; the idle checks rely on units 7 and 8 staying
        // as they were created.
        U(6).m_aiTask.m_Type = qv::E_AI_UNITTASK___CONQUER_GAMEZONE;
    }
    // Membership takes both fields, the flag and the number. Setting just one of them describes a
    // unit outside any group, as done for unit 7.
    void Group(GOID unit, int group) {
        U(unit).m_bgInGroup = true;
        U(unit).m_bgID = group;
    }
};

TEST_F(QueriesTest, ListsOfObjects) {
    const qv::CXGameHandler& g = *m_pGame;
    // All queries run while this table is initialised, before the first comparison. Ids come in
    // ascending order in the lists by owner, and the expected lists depend on that order. The hit
    // point limit is inclusive: with 5, rWeak at 5 and rOutside at 1 are found. A ruin counts as
    // an own settlement without a unit, which is why hRuin appears there. rSentry stands beside
    // rTown and not on it, so rTown remains unguarded. Asking for C_No_GameZone yields nothing,
    // although rOutside stands outside every province.
    const struct {
        const char* name;
        Ids found;
        Ids expected;
    } cases[] = {
        {"every settlement", g.Get_BuildingList_All(), {0, 1, 2, 3, 4}},
        {"every unit", g.Get_UnitList_All(), {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"settlements, ruins included", g.Get_BuildingList(kHuman), {0, 1}},
        {"settlements not ruins", g.Get_BuildingList_Not_Ruins(kHuman), {0}},
        {"ruins", g.Get_BuildingList_Ruins(kHuman), {1}},
        {"units", g.Get_UnitList(kRed), {9, 10, 11, 12, 14}},
        {"battle group 3", g.Get_UnitList_By_bgID(kHuman, 3), {6}},
        {"battle group 3, unchecked player", g.Get_List_By_Battlegroup_ID___UnitID(kRed, 3), {10}},
        {"enemy units", g.Get_All_Enemy_UnitList(kHuman, false, 0), {9, 10, 11, 12, 14}},
        {"enemy units of 1 to 5 hit points", g.Get_All_Enemy_UnitList(kHuman, true, 5), {10, 11}},
        {"no enemies at peace", g.Get_All_Enemy_UnitList(kBlue, false, 0), {}},
        {"enemy settlements", g.Get_All_Enemy_BuildingList(kHuman), {2, 3}},
        {"enemy settlements without a unit", g.Get_All_Enemy_Unguarded_BuildingList(kHuman), {2}},
        {"own settlements without an own unit", g.Get_All_Unguarded_Building_ID(kHuman), {1}},
        {"held by a unit that is no infantry", g.Get_All_None_Inf_Garrison_Building_ID(kRed), {3}},
        {"held by infantry", g.Get_All_None_Inf_Garrison_Building_ID(kHuman), {}},
        {"besieged", g.Get_All_Besieged_Building_ID(kHuman), {0}},
        {"own units in province 13", g.Get_UnitList_In_GameZone_By_Poid(kHuman, kMiddleProvince), {6, 7, 8}},
        {"own units in province 12", g.Get_UnitList_In_GameZone_By_Poid(kHuman, kWestProvince), {5}},
        {"enemy units in province 13", g.Get_Enemy_UnitList_In_GameZone_By_Poid(kHuman, kMiddleProvince), {10, 14}},
        {"no province is no province", g.Get_Enemy_UnitList_In_GameZone_By_Poid(kHuman, qv::C_No_GameZone), {}},
        {"units the human sees", g.Get_UnitList_All_In_Vision(kHuman), {5, 6, 7, 8, 10, 12, 13}},
        {"enemies next to the archer", g.Get_Numof_Enemy_Units_In_Area__As_List(kHuman, {12, 12}, 1, false), {10}},
        {"own units around the archer, then the archer", g.Get_Numof_Friendly_Units_In_Area__As_List(kHuman, {12, 12}, 1, false), {8, 6}},
        {"a garrison in the centre left out", g.Get_Numof_Friendly_Units_In_Area__As_List(kHuman, {10, 3}, 1, false), {}},
        {"a garrison in the centre counted", g.Get_Numof_Friendly_Units_In_Area__As_List(kHuman, {10, 3}, 1, true), {5}},
        {"an enemy on its own settlement left out", g.Get_Numof_Enemy_Units_In_Area__As_List(kHuman, {3, 22}, 1, false), {}},
        {"an enemy on its own settlement counted", g.Get_Numof_Enemy_Units_In_Area__As_List(kHuman, {3, 22}, 1, true), {9}},
    };
    // In the area rows the unit on the centre tile comes last, hence {8, 6}. The final bool
    // matters just for a centre unit that stands on a settlement: false drops hGarrison at (10,3),
    // while the archer on open ground is counted with false too.
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
    // The counting variants agree with the list variants: the healer and the archer in the centre
    // make 2.
    EXPECT_EQ(g.Get_Numof_Friendly_Units_In_Area(kHuman, {12, 12}, 1, false), 2);
    EXPECT_EQ(g.Get_Numof_Enemy_Units_In_Area(kHuman, {3, 22}, 1, true), 1);
}

TEST_F(QueriesTest, GroupsProvincesAndUnseenUnits) {
    // Of the human's units, 5, 6 and 8 are in groups 200, 3 and 5. The horse archer's number 3
    // adds nothing, since its flag is not set.
    EXPECT_EQ(m_pGame->Get_List_By_Battlegroup_ID___ExistID(kHuman), (CXList<int>{3, 5})) << "200 is no group id";
    // One tile, that of the archer: neither the ungrouped horse archer nor red's own group 3
    // contributes.
    EXPECT_EQ(m_pGame->Get_List_By_Battlegroup_ID___TilePosition(kHuman, 3), (CXTileList{{12, 12}}));
    EXPECT_EQ(m_pGame->Get_GameZone_Index_List_By_Poid(kRed), (CXList<int>{kMiddleProvince, kEastProvince}));
    // bTown lies in no province, and the query reports that as an entry with the marker value
    // instead of an empty list. A caller that loops over the result has to expect the marker.
    EXPECT_EQ(m_pGame->Get_GameZone_Index_List_By_Poid(kBlue), (CXList<int>{qv::C_No_GameZone}));

    // Tiles of units 5 to 8 in id order. They serve below as the points from which the reach to
    // unseen units is measured.
    const CXTileList humanTiles = m_pGame->Get_VisionHandler().Get_HumanUnit_Tiles();
    EXPECT_EQ(humanTiles, (CXTileList{{10, 3}, {12, 12}, {12, 14}, {13, 12}}));
    EXPECT_EQ(m_pGame->Get_VisionHandler().Get_UnknownUnit_Tiles(), (CXTileList{{10, 16}}))
        << "within seven tile sizes; the garrison of rKeep stands on a settlement";
    // With reach 7 the general query gives the same answer as the vision handler does for the
    // human.
    EXPECT_EQ(m_pGame->Get_TileList_UnitUnknownVisibility(kHuman, humanTiles, 7.0f), (CXTileList{{10, 16}}));
    // A reach of 20 adds rOutside. It is unit 11 and rSentry is unit 14, so its tile comes first
    // although it lies farther away. rCavalry stays out at this reach too, because it stands on
    // rKeep.
    EXPECT_EQ(m_pGame->Get_TileList_UnitUnknownVisibility(kHuman, humanTiles, 20.0f),
              (CXTileList{{5, 27}, {10, 16}}))
        << "in object-id order";
    EXPECT_TRUE(m_pGame->Get_TileList_UnitUnknownVisibility(kHuman, humanTiles, 1.0f).empty()) << "out of reach";
    // Without any point to measure from, nothing is in reach.
    EXPECT_TRUE(m_pGame->Get_TileList_UnitUnknownVisibility(kHuman, {}, 7.0f).empty());

    // One id that is not a unit spoils the whole list: 310 is beyond the id range, and settlement
    // 2 fails even though rTown lies in province 13 like the archer. The empty list is the odd
    // case, true with province 0, so that number says nothing about where units stand.
    const struct {
        const char* name;
        Ids units;
        bool same;
        int province;
    } zones[] = {
        {"all in province 13", {6, 7, 8}, true, kMiddleProvince},
        {"provinces 12 and 13", {5, 6}, false, -1},
        {"outside every province", {11}, false, -1},
        {"an id above 309", {6, 310}, false, -1},
        {"a settlement", {6, 2}, false, -1},
        {"an empty list", {}, true, 0},
    };
    for (const auto& c : zones) {
        // Set anew for each row, so that a province found by an earlier row cannot pass for the
        // result of this one.
        int province = -1;
        EXPECT_EQ(m_pGame->Is_All_Units_In_Same_GameZone(c.units, province), c.same) << c.name;
        EXPECT_EQ(province, c.province) << c.name;
    }
}

TEST_F(QueriesTest, NeighbourhoodAnswers) {
    const qv::CXGameHandler& g = *m_pGame;
    // Filled in by the last row of the table, which is evaluated while the table is being built.
    GOID settlement = -1;
    // Enemy means at war: red's rWeak at (11,12) touches the archer's tile, which counts for the
    // human but not for blue. Ids that are no units are skipped in the distance rows, so of {310,
    // 2, 6} just the archer is measured. It stands four columns from (12,16), which comes to three
    // tile sizes; a limit of 2 therefore fails and a limit of 3, being inclusive, succeeds.
    const struct {
        const char* name;
        bool answer;
        bool expected;
    } cases[] = {
        {"an enemy next to the tile", g.Is_Tile_Adjacent_To_Enemy_GameUnit({12, 12}, kHuman), true},
        {"no enemy of blue", g.Is_Tile_Adjacent_To_Enemy_GameUnit({12, 12}, kBlue), false},
        {"an own unit next to the tile", g.Is_Tile_Adjacent_To_Friendly_GameUnit({12, 13}, kHuman), true},
        {"no own unit near the corner", g.Is_Tile_Adjacent_To_Friendly_GameUnit({0, 0}, kHuman), false},
        {"not surrounded", g.Is_Tile_Surrounded_By_GameUnits({12, 13}), false},
        {"an enemy next to a settlement", g.Is_Enemy_GameUnit_Close_To_Building(0, 1), true},
        {"none next to rTown", g.Is_Enemy_GameUnit_Close_To_Building(2, 1), false},
        {"but within five steps", g.Is_Enemy_GameUnit_Close_To_Building(2, 5), true},
        {"a unit next to its own town", g.Is_GameUnit_Next_To_Friendly_Building_Not_Ruin(14), true},
        {"next to an enemy town", g.Is_GameUnit_Next_To_Friendly_Building_Not_Ruin(12), false},
        {"a settlement is no unit", g.Is_GameUnit_Next_To_Friendly_Building_Not_Ruin(2), false},
        {"an own archer near", g.Is_Friendly_GameUnit_Of_Type_Archer_Close_By({12, 13}, kHuman, 1), true},
        {"no red archer", g.Is_Friendly_GameUnit_Of_Type_Archer_Close_By({12, 13}, kRed, 1), false},
        {"an own healer near", g.Is_Friendly_GameUnit_Of_Type_Healer_Close_By({12, 12}, kHuman, 1), true},
        {"a healer next to the archer", g.Is_Friendly_GameUnit_Of_Type_Healer_Adjacent(6), true},
        {"none next to the horse archer", g.Is_Friendly_GameUnit_Of_Type_Healer_Adjacent(7), false},
        {"the healer itself does not count", g.Is_Friendly_GameUnit_Of_Type_Healer_Close_By(8, 2), false},
        {"three tile sizes away is not two", g.Is_Tile_Within_Approx_Dist_For_Any_Unit({310, 2, 6}, {12, 16}, 2), false},
        {"but three", g.Is_Tile_Within_Approx_Dist_For_Any_Unit({310, 2, 6}, {12, 16}, 3), true},
        {"a ruin when ruins are allowed", g.Get_Adjacent_Friendly_GameBuilding({16, 5}, kHuman, settlement, false), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.answer, c.expected) << c.name;
    // Id 1 is hRuin at (15,5), the neighbour of (16,5). This is read before the next call, which
    // is handed the same variable.
    EXPECT_EQ(settlement, 1);
    EXPECT_FALSE(m_pGame->Get_Adjacent_Friendly_GameBuilding({16, 5}, kHuman, settlement, true)) << "not a ruin";
}

// An area of n steps is the centre plus its rings. Ring 1 has 6 tiles and ring 2 has 12, so one
// step covers 1 + 6 = 7 tiles and two steps cover 7 + 12 = 19. With a blue unit on each of those
// tiles, the unit count equals the tile count.
TEST_F(QueriesTest, AnAreaOfOneStepLooksAtSevenTiles) {
    const CXRowCol centre(16, 18);
    New_Unit(kBlue, centre, kPlain);
    for (int ring = 1; ring <= 2; ++ring) {
        for (const CXRowCol& tile : m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(centre, ring)) {
            // At most one unit goes on a tile; otherwise the number of units would no longer stand
            // for the number of tiles.
            if (!m_pGame->Is_GameUnit_Present_At_Tile(tile)) New_Unit(kBlue, tile, kPlain);
        }
    }
    EXPECT_EQ(m_pGame->Get_Numof_Friendly_Units_In_Area(kBlue, centre, 1, true), 7);
    EXPECT_EQ(m_pGame->Get_Numof_Friendly_Units_In_Area(kBlue, centre, 2, true), 19);
    EXPECT_TRUE(m_pGame->Is_Tile_Surrounded_By_GameUnits(centre));
    // A tile without neighbours on the map counts as surrounded, since no free neighbour is found.
    // The answer is therefore no proof that the tile itself exists.
    EXPECT_TRUE(m_pGame->Is_Tile_Surrounded_By_GameUnits({-5, -5})) << "no neighbour on the map";
}

TEST_F(QueriesTest, UnitLists) {
    const qv::CXGameHandler& g = *m_pGame;
    // One id of each sort: archer, horse archer, healer, light cavalry, a plain unit, a swordsman,
    // an id beyond the range and a settlement.
    const Ids mixed = {6, 7, 8, 9, 10, 11, 310, 2};
    // Of the six flags, the first removes archers on foot, the fourth cavalry, the fifth melee
    // infantry and the sixth healers. The horse archer goes with the cavalry, so flag one keeps it
    // and flag four removes it. Unit 10 fits none of the kinds and is dropped even with all flags
    // false, as are 310 and 2. The group filter keeps the order of the list it is given, {10, 6},
    // and ignores the owner; unit 7 fails it for want of the flag.
    const struct {
        const char* name;
        Ids found;
        Ids expected;
    } cases[] = {
        {"removing archers keeps mounted archers", g.UnitID_List__Remove_UnitTypes(mixed, true, false, false, false, false, false), {7, 8, 9, 11}},
        {"archers and cavalry", g.UnitID_List__Remove_UnitTypes(mixed, true, false, false, true, false, false), {8, 11}},
        {"melee infantry and healers", g.UnitID_List__Remove_UnitTypes(mixed, false, false, false, false, true, true), {6, 7, 9}},
        {"nothing removed: a unit of no kind still goes", g.UnitID_List__Remove_UnitTypes(mixed, false, false, false, false, false, false), {6, 7, 8, 9, 11}},
        {"battle group 3 of the list", g.UnitID_List__Get_By_BG_ID({7, 10, 6, 310}, 3), {10, 6}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;

    GOID unit = -1;
    // Settlement 2 is in the list but cannot win, as it is no unit. The horse archer is two
    // columns from (12,16), the archer four, and the garrison at (10,3) is the farthest.
    ASSERT_TRUE(g.Get_GameUnit_From_List__Closest_To_Tile__Approx({5, 2, 6, 7}, {12, 16}, unit));
    EXPECT_EQ(unit, 7);
    ASSERT_TRUE(g.Get_GameUnit_From_List__Furthest_From_Tile__Approx({5, 2, 6, 7}, {12, 16}, unit));
    EXPECT_EQ(unit, 5);
    // The healer is put first on purpose of the tie: the result depends on list order, not on the
    // lower id.
    ASSERT_TRUE(g.Get_GameUnit_From_List__Closest_To_Tile__Approx({8, 6}, {12, 13}, unit));
    EXPECT_EQ(unit, 8) << "(12,12) and (13,12) lie as near: the first of the list";
    EXPECT_FALSE(g.Get_GameUnit_From_List__Closest_To_Tile__Approx({}, {12, 16}, unit));

    const CXList<qv::E_AI_UNITTASK___TYPE> idleOrConquer = {qv::E_AI_UNITTASK___NONE,
                                                             qv::E_AI_UNITTASK___CONQUER_GAMEZONE};
    // For an empty list the idle check answers true, so callers that need at least one unit have
    // to test for that themselves. A single id that is no unit turns the answer to false. The
    // check against several tasks lets units differ: 6 conquers while 7 and 8 have no task.
    const struct {
        const char* name;
        bool answer;
        bool expected;
    } tasks[] = {
        {"idle", g.Is_All_Units_aiTask_Idle({7, 8}), true},
        {"one busy", g.Is_All_Units_aiTask_Idle({7, 6}), false},
        {"an empty list", g.Is_All_Units_aiTask_Idle({}), true},
        {"an id above 309", g.Is_All_Units_aiTask_Idle({7, 310}), false},
        {"a settlement", g.Is_All_Units_aiTask_Idle({7, 2}), false},
        {"all conquer", g.Has_All_Units_This_aiTask(qv::E_AI_UNITTASK___CONQUER_GAMEZONE, {6}), true},
        {"one of two tasks", g.Has_All_Units_One_Of_aiTask_Check(idleOrConquer, {6, 7, 8}), true},
        {"not one of them", g.Has_All_Units_One_Of_aiTask_Check({qv::E_AI_UNITTASK___RETURN_HOME}, {6}), false},
    };
    for (const auto& c : tasks) EXPECT_EQ(c.answer, c.expected) << c.name;
}

TEST_F(QueriesTest, FieldArmySummaries) {
    // Makes cost and health differ from the other units, so that the total shows how worth scales
    // with hit points.
    U(6).m_Cost = 50;
    U(6).Set_HealthPoints(7);
    qv::SXPlayerUnitsInfo own = m_pGame->Get_PlayerUnitsInfo_Excluding_Garrisons(kHuman);
    EXPECT_EQ(own.m_UnitIDs, (Ids{6, 7, 8})) << "the garrison stands on a settlement";
    // 7 + 20 + 20 hit points.
    EXPECT_EQ(own.m_TotalHealthPoints, 47);
    // 50 * 7 / 20 is 17.5, and the fraction is cut off.
    EXPECT_EQ(own.m_Worth, 17 + 10 + 10) << "cost 50 at 7 of 20 hit points is worth 17";

    qv::SXPlayerUnitsInfo enemies = m_pGame->Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(kHuman, false);
    EXPECT_EQ(enemies.m_UnitIDs, (Ids{10, 11, 12, 14}));
    EXPECT_EQ(enemies.m_TotalHealthPoints, 5 + 1 + 20 + 20);
    // The fraction is cut for each unit and not once for the sum: 10 * 5 / 20 = 2.5 becomes 2 and
    // 10 * 1 / 20 = 0.5 becomes 0, which gives 22. Cutting after adding would give 23.
    EXPECT_EQ(enemies.m_Worth, 2 + 0 + 10 + 10);
    // The war on red was declared across no common border.
    ASSERT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(kRed));
    // With true, enemies under an active war declaration penalty are left out. Red is the human's
    // one enemy here, so nothing remains.
    EXPECT_TRUE(m_pGame->Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(kHuman, true).m_UnitIDs.empty());

    // Worth is a share of the maximum hit points, so a maximum of 0 needs its own answer instead
    // of a division. Just the horse archer's 10 drops out of the sum.
    U(7).m_MaxHealthPoints = 0;
    EXPECT_EQ(m_pGame->Get_PlayerUnitsInfo_Excluding_Garrisons(kHuman).m_Worth, 17 + 10) << "a maximum of 0 is worth 0";
}

// Every query that takes a player: nothing for players outside 0..7.
TEST_F(QueriesTest, PlayersOutsideTheRangeGetNothing) {
    const qv::CXGameHandler& g = *m_pGame;
    // 8 is the first number past the end, -1 lies just below the start, and 100 is far outside.
    for (const POID player : {8, -1, 100}) {
        const std::vector<std::pair<const char*, std::size_t>> sizes = {
            {"buildings", g.Get_BuildingList(player).size()},
            {"not ruins", g.Get_BuildingList_Not_Ruins(player).size()},
            {"ruins", g.Get_BuildingList_Ruins(player).size()},
            {"units", g.Get_UnitList(player).size()},
            {"group", g.Get_UnitList_By_bgID(player, 3).size()},
            {"group ids", g.Get_List_By_Battlegroup_ID___ExistID(player).size()},
            {"provinces", g.Get_GameZone_Index_List_By_Poid(player).size()},
            {"enemy units", g.Get_All_Enemy_UnitList(player, false, 0).size()},
            {"enemy buildings", g.Get_All_Enemy_BuildingList(player).size()},
            {"unguarded enemy", g.Get_All_Enemy_Unguarded_BuildingList(player).size()},
            {"unguarded", g.Get_All_Unguarded_Building_ID(player).size()},
            {"no infantry", g.Get_All_None_Inf_Garrison_Building_ID(player).size()},
            {"besieged", g.Get_All_Besieged_Building_ID(player).size()},
            {"in province", g.Get_UnitList_In_GameZone_By_Poid(player, kMiddleProvince).size()},
            {"enemies in province", g.Get_Enemy_UnitList_In_GameZone_By_Poid(player, kMiddleProvince).size()},
            {"in vision", g.Get_UnitList_All_In_Vision(player).size()},
            {"unseen", g.Get_TileList_UnitUnknownVisibility(player, {{12, 12}}, 50.0f).size()},
            {"friendly area", g.Get_Numof_Friendly_Units_In_Area__As_List(player, {12, 12}, 2, true).size()},
            {"enemy area", g.Get_Numof_Enemy_Units_In_Area__As_List(player, {12, 12}, 2, true).size()},
            {"own info", g.Get_PlayerUnitsInfo_Excluding_Garrisons(player).m_UnitIDs.size()},
            {"enemy info", g.Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(player, false).m_UnitIDs.size()},
        };
        for (const auto& [name, size] : sizes) EXPECT_EQ(size, 0u) << name << " of player " << player;
        // These four answer with a bool, so they do not fit the table of sizes. Each tile has
        // something beside it that a valid player would find, such as hTown next to (11,4) for the
        // human.
        GOID settlement = -1;
        EXPECT_FALSE(g.Is_Tile_Adjacent_To_Friendly_GameUnit({12, 13}, player));
        EXPECT_FALSE(g.Is_Tile_Adjacent_To_Enemy_GameUnit({12, 12}, player));
        EXPECT_FALSE(g.Get_Adjacent_Friendly_GameBuilding({11, 4}, player, settlement, false));
        EXPECT_FALSE(g.Is_Friendly_GameUnit_Of_Type_Archer_Close_By({12, 13}, player, 1));
    }
}

// Without the map node the tile queries answer nothing; not ready, no query answers.
TEST_F(QueriesTest, NoMapNodeAndAHandlerNotReady) {
    // The handler reaches the map through this hook, so clearing the pointer takes the map away
    // while the handler stays ready. The fixture's m_pMap still owns the object.
    m_ConquestHooks.m_pMap = nullptr;
    GOID unit = -1;
    EXPECT_TRUE(m_pGame->Get_Numof_Friendly_Units_In_Area__As_List(kHuman, {12, 12}, 1, true).empty());
    EXPECT_FALSE(m_pGame->Is_Tile_Adjacent_To_Enemy_GameUnit({12, 12}, kHuman));
    EXPECT_FALSE(m_pGame->Is_Tile_Surrounded_By_GameUnits({12, 13}));
    EXPECT_FALSE(m_pGame->Is_Tile_Within_Approx_Dist_For_Any_Unit({6}, {12, 12}, 3));
    EXPECT_FALSE(m_pGame->Get_GameUnit_From_List__Closest_To_Tile__Approx({6}, {12, 12}, unit));
    EXPECT_TRUE(m_pGame->Get_TileList_UnitUnknownVisibility(kHuman, {{12, 12}}, 50.0f).empty());
    EXPECT_EQ(m_pGame->Get_UnitList(kHuman).size(), 4u) << "lists by owner need no map";
    // Put back before the shutdown, so that the refusals below come from the handler's state and
    // not from the absent map.
    m_ConquestHooks.m_pMap = m_pMap.get();

    ASSERT_TRUE(m_pGame->Shutdown());
    int province = -1;
    EXPECT_TRUE(m_pGame->Get_BuildingList_All().empty());
    EXPECT_TRUE(m_pGame->Get_UnitList_All().empty());
    EXPECT_TRUE(m_pGame->UnitID_List__Remove_UnitTypes({6}, false, false, false, false, false, false).empty());
    // An empty list gives true on a ready handler, here and in the idle check. False therefore
    // shows that readiness is tested before the list is looked at.
    EXPECT_FALSE(m_pGame->Is_All_Units_In_Same_GameZone({}, province));
    EXPECT_FALSE(m_pGame->Is_All_Units_aiTask_Idle({}));
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Close_To_Building(0, 1));
    // The same call would count rWeak at (11,12) if the handler were ready.
    EXPECT_EQ(m_pGame->Get_Numof_Enemy_Units_In_Area(kHuman, {12, 12}, 1, true), 0);
}

}  // namespace
}  // namespace conquest_test
