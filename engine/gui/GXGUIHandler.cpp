#include "engine/gui/GXGUIHandler.h"

namespace qv {

bool GXGUIHandler::Setup() {
    if (!Enter_Ready()) return false;
    m_GUITouched = false;
    m_TouchCaptured = false;
    return true;
}

bool GXGUIHandler::Release() { return Leave_Ready(); }

bool GXGUIHandler::Delegation_Event_Touch_Begin(CXPoint) {
    if (!Is_Ready_To_Use()) return false;
    m_TouchCaptured = false;
    m_GUITouched = false;
    return false;
}

bool GXGUIHandler::Delegation_Event_Touch_End(CXPoint) {
    if (!Is_Ready_To_Use()) return false;
    m_GUITouched = false;
    return false;
}

}  // namespace qv
