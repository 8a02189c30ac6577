// SDL events fed straight into the translator, and once through SDL itself.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/KeyCodes.h"
#include "stage/application.h"
#include "stage/input.h"
#include "stage/sdl/sdl_events.h"
#include "tests/stage_sdl/sdl_fixture.h"

namespace stage_sdl_test {
namespace {

using stage::Touch;
using stage::Vec2;
using stage::sdl::EventTranslator;
using stage::sdl::PointerSpace;

// One call of a touch listener. The touches are copied, as the listener gets a mere reference.
struct Heard {
    std::string phase;
    std::vector<Touch> touches;
};

// Registers listeners that write down what they hear, so a test feeds events to the translator and
// then reads the record. Touches, keys and mouse events are kept apart, because one SDL event may
// reach more than one kind of listener.
class Events : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::TouchListener t;
        t.began = [this](const std::vector<Touch>& v) { heard.push_back({"began", v}); };
        t.moved = [this](const std::vector<Touch>& v) { heard.push_back({"moved", v}); };
        t.ended = [this](const std::vector<Touch>& v) { heard.push_back({"ended", v}); };
        t.cancelled = [this](const std::vector<Touch>& v) { heard.push_back({"cancelled", v}); };
        touch_handle = stage::input().add_touch_listener(t);
        stage::KeyListener k;
        // Keys become signed codes in one string, so "+77-77" is a press and a release and also
        // shows their order.
        k.pressed = [this](int code) { keys += "+" + std::to_string(code); };
        k.released = [this](int code) { keys += "-" + std::to_string(code); };
        key_handle = stage::input().add_key_listener(k);
        stage::MouseListener m;
        m.down = [this](const stage::MouseEvent& e) { mouse += "down" + std::to_string(e.button) + " "; };
        m.up = [this](const stage::MouseEvent& e) { mouse += "up" + std::to_string(e.button) + " "; };
        m.scrolled = [this](const stage::MouseEvent& e) { mouse += "wheel" + std::to_string(static_cast<int>(e.scroll.y)) + " "; };
        mouse_handle = stage::input().add_mouse_listener(m);
    }

    // The event starts zeroed, so fields not set here hold no leftovers. The last argument names
    // the mouse; tests pass SDL_TOUCH_MOUSEID to imitate the mouse events SDL makes from a finger.
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which_button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Finger positions are fractions of the window counted from its top left, not pixels: (0.5,
    // 0.5) is the middle.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // SDL carries the wheel both as whole steps and as a precise value, and both are filled in so
    // they agree.
    static SDL_Event wheel(float steps) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(steps);
        e.wheel.preciseY = steps;
        return e;
    }
    static SDL_Event window(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }

    // Writes each call as its phase and number of touches. "began2" is one call with two touches,
    // while "began1 began1 " is two calls with one each.
    std::string phases() const {
        std::string out;
        for (const Heard& h : heard) out += h.phase + std::to_string(h.touches.size()) + " ";
        return out;
    }

    EventTranslator translator{stage::driver(), stage::input()};
    std::vector<Heard> heard;
    std::string keys;
    std::string mouse;
    stage::ListenerHandle touch_handle, key_handle, mouse_handle;
};

