#pragma once
// Input listeners and their dispatch. Touches come all at once (every touch
// of an event in one call) with ids, locations and previous locations in
// design units; keys come as int codes (the table of codes belongs to the
// application); the mouse reports buttons, moves and the wheel.
//
// Listeners are called in registration order. A listener may remove itself
// or others while an event is delivered: a removed listener is not called
// again, and one added during delivery first hears the next event.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "stage/geometry.h"

namespace stage {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
};

// What an injection gives: the previous location is filled in from the
// touch's last known location (its own location on begin).
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

using TouchFn = std::function<void(const std::vector<Touch>&)>;
using KeyFn = std::function<void(int key_code)>;

struct TouchListener {
    TouchFn began, moved, ended, cancelled;
};

struct KeyListener {
    KeyFn pressed, released;
};

struct MouseEvent {
    Vec2 location;       // design units
    int button = 0;      // 0 left, 1 middle, 2 right
    Vec2 scroll;         // wheel steps, y up
};

using MouseFn = std::function<void(const MouseEvent&)>;

struct MouseListener {
    MouseFn down, up, moved, scrolled;
};

using ListenerId = std::uint64_t;

class InputDispatcher;

// Removes its listener when it goes (or on reset()). Movable, not copyable.
class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(InputDispatcher* dispatcher, ListenerId id) : m_dispatcher(dispatcher), m_id(id) {}
    ~ListenerHandle() { reset(); }
    ListenerHandle(ListenerHandle&& o) noexcept;
    ListenerHandle& operator=(ListenerHandle&& o) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;

    void reset();
    ListenerId id() const { return m_id; }
    bool active() const;

private:
    InputDispatcher* m_dispatcher = nullptr;
    ListenerId m_id = 0;
};

class InputDispatcher {
public:
    [[nodiscard]] ListenerHandle add_touch_listener(TouchListener listener);
    [[nodiscard]] ListenerHandle add_key_listener(KeyListener listener);
    [[nodiscard]] ListenerHandle add_mouse_listener(MouseListener listener);
    // False for an id that is not registered.
    bool remove_listener(ListenerId id);
    bool has_listener(ListenerId id) const;
    std::size_t listener_count() const;

    // Delivery, used by the backends and by tests.
    void inject_touches_began(const std::vector<TouchPoint>& touches);
    void inject_touches_moved(const std::vector<TouchPoint>& touches);
    void inject_touches_ended(const std::vector<TouchPoint>& touches);
    void inject_touches_cancelled(const std::vector<TouchPoint>& touches);
    void inject_touches(TouchPhase phase, const std::vector<TouchPoint>& touches);
    // With previous locations as given.
    void dispatch_touches(TouchPhase phase, const std::vector<Touch>& touches);
    void inject_key_pressed(int key_code);
    void inject_key_released(int key_code);
    void inject_mouse_down(Vec2 location, int button = 0);
    void inject_mouse_up(Vec2 location, int button = 0);
    void inject_mouse_moved(Vec2 location);
    void inject_mouse_scrolled(Vec2 location, Vec2 scroll);

    // Touches down now (began and not yet ended or cancelled).
    std::size_t touches_down() const { return m_last_location.size(); }
    // Drops every listener and the touch tracking.
    void clear();

private:
    template <class L>
    struct Entry {
        ListenerId id;
        L listener;
        bool alive;
    };
    template <class L, class Call>
    void deliver(std::vector<Entry<L>>& list, Call call);
    template <class L>
    void sweep(std::vector<Entry<L>>& list);

    ListenerId m_next_id = 0;
    int m_delivering = 0;
    std::vector<Entry<TouchListener>> m_touch;
    std::vector<Entry<KeyListener>> m_key;
    std::vector<Entry<MouseListener>> m_mouse;
    std::unordered_map<int, Vec2> m_last_location;
};

InputDispatcher& input();

}  // namespace stage
