#pragma once
// Files written into the writable folder: created (truncated) once, then each
// write opens, appends and closes, so the file is complete whenever the
// process ends.
#include <cstdint>

#include "engine/core/CXString.h"

namespace qv {

class CXFile {
public:
    static constexpr std::uint32_t C_Kind_Text = 0;
    static constexpr std::uint32_t C_Kind_Binary = 1;

    CXFile() = default;
    CXFile(const CXFile&) = delete;
    CXFile& operator=(const CXFile&) = delete;
    virtual ~CXFile() { m_Constructed = false; }

    virtual bool Create_File(const CXString& name) = 0;

    bool Is_Created() const { return m_Created; }
    std::uint32_t Get_Kind() const { return m_Kind; }
    const CXString& Get_Name() const { return m_Name; }
    const CXString& Get_Path() const { return m_Path; }

protected:
    // Stores the name and the path in the writable folder and truncates the file.
    bool Create(const CXString& name, std::uint32_t kind, bool binary);
    // Appends the bytes; false when the file was never created or cannot be opened.
    bool Append(const CXString& bytes, bool binary) const;

private:
    bool m_Constructed = true;
    bool m_Created = false;
    std::uint32_t m_Kind = C_Kind_Text;
    CXString m_Name;
    CXString m_Path;
};

class CXFileText : public CXFile {
public:
    bool Create_File(const CXString& name) override;
    // No line end is added.
    bool Write(const CXString& text) const;
};

class CXFileBinary : public CXFile {
public:
    bool Create_File(const CXString& name) override;
    // The value as decimal text, without a separator.
    bool Write(int value) const;
};

}  // namespace qv
