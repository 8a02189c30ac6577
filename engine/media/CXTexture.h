#pragma once
// One loaded picture with its cell rectangles; created and owned by the
// texture handler.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "engine/media/CXRectList.h"
#include "stage/ref.h"
#include "stage/texture.h"

namespace qv {

class CXTexture : public CXReadyFlags {
public:
    CXTexture() = default;

    // Loads the file through the engine's texture cache. An empty list gives
    // the texture one cell, the whole image.
    bool Setup(CXID id, const CXString& fileName, const CXRectList& cells);
    // Drops the picture from the engine's cache.
    bool Release();

    CXID Get_ID() const { return m_ID; }
    const CXString& Get_File_Name() const { return m_FileName; }
    stage::Texture* Get_Engine_Texture() const { return m_pTexture.get(); }
    CXSize Get_Size() const { return m_Size; }
    const CXRectList& Get_RectList() const { return m_Cells; }
    bool Has_Cell_List() const { return m_HasCellList; }

private:
    CXID m_ID = -1;
    CXString m_FileName;
    stage::Ref<stage::Texture> m_pTexture;
    CXSize m_Size;
    CXRectList m_Cells;
    bool m_HasCellList = false;
};

}  // namespace qv
