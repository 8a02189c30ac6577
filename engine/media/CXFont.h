#pragma once
// A registered bitmap font: only its description file's name, from which
// every label of the font is made.
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"

namespace qv {

class CXFont : public CXReadyFlags {
public:
    // Refused when a trial label of the file cannot be made.
    bool Setup(CXID id, const CXString& fileName);
    bool Release() { return Leave_Ready(); }

    CXID Get_ID() const { return m_ID; }
    const CXString& Get_File_Name() const { return m_FileName; }

private:
    CXID m_ID = -1;
    CXString m_FileName;
};

}  // namespace qv
