/*
 * Feeds made-up touches into a launched program without a window and checks what comes out at two
 * receivers: the GUI observer, which fills gui, and the engine's input dispatcher, which fills
 * listener.heard. Touches go in through Began, Moved and Ended, and the finger flags are read back
 * through Touch_Data. What a touch turns into depends on how many fingers are already down and on
 * how many touches arrive in one event, so the order and grouping of the calls in each test
 * matter.
 */
#include <gtest/gtest.h>

#include "tests/platform/platform_fixture.h"

using qv_test::E_HEARD;
using GUI = AppGUILayer::E_GUI_DELEGATION;

namespace {

class TouchTranslationTest : public qv_test::LaunchedFixture {
protected:
    // Drops the positions so that a whole run of GUI calls can be compared in one expectation.
    std::vector<GUI> Gui_Kinds() const {
        std::vector<GUI> kinds;
        for (const qv_test::SGUITouch& t : gui) kinds.push_back(t.what);
        return kinds;
    }
};

}  // namespace

TEST_F(TouchTranslationTest, OneFingerTapReachesTheGUIFirstThenTheListeners) {
    Began({{0, {100.0f, 200.0f}}});
    Moved({{0, {130.0f, 210.0f}}});
    Ended({{0, {140.0f, 215.0f}}});

    // The move in between leaves no entry here; the listeners below hear all three events.
    EXPECT_EQ(Gui_Kinds(), (std::vector<GUI>{GUI::TOUCH_BEGIN, GUI::TOUCH_END}));
    EXPECT_EQ(gui[0].position.x, 100.0f);
    EXPECT_EQ(gui[1].position.y, 215.0f);
    ASSERT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::BEGIN, E_HEARD::DRAG, E_HEARD::END}));
    const qv::SXInputTouchEvent& drag = listener.heard[1].touch;
    EXPECT_TRUE(drag.firstTouch);
    EXPECT_FALSE(drag.secondTouch);
    EXPECT_EQ(drag.position.x, 130.0f);
    // The move carried only its new point, so the 100 is remembered from the begin.
    EXPECT_EQ(drag.previousPosition.x, 100.0f);
    EXPECT_FALSE(qv::rootInternal.Is_Touch_Down());
    // The last position outlives the lift: it stays at the 140 of the end event.
    EXPECT_EQ(qv::rootInternal.Get_Touch_Position().x, 140.0f);
}

TEST_F(TouchTranslationTest, ThirdFingerStartsNothingAndMovesAreIgnoredWhileThreeAreDown) {
    Began({{0, {10.0f, 10.0f}}});
    Began({{1, {50.0f, 50.0f}}});
    // Forgets what the first two fingers caused, so the empty lists below speak only of the third
    // finger and the moves.
    gui.clear();
    listener.heard.clear();

    Began({{2, {90.0f, 90.0f}}});
    Moved({{0, {20.0f, 20.0f}}});
    // With two fingers down this pair would be a pinch; a third one down drops it.
    Moved({{0, {30.0f, 30.0f}}, {1, {60.0f, 60.0f}}});

    EXPECT_TRUE(gui.empty());
    EXPECT_TRUE(listener.heard.empty());
    const qv::STouchData data = Touch_Data();
    EXPECT_TRUE(data.twoFingerMode);
    EXPECT_TRUE(data.touchIdDown[0] && data.touchIdDown[1] && data.touchIdDown[2]);
    // 50 is where the second finger began. Neither the third finger's 90 nor the moves to 20, 30
    // and 60 replaced it.
    EXPECT_EQ(qv::rootInternal.Get_Touch_Position().x, 50.0f);
}

TEST_F(TouchTranslationTest, TwoFingersLiftedOneByOneEndOnlyAtTheGUI) {
    Began({{0, {10.0f, 10.0f}}});
    Began({{1, {50.0f, 50.0f}}});
    // The second finger is a begin for the GUI only; the listeners still have just the first one.
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::BEGIN}));
    EXPECT_EQ(Gui_Kinds(), (std::vector<GUI>{GUI::TOUCH_BEGIN, GUI::TOUCH_BEGIN}));
    gui.clear();
    listener.heard.clear();

    Ended({{1, {50.0f, 50.0f}}});
    EXPECT_EQ(Gui_Kinds(), (std::vector<GUI>{GUI::TOUCH_END}));
    EXPECT_TRUE(listener.heard.empty());
    // Lifting one of two fingers does not leave two-finger mode; it ends with the last finger.
    EXPECT_TRUE(Touch_Data().twoFingerMode);

    // One finger is left, so its move is a drag again although two-finger mode is still on.
    Moved({{0, {15.0f, 12.0f}}});
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::DRAG}));

    Ended({{0, {15.0f, 12.0f}}});
    EXPECT_EQ(Gui_Kinds(), (std::vector<GUI>{GUI::TOUCH_END, GUI::TOUCH_END}));
    // The last lift adds nothing here. A listener that heard BEGIN gets no END once a second
    // finger has joined.
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::DRAG}));
    EXPECT_FALSE(Touch_Data().twoFingerMode);
}

