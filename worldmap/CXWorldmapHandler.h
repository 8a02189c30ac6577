#pragma once
// The map nodes of the screens and their per-frame work; shows the map of the
// active screen. (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"

namespace qv {

class CXWorldmapHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }
    bool Update(float) { return Is_Ready_To_Use(); }

    void On_ScreenScene_Activate(CXID) override {}
    void On_ScreenScene_Deactivate(CXID) override {}
};

}  // namespace qv
