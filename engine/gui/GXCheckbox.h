#pragma once
// A check box: one element with an icon showing the unchecked or checked
// cell, on an optional painted background. It toggles when the finger goes
// down.
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXCheckbox : public GXConfigurableParent {
public:
    // Looks: unchecked cell, checked cell, then the background's fill,
    // horizontal and vertical edge cells.
    bool Setup(int id, CXPoint position, CXSize box, bool withBackground, GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode* pTouched) override;
    void Event_TouchEnd(GXNode*, bool) override {}

    bool Set_Background_Color(CXColor3B fill, CXColor3B outline);
    // Beside the box, gap pixels after the unchecked cell.
    bool Set_StaticText(CXString text, int gap);
    bool Is_Checked() const { return m_Checked; }

private:
    bool m_Checked = false;
    CXRect m_UncheckedCell;
    CXRect m_CheckedCell;
};

}  // namespace qv
