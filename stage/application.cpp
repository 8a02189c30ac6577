/*
 * Takes an application through a windowless run: it is registered with the frame driver, launched
 * and stepped, then purged and unregistered even when the launch fails.
 */
#include "stage/application.h"

#include "stage/log.h"

namespace stage {

int run_headless(Application& app, const HeadlessRun& run) {
    FrameDriver& d = driver();
    d.set_application(&app);
    d.request_graphics_attributes(app.graphics_attributes());
    const bool launched = app.on_launch();
    if (launched) {
        for (int i = 0; i < run.frames && !d.ended(); ++i) d.step(run.dt);
    } else {
        log_error("the application failed to launch");
    }
    d.purge();
    d.set_application(nullptr);
    return launched ? 0 : 1;
}

}  // namespace stage
