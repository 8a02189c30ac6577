#include "engine/core/CXApplication.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

// Constant-initialised, so an application built at load may register before
// any other global of the engine exists.
constinit CXApplication* pZorvekAppGlobal = nullptr;

CXApplication* ZorvekRun(CXApplication* pApp) {
    pZorvekAppGlobal = pApp;
    return pApp;
}

bool CXApplication::Add_InputEventListener(CXInputEventListener* pListener) {
    return rootInternal.Get_InputEventDispatcher().Add_Listener(pListener);
}

}  // namespace qv
