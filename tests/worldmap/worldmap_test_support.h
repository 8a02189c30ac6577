#pragma once
// Shared pieces of the world-map tests: a ready map with tile data only and
// an independent hex distance to check neighbourhoods against.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/CXGeometry.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace wm_test {

using qv::CXRowCol;

inline constexpr float C_Tile = 98.0f;

// Ready, with a grid of the given size (none for 0 x 0) of 98 x 98 tiles.
inline std::unique_ptr<qv::CXWorldmapHexa2D> Make_Map(int rows, int cols) {
    auto map = std::make_unique<qv::CXWorldmapHexa2D>();
    map->Setup(0, 0, 0, 0, 0, qv::CXSize(C_Tile, C_Tile), qv::CXPoint(0.0f, 0.0f));
    if (rows > 0 || cols > 0) map->Allocate_Memory(qv::CXRowsCols(rows, cols));
    return map;
}

// Steps between two tiles by cube coordinates; odd columns sit lower.
inline int Hex_Distance(const CXRowCol& a, const CXRowCol& b) {
    const auto cube = [](const CXRowCol& t, int& x, int& y, int& z) {
        x = t.col;
        z = t.row - (t.col - (t.col & 1)) / 2;
        y = -x - z;
    };
    int ax, ay, az, bx, by, bz;
    cube(a, ax, ay, az);
    cube(b, bx, by, bz);
    return std::max({std::abs(ax - bx), std::abs(ay - by), std::abs(az - bz)});
}

// Every map tile whose distance from the centre lies in [from, to], row by row.
inline std::vector<CXRowCol> Tiles_At_Distance(int rows, int cols, const CXRowCol& centre, int from, int to) {
    std::vector<CXRowCol> tiles;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int d = Hex_Distance(centre, CXRowCol(r, c));
            if (d >= from && d <= to) tiles.emplace_back(r, c);
        }
    return tiles;
}

template <typename List>
std::vector<CXRowCol> Sorted(const List& list) {
    std::vector<CXRowCol> tiles(list.begin(), list.end());
    std::sort(tiles.begin(), tiles.end(),
              [](const CXRowCol& a, const CXRowCol& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return tiles;
}

}  // namespace wm_test
