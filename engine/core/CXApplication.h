#pragma once
// The application the engine root drives: it registers itself with ZorvekRun
// from its own constructor at load, is initialised once at the end of the
// engine root's set-up and updated every frame after the engine's own work.
#include "engine/core/CXInputEventListener.h"

namespace qv {

class CXApplication {
public:
    virtual ~CXApplication() = default;
    virtual bool Initialize() = 0;
    virtual bool Update(float dt) = 0;

    // Registers with the engine root's input dispatcher; its answer.
    bool Add_InputEventListener(CXInputEventListener* pListener);

protected:
    CXApplication() = default;
    CXApplication(const CXApplication&) = delete;
    CXApplication& operator=(const CXApplication&) = delete;
};

// Stores the application (there is no unregistration) and returns it.
CXApplication* ZorvekRun(CXApplication* pApp);

// Null until an application registers.
extern CXApplication* pZorvekAppGlobal;

}  // namespace qv
