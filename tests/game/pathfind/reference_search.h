/*
 * Grows a search tree tile by tile over the map, either outward by the move points a unit has left
 * or toward a destination by distance, and reads paths back by following parent indexes. Both
 * kinds of search share one node list and one visited grid: Begin clears them, Add appends a node,
 * and the expand methods add a node's neighbours as children and leave closing it to the caller.
 * Steps and Movable_List read whatever search ran last, so a movable search for the same unit must
 * come directly before them. Long_Path overwrites that state.
 */
#pragma once
// The searches written the plain way: a cleared grid, a growing node list, a linear scan for the
// next node and every terrain flag asked of the map. The handler's fast paths must give exactly
// the same nodes and lists; the benchmarks time both.
#include <algorithm>
#include <array>
#include <vector>

#include "game/CPathFindReturnData.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"

namespace pf_test {

class ReferenceSearch {
public:
    ReferenceSearch(const qv::CXWorldmapNode& map, const qv::CXGameHandler& game) : m_Map(map), m_Game(game) {}

    // A node's position equals its m_Index, and parent links are such positions, so a finished
    // node is closed through m_Open and stays in place.
    std::vector<qv::SWMTileMovePathNode> m_Nodes;
    bool m_Found = false;
    // Zero is also the index of the start, so this says something only together with m_Found.
    int m_DestIndex = 0;

    // Expands the open node with the most points left, up to 100 times after the start itself. The
    // (0, 0) destination merely fills the distance fields, which this search does not read.
    void Movable(const qv::CXGameUnit& unit) {
        Begin(unit.m_Tile, qv::CXRowCol(0, 0));
        Add(unit.m_Tile, nullptr, unit.m_MovePoints, 0);
        Expand_Movable(unit, 0);
        m_Nodes[0].m_Open = 0;
        for (int i = 0; i < 100; ++i) {
            int best = -1;
            for (std::size_t n = 0; n < m_Nodes.size(); ++n) {
                if (m_Nodes[n].m_Open == 0) continue;
                // The strict comparison leaves a tie with the lower index, which fixes the node
                // order that Movable_List hands on.
                if (best < 0 || m_Nodes[n].m_MovePoints > m_Nodes[static_cast<std::size_t>(best)].m_MovePoints)
                    best = static_cast<int>(n);
            }
            if (best < 0) break;
            Expand_Movable(unit, best);
            // Expanding may have moved the vector's storage, so the node is looked up again by
            // index.
            m_Nodes[static_cast<std::size_t>(best)].m_Open = 0;
        }
    }

    // One long-path pass; the path as extracted with the reachable-only flag.
    qv::CXTileList Pass(qv::POID player, int movePoints, const qv::CXRowCol& start, const qv::CXRowCol& dest,
                        qv::SPathFindSettings& settings) {
        if (movePoints <= 0) return {};
        Begin(start, dest);
        Add(start, nullptr, movePoints, 0);
        for (int i = 0; i < 600; ++i) {
            int best = -1;
            // Open nodes that came nearer to the destination than their parent and are not rough
            // go first. The start has no parent, so the first round falls through to the second
            // scan.
            for (std::size_t n = 0; n < m_Nodes.size(); ++n) {
                const qv::SWMTileMovePathNode& node = m_Nodes[n];
                if (node.m_Open == 0 || node.m_HasParent == 0 || Rough(Tile(node)) ||
                    !(node.m_Distance < node.m_ParentDistance))
                    continue;
                if (best < 0 || node.m_Distance < m_Nodes[static_cast<std::size_t>(best)].m_Distance)
                    best = static_cast<int>(n);
            }
            // With no such node left, the nearest open one is taken whatever its terrain or
            // direction; this leads the search around obstacles.
            if (best < 0) {
                for (std::size_t n = 0; n < m_Nodes.size(); ++n) {
                    if (m_Nodes[n].m_Open == 0) continue;
                    if (best < 0 || m_Nodes[n].m_Distance < m_Nodes[static_cast<std::size_t>(best)].m_Distance)
                        best = static_cast<int>(n);
                }
            }
            if (best >= 0) {
                Expand_Pass(player, best, settings);
                m_Nodes[static_cast<std::size_t>(best)].m_Open = 0;
            }
            // Tested after the whole ring was expanded, so neighbours that follow the destination
            // in the ring are in the node list too.
            if (m_Found) break;
        }
        settings.m_TotalCost = 0;
        // A start equal to the destination counts as found but has no parent, and so gives an
        // empty path at cost 0.
        if (!m_Found || m_Nodes[static_cast<std::size_t>(m_DestIndex)].m_HasParent == 0) return {};
        qv::CXTileList reachable;
        int index = m_DestIndex;
        // The walk runs from the destination back to the start; the node count bounds it.
        for (std::size_t v = 0; v < m_Nodes.size(); ++v) {
            const qv::SWMTileMovePathNode& node = m_Nodes[static_cast<std::size_t>(index)];
            if (Tile(node) == m_Start) break;
            settings.m_TotalCost += node.m_StepCost;
            // The cost covers the whole way, the list only what the points pay for: with 4 points
            // and three plain tiles at 2 each, the nodes hold 2, 0 and -2, so two tiles are listed
            // and the cost is 6.
            if (node.m_MovePoints >= 0) reachable.insert(reachable.begin(), Tile(node));
            index = node.m_ParentIndex;
        }
        return reachable;
    }

