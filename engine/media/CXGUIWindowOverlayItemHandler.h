#pragma once
// The sprites that window overlays draw over their windows.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXGUIWindowOverlayItemHandler : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
