#pragma once
// Movable and attackable tiles, the steps to them, and the computer opponent's long paths.
// Not an optimal-cost search: a tile is settled the first time it is added and never re-costed,
// so the expansion order decides the costs. The searches are bounded and keep their node list
// until the next search. No search allocates beyond the list it returns.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "game/CPathFindReturnData.h"
#include "game/CXGameIDHandler.h"
#include "stage/ref.h"
#include "worldmap/QVGridLimits.h"

namespace stage {
class DrawNode;
}

namespace qv {

class CXGameHandler;
class CXGameUnit;
class CXWorldmapNode;

struct SWMTileMovePathNode {
    std::uint8_t m_Open = 0;
    std::uint8_t m_HasParent = 0;
    std::int32_t m_Row = 0;
    std::int32_t m_Col = 0;
    std::int32_t m_Index = 0;
    std::int32_t m_ParentIndex = 0;
    float m_Distance = 0.0f;  // to the destination tile's centre, map pixels
    float m_ParentDistance = 0.0f;
    std::int32_t m_MovePoints = 0;  // left after entering the tile
    std::int32_t m_StepCost = 0;
};

struct SPathFindSettings {
    std::int32_t m_TotalCost = 0;
    std::uint8_t m_Land = 1;  // without it nothing is ever added
    std::int32_t m_RiverCrossings = 0;  // spent at most one per expansion
    std::uint8_t m_AvoidRough = 0;
    std::uint8_t m_PassForeignUnits = 0;
};

class CXGPathfindHandler : public CXReadyFlags {
public:
    static constexpr int C_Max_Movable_Expansions = 100;
    static constexpr int C_Max_Path_Expansions = 600;
    static constexpr int C_Max_Built_Steps = 10;
    static constexpr int C_Whole_Map_MovePoints = 9999;
    static constexpr std::int32_t C_No_Path_Cost = 30000;
    static constexpr int C_DebugNode_Z = 950;

    CXGPathfindHandler();
    ~CXGPathfindHandler();
    CXGPathfindHandler(const CXGPathfindHandler&) = delete;
    CXGPathfindHandler& operator=(const CXGPathfindHandler&) = delete;

    // The rules it reads (objects, tile lookup, diplomacy, types and map nodes through the
    // game handler's hooks). Without one every search answers empty.
    void Set_GameHandler(const CXGameHandler* pGame) { m_pGame = pGame; }

    // Needs the map layer; writes its line to the game log.
    bool Initialize();
    bool Shutdown();

    // 4 hill or forest, 6 river without road, else 2 (also off the map or without the node).
    int Get_Tile_MovementPoint_Cost(const CXRowCol& from, const CXRowCol& to, CXID map) const;

    CXTileList F1__Get_Movable_Tiles(GOID unit, CXID map);
    CXTileList F1__Build__From_Movable_Tiles(GOID unit, const CXRowCol& target, CXID map);
    CXTileList F1__Get_Attackable_Tiles(GOID object, CXID map) const;
    CPathFindReturnData F2__Build_Entire_Shortest_Path(POID player, int movePoints, CXID map, const CXRowCol& start,
                                                       const CXRowCol& destination, bool passForeignUnits);
    CXTileList F3__Build__From_Movable_Tiles_And_F2(GOID unit, const CXRowCol& destination, CXID map,
                                                    bool passForeignUnits);
    CXList<CXPoint> Get_World_MovePoints_From_Path(const CXRowCol& start, const CXTileList& path, CXID map) const;
    bool Is_Out_Of_Distance_Movepoint_Approximation(int movePoints, const CXRowCol& a, const CXRowCol& b,
                                                    CXID map) const;

    // Inner steps, open for the tests and tools.
    bool Get_Open_Node_Highest_MP(int& index);
    bool F1__Add_Movable_Neighbour_Tiles(GOID unit, const SWMTileMovePathNode& node, bool allowed);
    bool F2__ai_Find(POID player, int movePoints, const CXRowCol& start, const CXRowCol& destination, CXID map,
                     SPathFindSettings& settings);
    bool F2__ai_Add_Neighbour_Tiles(POID player, const SWMTileMovePathNode& node, SPathFindSettings& settings);
    bool F2__Find_Open_TileNode_Closest_To_Desttile(int& index);
    CXTileList F2__ai_Extract_Calculated_Path(SPathFindSettings& settings, bool reachableOnly) const;

    // The last search, as it stands.
    const std::vector<SWMTileMovePathNode>& Get_Nodes() const;
    bool Is_Destination_Found() const { return m_Found; }

    // Debug aids, only while extended logging is on.
    void Test_Write() const;
    void Test_Mark_Nodes() const;
    void Test_Unmark_Nodes() const;
    stage::DrawNode* Get_Debug_Draw_Node() const { return m_pDebugNode.get(); }

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;
    static constexpr int C_Max_Nodes = C_Numof_Cells + 1;

