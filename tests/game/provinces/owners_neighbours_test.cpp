// Owners and capitals, border and coast tiles, neighbour provinces and the border questions
// between players, and the map-editing province builders.
#include <string>
#include <vector>

#include "game/CXGPathfindHandler.h"
#include "platform/AppGameLayer.h"
#include "stage/ref.h"
#include "tests/game/provinces/province_fixture.h"

namespace province_test {
namespace {

using qv::C_No_GameZone;
using List = qv::CXList<std::int32_t>;

// Province 0 holds a settlement of each player, so the test can tell owning a settlement from
// owning the province, which goes with the capital.
TEST_F(ProvinceTest, OwnersAndCapitalsComeFromTheSettlements) {
    Load_Three_Bands();
    Add_Players(2);
    qv::CXGameBuilding* pFirst = Building(0, CXRowCol(2, 2));
    qv::CXGameBuilding* pMiddle = Building(1, CXRowCol(2, 12));
    qv::CXGameBuilding* pSecond = Building(1, CXRowCol(4, 2));
    ASSERT_TRUE(pFirst && pMiddle && pSecond);
    ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());

    // Twenty rows of ten columns, which is why (19, 9) is still inside the province further down.
    EXPECT_EQ(Zone(0).m_Tiles.size(), 200u);
    EXPECT_EQ(Zone(0).m_Tiles[1], CXRowCol(0, 1)) << "row-major";
    EXPECT_EQ(Zone(0).m_CapitolBuildingID, pSecond->m_ID) << "the higher id ends as capital";
    POID owner = -1;
    ASSERT_TRUE(Zones().Get_GameZone_Player_Owner(0, owner));
    EXPECT_EQ(owner, 1);
    ASSERT_TRUE(Tiles().Get_Tile_Owner(CXRowCol(19, 9), owner));
    EXPECT_EQ(owner, 1) << "every tile takes the capital's owner";
    GOID capital = -1;
    ASSERT_TRUE(Zones().Get_CapitolBuildingID_By_Tile(CXRowCol(0, 0), capital));
    EXPECT_EQ(capital, pSecond->m_ID);

    // Province 2 has no settlement; settlement 0 must not stand in as its capital.
    EXPECT_FALSE(Zone(2).m_HasBuilding);
    // The id below is 0 and could also name a settlement, so this flag is what tells that there is
    // no capital.
    EXPECT_FALSE(Zone(2).m_CapitolAssigned);
    EXPECT_EQ(Zone(2).m_CapitolBuildingID, 0);
    EXPECT_FALSE(Zones().Get_CapitolBuildingID(2, capital));
    EXPECT_FALSE(Zones().Get_GameZone_Player_Owner(2, owner));
    EXPECT_FALSE(Tiles().Get_Tile_Owner(CXRowCol(0, 25), owner));
    // Player 0 has a settlement in province 0, but the capital there is player 1's, so the list is
    // empty.
    EXPECT_EQ(Zones().Get_GameZoneList(0), List{});
    EXPECT_EQ(Zones().Get_GameZoneList(1), (List{0, 1}));
    EXPECT_EQ(Zones().Get_GameZoneList(8), List{});
    EXPECT_FALSE(Tiles().Get_Tile_Owner(CXRowCol(30, 0), owner)) << "no province";

