/*
 * Ties an engine sprite node to a registered texture and keeps the id, position and texture id
 * beside it. Create builds the node and enters the ready state last, so a failed attempt leaves
 * the earlier fields unchanged. A plain sprite is attached to and removed from its layer here,
 * while a batch member gets no parent from this code. The setters do nothing without a node.
 */
#include "engine/media/CXSprite.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

stage::Rect To_Engine_Rect(const CXRect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

}  // namespace

bool CXSprite::Create(CXID id, CXID texture, int cell, E_SPRITE_TYPE type, E_LAYER_INDEX layer) {
    if (Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    stage::Texture* pTexture = textures.Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    stage::Sprite* pSprite = stage::Sprite::create(pTexture);
    if (pSprite == nullptr) return false;
    pSprite->set_position(0.0f, 0.0f);
    // The lookup result is used without a null test because both layers were checked at the top.
    if (type == E_SPRITE_TYPE_PLAIN && !Media_Layer_Node(layer)->add_child(pSprite, 0)) return false;
    if (cell != -1) {
        const CXRectList cells = textures.Get_Texture_RectList(texture);
        // With 12 cells in the list, cell 11 cuts out the last rectangle, while cell 12 leaves the
        // node on the whole texture.
        if (cell >= 0 && cell < cells.Get_Count()) pSprite->set_texture_rect(To_Engine_Rect(cells.Get_Child_By_Index(cell)));
    }
    if (!Enter_Ready()) {
        pSprite->remove_from_parent(true);
        return false;
    }
    m_pSprite = pSprite;
    m_Position = CXPoint();
    m_Layer = layer;
    m_Type = type;
    m_ID = id;
    m_TextureID = texture;
    pSprite->set_tag(id);
    m_CreationTime = rootInternal.Get_TimeHandler().Get_Elapsed_Time();
    pSprite->set_visible(false);
    return true;
}

bool CXSprite::Release() {
    // If a layer is gone, the sprite keeps its node and stays ready.
    if (!Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    if (m_Type == E_SPRITE_TYPE_PLAIN) Media_Layer_Node(m_Layer)->remove_child(m_pSprite.get(), true);
    // The setters and Is_Visible test this pointer, so from here on they find no node.
    m_pSprite.reset();
    Leave_Ready();
    return true;
}

void CXSprite::Set_Visible(bool visible) {
    if (Is_Ready_To_Use() && m_pSprite) m_pSprite->set_visible(visible);
}

bool CXSprite::Set_Texture_Rect(const CXRect& rect) {
    if (!m_pSprite) return false;
    m_pSprite->set_texture_rect(To_Engine_Rect(rect));
    return true;
}

bool CXSprite::Is_Visible() const { return m_pSprite && m_pSprite->visible(); }

void CXSprite::Set_Pos(const CXPoint& position) {
    if (!m_pSprite) return;
    // Stored only when there is a node to move, so the recorded position matches the last one
    // given to it.
    m_Position = position;
    m_pSprite->set_position(position.x, position.y);
}

bool CXSprite::Set_Texture(CXID texture) {
    if (!m_pSprite) return false;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr || !m_pSprite->set_texture(pTexture)) return false;
    // Changed only after the node has taken the texture, so a refusal keeps the old id.
    m_TextureID = texture;
    return true;
}

}  // namespace qv
