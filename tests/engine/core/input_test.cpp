/*
 * Checks how the input dispatcher passes events to its registered listeners. Fake listeners append
 * short strings to one shared journal, and each test compares that journal with the order it
 * expects. The fixture hands over a dispatcher that is already set up, while the
 * DispatcherLifecycle tests build their own, so that they can broadcast before Setup, after
 * Release or let a listener outlive the dispatcher. Several tests change the listener list from
 * inside a running broadcast and then check who still hears the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CXInputEventDispatcher.h"
#include "engine/core/KeyCodes.h"

using qv::CXInputEventDispatcher;
using qv::SXInputEvent;
using qv::SXInputTouchEvent;

namespace {

using Journal = std::vector<std::string>;

// Writes "<name>:<event>" for every event it receives.
class RecordingListener : public qv::CXInputEventListener {
public:
    // The journal is held by reference, so it has to outlive the listener.
    RecordingListener(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}

    void On_Touches_Begin(const SXInputTouchEvent& e) override { Note("begin", e.position.x); }
    void On_Touches_End(const SXInputTouchEvent& e) override { Note("end", e.position.x); }
    void On_Touch_DragMove(const SXInputTouchEvent& e) override { Note("drag", e.position.x); }
    void On_Touches_PinchMove(const SXInputTouchEvent& e) override {
        // Notes the second finger's x and not the first's, so the entry shows that the second
        // position came through: a pinch with position 2 and second position 9 is written as
        // pinch:9.
        Note("pinch", e.secondPosition.x);
    }
    void On_MouseRight_Down(const SXInputEvent& e) override { Note("rdown", e.keyCode); }
    void On_MouseRight_Up(const SXInputEvent& e) override { Note("rup", e.keyCode); }
    void On_MouseRight_Clicked(const SXInputEvent& e) override { Note("rclick", e.keyCode); }
    void On_Key_Down(const SXInputEvent& e) override { Note("kdown", e.keyCode); }
    void On_Key_Up(const SXInputEvent& e) override { Note("kup", e.keyCode); }

protected:
    void Note(const char* what, float value) {
        // The cast drops the fraction, so coordinates and key codes both print as plain integers:
        // 9.0 becomes "9" and not "9.000000".
        m_Journal.push_back(m_Name + ":" + what + ":" + std::to_string(static_cast<int>(value)));
    }

private:
    std::string m_Name;
    Journal& m_Journal;
};

// On a touch begin, runs an action after recording the event.
class ActingListener : public RecordingListener {
public:
    using RecordingListener::RecordingListener;
    // May stay empty. The tests fill it with lambdas that capture their locals by reference, so it
    // must not be called after those locals are gone.
    std::function<void()> on_begin;
    void On_Touches_Begin(const SXInputTouchEvent& e) override {
        // Recording comes first, so the entry is in the journal whatever the action then does to
        // the dispatcher.
        RecordingListener::On_Touches_Begin(e);
        // Calling an empty std::function throws, so a listener without an action only records.
        if (on_begin) on_begin();
    }
};

// Destroys itself through its owner when a touch begins.
class SelfDestroyingListener : public RecordingListener {
public:
    // The owner is taken by reference because it is still empty while this object is being built;
    // the finished object is assigned to it afterwards.
    SelfDestroyingListener(Journal& journal, std::unique_ptr<SelfDestroyingListener>& owner)
        : RecordingListener("self", journal), m_Owner(owner) {}
    void On_Touches_Begin(const SXInputTouchEvent& e) override {
        RecordingListener::On_Touches_Begin(e);
        // Once reset() destroys this object, m_Owner is gone too. The local reference leads
        // straight to the test's unique_ptr, which lives on.
        std::unique_ptr<SelfDestroyingListener>& owner = m_Owner;
        owner.reset();  // nothing of this object is used after this line
    }

private:
    std::unique_ptr<SelfDestroyingListener>& m_Owner;
};

// Builds a one-finger touch at (x, 0). The x ends up in the journal, so different numbers tell the
// broadcasts of a test apart.
SXInputTouchEvent Touch(float x) {
    SXInputTouchEvent e;
    e.firstTouch = true;
    e.position = qv::CXPoint(x, 0);
    return e;
}

class DispatcherTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a dispatcher that is not ready.
    void SetUp() override { ASSERT_TRUE(dispatcher.Setup()); }

    // Listeners that are locals of a test body are destroyed before these members, so they go
    // while the journal and the dispatcher still exist.
    Journal journal;
    CXInputEventDispatcher dispatcher;
};

}  // namespace

TEST_F(DispatcherTest, EveryEventReachesEveryListenerInRegistrationOrder) {
    const char* names[] = {"intro", "menu", "campaign", "gameplay", "minimap", "map"};
    // The dispatcher is given raw addresses. Holding the listeners through unique_ptr keeps those
    // addresses fixed while the vector grows.
    std::vector<std::unique_ptr<RecordingListener>> listeners;
    for (const char* name : names) {
        listeners.push_back(std::make_unique<RecordingListener>(name, journal));
        ASSERT_TRUE(dispatcher.Add_Listener(listeners.back().get()));
    }
    dispatcher.On_Touches_Begin(Touch(1));
    EXPECT_EQ(journal, (Journal{"intro:begin:1", "menu:begin:1", "campaign:begin:1",
                                "gameplay:begin:1", "minimap:begin:1", "map:begin:1"}));

    // Destroys all listeners but the first without calling Remove_Listener. The single "intro"
    // entries expected below rely on destroyed listeners dropping out by themselves.
    listeners.resize(1);
    journal.clear();
    SXInputTouchEvent pinch = Touch(2);
    pinch.secondTouch = true;
    pinch.secondPosition = qv::CXPoint(9, 9);
    SXInputEvent key;
    key.keyCode = qv::KEY_1;
    dispatcher.On_Touches_End(Touch(2));
    dispatcher.On_Touch_DragMove(Touch(3));
    dispatcher.On_Touches_PinchMove(pinch);
    dispatcher.On_Key_Down(key);
    dispatcher.On_Key_Up(key);
    dispatcher.On_MouseRight_Down(key);
    dispatcher.On_MouseRight_Up(key);
    dispatcher.On_MouseRight_Clicked(key);
    // KEY_1 is 77, which is the number in the key and right-button entries.
    EXPECT_EQ(journal, (Journal{"intro:end:2", "intro:drag:3", "intro:pinch:9", "intro:kdown:77",
                                "intro:kup:77", "intro:rdown:77", "intro:rup:77",
                                "intro:rclick:77"}));
}

TEST_F(DispatcherTest, DuplicatesAndNullsAreRefused) {
    RecordingListener a("a", journal);
    EXPECT_TRUE(dispatcher.Add_Listener(&a));
    EXPECT_FALSE(dispatcher.Add_Listener(&a));
    EXPECT_FALSE(dispatcher.Add_Listener(nullptr));
    EXPECT_FALSE(dispatcher.Remove_Listener(nullptr));
    // A duplicate that was let in would make the count 2 and write a:begin:1 twice.
    EXPECT_EQ(dispatcher.Get_Numof_Listeners(), 1);
    dispatcher.On_Touches_Begin(Touch(1));
    EXPECT_EQ(journal, (Journal{"a:begin:1"}));
}

TEST_F(DispatcherTest, RemovalKeepsTheOrderOfTheOthers) {
    RecordingListener a("a", journal), b("b", journal), c("c", journal), d("d", journal);
    for (auto* l : {&a, &b, &c, &d}) dispatcher.Add_Listener(l);
    // Closing the gap by moving the last listener into it would give a, d, c, which the comparison
    // below would catch.
    EXPECT_TRUE(dispatcher.Remove_Listener(&b));
    EXPECT_FALSE(dispatcher.Remove_Listener(&b));
    dispatcher.On_Touches_Begin(Touch(0));
    EXPECT_EQ(journal, (Journal{"a:begin:0", "c:begin:0", "d:begin:0"}));
}

TEST(DispatcherLifecycle, BroadcastBeforeSetupOrAfterReleaseReachesNobody) {
    Journal journal;
    RecordingListener a("a", journal);
    CXInputEventDispatcher dispatcher;
    EXPECT_FALSE(dispatcher.Add_Listener(&a));
    // Before Setup the listener was refused, and after Release the list is empty. The same
    // broadcast must therefore do nothing in both states, even though the listener was registered
    // in between.
    dispatcher.On_Touches_Begin(Touch(1));
    ASSERT_TRUE(dispatcher.Setup());
    EXPECT_FALSE(dispatcher.Setup());
    ASSERT_TRUE(dispatcher.Add_Listener(&a));
    ASSERT_TRUE(dispatcher.Release());
    EXPECT_FALSE(dispatcher.Release());
    dispatcher.On_Touches_Begin(Touch(2));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(dispatcher.Get_Numof_Listeners(), 0);
}

TEST_F(DispatcherTest, DestroyedListenerNoLongerReceivesEvents) {
    RecordingListener a("a", journal);
    auto b = std::make_unique<RecordingListener>("b", journal);
    dispatcher.Add_Listener(&a);
    dispatcher.Add_Listener(b.get());
    // The listener is destroyed while still registered. The count of 1 below shows that its entry
    // is taken out, and not merely passed over during the broadcast.
    b.reset();
    dispatcher.On_Touches_Begin(Touch(1));
    EXPECT_EQ(journal, (Journal{"a:begin:1"}));
    EXPECT_EQ(dispatcher.Get_Numof_Listeners(), 1);
}

TEST_F(DispatcherTest, ListenerRemovingALaterOneDuringABroadcast) {
    ActingListener a("a", journal);
    RecordingListener b("b", journal), c("c", journal);
    // The element type is spelled out because auto cannot deduce a single type from
    // ActingListener* and RecordingListener*.
    for (auto* l : std::initializer_list<qv::CXInputEventListener*>{&a, &b, &c})
        dispatcher.Add_Listener(l);
    // The first listener removes the second before its turn. The second must not hear the event
    // already under way, and the third must be neither skipped nor called twice while the list
    // changes.
    a.on_begin = [&] { dispatcher.Remove_Listener(&b); };
    dispatcher.On_Touches_Begin(Touch(1));
    EXPECT_EQ(journal, (Journal{"a:begin:1", "c:begin:1"}));
    EXPECT_EQ(dispatcher.Get_Numof_Listeners(), 2);
}

TEST_F(DispatcherTest, ListenerDestroyingItselfDuringABroadcast) {
    RecordingListener first("first", journal);
    std::unique_ptr<SelfDestroyingListener> self;
    self = std::make_unique<SelfDestroyingListener>(journal, self);
    RecordingListener after1("after1", journal), after2("after2", journal);
    dispatcher.Add_Listener(&first);
    dispatcher.Add_Listener(self.get());
    dispatcher.Add_Listener(&after1);
    dispatcher.Add_Listener(&after2);
    // The second of four listeners disappears in the middle of the loop. If its removal shifted
    // the later entries down under a running index, after1 would be skipped.
    dispatcher.On_Touches_Begin(Touch(4));
    EXPECT_EQ(journal, (Journal{"first:begin:4", "self:begin:4", "after1:begin:4",
                                "after2:begin:4"}));
    journal.clear();
    dispatcher.On_Touches_End(Touch(5));
    EXPECT_EQ(journal, (Journal{"first:end:5", "after1:end:5", "after2:end:5"}));
}

TEST_F(DispatcherTest, ListenerAddedDuringABroadcastHearsTheNextEvent) {
    ActingListener a("a", journal);
    RecordingListener late("late", journal);
    dispatcher.Add_Listener(&a);
    a.on_begin = [&] { dispatcher.Add_Listener(&late); };
    dispatcher.On_Touches_Begin(Touch(1));
    // A listener added during a broadcast is not part of it, so the event that led to its
    // registration does not reach it.
    EXPECT_EQ(journal, (Journal{"a:begin:1"}));
    // With the action cleared, the second broadcast leaves the list alone and only shows what the
    // first one left behind: a, then late.
    a.on_begin = nullptr;
    dispatcher.On_Touches_Begin(Touch(2));
    EXPECT_EQ(journal, (Journal{"a:begin:1", "a:begin:2", "late:begin:2"}));
}

TEST_F(DispatcherTest, ReleaseDuringABroadcastStopsIt) {
    ActingListener a("a", journal);
    RecordingListener b("b", journal);
    dispatcher.Add_Listener(&a);
    dispatcher.Add_Listener(&b);
    // Empties the dispatcher while its own loop is still running. The loop has to end there and
    // must not go on to the second listener.
    a.on_begin = [&] { dispatcher.Release(); };
    dispatcher.On_Touches_Begin(Touch(1));
    EXPECT_EQ(journal, (Journal{"a:begin:1"}));
    EXPECT_EQ(dispatcher.Get_Numof_Listeners(), 0);
}

TEST(DispatcherLifecycle, ListenerOutlivingItsDispatcherUnregistersSafely) {
    // Globals built before the engine root are destroyed after it.
    Journal journal;
    auto listener = std::make_unique<RecordingListener>("old", journal);
    {
        auto dispatcher = std::make_unique<CXInputEventDispatcher>();
        ASSERT_TRUE(dispatcher->Setup());
        ASSERT_TRUE(dispatcher->Add_Listener(listener.get()));
    }
    // The dispatcher is already destroyed, so the listener's destructor must not reach for it.
    // There is nothing to compare: the test passes by getting past this call.
    listener.reset();
    SUCCEED();
}

TEST(DispatcherLifecycle, ListenerIsRemovedFromEveryLiveDispatcher) {
    Journal journal;
    CXInputEventDispatcher one;
    CXInputEventDispatcher two;
    ASSERT_TRUE(one.Setup());
    ASSERT_TRUE(two.Setup());
    {
        // The inner scope destroys the listener while both dispatchers are alive. Its destructor
        // has to leave both of them, not just the one it joined last.
        RecordingListener shared("shared", journal);
        one.Add_Listener(&shared);
        two.Add_Listener(&shared);
    }
    EXPECT_EQ(one.Get_Numof_Listeners(), 0);
    EXPECT_EQ(two.Get_Numof_Listeners(), 0);
    one.On_Touches_Begin(Touch(1));
    two.On_Touches_Begin(Touch(1));
    EXPECT_TRUE(journal.empty());
}
