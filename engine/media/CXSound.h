#pragma once
// A registered sound effect and a registered music track: the file name the
// GUI layer's audio wrappers play. Set up and owned by the sound handler.
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"

namespace qv {

// Refused without the GUI layer or when the file is not found through the
// search paths; otherwise preloads it.
class CXSound : public CXReadyFlags {
public:
    bool Setup(CXID id, const CXString& fileName);
    bool Release() { return Leave_Ready(); }

    CXID Get_ID() const { return m_ID; }
    const CXString& Get_File_Name() const { return m_FileName; }

private:
    CXID m_ID = -1;
    CXString m_FileName;
};

class CXMusic : public CXReadyFlags {
public:
    bool Setup(CXID id, const CXString& fileName);
    bool Release() { return Leave_Ready(); }

    CXID Get_ID() const { return m_ID; }
    const CXString& Get_File_Name() const { return m_FileName; }

private:
    CXID m_ID = -1;
    CXString m_FileName;
};

}  // namespace qv
