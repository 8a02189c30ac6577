// The GUI handler: window z order and activation, touch routing with its
// callbacks, events and sounds, release counts, and what it refuses.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXWindowParent.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "stage/draw_node.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXPoint;
using qv::CXSize;
using qv::GXWindow;
using Lines = std::vector<std::string>;

// Smaller than the spacing of 100 between window spots, which leaves gaps of 20. A touch 40 in
// from a window's corner therefore hits that window and no neighbour.
constexpr CXSize C_Window_Size{80, 80};

CXPoint Window_Spot(int i) { return {static_cast<float>(i * 100), 0.0f}; }
// Inside window i only.
CXPoint Inside_Window(int i) { return {static_cast<float>(i * 100 + 40), 40.0f}; }

class WindowOrderTest : public GUITest {
protected:
    // Set-up order matters as much as position: the ranks after activation follow it, and the
    // window set up last is the active one.
    void Three_Windows(qv::CXID scene) {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Window(W(i), scene, Window_Spot(i), C_Window_Size));
    }
    std::vector<int> Z_Of_First_Three() const { return {W(0).Get_Z_Order(), W(1).Get_Z_Order(), W(2).Get_Z_Order()}; }

    GXWindow& W(int i) const { return (*pWindows)[static_cast<std::size_t>(i)]; }

    // Three windows for the common set-up and a fourth that tests add later. They live on the heap
    // so that a test can swap in a fresh set between its cases.
    std::unique_ptr<std::array<GXWindow, 4>> pWindows = std::make_unique<std::array<GXWindow, 4>>();
};

