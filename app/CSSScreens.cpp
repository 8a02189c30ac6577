#include "app/CSSScreens.h"

#include "app/CAppSys.h"
#include "engine/core/CXInternalRoot.h"

namespace qv {

void CSS1intro::On_Event_Activate() { APP.m_IntroTime = 0.0f; }

void CSS1intro::On_Touches_End(const SXInputTouchEvent&) {
    if (!Is_Active()) return;
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss2mainmenu);
    APP.m_gzMapHandler.Event_SS1_to_SS2();
}

void CSS4gameplay::On_Event_Activate() { rootInternal.Get_SoundHandler().Stop_Music(); }
void CSS4gameplay::On_Event_Deactivate() { rootInternal.Get_SoundHandler().Stop_Music(); }

}  // namespace qv