    const CXWorldmapNode* Find_Map(CXID map) const;
    bool Is_Visited(const CXRowCol& tile) const;
    void Mark_Visited(const CXRowCol& tile);
    // Clears the visited grid, the node list and the open sets; takes the map's terrain table.
    void Begin_Search(const CXWorldmapNode& map, CXID mapID, const CXRowCol& start, const CXRowCol& destination);
    // Open, visited, and queued for the search in progress.
    void Add_Node(const CXRowCol& tile, const SWMTileMovePathNode* pParent, int movePoints, int stepCost);
    // What the searches ask of a tile, from one read of its terrain byte (0 off the map).
    std::uint8_t Terrain_Class(const CXRowCol& tile) const;
    // The tiles one step away, in the map's fixed order, inside the map and the rules grid.
    int Get_Neighbours(const CXRowCol& tile, std::array<CXRowCol, 6>& out) const;
    // Whether a search could ever add the tile other than as its start.
    bool Can_Be_Entered(const CXWorldmapNode& map, const CXRowCol& tile) const;
    bool Is_Foreign_Unit_At(const CXRowCol& tile, POID owner) const;
    void Close_Node(int index);
    // The open node on top of a heap, dropping closed ones; -1 when none.
    int Top_Open(std::vector<std::uint64_t>& heap);
    // The node F2__Find_Open_TileNode_Closest_To_Desttile gives, taken off its heap to be
    // expanded and closed; -1 when none is open.
    int Take_Open();
    // The node's distance to the destination, as the map's Get_Tile_Distance gives it.
    float Distance_To_Destination(const CXRowCol& tile);
    void Forget_Distances();
    // The movable-tiles search keeps its distances for later: they decide nothing there.
    void Fill_Distances() const;
    void Expand_Movable(const CXGameUnit& unit, const SWMTileMovePathNode& node, bool allowed);
    // The movable-tiles search without building its list.
    bool Run_Movable_Search(GOID unit, CXID map);
    // Not the unit's own tile and no unit on it.
    bool Is_Movable_Node(const SWMTileMovePathNode& node) const;
    bool Is_Movable_Tile(const CXRowCol& tile) const;
    // Traced back from the first node on the target; empty when the unit is not reached.
    CXTileList Steps_To(const CXRowCol& target) const;
    bool Extract_Into(SPathFindSettings& settings, bool reachableOnly, CXTileList& out) const;
    // The four passes; the path taken is left in m_BestPath. False when none is taken.
    bool Run_Long_Path(POID player, int movePoints, CXID map, const CXRowCol& start, const CXRowCol& destination,
                       bool passForeignUnits, CPathFindReturnData& result);
    const CXGameUnit* Find_Unit(GOID unit) const;

    const CXGameHandler* m_pGame = nullptr;
    const CXWorldmapNode* m_pMap = nullptr;  // of the current search
    // A tile is visited when its stamp equals the search's; no clearing between searches.
    std::array<std::uint32_t, C_Numof_Cells> m_VisitedStamp{};
    std::uint32_t m_Stamp = 0;
    // The node list is filled only by the searches; the distances of a movable-tiles search
    // are worked out when the list is read.
    mutable std::vector<SWMTileMovePathNode> m_Nodes;
    mutable bool m_DistancesPending = false;
    // Of the current search's map: its terrain bytes and size.
    const std::uint8_t* m_pTerrain = nullptr;
    int m_MapRows = 0;
    int m_MapCols = 0;
    // The part of the map inside the rules grid.
    int m_WalkRows = 0;
    int m_WalkCols = 0;
    // Open nodes of the movable-tiles search by move points left: one list per value, in
    // index order, linked through m_NextInBucket; no open node has more than m_TopBucket.
    static constexpr int C_Numof_Buckets = 256;
    std::array<int, C_Numof_Buckets> m_BucketHead{};
    std::array<int, C_Numof_Buckets> m_BucketTail{};
    std::vector<int> m_NextInBucket;
    int m_TopBucket = -1;
    int m_BucketsCleared = 0;  // lists below this are empty or in use
    // Open nodes of a long-path pass by distance: the preferred ones and the others. An entry is
    // the distance's bits above the index, so one integer comparison orders by distance, then index.
    std::vector<std::uint64_t> m_HeapPreferred;
    std::vector<std::uint64_t> m_HeapOthers;
    CXPoint m_DestinationCentre;
    // Distances to the destination, kept across the four passes of one long path: a tile's is
    // valid while its stamp equals the generation, which every long path and every lone pass
    // moves on.
    std::array<float, C_Numof_Cells> m_DistanceCache{};
    std::array<std::uint32_t, C_Numof_Cells> m_DistanceStamp{};
    std::uint32_t m_DistanceGeneration = 0;
    bool m_InLongPath = false;
    // The pass left out a tile for rough ground or for a spent river budget.
    bool m_PassLimited = false;
    // Paths of the long-path passes, kept so that only the returned copy allocates.
    CXTileList m_PassPath;
    CXTileList m_BestPath;
    CXID m_MapNodeID = 0;
    CXRowCol m_Start;
    bool m_Found = false;
    int m_DestinationIndex = 0;
    CXRowCol m_Destination;
    bool m_ByMovePoints = false;  // the movable-tiles search, else a long-path pass
    stage::Ref<stage::DrawNode> m_pDebugNode;
};

}  // namespace qv
