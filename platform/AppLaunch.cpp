/*
 * Checks the folders a run depends on and starts the application headless or in a window. Both
 * checks return false with a readable reason in problem, and leave problem untouched on success.
 * Each run has its own delegate on the stack, which outlives the run and shuts the audio engine
 * down when the function returns.
 */
#include "platform/AppLaunch.h"

#include <filesystem>

#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"
#include "platform/AppDelegate.h"
#include "platform/AppGUILayer.h"
#include "stage/files.h"

namespace {

// Every log the roots write into the writable folder.
constexpr const char* C_Log_Files[] = {
    qv::CXInternalRoot::C_Log_Main,     qv::CXInternalRoot::C_Log_Main_Error, qv::CXInternalRoot::C_Log_Exe_Error,
    qv::CXInternalRoot::C_Log_Worldmap, qv::CXInternalRoot::C_Log_Sprite,     qv::CXInternalRoot::C_Log_Test,
    qv::CXGameRoot::C_GameLog_Name,     qv::CXGameRoot::C_GameEventLog_Name,  qv::CXGameRoot::C_GameErrorLog_Name,
};

}  // namespace

bool App_Check_Resource_Folder(const std::string& folder, std::string& problem) {
    std::error_code ec;
    // Passing an error code keeps the file system from throwing; a path that cannot be examined
    // counts as no folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        problem = "the resource folder " + folder + " " + (std::filesystem::exists(folder, ec) ? "is no folder" : "does not exist");
        return false;
    }
    std::string missing;
    for (const char* pFolder : AppGUILayer::Get_Search_Folders()) {
        if (std::filesystem::is_directory(stage::with_trailing_separator(folder) + pFolder, ec)) continue;
        // Gathers every absent folder instead of stopping at the first, giving for instance "Font,
        // Sound".
        missing += (missing.empty() ? "" : ", ") + std::string(pFolder);
    }
    if (missing.empty()) return true;
    problem = "the resource folder " + folder + " lacks the search folders " + missing;
    return false;
}

bool App_Check_Writable_Folder(const std::string& folder, std::string& problem) {
    std::string reason;
    if (!stage::probe_writable_folder(folder, reason)) {
        problem = "cannot write to the writable folder " + folder + ": " + reason;
        return false;
    }
    // A writable folder is not enough, since an existing log can itself be write-protected. The
    // first log that fails ends the check.
    for (const char* pLog : C_Log_Files) {
        if (stage::probe_writable_file(stage::with_trailing_separator(folder) + pLog, reason)) continue;
        problem = "cannot write the log " + std::string(pLog) + " in the writable folder " + folder + ": " + reason;
        return false;
    }
    return true;
}

int App_Run_Headless(const stage::HeadlessRun& run) {
    AppDelegate delegate;
    return stage::run_headless(delegate, run);
}

int App_Run_Window(const stage::sdl::WindowRun& run) {
    AppDelegate delegate;
    return stage::sdl::run_window(delegate, run);
}
