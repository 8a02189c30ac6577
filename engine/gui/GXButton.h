#pragma once
// A button: one element with a background sprite of a GUI sheet cell, and
// on demand an icon and a text. Darkened while a finger is down on it.
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXButton : public GXConfigurableParent {
public:
    // Narrower than the background by this much, the text wraps.
    static constexpr float C_Text_Margin = 4.0f;

    bool Setup(int id, CXPoint position, CXID font, GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode* pTouched) override;
    void Event_TouchEnd(GXNode* pTouched, bool inside) override;

    // The icon is created once; the result is that of the scale.
    bool Set_Icon(GXIndexList looks, CXPoint offset, float scale, E_GXGUI_CONF_POS placement);
    // A text already there is replaced (offset and placement ignored).
    bool Set_Text(CXString text, CXPoint offset, E_GXGUI_CONF_POS placement);
    bool Set_StaticText(CXString text);
    // The text, else the static text, else "".
    CXString Get_Text() const;
    // Both the text and the static text.
    bool Set_Text_Color(const CXColor3B& color);
    bool Set_Text_Scale(float scale);
    bool Run_Action_On_Icon(GXNodeAction& action);
    // True darkens, false resets the background.
    bool Test_Darken(bool darken);

    CXRect Get_Background_Cell() const { return m_BackgroundCell; }

private:
    CXID m_FontID = 0;
    CXRect m_BackgroundCell;
    // Kept, not read.
    CXRect m_SecondCell;
};

}  // namespace qv