    // The tiles of the last movable search a unit may stop on, in node order.
    qv::CXTileList Movable_List(const qv::CXRowCol& unitTile) const {
        qv::CXTileList tiles;
        for (const qv::SWMTileMovePathNode& node : m_Nodes) {
            // The search passes through friendly units, but a tile holding any unit is no place to
            // stop.
            if (!(Tile(node) == unitTile) && !m_Game.Is_GameUnit_Present_At_Tile(Tile(node))) tiles.push_back(Tile(node));
        }
        return tiles;
    }

    qv::CXTileList Movable_Tiles(const qv::CXGameUnit& unit) {
        // Without this test a unit with no points would still get its neighbours, which
        // Expand_Movable admits at any price.
        if (unit.m_MovePoints == 0) return {};
        Movable(unit);
        return Movable_List(unit.m_Tile);
    }

    // The steps of the last movable search to a tile of its list, at most ten.
    qv::CXTileList Steps(const qv::CXGameUnit& unit, const qv::CXRowCol& target) const {
        const qv::CXTileList movable = Movable_List(unit.m_Tile);
        // Membership in the list also guarantees that the scan below finds a node.
        if (std::find(movable.begin(), movable.end(), target) == movable.end()) return {};
        std::size_t n = 0;
        while (!(Tile(m_Nodes[n]) == target)) ++n;
        qv::CXTileList steps;
        for (int i = 0; i < 10 && !(Tile(m_Nodes[n]) == unit.m_Tile); ++i) {
            steps.insert(steps.begin(), Tile(m_Nodes[n]));
            n = static_cast<std::size_t>(m_Nodes[n].m_ParentIndex);
        }
        // A way longer than ten steps has not arrived at the unit here and gives nothing rather
        // than its last part.
        if (!(Tile(m_Nodes[n]) == unit.m_Tile)) return {};
        return steps;
    }

    qv::CXTileList Steps_To_Movable(const qv::CXGameUnit& unit, const qv::CXRowCol& target) {
        if (unit.m_MovePoints == 0) return {};
        Movable(unit);
        return Steps(unit, target);
    }

