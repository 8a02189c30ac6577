/*
 * Keeps a checked flag and shows it by swapping the texture rectangle of one icon between two
 * sheet cells. Setup stores both cells and builds the child; each touch then flips the flag and
 * updates the icon, and Set_StaticText uses the stored cell width.
 */
#include "engine/gui/GXCheckbox.h"

#include <cmath>

#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

constexpr CXColor3B C_Box_Fill{240, 240, 240};
constexpr CXColor3B C_Box_Outline{200, 200, 200};
constexpr int C_Box_Outline_Width = 2;

}  // namespace

bool GXCheckbox::Setup(int id, CXPoint position, CXSize box, bool withBackground, GXIndexList looks) {
    if (!Begin_Widget_Setup(id, position, 1)) return false;
    GXConfigurable* pChild = Setup_Child(0);
    m_Checked = false;
    if (withBackground) {
        // The background takes three cells from index 2 on, since 0 and 1 are the icon's.
        const GXIndexList background(3, looks.index[2], looks.index[3], looks.index[4]);
        pChild->BackgroundStatic___Create(box, background, C_Box_Fill, C_Box_Outline, C_Box_Outline_Width);
    }
    // Icon creation shows the first index, so the box starts unchecked. With a background the
    // element keeps the box size; without one it takes the cell's size.
    pChild->Icon___Create(CXPoint(), GXIndexList(2, looks.index[0], looks.index[1]), GXGUI_CONF_POS_OFFSET);
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    m_UncheckedCell = gui.Get_Sheet_Cell(looks.index[0]);
    m_CheckedCell = gui.Get_Sheet_Cell(looks.index[1]);
    return End_Widget_Setup(pChild->Get_Size());
}

void GXCheckbox::Event_TouchBegin(GXNode*) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return;
    pChild->Icon___Reset_State_Darken();
    pChild->BackgroundStatic___Reset_State_Darken();
    m_Checked = !m_Checked;
    pChild->Icon___Set_TextureRect(m_Checked ? m_CheckedCell : m_UncheckedCell);
}

bool GXCheckbox::Set_Background_Color(CXColor3B fill, CXColor3B outline) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->BackgroundStatic___Set_Color(fill, outline);
}

bool GXCheckbox::Set_StaticText(CXString text, int gap) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    // A gap of 5 and a cell 20.6 wide put the text at x = 25, a whole pixel.
    const CXPoint offset(std::trunc(static_cast<float>(gap) + m_UncheckedCell.size.width), 0.0f);
    return pChild != nullptr && pChild->TextStatic___Create(text, offset, GXGUI_CONF_POS_CENTER_V);
}

}  // namespace qv
