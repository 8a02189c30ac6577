#pragma once
// The registry of the loaded texture sheets and their cell rectangles. Ids
// are the fixed slots 0..127; lookups with an id that names no texture give
// null, "0" or the 16 x 16 rectangle and write nothing.
#include <array>
#include <memory>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXIndexFreeArray.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "engine/media/CXRectList.h"
#include "engine/media/CXTexture.h"

namespace qv {

class CXTextureHandler : public CXReadyFlags {
public:
    static constexpr int MAX_OBJECTS = 128;

    CXTextureHandler() = default;

    bool Setup();
    // Releases every held texture, one success line each.
    bool Release();

    // id receives the new slot, or -1 when the texture is not created.
    bool Create_Texture(CXID& id, const CXString& fileName, const CXRectList& cells);
    // One whole-image cell.
    bool Create_Texture(CXID& id, const CXString& fileName);
    bool Release_Texture(CXID id);

    stage::Texture* Get_Stage_Tex2D_Pointer(CXID id) const;
    CXString Get_Tex2D_Name(CXID id) const;
    CXRectList Get_Texture_RectList(const CXID& id) const;
    // The cell of a texture with its own list; the whole image for one
    // without, whatever the cell.
    CXRect Get_Rect_From_Texture_RectList(const CXID& id, const int& cell) const;
    // Null when the id names no texture.
    const CXTexture* Get_Texture_Pointer(CXID id) const;

private:
    CXTexture* Find(CXID id) const;
    void Fail_Create(CXID& id, int index, const CXString& logText, const char* pCondition);

    CXIndexFreeArray m_IndexFreeArray;
    std::array<std::unique_ptr<CXTexture>, MAX_OBJECTS> m_pObjArr;
};

}  // namespace qv
