#pragma once
// The windowed run: SDL video and audio, the application's launch, then the
// frame loop at the frame interval until the window closes or the frame
// driver ends.
#include <cstdint>
#include <string>

#include "stage/application.h"

namespace stage::sdl {

struct WindowRun {
    // Quit after this many frames; 0 runs until the window closes.
    std::uint64_t frames = 0;
    // When set, the last frame is also written here as a PNG.
    std::string screenshot;
    // A fixed frame dt instead of the wall clock (0: the wall clock).
    float fixed_dt = 0.0f;
    // Open the SDL_mixer audio backend (the recording one stays when it cannot).
    bool audio = true;
};

// 0 on success; 1 when SDL, the view or the launch fails, or the screenshot
// cannot be written.
int run_window(Application& app, const WindowRun& run);

}  // namespace stage::sdl
