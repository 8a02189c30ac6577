#pragma once
// A grid of bitmap-font texts, row 0 at the top; cell (r, c) is child
// r x columns + c, and a column beyond the last runs on into the next row.
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXLabelGrid : public GXConfigurableParent {
public:
    // Each cell starts with "-".
    bool Setup(int id, CXPoint position, CXID font, CXRowsCols grid, CXSize cell, int columnGap, int rowGap);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    bool Set_Text(CXRowCol cell, CXString text);
    CXString Get_Text(CXRowCol cell) const;
    bool Set_Text_Color(CXRowCol cell, CXColor3B color);
    bool Set_Anchorpoint(CXRowCol cell, CXPoint anchor);
    bool Set_Scale(CXRowCol cell, float scale);
    // The cell's static text, which the set-up does not make.
    bool Set_Color(CXRowCol cell, CXColor3B color);

    CXRowsCols Get_Grid() const { return {m_Rows, m_Cols}; }

private:
    int m_Rows = 0;
    int m_Cols = 0;
    CXSize m_CellSize;
    int m_ColumnGap = 0;
    int m_RowGap = 0;
};

// The size of a grid of cells with these gaps between them.
CXSize Grid_Size(CXRowsCols grid, CXSize cell, int gapAcross, int gapUp);
// Grids need a row, a column and a cell of some size.
bool Is_Valid_Grid(CXRowsCols grid, CXSize cell);

}  // namespace qv