    // The four passes, the first path taken and a later one only when strictly cheaper.
    qv::CPathFindReturnData Long_Path(qv::POID player, int movePoints, const qv::CXRowCol& start,
                                      const qv::CXRowCol& dest, bool passForeignUnits) {
        struct PassSetting {
            bool avoidRough;
            int rivers;
        };
        // Each pass loosens the terrain rule: no rough tiles, then hills and forests, then one
        // river crossing, then up to 1000.
        const PassSetting passes[] = {{true, 0}, {false, 0}, {false, 1}, {false, 1000}};
        qv::CPathFindReturnData result;
        result.m_TotalCost = 30000;
        bool first = true;
        for (const PassSetting& pass : passes) {
            // Made anew for each pass, because Expand_Pass counts the river crossings down.
            qv::SPathFindSettings settings;
            settings.m_AvoidRough = pass.avoidRough ? 1 : 0;
            settings.m_RiverCrossings = pass.rivers;
            settings.m_PassForeignUnits = passForeignUnits ? 1 : 0;
            const qv::CXTileList path = Pass(player, movePoints, start, dest, settings);
            // A pass that finds no way sets the cost to 0 and would look cheapest without the
            // empty test. Once the first pass is over, a path must cost less than 30000 even if
            // none was taken yet.
            const bool take = !path.empty() && (first || settings.m_TotalCost < result.m_TotalCost);
            first = false;
            if (!take) continue;
            result.m_Path = path;
            // The path holds only affordable tiles, so a destination that was found but lies out
            // of range counts as not reached, and the end tile is the last one the points cover.
            result.m_DestinationReached = std::find(path.begin(), path.end(), dest) != path.end() ? 1 : 0;
            result.m_EndTile = result.m_DestinationReached != 0 ? dest : path.back();
            result.m_TotalCost = settings.m_TotalCost;
            result.m_ReachableThisTurn = movePoints >= settings.m_TotalCost ? 1 : 0;
        }
        return result;
    }

    // This turn's steps toward a tile that may be far away.
    qv::CXTileList This_Turn_Toward(const qv::CXGameUnit& unit, const qv::CXRowCol& dest, bool passForeignUnits) {
        const qv::CXTileList reachable = Movable_Tiles(unit);
        if (reachable.empty()) return {};
        if (std::find(reachable.begin(), reachable.end(), dest) != reachable.end()) return Steps(unit, dest);
        const qv::CPathFindReturnData way = Long_Path(unit.m_Owner, unit.m_MovePoints, unit.m_Tile, dest, passForeignUnits);
        if (way.m_Path.empty()) return {};
        const qv::CXRowCol end = way.m_Path.back();
        // Long_Path has replaced the nodes, so the movable search runs again before Steps can read
        // them.
        const qv::CXTileList movable = Movable_Tiles(unit);
        if (std::find(movable.begin(), movable.end(), end) != movable.end()) return Steps(unit, end);
        qv::CXRowCol nearest = movable.front();
        for (const qv::CXRowCol& tile : movable) {
            // Equal distances keep the tile that was found first.
            if (m_Map.Get_Tile_Distance(end, tile) < m_Map.Get_Tile_Distance(end, nearest)) nearest = tile;
        }
        return Steps(unit, nearest);
    }

private:
    static qv::CXRowCol Tile(const qv::SWMTileMovePathNode& node) { return {node.m_Row, node.m_Col}; }

    void Begin(const qv::CXRowCol& start, const qv::CXRowCol& dest) {
        m_Start = start;
        m_Dest = dest;
        m_Found = false;
        m_DestIndex = 0;
        m_Nodes.clear();
        for (auto& row : m_Visited) row.fill(false);
    }

    bool Rough(const qv::CXRowCol& t) const {
        return m_Map.Is_Tile_Forrest(t.row, t.col) || m_Map.Is_Tile_Hill(t.row, t.col) ||
               (m_Map.Is_Tile_River(t.row, t.col) && !m_Map.Is_Tile_Road(t.row, t.col));
    }
    bool Blocked_Terrain(const qv::CXRowCol& t) const {
        return !m_Map.Is_Tile_Land(t.row, t.col) || m_Map.Is_Tile_Mountain(t.row, t.col) ||
               m_Map.Is_Tile_Swamp(t.row, t.col);
    }
    // Hill and forest are asked first, so a forest with a river costs 4, not 6. A road lowers only
    // the river's price, to 2.
    int Cost(const qv::CXRowCol& t) const {
        if (m_Map.Is_Tile_Hill(t.row, t.col) || m_Map.Is_Tile_Forrest(t.row, t.col)) return 4;
        if (m_Map.Is_Tile_River(t.row, t.col) && !m_Map.Is_Tile_Road(t.row, t.col)) return 6;
        return 2;
    }
    bool Foreign_Unit(const qv::CXRowCol& t, qv::POID owner) const {
        return m_Game.Is_GameUnit_Present_At_Tile(t) && !m_Game.Is_Friendly_GameUnit_Present_At_Tile(t, owner);
    }

