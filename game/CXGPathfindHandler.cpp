#include "game/CXGPathfindHandler.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/CXEngineLog.h"
#include "engine/media/CXMediaLayer.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "stage/draw_node.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

constexpr int C_Cost_Rough = 4;
constexpr int C_Cost_River = 6;
constexpr int C_Cost_Plain = 2;

struct SXLongPathPass {
    bool avoidRough;
    int riverCrossings;
};
// Rising permissiveness: the first pass that finds a way wins unless a later one is cheaper.
constexpr std::array<SXLongPathPass, 4> C_Long_Path_Passes{{{true, 0}, {false, 0}, {false, 1}, {false, 1000}}};

CXRowCol Tile_Of(const SWMTileMovePathNode& node) { return CXRowCol(node.m_Row, node.m_Col); }

int Cell_Index(const CXRowCol& tile) { return tile.row * C_TileTable_Cols + tile.col; }

// What the searches ask of a terrain byte, worked out once for all 256 of them.
constexpr std::uint8_t C_Class_Closed = 1;     // not land, or mountain or swamp
constexpr std::uint8_t C_Class_Rough = 2;      // forest, hill, or river without road
constexpr std::uint8_t C_Class_Unbridged = 4;  // river without road
constexpr std::uint8_t C_Class_Cost_Shift = 3;

constexpr std::uint8_t Terrain_Class_Of(unsigned flags) {
    using F = WXWMTileBaseData;
    const bool unbridged = (flags & F::C_River) != 0 && (flags & F::C_Road) == 0;
    const bool hillOrForest = (flags & (F::C_Hill | F::C_Forrest)) != 0;
    const bool closed = (flags & F::C_Land) == 0 || (flags & (F::C_Mountain | F::C_Swamp)) != 0;
    const int cost = hillOrForest ? C_Cost_Rough : unbridged ? C_Cost_River : C_Cost_Plain;
    return static_cast<std::uint8_t>((closed ? C_Class_Closed : 0) | (hillOrForest || unbridged ? C_Class_Rough : 0) |
                                     (unbridged ? C_Class_Unbridged : 0) | (cost << C_Class_Cost_Shift));
}

constexpr std::array<std::uint8_t, 256> Build_Terrain_Classes() {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned flags = 0; flags < 256; ++flags) classes[flags] = Terrain_Class_Of(flags);
    return classes;
}

constexpr std::array<std::uint8_t, 256> C_Terrain_Classes = Build_Terrain_Classes();
// Off the map, or a map without tiles: water.
constexpr std::uint8_t C_Class_Off_Map = Terrain_Class_Of(0);

constexpr bool Is_Closed(std::uint8_t c) { return (c & C_Class_Closed) != 0; }
constexpr bool Is_Rough(std::uint8_t c) { return (c & C_Class_Rough) != 0; }
constexpr bool Is_Unbridged(std::uint8_t c) { return (c & C_Class_Unbridged) != 0; }
constexpr int Cost_Of(std::uint8_t c) { return c >> C_Class_Cost_Shift; }

static_assert(Cost_Of(Terrain_Class_Of(WXWMTileBaseData::C_Land | WXWMTileBaseData::C_River)) == C_Cost_River);
static_assert(Cost_Of(Terrain_Class_Of(WXWMTileBaseData::C_Land | WXWMTileBaseData::C_River |
                                       WXWMTileBaseData::C_Forrest)) == C_Cost_Rough);
static_assert(!Is_Rough(Terrain_Class_Of(WXWMTileBaseData::C_Land | WXWMTileBaseData::C_River |
                                         WXWMTileBaseData::C_Road)));

}  // namespace

CXGPathfindHandler::CXGPathfindHandler() {
    // Every tile of the rules grid is added at most once, so these never grow in a search.
    m_Nodes.reserve(C_Max_Nodes);
    m_NextInBucket.reserve(C_Max_Nodes);
    m_HeapPreferred.reserve(C_Max_Nodes);
    m_HeapOthers.reserve(C_Max_Nodes);
    m_PassPath.reserve(C_Max_Nodes);
    m_BestPath.reserve(C_Max_Nodes);
}

CXGPathfindHandler::~CXGPathfindHandler() = default;

bool CXGPathfindHandler::Initialize() {
    if (Is_Ready_To_Use()) return false;
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GAME);
    if (pLayer == nullptr) return false;
    stage::DrawNode* pNode = stage::DrawNode::create();
    if (pNode == nullptr) return false;
    pNode->set_anchor({0.0f, 0.0f});
    pNode->set_visible(false);
    if (!pLayer->add_child(pNode, C_DebugNode_Z)) return false;
    if (!Enter_Ready()) {
        pNode->remove_from_parent(true);
        return false;
    }
    m_pDebugNode.reset(pNode);
    rootGame.Write_Log("Success - APP - CXGPathfindHandler::Initialize()\n\n");
    return true;
}

