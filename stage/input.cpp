/*
 * Registers touch, key and mouse listeners and delivers injected events to them in the order they
 * were added. Adding a listener returns a handle that holds the dispatcher and an id, and
 * resetting the handle removes the listener. The three lists share one id counter and one delivery
 * counter: while a delivery runs, removal just marks an entry dead, and the sweep waits until the
 * outermost delivery ends. Touches also pass through a table of last locations, which supplies the
 * previous position. A handle points straight at its dispatcher, so the dispatcher must outlive
 * active handles.
 */
#include "stage/input.h"

#include <algorithm>
#include <utility>

namespace stage {

// The source is left with null and id 0, so resetting it later does not remove the listener that
// has moved on.
ListenerHandle::ListenerHandle(ListenerHandle&& o) noexcept
    : m_dispatcher(std::exchange(o.m_dispatcher, nullptr)), m_id(std::exchange(o.m_id, 0)) {}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& o) noexcept {
    if (this != &o) {
        // Removes the listener held so far, which would otherwise stay registered with no handle
        // to it.
        reset();
        m_dispatcher = std::exchange(o.m_dispatcher, nullptr);
        m_id = std::exchange(o.m_id, 0);
    }
    return *this;
}

void ListenerHandle::reset() {
    if (m_dispatcher) m_dispatcher->remove_listener(m_id);
    m_dispatcher = nullptr;
    m_id = 0;
}

bool ListenerHandle::active() const { return m_dispatcher && m_dispatcher->has_listener(m_id); }

ListenerHandle InputDispatcher::add_touch_listener(TouchListener listener) {
    // Ids come from one counter for the three lists, so an id alone is enough to find a listener
    // in remove_listener.
    m_touch.push_back({++m_next_id, std::move(listener), true});
    return {this, m_next_id};
}

ListenerHandle InputDispatcher::add_key_listener(KeyListener listener) {
    m_key.push_back({++m_next_id, std::move(listener), true});
    return {this, m_next_id};
}

ListenerHandle InputDispatcher::add_mouse_listener(MouseListener listener) {
    m_mouse.push_back({++m_next_id, std::move(listener), true});
    return {this, m_next_id};
}

namespace {
template <class List>
bool mark_removed(List& list, ListenerId id) {
    for (auto& entry : list) {
        // A dead entry waiting for the sweep does not match, so removing the same id twice returns
        // false the second time.
        if (entry.id == id && entry.alive) {
            entry.alive = false;
            return true;
        }
    }
    return false;
}

template <class List>
bool find_alive(const List& list, ListenerId id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.id == id && e.alive; });
}

template <class List>
std::size_t count_alive(const List& list) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const auto& e) { return e.alive; }));
}
}  // namespace

template <class L>
void InputDispatcher::sweep(std::vector<Entry<L>>& list) {
    std::erase_if(list, [](const Entry<L>& e) { return !e.alive; });
}

bool InputDispatcher::remove_listener(ListenerId id) {
    // 0 is the id of an empty handle and stands for no listener.
    if (id == 0) return false;
    const bool removed = mark_removed(m_touch, id) || mark_removed(m_key, id) || mark_removed(m_mouse, id);
    // Erasing during a delivery would shift the entries under the index loop in deliver, so
    // listeners could be skipped or the index run past the end.
    if (removed && m_delivering == 0) {
        sweep(m_touch);
        sweep(m_key);
        sweep(m_mouse);
    }
    return removed;
}

bool InputDispatcher::has_listener(ListenerId id) const {
    return id != 0 && (find_alive(m_touch, id) || find_alive(m_key, id) || find_alive(m_mouse, id));
}

std::size_t InputDispatcher::listener_count() const {
    return count_alive(m_touch) + count_alive(m_key) + count_alive(m_mouse);
}

template <class L, class Call>
void InputDispatcher::deliver(std::vector<Entry<L>>& list, Call call) {
    ++m_delivering;
    // Listeners added meanwhile sit past the end taken here; the list may
    // grow, so entries are reached by index each time.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A listener removed by an earlier one in the same delivery is not called any more.
        if (!list[i].alive) continue;
        // A copy: the listener may remove itself while it runs.
        const L listener = list[i].listener;
        // The copy also matters when the listener adds another one: the list may then move its
        // storage, and a reference into it would dangle.
        call(listener);
    }
    // A listener may inject further events, which nests deliveries; the count reaches 0 in the
    // outermost one alone. The three lists are swept because a touch listener may have removed a
    // key or mouse listener.
    if (--m_delivering == 0) {
        sweep(m_touch);
        sweep(m_key);
        sweep(m_mouse);
    }
}

