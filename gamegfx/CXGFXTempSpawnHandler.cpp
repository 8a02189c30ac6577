#include "gamegfx/CXGFXTempSpawnHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGFXTempSpawnHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGFXTempSpawnHandler::Initialize()\n\n");
    return true;
}

bool CXGFXTempSpawnHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGFXTempSpawnHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