TEST_F(Events, MousePressIsTouchZeroInDesignUnitsUnderLetterboxing) {
    struct Case {
        stage::Size window;
        int x, y;
        Vec2 design;
    };
    // Window y counts down from the top, design y up from the bottom. In the second case the left
    // bar takes 100, so x is 600 - 100 = 500 and y is 480 - 120 = 360. In the last the scale is
    // the smaller of 1600 / 800 and 600 / 480, so 1.25; the picture is 1000 wide and x 300 is its
    // left edge.
    const Case cases[] = {
        {{800, 480}, 400, 120, {400, 360}},   // no bars
        {{1000, 480}, 600, 120, {500, 360}},  // bars left and right, 100 pixels each
        {{1000, 480}, 100, 480, {0, 0}},      // bottom-left corner of the design area
        {{800, 960}, 400, 300, {400, 420}},   // bars above and below, scale 1
        {{1600, 960}, 800, 480, {400, 240}},  // twice the design size
        {{1600, 600}, 300, 600, {0, 0}},      // scale 1.25, bars of 300 pixels
    };
    for (const Case& c : cases) {
        heard.clear();
        ASSERT_TRUE(stage::driver().set_frame_size(c.window));
        translator.handle(button(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        translator.handle(button(SDL_MOUSEBUTTONUP, c.x, c.y));
        // Checked with ASSERT because the next line reads the first entry, which must exist.
        ASSERT_EQ(phases(), "began1 ended1 ");
        const Touch& t = heard[0].touches[0];
        EXPECT_EQ(t.id, 0);
        EXPECT_NEAR(t.location.x, c.design.x, 1e-3) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(t.location.y, c.design.y, 1e-3) << c.window.width << "x" << c.window.height;
    }
}

TEST_F(Events, DragMovesTouchZeroAndOnlyTheLeftButtonTouches) {
    translator.handle(motion(10, 10));  // no button: no touch
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    translator.handle(button(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_RIGHT));
    EXPECT_EQ(phases(), "");
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 100, 100));
    translator.handle(motion(110, 100));
    translator.handle(button(SDL_MOUSEBUTTONUP, 110, 100));
    EXPECT_EQ(phases(), "began1 moved1 ended1 ");
    // A moved touch carries its former place as well. Window y 100 is 480 - 100 = 380 in design
    // units.
    EXPECT_EQ(heard[1].touches[0].previous, (Vec2{100, 380}));
    EXPECT_EQ(heard[1].touches[0].location, (Vec2{110, 380}));
    // Mouse listeners hear both buttons, though the right one makes no touch. They get left as 0
    // and right as 2, which are not SDL's own button numbers.
    EXPECT_EQ(mouse, "down2 up2 down0 up0 ");
}

TEST_F(Events, FingerArrivesOnceThoughSdlAlsoSendsItAsMouse) {
    translator.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 400, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    translator.handle(finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f));
    translator.handle(motion(480, 240, SDL_TOUCH_MOUSEID));
    translator.handle(finger(SDL_FINGERUP, 77, 0.6f, 0.5f));
    translator.handle(button(SDL_MOUSEBUTTONUP, 480, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // Six events went in and three touches come out. If the mouse copies were let through, the
    // finger would be heard twice, the second time as another touch.
    EXPECT_EQ(phases(), "began1 moved1 ended1 ");
    EXPECT_EQ(heard[0].touches[0].id, 0);
    EXPECT_EQ(heard[0].touches[0].location, (Vec2{400, 240}));
    EXPECT_EQ(mouse, "");
    // And touches that SDL makes from the mouse are dropped the other way round.
    translator.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Events, FingersTakeTheLowestFreeIdsAndMoveTogether) {
    translator.handle(finger(SDL_FINGERDOWN, 5001, 0.25f, 0.5f));
    translator.handle(finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    translator.handle(finger(SDL_FINGERMOTION, 42, 0.8f, 0.5f));
    // Lifting the first finger frees id 0 while id 1 is still down. The next finger takes the 0,
    // whatever number SDL gives it.
    translator.handle(finger(SDL_FINGERUP, 5001, 0.25f, 0.5f));
    translator.handle(finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    EXPECT_EQ(phases(), "began1 began1 moved2 ended1 began1 ");
    EXPECT_EQ(heard[0].touches[0].id, 0);
    EXPECT_EQ(heard[1].touches[0].id, 1);
    // A move reports all fingers that are down, ordered by id here. Finger 42 went from 0.75 * 800
    // = 600 to 0.8 * 800 = 640; the other has equal old and new places.
    EXPECT_EQ(heard[2].touches[1].location, (Vec2{640, 240}));
    EXPECT_EQ(heard[2].touches[1].previous, (Vec2{600, 240}));
    EXPECT_EQ(heard[2].touches[0].location, heard[2].touches[0].previous) << "the finger that stayed";
    EXPECT_EQ(heard[4].touches[0].id, 0) << "id 0 is free again";
    // Fingers 42 and 9 are still down.
    EXPECT_EQ(translator.touches_down(), 2u);
}

TEST_F(Events, LogicalSpaceTakesSdlsOwnMapping) {
    translator.set_pointer_space(PointerSpace::Logical);
    stage::driver().set_frame_size({1000, 480});
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 500, 120));
    translator.handle(finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
    ASSERT_EQ(heard.size(), 2u);
    // The window is 1000 wide, yet x stays 500: no bar is taken off, since SDL has done so before
    // the event arrives. With the default space the same press would give 400. The y axis is still
    // turned over, 480 - 120 = 360.
    EXPECT_EQ(heard[0].touches[0].location, (Vec2{500, 360}));
    // Fractions are taken of the design size: 0.25 * 800 = 200, and (1 - 0.75) * 480 = 120.
    EXPECT_EQ(heard[1].touches[0].location, (Vec2{200, 120}));
    EXPECT_EQ(heard[1].touches[0].id, 1) << "the mouse holds id 0";
}

TEST_F(Events, SdlLetterboxesAWindowsMouseEventsIntoLogicalUnits) {
    use_dummy_drivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("letterbox", 0, 0, 1000, 480, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_RenderSetLogicalSize(r, 800, 480), 0);
    // Creating the window queues events of its own. They are thrown away so that the press is what
    // the translator hears.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event press = button(SDL_MOUSEBUTTONDOWN, 600, 120);
    // SDL maps a mouse event to logical units by the renderer of the window it names. Without the
    // id the press would keep its raw x of 600.
    press.button.windowID = SDL_GetWindowID(w);
    press.button.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    translator.set_pointer_space(PointerSpace::Logical);
    SDL_Event e;
    while (SDL_PollEvent(&e)) translator.handle(e);

    // Cleaned up before the checks, so a failed ASSERT cannot leave the window or the video part
    // open.
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].touches[0].id, 0);
    // 1000 pixels hold 800 logical units at scale 1 with bars of 100, so 600 becomes 500. A second
    // mapping by the translator would give 400.
    EXPECT_EQ(heard[0].touches[0].location, (Vec2{500, 360}));
}

