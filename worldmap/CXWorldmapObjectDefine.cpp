#include "worldmap/CXWorldmapObjectDefine.h"

#include "engine/core/CXRandomNumberGenerator.h"
#include "worldmap/SXwmTerrainDefinitionTable.h"

namespace qv {

CXWorldmapObjectDefine CXWorldmapObjectDefine::From_Table_Row(const SXwmTerrainDefinitionRow& row) {
    CXWorldmapObjectDefine define;
    define.m_TerrainFlags = row.flags;
    define.m_Name = CXString(row.pName);
    define.m_EditorLayer = row.editorLayer;
    for (int i = 0; i < row.numCells; ++i) define.Add_TextureCell_Index(row.cells[i]);
    return define;
}

bool CXWorldmapObjectDefine::Add_TextureCell_Index(int cell) {
    if (m_NumofCells >= C_Max_Cells || cell < 0 || cell > C_Max_Cell_Index) return false;
    m_Cells[static_cast<std::size_t>(m_NumofCells++)] = cell;
    return true;
}

int CXWorldmapObjectDefine::Get_Default_TextureCell_Index() const { return m_NumofCells > 0 ? m_Cells[0] : 0; }

int CXWorldmapObjectDefine::Get_Randomized_TextureCell_Index() const {
    if (m_NumofCells <= 0) return 0;
    if (m_NumofCells == 1) return m_Cells[0];
    return m_Cells[static_cast<std::size_t>(RandomNumberGenerator.Get_Random_Int(0, m_NumofCells - 1))];
}

}  // namespace qv
