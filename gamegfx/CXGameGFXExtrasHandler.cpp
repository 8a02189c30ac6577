#include "gamegfx/CXGameGFXExtrasHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGameGFXExtrasHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameGFXExtrasHandler::Initialize()\n\n");
    return true;
}

bool CXGameGFXExtrasHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameGFXExtrasHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
