// The tutorial around its windows: the turn's automatic tip and the stored position, restarting
// and switching tips off, and the browser's buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/CXTutorTipSystem.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "app/SXTutorTipPageTable.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/label.h"
#include "tests/app/gameplay_windows_fixture.h"

namespace app_test {
namespace {

using qv::CAppSys;
using qv::CXTutorTipSystem;

// Runs on the gameplay screen and calls the button callbacks directly instead of simulating taps.
// Most tests compare three things that can drift apart: the index in memory, the stored "tipIndex"
// and the page on show.
class TutorWindowsTest : public GameplayWindowsTest {
protected:
    void SetUp() override {
        GameplayWindowsTest::SetUp();
        Launch_Gameplay();
    }
    static CXTutorTipSystem& Tips() { return qv::root.TutorTipSystem; }
    static int Index() { return Tips().Get_Tip_Index(); }
    // Clears the mark that a page was shown this turn. Without it a later automatic tip would be
    // refused for that reason and hide the one under test.
    static void New_Turn() { Tips().On_Event_Start_Turn(); }
    // The first paragraph of the page on show; "" without one.
    static std::string Shown_Page_Text() {
        stage::Node* pLayer = Tips().Get_Page_Layer();
        if (pLayer == nullptr || pLayer->child_count() == 0) return "";
        // The first paragraph is the layer's first child. The cast gives null for any other node
        // type, which then reads as no text.
        const auto* pLabel = dynamic_cast<const stage::Label*>(pLayer->children()[0]);
        return pLabel != nullptr ? pLabel->string() : "";
    }
    // Takes the first part only, so it matches the shown text just for pages whose first paragraph
    // isn't joined. Page 13, for instance, would not match.
    static std::string Page_Text(int page) { return qv::kTutorTipPageTable[page].first.pText; }
    const qv::SGUIEventData touch{};
};

// Showing the turn's tip, storing the position and moving the index are separate effects. From 0
// the page is shown and both the store and the index become 1. From 5 in a spent turn nothing is
// shown or stored, yet the index becomes 6. At 23 and at C_Disabled nothing moves.
TEST_F(TutorWindowsTest, EachTurnShowsTheNextPageAndStoresThePositionAfterIt) {
    struct SCase {
        int index;
        bool shownEarlier;  // a page was already shown this turn
        int storedAfter;    // -1: the store keeps what it had
        int indexAfter;
    } const cases[] = {
        {0, false, 1, 1},
        {22, false, 23, 23},
        {23, false, -1, 23},
        // A refused tip moves the position on all the same.
        {5, true, -1, 6},
        {CXTutorTipSystem::C_Disabled, false, -1, CXTutorTipSystem::C_Disabled},
    };
    for (const SCase& c : cases) {
        // 77 is a value that none of the cases would store, so finding it afterwards proves that
        // nothing was written.
        Store("tipIndex", "77");
        New_Turn();
        Tips().m_Tip_Index = c.index;
        // A forced page spends the turn, so the automatic tip that follows is refused.
        if (c.shownEarlier) ASSERT_TRUE(Tips().Show_Tip(0, true));
        qv::APP.Show_Tutorial_Window();
        EXPECT_EQ(Stored("tipIndex"), c.storedAfter < 0 ? "77" : std::to_string(c.storedAfter)) << "index " << c.index;
        EXPECT_EQ(Index(), c.indexAfter) << "index " << c.index;
    }
}

TEST_F(TutorWindowsTest, AfterTheLastPageLaterTurnsShowNothing) {
    Tips().m_Tip_Index = 22;
    New_Turn();
    qv::APP.Show_Tutorial_Window();
    EXPECT_EQ(Shown_Page_Text(), Page_Text(22));
    // Takes page 22 down first, so that a layer found in the loop could only come from a later
    // turn.
    Tips().Hide_Tip();
    for (int turn = 0; turn < 3; ++turn) {
        New_Turn();
        qv::APP.Show_Tutorial_Window();
        EXPECT_EQ(Index(), 23);
        EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
    }
    EXPECT_EQ(Stored("tipIndex"), "23");
}

TEST_F(TutorWindowsTest, RestartAndDisableStoreTheirPosition) {
    Tips().m_Tip_Index = 12;
    Tips().Show_Tip(0, true);
    EXPECT_TRUE(qv::APP.Restart_TipSystem());
    EXPECT_EQ(Stored("tipIndex"), "0");
    EXPECT_EQ(Index(), 0);
    // Starts a fresh turn, so the missing page further down is due to the tips being off and not
    // to a page already shown.
    New_Turn();
    EXPECT_TRUE(qv::APP.Disable_TipSystem());
    EXPECT_EQ(Stored("tipIndex"), "10000");
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
    qv::APP.Show_Tutorial_Window();
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr) << "tips are off";
    EXPECT_EQ(Stored("tipIndex"), "10000");
}

TEST_F(TutorWindowsTest, TheRestartConfirmRestartsTheTips) {
    Tips().m_Tip_Index = 9;
    // Answers no first and yes afterwards from the same state, which shows that the position moves
    // on yes alone.
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__NO(touch);
    EXPECT_EQ(Index(), 9);
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__YES(touch);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Stored("tipIndex"), "0");
}

