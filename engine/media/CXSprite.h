#pragma once
// A managed sprite: a picture of a registered texture on the game or GUI
// layer, or a member of a sprite batch; belongs to one screen scene.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXTime.h"
#include "engine/media/CXMediaLayer.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

enum E_SPRITE_TYPE : int {
    E_SPRITE_TYPE_PLAIN = 0,  // a child of a layer
    E_SPRITE_TYPE_BATCH = 1,  // a child of a sprite batch
};

class CXSprite : public CXScreenSceneMember, public CXReadyFlags {
public:
    CXSprite() = default;
    ~CXSprite() override = default;

    // Cell -1 (or any cell outside the texture's list) shows the whole
    // texture. The sprite starts hidden at (0, 0).
    bool Create(CXID id, CXID texture, int cell, E_SPRITE_TYPE type, E_LAYER_INDEX layer);
    // A plain sprite leaves its layer; the handler takes a batch member out
    // of its batch.
    bool Release();

    void Set_Visible(bool visible);
    bool Is_Visible() const;
    void Set_Pos(const CXPoint& position);
    CXPoint Get_Pos() const { return m_Position; }
    // False when the texture does not exist or the engine sprite refuses it.
    bool Set_Texture(CXID texture);
    CXID Get_Texture_ID() const { return m_TextureID; }
    // Shows that rectangle of the sprite's texture; false without a node.
    bool Set_Texture_Rect(const CXRect& rect);

    CXID Get_ID() const { return m_ID; }
    E_SPRITE_TYPE Get_Type() const { return m_Type; }
    E_LAYER_INDEX Get_Layer() const { return m_Layer; }
    // -1 while the sprite is in no batch.
    CXID Get_Batch_ID() const { return m_BatchID; }
    CXTime Get_Creation_Time() const { return m_CreationTime; }
    bool Is_Scene_Assigned() const { return m_SceneAssigned; }
    CXID Get_Scene_ID() const { return m_SceneID; }
    // For scale, anchor and z order; null when not created.
    stage::Sprite* Get_Sprite_Node() const { return m_pSprite.get(); }

private:
    friend class CXSpriteHandler;
    void Set_Scene(CXID scene) {
        m_SceneID = scene;
        m_SceneAssigned = true;
    }
    void Set_Batch_ID(CXID batch) { m_BatchID = batch; }

    bool m_SceneAssigned = false;
    CXID m_SceneID = 0;
    CXID m_ID = -1;
    E_SPRITE_TYPE m_Type = E_SPRITE_TYPE_PLAIN;
    E_LAYER_INDEX m_Layer{};
    CXID m_BatchID = -1;
    CXID m_TextureID = -1;
    CXPoint m_Position;
    CXTime m_CreationTime;
    stage::Ref<stage::Sprite> m_pSprite;
};

}  // namespace qv
