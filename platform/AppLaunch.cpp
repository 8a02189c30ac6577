#include "platform/AppLaunch.h"

#include <filesystem>

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"
#include "platform/AppDelegate.h"
#include "platform/AppGUILayer.h"
#include "platform/stage_demo_scene.h"
#include "stage/files.h"
#include "stage/input.h"

namespace {

// Keeps the frame loop and the engine running until the real application
// exists; it switches extended logging off as that one does, and shows the
// engine demo on the GUI layer so that a window has something to show.
class CXStandInApplication final : public qv::CXApplication {
public:
    bool Initialize() override {
        qv::rootInternal.m_ExtendedLogging = false;
        if (stage::Node* demo = m_Demo.Build()) {
            qv::rootInternal.Layer_Add_Child(qv::E_LAYER_INDEX_GUI, demo, 0);
        }
        return true;
    }
    bool Update(float) override { return true; }

private:
    qv::StageDemo m_Demo;
};

// Every log the roots write into the writable folder.
constexpr const char* C_Log_Files[] = {
    qv::CXInternalRoot::C_Log_Main,     qv::CXInternalRoot::C_Log_Main_Error, qv::CXInternalRoot::C_Log_Exe_Error,
    qv::CXInternalRoot::C_Log_Worldmap, qv::CXInternalRoot::C_Log_Sprite,     qv::CXInternalRoot::C_Log_Test,
    qv::CXGameRoot::C_GameLog_Name,     qv::CXGameRoot::C_GameEventLog_Name,  qv::CXGameRoot::C_GameErrorLog_Name,
};

}  // namespace

bool App_Check_Resource_Folder(const std::string& folder, std::string& problem) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        problem = "the resource folder " + folder + " " + (std::filesystem::exists(folder, ec) ? "is no folder" : "does not exist");
        return false;
    }
    std::string missing;
    for (const char* pFolder : AppGUILayer::Get_Search_Folders()) {
        if (std::filesystem::is_directory(stage::with_trailing_separator(folder) + pFolder, ec)) continue;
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
    for (const char* pLog : C_Log_Files) {
        if (stage::probe_writable_file(stage::with_trailing_separator(folder) + pLog, reason)) continue;
        problem = "cannot write the log " + std::string(pLog) + " in the writable folder " + folder + ": " + reason;
        return false;
    }
    return true;
}

qv::CXApplication& App_Ensure_Registered_Application() {
    if (qv::pZorvekAppGlobal == nullptr) {
        // The engine's input state must outlive the demo's listeners at exit.
        stage::input();
        static CXStandInApplication standIn;
        qv::ZorvekRun(&standIn);
    }
    return *qv::pZorvekAppGlobal;
}

int App_Run_Headless(const stage::HeadlessRun& run) {
    App_Ensure_Registered_Application();
    AppDelegate delegate;
    return stage::run_headless(delegate, run);
}

int App_Run_Window(const stage::sdl::WindowRun& run) {
    App_Ensure_Registered_Application();
    AppDelegate delegate;
    return stage::sdl::run_window(delegate, run);
}
