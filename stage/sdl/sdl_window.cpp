/*
 * Opens a window with an SDL renderer and the scene renderer that draws through it. open_view
 * builds the three in that order and close_view drops them in reverse, because each needs the one
 * before it; after that the view can be opened again.
 */
#include "stage/sdl/sdl_window.h"

#include <cmath>

#include "stage/frame_driver.h"
#include "stage/log.h"

namespace stage::sdl {

Window::~Window() { close_view(); }

bool Window::open_view(const std::string& title, Size frame_pixels) {
    if (m_window) {
        log_error("window: a window is open already");
        return false;
    }
    // Rounded and held to at least one pixel, so 0.4 gives 1.
    const int w = std::max(1, static_cast<int>(std::lround(frame_pixels.width)));
    const int h = std::max(1, static_cast<int>(std::lround(frame_pixels.height)));
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        log_error(std::string("window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Set before the fallback, so a software renderer counts as having no vsync.
    m_vsync = m_renderer != nullptr;
    if (!m_renderer) {
        log_warning(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        log_error(std::string("window: cannot make a renderer: ") + SDL_GetError());
        close_view();
        return false;
    }
    const Size design = driver().design_resolution();
    if (SDL_RenderSetLogicalSize(m_renderer, static_cast<int>(std::lround(design.width)),
                                 static_cast<int>(std::lround(design.height))) != 0) {
        log_warning(std::string("window: no logical size: ") + SDL_GetError());
    }
    m_scene_renderer = std::make_unique<CanvasRenderer>(m_renderer, true);
    return true;
}

void Window::close_view() {
    // The driver must not keep a pointer to the renderer about to be freed; another view's
    // renderer is left in place. With everything null already, the whole call does nothing, so the
    // destructor may repeat it.
    if (driver().renderer() == m_scene_renderer.get() && m_scene_renderer) driver().set_renderer(nullptr);
    // The canvas inside uses the SDL renderer without owning it, so it has to go first.
    m_scene_renderer.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
}

Size Window::frame_pixels() const {
    if (!m_window) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace stage::sdl
