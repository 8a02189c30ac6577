/*
 * Keeps the managed sprites and sprite batches in two slot tables where an object's id is its slot
 * index, with one free-index array per table handing out the ids. Creation takes an id, builds the
 * object and then stores it; release empties the slot before the id goes back. A batched sprite is
 * recorded in three places: under the batch's engine node, in the batch's child list, and as a
 * batch id on the sprite itself. Detach_From_Batch takes these apart again. Scene events change
 * visibility only, and lookups give null while the handler is not ready.
 */
#include "engine/media/CXSpriteHandler.h"

#include "engine/core/CXEngineLog.h"

namespace qv {

namespace {

// With a count of 200, ids 0 to 199 pass. The -1 that a detached sprite carries as its batch id
// fails, so looking it up gives null instead of indexing the table.
bool In_Range(CXID id, int count) { return id >= 0 && id < count; }

void Log_Sprite_Line(const char* pText, CXID id) {
    CXString line(pText);
    line += id;
    line += "\n\n";
    Write_Log_Sprite(line);
}

}  // namespace

// Both tables get their full size here and are never resized, so an id that passes In_Range
// against the same constant is a valid index.
CXSpriteHandler::CXSpriteHandler() : m_Sprites(C_Max_Sprites), m_Batches(C_Max_SpriteBatches) {}

bool CXSpriteHandler::Setup() {
    if (Is_Ready_To_Use()) return false;
    if (!m_SpriteIndexes.Setup(C_Max_Sprites, false)) return false;
    // Either failure rolls back both index arrays, so a false result does not leave the sprite ids
    // set up on their own.
    if (!m_BatchIndexes.Setup(C_Max_SpriteBatches, false) || !Enter_Ready()) {
        m_SpriteIndexes.Release();
        m_BatchIndexes.Release();
        return false;
    }
    for (std::unique_ptr<CXSprite>& pSprite : m_Sprites) pSprite.reset();
    for (std::unique_ptr<CXSpriteBatch>& pBatch : m_Batches) pBatch.reset();
    // The counts restart here and not in Release, so they can still be read after a release.
    m_SpritesCreated = m_SpritesReleased = 0;
    m_BatchesCreated = m_BatchesReleased = 0;
    return true;
}

bool CXSpriteHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Batches go first, and each takes its member sprites with it, so the second loop meets only
    // the sprites that are left. Both loops must run before Leave_Ready, because the release
    // methods find their objects through lookups that give null once the handler is not ready.
    for (int i = 0; i < C_Max_SpriteBatches; ++i) {
        if (m_Batches[static_cast<std::size_t>(i)]) ReleaseSpriteBatch(i);
    }
    m_BatchIndexes.Release();
    for (int i = 0; i < C_Max_Sprites; ++i) {
        if (m_Sprites[static_cast<std::size_t>(i)]) ReleaseSprite(i);
    }
    m_SpriteIndexes.Release();
    Write_Release_Report();
    Leave_Ready();
    return true;
}

void CXSpriteHandler::Write_Release_Report() const {
    CXString text("\nNumof_Sprites_Created: ");
    text += m_SpritesCreated;
    text += "\nNumof_Sprites_Released: ";
    text += m_SpritesReleased;
    text += "\n\nNumof_SpriteBatches_Created: ";
    text += m_BatchesCreated;
    text += "\nNumof_SpriteBatches_Released: ";
    text += m_BatchesReleased;
    text += "\n\n";
    Write_Log_Sprite(text);
}

bool CXSpriteHandler::Allocate_Sprite_ID(CXID& id) {
    int index = -1;
    if (!Is_Ready_To_Use() || !m_SpriteIndexes.Allocate_Index(&index)) return false;
    id = index;
    return true;
}

bool CXSpriteHandler::Deallocate_Sprite_ID(CXID id) {
    return Is_Ready_To_Use() && m_SpriteIndexes.Deallocate_Index(id);
}

bool CXSpriteHandler::Allocate_SpriteBatch_ID(CXID& id) {
    int index = -1;
    if (!Is_Ready_To_Use() || !m_BatchIndexes.Allocate_Index(&index)) return false;
    id = index;
    return true;
}

bool CXSpriteHandler::Deallocate_SpriteBatch_ID(CXID id) {
    return Is_Ready_To_Use() && m_BatchIndexes.Deallocate_Index(id);
}

