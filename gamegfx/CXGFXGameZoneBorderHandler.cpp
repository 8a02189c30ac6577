#include "gamegfx/CXGFXGameZoneBorderHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGFXGameZoneBorderHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGFXGameZoneBorderHandler::Initialize()\n\n");
    return true;
}

bool CXGFXGameZoneBorderHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGFXGameZoneBorderHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
