/*
 * Shows one picture through one of two layers of a single child element: a background sprite cut
 * from the GUI sheet, or a sprite with a texture of its own. Setup makes the choice and keeps it
 * in m_Sheet, and the static GXImageCell helpers branch on that flag for images and image grids
 * alike. Cell, colour and scale go through those helpers. Opacity, anchor, rotation, texture and
 * actions go through External() and return false on a sheet picture.
 */
#include "engine/gui/GXImage.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

void GXImageCell::Create(GXConfigurable& element, bool sheet, CXID texture, GXIndexList looks) {
    if (sheet) {
        element.BackgroundSprite___Create(looks);
    } else {
        element.SpriteExternalTexture___Create(CXPoint(), texture, looks);
    }
}

// The same number means different cells by kind: 3 is cell 3 of the GUI sheet for a sheet picture,
// and cell 3 of the passed list otherwise. The sheet's cell is asked from the handler at each
// call, not kept here.
bool GXImageCell::Set_Rect(GXConfigurable& element, bool sheet, const CXRectList& cells, int cell) {
    if (sheet) return element.BackgroundSprite___Set_TextureRect(rootInternal.Get_GUIHandler().Get_Sheet_Cell(cell));
    return element.SpriteExternalTexture___Set_TextureRect(cells.Get_Child_By_Index(cell));
}

bool GXImageCell::Set_Color(GXConfigurable& element, bool sheet, CXColor3B color) {
    if (sheet) return element.BackgroundStatic___Set_Color(color, color);
    return element.SpriteExternalTexture___Set_Color3B(color);
}

bool GXImageCell::Set_Scale(GXConfigurable& element, bool sheet, float scale) {
    if (sheet) return element.BackgroundSprite___Set_Scale(scale);
    return element.SpriteExternalTexture___Set_Scale(scale);
}

bool GXImageCell::Set_Visible(GXConfigurable& element, bool sheet, bool visible) {
    if (sheet) return element.BackgroundSprite___Set_Visible(visible);
    return element.SpriteExternalTexture___Set_Visible(visible);
}

bool GXImage::Setup(int id, CXPoint position, bool sheet, CXID texture, GXIndexList looks) {
    if (!Begin_Widget_Setup(id, position, 1)) return false;
    GXConfigurable* pChild = Setup_Child(0);
    m_Cells = rootInternal.Get_TextureHandler().Get_Texture_RectList(texture);
    m_Sheet = sheet;
    // The picture has to exist before the next line, which passes the child's size on as the size
    // of the widget.
    GXImageCell::Create(*pChild, sheet, texture, looks);
    return End_Widget_Setup(pChild->Get_Size());
}

// A sheet picture and a missing child both give null, so callers need one test but cannot tell the
// two apart.
GXConfigurable* GXImage::External() const { return m_Sheet ? nullptr : Get_Child_By_Index(0); }

bool GXImage::Set_Texture_Rect_Index(int cell) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && GXImageCell::Set_Rect(*pChild, m_Sheet, m_Cells, cell);
}

bool GXImage::Set_Color(CXColor3B color) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && GXImageCell::Set_Color(*pChild, m_Sheet, color);
}

bool GXImage::Set_Scale(float scale) {
    GXConfigurable* pChild = Get_Child_By_Index(0);
    return pChild != nullptr && GXImageCell::Set_Scale(*pChild, m_Sheet, scale);
}

bool GXImage::Set_Opacity(float opacity) {
    GXConfigurable* pChild = External();
    return pChild != nullptr && pChild->SpriteExternalTexture___Set_Opacity(opacity);
}

bool GXImage::Set_Anchorpoint(CXPoint anchor) {
    GXConfigurable* pChild = External();
    return pChild != nullptr && pChild->SpriteExternalTexture___Set_Anchorpoint(anchor);
}

bool GXImage::Set_Rotation(float degrees) {
    GXConfigurable* pChild = External();
    return pChild != nullptr && pChild->SpriteExternalTexture___Set_Rotation(degrees);
}

bool GXImage::Set_Texture(CXID texture) {
    GXConfigurable* pChild = External();
    // An id the texture handler lacks leaves the picture and its cells as they were.
    if (pChild == nullptr || !pChild->SpriteExternalTexture___Set_Texture(texture)) return false;
    // Reached only once the sprite has taken the texture, so later cell indexes are looked up in
    // the list of the texture on show.
    m_Cells = rootInternal.Get_TextureHandler().Get_Texture_RectList(texture);
    return true;
}

bool GXImage::Run_Action(GXNodeAction& action) {
    GXConfigurable* pChild = External();
    return pChild != nullptr && pChild->Run_Node_Action(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE, action);
}

}  // namespace qv
