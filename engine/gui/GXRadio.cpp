/*
 * Runs a group of choices of which one shows the active sheet cell. A touch swaps the cells of
 * just the old and the new choice, while Set_Active_Row_Index repaints them all. Both ways
 * recolour the texts through Paint_Texts and store the result in m_ActiveChoice.
 */
#include "engine/gui/GXRadio.h"

#include <algorithm>

#include "engine/core/CXInternalRoot.h"

namespace qv {

bool GXRadio::Setup(int id, CXPoint position, int count, bool vertical, GXIndexList looks) {
    if (Is_Ready_To_Use() || count < 1) return false;
    count = std::min(count, C_Max_Choices);
    if (!Begin_Widget_Setup(id, position, count)) return false;
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    m_NormalCell = gui.Get_Sheet_Cell(looks.index[0]);
    m_ActiveCell = gui.Get_Sheet_Cell(looks.index[1]);
    for (int i = 0; i < count; ++i) Setup_Child(i)->BackgroundSprite___Create(looks);
    Setup_Child(0)->BackgroundSprite___Set_TextureRect(m_ActiveCell);
    m_ActiveChoice = 0;
    m_NormalTextColor = C_Color_White;
    m_ActiveTextColor = C_Color_White;
    const CXSize cell = m_NormalCell.size;
    // The step is one normal cell, so a 40 x 24 cell gives (0, 24) for a column and (40, 0) for a
    // row. The size of the active cell plays no part.
    Lay_Out_Line(vertical ? CXPoint(0.0f, cell.height) : CXPoint(cell.width, 0.0f));
    return End_Widget_Setup(m_Size);
}

// Setting a text does not call this, so a text made after the last choice takes the group's
// colours at the next touch or Set_Active_Row_Index.
void GXRadio::Paint_Texts(int chosen) const {
    for (int i = 0; i < m_ChildCount; ++i) {
        GXConfigurable* pChoice = Setup_Child(i);
        if (pChoice->Text___Has()) pChoice->Text___Set_Color3B(i == chosen ? m_ActiveTextColor : m_NormalTextColor);
    }
}

void GXRadio::Event_TouchBegin(GXNode* pTouched) {
    if (pTouched == nullptr) return;
    GXConfigurable* pChoice = Get_Child_By_Index(pTouched->Get_Index());
    if (pChoice != pTouched) return;
    pChoice->BackgroundSprite___Reset_State_Darken();
    const int touched = pTouched->Get_Index();
    // Comes before the early return, so touching the choice that is already active still applies
    // colours given to Set_Color_Text.
    Paint_Texts(touched);
    if (touched == m_ActiveChoice) return;
    if (GXConfigurable* pOld = Get_Child_By_Index(m_ActiveChoice))
        pOld->BackgroundSprite___Set_TextureRect(m_NormalCell);
    m_ActiveChoice = touched;
    pChoice->BackgroundSprite___Set_TextureRect(m_ActiveCell);
}

bool GXRadio::Set_Choice_Text(int choice, CXID font, CXString text) {
    GXConfigurable* pChoice = Get_Child_By_Index(choice);
    if (pChoice == nullptr) return false;
    if (pChoice->Text___Has()) return pChoice->Text___Set(text);
    return pChoice->Text___Create(text, font, CXPoint(), GXGUI_CONF_POS_CENTER, 0.0f, E_GXTEXT_ALIGN::Left);
}

bool GXRadio::Set_Choice_StaticText(int choice, CXString text) {
    GXConfigurable* pChoice = Get_Child_By_Index(choice);
    if (pChoice == nullptr || pChoice->TextStatic___Has()) return false;
    return pChoice->TextStatic___Create(text, CXPoint(), GXGUI_CONF_POS_CENTER);
}

bool GXRadio::Set_Active_Row_Index(int choice) {
    // The choices go with the GUI handler's release.
    if (!Is_Usable() || choice < 0 || choice >= m_ChildCount) return false;
    m_ActiveChoice = choice;
    // Resetting every choice first means the old one need not be known; the chosen one must be
    // painted after this loop.
    for (int i = 0; i < m_ChildCount; ++i) Setup_Child(i)->BackgroundSprite___Set_TextureRect(m_NormalCell);
    Paint_Texts(choice);
    Setup_Child(choice)->BackgroundSprite___Set_TextureRect(m_ActiveCell);
    return true;
}

}  // namespace qv