    ASSERT_TRUE(Zones().Update_Building_GameZone_All());
    EXPECT_EQ(pMiddle->m_GameZoneIndex, 1);
    // The settlement keeps its place in province 0 although another player owns that province.
    EXPECT_EQ(pFirst->m_GameZoneIndex, 0);
    int zone = -1;
    ASSERT_TRUE(Zones().Get_Building_GameZone(pMiddle->m_ID, zone));
    EXPECT_EQ(zone, 1);
    EXPECT_FALSE(Zones().Get_Building_GameZone(200, zone));
}

// Checks the three tile flags against each other: the listed tiles carry one flag at most, so a
// border tile is not also next to the border.
TEST_F(ProvinceTest, BorderNextToBorderAndCoastTiles) {
    Load_Three_Bands();
    ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());
    ASSERT_TRUE(Tiles().Calculate_Tile_At_Borders_And_Coast());
    struct Case {
        CXRowCol tile;
        bool border, nextToBorder, coast;
    };
    // Columns 9 and 10 face each other across a border, as do 19 and 20, and both sides count.
    // (19, 3) lies in the last row of its province with no province below it, and that edge is no
    // border. (4, 5) and (6, 6) are coast, while (5, 5) between them is not.
    const std::vector<Case> cases = {
        {{3, 9}, true, false, false},   {{3, 10}, true, false, false}, {{0, 19}, true, false, false},
        {{19, 20}, true, false, false}, {{3, 8}, false, true, false},  {{3, 11}, false, true, false},
        {{3, 3}, false, false, false},  {{4, 5}, false, false, true},  {{6, 6}, false, false, true},
        {{5, 5}, false, false, false},  {{19, 3}, false, false, false}, {{25, 3}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tiles().Is_Tile_At_Border(c.tile), c.border) << c.tile;
        EXPECT_EQ(Tiles().Is_Tile_Next_To_Border(c.tile), c.nextToBorder) << c.tile;
        EXPECT_EQ(Tiles().Is_Tile_At_Coast(c.tile), c.coast) << c.tile;
    }
    // With the map taken from the hooks, both calculations must report failure.
    m_Hooks.m_pMap = nullptr;
    EXPECT_FALSE(Tiles().Calculate_Tile_At_Borders_And_Coast());
    EXPECT_FALSE(Zones().Calculate_GameZone_Neighbours_All());
}

// Keeps provinces, capitals, owners and border tiles the same for its tests and leaves the
// distances to Derive, so that a test varies only those. Player 0 holds province 0, player 1 holds
// 1 and 2.
class NeighbourTest : public ProvinceTest {
protected:
    void SetUp() override {
        ProvinceTest::SetUp();
        Load_Three_Bands();
        Add_Band_Capitals();
        ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());
        ASSERT_TRUE(Tiles().Calculate_Tile_At_Borders_And_Coast());
    }
    // Each group in the text reads from, to, distance: "#0,1,5," puts province 1 at 5 from
    // province 0, and the way back needs its own group. A failed ASSERT here leaves only this
    // helper, and the calling test runs on.
    void Derive(const std::string& distances) {
        Write("d.gzd", "#...Tiles...\n" + distances);
        ASSERT_TRUE(Zones().Load_From_File__Distances("d.gzd"));
        // Cleared after loading, so the log holds just the neighbour report.
        m_pLog->lines.clear();
        ASSERT_TRUE(Zones().Calculate_GameZone_Neighbours_All());
    }
};

TEST_F(NeighbourTest, NeighboursComeNearestFirstAndNeedADistance) {
    struct Case {
        const char* pDistances;
        List zone0, zone1, zone2;
    };
    // In the first case province 1 has 2 at distance 3 and 0 at distance 5, hence 2 before 0. The
    // cases run on one fixture, so the last one also needs the load to drop the distance from 2 to
    // 1 that the case before had set.
    const std::vector<Case> cases = {
        {"#0,1,5,#1,0,5,#1,2,3,#2,1,3,", {1}, {2, 0}, {1}},
        {"#0,1,5,#1,0,4,#1,2,4,#2,1,3,", {1}, {0, 2}, {1}},  // equal: the first met wins
        {"#0,1,5,#1,0,4,#1,2,4,#0,2,1,", {1}, {0, 2}, {}},   // 2 has no distance to 1; 0 does not touch 2
    };
    for (const Case& c : cases) {
        Derive(c.pDistances);
        EXPECT_EQ(Zone(0).m_Neighbours, c.zone0) << c.pDistances;
        EXPECT_EQ(Zone(1).m_Neighbours, c.zone1) << c.pDistances;
        EXPECT_EQ(Zone(2).m_Neighbours, c.zone2) << c.pDistances;
    }
}

TEST_F(NeighbourTest, ReportGoesToTheTestLogWithExtendedLoggingRestored) {
    // Switched off beforehand so that the last check can tell a restored flag from one left on by
    // the report.
    qv::rootInternal.m_ExtendedLogging = false;
    Derive("#0,1,5,#1,0,5,#1,2,3,#2,1,3,");
    EXPECT_EQ(TestLog(), "gzi: 0 / xneighbours: 1,\n\ngzi: 1 / xneighbours: 2,0,\n\ngzi: 2 / xneighbours: 1,\n\n");
    EXPECT_FALSE(qv::rootInternal.m_ExtendedLogging);
}

