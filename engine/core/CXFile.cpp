/*
 * Creates files in the writable folder and writes to them in two ways. Creation truncates the file
 * and records its path, and writes are refused until it has succeeded. Text and binary files
 * reopen the path for each append, while a log holds one C stream, replaces it once when a write
 * fails, and reports lasting failure through another log.
 */
#include "engine/core/CXFile.h"

#include <fstream>

#include "engine/core/QVLogFormat.h"
#include "stage/files.h"

namespace qv {

bool CXFile::Create(const CXString& name, std::uint32_t kind, bool binary) {
    if (name.Is_Empty()) return false;
    m_Name = name;
    m_Path = CXString(stage::files().writable_path());
    m_Path += name;
    // Cleared before the open, so a failed second creation leaves an object that refuses writes.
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
    // Asked after the close, because buffered bytes may fail only when they are flushed there.
    return !file.fail();
}

bool CXFileText::Create_File(const CXString& name) { return Create(name, C_Kind_Text, false); }

bool CXFileText::Write(const CXString& text) const { return Append(text, false); }

CXFileLog::~CXFileLog() { Close(); }

bool CXFileLog::Create_File(const CXString& name) {
    // The old stream must go before the name and path change, or later lines would still reach the
    // earlier file.
    Close();
    m_Failed = false;
    m_FailureReported = false;
    return Create(name, C_Kind_Text, false) && Open_For_Append();
}

void CXFileLog::Close() const {
    if (m_pStream == nullptr) return;
    std::fclose(m_pStream);
    m_pStream = nullptr;
}

bool CXFileLog::Open_For_Append() const {
    if (!Is_Created()) return false;
    m_pStream = std::fopen(Get_Path().Get_Std_String().c_str(), "ab");
    // Unbuffered: each write reaches the system at once, nothing waits in the process.
    if (m_pStream != nullptr) std::setvbuf(m_pStream, nullptr, _IONBF, 0);
    return m_pStream != nullptr;
}

bool CXFileLog::Write_Part(const std::string& text, std::size_t& done) const {
    if (m_pStream == nullptr && !Open_For_Append()) return false;
    // With 10 bytes of which 4 are taken, done becomes 4 and the result is false. The retry then
    // sends the remaining 6, so nothing is written twice.
    done += std::fwrite(text.data() + done, 1, text.size() - done, m_pStream);
    return done == text.size();
}

bool CXFileLog::Write(const CXString& text) const {
    const std::string& bytes = text.Get_Std_String();
    std::size_t done = 0;
    if (Is_Created() && Write_Part(bytes, done)) return true;
    // The stream may be broken for good (file moved, disk full once): start afresh with the rest.
    Close();
    if (Is_Created() && Write_Part(bytes, done)) return true;
    // Stays set even if later writes succeed; creating the file again clears it.
    m_Failed = true;
    return false;
}

bool CXFileLog::Take_Failure_Report() const {
    if (!m_Failed || m_FailureReported) return false;
    m_FailureReported = true;
    return true;
}

void CXFileLog::Write_Or_Report(const CXString& text, const CXFileLog& errorLog, const CXFileLog& fallback,
                                const char* pOwner) const {
    if (!Write(text)) Report_Failure(errorLog, fallback, pOwner);
}

// An error log that fails cannot carry its own report, so the fallback takes it. Plain Write is
// used there, so a second failing log does not set off another report.
void CXFileLog::Report_Failure(const CXFileLog& errorLog, const CXFileLog& fallback, const char* pOwner) const {
    if (!Take_Failure_Report()) return;
    (&errorLog == this ? fallback : errorLog).Write(Get_Log_Write_Failure_Line(pOwner, Get_Name()));
}

bool CXFileBinary::Create_File(const CXString& name) { return Create(name, C_Kind_Binary, true); }

bool CXFileBinary::Write(int value) const { return Append(CXString(value), true); }

}  // namespace qv
