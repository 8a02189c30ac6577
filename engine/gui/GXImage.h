#pragma once
// A picture: one element showing a cell of the GUI sheet (a background
// sprite) or of any registered texture (an external-texture sprite).
// GXImageCell holds what an image and every cell of an image grid share.
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/media/CXRectList.h"

namespace qv {

struct GXImageCell {
    // Builds the element's picture.
    static void Create(GXConfigurable& element, bool sheet, CXID texture, GXIndexList looks);
    // A sheet picture shows a sheet cell; another a cell of its list.
    static bool Set_Rect(GXConfigurable& element, bool sheet, const CXRectList& cells, int cell);
    // A sheet picture colours its painted background, which it has not.
    static bool Set_Color(GXConfigurable& element, bool sheet, CXColor3B color);
    static bool Set_Scale(GXConfigurable& element, bool sheet, float scale);
    static bool Set_Visible(GXConfigurable& element, bool sheet, bool visible);
};

class GXImage : public GXConfigurableParent {
public:
    bool Setup(int id, CXPoint position, bool sheet, CXID texture, GXIndexList looks);
    bool Release() override { return Release_Widget(); }
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    bool Set_Texture_Rect_Index(int cell);
    bool Set_Color(CXColor3B color);
    bool Set_Scale(float scale);
    // Not for a sheet picture.
    bool Set_Opacity(float opacity);
    bool Set_Anchorpoint(CXPoint anchor);
    bool Set_Rotation(float degrees);
    // The cell list becomes the new texture's; an unknown id changes nothing.
    bool Set_Texture(CXID texture);
    // A negative duration changes nothing at all.
    bool Run_Action(GXNodeAction& action);

    bool Is_Sheet() const { return m_Sheet; }

private:
    // The external-texture sprite's element; null for a sheet picture.
    GXConfigurable* External() const;

    bool m_Sheet = false;
    CXRectList m_Cells;
};

}  // namespace qv