bool CXGPathfindHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    if (m_pDebugNode) m_pDebugNode->remove_from_parent(true);
    m_pDebugNode.reset();
    rootGame.Write_Log("Success - APP - CXGPathfindHandler::Shutdown()\n\n");
    return true;
}

// ---- Lookups ----

const CXWorldmapNode* CXGPathfindHandler::Find_Map(CXID map) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pGame->Get_AppHooks() == nullptr) return nullptr;
    return m_pGame->Get_AppHooks()->Get_Worldmap_Node(map);
}

const CXGameUnit* CXGPathfindHandler::Find_Unit(GOID unit) const {
    if (m_pGame == nullptr) return nullptr;
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(unit);
    return pUnit != nullptr && pUnit->Is_Ready_To_Use() ? pUnit : nullptr;
}

bool CXGPathfindHandler::Is_Visited(const CXRowCol& tile) const {
    return TILE_HELPERSYSTEM_ID_LEGAL(tile) && m_VisitedStamp[static_cast<std::size_t>(Cell_Index(tile))] == m_Stamp;
}

void CXGPathfindHandler::Mark_Visited(const CXRowCol& tile) {
    if (TILE_HELPERSYSTEM_ID_LEGAL(tile)) m_VisitedStamp[static_cast<std::size_t>(Cell_Index(tile))] = m_Stamp;
}

std::uint8_t CXGPathfindHandler::Terrain_Class(const CXRowCol& tile) const {
    if (m_pTerrain == nullptr || tile.row < 0 || tile.row >= m_MapRows || tile.col < 0 || tile.col >= m_MapCols)
        return C_Class_Off_Map;
    return C_Terrain_Classes[m_pTerrain[static_cast<std::size_t>(tile.row * m_MapCols + tile.col)]];
}

int CXGPathfindHandler::Get_Neighbours(const CXRowCol& tile, std::array<CXRowCol, 6>& out) const {
    // The order of Get_Surrounding_Tiles(tile, 1): NW, NE, SW, SE, N, S. A column off the map
    // counts as odd there; only a start tile can lie off it.
    const bool even = tile.col >= 0 && tile.col < m_MapCols ? (tile.col & 1) == 0 : m_pMap->Is_Column_Even(tile.col);
    const int upper = even ? tile.row - 1 : tile.row;
    const CXRowCol candidates[6] = {{upper, tile.col - 1},     {upper, tile.col + 1}, {upper + 1, tile.col - 1},
                                    {upper + 1, tile.col + 1}, {tile.row - 1, tile.col}, {tile.row + 1, tile.col}};
    int count = 0;
    for (const CXRowCol& candidate : candidates) {
        // Inside the map and the rules grid alike: tiles outside the grid could never be marked
        // visited, so they are never entered.
        if (static_cast<unsigned>(candidate.row) >= static_cast<unsigned>(m_WalkRows) ||
            static_cast<unsigned>(candidate.col) >= static_cast<unsigned>(m_WalkCols))
            continue;
        out[static_cast<std::size_t>(count++)] = candidate;
    }
    return count;
}

bool CXGPathfindHandler::Can_Be_Entered(const CXWorldmapNode& map, const CXRowCol& tile) const {
    const std::uint8_t* pTerrain = map.Get_Terrain_Flags_Table();
    if (pTerrain == nullptr) return false;
    const int cols = map.Get_Numof_Cols();
    // The bounds of Get_Neighbours and the class of Terrain_Class, for this map.
    if (static_cast<unsigned>(tile.row) >= static_cast<unsigned>(std::min(map.Get_Numof_Rows(), C_TileTable_Rows)) ||
        static_cast<unsigned>(tile.col) >= static_cast<unsigned>(std::min(cols, C_TileTable_Cols)))
        return false;
    return !Is_Closed(C_Terrain_Classes[pTerrain[static_cast<std::size_t>(tile.row * cols + tile.col)]]);
}

bool CXGPathfindHandler::Is_Foreign_Unit_At(const CXRowCol& tile, POID owner) const {
    return m_pGame->Get_GameobjectTileLookup().Is_GameUnit_Present_At_Tile(tile) &&
           !m_pGame->Is_Friendly_GameUnit_Present_At_Tile(tile, owner);
}

// ---- Costs and estimates ----

int CXGPathfindHandler::Get_Tile_MovementPoint_Cost(const CXRowCol& from, const CXRowCol& to, CXID map) const {
    if (!Is_Ready_To_Use()) return 0;
    const CXWorldmapNode* pMap = Find_Map(map);
    if (pMap == nullptr || !pMap->Is_RowCol_Within_Bounds(from) || !pMap->Is_RowCol_Within_Bounds(to))
        return C_Cost_Plain;
    if (pMap->Is_Tile_Hill(to.row, to.col) || pMap->Is_Tile_Forrest(to.row, to.col)) return C_Cost_Rough;
    if (pMap->Is_Tile_River(to.row, to.col) && !pMap->Is_Tile_Road(to.row, to.col)) return C_Cost_River;
    return C_Cost_Plain;
}

