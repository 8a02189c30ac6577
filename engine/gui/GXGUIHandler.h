#pragma once
// The registry and touch router of the widget toolkit. The GUI layer hands it
// every touch begin and end before any input listener sees the touch.
// (Being completed: no window is registered yet, so no touch is claimed.)
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"

namespace qv {

class GXGUIHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    bool Setup();
    bool Release();

    void On_ScreenScene_Activate(CXID) override {}
    void On_ScreenScene_Deactivate(CXID) override {}

    // Design pixels, origin bottom left; true when a window took the touch.
    bool Delegation_Event_Touch_Begin(CXPoint point);
    bool Delegation_Event_Touch_End(CXPoint point);

    // Set by a begin on a visible window and kept through its end, so the
    // listeners after the GUI ignore that whole touch.
    bool Is_Touch_Captured() const { return m_TouchCaptured; }
    // Set by such a begin, cleared by its end.
    bool Is_GUI_Touched() const { return m_GUITouched; }

private:
    bool m_GUITouched = false;
    bool m_TouchCaptured = false;
};

}  // namespace qv
