/*
 * Manages a batch node on a layer together with an ordered list of the sprites in it. Create
 * attaches the node hidden and Release detaches it. Adding or removing a sprite is passed to the
 * owning handler by ids, and Remove_Child_Entry then serves to drop a single list entry. The list
 * refers to sprites without deleting them.
 */
#include "engine/media/CXSpriteBatch.h"

#include <algorithm>

#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXSprite.h"
#include "engine/media/CXSpriteHandler.h"

namespace qv {

bool CXSpriteBatch::Create(CXID id, CXID texture, E_LAYER_INDEX layer) {
    if (Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    stage::SpriteBatch* pBatch = stage::SpriteBatch::create(pTexture, C_Initial_Capacity);
    if (pBatch == nullptr || !Media_Layer_Node(layer)->add_child(pBatch, 0)) return false;
    if (!Enter_Ready()) {
        // The node is already on the layer at this point, so a refused ready state has to detach
        // it.
        pBatch->remove_from_parent(true);
        return false;
    }
    m_pBatch = pBatch;
    m_Layer = layer;
    m_ID = id;
    m_TextureID = texture;
    m_Children.clear();
    pBatch->set_tag(id);
    pBatch->set_visible(false);
    return true;
}

bool CXSpriteBatch::Release() {
    if (!Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    Media_Layer_Node(m_Layer)->remove_child(m_pBatch.get(), true);
    m_pBatch.reset();
    // Only forgets the sprites; none of them is released or deleted here.
    m_Children.clear();
    Leave_Ready();
    return true;
}

void CXSpriteBatch::Set_Visible(bool visible) {
    if (Is_Ready_To_Use() && m_pBatch) m_pBatch->set_visible(visible);
}

bool CXSpriteBatch::Is_Visible() const { return m_pBatch && m_pBatch->visible(); }

// The index is a position in the list, not a sprite id.
CXSprite* CXSpriteBatch::Get_Child_At(int index) const {
    if (!Is_Ready_To_Use() || index < 0 || index >= Get_Child_Count()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

bool CXSpriteBatch::Set_Texture(CXID texture) {
    if (Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr || !m_pBatch) return false;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr || !m_pBatch->set_texture(pTexture)) return false;
    // Follows the node's acceptance, so the recorded id never names a refused texture.
    m_TextureID = texture;
    return true;
}

bool CXSpriteBatch::Add_Child(CXSprite* pSprite, int z) {
    if (!Is_Ready_To_Use() || pSprite == nullptr || pSprite->Get_Sprite_Node() == nullptr || m_pOwner == nullptr)
        return false;
    // Sprites start hidden, so one that joins a visible batch is shown here; a hidden batch leaves
    // the sprite's own state alone.
    if (m_pBatch->visible()) pSprite->Set_Visible(true);
    return m_pOwner->Add_Sprite_To_Batch(m_ID, pSprite->Get_ID(), z);
}

bool CXSpriteBatch::Release_Child(CXSprite* pSprite) {
    if (pSprite == nullptr || m_pOwner == nullptr) return false;
    return m_pOwner->Remove_Sprite_From_Batch(m_ID, pSprite->Get_ID());
}

// Touches the list only, not the sprite or its node. Later entries move down: after removing id 3
// from 7, 3, 9, index 1 gives 9.
bool CXSpriteBatch::Remove_Child_Entry(CXID sprite) {
    const auto it = std::find_if(m_Children.begin(), m_Children.end(),
                                 [sprite](const CXSprite* p) { return p->Get_ID() == sprite; });
    if (it == m_Children.end()) return false;
    m_Children.erase(it);
    return true;
}

}  // namespace qv
