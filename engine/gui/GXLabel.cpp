/*
 * Wraps one child element as a text widget, with GXLabel working on the element's text layer and
 * GXLabelStatic on its static text layer. Setup creates the text first and then passes the child's
 * measured size on as the widget's size. The other calls fetch child 0 each time and forward to
 * its layer; without a child the setters return false and the getters give a fallback.
 */
#include "engine/gui/GXLabel.h"

namespace qv {

bool GXLabel::Setup(int id, CXPoint position, CXID font, CXString text, float width) {
    if (!Begin_Widget_Setup(id, position, 1)) return false;
    GXConfigurable* pChild = Setup_Child(0);
    pChild->Text___Create(text, font, CXPoint(), GXGUI_CONF_POS_OFFSET, width, E_GXTEXT_ALIGN::Left);
    return End_Widget_Setup(pChild->Get_Size());
}

bool GXLabel::Set_Text(CXString text) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    // Nothing here passes a new widget size on after a change of text; Get_Width and Get_Height
    // ask the text layer itself at each call.
    return pChild != nullptr && pChild->Text___Set(text);
}

CXString GXLabel::Get_Text() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    // An empty result can mean an empty text or a missing element.
    return pChild != nullptr ? pChild->Text___Get() : CXString();
}

bool GXLabel::Set_Color(const CXColor3B& color) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Text___Set_Color3B(color);
}

bool GXLabel::Set_Scale(float scale) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Text___Set_Scale(scale);
}

bool GXLabel::Set_Anchorpoint(const CXPoint& anchor) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Text___Set_Anchorpoint(anchor);
}

int GXLabel::Get_Height() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    // A text 23.8 high gives 23, so labels stacked by this value can overlap by a fraction of a
    // pixel. The 1 stands for a missing element only; a text less than one pixel high gives 0.
    return pChild != nullptr ? static_cast<int>(pChild->Text___Get_Size().height) : 1;
}

int GXLabel::Get_Width() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr ? static_cast<int>(pChild->Text___Get_Size().width) : 1;
}

bool GXLabel::Run_Action(GXNodeAction& action) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->Run_Node_Action(E_GXCONF_LAYER_TEXT, action);
}

bool GXLabelStatic::Setup(int id, CXPoint position, CXString text) {
    if (!Begin_Widget_Setup(id, position, 1)) return false;
    GXConfigurable* pChild = Setup_Child(0);
    // Created before the size is read below, since the text is what gives the element its extent.
    pChild->TextStatic___Create(text, position, GXGUI_CONF_POS_OFFSET);
    return End_Widget_Setup(pChild->Get_Size());
}

bool GXLabelStatic::Set_Color(const CXColor3B& color) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && pChild->TextStatic___Set_Color3B(color);
}

int GXLabelStatic::Get_Height() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr ? static_cast<int>(pChild->TextStatic___Get_Size().height) : 1;
}

int GXLabelStatic::Get_Width() const {
    const GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr ? static_cast<int>(pChild->TextStatic___Get_Size().width) : 1;
}

}  // namespace qv