bool CXGPathfindHandler::Is_Out_Of_Distance_Movepoint_Approximation(int movePoints, const CXRowCol& a,
                                                                    const CXRowCol& b, CXID map) const {
    const CXWorldmapNode* pMap = Find_Map(map);
    if (pMap == nullptr) return false;
    const CXSize& size = pMap->Get_Tile_Size();
    const float reach = static_cast<float>(movePoints / 2 + 1) * (size.width + size.height) * 0.5f * 1.2f;
    return pMap->Get_Tile_Distance(a, b) > reach;
}

CXList<CXPoint> CXGPathfindHandler::Get_World_MovePoints_From_Path(const CXRowCol& start, const CXTileList& path,
                                                                   CXID map) const {
    CXList<CXPoint> points;
    const CXWorldmapNode* pMap = Find_Map(map);
    if (pMap == nullptr || path.empty()) return points;
    points.reserve(path.size() * 2);
    CXPoint previous = pMap->Get_Tile_Mid_Position_LUP(start);
    for (const CXRowCol& tile : path) {
        const CXPoint here = pMap->Get_Tile_Mid_Position_LUP(tile);
        points.push_back(previous.Get_Middle_Point_Between_Points(here));
        points.push_back(here);
        previous = here;
    }
    return points;
}

// ---- Search bookkeeping ----

void CXGPathfindHandler::Begin_Search(const CXWorldmapNode& map, CXID mapID, const CXRowCol& start,
                                      const CXRowCol& destination) {
    m_pMap = &map;
    // The neighbour walk needs the same ready map the plain tile questions do.
    m_pTerrain = map.Get_Terrain_Flags_Table();
    m_MapRows = m_pTerrain != nullptr ? map.Get_Numof_Rows() : 0;
    m_MapCols = m_pTerrain != nullptr ? map.Get_Numof_Cols() : 0;
    m_WalkRows = std::min(m_MapRows, C_TileTable_Rows);
    m_WalkCols = std::min(m_MapCols, C_TileTable_Cols);
    m_MapNodeID = mapID;
    m_Start = start;
    m_Destination = destination;
    m_Found = false;
    m_DestinationIndex = 0;
    if (++m_Stamp == 0) {
        // The stamp wrapped: old marks could match again.
        m_VisitedStamp.fill(0);
        m_Stamp = 1;
    }
    m_Nodes.clear();
    m_DistancesPending = false;
    m_NextInBucket.clear();
    m_TopBucket = -1;
    m_BucketsCleared = 0;
    m_HeapPreferred.clear();
    m_HeapOthers.clear();
    // Where the map's distance takes the destination's centre from.
    const CXRowCol& b = destination;
    m_DestinationCentre = map.Is_RowCol_Within_Bounds(b) && map.Has_Tiles() ? map.Get_Tile_Mid_Position_LUP(b)
                                                                           : map._Get_Tile_Mid_Position(b);
}

namespace {

// Distances are never negative, so their bits order as the values do; the lower index wins a tie,
// as a scan in list order would. The heaps keep the smallest entry on top.
std::uint64_t Open_Entry(float distance, std::int32_t index) {
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(distance)) << 32) |
           static_cast<std::uint32_t>(index);
}

std::int32_t Entry_Index(std::uint64_t entry) { return static_cast<std::int32_t>(entry & 0xffffffffu); }

// A four-way heap with the smallest entry in front: half the levels of a binary one.
constexpr std::size_t C_Heap_Ways = 4;

void Heap_Push(std::vector<std::uint64_t>& heap, std::uint64_t entry) {
    std::size_t at = heap.size();
    heap.push_back(entry);
    while (at > 0) {
        const std::size_t parent = (at - 1) / C_Heap_Ways;
        if (heap[parent] <= entry) break;
        heap[at] = heap[parent];
        at = parent;
    }
    heap[at] = entry;
}

void Heap_Pop(std::vector<std::uint64_t>& heap) {
    const std::uint64_t last = heap.back();
    heap.pop_back();
    const std::size_t size = heap.size();
    if (size == 0) return;
    std::size_t at = 0;
    for (;;) {
        const std::size_t first = at * C_Heap_Ways + 1;
        if (first >= size) break;
        std::size_t best = first;
        if (first + C_Heap_Ways <= size) {
            // All four children: the smallest without branches, which the processor would
            // guess wrong half the time. Entries are unique, so no tie arises.
            const std::uint64_t* c = &heap[first];
            const std::size_t low = c[1] < c[0] ? 1 : 0;
            const std::size_t high = c[3] < c[2] ? 3 : 2;
            best = first + (c[high] < c[low] ? high : low);
        } else {
            for (std::size_t child = first + 1; child < size; ++child)
                if (heap[child] < heap[best]) best = child;
        }
        if (last <= heap[best]) break;
        heap[at] = heap[best];
        at = best;
    }
    heap[at] = last;
}

}  // namespace

