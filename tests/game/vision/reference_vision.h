#pragma once
// A plain reference of what a unit sees: the shadow rules written out tile by tile and applied
// until nothing changes, with no slot tables and no ring order; and a player's grid built from
// it by a walk of the object table. The vision handler's fast paths must give the same tiles
// and grids; the tests hold them to it and the benchmarks time both.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "worldmap/CXTileArea.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/QVGridLimits.h"

namespace vision_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

enum Dir { N = 0, NE = 1, SE = 2, S = 3, SW = 4, NW = 5 };

// Odd columns sit half a tile lower; parity is worked out for any column, on the map or not.
inline CXRowCol Step(const CXRowCol& tile, int dir) {
    static constexpr CXRowCol kEven[6] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}};
    static constexpr CXRowCol kOdd[6] = {{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
    const bool even = ((tile.col % 2) + 2) % 2 == 0;
    const CXRowCol& d = even ? kEven[((dir % 6) + 6) % 6] : kOdd[((dir % 6) + 6) % 6];
    return CXRowCol(tile.row + d.row, tile.col + d.col);
}

// a steps toward x, then b steps toward y.
inline CXRowCol Walk(CXRowCol tile, int a, int x, int b = 0, int y = 0) {
    for (int i = 0; i < a; ++i) tile = Step(tile, x);
    for (int i = 0; i < b; ++i) tile = Step(tile, y);
    return tile;
}

// a(D + da) + b(D + db) for a direction D.
struct Expr {
    int a;
    int da;
    int b;
    int db;
    CXRowCol At(const CXRowCol& centre, int d) const { return Walk(centre, a, d + da, b, d + db); }
    int Ring() const { return a + b; }
};

struct Rule {
    Expr blocker;
    std::vector<Expr> shadow;
    bool single;  // a single blocker of ring 1 or 3: never hides due east or due west
};

inline const std::vector<Rule>& Shadow_Rules() {
    static const std::vector<Rule> kRules = {
        {{1, 0, 0, 0},
         {{2, 0, 0, 0}, {3, 0, 0, 0}, {2, 0, 1, -1}, {2, 0, 1, 1}, {4, 0, 0, 0}, {3, 0, 1, -1}, {3, 0, 1, 1},
          {2, -1, 2, 0}, {2, 0, 2, 1}},
         true},
        {{2, 0, 0, 0}, {{3, 0, 0, 0}, {4, 0, 0, 0}, {3, 0, 1, -1}, {3, 0, 1, 1}}, false},
        {{1, 0, 1, 1}, {{2, 0, 1, 1}, {1, 0, 2, 1}, {3, 0, 1, 1}, {2, 0, 2, 1}, {1, 0, 3, 1}}, false},
        {{3, 0, 0, 0}, {{4, 0, 0, 0}}, false},
        {{2, 0, 1, 1}, {{3, 0, 1, 1}, {2, 0, 2, 1}}, true},
        {{1, 0, 2, 1}, {{1, 0, 3, 1}, {2, 0, 2, 1}}, true},
    };
    return kRules;
}

// What a unit with the range sees by the plain scan; empty off the map.
inline std::vector<CXRowCol> Reference_Vision(const qv::CXWorldmapHexa2D& map, const CXRowCol& centre, int range) {
    std::vector<CXRowCol> seen;
    if (range == 1) {
        qv::CXTileArea3x3 area;
        if (!map.Get_Surrounding_Tiles_3x3(centre, area)) return seen;
        for (int s = 0; s < area.C_Numof_Slots; ++s) {
            if (area.Is_Valid(s)) seen.push_back(area.Get_Tile_RowCol(s));
        }
        return seen;
    }
    if (range < 2 || range > 4 || !map.Is_RowCol_Within_Bounds(centre)) return seen;
    std::set<std::pair<int, int>> hidden;
    const auto isHidden = [&](const CXRowCol& t) { return hidden.count({t.row, t.col}) != 0; };
    const auto isBlocker = [&](const CXRowCol& t) {
        return !map.Is_RowCol_Within_Bounds(t) || map.Is_Tile_Mountain(t.row, t.col) || isHidden(t);
    };
    const auto hide = [&](const CXRowCol& t, int ring) {
        if (ring <= range && !isHidden(t)) {
            hidden.insert({t.row, t.col});
            return true;
        }
        return false;
    };
    const CXRowCol east = Walk(centre, 2, NE, 2, SE);
    const CXRowCol west = Walk(centre, 2, SW, 2, NW);
    for (bool changed = true; changed;) {
        changed = false;
        for (int d = 0; d < 6; ++d) {
            for (const Rule& rule : Shadow_Rules()) {
                if (!isBlocker(rule.blocker.At(centre, d))) continue;
                for (const Expr& e : rule.shadow) {
                    const CXRowCol t = e.At(centre, d);
                    if (rule.single && (t == east || t == west)) continue;
                    changed |= hide(t, e.Ring());
                }
            }
            if (isBlocker(Walk(centre, 1, d)) && isBlocker(Walk(centre, 1, d + 1))) {
                changed |= hide(Walk(centre, 1, d, 1, d + 1), 2);
            }
        }
        const std::pair<std::pair<CXRowCol, CXRowCol>, CXRowCol> pairs[] = {
            {{Walk(centre, 1, NE), Walk(centre, 1, SE)}, east},
            {{Walk(centre, 2, NE, 1, SE), Walk(centre, 1, NE, 2, SE)}, east},
            {{Walk(centre, 1, SW), Walk(centre, 1, NW)}, west},
            {{Walk(centre, 2, SW, 1, NW), Walk(centre, 1, SW, 2, NW)}, west},
        };
        for (const auto& [front, behind] : pairs) {
            if (isBlocker(front.first) && isBlocker(front.second)) changed |= hide(behind, 4);
        }
    }
    qv::CXTileArea9x9 area;
    map.Get_Surrounding_Tiles_9x9(centre, area);
    for (int s = 1; s < qv::Get_TileArea_Numof_Slots(range); ++s) {
        if (area.Is_Valid(s) && !isHidden(area.Get_Tile_RowCol(s))) seen.push_back(area.Get_Tile_RowCol(s));
    }
    return seen;
}

using Grid = std::array<std::uint8_t, qv::C_TileTable_Rows * qv::C_TileTable_Cols>;

inline void Mark(Grid& grid, const CXRowCol& t) {
    if (qv::TILE_HELPERSYSTEM_ID_LEGAL(t)) grid[static_cast<std::size_t>(t.row * qv::C_TileTable_Cols + t.col)] = 1;
}

// The player's grid by the plain scan of the objects.
inline Grid Reference_Grid(const qv::CXWorldmapHexa2D& map, const qv::CXGameHandler& game,
                           const qv::CXGameObjectTypeHandler& types, POID player, bool ruinsSee) {
    Grid grid{};
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
        const qv::CXGameObject* p = game.Get_GameObject(id);
        if (p == nullptr || !p->Is_Ready_To_Use() || p->m_Owner != player) continue;
        if (p->m_Kind == qv::E_GAMEOBJECT_KIND___BUILDING) {
            const qv::CXGameBuildingType* pType = types.Get_GameBuildingType_Pointer_By_ID(p->m_TypeID);
            if (pType == nullptr || (pType->m_IsRuin && !ruinsSee)) continue;
            Mark(grid, p->m_Tile);
            for (const CXRowCol& t : map.Get_Surrounding_Tiles(p->m_Tile, 3)) Mark(grid, t);
        } else {
            Mark(grid, p->m_Tile);
            const qv::CXGameUnitType* pType = types.Get_GameUnitType_Pointer_By_ID(p->m_TypeID);
            if (pType == nullptr) continue;
            for (const CXRowCol& t : Reference_Vision(map, p->m_Tile, pType->m_VisionRange)) Mark(grid, t);
        }
    }
    return grid;
}

}  // namespace vision_test
