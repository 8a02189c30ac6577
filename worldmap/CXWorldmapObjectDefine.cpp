/*
 * Turns a table row into a definition and hands out its texture cells, either the first or a
 * random one. Adding and reading both go through the clamped count, so a wrong public m_NumofCells
 * cannot lead outside the array.
 */
#include "worldmap/CXWorldmapObjectDefine.h"

#include <algorithm>

#include "engine/core/CXRandomNumberGenerator.h"
#include "worldmap/SXwmTerrainDefinitionTable.h"

namespace qv {

CXWorldmapObjectDefine CXWorldmapObjectDefine::From_Table_Row(const SXwmTerrainDefinitionRow& row) {
    CXWorldmapObjectDefine define;
    define.m_TerrainFlags = row.flags;
    define.m_Name = CXString(row.pName);
    define.m_EditorLayer = row.editorLayer;
    // A cell that Add_TextureCell_Index refuses is left out without notice.
    for (int i = 0; i < row.numCells; ++i) define.Add_TextureCell_Index(row.cells[i]);
    return define;
}

bool CXWorldmapObjectDefine::Add_TextureCell_Index(int cell) {
    const int count = Get_Numof_Stored_Cells();
    if (count >= C_Max_Cells || cell < 0 || cell > C_Max_Cell_Index) return false;
    m_Cells[static_cast<std::size_t>(count)] = cell;
    // Also repairs a bad count: from -3, the first cell goes into slot 0 and the count becomes 1.
    m_NumofCells = count + 1;
    return true;
}

// A count of 40 reads as 16, one of -3 as 0.
int CXWorldmapObjectDefine::Get_Numof_Stored_Cells() const { return std::clamp(m_NumofCells, 0, C_Max_Cells); }

int CXWorldmapObjectDefine::Get_Default_TextureCell_Index() const {
    return Get_Numof_Stored_Cells() > 0 ? m_Cells[0] : 0;
}

int CXWorldmapObjectDefine::Get_Randomized_TextureCell_Index() const {
    const int count = Get_Numof_Stored_Cells();
    if (count <= 0) return 0;
    if (count == 1) return m_Cells[0];
    return m_Cells[static_cast<std::size_t>(RandomNumberGenerator.Get_Random_Int(0, count - 1))];
}

}  // namespace qv
