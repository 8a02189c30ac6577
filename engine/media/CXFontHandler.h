#pragma once
// The registry of the bitmap fonts; a font id is its slot index.
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "engine/media/CXFont.h"

namespace qv {

class CXFontHandler : public CXReadyFlags {
public:
    static constexpr int C_List_Size = 4;

    CXFontHandler() = default;
    ~CXFontHandler();

    bool Setup();
    bool Release();

    // id receives the new slot, or -1 when the font cannot be loaded.
    bool Create_Font(CXID& id, const CXString& fileName);
    // Null when the id names no font.
    CXFont* Get_Font_Pointer(CXID id) const;
    bool Font_Exist(CXID id) const { return Get_Font_Pointer(id) != nullptr; }
    bool Release_Font(CXID id);

    int Get_Capacity() const { return m_SOArr_Font.Get_Capacity(); }

private:
    CXStaticOrderArray<CXFont*> m_SOArr_Font;
};

}  // namespace qv
