#include "gamegfx/CXGObjTexInfoProvider.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGObjTexInfoProvider::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGObjTexInfoProvider::Initialize()\n\n");
    return true;
}

bool CXGObjTexInfoProvider::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGObjTexInfoProvider::Shutdown()\n\n");
    return true;
}

}  // namespace qv
