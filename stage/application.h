#pragma once
// The application the platform launches, and the windowless run.
#include "stage/frame_driver.h"

namespace stage {

class Application {
public:
    virtual ~Application() = default;
    // Asked once before launch; the frame driver records the answer.
    virtual GraphicsAttributes graphics_attributes() const { return {}; }
    // Builds the view and the first scene; false ends the run.
    virtual bool on_launch() = 0;
    // The window was minimised / restored.
    virtual void on_background() {}
    virtual void on_foreground() {}
};

struct HeadlessRun {
    int frames = 60;
    float dt = static_cast<float>(kDefaultFrameInterval);
};

// Launches the application without a window and steps the given number of
// frames with a fixed dt (fewer when the frame driver is ended, none while the
// loop is stopped), then purges the frame driver. 0 on success, 1 when the launch
// fails.
int run_headless(Application& app, const HeadlessRun& run);

}  // namespace stage
