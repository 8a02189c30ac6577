/*
 * Puts an engine label on the GUI or the game layer and keeps its text, requested position and
 * scene beside it. Setup attaches the label before the node becomes ready, and Release detaches it
 * and drops the reference. A new text goes on to Set_Position, which works out the aligned place
 * from the window and label sizes.
 */
#include "engine/media/CXTextNode.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"

namespace qv {

namespace {

// The cast cuts toward zero: 10.9 becomes 10 and -3.7 becomes -3.
float Truncated(float value) { return static_cast<float>(static_cast<int>(value)); }

}  // namespace

bool CXTextNode::Setup(CXID id, const CXString& text, CXID font, const CXPoint& position,
                       E_TEXTNODE_LAYER layer) {
    if (Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    const CXFont* pFont = rootInternal.Get_FontHandler().Get_Font_Pointer(font);
    if (pFont == nullptr) return false;
    stage::Label* pLabel = stage::Label::create(pFont->Get_File_Name().Get_Std_String(), text.Get_Std_String());
    if (pLabel == nullptr) return false;
    const bool onGUI = layer == E_TEXTNODE_LAYER_GUI;
    pLabel->set_anchor({0.0f, 0.0f});
    pLabel->set_position(position.x, position.y);
    if (!Media_Layer_Node(onGUI ? E_LAYER_INDEX_GUI : E_LAYER_INDEX_GAME)->add_child(pLabel, onGUI ? C_Z_GUI : C_Z_Game))
        return false;
    // The label is already on its layer, so a failure here has to take it off again.
    if (!Enter_Ready()) {
        pLabel->remove_from_parent(true);
        return false;
    }
    m_ID = id;
    m_FontID = font;
    m_Position = position;
    m_Text = text;
    m_Layer = layer;
    m_pLabel = pLabel;
    pLabel->set_tag(id);
    pLabel->set_visible(false);
    return true;
}

bool CXTextNode::Release() {
    if (!Is_Ready_To_Use()) return false;
    // From whichever layer it was put on, so that no label is left behind.
    if (m_pLabel && m_pLabel->parent() != nullptr) m_pLabel->remove_from_parent(true);
    m_pLabel.reset();
    Leave_Ready();
    return true;
}

bool CXTextNode::Set_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use()) return false;
    // The requested position is stored, not the aligned one, so Set_String can pass it in again.
    // Changing a mode field moves nothing until this method runs.
    m_Position = position;
    if (!m_pLabel) return true;
    const CXSize window = rootInternal.Get_Window_Size();
    const stage::Size label = m_pLabel->content_size();
    float y = position.y;
    // The anchor is the bottom left corner, so the label's own height is subtracted: a window 600
    // high and a label 40 high give y 560, with the top edge at 600.
    if (m_VerticalMode == C_Mode_Window_Edge) y = window.height - label.height;
    float x = position.x;
    if (m_HorizontalMode == C_Mode_Window_Edge) x = window.width - label.width;
    else if (m_HorizontalMode == C_Mode_Left_Edge) x = 0.0f;
    m_pLabel->set_position(Truncated(x), Truncated(y));
    return true;
}

bool CXTextNode::Set_String(const CXString& text) {
    if (!Is_Ready_To_Use()) return false;
    if (text == m_Text) return true;
    if (!m_pLabel) return false;
    m_pLabel->set_string(text.Get_Std_String());
    m_Text = text;
    return Set_Position(m_Position);
}

void CXTextNode::Set_Color(const CXColor3B& color) {
    if (Is_Ready_To_Use() && m_pLabel) m_pLabel->set_color({color.r, color.g, color.b});
}

void CXTextNode::Set_Scale(float scale) {
    if (Is_Ready_To_Use() && m_pLabel) m_pLabel->set_scale(scale);
}

void CXTextNode::Set_Visible(bool visible) {
    if (Is_Ready_To_Use() && m_pLabel) m_pLabel->set_visible(visible);
}

bool CXTextNode::Is_Visible() const { return Is_Ready_To_Use() && m_pLabel && m_pLabel->visible(); }

}  // namespace qv
