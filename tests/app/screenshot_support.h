#pragma once
// Headless pictures of the launched game's scene: written to the build's test_tmp folder for a
// person to look at, and rendered offscreen for pixel checks at design points.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/CXGeometry.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"

namespace app_test {

// A design point (origin bottom left) to the picture's pixel.
inline stage::Color4 Pixel(const SDL_Surface& surface, float x, float y) {
    return stage::sdl::surface_pixel(surface, static_cast<int>(x), static_cast<int>(480.0f - y));
}

inline bool Near(const stage::Color4& c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// Whether any pixel of the design rectangle is near the colour.
inline bool Has_Pixel_Near(const SDL_Surface& surface, const qv::CXRect& rect, int r, int g, int b,
                           int tolerance = 30) {
    for (float y = rect.origin.y; y < rect.origin.y + rect.size.height; y += 1.0f) {
        for (float x = rect.origin.x; x < rect.origin.x + rect.size.width; x += 1.0f) {
            if (Near(Pixel(surface, x, y), r, g, b, tolerance)) return true;
        }
    }
    return false;
}

// Writes test_tmp/<name>.png and returns the same frame rendered offscreen (null on failure).
inline stage::sdl::SurfacePtr Shoot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(folder);
    const stage::Scene& scene = *stage::driver().running_scene();
    if (!stage::sdl::write_screenshot(scene, (folder / (name + ".png")).string())) return nullptr;
    return stage::sdl::render_offscreen(scene);
}

}  // namespace app_test
