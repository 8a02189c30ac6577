/*
 * Checks how screens are switched: which one is current, which one came before it, and who is told
 * in what order. Fake screens and fake listeners write to one journal, so the order across both
 * kinds can be compared as a single list. In a switch the listeners hear of each change before the
 * screen concerned does, and the old screen is closed before the new one opens. The captured
 * engine log is compared only in the release test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CXScreenSceneHandler.h"
#include "tests/engine/core/log_capture.h"

using qv::CXID;
using qv::CXScreenSceneHandler;

namespace {

using Journal = std::vector<std::string>;

// Overrides just the two hooks; the id, the ready state and the active state come from the base
// class.
class FakeScreen : public qv::CXScreenScene {
public:
    FakeScreen(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void On_Event_Activate() override { m_Journal.push_back(m_Name + ".activate"); }
    void On_Event_Deactivate() override { m_Journal.push_back(m_Name + ".deactivate"); }

private:
    std::string m_Name;
    Journal& m_Journal;
};

class FakeSceneListener : public qv::CXScreenSceneEventListener {
public:
    FakeSceneListener(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void On_ScreenScene_Activate(CXID scene) override {
        // The id is part of the entry, so gui.on(1) tells both who heard the event and which
        // screen it was about.
        m_Journal.push_back(m_Name + ".on(" + std::to_string(scene) + ")");
    }
    void On_ScreenScene_Deactivate(CXID scene) override {
        m_Journal.push_back(m_Name + ".off(" + std::to_string(scene) + ")");
    }

private:
    std::string m_Name;
    Journal& m_Journal;
};

// Two screens A (id 0) and B (id 1), the GUI and sprite handlers as listeners.
class ScreenSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(handler.Setup());
        // The order of adding fixes the ids: a gets 0 and b gets 1. Setup is not called on the
        // screens here, although a screen refuses to activate without it, so readying them is left
        // to the handler.
        ASSERT_TRUE(handler.Add_ScreenScene(&a));
        ASSERT_TRUE(handler.Add_ScreenScene(&b));
        ASSERT_TRUE(handler.Add_ScreenScene_Event_Listener(&gui));
        ASSERT_TRUE(handler.Add_ScreenScene_Event_Listener(&sprites));
    }

    // Comes first because the screens and listeners below keep a reference to it.
    Journal journal;
    FakeScreen a{"A", journal};
    FakeScreen b{"B", journal};
    FakeSceneListener gui{"gui", journal};
    FakeSceneListener sprites{"sprites", journal};
    qv_test::LogCapture log;
    // Comes last, so it is destroyed first, while the screens and listeners registered with it
    // still exist.
    CXScreenSceneHandler handler;
};

}  // namespace

TEST_F(ScreenSceneTest, ScreensGetTheirSlotIds) {
    EXPECT_EQ(a.Get_ID(), 0);
    EXPECT_EQ(b.Get_ID(), 1);
    EXPECT_EQ(handler.Get_ScreenScene_Pointer_From_ID(1), &b);
    // Slots 0 and 1 are taken, so 2 is just past the end and -1 just before the start. Both give
    // null.
    EXPECT_EQ(handler.Get_ScreenScene_Pointer_From_ID(2), nullptr);
    EXPECT_EQ(handler.Get_ScreenScene_Pointer_From_ID(-1), nullptr);
}

TEST_F(ScreenSceneTest, FirstActivationDeactivatesNothing) {
    ASSERT_TRUE(handler.Activate_ScreenScene(1));
    EXPECT_EQ(journal, (Journal{"gui.on(1)", "sprites.on(1)", "B.activate"}));
    EXPECT_TRUE(b.Is_Active());
    EXPECT_EQ(handler.Get_Current_ScreenScene_ID(), 1);
    // No screen was active before, yet the previous id reads 0. A value of 0 therefore does not
    // prove that screen 0 was ever shown.
    EXPECT_EQ(handler.Get_Previous_ScreenScene_ID(), 0);
}

TEST_F(ScreenSceneTest, ListenersHearTheOldScreenGoBeforeTheNewOneComes) {
    ASSERT_TRUE(handler.Activate_ScreenScene(&a));
    journal.clear();
    ASSERT_TRUE(handler.Activate_ScreenScene(&b));
    EXPECT_EQ(journal, (Journal{"gui.off(0)", "sprites.off(0)", "A.deactivate", "gui.on(1)",
                                "sprites.on(1)", "B.activate"}));
    EXPECT_FALSE(a.Is_Active());
    EXPECT_TRUE(b.Is_Active());
}

TEST_F(ScreenSceneTest, PreviousScreenComesBack) {
    ASSERT_TRUE(handler.Activate_ScreenScene(0));
    ASSERT_TRUE(handler.Activate_ScreenScene(1));
    journal.clear();
    // Going back is an ordinary switch with the full set of notices, after which the current and
    // previous ids have traded places.
    ASSERT_TRUE(handler.Activate_Previous_Active_ScreenScene());
    EXPECT_EQ(journal, (Journal{"gui.off(1)", "sprites.off(1)", "B.deactivate", "gui.on(0)",
                                "sprites.on(0)", "A.activate"}));
    EXPECT_EQ(handler.Get_Current_ScreenScene_ID(), 0);
    EXPECT_EQ(handler.Get_Previous_ScreenScene_ID(), 1);
}

TEST_F(ScreenSceneTest, CurrentScreenAgainIsRefusedSilently) {
    ASSERT_TRUE(handler.Activate_ScreenScene(0));
    journal.clear();
    // The refusal has to come before anyone is told, or the screen would be closed and opened
    // again. It is checked for both ways of naming a screen, by id and by pointer.
    EXPECT_FALSE(handler.Activate_ScreenScene(0));
    EXPECT_FALSE(handler.Activate_ScreenScene(&a));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScreenSceneTest, UnknownIdLeavesNoScreenCurrent) {
    ASSERT_TRUE(handler.Activate_ScreenScene(0));
    journal.clear();
    // The switch fails but still closes screen 0 and does not bring it back, so after a false
    // result there may be no current screen at all.
    EXPECT_FALSE(handler.Activate_ScreenScene(7));
    EXPECT_EQ(journal, (Journal{"gui.off(0)", "sprites.off(0)", "A.deactivate"}));
    EXPECT_FALSE(handler.Has_Current_ScreenScene());
    EXPECT_FALSE(a.Is_Active());
    // Activating the old screen again works: nothing is current.
    journal.clear();
    EXPECT_TRUE(handler.Activate_ScreenScene(0));
    EXPECT_EQ(journal, (Journal{"gui.on(0)", "sprites.on(0)", "A.activate"}));
}

TEST_F(ScreenSceneTest, RefusedAdditions) {
    EXPECT_FALSE(handler.Add_ScreenScene(&a));
    // The refused second addition must leave the id from the first one alone.
    EXPECT_EQ(a.Get_ID(), 0);
    EXPECT_FALSE(handler.Add_ScreenScene(nullptr));
    EXPECT_FALSE(handler.Add_ScreenScene_Event_Listener(nullptr));
    // nullptr selects the pointer overload, whereas a literal 0 would be taken as the id of the
    // first screen.
    EXPECT_FALSE(handler.Activate_ScreenScene(nullptr));
    // A screen that was never registered is not mistaken for slot 0.
    FakeScreen stranger("stranger", journal);
    EXPECT_FALSE(handler.Activate_ScreenScene(&stranger));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScreenSceneTest, ReleaseWritesOneLinePerScreen) {
    // One screen is left active on purpose, so that Release has an active state to clear.
    ASSERT_TRUE(handler.Activate_ScreenScene(1));
    journal.clear();
    ASSERT_TRUE(handler.Release());
    // The lines come in id order, for the inactive screen as well as for the active one.
    EXPECT_EQ(log.Text(), "Success .... - Release child ScreenScene - 0\n\n"
                          "Success .... - Release child ScreenScene - 1\n\n");
    // Release does not close the active screen in the usual way: neither the listeners nor the
    // screen hear a deactivation, though it ends up inactive.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(b.Is_Active());
    EXPECT_FALSE(b.Is_Ready_To_Use());
    EXPECT_FALSE(handler.Release());
    EXPECT_FALSE(handler.Activate_ScreenScene(0));
    EXPECT_EQ(handler.Get_ScreenScene_Pointer_From_ID(0), nullptr);
}

TEST(ScreenSceneLifecycle, NotReadyRefusesEverything) {
    Journal journal;
    FakeScreen a("A", journal);
    FakeSceneListener gui("gui", journal);
    CXScreenSceneHandler handler;
    // The screen and the listener passed here are valid, so both refusals come from the missing
    // Setup alone.
    EXPECT_FALSE(handler.Add_ScreenScene(&a));
    EXPECT_FALSE(handler.Add_ScreenScene_Event_Listener(&gui));
    EXPECT_FALSE(handler.Activate_ScreenScene(0));
    EXPECT_FALSE(handler.Release());
    ASSERT_TRUE(handler.Setup());
    EXPECT_FALSE(handler.Setup());
}

// Uses a screen without a handler. Its hooks run only between Setup and Release, so the refused
// calls before and after leave no entry in the journal.
TEST(ScreenSceneLifecycle, ScreenHooksNeedSetup) {
    Journal journal;
    FakeScreen a("A", journal);
    EXPECT_FALSE(a.Activate());
    EXPECT_FALSE(a.Release());
    ASSERT_TRUE(a.Setup());
    EXPECT_TRUE(a.Activate());
    EXPECT_TRUE(a.Deactivate());
    EXPECT_EQ(journal, (Journal{"A.activate", "A.deactivate"}));
    EXPECT_TRUE(a.Release());
    EXPECT_FALSE(a.Deactivate());
}

TEST_F(ScreenSceneTest, RemovingAllListenersKeepsTheScreens) {
    handler.Remove_All_ScreenScene_Event_Listeners();
    // Without listeners the switch still runs, and the screen's own hook is still called.
    ASSERT_TRUE(handler.Activate_ScreenScene(0));
    EXPECT_EQ(journal, (Journal{"A.activate"}));
}
