/*
 * Turns each SDL event into calls on the input dispatcher and the frame driver. handle picks a
 * handler by event type; the pointer handlers first convert positions to design units with y up,
 * then begin, move or end touches. The mouse, the fingers and the simulated pinch share one set of
 * touch ids, and what is held between events decides what the next one means, so events have to
 * come in the order SDL reports them. Going to the background cancels the touches that are down.
 */
#include "stage/sdl/sdl_events.h"

#include <algorithm>
#include <cmath>

#include "engine/core/KeyCodes.h"

namespace stage::sdl {
namespace {

struct KeyEntry {
    SDL_Keycode key;
    int code;
};

// Keys with a code of their own; letters, digits and function keys are ranges below.
constexpr KeyEntry kKeys[] = {
    {SDLK_PAUSE, qv::KEY_PAUSE},         {SDLK_ESCAPE, qv::KEY_ESCAPE},
    {SDLK_BACKSPACE, qv::KEY_BACKSPACE}, {SDLK_TAB, qv::KEY_TAB},
    {SDLK_RETURN, qv::KEY_RETURN},       {SDLK_KP_ENTER, qv::KEY_RETURN},
    {SDLK_INSERT, qv::KEY_INSERT},       {SDLK_HOME, qv::KEY_HOME},
    {SDLK_DELETE, qv::KEY_DEL},          {SDLK_END, qv::KEY_END},
    {SDLK_LEFT, qv::KEY_LEFT_ARROW},     {SDLK_RIGHT, qv::KEY_RIGHT_ARROW},
    {SDLK_UP, qv::KEY_UP_ARROW},         {SDLK_DOWN, qv::KEY_DOWN_ARROW},
    {SDLK_SPACE, qv::KEY_SPACE},         {SDLK_KP_0, qv::KEY_0},
};

struct KeyRange {
    SDL_Keycode first, last;
    int first_code;
};

// Both sides of a range must be consecutive, since a key is mapped by its distance from first. SDL
// places keypad 0 after keypad 9, which is why it sits in kKeys and not in a range here.
constexpr KeyRange kKeyRanges[] = {
    {SDLK_a, SDLK_z, qv::KEY_A},
    {SDLK_0, SDLK_9, qv::KEY_0},
    {SDLK_KP_1, SDLK_KP_9, qv::KEY_1},
    {SDLK_F1, SDLK_F12, qv::KEY_F1},
};

bool is_ctrl(SDL_Keycode key) { return key == SDLK_LCTRL || key == SDLK_RCTRL; }

// SDL counts buttons from 1 and the result counts from 0, so SDL_BUTTON_X1 (4) gives 3.
int mouse_button_index(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_MIDDLE: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return button - 1;
    }
}

// The points lie on one horizontal line, 2 * half apart: a half of 60 around x = 200 gives 140 and
// 260.
std::vector<TouchPoint> spread_around(Vec2 pivot, float half, const int (&ids)[2]) {
    return {{ids[0], {pivot.x - half, pivot.y}}, {ids[1], {pivot.x + half, pivot.y}}};
}

}  // namespace

// Single keys are searched before ranges. In a range the offset carries over: SDLK_c is 2 past
// SDLK_a, so it gives KEY_A + 2.
int key_code_for(SDL_Keycode key) {
    for (const KeyEntry& e : kKeys) {
        if (e.key == key) return e.code;
    }
    for (const KeyRange& r : kKeyRanges) {
        if (key >= r.first && key <= r.last) return r.first_code + static_cast<int>(key - r.first);
    }
    return kNoKeyCode;
}

EventTranslator::EventTranslator(FrameDriver& driver, InputDispatcher& input) : m_driver(driver), m_input(input) {}

void EventTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: on_mouse_button(event.button); break;
        case SDL_MOUSEMOTION: on_mouse_motion(event.motion); break;
        case SDL_MOUSEWHEEL: on_mouse_wheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: on_finger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: on_key(event.key); break;
        case SDL_WINDOWEVENT: on_window(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: enter_background(); break;
        case SDL_APP_DIDENTERFOREGROUND: enter_foreground(); break;
        case SDL_QUIT: m_driver.end(); break;
        default: break;
    }
}

