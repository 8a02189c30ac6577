/*
 * Keeps a screen's ready and active flags: activation works only between Setup and Release, and
 * sets the flag before the hook runs.
 */
#include "engine/core/CXScreenScene.h"

namespace qv {

bool CXScreenScene::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Active = false;
    m_Ready = true;
    return true;
}

bool CXScreenScene::Release() {
    if (!m_Ready) return false;
    // Clears the flag without calling On_Event_Deactivate.
    m_Active = false;
    m_Ready = false;
    return true;
}

bool CXScreenScene::Activate() {
    if (!m_Ready) return false;
    m_Active = true;
    On_Event_Activate();
    return true;
}

bool CXScreenScene::Deactivate() {
    if (!m_Ready) return false;
    m_Active = false;
    On_Event_Deactivate();
    return true;
}

}  // namespace qv