void CXGPathfindHandler::Forget_Distances() {
    if (++m_DistanceGeneration == 0) {
        m_DistanceStamp.fill(0);
        m_DistanceGeneration = 1;
    }
}

float CXGPathfindHandler::Distance_To_Destination(const CXRowCol& tile) {
    if (!m_pMap->Is_RowCol_Within_Bounds(tile) || !TILE_HELPERSYSTEM_ID_LEGAL(tile) || m_pTerrain == nullptr)
        return m_pMap->Get_Tile_Distance(tile, m_Destination);
    const auto cell = static_cast<std::size_t>(Cell_Index(tile));
    if (m_DistanceStamp[cell] == m_DistanceGeneration) return m_DistanceCache[cell];
    // The same sums in the same order as the map's distance, with the destination's centre kept.
    const CXPoint from = m_pMap->Get_Tile_Mid_Position_LUP(tile);
    const float dx = m_DestinationCentre.x - from.x;
    const float dy = m_DestinationCentre.y - from.y;
    m_DistanceStamp[cell] = m_DistanceGeneration;
    m_DistanceCache[cell] = std::sqrt(dx * dx + dy * dy);
    return m_DistanceCache[cell];
}

void CXGPathfindHandler::Add_Node(const CXRowCol& tile, const SWMTileMovePathNode* pParent, int movePoints,
                                  int stepCost) {
    // Filled in place: a node put together beside the list and copied in whole makes the
    // processor wait for its parts.
    SWMTileMovePathNode& node = m_Nodes.emplace_back();
    node.m_Open = 1;
    node.m_HasParent = pParent != nullptr ? 1 : 0;
    node.m_Row = tile.row;
    node.m_Col = tile.col;
    node.m_Index = static_cast<std::int32_t>(m_Nodes.size() - 1);
    node.m_ParentIndex = pParent != nullptr ? pParent->m_Index : 0;
    node.m_MovePoints = movePoints;
    node.m_StepCost = stepCost;
    Mark_Visited(tile);
    if (tile == m_Destination) {
        m_DestinationIndex = node.m_Index;
        m_Found = true;
    }
    if (m_ByMovePoints) {
        // Move points left never exceed the parent's, so the top list only moves down.
        m_DistancesPending = true;
        const int bucket = std::clamp(movePoints, 0, C_Numof_Buckets - 1);
        // Only the lists up to the start's move points are ever used: cleared as reached.
        for (; m_BucketsCleared <= bucket; ++m_BucketsCleared) {
            m_BucketHead[static_cast<std::size_t>(m_BucketsCleared)] = -1;
            m_BucketTail[static_cast<std::size_t>(m_BucketsCleared)] = -1;
        }
        m_NextInBucket.push_back(-1);
        if (m_BucketTail[static_cast<std::size_t>(bucket)] < 0) {
            m_BucketHead[static_cast<std::size_t>(bucket)] = node.m_Index;
        } else {
            m_NextInBucket[static_cast<std::size_t>(m_BucketTail[static_cast<std::size_t>(bucket)])] = node.m_Index;
        }
        m_BucketTail[static_cast<std::size_t>(bucket)] = node.m_Index;
        m_TopBucket = std::max(m_TopBucket, bucket);
        return;
    }
    node.m_Distance = Distance_To_Destination(tile);
    node.m_ParentDistance = pParent != nullptr ? pParent->m_Distance : 0.0f;
    const std::uint64_t entry = Open_Entry(node.m_Distance, node.m_Index);
    // Whether a node is preferred depends only on fixed fields, so it is decided once here. The
    // second heap is asked only when no preferred node is open, so it needs only the others.
    std::vector<std::uint64_t>& heap =
        node.m_HasParent != 0 && !Is_Rough(Terrain_Class(tile)) && node.m_Distance < node.m_ParentDistance
            ? m_HeapPreferred
            : m_HeapOthers;
    Heap_Push(heap, entry);
}

void CXGPathfindHandler::Fill_Distances() const {
    if (!m_DistancesPending) return;
    m_DistancesPending = false;
    // As the plain search stores them: to the destination, and the parent's.
    for (SWMTileMovePathNode& node : m_Nodes) {
        node.m_Distance = m_pMap->Get_Tile_Distance(Tile_Of(node), m_Destination);
        if (node.m_HasParent != 0)
            node.m_ParentDistance = m_Nodes[static_cast<std::size_t>(node.m_ParentIndex)].m_Distance;
    }
}