// The table keeps ownership: the pointer is good only until ReleaseSprite empties the slot. An id
// in range whose slot is empty also gives null.
CXSprite* CXSpriteHandler::Get_Sprite_Pointer(CXID id) const {
    if (!Is_Ready_To_Use() || !In_Range(id, C_Max_Sprites)) return nullptr;
    return m_Sprites[static_cast<std::size_t>(id)].get();
}

CXSpriteBatch* CXSpriteHandler::Get_SpriteBatch_Pointer(CXID id) const {
    if (!Is_Ready_To_Use() || !In_Range(id, C_Max_SpriteBatches)) return nullptr;
    return m_Batches[static_cast<std::size_t>(id)].get();
}

CXSprite* CXSpriteHandler::CreateSprite(CXID texture, CXID scene, int cell, E_SPRITE_TYPE type,
                                        E_LAYER_INDEX layer) {
    CXID id = -1;
    if (!Allocate_Sprite_ID(id)) return nullptr;
    auto pSprite = std::make_unique<CXSprite>();
    // The sprite is still outside the table here, so a failed Create only has to give the id back;
    // the local pointer destroys the object, and neither the log nor the count sees it.
    if (!pSprite->Create(id, texture, cell, type, layer)) {
        Deallocate_Sprite_ID(id);
        return nullptr;
    }
    pSprite->Set_Scene(scene);
    std::unique_ptr<CXSprite>& slot = m_Sprites[static_cast<std::size_t>(id)];
    slot = std::move(pSprite);
    Log_Sprite_Line("Success - CreateSprite() - ", id);
    ++m_SpritesCreated;
    return slot.get();
}

// The node is passed separately because ReleaseSprite calls this after the sprite has let go of
// its own node.
bool CXSpriteHandler::Detach_From_Batch(CXSprite& sprite, stage::Node* pNode, CXSpriteBatch& batch) {
    // Only a node that hangs under this very batch is removed, so one without a parent or under
    // another batch stays untouched.
    if (batch.Get_Batch_Node() != nullptr && pNode != nullptr && pNode->parent() == batch.Get_Batch_Node())
        batch.Get_Batch_Node()->remove_child(pNode, true);
    // A sprite named for the wrong batch keeps its own, which still lists it.
    if (sprite.Get_Batch_ID() == batch.Get_ID()) sprite.Set_Batch_ID(-1);
    return batch.Remove_Child_Entry(sprite.Get_ID());
}

bool CXSpriteHandler::ReleaseSprite(CXID id) {
    CXSprite* pSprite = Get_Sprite_Pointer(id);
    if (pSprite == nullptr) return false;
    // The batch node still holds the engine sprite after the sprite lets go of it.
    const stage::Ref<stage::Sprite> node(pSprite->Get_Sprite_Node());
    // When the sprite refuses to release, its slot, id and batch entry all stay as they were.
    if (!pSprite->Release()) return false;
    // A member left in its batch's list would point at the freed record.
    if (pSprite->Get_Type() == E_SPRITE_TYPE_BATCH) {
        CXSpriteBatch* pBatch = Get_SpriteBatch_Pointer(pSprite->Get_Batch_ID());
        if (pBatch != nullptr) Detach_From_Batch(*pSprite, node.get(), *pBatch);
    }
    // The sprite is destroyed here, so the lines below work with the id alone. The id goes back
    // only after the slot is empty, so its next user finds a free slot.
    m_Sprites[static_cast<std::size_t>(id)].reset();
    Log_Sprite_Line("Success - ReleaseSprite() - ", id);
    Deallocate_Sprite_ID(id);
    ++m_SpritesReleased;
    return true;
}

CXSpriteBatch* CXSpriteHandler::CreateSpriteBatch(CXID texture, CXID scene, E_LAYER_INDEX layer) {
    CXID id = -1;
    if (!Allocate_SpriteBatch_ID(id)) return nullptr;
    auto pBatch = std::make_unique<CXSpriteBatch>();
    if (!pBatch->Create(id, texture, layer)) {
        Deallocate_SpriteBatch_ID(id);
        return nullptr;
    }
    pBatch->Set_Scene(scene);
    pBatch->m_pOwner = this;
    std::unique_ptr<CXSpriteBatch>& slot = m_Batches[static_cast<std::size_t>(id)];
    slot = std::move(pBatch);
    Log_Sprite_Line("Success - CreateSpriteBatch() - ", id);
    ++m_BatchesCreated;
    return slot.get();
}