TEST_F(Events, KeysMapToTheApplicationsCodes) {
    struct Case {
        SDL_Keycode sdl;
        int code;
    };
    // The keypad digits share the codes of the digits in the top row. Left shift and F13 stand for
    // keys without a code, which give kNoKeyCode.
    const Case cases[] = {
        {SDLK_a, qv::KEY_A},           {SDLK_z, qv::KEY_Z},          {SDLK_m, qv::KEY_M},
        {SDLK_0, qv::KEY_0},           {SDLK_1, qv::KEY_1},          {SDLK_9, qv::KEY_9},
        {SDLK_KP_1, qv::KEY_1},        {SDLK_KP_2, qv::KEY_2},       {SDLK_KP_0, qv::KEY_0},
        {SDLK_F1, qv::KEY_F1},         {SDLK_F12, qv::KEY_F12},      {SDLK_ESCAPE, qv::KEY_ESCAPE},
        {SDLK_PAUSE, qv::KEY_PAUSE},   {SDLK_BACKSPACE, qv::KEY_BACKSPACE}, {SDLK_TAB, qv::KEY_TAB},
        {SDLK_RETURN, qv::KEY_RETURN}, {SDLK_INSERT, qv::KEY_INSERT}, {SDLK_HOME, qv::KEY_HOME},
        {SDLK_DELETE, qv::KEY_DEL},    {SDLK_END, qv::KEY_END},      {SDLK_LEFT, qv::KEY_LEFT_ARROW},
        {SDLK_RIGHT, qv::KEY_RIGHT_ARROW}, {SDLK_UP, qv::KEY_UP_ARROW}, {SDLK_DOWN, qv::KEY_DOWN_ARROW},
        {SDLK_SPACE, qv::KEY_SPACE},   {SDLK_LSHIFT, stage::sdl::kNoKeyCode}, {SDLK_F13, stage::sdl::kNoKeyCode},
    };
    for (const Case& c : cases) EXPECT_EQ(stage::sdl::key_code_for(c.sdl), c.code) << SDL_GetKeyName(c.sdl);

    translator.handle(key(SDL_KEYDOWN, SDLK_1));
    translator.handle(key(SDL_KEYDOWN, SDLK_1, true));  // auto-repeat
    translator.handle(key(SDL_KEYDOWN, SDLK_LSHIFT));   // no code
    translator.handle(key(SDL_KEYUP, SDLK_1));
    // The repeated press and the shift key leave no trace; what remains is one press and one
    // release of the 1 key.
    EXPECT_EQ(keys, "+77-77");
}

