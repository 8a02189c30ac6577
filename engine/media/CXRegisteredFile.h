#pragma once
// What a registered font, sound effect or music track keeps: its id and the
// file name it is played or drawn from. Set up and owned by its handler.
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"

namespace qv {

class CXRegisteredFile : public CXReadyFlags {
public:
    bool Release() { return Leave_Ready(); }

    CXID Get_ID() const { return m_ID; }
    const CXString& Get_File_Name() const { return m_FileName; }

protected:
    void Record_File(CXID id, const CXString& fileName) {
        m_ID = id;
        m_FileName = fileName;
    }

private:
    CXID m_ID = -1;
    CXString m_FileName;
};

}  // namespace qv