const std::vector<SWMTileMovePathNode>& CXGPathfindHandler::Get_Nodes() const {
    Fill_Distances();
    return m_Nodes;
}

void CXGPathfindHandler::Close_Node(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_Nodes.size())
        m_Nodes[static_cast<std::size_t>(index)].m_Open = 0;
}

int CXGPathfindHandler::Top_Open(std::vector<std::uint64_t>& heap) {
    while (!heap.empty() && m_Nodes[static_cast<std::size_t>(Entry_Index(heap.front()))].m_Open == 0) {
        Heap_Pop(heap);
    }
    return heap.empty() ? -1 : Entry_Index(heap.front());
}

bool CXGPathfindHandler::Get_Open_Node_Highest_MP(int& index) {
    if (!Is_Ready_To_Use() || !m_ByMovePoints) return false;
    // Closed nodes leave the front of their list only here.
    while (m_TopBucket >= 0) {
        int& head = m_BucketHead[static_cast<std::size_t>(m_TopBucket)];
        while (head >= 0 && m_Nodes[static_cast<std::size_t>(head)].m_Open == 0)
            head = m_NextInBucket[static_cast<std::size_t>(head)];
        if (head >= 0) {
            index = head;
            return true;
        }
        m_BucketTail[static_cast<std::size_t>(m_TopBucket)] = -1;
        --m_TopBucket;
    }
    return false;
}

int CXGPathfindHandler::Take_Open() {
    std::vector<std::uint64_t>* pHeap = &m_HeapPreferred;
    int top = Top_Open(m_HeapPreferred);
    if (top < 0) {
        pHeap = &m_HeapOthers;
        top = Top_Open(m_HeapOthers);
    }
    // It is closed once expanded: off its heap now rather than at the next look.
    if (top >= 0) Heap_Pop(*pHeap);
    return top;
}

bool CXGPathfindHandler::F2__Find_Open_TileNode_Closest_To_Desttile(int& index) {
    if (!Is_Ready_To_Use() || m_ByMovePoints) return false;
    int top = Top_Open(m_HeapPreferred);
    if (top < 0) top = Top_Open(m_HeapOthers);
    if (top < 0) return false;
    index = top;
    return true;
}

// ---- Movable tiles ----

bool CXGPathfindHandler::F1__Add_Movable_Neighbour_Tiles(GOID unit, const SWMTileMovePathNode& node, bool allowed) {
    const CXGameUnit* pUnit = Find_Unit(unit);
    if (!Is_Ready_To_Use() || m_pMap == nullptr || pUnit == nullptr || !m_ByMovePoints) return false;
    Expand_Movable(*pUnit, node, allowed);
    return true;
}

void CXGPathfindHandler::Expand_Movable(const CXGameUnit& unit, const SWMTileMovePathNode& node, bool allowed) {
    const CXGameUnit* pUnit = &unit;
    // The node may live in the list that grows below.
    const SWMTileMovePathNode parent = node;
    const CXGameobjectTileLookup& lookup = m_pGame->Get_GameobjectTileLookup();
    std::array<CXRowCol, 6> around;
    const int count = Get_Neighbours(Tile_Of(parent), around);
    for (int i = 0; i < count; ++i) {
        const CXRowCol& tile = around[static_cast<std::size_t>(i)];
        // Every test here only skips the tile, so the cheapest and likeliest come first.
        if (Is_Visited(tile) || !allowed) continue;
        const std::uint8_t terrain = Terrain_Class(tile);
        if (Is_Closed(terrain) || Is_Foreign_Unit_At(tile, pUnit->m_Owner)) continue;
        if (lookup.Is_GameBuilding_Present_At_Tile(tile)) continue;
        const int cost = Cost_Of(terrain);
        const int left = parent.m_MovePoints - cost;
        // One step to a neighbour is always possible while any move point remains.
        if (left < 0 && !m_pMap->Is_Neighbour_Tiles(pUnit->m_Tile, tile)) continue;
        Add_Node(tile, &parent, std::max(left, 0), cost);
    }
}

bool CXGPathfindHandler::Run_Movable_Search(GOID unit, CXID map) {
    const CXWorldmapNode* pMap = Find_Map(map);
    const CXGameUnit* pUnit = Find_Unit(unit);
    if (pMap == nullptr || pUnit == nullptr || pUnit->m_MovePoints == 0) return false;
    m_ByMovePoints = true;
    // No destination: the distances stored are never used.
    Begin_Search(*pMap, map, pUnit->m_Tile, CXRowCol(0, 0));
    Add_Node(pUnit->m_Tile, nullptr, pUnit->m_MovePoints, 0);
    Expand_Movable(*pUnit, m_Nodes.front(), true);
    Close_Node(0);
    for (int i = 0; i < C_Max_Movable_Expansions; ++i) {
        int index = 0;
        if (!Get_Open_Node_Highest_MP(index)) break;
        Expand_Movable(*pUnit, m_Nodes[static_cast<std::size_t>(index)], true);
        Close_Node(index);
    }
    return true;
}

