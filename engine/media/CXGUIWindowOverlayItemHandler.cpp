#include "engine/media/CXGUIWindowOverlayItemHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGUIWindowOverlayItemHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGUIWindowOverlayItemHandler::Initialize()\n\n");
    return true;
}

bool CXGUIWindowOverlayItemHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGUIWindowOverlayItemHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
