#pragma once
// A registered bitmap font: only its description file's name, from which
// every label of the font is made.
#include "engine/media/CXRegisteredFile.h"

namespace qv {

class CXFont : public CXRegisteredFile {
public:
    // Refused when a trial label of the file cannot be made.
    bool Setup(CXID id, const CXString& fileName);
};

}  // namespace qv
