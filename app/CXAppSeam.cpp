/*
 * Changes the ready state first and logs only if that succeeded, so a refused call leaves no line
 * in the log.
 */
#include "app/CXAppSeam.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXAppSeam::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log(CXString(m_pPrefix) + m_pName + "::Initialize()\n\n");
    return true;
}

bool CXAppSeam::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log(CXString(m_pPrefix) + m_pName + "::Shutdown()\n\n");
    return true;
}

}  // namespace qv