// A pinch counts as two touches. It and the mouse touch are never both on, because on_mouse_button
// starts either one only while the other is off.
std::size_t EventTranslator::touches_down() const {
    return m_fingers.size() + (m_mouse_touch ? 1u : 0u) + (m_pinch_drag ? 2u : 0u);
}

// Logical positions need only the y flip: at a design height of 720, y = 20 becomes 700.
Vec2 EventTranslator::mouse_to_design(int x, int y) const {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_space == PointerSpace::Logical) return {fx, m_driver.design_resolution().height - fy};
    return m_driver.window_to_design({fx, fy});
}

Vec2 EventTranslator::finger_to_design(float x, float y) const {
    if (m_space == PointerSpace::Logical) {
        const Size design = m_driver.design_resolution();
        return {x * design.width, design.height - y * design.height};
    }
    const Size frame = m_driver.frame_size();
    return m_driver.window_to_design({x * frame.width, y * frame.height});
}

bool EventTranslator::id_in_use(int id) const {
    if (m_mouse_touch && id == 0) return true;
    if (m_pinch_drag && (id == m_pinch_ids[0] || id == m_pinch_ids[1])) return true;
    return std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
}

// The lowest free id, so a lifted finger's id is used again: with 0 and 2 down the next touch gets
// 1.
int EventTranslator::free_id() const {
    int id = 0;
    while (id_in_use(id)) ++id;
    return id;
}

std::vector<TouchPoint> EventTranslator::finger_points() const {
    std::vector<TouchPoint> points;
    points.reserve(m_fingers.size());
    for (const Finger& f : m_fingers) points.push_back({f.id, f.location});
    return points;
}

std::vector<TouchPoint> EventTranslator::pinch_points() const {
    return spread_around(m_pinch_pivot, m_pinch_spread, m_pinch_ids);
}

void EventTranslator::on_mouse_button(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    m_mouse = mouse_to_design(e.x, e.y);
    const int button = mouse_button_index(e.button);
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (down) {
        m_input.inject_mouse_down(m_mouse, button);
    } else {
        m_input.inject_mouse_up(m_mouse, button);
    }
    // Every button has gone out as a mouse event by now; only the left one also makes touches.
    if (button != 0) return;
    // The pinch takes ids 0 and 1 without asking id_in_use, so it may start only when nothing else
    // is down. With a finger down, Ctrl + press is tried as a plain touch instead.
    if (down && !m_mouse_touch && !m_pinch_drag && touches_down() == 0 && m_ctrl) {
        m_pinch_drag = true;
        m_pinch_ids[0] = 0;
        m_pinch_ids[1] = 1;
        m_pinch_pivot = m_mouse;
        m_pinch_press = m_mouse;
        m_pinch_spread = kPinchHalfSpread;
        m_input.inject_touches_began(pinch_points());
    } else if (down && !m_mouse_touch && !m_pinch_drag && !id_in_use(0)) {
        // Reached only while no finger holds id 0. Otherwise the press makes no touch, and its
        // release finds both flags off and ends none.
        m_mouse_touch = true;
        m_input.inject_touches_began({{0, m_mouse}});
    } else if (!down && m_pinch_drag) {
        m_pinch_drag = false;
        // pinch_points reads the pivot, spread and ids rather than the flag, so it still gives the
        // last positions. Ctrl is not asked for here: letting go of it during the drag does not
        // end the pinch.
        m_input.inject_touches_ended(pinch_points());
    } else if (!down && m_mouse_touch) {
        m_mouse_touch = false;
        m_input.inject_touches_ended({{0, m_mouse}});
    }
}

void EventTranslator::on_mouse_motion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    m_mouse = mouse_to_design(e.x, e.y);
    m_input.inject_mouse_moved(m_mouse);
    if (m_pinch_drag) {
        // With y up, dragging from 300 to 340 gives 60 + 40 = 100. Dragging down to 200 would give
        // -40; the floor of 8 keeps the two points from meeting or changing sides.
        m_pinch_spread = std::max(8.0f, kPinchHalfSpread + (m_mouse.y - m_pinch_press.y));
        m_input.inject_touches_moved(pinch_points());
    } else if (m_mouse_touch) {
        m_input.inject_touches_moved({{0, m_mouse}});
    }
}

