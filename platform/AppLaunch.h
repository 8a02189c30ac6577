#pragma once
// How the executable starts the program: the registered application (a
// stand-in that does nothing while no application registered itself at
// load), the delegate, and the run with or without a window.
#include "stage/application.h"
#include "stage/sdl/sdl_run.h"

namespace qv {
class CXApplication;
}

// The registered application, registering the stand-in when there is none.
qv::CXApplication& App_Ensure_Registered_Application();

// 0 on success, 1 when the launch or the window fails.
int App_Run_Headless(const stage::HeadlessRun& run);
int App_Run_Window(const stage::sdl::WindowRun& run);
