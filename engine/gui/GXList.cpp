/*
 * Stacks painted rows and keeps one of them highlighted. Setup gives every row the set-up colours,
 * then paints row 0 as active; a touch on another row paints the old active row in the default
 * pair and the new one in the active pair. The texts are also kept as strings in m_RowTexts, from
 * which they are read back.
 */
#include "engine/gui/GXList.h"

#include <algorithm>

namespace qv {

namespace {

struct SRowColors {
    CXColor3B fill;
    CXColor3B outline;
};

// What a new list paints: its rows, then the two pairs it keeps.
constexpr SRowColors C_Setup_Row{{200, 200, 220}, {170, 170, 190}};
// Rows take this pair when they stop being active or when Set_Row_Color_Default runs. Until then
// they keep the set-up pair, so a row not yet touched has fill (200, 200, 220) and one that was
// active has (155, 155, 175).
constexpr SRowColors C_Default_Row{{155, 155, 175}, {175, 175, 195}};
constexpr SRowColors C_Active_Row{{215, 215, 235}, {235, 235, 255}};
constexpr int C_Row_Outline_Width = 6;

}  // namespace

bool GXList::Setup(int id, CXPoint position, CXSize rowSize, int rows, CXID font, GXIndexList looks) {
    if (Is_Ready_To_Use() || rows < 1) return false;
    // A request for 50 rows is cut to 30 and does not fail for that.
    rows = std::min(rows, C_Max_Rows);
    if (!Begin_Widget_Setup(id, position, rows)) return false;
    m_FontID = font;
    m_DefaultFill = C_Default_Row.fill;
    m_DefaultOutline = C_Default_Row.outline;
    m_ActiveFill = C_Active_Row.fill;
    m_ActiveOutline = C_Active_Row.outline;
    for (int i = 0; i < rows; ++i) {
        Setup_Child(i)->BackgroundStatic___Create(rowSize, looks, C_Setup_Row.fill, C_Setup_Row.outline,
                                                  C_Row_Outline_Width);
    }
    Setup_Child(0)->BackgroundStatic___Set_Color(m_ActiveFill, m_ActiveOutline);
    // The row methods index this array without a range check once Get_Child_By_Index has given
    // them a row, so it needs one entry per row.
    m_RowTexts.assign(static_cast<std::size_t>(rows), CXString());
    m_ActiveRow = 0;
    Lay_Out_Line(CXPoint(0.0f, rowSize.height));
    m_RowCount = rows;
    m_ColumnCount = 1;
    // Five rows of 200 x 40 make a list of 200 x 200.
    return End_Widget_Setup(CXSize(rowSize.width, rowSize.height * static_cast<float>(rows)));
}

void GXList::Event_TouchBegin(GXNode* pTouched) {
    GXConfigurable* pActive = Get_Child_By_Index(m_ActiveRow);
    if (pActive == nullptr || pTouched == nullptr || pTouched->Get_ID() == pActive->Get_ID()) return;
    GXConfigurable* pRow = Get_Child_By_Index(pTouched->Get_Index());
    // An index alone does not show that the touched node is a row of this list; the child found
    // under it must be the same object.
    if (pRow != pTouched) return;
    pActive->BackgroundStatic___Set_Color(m_DefaultFill, m_DefaultOutline);
    m_ActiveRow = pTouched->Get_Index();
    pRow->BackgroundStatic___Set_Color(m_ActiveFill, m_ActiveOutline);
}

bool GXList::Set_Row_Color_Default(CXColor3B fill, CXColor3B outline) {
    if (!Is_Usable()) return false;
    m_DefaultFill = fill;
    m_DefaultOutline = outline;
    // This paints over the highlight too; calling Set_Row_Color_Active afterwards brings it back.
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->BackgroundStatic___Set_Color(fill, outline);
    return true;
}

bool GXList::Set_Row_Color_Active(CXColor3B fill, CXColor3B outline) {
    if (!Is_Usable()) return false;
    m_ActiveFill = fill;
    m_ActiveOutline = outline;
    GXConfigurable* pActive = Get_Child_By_Index(m_ActiveRow);
    return pActive != nullptr && pActive->BackgroundStatic___Set_Color(fill, outline);
}

bool GXList::Set_Row_Text(int row, CXString text) {
    GXConfigurable* pRow = Get_Child_By_Index(row);
    if (pRow == nullptr) return false;
    // Kept before the label is changed, so the string is stored whatever the label call returns.
    // Set_Row_StaticText stores into the same entry, but only after its text was made.
    m_RowTexts[static_cast<std::size_t>(row)] = text;
    if (pRow->Text___Has()) return pRow->Text___Set(text);
    return pRow->Text___Create(text, m_FontID, CXPoint(), GXGUI_CONF_POS_CENTER, 0.0f, E_GXTEXT_ALIGN::Left);
}

bool GXList::Set_Row_StaticText(int row, CXString text) {
    GXConfigurable* pRow = Get_Child_By_Index(row);
    if (pRow == nullptr || pRow->TextStatic___Has()) return false;
    if (!pRow->TextStatic___Create(text, CXPoint(), GXGUI_CONF_POS_CENTER)) return false;
    m_RowTexts[static_cast<std::size_t>(row)] = text;
    return true;
}

bool GXList::Set_Row_Text_Color(int row, CXColor3B color) {
    GXConfigurable* pRow = Get_Child_By_Index(row);
    return pRow != nullptr && pRow->Text___Set_Color3B(color);
}

CXString GXList::Get_Row_As_String(int row) const {
    if (Get_Child_By_Index(row) == nullptr) return {};
    return m_RowTexts[static_cast<std::size_t>(row)];
}

}  // namespace qv