// Walks the browser past both ends of the page range, then resets and closes it. All of this
// happens within one turn, so browsing isn't held back by the one-page-per-turn limit. Closing
// must bring back 7, the position from before the browser opened.
TEST_F(TutorWindowsTest, TheBrowserStepsThroughThePagesAndLeavesThePositionAlone) {
    Tips().m_Tip_Index = 7;
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(touch);
    EXPECT_TRUE(Tips().Is_ReadAll_Mode());
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Shown_Page_Text(), Page_Text(0));
    // Backward at the first page stays there and shows it again.
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Backward(touch);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Shown_Page_Text(), Page_Text(0));
    // 22 steps forward from page 0 end on page 22, the last one.
    for (int page = 1; page <= 22; ++page) qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(touch);
    EXPECT_EQ(Index(), 22);
    EXPECT_EQ(Shown_Page_Text(), Page_Text(22));
    // 23 is reachable and shows nothing new; backward from there shows 21.
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(touch);
    // The first extra step reaches 23 and this one stays there, so 23 is the upper limit of the
    // index.
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(touch);
    EXPECT_EQ(Index(), 23);
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Backward(touch);
    EXPECT_EQ(Index(), 21);
    EXPECT_EQ(Shown_Page_Text(), Page_Text(21));
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Reset(touch);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Shown_Page_Text(), Page_Text(0));
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(touch);
    EXPECT_FALSE(Tips().Is_ReadAll_Mode());
    EXPECT_EQ(Index(), 7);
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
}

TEST_F(TutorWindowsTest, TheTipWindowsShowAllButtonOpensTheBrowserToo) {
    Tips().m_Tip_Index = 4;
    // Called with no page on show, so the browser opens at page 0 whatever the automatic position
    // is.
    qv::CallBack_GUI___ss4gameplay__WTutorTip_ShowAllPages(touch);
    EXPECT_TRUE(Tips().Is_ReadAll_Mode());
    EXPECT_EQ(Shown_Page_Text(), Page_Text(0));
    qv::CallBack_GUI___ss4gameplay__WTutorTip_Close(touch);
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
}

// Read-all mode has put position 5 aside and restores it on closing. Disabling must replace that
// saved position too, or closing the browser would bring back 5 and turn the tips on again.
TEST_F(TutorWindowsTest, DisablingInTheBrowserKeepsTipsOffAfterItCloses) {
    Tips().m_Tip_Index = 5;
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(touch);
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(touch);
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__YES(touch);
    EXPECT_EQ(Stored("tipIndex"), "10000");
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(touch);
    EXPECT_EQ(Index(), CXTutorTipSystem::C_Disabled);
    New_Turn();
    qv::APP.Show_Tutorial_Window();
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
    EXPECT_EQ(Stored("tipIndex"), "10000");
}

TEST_F(TutorWindowsTest, TheDisableConfirmsCancelChangesNothing) {
    Tips().m_Tip_Index = 3;
    Tips().Show_Tip(0, true);
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(touch);
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__NO(touch);
    EXPECT_EQ(Index(), 3);
    EXPECT_NE(Tips().Get_Page_Layer(), nullptr);
    // The 3 was set in memory only. The store still holds its starting "0", so cancelling wrote
    // nothing.
    EXPECT_EQ(Stored("tipIndex"), "0");
}

// The counter counts from one while the index counts from zero: index 0 reads "1/23" and index 22
// reads "23/23".
TEST_F(TutorWindowsTest, TheCounterNamesThePageOfTwentyThree) {
    for (const auto& [index, counter] : {std::pair{0, "1/23"}, std::pair{22, "23/23"}}) {
        Tips().m_Tip_Index = index;
        ASSERT_TRUE(Tips().Show_Tip(0, true));
        EXPECT_EQ(qv::label_S4_WTutorTip_CurrentIndex.Get_Text(), qv::CXString(counter));
    }
    Tips().m_Tip_Index = 23;
    EXPECT_FALSE(Tips().Show_Tip(0, true));
    EXPECT_EQ(qv::label_S4_WTutorTip_CurrentIndex.Get_Text(), qv::CXString("23/23")) << "a refused page changes nothing";
}

