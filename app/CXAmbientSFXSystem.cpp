#include "app/CXAmbientSFXSystem.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXAmbientSFXSystem::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXAmbientSFXSystem::Initialize()\n\n");
    return true;
}

bool CXAmbientSFXSystem::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXAmbientSFXSystem::Shutdown()\n\n");
    return true;
}

}  // namespace qv
