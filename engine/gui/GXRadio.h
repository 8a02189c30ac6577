#pragma once
// A radio group: a row or a column of choices, each a background sprite of
// the normal cell with an optional text; the active choice shows the active
// cell and the active text colour.
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXRadio : public GXConfigurableParent {
public:
    static constexpr int C_Max_Choices = 30;

    // Looks: the normal cell, then the active cell.
    bool Setup(int id, CXPoint position, int count, bool vertical, GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode* pTouched) override;
    void Event_TouchEnd(GXNode*, bool) override {}

    // Taken at the next touch or Set_Active_Row_Index.
    void Set_Color_Text(CXColor3B normal, CXColor3B active) {
        m_NormalTextColor = normal;
        m_ActiveTextColor = active;
    }
    bool Set_Choice_Text(int choice, CXID font, CXString text);
    bool Set_Choice_StaticText(int choice, CXString text);
    bool Set_Active_Row_Index(int choice);
    // Read by the tap callbacks.
    int Get_Active_Row_Index() const { return m_ActiveChoice; }

private:
    // Every choice with a text takes the normal colour, the chosen one the
    // active colour.
    void Paint_Texts(int chosen) const;

    int m_ActiveChoice = 0;
    CXRect m_NormalCell;
    CXRect m_ActiveCell;
    CXColor3B m_NormalTextColor{255, 255, 255};
    CXColor3B m_ActiveTextColor{255, 255, 255};
};

}  // namespace qv
