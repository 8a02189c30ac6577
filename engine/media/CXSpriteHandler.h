#pragma once
// The sprites and sprite batches; shows the sprites of the active screen.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"

namespace qv {

class CXSpriteHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }

    void On_ScreenScene_Activate(CXID) override {}
    void On_ScreenScene_Deactivate(CXID) override {}
};

}  // namespace qv
