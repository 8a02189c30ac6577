#include "platform/AppLaunch.h"

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"

namespace {

// Keeps the frame loop and the engine running until the real application
// exists; it switches extended logging off as that one does.
class CXStandInApplication final : public qv::CXApplication {
public:
    bool Initialize() override {
        qv::rootInternal.m_ExtendedLogging = false;
        return true;
    }
    bool Update(float) override { return true; }
};

}  // namespace

qv::CXApplication& App_Ensure_Registered_Application() {
    if (qv::pZorvekAppGlobal == nullptr) {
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