    void Add(const qv::CXRowCol& t, const qv::SWMTileMovePathNode* pParent, int movePoints, int cost) {
        qv::SWMTileMovePathNode node;
        node.m_Open = 1;
        node.m_HasParent = pParent != nullptr ? 1 : 0;
        node.m_Row = t.row;
        node.m_Col = t.col;
        node.m_Index = static_cast<int>(m_Nodes.size());
        node.m_ParentIndex = pParent != nullptr ? pParent->m_Index : 0;
        node.m_Distance = m_Map.Get_Tile_Distance(t, m_Dest);
        node.m_ParentDistance = pParent != nullptr ? pParent->m_Distance : 0.0f;
        node.m_MovePoints = movePoints;
        node.m_StepCost = cost;
        m_Nodes.push_back(node);
        m_Visited[static_cast<std::size_t>(t.row)][static_cast<std::size_t>(t.col)] = true;
        if (t == m_Dest) {
            m_DestIndex = node.m_Index;
            m_Found = true;
        }
    }

    void Expand_Movable(const qv::CXGameUnit& unit, int index) {
        // A copy, because Add grows m_Nodes and would leave a pointer or reference into it
        // dangling.
        const qv::SWMTileMovePathNode parent = m_Nodes[static_cast<std::size_t>(index)];
        for (const qv::CXRowCol& t : m_Map.Get_Surrounding_Tiles(Tile(parent), 1)) {
            // The bounds test must come first, since the tile indexes the visited grid next.
            if (!m_Map.Is_RowCol_Within_Bounds(t) || Foreign_Unit(t, unit.m_Owner)) continue;
            if (m_Visited[static_cast<std::size_t>(t.row)][static_cast<std::size_t>(t.col)]) continue;
            if (Blocked_Terrain(t) || m_Game.Is_GameBuilding_Present_At_Tile(t)) continue;
            const int left = parent.m_MovePoints - Cost(t);
            // Tiles next to the unit are admitted even when too dear: with 2 points a neighbouring
            // hill at 4 leaves -2, stored as 0 below.
            if (left < 0 && !m_Map.Is_Neighbour_Tiles(unit.m_Tile, t)) continue;
            Add(t, &parent, std::max(left, 0), Cost(t));
        }
    }

    void Expand_Pass(qv::POID player, int index, qv::SPathFindSettings& settings) {
        const qv::SWMTileMovePathNode parent = m_Nodes[static_cast<std::size_t>(index)];
        // Read once for the whole ring, so several river tiles entered from one node use up a
        // single crossing.
        const int budget = settings.m_RiverCrossings;
        bool crossed = false;
        for (const qv::CXRowCol& t : m_Map.Get_Surrounding_Tiles(Tile(parent), 1)) {
            if (!m_Map.Is_RowCol_Within_Bounds(t)) continue;
            const bool blocked = settings.m_PassForeignUnits == 0 && Foreign_Unit(t, player);
            if (settings.m_AvoidRough != 0 && Rough(t)) continue;
            if (blocked || m_Visited[static_cast<std::size_t>(t.row)][static_cast<std::size_t>(t.col)]) continue;
            if (settings.m_Land == 0 || Blocked_Terrain(t)) continue;
            if (m_Map.Is_Tile_River(t.row, t.col) && !m_Map.Is_Tile_Road(t.row, t.col)) {
                if (budget < 1) continue;
                crossed = true;
            }
            // Points may go below zero here, unlike in Expand_Movable; Pass uses the sign to cut
            // the path.
            Add(t, &parent, parent.m_MovePoints - Cost(t), Cost(t));
        }
        if (crossed && settings.m_RiverCrossings > 0) --settings.m_RiverCrossings;
    }

    const qv::CXWorldmapNode& m_Map;
    const qv::CXGameHandler& m_Game;
    qv::CXRowCol m_Start;
    qv::CXRowCol m_Dest;
    // Rows first, then columns. Add does not check its tile, so a start must already lie inside
    // the grid.
    std::array<std::array<bool, 82>, 44> m_Visited{};
};

}  // namespace pf_test