bool CXGPathfindHandler::Is_Movable_Node(const SWMTileMovePathNode& node) const {
    const CXRowCol tile = Tile_Of(node);
    // Own units can be passed but not stopped on.
    return !(tile == m_Start) && !m_pGame->Get_GameobjectTileLookup().Is_GameUnit_Present_At_Tile(tile);
}

bool CXGPathfindHandler::Is_Movable_Tile(const CXRowCol& tile) const {
    return std::any_of(m_Nodes.begin(), m_Nodes.end(), [&](const SWMTileMovePathNode& node) {
        return Tile_Of(node) == tile && Is_Movable_Node(node);
    });
}

CXTileList CXGPathfindHandler::F1__Get_Movable_Tiles(GOID unit, CXID map) {
    CXTileList tiles;
    if (!Run_Movable_Search(unit, map)) return tiles;
    tiles.reserve(m_Nodes.size());
    for (const SWMTileMovePathNode& node : m_Nodes)
        if (Is_Movable_Node(node)) tiles.push_back(Tile_Of(node));
    return tiles;
}

CXTileList CXGPathfindHandler::Steps_To(const CXRowCol& target) const {
    const auto found = std::find_if(m_Nodes.begin(), m_Nodes.end(),
                                    [&](const SWMTileMovePathNode& node) { return Tile_Of(node) == target; });
    if (found == m_Nodes.end()) return CXTileList();
    // Count first so that the list is allocated once.
    std::array<CXRowCol, C_Max_Built_Steps> trace;
    int count = 0;
    const SWMTileMovePathNode* pNode = &*found;
    while (count < C_Max_Built_Steps && !(Tile_Of(*pNode) == m_Start)) {
        trace[static_cast<std::size_t>(count++)] = Tile_Of(*pNode);
        pNode = &m_Nodes[static_cast<std::size_t>(pNode->m_ParentIndex)];
    }
    // A cut-off trace would start away from the unit: no steps rather than a jump.
    if (!(Tile_Of(*pNode) == m_Start)) return CXTileList();
    CXTileList steps(trace.rbegin() + (C_Max_Built_Steps - count), trace.rend());
    return steps;
}

CXTileList CXGPathfindHandler::F1__Build__From_Movable_Tiles(GOID unit, const CXRowCol& target, CXID map) {
    if (!Run_Movable_Search(unit, map) || !Is_Movable_Tile(target)) return CXTileList();
    return Steps_To(target);
}

// ---- Attackable tiles ----

CXTileList CXGPathfindHandler::F1__Get_Attackable_Tiles(GOID object, CXID map) const {
    const CXWorldmapNode* pMap = Find_Map(map);
    if (pMap == nullptr) return CXTileList();
    const CXGameObject* pObject = m_pGame->Get_GameObject(object);
    if (pObject == nullptr || !pObject->Is_Ready_To_Use() || pObject->m_FoughtThisTurn) return CXTileList();
    const CXGameObjectTypeHandler* pTypes = m_pGame->Get_GameObjectTypeHandler();
    if (pTypes == nullptr) return CXTileList();
    CXTileListFixed candidates;
    if (pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING) {
        if (pTypes->Get_GameBuildingType_Pointer_By_ID(pObject->m_TypeID) == nullptr) return CXTileList();
        pMap->Get_Surrounding_Tiles(pObject->m_Tile, 1, candidates);
    } else if (pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT) {
        const CXGameUnitType* pType = pTypes->Get_GameUnitType_Pointer_By_ID(pObject->m_TypeID);
        // The vision shape of that range: mountains hide what lies behind them from a shot too.
        if (pType == nullptr ||
            !m_pGame->Get_VisionHandler().Get_GameObject_Vision(pObject->m_Tile, pType->m_AttackRange, candidates)) {
            return CXTileList();
        }
    }
    CXTileList tiles;
    tiles.reserve(static_cast<std::size_t>(candidates.Get_Numof_Tiles()));
    const CXDiplomacyHandler& diplomacy = m_pGame->Get_DiplomacyHandler();
    for (const CXRowCol& tile : candidates) {
        if (!pMap->Is_RowCol_Within_Bounds(tile) || !m_pGame->Is_GameUnit_Present_At_Tile(tile)) continue;
        const CXGameUnit* pTarget = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(tile));
        if (pTarget == nullptr || !diplomacy.Is_At_War(pTarget->m_Owner, pObject->m_Owner)) continue;
        tiles.push_back(tile);
    }
    return tiles;
}