TEST_F(NeighbourTest, BordersBetweenPlayers) {
    Derive("#0,1,5,#1,0,5,#1,2,3,#2,1,3,");
    EXPECT_TRUE(Zones().Is_GameZone_Neighbour_With_Player_GameZone(0, 1));
    // Province 0 touches only province 1, which is player 1's; its own owner does not count as a
    // neighbour.
    EXPECT_FALSE(Zones().Is_GameZone_Neighbour_With_Player_GameZone(0, 0));
    EXPECT_FALSE(Zones().Is_GameZone_Neighbour_With_Player_GameZone(70, 1));
    EXPECT_TRUE(Zones().Has_Player_GameZone_Neighbour_With_Player(0, 1));
    EXPECT_TRUE(Zones().Has_Player_GameZone_Neighbour_With_Player(1, 0));
    EXPECT_FALSE(Zones().Has_Player_GameZone_Neighbour_With_Player(0, 0));
    EXPECT_FALSE(Zones().Has_Player_GameZone_Neighbour_With_Player(0, 8));
    EXPECT_TRUE(Zones().Check___DeclareWarPenalty_Expire___Neighbour_Condition(0, 1));
    EXPECT_FALSE(Zones().Check___DeclareWarPenalty_Expire___Neighbour_Condition(1, 1));

    // Province 2 changes hands: player 1 keeps a single province, still bordering the human.
    m_pGame->Get_GameBuilding_By_Index(Zone(2).m_CapitolBuildingID)->m_Owner = 0;
    EXPECT_TRUE(Zones().Has_Player_GameZone_Neighbour_With_Player(0, 1));
    // The border is still there, yet the condition fails with one province left. No owner update
    // ran after the change, so the answer must follow the capital's owner as it is now.
    EXPECT_FALSE(Zones().Check___DeclareWarPenalty_Expire___Neighbour_Condition(0, 1));
}

// The origin can be given as a tile or as a province index, and both forms must sort alike. Only
// provinces of the given player with a known distance from the origin are listed.
TEST_F(NeighbourTest, DistanceSortedProvinceLists) {
    Derive("#0,1,5,#0,0,0,#1,2,3,#2,1,3,");
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, CXRowCol(0, 0)), List{1}) << "2 has no distance";
    // Writes the entry directly, known flag first and then the distance, to tie with province 1 at
    // 5.
    Zones().Get_GameZone_Pointer_By_ID(0)->m_Distances[2] = {true, 5};
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, 0), (List{1, 2})) << "equal: lower index";
    Zones().Get_GameZone_Pointer_By_ID(0)->m_Distances[2] = {true, 4};
    // Tile (7, 3) lies in province 0, so 2 at distance 4 now comes before 1 at 5.
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, CXRowCol(7, 3)), (List{2, 1}));
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, 1), List{2}) << "the origin is left out";
    // Player 0 owns just the origin, which stays out although a distance of 0 to itself was
    // loaded.
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(0, 0), List{});
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, CXRowCol(30, 0)), List{});
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(1, 70), List{});
    EXPECT_EQ(Zones().Get_Distance_Sorted_Player_GameZoneList(9, 0), List{});
}

TEST_F(ProvinceTest, OneProvincePerSettlementForANewMap) {
    Add_Players(1);
    ASSERT_NE(Building(0, CXRowCol(5, 10)), nullptr);
    ASSERT_NE(Building(0, CXRowCol(5, 15)), nullptr);
    ASSERT_TRUE(Zones().Rebuild_All_One_Zone_Per_Building());
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("0\n1\n"));
    struct Case {
        CXRowCol tile;
        int zone;
    };
    // (5, 12) is two steps from the first settlement and three from the second, so the later one
    // wins even where it is farther. (5, 10) is five steps from the second but stays with the
    // settlement standing on it. On the right (5, 20) at five steps is in and (5, 21) at six is
    // out.
    const std::vector<Case> cases = {
        {{5, 10}, 0}, {{5, 7}, 0},  {{5, 12}, 1} /* overlap: the later settlement */, {{5, 15}, 1},
        {{5, 6}, 0} /* 4 steps */,  {{5, 19}, 1}, {{5, 20}, 1} /* 5 steps */, {{5, 5}, C_No_GameZone} /* water */,
        {{5, 3}, C_No_GameZone},    {{5, 21}, C_No_GameZone}, {{15, 10}, C_No_GameZone},
    };
    for (const Case& c : cases) EXPECT_EQ(Zones().Get_GameZone_Index(c.tile), c.zone) << c.tile;
    m_Hooks.m_pMap = nullptr;
    EXPECT_FALSE(Zones().Rebuild_All_One_Zone_Per_Building());
}

