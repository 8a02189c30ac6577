#include "app/CXGameServiceHelper.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGameServiceHelper::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameServiceHelper::Initialize()\n\n");
    return true;
}

bool CXGameServiceHelper::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameServiceHelper::Shutdown()\n\n");
    return true;
}

}  // namespace qv
