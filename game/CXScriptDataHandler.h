#pragma once
// The per-scenario script data (settlement colour decreases).
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXScriptDataHandler : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