bool CXSpriteHandler::ReleaseSpriteBatch(CXID id) {
    CXSpriteBatch* pBatch = Get_SpriteBatch_Pointer(id);
    if (pBatch == nullptr) return false;
    // Members are found by scanning the sprite table, not by walking the batch's child list,
    // because each ReleaseSprite takes an entry out of that list and would upset a loop over it.
    // The price is 10000 slots looked at per batch.
    for (int i = 0; i < C_Max_Sprites; ++i) {
        const CXSprite* pSprite = m_Sprites[static_cast<std::size_t>(i)].get();
        if (pSprite != nullptr && pSprite->Get_Type() == E_SPRITE_TYPE_BATCH && pSprite->Get_Batch_ID() == id)
            ReleaseSprite(i);
    }
    // The members are already gone at this point. If the batch itself refuses, it keeps its slot
    // and id, and the release is not counted.
    if (!pBatch->Release()) return false;
    m_Batches[static_cast<std::size_t>(id)].reset();
    Log_Sprite_Line("Success - ReleaseSpriteBatch() - ", id);
    Deallocate_SpriteBatch_ID(id);
    ++m_BatchesReleased;
    return true;
}

bool CXSpriteHandler::Add_Sprite_To_Batch(CXID batch, CXID sprite, int z) {
    CXSpriteBatch* pBatch = Get_SpriteBatch_Pointer(batch);
    CXSprite* pSprite = Get_Sprite_Pointer(sprite);
    // Only sprites of the batch type may join, since ReleaseSprite and ReleaseSpriteBatch look for
    // members among that type alone; another type would keep its list entry after being freed.
    if (pBatch == nullptr || pSprite == nullptr || pBatch->Get_Batch_Node() == nullptr ||
        pSprite->Get_Sprite_Node() == nullptr || pSprite->Get_Type() != E_SPRITE_TYPE_BATCH)
        return false;
    // The engine refuses a sprite that already has a parent or another texture.
    if (!pBatch->Get_Batch_Node()->add_child(pSprite->Get_Sprite_Node(), z)) return false;
    // The batch id and the child list change only once the engine has accepted the node, so a
    // refusal leaves both records as they were.
    pSprite->Set_Batch_ID(batch);
    pBatch->Append_Child(pSprite);
    return true;
}

bool CXSpriteHandler::Remove_Sprite_From_Batch(CXID batch, CXID sprite) {
    CXSpriteBatch* pBatch = Get_SpriteBatch_Pointer(batch);
    CXSprite* pSprite = Get_Sprite_Pointer(sprite);
    if (pBatch == nullptr || pSprite == nullptr || pBatch->Get_Batch_Node() == nullptr ||
        pSprite->Get_Sprite_Node() == nullptr)
        return false;
    // A true member comes out of this with batch id -1, so the ReleaseSprite below finds no batch
    // and does not detach it twice. A sprite missing from this batch's list is logged but still
    // released; if it belongs to another batch it has kept that id, and ReleaseSprite takes it out
    // there.
    if (!Detach_From_Batch(*pSprite, pSprite->Get_Sprite_Node(), *pBatch)) {
        CXString line("Error - Remove_Sprite_From_Batch() - has_been_removed == false - ");
        line += sprite;
        line += "\n";
        Write_Log_Sprite(line);
    }
    ReleaseSprite(sprite);
    return true;
}

void CXSpriteHandler::On_ScreenScene_Activate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    for (const std::unique_ptr<CXSpriteBatch>& pBatch : m_Batches) {
        // Setting both outcomes lets one call switch scenes: activating scene 2 shows what belongs
        // to 2 and hides what belongs to 1. It also overrides any visibility set by hand before.
        if (pBatch) pBatch->Set_Visible(pBatch->Get_Scene_ID() == scene);
    }
    for (const std::unique_ptr<CXSprite>& pSprite : m_Sprites) {
        if (pSprite) pSprite->Set_Visible(pSprite->Get_Scene_ID() == scene);
    }
}

// The scene id is ignored and everything is hidden. On a change of scene this must therefore run
// before On_ScreenScene_Activate, or the new scene's sprites would vanish again.
void CXSpriteHandler::On_ScreenScene_Deactivate(CXID) {
    if (!Is_Ready_To_Use()) return;
    for (const std::unique_ptr<CXSpriteBatch>& pBatch : m_Batches) {
        if (pBatch) pBatch->Set_Visible(false);
    }
    for (const std::unique_ptr<CXSprite>& pSprite : m_Sprites) {
        if (pSprite) pSprite->Set_Visible(false);
    }
}

}  // namespace qv
