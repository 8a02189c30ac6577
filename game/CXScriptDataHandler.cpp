#include "game/CXScriptDataHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXScriptDataHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXScriptDataHandler::Initialize()\n\n");
    return true;
}

bool CXScriptDataHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXScriptDataHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
