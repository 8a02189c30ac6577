#include "platform/AppLaunch.h"

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "platform/stage_demo_scene.h"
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

}  // namespace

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
