#pragma once
// The managed sprites (ids 0..9999) and sprite batches (ids 0..199). Shows
// the sprites and batches of the active screen and hides all others.
#include <memory>
#include <vector>

#include "engine/core/CXID.h"
#include "engine/core/CXIndexFreeArray.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/media/CXMediaLayer.h"
#include "engine/media/CXSprite.h"
#include "engine/media/CXSpriteBatch.h"

namespace qv {

class CXSpriteHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    static constexpr int C_Max_Sprites = 10000;
    static constexpr int C_Max_SpriteBatches = 200;

    CXSpriteHandler();
    ~CXSpriteHandler() override = default;

    bool Setup();
    // Every batch, then every sprite; the counts go to the sprite log.
    bool Release();

    // Hidden at (0, 0) until its scene is next activated or it is shown.
    CXSprite* CreateSprite(CXID texture, CXID scene, int cell, E_SPRITE_TYPE type, E_LAYER_INDEX layer);
    // A batch member leaves its batch first.
    bool ReleaseSprite(CXID id);
    CXSpriteBatch* CreateSpriteBatch(CXID texture, CXID scene, E_LAYER_INDEX layer);
    // Releases the batch's members first.
    bool ReleaseSpriteBatch(CXID id);
    bool Add_Sprite_To_Batch(CXID batch, CXID sprite, int z);
    // Also releases the sprite.
    bool Remove_Sprite_From_Batch(CXID batch, CXID sprite);

    // The allocators write the id only on success.
    bool Allocate_Sprite_ID(CXID& id);
    bool Deallocate_Sprite_ID(CXID id);
    bool Allocate_SpriteBatch_ID(CXID& id);
    bool Deallocate_SpriteBatch_ID(CXID id);

    // Null when the id names nothing.
    CXSprite* Get_Sprite_Pointer(CXID id) const;
    CXSpriteBatch* Get_SpriteBatch_Pointer(CXID id) const;

    int Get_Sprites_Created() const { return m_SpritesCreated; }
    int Get_Sprites_Released() const { return m_SpritesReleased; }
    int Get_SpriteBatches_Created() const { return m_BatchesCreated; }
    int Get_SpriteBatches_Released() const { return m_BatchesReleased; }

    void On_ScreenScene_Activate(CXID scene) override;
    void On_ScreenScene_Deactivate(CXID scene) override;

private:
    // Takes the sprite's node out of the batch node and its entry out of the
    // list; false when the list did not hold it.
    bool Detach_From_Batch(CXSprite& sprite, stage::Node* pNode, CXSpriteBatch& batch);
    void Write_Release_Report() const;

    CXIndexFreeArray m_SpriteIndexes;
    int m_SpritesCreated = 0;
    int m_SpritesReleased = 0;
    std::vector<std::unique_ptr<CXSprite>> m_Sprites;

    CXIndexFreeArray m_BatchIndexes;
    int m_BatchesCreated = 0;
    int m_BatchesReleased = 0;
    std::vector<std::unique_ptr<CXSpriteBatch>> m_Batches;
};

}  // namespace qv
