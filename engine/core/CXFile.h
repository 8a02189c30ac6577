#pragma once
// Files written into the writable folder: created (truncated) once. Text and
// binary files open, append and close at each write; logs stay open. Either
// way the file is complete whenever the process ends.
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <string>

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

// A log: created (truncated) once and then kept open for appending. Every write is handed to
// the system before it returns, so the file is as complete as with a plain append when the
// process dies. A failed write opens the file again and retries once.
class CXFileLog : public CXFile {
public:
    CXFileLog() = default;
    ~CXFileLog() override;

    bool Create_File(const CXString& name) override;
    // No line end is added; false when the text could not be written.
    bool Write(const CXString& text) const;
    void Close() const;
    // True once, at the first call after a write failed: the owner says so on an error log.
    bool Take_Failure_Report() const;
    // Write, and on the first failure say once on the error log (the fallback when this is
    // the error log) that this log of the owner cannot be written.
    void Write_Or_Report(const CXString& text, const CXFileLog& errorLog, const CXFileLog& fallback,
                         const char* pOwner) const;
    void Report_Failure(const CXFileLog& errorLog, const CXFileLog& fallback, const char* pOwner) const;

private:
    bool Open_For_Append() const;
    // Writes from done on and moves done past what was written; true when all is written.
    bool Write_Part(const std::string& text, std::size_t& done) const;

    // Writing does not change what the log is, so a const owner may write.
    mutable std::FILE* m_pStream = nullptr;
    mutable bool m_Failed = false;
    mutable bool m_FailureReported = false;
};

class CXFileBinary : public CXFile {
public:
    bool Create_File(const CXString& name) override;
    // The value as decimal text, without a separator.
    bool Write(int value) const;
};

}  // namespace qv
