#pragma once
// Hex areas around a centre tile: the tiles within 1..4 steps in a fixed slot
// order that every user relies on. Slot 0 is the centre; ring k fills slots
// 3k(k-1)+1 .. 3k(k+1), clockwise from the tile k steps north. A slot is valid
// when its tile lies inside the map; an invalid slot holds (0, 0).
#include <array>

#include "engine/core/CXGeometry.h"

namespace qv {

template <int N>
class CXTileAreaSlots {
public:
    static constexpr int C_Numof_Slots = N;

    // Ignored for an index outside the area.
    void Set_Tile_Data(int index, const CXRowCol& tile, bool valid) {
        if (index < 0 || index >= N) return;
        m_Valid[static_cast<std::size_t>(index)] = valid;
        m_Tiles[static_cast<std::size_t>(index)] = tile;
    }
    // (0, 0) for an index outside the area or an invalid slot.
    CXRowCol Get_Tile_RowCol(int index) const {
        if (!Is_Valid(index)) return CXRowCol(0, 0);
        return m_Tiles[static_cast<std::size_t>(index)];
    }
    bool Is_Valid(int index) const {
        return index >= 0 && index < N && m_Valid[static_cast<std::size_t>(index)];
    }
    void Clear() {
        m_Valid.fill(false);
        m_Tiles.fill(CXRowCol(0, 0));
    }

    std::array<bool, N> m_Valid{};
    std::array<CXRowCol, N> m_Tiles{};
};

// First slot of ring k (k >= 1); the ring has 6k slots.
constexpr int Get_TileArea_Ring_First_Slot(int ring) { return 3 * ring * (ring - 1) + 1; }
// 1 + 3n(n + 1) slots for radius n.
constexpr int Get_TileArea_Numof_Slots(int radius) { return 1 + 3 * radius * (radius + 1); }

// Row and column offsets of the slots up to four steps from a centre in an even or an odd
// column, the order the hex map fills its areas in.
const std::array<CXRowCol, Get_TileArea_Numof_Slots(4)>& Get_TileArea_Offsets(bool evenColumn);

class CXTileArea3x3 : public CXTileAreaSlots<Get_TileArea_Numof_Slots(1)> {};
class CXTileArea5x5 : public CXTileAreaSlots<Get_TileArea_Numof_Slots(2)> {};
class CXTileArea7x7 : public CXTileAreaSlots<Get_TileArea_Numof_Slots(3)> {};
class CXTileArea9x9 : public CXTileAreaSlots<Get_TileArea_Numof_Slots(4)> {};

// A tile and its six neighbours: slots 0-5 the neighbours N, NE, SE, S, SW, NW,
// slot 6 the tile itself.
class CXwmRowCol_7 : public CXTileAreaSlots<7> {
public:
    static constexpr int C_Self_Slot = 6;
};

}  // namespace qv