void InputDispatcher::inject_touches_began(const std::vector<TouchPoint>& t) { inject_touches(TouchPhase::Began, t); }
void InputDispatcher::inject_touches_moved(const std::vector<TouchPoint>& t) { inject_touches(TouchPhase::Moved, t); }
void InputDispatcher::inject_touches_ended(const std::vector<TouchPoint>& t) { inject_touches(TouchPhase::Ended, t); }
void InputDispatcher::inject_touches_cancelled(const std::vector<TouchPoint>& t) {
    inject_touches(TouchPhase::Cancelled, t);
}

void InputDispatcher::inject_touches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch> touches;
    touches.reserve(points.size());
    for (const TouchPoint& p : points) {
        const auto it = m_last_location.find(p.id);
        // A touch that begins, or one with an unknown id, takes its own location as the previous
        // one. Began at (10, 10) and then moved to (15, 10) reports (10, 10) as previous.
        const bool known = phase != TouchPhase::Began && it != m_last_location.end();
        touches.push_back({p.id, p.location, known ? it->second : p.location});
    }
    dispatch_touches(phase, touches);
}

void InputDispatcher::dispatch_touches(TouchPhase phase, const std::vector<Touch>& touches) {
    // Updated before the listeners run, so a nested injection sees the current locations. An ended
    // or cancelled id is forgotten, and a later touch may reuse it.
    for (const Touch& t : touches) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            m_last_location.erase(t.id);
        } else {
            m_last_location[t.id] = t.location;
        }
    }
    deliver(m_touch, [&](const TouchListener& l) {
        const TouchFn* fn = nullptr;
        switch (phase) {
            case TouchPhase::Began: fn = &l.began; break;
            case TouchPhase::Moved: fn = &l.moved; break;
            case TouchPhase::Ended: fn = &l.ended; break;
            case TouchPhase::Cancelled: fn = &l.cancelled; break;
        }
        // A listener may leave callbacks unset; those phases are skipped for it.
        if (fn && *fn) (*fn)(touches);
    });
}

void InputDispatcher::inject_key_pressed(int key_code) {
    deliver(m_key, [key_code](const KeyListener& l) {
        if (l.pressed) l.pressed(key_code);
    });
}

void InputDispatcher::inject_key_released(int key_code) {
    deliver(m_key, [key_code](const KeyListener& l) {
        if (l.released) l.released(key_code);
    });
}

void InputDispatcher::inject_mouse_down(Vec2 location, int button) {
    const MouseEvent e{location, button, {}};
    deliver(m_mouse, [&e](const MouseListener& l) {
        if (l.down) l.down(e);
    });
}

void InputDispatcher::inject_mouse_up(Vec2 location, int button) {
    const MouseEvent e{location, button, {}};
    deliver(m_mouse, [&e](const MouseListener& l) {
        if (l.up) l.up(e);
    });
}

void InputDispatcher::inject_mouse_moved(Vec2 location) {
    const MouseEvent e{location, 0, {}};
    deliver(m_mouse, [&e](const MouseListener& l) {
        if (l.moved) l.moved(e);
    });
}

void InputDispatcher::inject_mouse_scrolled(Vec2 location, Vec2 scroll) {
    // The scroll event carries button 0, as moves do.
    const MouseEvent e{location, 0, scroll};
    deliver(m_mouse, [&e](const MouseListener& l) {
        if (l.scrolled) l.scrolled(e);
    });
}

void InputDispatcher::clear() {
    // Marked dead first, so that a delivery in progress calls no further listeners; its list must
    // keep its entries until deliver sweeps them.
    for (auto& e : m_touch) e.alive = false;
    for (auto& e : m_key) e.alive = false;
    for (auto& e : m_mouse) e.alive = false;
    if (m_delivering == 0) {
        m_touch.clear();
        m_key.clear();
        m_mouse.clear();
    }
    m_last_location.clear();
}

}  // namespace stage