void EventTranslator::on_mouse_wheel(const SDL_MouseWheelEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const float sign = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // The precise value holds fractions of a step; when it is zero the whole-step count is used.
    const float steps_x = sign * (e.preciseX != 0.0f ? e.preciseX : static_cast<float>(e.x));
    const float steps_y = sign * (e.preciseY != 0.0f ? e.preciseY : static_cast<float>(e.y));
    m_input.inject_mouse_scrolled(m_mouse, {steps_x, steps_y});
    // One gesture per wheel event, only while no finger is down.
    if (steps_y == 0.0f || touches_down() != 0) return;
    const int ids[2] = {0, 1};
    // The limit keeps one event's gesture bounded: one step up moves the half spread from 100 to
    // 110, ten steps to about 259, ten steps down to about 39.
    const float steps = std::clamp(steps_y, -10.0f, 10.0f);
    const float after = kWheelHalfSpread * std::pow(kWheelStepFactor, steps);
    m_input.inject_touches_began(spread_around(m_mouse, kWheelHalfSpread, ids));
    m_input.inject_touches_moved(spread_around(m_mouse, after, ids));
    m_input.inject_touches_ended(spread_around(m_mouse, after, ids));
}

void EventTranslator::on_finger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 at = finger_to_design(e.x, e.y);
    auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                           [&e](const Finger& f) { return f.sdl_id == e.fingerId; });
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger already listed must not begin another touch.
        if (it != m_fingers.end()) return;
        const int id = free_id();
        m_fingers.push_back({e.fingerId, id, at});
        m_input.inject_touches_began({{id, at}});
        return;
    }
    // A move or lift of an unlisted finger is dropped, as happens when cancel_all_touches emptied
    // the list while the finger stayed on the screen.
    if (it == m_fingers.end()) return;
    it->location = at;
    if (e.type == SDL_FINGERMOTION) {
        // Every finger down travels with the move, so two fingers make a pinch.
        m_input.inject_touches_moved(finger_points());
        return;
    }
    // Copied first, because erase invalidates the iterator.
    const TouchPoint lifted{it->id, at};
    m_fingers.erase(it);
    m_input.inject_touches_ended({lifted});
}

void EventTranslator::on_key(const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    // Comes before the returns below: Ctrl has no key code, so it would never get past the
    // kNoKeyCode check.
    if (is_ctrl(e.keysym.sym)) m_ctrl = down;
    if (e.repeat) return;
    const int code = key_code_for(e.keysym.sym);
    if (code == kNoKeyCode) return;
    if (down) {
        m_input.inject_key_pressed(code);
    } else {
        m_input.inject_key_released(code);
    }
}

void EventTranslator::on_window(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_driver.set_frame_size({static_cast<float>(e.data1), static_cast<float>(e.data2)});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enter_background(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: enter_foreground(); break;
        // The release of Ctrl may go to another window, which would leave it held here and turn
        // the next left press into a pinch.
        case SDL_WINDOWEVENT_FOCUS_LOST: m_ctrl = false; break;
        default: break;
    }
}

// Several events can report the same change, so the flag lets the driver hear of it once. Touches
// are cancelled before the driver is told.
void EventTranslator::enter_background() {
    if (m_background) return;
    m_background = true;
    cancel_all_touches();
    m_driver.enter_background();
}

void EventTranslator::enter_foreground() {
    if (!m_background) return;
    m_background = false;
    m_driver.enter_foreground();
}

// The points are gathered before the state is cleared, and the state is cleared before they are
// sent. Lifts that arrive later then match nothing and end no touch a second time.
void EventTranslator::cancel_all_touches() {
    std::vector<TouchPoint> down = finger_points();
    if (m_mouse_touch) down.push_back({0, m_mouse});
    if (m_pinch_drag) {
        for (const TouchPoint& p : pinch_points()) down.push_back(p);
    }
    m_fingers.clear();
    m_mouse_touch = false;
    m_pinch_drag = false;
    if (!down.empty()) m_input.inject_touches_cancelled(down);
}

}  // namespace stage::sdl
