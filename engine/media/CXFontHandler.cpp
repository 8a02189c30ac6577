/*
 * Keeps the fonts in a slot array and owns them from a successful Create_Font until Release_Font
 * or the destructor deletes them. Setup has to come first, since creating, looking up and
 * releasing fonts are refused while the handler is not ready.
 */
#include "engine/media/CXFontHandler.h"

#include <memory>

#include "engine/core/CXEngineLog.h"

namespace qv {

CXFontHandler::~CXFontHandler() {
    // Frees the fonts that are still registered when Release was not called.
    for (int i = 0; i < m_SOArr_Font.Get_Capacity(); ++i) delete m_SOArr_Font.Get_Data_At_Index(i);
}

bool CXFontHandler::Setup() {
    if (!Enter_Ready()) return false;
    // Empty after a release; a fresh start hands out ids from 0 again.
    m_SOArr_Font.Reset_New_Size(C_List_Size);
    return true;
}

bool CXFontHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_SOArr_Font.Get_Capacity(); ++i) {
        // Runs before Leave_Ready, because Release_Font refuses to work once the handler is not
        // ready.
        if (m_SOArr_Font.Is_Data_At_Index(i)) Release_Font(i);
    }
    Leave_Ready();
    return true;
}

bool CXFontHandler::Create_Font(CXID& id, const CXString& fileName) {
    if (!Is_Ready_To_Use()) {
        id = -1;
        return false;
    }
    auto pFont = std::make_unique<CXFont>();
    // The slot is taken before the font's Setup, which needs the index as its id. On failure the
    // slot is emptied again and the unique_ptr deletes the font on return.
    const int index = m_SOArr_Font.Add(pFont.get());
    if (!pFont->Setup(index, fileName)) {
        m_SOArr_Font.Remove(index);
        // A failed id must name nothing, never the next font to take the slot.
        id = -1;
        Write_Log(CXString("Error.. - Create_Font - ") + fileName + " - new_font->Setup()\n\n");
        return false;
    }
    // The array owns the font from here on.
    pFont.release();
    id = index;
    Write_Log(CXString("Success .... - Create_Font - ") + fileName + "\n\n");
    return true;
}

CXFont* CXFontHandler::Get_Font_Pointer(CXID id) const {
    return Is_Ready_To_Use() ? m_SOArr_Font.Get_Data_At_Index(id) : nullptr;
}

bool CXFontHandler::Release_Font(CXID id) {
    const CXString prefix("Error.. - Release_Font - ");
    if (!Is_Ready_To_Use()) {
        Write_Log(prefix + "!Is_Ready_To_Use()\n\n");
        return false;
    }
    if (!m_SOArr_Font.Is_Data_At_Index(id)) {
        Write_Log(prefix + "m_SOArr_Font.Is_Data_At_Index()\n\n");
        return false;
    }
    // Fetched before Remove empties the slot; the font is deleted last, as the log line still
    // reads its file name.
    CXFont* pFont = m_SOArr_Font.Get_Data_At_Index(id);
    if (pFont != nullptr) {
        pFont->Release();
        Write_Log(CXString("Success .... - Release_Font - ") + pFont->Get_File_Name() + "\n\n");
    }
    m_SOArr_Font.Remove(id);
    delete pFont;
    return true;
}

}  // namespace qv
