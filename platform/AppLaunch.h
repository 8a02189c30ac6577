#pragma once
// How the executable starts the program: the registered application (a
// stand-in that does nothing while no application registered itself at
// load), the delegate, and the run with or without a window.
#include <string>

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

// Start-up checks of the folders the run uses. False with the reason, a text
// for one line that names the folder.
// The resource folder must hold every search folder.
bool App_Check_Resource_Folder(const std::string& folder, std::string& problem);
// The writable folder is created when missing; a file must be creatable in
// it, and the logs already there must be writable.
bool App_Check_Writable_Folder(const std::string& folder, std::string& problem);
