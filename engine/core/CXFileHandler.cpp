/*
 * Owns writable files in slots whose index is the id handed out, and reads text files into strings
 * or records. Setup has to come before use; Release deletes the files and lets Setup run again.
 * Reading builds up in stages: raw content without carriage returns, then a split at a separator,
 * or the stricter record form.
 */
#include "engine/core/CXFileHandler.h"

#include <memory>
#include <string>

#include "engine/core/CXEngineLog.h"
#include "stage/files.h"

namespace qv {

CXFileHandler::~CXFileHandler() {
    Delete_All_Files();
    m_Constructed = false;
}

void CXFileHandler::Delete_All_Files() {
    for (int i = 0; i < m_Files.Get_Capacity(); ++i) {
        // The pointer is fetched before Remove gives up the slot, and deleted only when Remove
        // accepts the index.
        CXFile* file = m_Files.Get_Data_At_Index(i);
        if (!m_Files.Remove(i)) continue;
        delete file;
    }
}

bool CXFileHandler::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

bool CXFileHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    Delete_All_Files();
    m_Ready = false;
    return true;
}

template <typename File>
bool CXFileHandler::Create_In_Slot(CXID& id, const CXString& name) {
    if (!Is_Ready_To_Use()) return false;
    auto file = std::make_unique<File>();
    // The slot is filled while the unique_ptr still owns the file. If creation fails, the slot is
    // emptied first and the unique_ptr then deletes the object, so the array keeps no dangling
    // pointer.
    const int slot = m_Files.Add(file.get());
    if (!file->Create_File(name)) {
        m_Files.Remove(slot);
        return false;
    }
    // From here on the array's owner, this handler, has to delete the file.
    file.release();
    id = slot;
    return true;
}

bool CXFileHandler::Create_TextFile(CXID& id, const CXString& name) {
    return Create_In_Slot<CXFileText>(id, name);
}

bool CXFileHandler::Create_BinaryFile(CXID& id, const CXString& name) {
    return Create_In_Slot<CXFileBinary>(id, name);
}

bool CXFileHandler::WriteText(CXID id, const CXString& text) {
    if (!Is_Ready_To_Use()) return false;
    // An id that belongs to a binary file makes the cast yield null, so the write is refused.
    const auto* file = dynamic_cast<const CXFileText*>(m_Files.Get_Data_At_Index(id));
    return file != nullptr && file->Write(text);
}

bool CXFileHandler::WriteBinary(CXID id, int value) {
    if (!Is_Ready_To_Use()) return false;
    const auto* file = dynamic_cast<const CXFileBinary*>(m_Files.Get_Data_At_Index(id));
    return file != nullptr && file->Write(value);
}

CXString CXFileHandler::Get_TextFile_Content_As_String(const CXString& name) const {
    if (!Is_Ready_To_Use() || name.Is_Empty()) return CXString();
    std::string content;
    if (!stage::files().read_file(name.Get_Std_String(), content)) return CXString();
    CXString text(content);
    text.Trim_All_Chars('\r');
    return text;
}

CXStringArray CXFileHandler::Get_TextFile_Content_As_StringArray(const CXString& name,
                                                                 char separator) const {
    if (!Is_Ready_To_Use()) return CXStringArray();
    return Get_TextFile_Content_As_String(name).GetAsStringArray(separator);
}

bool CXFileHandler::Get_TextFile_Records(const CXString& name, CXStringArray& records,
                                         bool removeBlanks, bool logWhenEmpty) const {
    // "a#b c", a line feed and "#d" become "a", "bc" and "d" when blanks are removed. Content made
    // up only of stripped characters counts as empty, as does a handler that is not ready.
    CXString content = Get_TextFile_Content_As_String(name);
    content.Trim_All_Chars('\n');
    content.Trim_All_Chars('\t');
    if (removeBlanks) content.Trim_All_Chars(' ');
    if (content.Is_Empty()) {
        if (logWhenEmpty) Write_Log(CXString("Error -  dataStr.Empty() - ") + name);
        records.clear();
        return false;
    }
    records = content.GetAsStringArray('#');
    return true;
}

}  // namespace qv
