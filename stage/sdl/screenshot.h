#pragma once
// Frames drawn offscreen with the software renderer into a surface of the
// design resolution (one pixel per design unit), and PNG files of them. No
// window or display is needed (SDL_VIDEODRIVER=dummy works).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "stage/backend.h"
#include "stage/color.h"
#include "stage/node.h"

namespace stage::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An RGBA32 surface with a software renderer drawing into it (frames drawn
// offscreen by benchmarks and tests). Either may be null when SDL fails.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface() const { return m_surface; }
    SDL_Renderer* renderer() const { return m_renderer; }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
};

// The tree as the window would show it, in an RGBA32 surface; null and a log
// line when SDL cannot make one.
SurfacePtr render_offscreen(const Node& root);
// The pixel at (x, y) from the top-left corner of an RGBA32 surface;
// transparent black outside it.
Color4 surface_pixel(const SDL_Surface& surface, int x, int y);
bool save_png(SDL_Surface& surface, const std::string& path);
// render_offscreen + save_png; false and a log line on failure.
bool write_screenshot(const Node& root, const std::string& path);

// A renderer that passes every frame on (when given one) and writes the
// target frame (1 = the first step) as a PNG.
class FrameCapture final : public Renderer {
public:
    FrameCapture(Renderer* inner, std::uint64_t target_frame, std::string path);
    void render_frame(const Scene& scene) override;

    bool captured() const { return m_captured; }
    bool succeeded() const { return m_succeeded; }
    std::uint64_t frames_seen() const { return m_seen; }

private:
    Renderer* m_inner;
    std::uint64_t m_target;
    std::string m_path;
    std::uint64_t m_seen = 0;
    bool m_captured = false;
    bool m_succeeded = false;
};

}  // namespace stage::sdl