TEST_F(TouchTranslationTest, UntrackedIdChangesNoFlagButIsStillTranslated) {
    Began({{5, {70.0f, 80.0f}}});

    const qv::STouchData data = Touch_Data();
    EXPECT_FALSE(data.twoFingerMode);
    for (const bool down : data.touchIdDown) EXPECT_FALSE(down);
    EXPECT_EQ(Gui_Kinds(), (std::vector<GUI>{GUI::TOUCH_BEGIN}));
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::BEGIN}));
    EXPECT_TRUE(qv::rootInternal.Is_Touch_Down());

    // With one tracked finger down it is translated too.
    Began({{0, {10.0f, 10.0f}}});
    // Finger 0 is the only tracked one down, so id 7 still begins for the listeners, unlike a
    // second tracked finger.
    Began({{7, {20.0f, 20.0f}}});
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::BEGIN, E_HEARD::BEGIN, E_HEARD::BEGIN}));
}

TEST_F(TouchTranslationTest, BeganEventWithTwoTouchesSetsTheFlagsButTranslatesNeither) {
    // Both fingers come in one event. Sent as two events, each would have reached the GUI.
    Began({{0, {10.0f, 10.0f}}, {1, {60.0f, 60.0f}}});

    const qv::STouchData data = Touch_Data();
    EXPECT_TRUE(data.twoFingerMode);
    EXPECT_TRUE(data.touchIdDown[0]);
    EXPECT_TRUE(data.touchIdDown[1]);
    EXPECT_TRUE(gui.empty());
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(qv::rootInternal.Is_Touch_Down());
}

TEST_F(TouchTranslationTest, TwoTouchMoveIsBroadcastAsAPinch) {
    // Starting both fingers in one event records no BEGIN, which makes the pinch the first entry
    // heard.
    Began({{0, {100.0f, 100.0f}}, {1, {200.0f, 100.0f}}});

    Moved({{0, {90.0f, 100.0f}}, {1, {210.0f, 100.0f}}});

    ASSERT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::PINCH}));
    const qv::SXInputTouchEvent& pinch = listener.heard[0].touch;
    EXPECT_TRUE(pinch.firstTouch);
    EXPECT_TRUE(pinch.secondTouch);
    // Each finger keeps its own old and new point: the first goes from 100 to 90, the second from
    // 200 to 210.
    EXPECT_EQ(pinch.position.x, 90.0f);
    EXPECT_EQ(pinch.previousPosition.x, 100.0f);
    EXPECT_EQ(pinch.secondPosition.x, 210.0f);
    EXPECT_EQ(pinch.secondPreviousPosition.x, 200.0f);
    EXPECT_TRUE(gui.empty());
    // A pinch does not move the last touch position.
    EXPECT_EQ(qv::rootInternal.Get_Touch_Position().x, 0.0f);
}

TEST_F(TouchTranslationTest, CancelEndsLikeALiftThenForgetsEveryFinger) {
    Began({{0, {10.0f, 10.0f}}});
    Began({{1, {20.0f, 20.0f}}});
    Began({{2, {30.0f, 30.0f}}});

    // Only finger 2 is cancelled, yet the flags of fingers 0 and 1 are cleared with it.
    stage::input().inject_touches_cancelled({{2, {30.0f, 30.0f}}});

    const qv::STouchData data = Touch_Data();
    EXPECT_FALSE(data.twoFingerMode);
    for (const bool down : data.touchIdDown) EXPECT_FALSE(down);
}

TEST_F(TouchTranslationTest, BackgroundAndForegroundForgetTheFingers) {
    Began({{0, {10.0f, 10.0f}}});
    Began({{1, {20.0f, 20.0f}}});

    delegate.on_background();
    qv::STouchData data = Touch_Data();
    EXPECT_FALSE(data.twoFingerMode);
    EXPECT_FALSE(data.touchIdDown[0] || data.touchIdDown[1]);

    // This finger goes down between the two calls, so its cleared flag tests on_foreground apart
    // from on_background.
    Began({{3, {10.0f, 10.0f}}});
    delegate.on_foreground();
    data = Touch_Data();
    EXPECT_FALSE(data.touchIdDown[3]);
}
