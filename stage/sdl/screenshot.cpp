/*
 * Draws a node tree into a memory surface through the same canvas code that serves a window, then
 * reads pixels from it or saves it as a PNG. The capturing renderer sits in front of another one,
 * counts frames, and on the chosen frame draws the scene a second time offscreen. Throughout, a
 * software renderer draws into a surface it does not own, so the renderer has to be destroyed
 * before the surface.
 */
#include "stage/sdl/screenshot.h"

#include <SDL_image.h>

#include <cmath>

#include "stage/frame_driver.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/sdl_canvas.h"

namespace stage::sdl {
namespace {

struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

// The surface is declared before the renderer in the class, so it is initialised first and can be
// tested here.
SoftwareTarget::SoftwareTarget(int width, int height)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      m_renderer(m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr) {}

SoftwareTarget::~SoftwareTarget() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

SurfacePtr render_offscreen(const Node& root) {
    const Size design = driver().design_resolution();
    const int w = static_cast<int>(std::lround(design.width));
    const int h = static_cast<int>(std::lround(design.height));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log_error(std::string("screenshot: cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    {
        // The inner scope ends the renderer's life before the surface is returned to the caller.
        std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            log_error(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
            return nullptr;
        }
        // The canvas goes before its renderer.
        CanvasRenderer canvas(renderer.get(), false, surface.get());
        // The canvas is told not to present, as there is no window, and gets the surface so that
        // it may write pixels into it directly.
        canvas.render_tree(root);
        // SDL queues drawing commands; without the flush the last of them might not have reached
        // the surface yet.
        SDL_RenderFlush(renderer.get());
    }
    return surface;
}

Color4 surface_pixel(const SDL_Surface& surface, int x, int y) {
    // Another pixel format also gives transparent black, because the reads below assume four bytes
    // in the order r, g, b, a.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h || surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        return {0, 0, 0, 0};
    }
    // Rows are pitch bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool save_png(SDL_Surface& surface, const std::string& path) {
    if (IMG_SavePNG(&surface, path.c_str()) != 0) {
        log_error("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool write_screenshot(const Node& root, const std::string& path) {
    SurfacePtr surface = render_offscreen(root);
    return surface && save_png(*surface, path);
}

FrameCapture::FrameCapture(Renderer* inner, std::uint64_t target_frame, std::string path)
    : m_inner(inner), m_target(target_frame), m_path(std::move(path)) {}

void FrameCapture::render_frame(const Scene& scene) {
    if (m_inner) m_inner->render_frame(scene);
    // The count starts at 1 for the first frame, so a target of 0 is not met by it, and later
    // frames do not repeat the capture.
    if (++m_seen != m_target) return;
    // Set before the write: after a failure captured() is true and succeeded() false.
    m_captured = true;
    m_succeeded = write_screenshot(scene, m_path);
    if (m_succeeded) log_info("screenshot: frame " + std::to_string(m_seen) + " written to " + m_path);
}

}  // namespace stage::sdl
