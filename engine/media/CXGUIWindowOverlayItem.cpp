/*
 * Wraps one sprite on the GUI layer. Either Setup finds its picture, in a texture's cell list or
 * in the frame cache, and hands a new sprite to Place, which adds it hidden to the layer and makes
 * the item ready. The setters act on that sprite and do nothing without it; those that change the
 * picture also check which kind of item this is. Release takes the sprite off the layer, after
 * which Setup can run again.
 */
#include "engine/media/CXGUIWindowOverlayItem.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "stage/sprite_frames.h"

namespace qv {

namespace {

stage::Rect To_Stage_Rect(const CXRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

}  // namespace

// Shared end of both Setups, which have already checked that the GUI layer exists. A null sprite
// or a refused add_child returns false with m_pSprite unset, so the item stays unready.
bool CXGUIWindowOverlayItem::Place(stage::Sprite* pSprite, CXPoint position, int z) {
    if (pSprite == nullptr) return false;
    pSprite->set_position(position.x, position.y);
    pSprite->set_anchor({0.0f, 0.0f});
    pSprite->set_visible(false);
    if (!Media_Layer_Node(E_LAYER_INDEX_GUI)->add_child(pSprite, z)) return false;
    m_pSprite = pSprite;
    return Enter_Ready();
}

bool CXGUIWindowOverlayItem::Setup(CXID item, CXID owner, CXID texture, int cell, CXPoint position, int z) {
    if (Is_Ready_To_Use() || Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    m_ID = item;
    m_Owner = owner;
    m_TextureID = texture;
    m_Cell = cell;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    stage::Texture* pTexture = textures.Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    m_FrameBased = false;
    return Place(stage::Sprite::create(pTexture, To_Stage_Rect(textures.Get_Rect_From_Texture_RectList(texture, cell))),
                 position, z);
}

bool CXGUIWindowOverlayItem::Setup(CXID item, CXID owner, CXString frameName, CXPoint position, int z) {
    if (Is_Ready_To_Use() || Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    const std::string name = frameName.Get_Std_String();
    // Checked before any field is written, so an unknown frame name leaves the item unchanged.
    if (stage::sprite_frames().frame(name) == nullptr) return false;
    m_ID = item;
    m_Owner = owner;
    m_FrameBased = true;
    m_FrameName = frameName;
    return Place(stage::Sprite::create_from_frame(name), position, z);
}

bool CXGUIWindowOverlayItem::Release() {
    if (!Is_Ready_To_Use()) return false;
    // The sprite may have lost its parent already; it is detached before reset drops the item's
    // reference.
    if (m_pSprite && m_pSprite->parent() != nullptr) m_pSprite->remove_from_parent(true);
    m_pSprite.reset();
    Leave_Ready();
    return true;
}

void CXGUIWindowOverlayItem::Set_ZOrder(int z) const {
    if (Usable()) m_pSprite->set_local_z(z);
}

void CXGUIWindowOverlayItem::Set_Texture(CXID texture) {
    if (!Usable() || m_FrameBased) return;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    // The id is recorded after the sprite has taken the texture, because Set_Texture_Cell looks up
    // its rectangle under m_TextureID.
    if (pTexture == nullptr || !m_pSprite->set_texture(pTexture)) return;
    m_TextureID = texture;
}

void CXGUIWindowOverlayItem::Set_Texture_Cell(int cell) {
    if (!Usable() || m_FrameBased) return;
    m_Cell = cell;
    m_pSprite->set_texture_rect(
        To_Stage_Rect(rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(m_TextureID, cell)));
}

void CXGUIWindowOverlayItem::Set_SpriteFrame(CXString frameName) {
    if (!Usable() || !m_FrameBased) return;
    // A refused frame leaves the old name in place, so m_FrameName matches the picture shown.
    if (m_pSprite->set_frame(frameName.Get_Std_String())) m_FrameName = frameName;
}

void CXGUIWindowOverlayItem::Set_Position(CXPoint position) const {
    if (Usable()) m_pSprite->set_position(position.x, position.y);
}

// The scale is held by the sprite and not by the item, so a new Setup does not bring it back.
void CXGUIWindowOverlayItem::Set_Scale(float scale) const {
    if (Usable()) m_pSprite->set_scale(scale);
}

void CXGUIWindowOverlayItem::Set_Visible(bool visible) const {
    if (Usable()) m_pSprite->set_visible(visible);
}

void CXGUIWindowOverlayItem::Set_Color(CXColor3B color) const {
    if (Usable()) m_pSprite->set_color({color.r, color.g, color.b});
}

// Replaces the (0, 0) anchor given by Place; the position value stays the same.
void CXGUIWindowOverlayItem::Set_AnchorPoint(CXPoint anchor) const {
    if (Usable()) m_pSprite->set_anchor({anchor.x, anchor.y});
}

}  // namespace qv
