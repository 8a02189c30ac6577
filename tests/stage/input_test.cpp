/*
 * Tests how the shared input() object hands touch, key and mouse events to listeners. Tests
 * register listeners, inject events by hand and then compare a transcript or the recorded events,
 * so both the order and the content of delivery are checked. A registration lives as long as its
 * ListenerHandle, which is why handles are stored in variables that otherwise look unused. The
 * middle tests change the set of listeners from inside a callback, where delivery must neither
 * skip nor repeat the others.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/input.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::input;
using stage::ListenerHandle;
using stage::Touch;
using stage::TouchListener;
using stage::Vec2;

class Input : public StageTest {
protected:
    // The callbacks made by recorder() all append here, so the text gives the order across
    // listeners as well as within one.
    std::string heard;

    // A listener that appends "<name><phase>" for every touch event.
    TouchListener recorder(const std::string& name) {
        TouchListener l;
        // The name is captured by value because the callbacks run long after the parameter is
        // gone; the fixture itself is captured by pointer.
        l.began = [this, name](const std::vector<Touch>&) { heard += name + "b "; };
        l.moved = [this, name](const std::vector<Touch>&) { heard += name + "m "; };
        l.ended = [this, name](const std::vector<Touch>&) { heard += name + "e "; };
        l.cancelled = [this, name](const std::vector<Touch>&) { heard += name + "c "; };
        return l;
    }
};

TEST_F(Input, TouchesReachListenersInRegistrationOrder) {
    ListenerHandle a = input().add_touch_listener(recorder("A"));
    ListenerHandle b = input().add_touch_listener(recorder("B"));
    ListenerHandle c = input().add_touch_listener(recorder("C"));
    input().inject_touches_began({{0, {10.0f, 10.0f}}});
    input().inject_touches_moved({{0, {11.0f, 10.0f}}});
    input().inject_touches_ended({{0, {12.0f, 10.0f}}});
    // Touch 1 never began, yet its cancel event is still delivered.
    input().inject_touches_cancelled({{1, {0.0f, 0.0f}}});
    EXPECT_EQ(heard, "Ab Bb Cb Am Bm Cm Ae Be Ce Ac Bc Cc ");
}

TEST_F(Input, TouchesCarryIdsLocationsAndPreviousLocations) {
    std::vector<std::vector<Touch>> got;
    TouchListener l;
    // One callback serves three phases, so got holds one list of touches per event, in the order
    // they were injected.
    l.began = l.moved = l.ended = [&](const std::vector<Touch>& t) { got.push_back(t); };
    ListenerHandle h = input().add_touch_listener(l);

    input().inject_touches_began({{0, {100.0f, 50.0f}}, {3, {400.0f, 300.0f}}});
    // An event carries just the touches passed in: touch 0 is still down but does not appear in
    // got[1].
    input().inject_touches_moved({{3, {410.0f, 290.0f}}});
    input().inject_touches_moved({{0, {90.0f, 60.0f}}, {3, {420.0f, 280.0f}}});
    input().inject_touches_ended({{0, {95.0f, 65.0f}}});
    ASSERT_EQ(got.size(), 4u);
    ASSERT_EQ(got[0].size(), 2u);
    EXPECT_EQ(got[0][1].id, 3);
    EXPECT_EQ(got[0][1].previous, (Vec2{400.0f, 300.0f})) << "a begin's previous is its own location";
    EXPECT_EQ(got[1][0].previous, (Vec2{400.0f, 300.0f}));
    // Touch 0 was not part of the event before, so its previous location is still where it began,
    // while touch 3 reports its move to (410, 290).
    EXPECT_EQ(got[2][0].previous, (Vec2{100.0f, 50.0f}));
    EXPECT_EQ(got[2][1].previous, (Vec2{410.0f, 290.0f}));
    EXPECT_EQ(got[3][0].location, (Vec2{95.0f, 65.0f}));
    // The end event takes its previous location from the last move, not from the begin.
    EXPECT_EQ(got[3][0].previous, (Vec2{90.0f, 60.0f}));
    EXPECT_EQ(input().touches_down(), 1u) << "id 3 is still down";
}

TEST_F(Input, ListenersMayRemoveThemselvesAndOthersDuringDelivery) {
    // Optional, so that the callback can destroy the handle in place. It is filled after the
    // callback is built, which works because the callback captures it by reference.
    std::optional<ListenerHandle> b;
    ListenerHandle a;
    TouchListener first = recorder("A");
    first.began = [&](const std::vector<Touch>&) {
        heard += "Ab ";
        b.reset();    // a later listener: not called for this event
        // Removes the listener whose callback is running at this moment, so delivery must not
        // depend on the entry still being there when the callback returns.
        a.reset();    // itself
    };
    a = input().add_touch_listener(first);
    b = input().add_touch_listener(recorder("B"));
    ListenerHandle c = input().add_touch_listener(recorder("C"));
    input().inject_touches_began({{0, {1.0f, 1.0f}}});
    input().inject_touches_ended({{0, {1.0f, 1.0f}}});
    // A removed B before its turn, C was still reached, and the end event found C alone.
    EXPECT_EQ(heard, "Ab Cb Ce ");
    EXPECT_EQ(input().listener_count(), 1u);
}

TEST_F(Input, AListenerAddedDuringDeliveryHearsTheNextEvent) {
    std::vector<ListenerHandle> added;
    TouchListener adder = recorder("A");
    adder.began = [&](const std::vector<Touch>&) {
        heard += "Ab ";
        // The vector keeps the handle alive after the callback returns. Without the empty check
        // the second event would register another listener.
        if (added.empty()) added.push_back(input().add_touch_listener(recorder("N")));
    };
    ListenerHandle a = input().add_touch_listener(adder);
    input().inject_touches_began({{0, {1.0f, 1.0f}}});
    input().inject_touches_began({{1, {1.0f, 1.0f}}});
    // The first event gives "Ab" alone, and the second reaches both, with the newcomer last.
    EXPECT_EQ(heard, "Ab Ab Nb ");
}

TEST_F(Input, HandlesRemoveTheirListenerWhenTheyGo) {
    {
        ListenerHandle scoped = input().add_touch_listener(recorder("S"));
        // Moving a handle passes the registration on: the old one turns inactive and the listener
        // count stays at 1. The listener goes when the new owner leaves the block.
        ListenerHandle moved = std::move(scoped);
        EXPECT_FALSE(scoped.active());
        EXPECT_TRUE(moved.active());
        EXPECT_EQ(input().listener_count(), 1u);
    }
    EXPECT_EQ(input().listener_count(), 0u);
    input().inject_touches_began({{0, {1.0f, 1.0f}}});
    EXPECT_EQ(heard, "");

    ListenerHandle survivor = input().add_touch_listener(recorder("X"));
    stage::reset_for_tests();
    // The handle notices that its listener was dropped from the other side.
    EXPECT_FALSE(survivor.active());
    survivor.reset();  // harmless after the dispatcher dropped it
    // An unknown id is reported as false.
    EXPECT_FALSE(input().remove_listener(12345));
}

TEST_F(Input, KeysAndMouseInRegistrationOrder) {
    std::string log;
    stage::KeyListener k1{[&](int code) { log += "1p" + std::to_string(code) + " "; },
                          [&](int code) { log += "1r" + std::to_string(code) + " "; }};
    // The second listener has no release callback, so the release of 16000 is heard from the first
    // one alone.
    stage::KeyListener k2{[&](int code) { log += "2p" + std::to_string(code) + " "; }, nullptr};
    ListenerHandle h1 = input().add_key_listener(k1);
    ListenerHandle h2 = input().add_key_listener(k2);
    input().inject_key_pressed(49);
    input().inject_key_released(16000);
    EXPECT_EQ(log, "1p49 2p49 1r16000 ");

    std::vector<stage::MouseEvent> mouse;
    stage::MouseListener m;
    // One callback for all four kinds, so the indices below follow the order of injection: down,
    // moved, scrolled, up.
    m.down = m.up = m.moved = m.scrolled = [&](const stage::MouseEvent& e) { mouse.push_back(e); };
    ListenerHandle hm = input().add_mouse_listener(m);
    input().inject_mouse_down({10.0f, 20.0f}, 2);
    input().inject_mouse_moved({11.0f, 21.0f});
    input().inject_mouse_scrolled({11.0f, 21.0f}, {0.0f, -1.0f});
    input().inject_mouse_up({12.0f, 22.0f}, 2);
    ASSERT_EQ(mouse.size(), 4u);
    EXPECT_EQ(mouse[0].button, 2);
    EXPECT_EQ(mouse[1].location, (Vec2{11.0f, 21.0f}));
    EXPECT_EQ(mouse[2].scroll, (Vec2{0.0f, -1.0f}));
    EXPECT_EQ(mouse[3].location, (Vec2{12.0f, 22.0f}));
}

}  // namespace
}  // namespace stage_test
