/*
 * Keeps the loaded textures in a fixed table of slots, with a free-index array choosing the slot
 * that becomes a texture's id. Create_Texture allocates an index, loads the picture and only then
 * fills the slot; a failure along the way ends in Fail_Create, which returns the index. The
 * lookups all go through Find and replace a missing texture with a fallback value.
 */
#include "engine/media/CXTextureHandler.h"

#include "engine/core/CXEngineLog.h"

namespace qv {

bool CXTextureHandler::Setup() {
    if (Is_Ready_To_Use() || !m_IndexFreeArray.Setup(MAX_OBJECTS, false)) return false;
    if (!Enter_Ready()) {
        m_IndexFreeArray.Release();
        return false;
    }
    for (std::unique_ptr<CXTexture>& pTexture : m_pObjArr) pTexture.reset();
    return true;
}

// Release_Texture needs both the ready state and the index array, so these are torn down only
// after the loop.
bool CXTextureHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < MAX_OBJECTS; ++i) {
        if (m_pObjArr[static_cast<std::size_t>(i)]) Release_Texture(i);
    }
    m_IndexFreeArray.Release();
    Leave_Ready();
    return true;
}

bool CXTextureHandler::Create_Texture(CXID& id, const CXString& fileName) {
    return Create_Texture(id, fileName, CXRectList());
}

// Shared exit for failures that happen once an index has been allocated; earlier ones have nothing
// to give back and only set the id to -1.
void CXTextureHandler::Fail_Create(CXID& id, int index, const CXString& logText, const char* pCondition) {
    // A failed id must name nothing, never the next texture to take the slot.
    id = -1;
    m_IndexFreeArray.Deallocate_Index(index);
    Write_Log(logText + pCondition);
}

bool CXTextureHandler::Create_Texture(CXID& id, const CXString& fileName, const CXRectList& cells) {
    if (!Is_Ready_To_Use()) {
        id = -1;
        return false;
    }
    const CXString logText = CXString("Error.. - Create_Texture - ") + fileName + " - ";
    int index = -1;
    if (!m_IndexFreeArray.Allocate_Index(&index)) {
        id = -1;
        return false;
    }
    if (index < 0 || index >= MAX_OBJECTS) {
        Fail_Create(id, index, logText, "i < 0\n\n");
        return false;
    }
    std::unique_ptr<CXTexture>& slot = m_pObjArr[static_cast<std::size_t>(index)];
    if (slot) {
        Fail_Create(id, index, logText, "m_pObjArr[i] != 0\n\n");
        return false;
    }
    auto pTexture = std::make_unique<CXTexture>();
    // The texture gets the index itself, because the caller's id is not written until everything
    // has succeeded.
    if (!pTexture->Setup(index, fileName, cells)) {
        Fail_Create(id, index, logText, "new_texture->Setup()\n\n");
        return false;
    }
    slot = std::move(pTexture);
    id = index;
    Write_Log(CXString("Success .... - Create_Texture - ") + fileName + "\n\n");
    return true;
}

bool CXTextureHandler::Release_Texture(CXID id) {
    const CXString prefix("Error.. - Release_Texture - ");
    if (!Is_Ready_To_Use()) {
        Write_Log(prefix + "!Is_Ready_To_Use()\n\n");
        return false;
    }
    // The index array is asked only about ids in range: an unused 5 stops here, while -1 and 128
    // fall through to the range check below.
    if (id >= 0 && id < MAX_OBJECTS && !m_IndexFreeArray.Is_Index_Used(id)) {
        Write_Log(prefix + "m_IndexFreeArray.IsFree()\n\n");
        return false;
    }
    if (id < 0 || id >= MAX_OBJECTS) {
        Write_Log(prefix + "id.index < 0 || id.index >= MAX_OBJECTS\n\n");
        return false;
    }
    std::unique_ptr<CXTexture>& slot = m_pObjArr[static_cast<std::size_t>(id)];
    if (slot) {
        slot->Release();
        // The file name is read from the texture, which keeps it through its own Release, so the
        // slot may be emptied only after this line.
        Write_Log(CXString("Success .... - Release_Texture - ") + slot->Get_File_Name() + "\n\n");
        slot.reset();
    }
    m_IndexFreeArray.Deallocate_Index(id);
    return true;
}

// A free slot holds an empty pointer, so an id in range without a texture gives null as well. The
// table keeps ownership of what is returned.
CXTexture* CXTextureHandler::Find(CXID id) const {
    if (!Is_Ready_To_Use() || id < 0 || id >= MAX_OBJECTS) return nullptr;
    return m_pObjArr[static_cast<std::size_t>(id)].get();
}

const CXTexture* CXTextureHandler::Get_Texture_Pointer(CXID id) const { return Find(id); }

stage::Texture* CXTextureHandler::Get_Stage_Tex2D_Pointer(CXID id) const {
    const CXTexture* pTexture = Find(id);
    return pTexture != nullptr ? pTexture->Get_Engine_Texture() : nullptr;
}

CXString CXTextureHandler::Get_Tex2D_Name(CXID id) const {
    const CXTexture* pTexture = Find(id);
    return pTexture != nullptr ? pTexture->Get_File_Name() : CXString("0");
}

CXRectList CXTextureHandler::Get_Texture_RectList(const CXID& id) const {
    const CXTexture* pTexture = Find(id);
    if (pTexture != nullptr) return pTexture->Get_RectList();
    CXRectList fallback;
    // One default rectangle goes in, so a caller that reads the first cell of an unknown texture
    // still finds one.
    fallback.Add_Child(CXRect());
    return fallback;
}

CXRect CXTextureHandler::Get_Rect_From_Texture_RectList(const CXID& id, const int& cell) const {
    const CXTexture* pTexture = Find(id);
    if (pTexture == nullptr) return CXRect();
    // Without a list of its own the cell number is ignored: for a 256 x 128 picture, cell 0 and
    // cell 7 both give (0, 0, 256, 128).
    if (!pTexture->Has_Cell_List()) {
        const CXSize size = pTexture->Get_Size();
        return CXRect(0.0f, 0.0f, size.width, size.height);
    }
    return pTexture->Get_RectList().Get_Child_By_Index(cell);
}

}  // namespace qv
