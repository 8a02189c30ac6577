#pragma once
// Seams for the platform backends. The frame driver owns one ViewBackend (the
// headless one unless a backend installs its own) and may be given a Renderer.
// Nothing here draws.
#include <string>

#include "stage/geometry.h"

namespace stage {

class Scene;

// The window side: opening and closing the one view.
class ViewBackend {
public:
    virtual ~ViewBackend() = default;
    // False when no view can be opened.
    virtual bool open_view(const std::string& title, Size frame_pixels) = 0;
    virtual void close_view() = 0;
    virtual const char* name() const = 0;
};

// Draws the running scene once per frame step, after the actions and before
// the end-of-frame release.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render_frame(const Scene& scene) = 0;
};

// No window: the view only exists as a record.
class HeadlessView final : public ViewBackend {
public:
    bool open_view(const std::string& title, Size frame_pixels) override;
    void close_view() override { m_open = false; }
    const char* name() const override { return "headless"; }

    bool is_open() const { return m_open; }
    const std::string& title() const { return m_title; }
    Size frame_pixels() const { return m_frame; }

private:
    bool m_open = false;
    std::string m_title;
    Size m_frame;
};

}  // namespace stage
