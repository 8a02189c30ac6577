#pragma once
// The SDL window view: a resizable window titled by the caller showing the
// design resolution whole (SDL_RenderSetLogicalSize letterboxes it), with an
// accelerated renderer (vsync) or the software one when there is none.
#include <SDL.h>

#include <memory>
#include <string>

#include "stage/backend.h"
#include "stage/sdl/sdl_canvas.h"

namespace stage::sdl {

class Window final : public ViewBackend {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Needs SDL's video subsystem; false and a log line when it cannot.
    bool open_view(const std::string& title, Size frame_pixels) override;
    void close_view() override;
    const char* name() const override { return "sdl"; }

    bool is_open() const { return m_window != nullptr; }
    SDL_Window* window() const { return m_window; }
    SDL_Renderer* sdl_renderer() const { return m_renderer; }
    // Draws the frame driver's scene into the window; null while closed.
    Renderer* renderer() const { return m_scene_renderer.get(); }
    // The window's size in pixels as SDL reports it.
    Size frame_pixels() const;
    bool vsync() const { return m_vsync; }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<CanvasRenderer> m_scene_renderer;
    bool m_vsync = false;
};

}  // namespace stage::sdl
