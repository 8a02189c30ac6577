#pragma once
// A tile list with room for the largest neighbourhood (90 tiles within five
// steps), kept on the stack so the hot neighbourhood queries never allocate.
#include <algorithm>
#include <array>
#include <span>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"

namespace qv {

class CXTileListFixed {
public:
    static constexpr int C_Capacity = 90;

    void Clear() { m_Count = 0; }
    // False when full.
    bool Add_Tile(const CXRowCol& tile) {
        if (m_Count >= C_Capacity) return false;
        m_Tiles[static_cast<std::size_t>(m_Count++)] = tile;
        return true;
    }

    int Get_Numof_Tiles() const { return m_Count; }
    bool Is_Empty() const { return m_Count == 0; }
    // The tile (0, 0) for an index outside the list, as CXTileList answers.
    CXRowCol Get_Element_By_Index(int index) const {
        if (index < 0 || index >= m_Count) return CXRowCol(0, 0);
        return m_Tiles[static_cast<std::size_t>(index)];
    }
    const CXRowCol& operator[](int index) const { return m_Tiles[static_cast<std::size_t>(index)]; }
    bool Is_In_List(const CXRowCol& tile) const { return std::find(begin(), end(), tile) != end(); }

    const CXRowCol* begin() const { return m_Tiles.data(); }
    const CXRowCol* end() const { return m_Tiles.data() + m_Count; }
    std::span<const CXRowCol> Get_Span() const { return {m_Tiles.data(), static_cast<std::size_t>(m_Count)}; }

    CXTileList To_TileList() const { return CXTileList(begin(), end()); }

private:
    std::array<CXRowCol, C_Capacity> m_Tiles{};
    int m_Count = 0;
};

}  // namespace qv
