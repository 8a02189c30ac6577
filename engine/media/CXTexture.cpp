/*
 * Loads a picture through the engine's texture cache and holds it with its size and cells until
 * Release takes it out of the cache.
 */
#include "engine/media/CXTexture.h"

namespace qv {

bool CXTexture::Setup(CXID id, const CXString& fileName, const CXRectList& cells) {
    if (Is_Ready_To_Use()) return false;
    stage::Texture* pTexture = stage::textures().add_image(fileName.Get_Std_String());
    if (pTexture == nullptr || !Enter_Ready()) return false;
    m_ID = id;
    pTexture->set_params(stage::TextureParams{true, true});
    m_pTexture = pTexture;
    m_FileName = fileName;
    m_Size = CXSize(static_cast<float>(pTexture->width()), static_cast<float>(pTexture->height()));
    // Recorded before the whole-image cell is added below, so Has_Cell_List still tells whether
    // the caller supplied any cells.
    m_HasCellList = !cells.Is_Empty();
    m_Cells = cells;
    if (!m_HasCellList) m_Cells.Add_Child(CXRect(0.0f, 0.0f, m_Size.width, m_Size.height));
    return true;
}

bool CXTexture::Release() {
    if (!Is_Ready_To_Use()) return false;
    if (m_pTexture) {
        stage::textures().remove(m_pTexture.get());
        m_pTexture.reset();
    }
    Leave_Ready();
    return true;
}

}  // namespace qv
