#pragma once
// A terrain definition of the map editor: the terrain flags it paints, the
// editor layer it paints into and the texture cells it may draw there.
#include <array>
#include <cstdint>

#include "engine/core/CXString.h"

namespace qv {

struct SXwmTerrainDefinitionRow;

class CXWorldmapObjectDefine {
public:
    static constexpr int C_Max_Cells = 16;
    // A tile keeps its cells in one byte.
    static constexpr int C_Max_Cell_Index = 255;
    // Editor layer k paints drawing layer k + 1.
    static constexpr int C_Layer_Ground = 0;
    static constexpr int C_Layer_RiverRoad = 1;
    static constexpr int C_Layer_Mountain = 2;
    static constexpr int C_Layer_Forest = 3;

    CXWorldmapObjectDefine() = default;
    // One of our own definitions (SXwmTerrainDefinitionTable.h).
    static CXWorldmapObjectDefine From_Table_Row(const SXwmTerrainDefinitionRow& row);

    // False, nothing stored, for a 17th cell or a cell outside 0..255.
    bool Add_TextureCell_Index(int cell);
    // The first cell; 0 without one.
    int Get_Default_TextureCell_Index() const;
    // Uniform over the stored cells through the one random source; a draw is
    // taken only when there are two cells or more.
    int Get_Randomized_TextureCell_Index() const;

    std::uint8_t m_TerrainFlags = 0;  // WXWMTileBaseData bits
    std::uint8_t m_Flags2 = 0;        // copied, never read
    int m_ID = 0;
    std::uint8_t m_Unused = 0;
    CXString m_Name{"Unknown"};
    int m_EditorLayer = C_Layer_Ground;
    int m_NumofCells = 0;
    std::array<int, C_Max_Cells> m_Cells{};

private:
    // The count is open to the tools; reads never go past the cells kept.
    int Get_Numof_Stored_Cells() const;
};

}  // namespace qv
