#pragma once
// The application shell's frame driver: the view, the design resolution, the
// running scene and the frame step.
//
// Design resolution 800 x 480 with the show-all policy: the whole design area
// is shown, scaled uniformly into the window and letterboxed. Window size and
// visible size are in design units (both the design size under show-all).
//
// A frame step (step(dt)) runs, in this order: the scheduled updates, the
// running actions, the renderer (when one is set), then the end-of-frame
// release. A stopped loop (stop_loop) or an ended frame driver steps nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/backend.h"
#include "stage/clock.h"
#include "stage/geometry.h"

namespace stage {

class Application;
class Scene;

// What the application asks of the graphics context; recorded only.
struct GraphicsAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    constexpr bool operator==(const GraphicsAttributes&) const = default;
};

enum class DesignFit { ShowAll };

inline constexpr Size kDesignSize{800.0f, 480.0f};
inline constexpr double kDefaultFrameInterval = 1.0 / 60.0;

class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // View. A second create_view is refused (false, log line).
    bool has_view() const { return m_has_view; }
    bool create_view(const std::string& title);
    const std::string& view_title() const { return m_title; }
    // The window in pixels (the backend reports resizes).
    Size frame_size() const { return m_frame_size; }
    bool set_frame_size(Size pixels);

    bool set_design_resolution(Size size, DesignFit policy = DesignFit::ShowAll);
    Size design_resolution() const { return m_design; }
    DesignFit resolution_policy() const { return m_policy; }
    Size window_size() const { return m_design; }
    Size visible_size() const { return m_design; }
    Vec2 visible_origin() const { return {}; }
    // Window pixels per design unit, and the design area in window pixels
    // (origin top left, as window systems count).
    float view_scale() const;
    Rect viewport() const;
    // Window pixel (top-left origin, y down) to design units (bottom-left
    // origin, y up), and back.
    Vec2 window_to_design(Vec2 pixel) const;
    Vec2 design_to_window(Vec2 point) const;

    // Frame loop.
    bool set_frame_interval(double seconds);
    double frame_interval() const { return m_frame_interval; }
    // First scene or a replacement; the frame driver keeps it. A replaced scene is
    // cleaned up and released at the end of the frame.
    bool run_scene(Scene* scene);
    Scene* running_scene() const { return m_scene; }
    void stop_loop() { m_loop_running = false; }
    void restart_loop();
    bool loop_running() const { return m_loop_running; }
    // False when nothing was stepped (loop stopped or ended). A negative or
    // non-finite dt counts as 0.
    bool step(float dt);
    // A step with dt from two wall-clock readings (the frame interval the first time).
    bool step_with_clock();
    std::uint64_t frames() const;
    double elapsed() const { return m_elapsed; }
    float last_dt() const { return m_last_dt; }
    // The wall-clock reading taken at the start of the last step.
    WallTime frame_time() const { return m_frame_time; }
    // Asks the loop to finish; the loop owner then calls purge().
    void end() { m_ended = true; }
    bool ended() const { return m_ended; }
    // Drops the running scene, every update and action and the end-of-frame
    // release; closes the view.
    void purge();

    // Application.
    void set_application(Application* app) { m_app = app; }
    Application* application() const { return m_app; }
    // Called by the backend when the window is minimised or restored.
    void enter_background();
    void enter_foreground();
    void request_graphics_attributes(const GraphicsAttributes& attributes) { m_attributes = attributes; }
    const std::optional<GraphicsAttributes>& graphics_attributes() const { return m_attributes; }
    // Recorded only; never launched.
    void open_url(const std::string& url);
    const std::vector<std::string>& opened_urls() const { return m_urls; }

    // Seams. A null view backend puts the headless one back.
    void set_view_backend(std::unique_ptr<ViewBackend> backend);
    ViewBackend& view_backend() { return *m_backend; }
    // Not owned; null for none.
    void set_renderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* renderer() const { return m_renderer; }

    // purge() and every setting back to its default (see stage/reset.h).
    void reset();

private:
    Scene* m_scene = nullptr;
    Application* m_app = nullptr;
    std::unique_ptr<ViewBackend> m_backend;
    Renderer* m_renderer = nullptr;
    bool m_has_view = false;
    std::string m_title;
    Size m_frame_size = kDesignSize;
    Size m_design = kDesignSize;
    DesignFit m_policy = DesignFit::ShowAll;
    double m_frame_interval = kDefaultFrameInterval;
    bool m_loop_running = true;
    bool m_ended = false;
    double m_elapsed = 0.0;
    float m_last_dt = 0.0f;
    WallTime m_frame_time;
    std::optional<WallTime> m_last_clock;
    std::optional<GraphicsAttributes> m_attributes;
    std::vector<std::string> m_urls;
};

FrameDriver& driver();

}  // namespace stage
