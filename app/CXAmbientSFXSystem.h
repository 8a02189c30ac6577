#pragma once
// The ambient sound loops of the gameplay screen.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXAmbientSFXSystem : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
