#include "engine/core/CXFile.h"

#include <fstream>

#include "stage/files.h"

namespace qv {

bool CXFile::Create(const CXString& name, std::uint32_t kind, bool binary) {
    if (name.Is_Empty()) return false;
    m_Name = name;
    m_Path = CXString(stage::files().writable_path());
    m_Path += name;
    m_Created = false;
    std::ios::openmode mode = std::ios::out | std::ios::trunc;
    if (binary) mode |= std::ios::binary;
    std::ofstream file(m_Path.Get_Std_String(), mode);
    if (!file.is_open()) return false;
    file.close();
    m_Kind = kind;
    m_Created = true;
    return true;
}

bool CXFile::Append(const CXString& bytes, bool binary) const {
    if (!m_Constructed || !m_Created) return false;
    std::ios::openmode mode = std::ios::out | std::ios::app;
    if (binary) mode |= std::ios::binary;
    std::ofstream file(m_Path.Get_Std_String(), mode);
    if (!file.is_open()) return false;
    const std::string& text = bytes.Get_Std_String();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    return !file.fail();
}

bool CXFileText::Create_File(const CXString& name) { return Create(name, C_Kind_Text, false); }

bool CXFileText::Write(const CXString& text) const { return Append(text, false); }

bool CXFileBinary::Create_File(const CXString& name) { return Create(name, C_Kind_Binary, true); }

bool CXFileBinary::Write(int value) const { return Append(CXString(value), true); }

}  // namespace qv
