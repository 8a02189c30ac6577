#pragma once
// How the executable starts the program: the delegate and the run with or
// without a window, driving the application that registered itself at load.
#include <string>

#include "stage/application.h"
#include "stage/sdl/sdl_run.h"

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
