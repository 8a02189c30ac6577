#pragma once
// The four screens. Their windows come with the screens-and-windows work; for now each keeps
// the input listener slots, and the intro leaves for the main menu when a touch ends.
#include "engine/core/CXInputEventListener.h"
#include "engine/core/CXScreenScene.h"

namespace qv {

class CXAppScreen : public CXScreenScene, public CXInputEventListenerQuiet {};

class CSS1intro : public CXAppScreen {
public:
    void On_Event_Activate() override;
    // Whatever screen is active: only while the intro is, it leaves for the main menu.
    void On_Touches_End(const SXInputTouchEvent& event) override;
};

class CSS2mainmenu : public CXAppScreen {};
class CSS3campaign : public CXAppScreen {};

class CSS4gameplay : public CXAppScreen {
public:
    // Entering or leaving the gameplay screen stops the music.
    void On_Event_Activate() override;
    void On_Event_Deactivate() override;
};

extern CSS1intro ss1intro;
extern CSS2mainmenu ss2mainmenu;
extern CSS3campaign ss3campaign;
extern CSS4gameplay ss4gameplay;

}  // namespace qv
