/*
 * Keeps a ready state between Initialize and Shutdown, during which Update runs the hang-up check;
 * starting twice or stopping twice returns false.
 */
#include "game/CXGErrorCorrectHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXGErrorCorrectHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXGErrorCorrectHandler::Initialize()\n\n");
    return true;
}

bool CXGErrorCorrectHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXGErrorCorrectHandler::Shutdown()\n\n");
    return true;
}

bool CXGErrorCorrectHandler::Update(float /*dt*/) {
    if (!Is_Ready_To_Use()) return false;
    Check_For_And_Fix___AI_Gameplay_Hangups();
    return true;
}

// Returns only the readiness, which Update has already tested, so Update can ignore the result.
bool CXGErrorCorrectHandler::Check_For_And_Fix___AI_Gameplay_Hangups() { return Is_Ready_To_Use(); }

}  // namespace qv
