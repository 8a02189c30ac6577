#pragma once
// Reads packaged text files through the search paths (the writable folder
// first, so a file there shadows a packaged one) and owns writable files.
#include "engine/core/CXFile.h"
#include "engine/core/CXID.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"

namespace qv {

class CXFileHandler {
public:
    CXFileHandler() = default;
    CXFileHandler(const CXFileHandler&) = delete;
    CXFileHandler& operator=(const CXFileHandler&) = delete;
    ~CXFileHandler();

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // The id is written only when the file was created.
    bool Create_TextFile(CXID& id, const CXString& name);
    bool Create_BinaryFile(CXID& id, const CXString& name);
    bool WriteText(CXID id, const CXString& text);
    bool WriteBinary(CXID id, int value);

    // Whole content without carriage returns; empty when missing or not ready.
    CXString Get_TextFile_Content_As_String(const CXString& name) const;
    CXStringArray Get_TextFile_Content_As_StringArray(const CXString& name, char separator) const;

    // The common record form: the content without line feeds, carriage returns
    // and tabs (and blanks when asked), split at "#"; element 0 is the text
    // before the first record. An empty content fails and, when asked, writes
    // "Error -  dataStr.Empty() - " and the name to the main log.
    bool Get_TextFile_Records(const CXString& name, CXStringArray& records,
                              bool removeBlanks = false, bool logWhenEmpty = true) const;

private:
    template <typename File>
    bool Create_In_Slot(CXID& id, const CXString& name);
    void Delete_All_Files();

    CXStaticOrderArray<CXFile*> m_Files;
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
