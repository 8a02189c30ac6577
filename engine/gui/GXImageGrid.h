#pragma once
// A grid of pictures of one texture (or of the GUI sheet), row 0 at the
// top, with one gap both ways. A tap reports the tapped row and column.
#include "engine/gui/GXImage.h"

namespace qv {

class GXImageGrid : public GXConfigurableParent {
public:
    bool Setup(int id, CXPoint position, CXRowsCols grid, CXSize cell, int gap, bool sheet, CXID texture,
               GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode*) override {}
    // Inside: the touched cell becomes the last touched one.
    void Event_TouchEnd(GXNode* pTouched, bool inside) override;

    bool Set_Texture_Rect_Index(int cell, int child);
    bool Set_Texture_Rect_Index(int cell, CXRowCol rc);
    bool Set_Texture_Rect_Index_All(int cell);
    bool Set_Color_RowCol(CXColor3B color, CXRowCol rc);
    bool Set_Color_All(CXColor3B color);
    bool Set_ImageCell_Scale(float scale);
    bool Set_ImageCell_Visible(int child, bool visible);
    bool Set_ImageCell_Visible(CXRowCol rc, bool visible);
    bool Set_ImageCell_Visible_All(bool visible);
    // Adds the offset to every cell's current position, call after call.
    bool Set_ImageCell_Offset(CXPoint offset);
    // (0, 0) for a missing child or a row or column outside the grid.
    CXPoint Get_Cell_Screen_Position(int child) const;
    CXPoint Get_Cell_Screen_Position(CXRowCol rc) const;
    // Not for a sheet grid; the cell list stays.
    bool Set_Texture(CXID texture);

    CXRowCol Get_Last_Touched() const { return {m_LastRow, m_LastCol}; }
    CXRowsCols Get_Grid() const { return {m_Rows, m_Cols}; }

private:
    // Every cell through one operation; true when the grid is usable.
    template <typename F>
    bool For_Each_Cell(F&& apply) const;

    bool m_Sheet = false;
    int m_Rows = 0;
    int m_Cols = 0;
    CXRectList m_Cells;
    int m_LastRow = 0;
    int m_LastCol = 0;
    CXPoint m_CellOffset;
};

}  // namespace qv
