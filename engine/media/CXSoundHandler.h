#pragma once
// The registry of the sound effects and music tracks, played through the GUI layer.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXSoundHandler : public CXReadyFlags {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }
};

}  // namespace qv