// ---- Long paths ----

bool CXGPathfindHandler::F2__ai_Add_Neighbour_Tiles(POID player, const SWMTileMovePathNode& node,
                                                    SPathFindSettings& settings) {
    if (!Is_Ready_To_Use() || m_pMap == nullptr || m_ByMovePoints) return false;
    const SWMTileMovePathNode parent = node;
    const int budget = settings.m_RiverCrossings;
    bool crossed = false;
    std::array<CXRowCol, 6> around;
    const int count = Get_Neighbours(Tile_Of(parent), around);
    for (int i = 0; i < count; ++i) {
        const CXRowCol& tile = around[static_cast<std::size_t>(i)];
        // Every test here only skips the tile, so the cheapest and likeliest come first.
        if (Is_Visited(tile) || settings.m_Land == 0) continue;
        const std::uint8_t terrain = Terrain_Class(tile);
        if (settings.m_AvoidRough != 0 && Is_Rough(terrain)) {
            m_PassLimited = true;
            continue;
        }
        if (Is_Closed(terrain)) continue;
        if (settings.m_PassForeignUnits == 0 && Is_Foreign_Unit_At(tile, player)) continue;
        if (Is_Unbridged(terrain)) {
            if (budget < 1) {
                m_PassLimited = true;
                continue;
            }
            crossed = true;
        }
        const int cost = Cost_Of(terrain);
        Add_Node(tile, &parent, parent.m_MovePoints - cost, cost);
    }
    // One crossing is spent per expansion, however many river tiles it added.
    if (crossed && settings.m_RiverCrossings > 0) --settings.m_RiverCrossings;
    return true;
}

bool CXGPathfindHandler::F2__ai_Find(POID player, int movePoints, const CXRowCol& start, const CXRowCol& destination,
                                     CXID map, SPathFindSettings& settings) {
    const CXWorldmapNode* pMap = Find_Map(map);
    if (pMap == nullptr || movePoints <= 0) return false;
    m_ByMovePoints = false;
    // The passes of one long path share map and destination, and so their distances.
    if (!m_InLongPath) Forget_Distances();
    Begin_Search(*pMap, map, start, destination);
    m_PassLimited = false;
    Add_Node(start, nullptr, movePoints, 0);
    for (int i = 0; i < C_Max_Path_Expansions && !m_Found; ++i) {
        // With nothing open the remaining rounds would change nothing.
        const int index = Take_Open();
        if (index < 0) break;
        F2__ai_Add_Neighbour_Tiles(player, m_Nodes[static_cast<std::size_t>(index)], settings);
        Close_Node(index);
    }
    return m_Found;
}

bool CXGPathfindHandler::Extract_Into(SPathFindSettings& settings, bool reachableOnly, CXTileList& out) const {
    settings.m_TotalCost = 0;
    out.clear();
    if (!Is_Ready_To_Use() || !m_Found || static_cast<std::size_t>(m_DestinationIndex) >= m_Nodes.size())
        return false;
    const SWMTileMovePathNode* pNode = &m_Nodes[static_cast<std::size_t>(m_DestinationIndex)];
    if (pNode->m_HasParent == 0) return false;
    for (std::size_t visited = 0; visited < m_Nodes.size() && !(Tile_Of(*pNode) == m_Start); ++visited) {
        settings.m_TotalCost += pNode->m_StepCost;
        // The move points fall along the way, so the covered part is the start side.
        if (!reachableOnly || pNode->m_MovePoints >= 0) out.push_back(Tile_Of(*pNode));
        pNode = &m_Nodes[static_cast<std::size_t>(pNode->m_ParentIndex)];
    }
    std::reverse(out.begin(), out.end());
    return true;
}

CXTileList CXGPathfindHandler::F2__ai_Extract_Calculated_Path(SPathFindSettings& settings, bool reachableOnly) const {
    CXTileList path;
    Extract_Into(settings, reachableOnly, path);
    return path;
}

