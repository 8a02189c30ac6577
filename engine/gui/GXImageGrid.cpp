/*
 * Builds rows times columns child elements, each holding one picture made by the GXImageCell
 * helpers, and addresses them by a flat index that runs along row 0 first. All cells share one
 * sheet flag and one cell list, both fixed at set-up. Changes to the whole grid run through
 * For_Each_Cell, while single-cell calls find their child first and return false when there is
 * none. A touch that ends inside a cell is remembered as the last touched row and column.
 */
#include "engine/gui/GXImageGrid.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXLabelGrid.h"

namespace qv {

bool GXImageGrid::Setup(int id, CXPoint position, CXRowsCols grid, CXSize cell, int gap, bool sheet, CXID texture,
                        GXIndexList looks) {
    // Tested before any field is written, so a refused call leaves a working grid with its old
    // column count, on which the index arithmetic depends.
    if (Is_Ready_To_Use() || !Is_Valid_Grid(grid, cell)) return false;
    if (!Begin_Widget_Setup(id, position, grid.rows * grid.cols)) return false;
    m_Cells = rootInternal.Get_TextureHandler().Get_Texture_RectList(texture);
    m_Sheet = sheet;
    m_Rows = grid.rows;
    m_Cols = grid.cols;
    // A fresh grid reports (0, 0), the same as after a tap on the top left cell, so the value
    // alone does not prove a tap.
    m_LastRow = 0;
    m_LastCol = 0;
    m_CellOffset = CXPoint();
    for (int i = 0; i < m_ChildCount; ++i) GXImageCell::Create(*Setup_Child(i), sheet, texture, looks);
    Lay_Out_Grid(grid, cell, gap, gap);
    m_RowCount = grid.rows;
    m_ColumnCount = grid.cols;
    return End_Widget_Setup(Grid_Size(grid, cell, gap, gap));
}

template <typename F>
bool GXImageGrid::For_Each_Cell(F&& apply) const {
    // The usable test has to come first because the loop dereferences each child without a null
    // check. The result says only that the cells were visited; what the operation returned for a
    // cell is dropped.
    if (!Is_Usable()) return false;
    for (int i = 0; i < m_ChildCount; ++i) apply(*Get_Child_By_Index(i));
    return true;
}

void GXImageGrid::Event_TouchEnd(GXNode* pTouched, bool inside) {
    // The kind test guards the cast below, as the touched node may be something other than an
    // element. A touch released outside keeps the earlier row and column.
    if (!inside || pTouched == nullptr || pTouched->Get_Kind() != E_GXNODE_KIND_CONFIGURABLE) return;
    const auto* pCell = static_cast<const GXConfigurable*>(pTouched);
    m_LastRow = pCell->Get_Row();
    m_LastCol = pCell->Get_Col();
}

bool GXImageGrid::Set_Texture_Rect_Index(int cell, int child) {
    GXConfigurable* pChild = Get_Child_By_Index(child);
    return pChild != nullptr && GXImageCell::Set_Rect(*pChild, m_Sheet, m_Cells, cell);
}

bool GXImageGrid::Set_Texture_Rect_Index(int cell, CXRowCol rc) {
    // In a grid of 4 columns, row 1 and column 2 give child 1 * 4 + 2 = 6.
    return Set_Texture_Rect_Index(cell, rc.row * m_Cols + rc.col);
}

bool GXImageGrid::Set_Texture_Rect_Index_All(int cell) {
    return For_Each_Cell([&](GXConfigurable& c) { GXImageCell::Set_Rect(c, m_Sheet, m_Cells, cell); });
}

bool GXImageGrid::Set_Color_RowCol(CXColor3B color, CXRowCol rc) {
    GXConfigurable* pChild = Get_Cell(rc, m_Cols);
    return pChild != nullptr && GXImageCell::Set_Color(*pChild, m_Sheet, color);
}

bool GXImageGrid::Set_Color_All(CXColor3B color) {
    return For_Each_Cell([&](GXConfigurable& c) { GXImageCell::Set_Color(c, m_Sheet, color); });
}

bool GXImageGrid::Set_ImageCell_Scale(float scale) {
    return For_Each_Cell([&](GXConfigurable& c) { GXImageCell::Set_Scale(c, m_Sheet, scale); });
}

bool GXImageGrid::Set_ImageCell_Visible(int child, bool visible) {
    GXConfigurable* pChild = Get_Child_By_Index(child);
    return pChild != nullptr && GXImageCell::Set_Visible(*pChild, m_Sheet, visible);
}

bool GXImageGrid::Set_ImageCell_Visible(CXRowCol rc, bool visible) {
    return Set_ImageCell_Visible(rc.row * m_Cols + rc.col, visible);
}

bool GXImageGrid::Set_ImageCell_Visible_All(bool visible) {
    return For_Each_Cell([&](GXConfigurable& c) { GXImageCell::Set_Visible(c, m_Sheet, visible); });
}

bool GXImageGrid::Set_ImageCell_Offset(CXPoint offset) {
    if (!Is_Usable()) return false;
    m_CellOffset = offset;
    return For_Each_Cell([&](GXConfigurable& c) {
        const CXPoint at = c.Get_Local_Position();
        c.Set_Local_Position(CXPoint(at.x + offset.x, at.y + offset.y));
    });
}

CXPoint GXImageGrid::Get_Cell_Screen_Position(int child) const {
    const GXConfigurable* pChild = Get_Child_By_Index(child);
    return pChild != nullptr ? pChild->Get_Screen_Position() : CXPoint();
}

CXPoint GXImageGrid::Get_Cell_Screen_Position(CXRowCol rc) const {
    // Row and column are tested apart because the flat index alone would accept a column too far:
    // with 4 columns, row 0 and column 4 give 4, which is row 1, column 0.
    if (rc.row < 0 || rc.row >= m_Rows || rc.col < 0 || rc.col >= m_Cols) return {};
    return Get_Cell_Screen_Position(rc.row * m_Cols + rc.col);
}

bool GXImageGrid::Set_Texture(CXID texture) {
    if (m_Sheet) return false;
    // Only the sprites change, so later cell indexes still take their rectangles from the list
    // read at set-up.
    return For_Each_Cell([&](GXConfigurable& c) { c.SpriteExternalTexture___Set_Texture(texture); });
}

}  // namespace qv
