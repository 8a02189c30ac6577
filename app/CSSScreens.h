#pragma once
// The four screens: each builds its windows and sprites once in Initialize, then only shows,
// hides and fills them when it is entered or left. Of the input handlers only the intro's touch
// end acts.
#include "engine/core/CXInputEventListener.h"
#include "engine/core/CXScreenScene.h"

namespace qv {

// First the screen scene, then the input listener.
class CXAppScreen : public CXScreenScene, public CXInputEventListenerQuiet {};

class CSS1intro : public CXAppScreen {
public:
    bool Initialize() override;
    void On_Event_Activate() override;
    void On_Event_Deactivate() override;
    // Whatever screen is active: only while the intro is, it leaves for the main menu.
    void On_Touches_End(const SXInputTouchEvent& event) override;
};

class CSS2mainmenu : public CXAppScreen {
public:
    bool Initialize() override;
    void On_Event_Activate() override;
    void On_Event_Deactivate() override;
};

class CSS3campaign : public CXAppScreen {
public:
    bool Initialize() override;
    void On_Event_Activate() override;
    void On_Event_Deactivate() override;
};

class CSS4gameplay : public CXAppScreen {
public:
    bool Initialize() override;
    void On_Event_Activate() override;
    void On_Event_Deactivate() override;
};

// The main menu's continue button from the stored game: enabled and bright when one is ongoing.
// Shared by the main menu's activation and its campaign-menu return.
void Helper__CallBack_GUI___ss2mainmenu__Set_ContinueGame_Button();

extern CSS1intro ss1intro;
extern CSS2mainmenu ss2mainmenu;
extern CSS3campaign ss3campaign;
extern CSS4gameplay ss4gameplay;

}  // namespace qv