// The same tip window serves single tips and the browser, which has its own buttons. Opening the
// browser therefore hides the tip window's three, and closing it takes both windows down.
TEST_F(TutorWindowsTest, TheTipWindowsButtonsShowOnlyOutsideReadAll) {
    Tips().m_Tip_Index = 2;
    ASSERT_TRUE(Tips().Show_Tip(0, true));
    EXPECT_TRUE(qv::win_S4_WTutorTip.Is_Visible());
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WTutorTip);
    for (const qv::GXButton* pButton :
         {&qv::btn_S4_WTutorTip__Close, &qv::btn_S4_WTutorTip__DisableSystem, &qv::btn_S4_WTutorTip__ShowAll}) {
        // Visibility is read from the button's first child, not from the button itself.
        EXPECT_TRUE(pButton->Get_Child_By_Index(0)->Is_Visible());
    }
    qv::CallBack_GUI___ss4gameplay__WTutorTip_ShowAllPages(touch);
    EXPECT_TRUE(qv::win_S4_WHandlerTutorTipShow.Is_Visible());
    for (const qv::GXButton* pButton :
         {&qv::btn_S4_WTutorTip__Close, &qv::btn_S4_WTutorTip__DisableSystem, &qv::btn_S4_WTutorTip__ShowAll}) {
        EXPECT_FALSE(pButton->Get_Child_By_Index(0)->Is_Visible());
    }
    qv::CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(touch);
    EXPECT_FALSE(qv::win_S4_WHandlerTutorTipShow.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WTutorTip.Is_Visible());
}

TEST_F(TutorWindowsTest, DisablingWithTheBrowserOpenClosesTheTipAndConfirmOnly) {
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(touch);
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(touch);
    ASSERT_TRUE(qv::win_S4_WTutorTipDisableConfirm.Is_Visible());
    // The page stays above the tip window but under the confirm.
    ASSERT_NE(Tips().Get_Page_Layer(), nullptr);
    EXPECT_EQ(Tips().Get_Page_Layer()->local_z(), qv::win_S4_WTutorTip.Get_Z_Order() + 8);
    // With the lower bound above, this fixes the page's place between the two windows. Its offset
    // of 8 over the tip window must stay smaller than the distance to the confirm window, or the
    // page would cover the question.
    EXPECT_LT(Tips().Get_Page_Layer()->local_z(), qv::win_S4_WTutorTipDisableConfirm.Get_Z_Order());
    qv::CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__YES(touch);
    EXPECT_FALSE(qv::win_S4_WTutorTip.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WTutorTipDisableConfirm.Is_Visible());
    // Disabling doesn't close the browser, so it still needs its own close afterwards.
    EXPECT_TRUE(qv::win_S4_WHandlerTutorTipShow.Is_Visible());
    EXPECT_EQ(Tips().Get_Page_Layer(), nullptr);
}

TEST_F(TutorWindowsTest, TheTutorialBarsOpenUnlessTipsAreOff) {
    for (const auto& [stored, open] : {std::pair{"0", true}, std::pair{"10000", false}}) {
        for (qv::GXWindow* pBar : {&qv::win_S4_WMenuTutor, &qv::win_S4_WTopbarTutor, &qv::win_S4_WCloseMenuTutorTopbarTutor}) {
            // Each round starts with all three closed. Otherwise the bars opened for "0" would
            // still be visible when "10000" is tried.
            pBar->Set_Visible(false);
        }
        // Only the stored value differs between the two rounds and the index in memory is left
        // alone, so it is the store that decides whether the bars open.
        Store("tipIndex", stored);
        qv::APP.Show_BarsTutor_Windows();
        EXPECT_EQ(qv::win_S4_WMenuTutor.Is_Visible(), open) << stored;
        EXPECT_EQ(qv::win_S4_WTopbarTutor.Is_Visible(), open) << stored;
        EXPECT_EQ(qv::win_S4_WCloseMenuTutorTopbarTutor.Is_Visible(), open) << stored;
    }
    // The panel asking for a tap is the topmost of the three.
    Store("tipIndex", "0");
    qv::APP.Show_BarsTutor_Windows();
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WCloseMenuTutorTopbarTutor);
}

}  // namespace
}  // namespace app_test
