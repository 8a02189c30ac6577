/*
 * Tests when the pathfinder is usable and what it answers when it is not. Initialize needs the
 * global map layer and hangs a hidden debug node on it; Shutdown removes the node and makes room
 * for another Initialize. Without readiness or without the map node the queries return harmless
 * values, which differ between the two cases. The debug node draws the nodes of the last search.
 */
#include <gtest/gtest.h>

#include "engine/core/CXInternalRoot.h"
#include "stage/draw_node.h"
#include "tests/game/pathfind/pathfind_fixture.h"

namespace pf_test {
namespace {

using qv::CXGPathfindHandler;

TEST_F(PathfindTest, InitializeNeedsTheMapLayerAndPutsAHiddenDebugNodeOnIt) {
    stage::DrawNode* pNode = Path().Get_Debug_Draw_Node();
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->parent(), m_Layer.get());
    EXPECT_EQ(pNode->local_z(), CXGPathfindHandler::C_DebugNode_Z);
    EXPECT_FALSE(pNode->visible());
    EXPECT_TRUE(qv_test::Contains(GameLog(), "Success - APP - CXGPathfindHandler::Initialize()\n\n"));
    EXPECT_FALSE(Path().Initialize()) << "a second call is refused";

    // A second handler, because the fixture's own one is already initialised and would refuse for
    // that reason instead.
    CXGPathfindHandler other;
    other.Set_GameHandler(m_pGame.get());
    pAppGameLayer = nullptr;
    EXPECT_FALSE(other.Initialize()) << "no map layer yet";
    EXPECT_FALSE(other.Is_Ready_To_Use());
    pAppGameLayer = m_Layer.get();
}

TEST_F(PathfindTest, ShutdownTakesTheDebugNodeOffTheLayerOnce) {
    // The reference keeps the node alive after the handler lets it go, so its parent can still be
    // checked.
    stage::Ref<stage::DrawNode> node(Path().Get_Debug_Draw_Node());
    EXPECT_TRUE(Path().Shutdown());
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(Path().Get_Debug_Draw_Node(), nullptr);
    EXPECT_TRUE(qv_test::Ends_With(GameLog(), "Success - APP - CXGPathfindHandler::Shutdown()\n\n"));
    EXPECT_FALSE(Path().Shutdown());
    EXPECT_TRUE(Path().Initialize()) << "ready again after a shutdown";
}

TEST_F(PathfindTest, EveryOperationIsEmptyWhenNotReady) {
    const GOID unit = Unit_With_Moves(0, {10, 10}, 8)->m_ID;
    ASSERT_TRUE(Path().Shutdown());
    EXPECT_TRUE(Path().F1__Get_Movable_Tiles(unit, gh_test::kMapNodeID).empty());
    EXPECT_TRUE(Path().F1__Build__From_Movable_Tiles(unit, {9, 10}, gh_test::kMapNodeID).empty());
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(unit, gh_test::kMapNodeID).empty());
    EXPECT_TRUE(Path().F3__Build__From_Movable_Tiles_And_F2(unit, {2, 2}, gh_test::kMapNodeID, false).empty());
    const qv::CPathFindReturnData none =
        Path().F2__Build_Entire_Shortest_Path(0, 9999, gh_test::kMapNodeID, {10, 10}, {2, 2}, false);
    EXPECT_TRUE(none.m_Path.empty());
    // Not the 30000 of a search that found no way: no search was made.
    EXPECT_EQ(none.m_TotalCost, 0);
    // 0 here, while a ready handler gives 2 when the map node is missing.
    EXPECT_EQ(Path().Get_Tile_MovementPoint_Cost({10, 10}, {9, 10}, gh_test::kMapNodeID), 0);
    EXPECT_TRUE(Path().Get_World_MovePoints_From_Path({10, 10}, CXTileList{{9, 10}}, gh_test::kMapNodeID).empty());
    // With 0 move points the limit would be 117.6 pixels, far less than the way across the map, so
    // false shows that no estimate was made.
    EXPECT_FALSE(Path().Is_Out_Of_Distance_Movepoint_Approximation(0, {0, 0}, {19, 29}, gh_test::kMapNodeID));
}

TEST_F(PathfindTest, AMissingMapNodeGivesEmptyResults) {
    // An id that belongs to no map node; the handler itself stays ready.
    constexpr qv::CXID kNoMap = 77;
    const GOID unit = Unit_With_Moves(0, {10, 10}, 8)->m_ID;
    EXPECT_TRUE(Path().F1__Get_Movable_Tiles(unit, kNoMap).empty());
    EXPECT_TRUE(Path().F1__Get_Attackable_Tiles(unit, kNoMap).empty());
    EXPECT_TRUE(Path().F2__Build_Entire_Shortest_Path(0, 9999, kNoMap, {10, 10}, {2, 2}, false).m_Path.empty());
    EXPECT_EQ(Path().Get_Tile_MovementPoint_Cost({10, 10}, {9, 10}, kNoMap), 2);
    EXPECT_FALSE(Path().Is_Out_Of_Distance_Movepoint_Approximation(0, {0, 0}, {19, 29}, kNoMap));
}

TEST_F(PathfindTest, MarkingNodesNeedsExtendedLoggingAndUnmarkingHidesThem) {
    Unit_With_Moves(0, {10, 10}, 2);
    // Fills the node list that the marking below draws from.
    ASSERT_FALSE(Path().F1__Get_Movable_Tiles(0, gh_test::kMapNodeID).empty());
    stage::DrawNode* pNode = Path().Get_Debug_Draw_Node();
    qv::rootInternal.m_ExtendedLogging = false;
    Path().Test_Mark_Nodes();
    EXPECT_EQ(pNode->primitive_count(), 0u);
    qv::rootInternal.m_ExtendedLogging = true;
    Path().Test_Mark_Nodes();
    // The flag is global, so it is cleared before the checks and does not leak into other tests.
    qv::rootInternal.m_ExtendedLogging = false;
    EXPECT_EQ(pNode->primitive_count(), Path().Get_Nodes().size());
    EXPECT_TRUE(pNode->visible());
    Path().Test_Unmark_Nodes();
    EXPECT_EQ(pNode->primitive_count(), 0u);
    EXPECT_FALSE(pNode->visible());
}

}  // namespace
}  // namespace pf_test
