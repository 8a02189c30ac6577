#pragma once
// Labels: one element with a bitmap-font text (GXLabel) or with a text of
// the GUI sheet's glyphs (GXLabelStatic).
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"

namespace qv {

class GXLabel : public GXConfigurableParent {
public:
    // Left aligned; a width above 0 wraps longer texts at it.
    bool Setup(int id, CXPoint position, CXID font, CXString text, float width);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    bool Set_Text(CXString text);
    CXString Get_Text() const;
    bool Set_Color(const CXColor3B& color);
    bool Set_Scale(float scale);
    bool Set_Anchorpoint(const CXPoint& anchor);
    // The text's size truncated; 1 without an element.
    int Get_Height() const;
    int Get_Width() const;
    bool Run_Action(GXNodeAction& action);
};

class GXLabelStatic : public GXConfigurableParent {
public:
    bool Setup(int id, CXPoint position, CXString text);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    bool Set_Color(const CXColor3B& color);
    int Get_Height() const;
    int Get_Width() const;
};

}  // namespace qv
