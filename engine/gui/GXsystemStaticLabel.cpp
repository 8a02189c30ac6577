/*
 * Turns a text into a row of glyph sprites. Setup walks the characters with a pen that starts at
 * 0, adds a sprite for each one but the space, and takes the label's width from where the pen
 * ends. The setters then pass z order, visibility, position and colour to the whole glyph list,
 * and do nothing unless the label is ready.
 */
#include "engine/gui/GXsystemStaticLabel.h"

#include <cmath>

#include "engine/core/CXInternalRoot.h"

namespace qv {

// 'a' gives 26 and '0' gives 52; a character such as '~' gives 0 and so shows as 'A'.
int Get_Glyph_Index(char c) {
    const std::size_t at = C_Glyph_Characters.find(c);
    return at == std::string_view::npos || c == '\0' ? 0 : static_cast<int>(at);
}

bool GXsystemStaticLabel::Setup(CXID id, const CXString& text) {
    if (Is_Ready_To_Use() || Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    stage::Texture* pTexture = gui.Get_Sheet_Texture();
    if (pTexture == nullptr) return false;
    m_ID = id;
    m_Glyphs.Clear();
    m_Position = CXPoint();
    m_Text = text;
    m_Visible = false;
    m_ZOrder = 0;
    m_Size = CXSize(1.0f, 1.0f);
    m_Color = CXColor3B(255, 255, 255);
    float pen = 0.0f;
    for (const char c : text.Get_Std_String()) {
        if (c == ' ') {
            pen += C_Space_Advance;
            continue;
        }
        const CXRect cell = gui.Get_Glyph_Cell(Get_Glyph_Index(c));
        if (!m_Glyphs.Append(pTexture, cell, {pen, 0.0f}, m_Color)) return false;
        // One pixel of gap, then whole pixels: a cell 7.5 wide advances the pen by 8.
        pen += std::trunc(cell.size.width + 1.0f);
    }
    // The width includes the gap after the last glyph; an empty text has width 0.
    m_Size = CXSize(pen, gui.Get_Glyph_Cell(0).size.height);
    Enter_Ready();
    Set_Visible(false);
    return true;
}

bool GXsystemStaticLabel::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Glyphs.Clear();
    Leave_Ready();
    return true;
}

void GXsystemStaticLabel::_Set_Z_Order(int z) {
    if (!Is_Ready_To_Use()) return;
    m_ZOrder = z;
    m_Glyphs.Set_Z(z);
}

void GXsystemStaticLabel::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return;
    m_Visible = visible;
    m_Glyphs.Set_Visible(visible);
}

void GXsystemStaticLabel::Set_Local_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use()) return;
    // The glyphs move by the difference from the old position, so m_Position is updated
    // afterwards.
    m_Glyphs.Move_By(position.x - m_Position.x, position.y - m_Position.y);
    m_Position = position;
}

void GXsystemStaticLabel::Set_Color3B(const CXColor3B& color) {
    if (!Is_Ready_To_Use()) return;
    m_Color = color;
    m_Glyphs.Tint(0, m_Glyphs.Get_Count(), color);
}

}  // namespace qv