TEST_F(WindowOrderTest, ZOrderOfSetUpActivationAndTouch) {
    struct SCase {
        const char* what;
        std::function<void()> steps;
        std::vector<int> z;
        int active;  // index into windows, -1 for none
    };
    // Expected z values are for the first three windows, even where a fourth is set up. The window
    // set up last is active, until activating the scene hands that to the first.
    const std::vector<SCase> cases = {
        {"windows of a scene other than 0 all stand at 502", [this] { Three_Windows(C_Scene_B); }, {502, 502, 502}, 2},
        {"activating the scene ranks them in set-up order",
         [this] {
             Three_Windows(C_Scene_B);
             // Activation ranks the windows from 500 downwards in steps of 10, replacing the 502
             // that all three had.
             ASSERT_TRUE(Activate(screenB));
         },
         {500, 490, 480},
         0},
        {"a touch on the third raises it and lowers the others",
         [this] {
             Three_Windows(C_Scene_B);
             ASSERT_TRUE(Activate(screenB));
             // The touched window goes to 502 and the other two drop by 10 each, from 500 to 490
             // and from 490 to 480, so their order among themselves is kept.
             Touch(Inside_Window(2), Inside_Window(2));
         },
         {490, 480, 502},
         2},
        {"windows of scene 0 stand at 482, 492 and 502", [this] { Three_Windows(C_Scene_A); }, {482, 492, 502}, 2},
        {"a later window of any scene lowers those of scene 0 by 10",
         [this] {
             Three_Windows(C_Scene_A);
             // Windows of scene 0 make room for each newcomer. They stood at 482, 492 and 502, and
             // the fourth takes 10 off each although it belongs to another scene.
             ASSERT_TRUE(Window(W(3), C_Scene_B, Window_Spot(3), C_Window_Size));
         },
         {472, 482, 492},
         3},
        {"without raise-on-touch a touch activates without moving z",
         [this] {
             Three_Windows(C_Scene_B);
             ASSERT_TRUE(Activate(screenB));
             // Has to come after the activation and before the touch: the ranks 500, 490 and 480
             // are then in place and must survive, while the third window still becomes active.
             GUI().m_RaiseOnTouch = false;
             Touch(Inside_Window(2), Inside_Window(2));
         },
         {500, 490, 480},
         2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed assertion inside the steps leaves the lambda but not the loop, so the checks
        // below still run and report under the name of the case.
        c.steps();
        EXPECT_EQ(Z_Of_First_Three(), c.z);
        EXPECT_EQ(GUI().Get_Active_Window(), c.active < 0 ? nullptr : &W(c.active));
        // The old handler is torn down while its windows still exist, because it keeps pointers to
        // them. Only then are they replaced and the fixture set up again, which also leaves a live
        // set-up for the framework's own TearDown after the last case.
        TearDown();
        pWindows = std::make_unique<std::array<GXWindow, 4>>();
        SetUp();
    }
}

// Windows are numbered in the order of set-up, 0 to 2 here. The list covers the three windows of
// the active scene and leaves out the fourth, which belongs to scene 0 and is hidden.
TEST_F(WindowOrderTest, ScreensShowTheirOwnWindowsAndTheInfoListNamesThem) {
    Three_Windows(C_Scene_B);
    W(0).m_Name = "win_a";
    W(1).m_Name = "win_b";
    W(2).m_Name = "win_c";
    ASSERT_TRUE(Window(W(3), C_Scene_A, Window_Spot(3), C_Window_Size));
    ASSERT_TRUE(Activate(screenB));
    EXPECT_TRUE(W(0).Is_Visible());
    EXPECT_FALSE(W(3).Is_Visible());
    EXPECT_EQ(GUI().Get_Window_WindowParent_Info_List(),
              "win_a  -  Node id: 0 - z: 500  -  ssID: 1\n"
              "win_b  -  Node id: 1 - z: 490  -  ssID: 1\n"
              "win_c  -  Node id: 2 - z: 480  -  ssID: 1\n\n");
    EXPECT_EQ(GUI().Get_Object_Pointer_From_ID(1), &W(1));

    // Switching the screen hides one scene's windows and shows the other's, and the single window
    // of scene 0 becomes active and takes the top rank, 500.
    ASSERT_TRUE(Activate(screenA));
    EXPECT_FALSE(W(0).Is_Visible());
    EXPECT_TRUE(W(3).Is_Visible());
    EXPECT_EQ(GUI().Get_Active_Window(), &W(3));
    // An unknown scene is not re-sorted.
    GUI().Update_All_Z_WindowParentAndWindow(9);
    EXPECT_EQ(W(3).Get_Z_Order(), 500);
}

// A window of scene B at the origin, 200 x 200, tag 7, with a widget (tag 3)
// at (10, 10) of two 40 x 40 elements at 0 and 20 across: x 10..50 and 30..70.
class TouchTest : public GUITest {
protected:
    // Activating the screen re-sorts the window to z 500, which the z test below relies on. The
    // journal is cleared last so that tests read nothing but the lines of their own touches.
    void SetUp() override {
        GUITest::SetUp();
        ASSERT_TRUE(Window(window, C_Scene_B, {0, 0}, {200, 200}));
        // The tags tell the sources apart in the journal: 7 stands for the window and 3 for the
        // widget, and event lines add the element's index, as in 3.1.
        window.m_TagID = 7;
        window.m_pCallback_TouchBegin = Note_Begin;
        window.m_pCallback_Click = Note_Click;
        ASSERT_TRUE(widget.Setup({10, 10}, {{0, 0}, {20, 0}}, {40, 40}));
        widget.m_TagID = 3;
        widget.m_pCallback_TouchBegin = Note_Begin;
        widget.m_pCallback_Click = Note_Click;
        ASSERT_EQ(window.Add_Child(&widget), &widget);
        ASSERT_TRUE(Activate(screenB));
        Clear_Journal();
    }
    // Both ends share one sound and the journal writes just "sound" for it, so its place among the
    // other lines tells which end played it.
    void Both_Sounds_On() {
        widget.m_BeginSoundOn = true;
        widget.m_BeginSound = click;
        widget.m_EndSoundOn = true;
        widget.m_EndSound = click;
    }

    GXWindow window;
    TestWidget widget;
};

// Inside x 10..50 but left of 30, where the second element starts. The next point, x 35, lies in
// both elements, and (150, 150) is in the window but clear of the widget.
constexpr CXPoint C_Only_First{15, 20};
constexpr CXPoint C_Both{35, 20};
constexpr CXPoint C_Window_Only{150, 150};

// The order is not the same at both ends: a begin plays its sound before the callback, an end
// calls the click callback first. The event comes last in both.
TEST_F(TouchTest, BeginAndEndRaiseSoundsCallbacksAndEventsInOrder) {
    Both_Sounds_On();
    EXPECT_TRUE(GUI().Delegation_Event_Touch_Begin(C_Only_First));
    EXPECT_EQ(Read_Journal(), (Lines{"sound", "begin cb 3", "event begin 3.0"}));
    Clear_Journal();
    EXPECT_TRUE(GUI().Delegation_Event_Touch_End(C_Only_First));
    EXPECT_EQ(Read_Journal(), (Lines{"click cb 3", "sound", "event end 3.0 in"}));
}

// When the element declines, the window under it gets the touch and its callbacks run. The window
// writes no event lines, unlike an element.
TEST_F(TouchTest, AnElementThatTakesNoTouchLeavesItToTheWindow) {
    const std::vector<std::pair<const char*, std::function<void(TestWidget&)>>> cases = {
        {"disabled", [](TestWidget& w) { w.Set_Enabled(false); }},
        {"not touch-enabled", [](TestWidget& w) { w.Set_Touch_Events_Enabled(false); }},
        {"hidden", [](TestWidget& w) { w.Set_Visible(false); }},
    };
    for (const auto& [what, apply] : cases) {
        SCOPED_TRACE(what);
        apply(widget);
        Touch(C_Only_First, C_Only_First);
        EXPECT_EQ(Read_Journal(), (Lines{"begin cb 7", "click cb 7"}));
        EXPECT_EQ(GUI().Get_Touched_Object(), nullptr);
        // The widget is shared by all the cases, so each of the three switches goes back on,
        // whichever one the case had turned off.
        widget.Set_Enabled(true);
        widget.Set_Touch_Events_Enabled(true);
        widget.Set_Visible(true);
        Clear_Journal();
    }
    Touch(C_Window_Only, C_Window_Only);
    EXPECT_EQ(Read_Journal(), (Lines{"begin cb 7", "click cb 7"}));
}

// The begin goes to both elements in index order, and the last one to begin is remembered as the
// touched object. The end is then sent to that one alone, so the first element gets a begin
// without an end.
TEST_F(TouchTest, OverlappingElementsBothBeginAndTheLaterOneEnds) {
    GUI().Delegation_Event_Touch_Begin(C_Both);
    EXPECT_EQ(GUI().Get_Touched_Object(), widget.Get_Child_By_Index(1));
    GUI().Delegation_Event_Touch_End(C_Both);
    EXPECT_EQ(Read_Journal(), (Lines{"begin cb 3", "event begin 3.0", "begin cb 3", "event begin 3.1", "click cb 3",
                                     "event end 3.1 in"}));
}

// The end event is still raised, marked "out", so a listener can finish what the begin started.
// The window gets no click either, although the touch ended inside it: the end belongs to the
// element that began.
TEST_F(TouchTest, AnEndOutsideCallsNoClickAndPlaysNoSound) {
    Both_Sounds_On();
    Touch(C_Only_First, C_Window_Only);
    EXPECT_EQ(Read_Journal(), (Lines{"sound", "begin cb 3", "event begin 3.0", "event end 3.0 out"}));
}

TEST_F(TouchTest, TheCaptureFlagLastsThroughTheEnd) {
    EXPECT_TRUE(GUI().Delegation_Event_Touch_Begin(C_Only_First));
    EXPECT_TRUE(GUI().Is_Touch_Captured());
    EXPECT_TRUE(GUI().Is_GUI_Touched());
    // Ends outside the element on purpose. The touched state falls with the end, but the capture
    // flag stays up and is cleared only by the next begin that hits nothing.
    GUI().Delegation_Event_Touch_End(C_Window_Only);
    EXPECT_TRUE(GUI().Is_Touch_Captured());
    EXPECT_FALSE(GUI().Is_GUI_Touched());

    // Outside every window: nothing is raised and both flags clear.
    Clear_Journal();
    EXPECT_FALSE(GUI().Delegation_Event_Touch_Begin({500, 400}));
    EXPECT_FALSE(GUI().Is_Touch_Captured());
    EXPECT_FALSE(GUI().Is_GUI_Touched());
    EXPECT_FALSE(GUI().Delegation_Event_Touch_End({500, 400}));
    EXPECT_TRUE(Read_Journal().empty());
}

// What a begin callback does to the windows must not change the walk that
// called it.
struct SDuringBegin {
    // The callback receives just the event data, so the objects it works on are handed over
    // through this global.
    GXWindow* pOther = nullptr;
    GXWindow* pHit = nullptr;
    TestWidget* pLate = nullptr;
};
SDuringBegin g_DuringBegin;

// Changes both things the running touch walk depends on: which window is active, and which
// children the touched window has.
void Open_Other_Window(const qv::SGUIEventData& data) {
    Note_Begin(data);
    qv::rootInternal.Get_GUIHandler().Set_Active_Window(g_DuringBegin.pOther, true);
    g_DuringBegin.pHit->Add_Child(g_DuringBegin.pLate);
    g_DuringBegin.pLate->Set_Visible(true);
}

// The late widget covers x 10..50, so the touch at (15, 20) lies on it as well. If the walk saw
// children added while it runs, a line "event begin 5.0" would appear.
TEST_F(TouchTest, ABeginCallbackMayActivateAndFillWindows) {
    GXWindow& other = New<GXWindow>();
    ASSERT_TRUE(Window(other, C_Scene_B, {300, 0}, {50, 50}));
    TestWidget& late = New<TestWidget>();
    ASSERT_TRUE(late.Setup({10, 10}, {{0, 0}}, {40, 40}));
    late.m_TagID = 5;
    // Has to be filled before the touch, as the callback follows these pointers without testing
    // them.
    g_DuringBegin = {&other, &window, &late};
    widget.m_pCallback_TouchBegin = Open_Other_Window;

    GUI().Delegation_Event_Touch_Begin(C_Only_First);

    EXPECT_EQ(Read_Journal(), (Lines{"begin cb 3", "event begin 3.0"}));
    EXPECT_EQ(GUI().Get_Touched_Object(), widget.Get_Child_By_Index(0));
    // The window chosen by the callback stays active. The walk must not set the touched window
    // active again after the callback returns.
    EXPECT_EQ(GUI().Get_Active_Window(), &other);
    // The widget's two elements plus the late one: the late widget did join the window, it just
    // took no part in this touch.
    EXPECT_EQ(window.Get_Configurables().Get_Numof_Elements(), 3);
    GUI().Delegation_Event_Touch_End(C_Only_First);
    // The global outlives the test, so the pointers into this test's objects are dropped.
    g_DuringBegin = {};
}

TEST_F(TouchTest, ElementsTakeTheWindowsZAboveItsOwn) {
    // Window 500 after the re-sort: widget 501, painted background 503.
    EXPECT_EQ(widget.Get_Child_By_Index(1)->Test_Get_All_Z_Data_As_StringList(), "m_BackgroundStatic.pSPRobj: 503\n");
    // Switched on just for this one call and off again straight after, as the flag sits on the
    // global root that other tests share.
    qv::rootInternal.m_ExtendedLogging = true;
    widget.Test_Print_All_Z_Data();
    qv::rootInternal.m_ExtendedLogging = false;
    const std::string testLog = Log(qv::CXInternalRoot::C_Log_Test);
    // One header line for the widget and then one line for each of its two elements. The lines are
    // equal because both elements stand at the same z.
    EXPECT_NE(
        testLog.find("GXConfigurableParent ID: 0\nm_BackgroundStatic.pSPRobj: 503\nm_BackgroundStatic.pSPRobj: 503\n"),
        std::string::npos)
        << testLog;
    EXPECT_EQ(widget.Get_Child_By_Index(0)->Get_Screen_Position().x, 10.0f);
    EXPECT_EQ(widget.Get_Child_By_Index(1)->Get_Screen_Position().x, 30.0f);
    // The window's move adds (100, 50) to the elements' screen positions: 30 becomes 130 across
    // and 10 becomes 60 up.
    window.Set_Screen_Position({100, 50});
    EXPECT_EQ(widget.Get_Child_By_Index(1)->Get_Screen_Position().x, 130.0f);
    EXPECT_EQ(widget.Get_Child_By_Index(1)->Get_Screen_Position().y, 60.0f);
    // The tiles stay in window coordinates: the batch node moved instead.
    EXPECT_EQ(widget.Get_Child_By_Index(1)->BackgroundStatic___Get()->Get_Sprite_From_Index(0)->position().x, 30.0f);
}

// One step of 92 leaves 108 of 200. A second step would show 16, and it would also save the grey
// as the colour to return to, so the second call must do nothing at all.
TEST_F(TouchTest, DisablingTwiceGreysOnce) {
    const qv::GXsystemPaintedRectangle* pBack = widget.Get_Child_By_Index(0)->BackgroundStatic___Get();
    widget.Set_Enabled(false);
    widget.Set_Enabled(false);
    EXPECT_EQ(pBack->Get_FillColor(), (qv::CXColor3B{108, 0, 0}));
    EXPECT_EQ(pBack->Get_OutlineColor(), (qv::CXColor3B{0, 0, 108}));
    widget.Set_Enabled(true);
    EXPECT_EQ(pBack->Get_FillColor(), C_Fill);
    EXPECT_EQ(pBack->Get_OutlineColor(), C_Border);
}

TEST_F(GUITest, WidgetsRefuseWhatTheyCannotHold) {
    TestWidget& tooMany = New<TestWidget>();
    // One position too many refuses the whole set-up: no child is made, not even the first ones
    // that would fit.
    EXPECT_FALSE(tooMany.Setup({0, 0}, std::vector<CXPoint>(33), {10, 10}));
    EXPECT_EQ(tooMany.Get_Child_Count(), 0);
    EXPECT_EQ(Main_Log_Since_Mark(), "Error - TestWidget::Setup()\n\n");

    TestWidget& widget = New<TestWidget>();
    ASSERT_TRUE(widget.Setup({5, 5}, {{0, 0}, {10, 0}}, {10, 10}));
    // The children are made once, during Setup. A later request is refused, so the count stays at
    // two and valid indices are 0 and 1; others give null instead of reading past the end.
    EXPECT_FALSE(widget.Create_Children(1));
    EXPECT_EQ(widget.Get_Child_By_Index(-1), nullptr);
    EXPECT_EQ(widget.Get_Child_By_Index(2), nullptr);
    EXPECT_NE(widget.Get_Child_By_Index(1), nullptr);
    // No window holds it: the position stays.
    widget.Set_Local_Position({50, 50});
    EXPECT_EQ(widget.Get_Local_Position().x, 5.0f);

    GXWindow& first = New<GXWindow>();
    GXWindow& second = New<GXWindow>();
    ASSERT_TRUE(Window(first, C_Scene_B, {0, 0}, {100, 100}));
    ASSERT_TRUE(Window(second, C_Scene_B, {0, 0}, {100, 100}));
    EXPECT_EQ(first.Add_Child(&widget), &widget);
    // A widget belongs to one window at a time. The second window refuses it with null and the
    // first stays its parent.
    EXPECT_EQ(second.Add_Child(&widget), nullptr);
    EXPECT_EQ(widget.Get_Parent_Window(), &first);
}

TEST_F(GUITest, WindowSetUpRefusals) {
    GXWindow& zero = New<GXWindow>();
    // A width or height of 0 or less does not fail the set-up; each is replaced by 32.
    ASSERT_TRUE(Window(zero, C_Scene_B, {10, 10}, {0, -5}));
    EXPECT_EQ(zero.Get_Size().width, 32.0f);
    EXPECT_EQ(zero.Get_Size().height, 32.0f);

    Mark_Logs();
    // The window is already set up, so the second call must leave it alone: position (10, 10) is
    // kept and no second id is given out.
    EXPECT_FALSE(Window(zero, C_Scene_B, {50, 50}, {60, 60}));
    EXPECT_EQ(Main_Log_Since_Mark(), "Error - GXGUIHandler::Setup_Window() - new_obj->Setup()\n\n");
    EXPECT_EQ(zero.Get_Screen_Position().x, 10.0f);
    EXPECT_EQ(GUI().Get_Object_Pointer_From_ID(1), nullptr);
}

TEST_F(GUITest, WithoutASheetEveryWindowIsRefusedAndTheLineWrittenOnce) {
    // Releasing and setting up again gives a handler that has not been told its sheet. The logs
    // are marked afterwards, so the lines of the release do not count.
    ASSERT_TRUE(GUI().Release());
    ASSERT_TRUE(GUI().Setup());
    Mark_Logs();
    GXWindow& window = New<GXWindow>();
    EXPECT_FALSE(Window(window, C_Scene_B, {0, 0}, {50, 50}));
    EXPECT_FALSE(Window(window, C_Scene_B, {0, 0}, {50, 50}, true));
    EXPECT_EQ(GUI().Create_Configurable({0, 0}), nullptr);
    EXPECT_EQ(GUI().Create_systemStaticLabel("A"), nullptr);
    EXPECT_FALSE(window.Is_Ready_To_Use());
    // Four requests are refused above, two for windows, one for an element and one for a label,
    // but the log holds the line a single time.
    EXPECT_EQ(Main_Log_Since_Mark(), qv::GXGUIHandler::C_Missing_Sheet_Line);
}

TEST_F(GUITest, AFailedSetUpTakesItsOutlineOffTheGUILayer) {
    // A sheet id that names no texture: the outline is made, the batch is not.
    EXPECT_FALSE(GUI().Set_Texture(99));
    stage::Node* pLayer = qv::Media_Layer_Node(qv::E_LAYER_INDEX_GUI);
    const std::size_t before = pLayer->child_count();
    GXWindow& window = New<GXWindow>();
    EXPECT_FALSE(Window(window, C_Scene_B, {0, 0}, {50, 50}));
    // The outline was already on the shared layer when the batch failed. It has to be taken off
    // again, or each failed window would leave a node behind.
    EXPECT_EQ(pLayer->child_count(), before);
    EXPECT_EQ(window.Get_Outline_Node(), nullptr);
    EXPECT_EQ(Main_Log_Since_Mark(), "Error - GXGUIHandler::Setup_Window() - new_obj->Setup()\n\n");
}

TEST_F(GUITest, TheFacadeSetsUpWindows) {
    GXWindow& window = New<GXWindow>();
    EXPECT_TRUE(
        qv::root.GUI.Init_Window(window, C_Scene_B, {20, 30}, {64, 48}, true, C_Looks, 200, C_Fill, C_Border, 3));
    EXPECT_TRUE(window.Is_Painted());
    EXPECT_EQ(window.Get_Background_Color(), C_Fill);
    // The new colour must reach the painted rectangle that is on screen, not just the value the
    // window reports.
    window.Set_Background_Color({1, 2, 3});
    EXPECT_EQ(window.Get_Painted_Rectangle()->Get_FillColor(), (qv::CXColor3B{1, 2, 3}));
    EXPECT_EQ(window.Get_Painted_Rectangle()->Get_Outline_Width(), 3);
}

TEST_F(GUITest, ReleaseReportsItsCountsBeforeTheRootsLine) {
    GXWindow& window = New<GXWindow>();
    ASSERT_TRUE(Window(window, C_Scene_B, {0, 0}, {100, 100}, true));
    TestWidget& widget = New<TestWidget>();
    ASSERT_TRUE(widget.Setup({0, 0}, {{0, 0}, {20, 0}}, {10, 10}));
    // This label is given to no element, yet it has to appear in the counts as deleted: the
    // handler frees what it made itself.
    ASSERT_NE(GUI().Create_systemStaticLabel("Ab"), nullptr);
    window.Add_Child(&widget);

    ASSERT_TRUE(qv::rootInternal.Release());

    // Three painted rectangles: one is the window's own background, the other two belong to the
    // widget's elements.
    const std::string summary =
        "GUI - Configurable new/delete: 2/2\n"
        "GUI - systemStaticLabel new/delete: 1/1\n"
        "GUI - systemPaintedRectangle new/delete: 3/3\n"
        "GUI - ConfigurableParent setup/release: 1/1\n\n"
        "GUI - WindowParentWindow setup/release: 1/1\n\n";
    const std::string log = Main_Log_Since_Mark();
    // Summary and success line are searched as one string, which proves that the report stands
    // directly before the root's line with nothing in between.
    EXPECT_NE(log.find(summary + "Success - Release GUIHandler\n\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error - GUI"), std::string::npos);
    EXPECT_FALSE(widget.Is_Ready_To_Use());
    EXPECT_FALSE(window.Is_Ready_To_Use());
}

TEST_F(GUITest, APairThatDiffersGetsItsLine) {
    // The report works from the counters it is handed, so a mismatch can be shown without really
    // leaking a widget.
    qv::SGUICounters counters;
    counters.m_ConfigurableParent_setup = 4;
    counters.m_ConfigurableParent_release = 3;
    qv::GXGUIHandler::Write_Release_Report(counters);
    const std::string line = "Error - GUI - m_ConfigurableParent_setup != m_ConfigurableParent_release - 4/3\n\n";
    // The main log gets the full report and the error line after it, the error log the error line
    // alone.
    EXPECT_EQ(Main_Log_Since_Mark(),
              "GUI - Configurable new/delete: 0/0\n"
              "GUI - systemStaticLabel new/delete: 0/0\n"
              "GUI - systemPaintedRectangle new/delete: 0/0\n"
              "GUI - ConfigurableParent setup/release: 4/3\n\n"
              "GUI - WindowParentWindow setup/release: 0/0\n\n" +
                  line);
    EXPECT_EQ(Main_Error_Log_Since_Mark(), line);
}

TEST_F(GUITest, ATabWindowShowsOneChildAndSwitchesByItsHeaders) {
    Write_Font("tiny");
    qv::CXID font = -1;
    ASSERT_TRUE(qv::rootInternal.Get_FontHandler().Create_Font(font, "tiny.fnt"));
    qv::GXWindowParent& tab = New<qv::GXWindowParent>();
    // Header cells: 0 (16 x 16) inactive, 1 (16 x 4) active.
    ASSERT_TRUE(GUI().Setup_WindowParent(tab, C_Scene_B, {0, 0}, {100, 100}, {2, 0, 1}, 255, C_Fill, C_Border, 1));
    EXPECT_EQ(tab.Get_Size().height, 116.0f);
    GXWindow* pages[2] = {&New<GXWindow>(), &New<GXWindow>()};
    for (GXWindow* pPage : pages) {
        GXWindow& page = *pPage;
        ASSERT_TRUE(Window(page, C_Scene_B, {0, 0}, {100, 100}));
        page.Set_Local_Position({0, 0});
        // The page added last becomes the active child, so after the loop the second page is
        // showing.
        ASSERT_TRUE(tab.Add_Child(&page, font, "TAB"));
    }
    // A page can be added once. A repeat is refused even with a different header text.
    EXPECT_FALSE(tab.Add_Child(pages[0], font, "AGAIN"));
    ASSERT_TRUE(Activate(screenB));
    EXPECT_EQ(GUI().Get_Active_WindowParent(), &tab);
    EXPECT_EQ(tab.Get_Active_Child(), pages[1]);
    EXPECT_FALSE(pages[0]->Is_Visible());
    EXPECT_TRUE(pages[1]->Is_Visible());

    // The headers are the top 16 of the tab window, 16 wide each.
    EXPECT_TRUE(GUI().Delegation_Event_Touch_Begin({8, 108}));
    GUI().Delegation_Event_Touch_End({8, 108});
    EXPECT_EQ(tab.Get_Active_Child(), pages[0]);
    EXPECT_TRUE(pages[0]->Is_Visible());
    EXPECT_FALSE(pages[1]->Is_Visible());
    // The active window is the page, not the tab window around it, so switching tabs also moves
    // the activation to the page now shown.
    EXPECT_EQ(GUI().Get_Active_Window(), pages[0]);
}

}  // namespace
}  // namespace gui_test
