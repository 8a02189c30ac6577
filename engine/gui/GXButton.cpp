/*
 * Drives one configurable child, index 0, that holds the background, the icon and the texts; the
 * button itself keeps only the font and two sheet cells. Setup must run first, because it creates
 * the child and stores the font and the background width that Set_Text uses. The other calls look
 * the child up again and give up when it is missing. Touch events switch the child between its
 * pressed and released looks.
 */
#include "engine/gui/GXButton.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

// The painted background's looks while pressed and after the finger lifts.
constexpr CXColor3B C_Pressed_Fill{200, 200, 200};
constexpr CXColor3B C_Pressed_Outline{230, 230, 230};
constexpr CXColor3B C_Released_Fill{225, 225, 225};
constexpr CXColor3B C_Released_Outline{255, 255, 255};

}  // namespace

bool GXButton::Setup(int id, CXPoint position, CXID font, GXIndexList looks) {
    if (!Begin_Widget_Setup(id, position, 1)) return false;
    GXConfigurable* pChild = Setup_Child(0);
    pChild->BackgroundSprite___Create(looks);
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    m_FontID = font;
    m_BackgroundCell = gui.Get_Sheet_Cell(looks.index[0]);
    m_SecondCell = gui.Get_Sheet_Cell(looks.index[1]);
    // Creating the background gave the child the size of its sheet cell, which becomes the
    // widget's size here.
    return End_Widget_Setup(pChild->Get_Size());
}

void GXButton::Event_TouchBegin(GXNode*) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return;
    pChild->BackgroundSprite___Set_State_Darken();
    // Has no effect unless the child also has a painted background; Setup creates only the sprite
    // one.
    pChild->BackgroundStatic___Set_Color(C_Pressed_Fill, C_Pressed_Outline);
}

void GXButton::Event_TouchEnd(GXNode*, bool) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return;
    pChild->BackgroundSprite___Reset_State_Darken();
    pChild->BackgroundStatic___Set_Color(C_Released_Fill, C_Released_Outline);
}

bool GXButton::Set_Icon(GXIndexList looks, CXPoint offset, float scale, E_GXGUI_CONF_POS placement) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return false;
    pChild->Icon___Create(offset, looks, placement);
    return pChild->Icon___Set_Scale(scale);
}

bool GXButton::Set_Text(CXString text, CXPoint offset, E_GXGUI_CONF_POS placement) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return false;
    // The label exists already, so only its string changes; the wrap width chosen at creation
    // stays.
    if (pChild->Text___Has()) return pChild->Text___Set(text);
    const float full = m_BackgroundCell.size.width - C_Text_Margin;
    if (!pChild->Text___Create(text, m_FontID, offset, placement, full, E_GXTEXT_ALIGN::Center)) return false;
    // A text placed at an offset across (beside an icon) is centred in what is left of the button
    // to its right: centred in the whole width it would run past the button's edge. Its lines
    // stay as the whole width breaks them.
    const bool offsetAcross = placement == GXGUI_CONF_POS_OFFSET || placement == GXGUI_CONF_POS_CENTER_V;
    if (!offsetAcross || offset.x <= 0.0f) return true;
    stage::Label& label = *pChild->Text___Get_Label();
    const std::vector<float>& lines = label.line_widths();
    const float widest = lines.empty() ? 0.0f : *std::max_element(lines.begin(), lines.end());
    // With a background 200 wide, full is 196; an offset of 40 leaves 156. A widest line of 120.3
    // keeps 156, while one of 170 raises the width to 170, so no existing line has to break again.
    // The floor of 1 keeps the width positive.
    label.set_max_line_width(std::max({1.0f, full - offset.x, std::ceil(widest)}));
    // Setting the same string again re-reads the label's size and re-places the layer, which
    // changing the width alone would not do.
    return pChild->Text___Set(text);
}

bool GXButton::Set_StaticText(CXString text) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->TextStatic___Create(text, CXPoint(), GXGUI_CONF_POS_CENTER);
}

CXString GXButton::Get_Text() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return {};
    if (pChild->Text___Has()) return pChild->Text___Get();
    return pChild->TextStatic___Get();
}

bool GXButton::Set_Text_Color(const CXColor3B& color) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return false;
    // Both calls run before the results are combined; joined directly with ||, a success on the
    // text would skip the static text.
    const bool text = pChild->Text___Set_Color3B(color);
    const bool textStatic = pChild->TextStatic___Set_Color3B(color);
    return text || textStatic;
}

bool GXButton::Set_Text_Scale(float scale) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Text___Set_Scale(scale);
}

bool GXButton::Run_Action_On_Icon(GXNodeAction& action) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Run_Node_Action(E_GXCONF_LAYER_ICON, action);
}

bool GXButton::Test_Darken(bool darken) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    if (pChild == nullptr) return false;
    return darken ? pChild->BackgroundSprite___Set_State_Darken() : pChild->BackgroundSprite___Reset_State_Darken();
}

}  // namespace qv
