/*
 * Moves a module between idle and ready and logs each change; a repeated Initialize or a Shutdown
 * while idle returns false and logs nothing, and Shutdown allows Initialize again.
 */
#include "ai/CXaiSUB_Modules.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXaiSUB_Module::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    CXString line("Success - APP ai - ");
    line += m_pName;
    line += "::Initialize()\n\n";
    rootGame.Write_Log(line);
    return true;
}

bool CXaiSUB_Module::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    CXString line("Success - APP ai - ");
    line += m_pShutdownName;
    line += "::Shutdown()\n\n";
    rootGame.Write_Log(line);
    return true;
}

}  // namespace qv
