#pragma once
// A registered sound effect and a registered music track: the file name the
// GUI layer's audio wrappers play. Set up and owned by the sound handler.
#include "engine/media/CXRegisteredFile.h"

namespace qv {

// Refused without the GUI layer or when the file is not found through the
// search paths; otherwise preloads it.
class CXSound : public CXRegisteredFile {
public:
    bool Setup(CXID id, const CXString& fileName);
};

class CXMusic : public CXRegisteredFile {
public:
    bool Setup(CXID id, const CXString& fileName);
};

}  // namespace qv
