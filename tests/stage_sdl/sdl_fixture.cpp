/*
 * Lets the drawing tests write small RGBA pictures as PNG files and compare colours channel by
 * channel, alpha included, with both colours named on a mismatch.
 */
#include "tests/stage_sdl/sdl_fixture.h"

#include <SDL_image.h>

#include <cstdlib>

#include "stage/inspect.h"

namespace stage_sdl_test {

bool Picture::save(const std::string& path) {
    // The surface borrows the pixels of rgba instead of copying them, so rgba must stay unchanged
    // until the surface is freed; freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

::testing::AssertionResult near_color(stage::Color4 actual, stage::Color4 expected, int tolerance) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (int v : d) {
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure() << "colour " << stage::format_color(actual) << ", expected "
                                                 << stage::format_color(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace stage_sdl_test
