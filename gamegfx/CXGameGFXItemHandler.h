#pragma once
// The sprites of the units and settlements on the map.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXGameGFXItemHandler : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
