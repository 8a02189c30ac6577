#include "game/CXGPathfindHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGPathfindHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGPathfindHandler::Initialize()\n\n");
    return true;
}

bool CXGPathfindHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGPathfindHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
