#pragma once
// A list of rows stacked from the top, each a painted background with an
// optional text; the row a touch begins on becomes the active row.
#include "engine/core/CXString.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXList : public GXConfigurableParent {
public:
    static constexpr int C_Max_Rows = 30;

    bool Setup(int id, CXPoint position, CXSize rowSize, int rows, CXID font, GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    // Another row than the active one becomes active.
    void Event_TouchBegin(GXNode* pTouched) override;
    void Event_TouchEnd(GXNode*, bool) override {}

    // Every row, the active one too, takes these.
    bool Set_Row_Color_Default(CXColor3B fill, CXColor3B outline);
    bool Set_Row_Color_Active(CXColor3B fill, CXColor3B outline);
    bool Set_Row_Text(int row, CXString text);
    // Only once per row.
    bool Set_Row_StaticText(int row, CXString text);
    bool Set_Row_Text_Color(int row, CXColor3B color);
    CXString Get_Row_As_String(int row) const;
    int Get_Active_Row_Index() const { return m_ActiveRow; }

private:
    CXID m_FontID = 0;
    int m_ActiveRow = 0;
    CXColor3B m_DefaultFill;
    CXColor3B m_DefaultOutline;
    CXColor3B m_ActiveFill;
    CXColor3B m_ActiveOutline;
    CXStringArray m_RowTexts;
};

}  // namespace qv
