/*
 * Advances the running scene frame by frame and converts between window pixels and design units.
 * step_with_clock turns two wall-clock readings into a dt and hands it to step, which drives the
 * shared frame registry, draws through the renderer and then drains the pending releases.
 * run_scene takes a reference to the scene; it is given back when another scene replaces it or
 * when purge runs. The view opens with the frame size held at that moment, so a wanted size is set
 * before create_view.
 */
#include "stage/frame_driver.h"

#include <algorithm>
#include <cmath>

#include "stage/application.h"
#include "stage/internal/frame_registry.h"
#include "stage/log.h"
#include "stage/scene.h"

namespace stage {
namespace {
// NaN fails the comparisons and infinity fails isfinite, so the divisions in view_scale and
// window_to_design never get a zero or non-finite size.
bool positive_size(Size s) { return s.width > 0.0f && s.height > 0.0f && std::isfinite(s.width) && std::isfinite(s.height); }
}  // namespace

FrameDriver::FrameDriver() : m_backend(std::make_unique<HeadlessView>()) {}

// purge resets the frame registry, so the registry must still exist when the driver is destroyed.
FrameDriver::~FrameDriver() { purge(); }

bool FrameDriver::create_view(const std::string& title) {
    if (m_has_view) {
        log_error("create_view refused: a view exists already");
        return false;
    }
    if (!m_backend->open_view(title, m_frame_size)) {
        log_error(std::string("create_view: the ") + m_backend->name() + " backend cannot open a view");
        return false;
    }
    m_has_view = true;
    m_title = title;
    return true;
}

bool FrameDriver::set_frame_size(Size pixels) {
    if (!positive_size(pixels)) {
        log_error("set_frame_size refused: the size must be positive");
        return false;
    }
    m_frame_size = pixels;
    return true;
}

bool FrameDriver::set_design_resolution(Size size, DesignFit policy) {
    if (!positive_size(size)) {
        log_error("set_design_resolution refused: the size must be positive");
        return false;
    }
    m_design = size;
    m_policy = policy;
    return true;
}

float FrameDriver::view_scale() const {
    // The smaller ratio wins so that both sides fit: a 1600 x 1200 window over 800 x 480 gives 2
    // and 2.5, hence 2.
    return std::min(m_frame_size.width / m_design.width, m_frame_size.height / m_design.height);
}

Rect FrameDriver::viewport() const {
    const float s = view_scale();
    const float w = m_design.width * s, h = m_design.height * s;
    // The unused space is split evenly: at scale 2 the 1600 x 960 area in a 1600 x 1200 window
    // starts at (0, 120).
    return {(m_frame_size.width - w) / 2.0f, (m_frame_size.height - h) / 2.0f, w, h};
}

Vec2 FrameDriver::window_to_design(Vec2 pixel) const {
    const Rect v = viewport();
    const float s = view_scale();
    // Subtracting from the design height flips y. In that 1600 x 1200 window, pixel (800, 600)
    // becomes (400, 480 - 480 / 2) = (400, 240). Pixels in the bars give points outside the design
    // area; nothing is clamped.
    return {(pixel.x - v.origin.x) / s, m_design.height - (pixel.y - v.origin.y) / s};
}

Vec2 FrameDriver::design_to_window(Vec2 point) const {
    const Rect v = viewport();
    const float s = view_scale();
    return {v.origin.x + point.x * s, v.origin.y + (m_design.height - point.y) * s};
}

bool FrameDriver::set_frame_interval(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        log_error("set_frame_interval refused: the interval must be a positive number of seconds");
        return false;
    }
    m_frame_interval = seconds;
    return true;
}

bool FrameDriver::run_scene(Scene* scene) {
    if (!scene) {
        log_error("run_scene refused: the scene is null");
        return false;
    }
    // Running the same scene again must not clean it up or retain it twice.
    if (scene == m_scene) return true;
    scene->retain();
    if (m_scene) {
        // The old scene may be the caller's own ancestor: let it go at frame end.
        m_scene->cleanup();
        m_scene->release_at_frame_end();
    }
    m_scene = scene;
    return true;
}

void FrameDriver::restart_loop() {
    m_loop_running = true;
    // Forgetting the last reading keeps the stopped time out of the next dt, which is the frame
    // interval instead.
    m_last_clock.reset();
}

bool FrameDriver::step(float dt) {
    if (m_ended || !m_loop_running) return false;
    // Written as a negated >= so that NaN is caught too.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    auto& registry = detail::frame_registry();
    registry.begin_frame();
    m_frame_time = wall_time();
    m_last_dt = dt;
    m_elapsed += dt;
    registry.run_updates(dt);
    registry.run_actions(dt);
    if (m_renderer && m_scene) m_renderer->render_frame(*m_scene);
    // Drained last, so a scene replaced during the updates or actions outlives the code that
    // replaced it.
    registry.drain_pending();
    return true;
}

bool FrameDriver::step_with_clock() {
    if (m_ended || !m_loop_running) return false;
    const WallTime now = wall_time();
    const double dt = m_last_clock ? seconds_between(*m_last_clock, now) : m_frame_interval;
    m_last_clock = now;
    return step(static_cast<float>(dt));
}

std::uint64_t FrameDriver::frames() const { return detail::frame_registry().frame(); }

void FrameDriver::purge() {
    if (m_scene) {
        Scene* scene = m_scene;
        // Cleared before cleanup, so code that asks for the running scene meanwhile gets null.
        m_scene = nullptr;
        scene->cleanup();
        scene->release();
    }
    detail::frame_registry().reset();
    if (m_has_view) m_backend->close_view();
    m_has_view = false;
}

void FrameDriver::enter_background() {
    if (m_app) m_app->on_background();
}

void FrameDriver::enter_foreground() {
    if (m_app) m_app->on_foreground();
}

void FrameDriver::open_url(const std::string& url) { m_urls.push_back(url); }

void FrameDriver::set_view_backend(std::unique_ptr<ViewBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<HeadlessView>();
}

void FrameDriver::reset() {
    // Must come before the backend is replaced: the view has to be closed by the backend that
    // opened it.
    purge();
    m_app = nullptr;
    m_backend = std::make_unique<HeadlessView>();
    m_renderer = nullptr;
    m_title.clear();
    m_frame_size = kDesignSize;
    m_design = kDesignSize;
    m_policy = DesignFit::ShowAll;
    m_frame_interval = kDefaultFrameInterval;
    m_loop_running = true;
    m_ended = false;
    m_elapsed = 0.0;
    m_last_dt = 0.0f;
    m_frame_time = {};
    m_last_clock.reset();
    m_attributes.reset();
    m_urls.clear();
}

}  // namespace stage