// The table sends 60 to 0 and 0 to 35. Index 0 is both a source and a target, so each tile must
// move by its old index once; renumbering in sequence could carry the first tile on from 0 to 35.
TEST_F(ProvinceTest, RenumberingByTheFixedTableMovesTheTiles) {
    Zones().Set_GameZone_Index_By_List({CXRowCol(0, 0)}, 60);
    Zones().Set_GameZone_Index_By_List({CXRowCol(1, 1)}, 0);
    ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());
    EXPECT_FALSE(Zones().Do_GZindex_Reassign_By_Manual_Data());
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(0, 0)), 0);
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(1, 1)), 35);
    // The tile lists of the provinces must move along with the index stored for each tile.
    EXPECT_EQ(Zone(0).m_Tiles, qv::CXTileList{CXRowCol(0, 0)});
    EXPECT_EQ(Zone(35).m_Tiles, qv::CXTileList{CXRowCol(1, 1)});
}

TEST_F(ProvinceTest, StepwiseDistancesWaitForAStartAndAPathfinder) {
    EXPECT_FALSE(Zones().Update_Calculate_GameZone_Distances_All()) << "nothing to do after Initialize";
    Zones().Restart_GameZone_Distances_Calculation();
    EXPECT_EQ(Zones().Get_Distance_Cursor(), 0);
    EXPECT_FALSE(Zones().Update_Calculate_GameZone_Distances_All()) << "no pathfinder";
    // The failed call leaves the cursor at the start, so no province is skipped once a pathfinder
    // is set.
    EXPECT_EQ(Zones().Get_Distance_Cursor(), 0);
}

// Runs the calculation to its end and compares one entry with a direct path search between the
// same two capitals.
TEST_F(NeighbourTest, StepwiseDistancesTakeThePathBetweenCapitalsThenTheNeighbours) {
    // The pathfinder needs the map layer for its debug drawing.
    struct LayerGuard {
        LayerGuard() { pAppGameLayer = layer.get(); }
        // The global pointer is cleared before the layer is released, and draining finishes the
        // release within the test. The guard is declared before the pathfinder and therefore
        // outlives it.
        ~LayerGuard() {
            pAppGameLayer = nullptr;
            layer.reset();
            stage::drain_pending_releases();
        }
        stage::Ref<AppGameLayer> layer{stage::make<AppGameLayer>()};
    } guard;
    ASSERT_TRUE(guard.layer);
    qv::CXGPathfindHandler pathfind;
    pathfind.Set_GameHandler(m_pGame.get());
    ASSERT_TRUE(pathfind.Initialize());
    Zones().Set_PathfindHandler(&pathfind);
    Zones().Restart_GameZone_Distances_Calculation();
    m_pLog->lines.clear();
    int steps = 0;
    while (Zones().Update_Calculate_GameZone_Distances_All()) ++steps;
    // Seventy calls report progress; the next returns false with the cursor at 70, which ends the
    // loop.
    EXPECT_EQ(steps, 70);
    EXPECT_EQ(Zones().Get_Distance_Cursor(), 70);
    EXPECT_TRUE(qv_test::Contains(TestLog(), "gzi: 2 / xneighbours: ")) << "the neighbours follow the last step";

    // Each entry is what the whole-path search gives between the two capitals for the owner.
    const qv::CPathFindReturnData path =
        pathfind.F2__Build_Entire_Shortest_Path(1, 60000, gh_test::kMapNodeID, CXRowCol(2, 12), CXRowCol(2, 22), true);
    int distance = -1;
    EXPECT_EQ(Zones().Get_Path_Between_GameZones(1, 2, distance), path.m_DestinationReached != 0);
    // Without this the comparison above would also hold if both searches had found nothing.
    ASSERT_NE(path.m_DestinationReached, 0) << "the capitals are joined by land";
    // The stored distance is the number of tiles on the path, not its move cost.
    EXPECT_EQ(distance, static_cast<int>(path.m_Path.size()));
    // The province handler outlives this local pathfinder, so it must let go of the pointer first.
    Zones().Set_PathfindHandler(nullptr);
    pathfind.Shutdown();
}

}  // namespace
}  // namespace province_test
