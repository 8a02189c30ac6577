#pragma once
// Movable and attackable tiles and the paths to them.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXGPathfindHandler : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
