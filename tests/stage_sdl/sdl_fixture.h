#pragma once
// Shared by the SDL backend tests: a fresh engine per test (see StageTest),
// SDL's dummy drivers, and small pictures written as PNG files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stage/color.h"
#include "tests/stage/stage_fixture.h"

namespace stage_sdl_test {

// No display and no sound device: what CI has.
inline void use_dummy_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// An RGBA picture being drawn by hand, rows from the top.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;

    Picture(int w, int h, stage::Color4 fill) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4)) {
        paint(0, 0, w, h, fill);
    }
    void paint(int x, int y, int w, int h, stage::Color4 c) {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                std::uint8_t* p = &rgba[static_cast<std::size_t>((j * width + i) * 4)];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
    }
    bool save(const std::string& path);
};

// Channels within tolerance (the software renderer rounds).
::testing::AssertionResult near_color(stage::Color4 actual, stage::Color4 expected, int tolerance = 4);

}  // namespace stage_sdl_test