TEST_F(Events, WheelStepIsOneTwoFingerGesture) {
    translator.handle(motion(400, 240));
    translator.handle(wheel(2.0f));
    // The whole gesture happens inside one handle() call: two touches go down, move and lift.
    EXPECT_EQ(phases(), "began2 moved2 ended2 ");
    // Measures along x alone, which is enough because the two fingers lie side by side.
    const auto spread = [](const std::vector<Touch>& t) { return std::fabs(t[1].location.x - t[0].location.x); };
    EXPECT_GT(spread(heard[1].touches), spread(heard[0].touches)) << "wheel up: fingers apart";
    // Two steps spread the fingers by 1.21, which is 1.1 * 1.1.
    EXPECT_NEAR(spread(heard[1].touches) / spread(heard[0].touches), 1.21f, 1e-3);
    heard.clear();
    translator.handle(wheel(-1.0f));
    EXPECT_LT(spread(heard[1].touches), spread(heard[0].touches)) << "wheel down: fingers together";
    // Nothing is left down after a gesture, so the ids are free for the next touch.
    EXPECT_EQ(translator.touches_down(), 0u);
    EXPECT_EQ(mouse, "wheel2 wheel-1 ");
}

TEST_F(Events, CtrlDragHoldsTwoFingersAroundThePressPoint) {
    // Ctrl must be down before the press, because the press decides between one finger and two.
    translator.handle(key(SDL_KEYDOWN, SDLK_LCTRL));
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 400, 240));
    translator.handle(motion(400, 200));  // up 40 units: apart
    translator.handle(button(SDL_MOUSEBUTTONUP, 400, 200));
    translator.handle(key(SDL_KEYUP, SDLK_LCTRL));
    ASSERT_EQ(phases(), "began2 moved2 ended2 ");
    const auto& before = heard[0].touches;
    const auto& after = heard[1].touches;
    EXPECT_EQ(before[0].id, 0);
    EXPECT_EQ(before[1].id, 1);
    EXPECT_FLOAT_EQ(before[1].location.x - before[0].location.x, 2 * EventTranslator::kPinchHalfSpread);
    // The drag of 40 units moves each finger 40 outwards, so the distance between them grows by
    // 80.
    EXPECT_FLOAT_EQ(after[1].location.x - after[0].location.x, 2 * (EventTranslator::kPinchHalfSpread + 40));
    // The centre stays where the button went down and does not follow the pointer to y 280.
    EXPECT_EQ((after[0].location + after[1].location) * 0.5f, (Vec2{400, 240})) << "centred on the press";
    heard.clear();
    // The key release before this must have been noticed, or the press would again begin two
    // touches.
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 400, 240));  // Ctrl released: a plain touch
    EXPECT_EQ(phases(), "began1 ");
}

// Writes down the background and foreground calls in the order they come.
class Recorder : public stage::Application {
public:
    bool on_launch() override { return true; }
    void on_background() override { log += "background "; }
    void on_foreground() override { log += "foreground "; }
    std::string log;
};

TEST_F(Events, MinimiseAndRestoreAreBackgroundAndForeground) {
    Recorder app;
    stage::driver().set_application(&app);
    translator.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
    translator.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    // Each window event is sent twice. The translator keeps its own background state, so the
    // application hears one call for each change.
    translator.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(translator.in_background());
    translator.handle(window(SDL_WINDOWEVENT_RESTORED));
    translator.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app.log, "background foreground ");
    // The button was never released, so the touch ends as cancelled. Listeners would otherwise
    // wait for an end that may not come.
    EXPECT_EQ(phases(), "began1 cancelled1 ") << "a touch held across minimising is cancelled";
    EXPECT_EQ(translator.touches_down(), 0u);
}

TEST_F(Events, ResizeAndQuitReachTheFrameDriver) {
    // The new size travels in the event's two data fields and becomes the frame size, on which the
    // mapping of later touches depends.
    translator.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 480));
    EXPECT_EQ(stage::driver().frame_size(), (stage::Size{1000, 480}));
    EXPECT_FALSE(stage::driver().ended());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting goes through the driver's ended state, which was still false just before this
    // event.
    translator.handle(quit);
    EXPECT_TRUE(stage::driver().ended());
}

}  // namespace
}  // namespace stage_sdl_test
