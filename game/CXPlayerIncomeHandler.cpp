#include "game/CXPlayerIncomeHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXPlayerIncomeHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXPlayerIncomeHandler::Initialize()\n\n");
    return true;
}

bool CXPlayerIncomeHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXPlayerIncomeHandler::Shutdown()\n\n");
    return true;
}

}  // namespace qv