bool CXGPathfindHandler::Run_Long_Path(POID player, int movePoints, CXID map, const CXRowCol& start,
                                       const CXRowCol& destination, bool passForeignUnits,
                                       CPathFindReturnData& result) {
    result.m_TotalCost = C_No_Path_Cost;
    m_BestPath.clear();
    Forget_Distances();
    m_InLongPath = true;
    bool first = true;
    bool taken = false;
    for (const SXLongPathPass& pass : C_Long_Path_Passes) {
        SPathFindSettings settings;
        settings.m_AvoidRough = pass.avoidRough ? 1 : 0;
        settings.m_RiverCrossings = pass.riverCrossings;
        settings.m_PassForeignUnits = passForeignUnits ? 1 : 0;
        m_PassPath.clear();
        if (F2__ai_Find(player, movePoints, start, destination, map, settings))
            Extract_Into(settings, true, m_PassPath);
        const bool take = !m_PassPath.empty() && (first || settings.m_TotalCost < result.m_TotalCost);
        first = false;
        if (take) {
            taken = true;
            m_BestPath.swap(m_PassPath);
            result.m_DestinationReached = m_BestPath.Is_In_List(destination) ? 1 : 0;
            result.m_EndTile = result.m_DestinationReached != 0 ? destination : m_BestPath.back();
            result.m_TotalCost = settings.m_TotalCost;
            result.m_ReachableThisTurn = movePoints >= settings.m_TotalCost ? 1 : 0;
        }
        // A pass that never met rough ground or a river it had to leave would be run again,
        // node for node, by every later pass: none of them could be taken.
        if (!m_PassLimited) break;
    }
    m_InLongPath = false;
    return taken;
}

CPathFindReturnData CXGPathfindHandler::F2__Build_Entire_Shortest_Path(POID player, int movePoints, CXID map,
                                                                       const CXRowCol& start,
                                                                       const CXRowCol& destination,
                                                                       bool passForeignUnits) {
    CPathFindReturnData result;
    if (Find_Map(map) == nullptr) return result;
    if (Run_Long_Path(player, movePoints, map, start, destination, passForeignUnits, result))
        result.m_Path.assign(m_BestPath.begin(), m_BestPath.end());
    return result;
}

CXTileList CXGPathfindHandler::F3__Build__From_Movable_Tiles_And_F2(GOID unit, const CXRowCol& destination, CXID map,
                                                                    bool passForeignUnits) {
    const CXGameUnit* pUnit = Find_Unit(unit);
    const CXWorldmapNode* pMap = Find_Map(map);
    // A tile no search enters is never reached: both searches would run to their limits for nothing.
    if (pUnit == nullptr || pMap == nullptr || !Can_Be_Entered(*pMap, destination) || !Run_Movable_Search(unit, map))
        return CXTileList();
    if (std::none_of(m_Nodes.begin(), m_Nodes.end(), [&](const SWMTileMovePathNode& n) { return Is_Movable_Node(n); }))
        return CXTileList();
    if (Is_Movable_Tile(destination)) return Steps_To(destination);
    CPathFindReturnData way;
    if (!Run_Long_Path(pUnit->m_Owner, pUnit->m_MovePoints, map, pUnit->m_Tile, destination, passForeignUnits, way))
        return CXTileList();
    const CXRowCol end = m_BestPath.back();
    // The long path used the node list: search the unit's tiles again.
    Run_Movable_Search(unit, map);
    if (Is_Movable_Tile(end)) return Steps_To(end);
    bool any = false;
    CXRowCol nearest;
    float best = 0.0f;
    for (const SWMTileMovePathNode& node : m_Nodes) {
        if (!Is_Movable_Node(node)) continue;
        const float distance = pMap->Get_Tile_Distance(end, Tile_Of(node));
        if (!any || distance < best) {
            any = true;
            best = distance;
            nearest = Tile_Of(node);
        }
    }
    return any ? Steps_To(nearest) : CXTileList();
}

// ---- Debug aids ----

void CXGPathfindHandler::Test_Write() const {
    if (!Is_Ready_To_Use() || !Is_Extended_Logging_On()) return;
    Fill_Distances();
    for (const SWMTileMovePathNode& node : m_Nodes) {
        CXString line;
        const int hasParent = node.m_HasParent != 0 ? 1 : 0;
        line += node.m_Row;
        line += ",";
        line += node.m_Col;
        line += " - ";
        line += hasParent;
        line += ",";
        line += node.m_Distance;
        line += ",\n";
        Write_Log_Test(line);
    }
}

void CXGPathfindHandler::Test_Mark_Nodes() const {
    if (!Is_Ready_To_Use() || !Is_Extended_Logging_On() || !m_pDebugNode || m_pMap == nullptr) return;
    for (const SWMTileMovePathNode& node : m_Nodes) {
        const CXPoint centre = m_pMap->Get_Tile_Mid_Position_LUP(Tile_Of(node));
        const stage::Color4F colour = node.m_Open != 0 ? stage::Color4F{0, 1, 0, 1} : stage::Color4F{1, 0, 0, 1};
        m_pDebugNode->add_dot({centre.x - 16.0f, centre.y + 16.0f}, 5.0f, colour);
    }
    m_pDebugNode->set_visible(true);
}

void CXGPathfindHandler::Test_Unmark_Nodes() const {
    if (!Is_Ready_To_Use() || !m_pDebugNode) return;
    m_pDebugNode->clear();
    m_pDebugNode->set_visible(false);
}

}  // namespace qv
