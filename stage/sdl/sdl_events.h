#pragma once
// SDL events into stage input: the mouse as touch 0 (and mouse events), SDL
// fingers as touches 0.., keys as the application's key codes, window state
// as background/foreground, quit as the end of the frame driver.
//
// Pointer positions: with a renderer logical size SDL has already moved mouse
// positions into logical units and finger positions into 0..1 of the design
// area (PointerSpace::Logical, what a window with a renderer gets). Without
// one they are window pixels and 0..1 of the window, mapped here through the
// frame driver's letterbox (PointerSpace::Window).
//
// A second finger can be simulated for pinching without a touch screen:
// - each mouse-wheel step is one two-finger gesture around the mouse
//   (fingers apart when the wheel turns up);
// - Ctrl + left drag holds two fingers around the press point whose spread
//   follows the vertical drag (up = apart).
// Touches that SDL synthesises from the mouse and mouse events that it
// synthesises from touches are dropped, so nothing arrives twice.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "stage/frame_driver.h"
#include "stage/geometry.h"
#include "stage/input.h"

namespace stage::sdl {

inline constexpr int kNoKeyCode = -1;

// The application's code for an SDL key, kNoKeyCode for a key without one.
int key_code_for(SDL_Keycode key);

enum class PointerSpace { Window, Logical };

class EventTranslator {
public:
    EventTranslator(FrameDriver& driver, InputDispatcher& input);

    void set_pointer_space(PointerSpace space) { m_space = space; }
    PointerSpace pointer_space() const { return m_space; }

    void handle(const SDL_Event& event);

    // Touch ids down now (mouse, fingers and a simulated pinch).
    std::size_t touches_down() const;
    bool in_background() const { return m_background; }

    // Simulated pinch geometry, in design units.
    static constexpr float kPinchHalfSpread = 60.0f;
    static constexpr float kWheelHalfSpread = 100.0f;
    static constexpr float kWheelStepFactor = 1.1f;

private:
    struct Finger {
        SDL_FingerID sdl_id;
        int id;
        Vec2 location;
    };

    void on_mouse_button(const SDL_MouseButtonEvent& e);
    void on_mouse_motion(const SDL_MouseMotionEvent& e);
    void on_mouse_wheel(const SDL_MouseWheelEvent& e);
    void on_finger(const SDL_TouchFingerEvent& e);
    void on_key(const SDL_KeyboardEvent& e);
    void on_window(const SDL_WindowEvent& e);
    void enter_background();
    void enter_foreground();
    void cancel_all_touches();

    Vec2 mouse_to_design(int x, int y) const;
    Vec2 finger_to_design(float x, float y) const;
    bool id_in_use(int id) const;
    int free_id() const;
    std::vector<TouchPoint> finger_points() const;
    std::vector<TouchPoint> pinch_points() const;

    FrameDriver& m_driver;
    InputDispatcher& m_input;
    PointerSpace m_space = PointerSpace::Window;
    Vec2 m_mouse;  // last known mouse position, design units
    bool m_mouse_touch = false;  // left button down as touch 0
    bool m_ctrl = false;         // from the key events seen, so the translator stays pure
    // Ctrl + drag: two fingers around the press point.
    bool m_pinch_drag = false;
    int m_pinch_ids[2] = {0, 1};
    Vec2 m_pinch_pivot;
    Vec2 m_pinch_press;
    float m_pinch_spread = kPinchHalfSpread;
    std::vector<Finger> m_fingers;
    bool m_background = false;
};

}  // namespace stage::sdl
