#pragma once
// The facades through which the game systems reach engine handlers without
// naming the engine root. They hold no data and forward unchanged.
// (The GUI, text and texture facades gain their operations with the widget,
// text node and texture handlers.)
#include "engine/core/CXString.h"

namespace qv {

class CXExtRootSubsys_Core {
public:
    // The engine root's release, then the GUI layer is told to shut down.
    bool Shutdown();
};

class CXExtRootSubsys_GUI {};

class CXExtRootSubsys_Text {};

class CXExtRootSubsys_Texture {};

class CXExtRootSubsys_Test {
public:
    // The five texts joined without separators as one entry; written only
    // while extended logging is on.
    void Write_Log_Exe_Error(CXString a, CXString b, CXString c, CXString d, CXString e);
    void Write_Log_Test(CXString a, CXString b, CXString c, CXString d, CXString e);
};

}  // namespace qv
