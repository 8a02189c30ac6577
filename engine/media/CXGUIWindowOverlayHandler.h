#pragma once
// The window picture overlays attached to GUI windows.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXGUIWindowOverlayHandler : public CXReadyFlags {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }
};

}  // namespace qv
