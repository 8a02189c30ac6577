#pragma once
// One engine batch node per texture; its member sprites are drawn together.
// Belongs to one screen scene like a sprite.
#include <vector>

#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/media/CXMediaLayer.h"
#include "stage/ref.h"
#include "stage/sprite_batch.h"

namespace qv {

class CXSprite;
class CXSpriteHandler;

class CXSpriteBatch : public CXScreenSceneMember, public CXReadyFlags {
public:
    static constexpr int C_Initial_Capacity = 10;

    CXSpriteBatch() = default;
    ~CXSpriteBatch() override = default;

    // Starts hidden on its layer at z 0.
    bool Create(CXID id, CXID texture, E_LAYER_INDEX layer);
    bool Release();

    void Set_Visible(bool visible);
    bool Is_Visible() const;
    // Null outside the list or when not ready.
    CXSprite* Get_Child_At(int index) const;
    int Get_Child_Count() const { return static_cast<int>(m_Children.size()); }
    // Needs the GUI layer; gives every member the texture as well.
    bool Set_Texture(CXID texture);
    CXID Get_Texture_ID() const { return m_TextureID; }
    // Through the owning handler; a batch member sprite only.
    bool Add_Child(CXSprite* pSprite, int z);
    // Takes the sprite out and releases it.
    bool Release_Child(CXSprite* pSprite);

    CXID Get_ID() const { return m_ID; }
    E_LAYER_INDEX Get_Layer() const { return m_Layer; }
    bool Is_Scene_Assigned() const { return m_SceneAssigned; }
    CXID Get_Scene_ID() const { return m_SceneID; }
    stage::SpriteBatch* Get_Batch_Node() const { return m_pBatch.get(); }

private:
    friend class CXSpriteHandler;
    void Set_Scene(CXID scene) {
        m_SceneID = scene;
        m_SceneAssigned = true;
    }
    void Append_Child(CXSprite* pSprite) { m_Children.push_back(pSprite); }
    // False when the sprite is not in the list.
    bool Remove_Child_Entry(CXID sprite);

    bool m_SceneAssigned = false;
    CXID m_SceneID = 0;
    CXID m_ID = -1;
    E_LAYER_INDEX m_Layer{};
    CXID m_TextureID = -1;
    stage::Ref<stage::SpriteBatch> m_pBatch;
    std::vector<CXSprite*> m_Children;  // not owned
    CXSpriteHandler* m_pOwner = nullptr;
};

}  // namespace qv
