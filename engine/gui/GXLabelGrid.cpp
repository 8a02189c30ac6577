/*
 * Lays out a table of bitmap-font texts, one child element per cell, and supplies the size and
 * validity helpers that the image grid uses too. Setup checks the shape, creates the texts, places
 * them and reports the size of the whole table. Later calls find a cell by row and column with the
 * stored column count and return false or an empty text when there is none.
 */
#include "engine/gui/GXLabelGrid.h"

namespace qv {

CXSize Grid_Size(CXRowsCols grid, CXSize cell, int gapAcross, int gapUp) {
    // Gaps lie only between cells, hence the minus one: 3 rows and 4 columns of 50 x 40 cells with
    // gaps of 10 give 4 * 50 + 3 * 10 = 230 by 3 * 40 + 2 * 10 = 140.
    return {static_cast<float>(grid.cols) * cell.width + static_cast<float>(gapAcross * (grid.cols - 1)),
            static_cast<float>(grid.rows) * cell.height + static_cast<float>(gapUp * (grid.rows - 1))};
}

bool Is_Valid_Grid(CXRowsCols grid, CXSize cell) {
    // Rows and columns are tested one by one because two negative counts would multiply to a
    // positive number of children.
    return grid.rows >= 1 && grid.cols >= 1 && cell.width > 0.0f && cell.height > 0.0f;
}

bool GXLabelGrid::Setup(int id, CXPoint position, CXID font, CXRowsCols grid, CXSize cell, int columnGap, int rowGap) {
    if (Is_Ready_To_Use() || !Is_Valid_Grid(grid, cell)) return false;
    if (!Begin_Widget_Setup(id, position, grid.rows * grid.cols)) return false;
    m_Rows = grid.rows;
    m_Cols = grid.cols;
    m_CellSize = cell;
    m_ColumnGap = columnGap;
    m_RowGap = rowGap;
    for (int i = 0; i < m_ChildCount; ++i) {
        // Each cell shows a dash until Set_Text replaces it. The width of 0 sets no wrapping, so a
        // long text can run past its cell.
        Setup_Child(i)->Text___Create("-", font, CXPoint(), GXGUI_CONF_POS_OFFSET, 0.0f, E_GXTEXT_ALIGN::Left);
    }
    Lay_Out_Grid(grid, cell, columnGap, rowGap);
    return End_Widget_Setup(Grid_Size(grid, cell, columnGap, rowGap));
}

bool GXLabelGrid::Set_Text(CXRowCol cell, CXString text) {
    GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr && pChild->Text___Set(text);
}

CXString GXLabelGrid::Get_Text(CXRowCol cell) const {
    const GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr ? pChild->Text___Get() : CXString();
}

bool GXLabelGrid::Set_Text_Color(CXRowCol cell, CXColor3B color) {
    GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr && pChild->Text___Set_Color3B(color);
}

bool GXLabelGrid::Set_Anchorpoint(CXRowCol cell, CXPoint anchor) {
    GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr && pChild->Text___Set_Anchorpoint(anchor);
}

bool GXLabelGrid::Set_Scale(CXRowCol cell, float scale) {
    GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr && pChild->Text___Set_Scale(scale);
}

bool GXLabelGrid::Set_Color(CXRowCol cell, CXColor3B color) {
    GXConfigurable* pChild = Get_Cell(cell, m_Cols);
    return pChild != nullptr && pChild->TextStatic___Set_Color3B(color);
}

}  // namespace qv
