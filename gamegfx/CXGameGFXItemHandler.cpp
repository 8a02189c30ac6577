#include "gamegfx/CXGameGFXItemHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGameGFXItemHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameGFXItemHandler::Initialize()\n\n");
    return true;
}

bool CXGameGFXItemHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameGFXItemHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
