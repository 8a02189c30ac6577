/*
 * Runs an application in an SDL window and returns an exit code. run_window starts a Session,
 * launches the application, which must have opened the view by the time on_launch returns, then
 * repeats three steps: drain the events, step a frame, wait for the pacer. Session's destructor
 * takes the setup down on each way out.
 */
#include "stage/sdl/sdl_run.h"

#include <SDL.h>

#include <memory>

#include "stage/audio.h"
#include "stage/input.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_audio.h"
#include "stage/sdl/sdl_events.h"
#include "stage/sdl/sdl_window.h"

namespace stage::sdl {
namespace {

// Holds the frame loop to the frame interval (vsync may already do it).
class FramePacer {
public:
    // The interval is in seconds; with a counter of 10,000,000 ticks per second, 1/60 s is about
    // 166,667 ticks.
    explicit FramePacer(double interval)
        : m_ticks(static_cast<double>(SDL_GetPerformanceFrequency()) * interval), m_next(now()) {}

    // Waits for a deadline that moves on by one interval per call, so the time spent on the frame
    // counts towards it. A little late means no sleep and a shorter next wait; over a whole
    // interval late restarts from now.
    void wait() {
        m_next += m_ticks;
        const double t = now();
        if (t > m_next + m_ticks) {
            m_next = t;  // far behind: do not rush to catch up
            return;
        }
        const double ms = (m_next - t) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        // Whole milliseconds only: 5.7 sleeps 5. The rest is not lost, as the next deadline builds
        // on this one.
        if (ms >= 1.0) SDL_Delay(static_cast<Uint32>(ms));
    }

private:
    static double now() { return static_cast<double>(SDL_GetPerformanceCounter()); }
    double m_ticks;
    double m_next;
};

// SDL's subsystems and the backends this run installs, taken down in order.
class Session {
public:
    bool start(bool with_audio) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log_error(std::string("window: SDL cannot start: ") + SDL_GetError());
            return false;
        }
        m_sdl = true;
        auto window = std::make_unique<Window>();
        // Taken before the move below empties the unique_ptr.
        m_window = window.get();
        driver().set_view_backend(std::move(window));
        if (with_audio) {
            if (auto mixer = MixerAudio::open()) {
                set_audio(std::move(mixer));
                m_audio = true;
            }
        }
        return true;
    }

    // The driver lets go of the renderer before the view that owns it, and of the view before
    // SDL_Quit, since closing a window still calls SDL. The flags skip what start never set up.
    ~Session() {
        FrameDriver& d = driver();
        d.purge();
        d.set_renderer(nullptr);
        d.set_application(nullptr);
        d.set_view_backend(nullptr);
        if (m_audio) set_audio(nullptr);
        if (m_sdl) SDL_Quit();
    }

    Window& window() { return *m_window; }

private:
    bool m_sdl = false;
    bool m_audio = false;
    Window* m_window = nullptr;
};

bool step_frame(FrameDriver& d, const WindowRun& run) {
    return run.fixed_dt > 0.0f ? d.step(run.fixed_dt) : d.step_with_clock();
}

}  // namespace

int run_window(Application& app, const WindowRun& run) {
    Session session;
    if (!session.start(run.audio)) return 1;
    FrameDriver& d = driver();
    d.set_application(&app);
    d.request_graphics_attributes(app.graphics_attributes());
    if (!app.on_launch()) {
        log_error("the application failed to launch");
        return 1;
    }
    Window& window = session.window();
    if (!window.is_open()) {
        log_error("window: the application made no view");
        return 1;
    }
    d.set_frame_size(window.frame_pixels());
    d.set_renderer(window.renderer());

    EventTranslator events(d, input());
    events.set_pointer_space(PointerSpace::Logical);
    FramePacer pacer(d.frame_interval());
    std::uint64_t frames = 0;
    while (!d.ended()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) events.handle(e);
        // A quit among the events just handled ends the run without one more frame.
        if (d.ended()) break;
        if (!d.loop_running() || events.in_background()) {
            // With a null event SDL leaves what arrived in the queue for the poll above. The 100
            // ms limit lets the loop check the driver again even when nothing comes.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        step_frame(d, run);
        // Only stepped frames count, not the idle rounds above.
        if (run.frames > 0 && ++frames >= run.frames) break;
        pacer.wait();
    }
    if (run.screenshot.empty()) return 0;
    const Scene* scene = d.running_scene();
    if (!scene || !write_screenshot(*scene, run.screenshot)) {
        log_error("screenshot: no frame written to " + run.screenshot);
        return 1;
    }
    return 0;
}

}  // namespace stage::sdl
