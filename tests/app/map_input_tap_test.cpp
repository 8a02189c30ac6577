// Taps on the map through the fifteen rules, and the map's touch callbacks around them.
#include <optional>

#include "stage/input.h"

#include "app/QVCallbacks.h"
#include "app/QVMapCallbacks.h"
#include "tests/app/map_input_fixture.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXPoint;
using qv::CXRowCol;
using qv::GOID;

// Sends taps to the map at three depths: straight into On_Event_Tile_Activated, through the touch
// callbacks with a filled event, and as touches injected on the screen. A table sets up one of the
// four start states below, taps one tile and compares selection, movement mode, camera, windows
// and chosen attack with the row. The remaining tests cover what blocks a tap: a drag, an open
// preview, another screen, a computer player in control or a window under the finger. They share
// the global application, so those that set a blocking state in it have to mind what it leaves for
// the next step.
enum class E_BEFORE { NOTHING, A_SELECTED, A_MOVING, S_SELECTED };

// One row holds the start state, the tapped tile and then the expected results.
struct STapCase {
    const char* name;
    E_BEFORE before;
    CXRowCol tap;
    int active;  // -1: nothing selected
    bool movementMode;
    // This id outlives movement mode: after rule 2 the mode is off and the id is still kA. It
    // therefore cannot be used to tell whether a unit is being moved.
    GOID movingUnit;
    // When false, the active tile must still be the one set before the tap.
    bool tileActivated;
    bool centred;
    std::optional<GOID> settlementWindow;  // the settlement whose window opened
    bool attackChosen;
    // Left empty where the row makes no statement about A's tile; it does not mean that A is gone.
    std::optional<CXRowCol> tileOfA;
};

class MapInputTapTest : public MapInputTest {};

TEST_F(MapInputTapTest, EveryRuleOfTheTable) {
    // The same -1 stands for no moving unit and for no settlement window.
    const GOID none = static_cast<GOID>(-1);
    const STapCase cases[] = {
        // name, before, tap, active, mode, moving, tile activated, centred, window, attack, tile of A
        {"1 empty tile, no mode", E_BEFORE::A_SELECTED, tNextToA, -1, false, kA, true, false, {}, false, {}},
        {"2 movable tile", E_BEFORE::A_MOVING, tNextToA, kA, false, kA, true, false, {}, false, tNextToA},
        {"3 neither movable nor attackable", E_BEFORE::A_MOVING, tFar, -1, false, kA, true, false, {}, false, tA},
        {"5 enemy in reach", E_BEFORE::A_MOVING, tE, kA, true, kA, false, false, {}, true, tA},
        {"6 own settlement, nothing active", E_BEFORE::NOTHING, tS, kS, false, none, true, true, kS, false, {}},
        {"7 own settlement while moving", E_BEFORE::A_MOVING, tS, kS, false, kA, true, true, kS, false, tA},
        {"7 own settlement, another selected", E_BEFORE::S_SELECTED, tS, kS, false, none, true, true, kS, false, {}},
        {"8 foreign settlement, nothing active", E_BEFORE::NOTHING, tT, kT, false, none, true, false, {}, false, {}},
        {"9 own unit, nothing active", E_BEFORE::NOTHING, tA, kA, true, kA, true, false, {}, false, {}},
        {"10 enemy unit, nothing active", E_BEFORE::NOTHING, tE, kE, false, none, true, false, {}, false, {}},
        {"11 the moving unit again", E_BEFORE::A_MOVING, tA, kA, false, kA, true, false, {}, false, {}},
        {"12 the selected unit again", E_BEFORE::A_SELECTED, tA, kA, true, kA, true, false, {}, false, {}},
        {"13 another own unit", E_BEFORE::A_MOVING, tB, kB, true, kB, true, false, {}, false, {}},
        {"13 own unit while a settlement is selected", E_BEFORE::S_SELECTED, tB, kB, true, kB, true, false, {}, false, {}},
        {"14 foreign settlement while moving", E_BEFORE::A_MOVING, tT, kT, false, kA, true, false, {}, false, {}},
        {"15 enemy in sight out of reach", E_BEFORE::A_MOVING, tG, kG, false, kA, true, false, {}, false, {}},
        // Hidden: the tile is selected, the enemy is not, and movement mode stays.
        {"15 enemy out of sight", E_BEFORE::A_MOVING, tF, kA, true, kA, true, false, {}, false, {}},
        {"15 neutral unit", E_BEFORE::A_MOVING, tN, kN, false, kA, true, false, {}, false, {}},
    };
    const CXPoint cameraBefore(333.0f, 222.0f);
    for (const STapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rule 2 really moves A, so each row starts from a rebuilt game.
        Build_Game();
        switch (c.before) {
            case E_BEFORE::NOTHING: break;
            case E_BEFORE::A_SELECTED: ASSERT_TRUE(Game().Activate_GameObject(kA, false)); break;
            case E_BEFORE::A_MOVING: Select_Moving(kA); break;
            case E_BEFORE::S_SELECTED: ASSERT_TRUE(Game().Activate_GameObject(kS, false)); break;
        }
        // Set by hand after the selection, so that the start value is known. A_SELECTED gets kA
        // although movement mode is off, which is why the row for rule 1 expects kA to remain.
        APP.m_MovingUnit = c.before == E_BEFORE::NOTHING || c.before == E_BEFORE::S_SELECTED ? none : kA;
        APP.m_BuildingInfo_GOID = none;
        const CXRowCol tileBefore(0, 0);
        // No row taps (0,0), so finding it afterwards proves that the tap left the active tile
        // alone.
        Map().Set_Active_Tile(tileBefore);
        Map().Set_Camera_Position(cameraBefore);

        APP.On_Event_Tile_Activated(c.tap);

        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(APP.m_MovementMode, c.movementMode);
        EXPECT_EQ(APP.m_MovingUnit, c.movingUnit);
        // The movable tiles are filled exactly while movement mode is on; a leftover list would
        // let a later tap act on old markers.
        EXPECT_EQ(APP.m_MovableTiles.empty(), !c.movementMode);
        EXPECT_EQ(Map().Get_Active_Tile(), c.tileActivated ? c.tap : tileBefore);
        // The battle preview moves the camera its own way.
        if (!c.attackChosen) {
            const CXPoint camera = Renderer().Get_Camera_Position();
            // Only taps on the human's own settlement centre the camera. The other rows must leave
            // it at the point set above.
            const CXPoint expectedCamera = c.centred ? Centre(c.tap) : cameraBefore;
            EXPECT_FLOAT_EQ(camera.x, expectedCamera.x);
            EXPECT_FLOAT_EQ(camera.y, expectedCamera.y);
        }
        // A row without a window demands that the id is still the -1 set before the tap, so a
        // window opened by mistake fails here.
        EXPECT_EQ(APP.m_BuildingInfo_GOID, c.settlementWindow.value_or(none));
        EXPECT_EQ(APP.m_AttackChosen, c.attackChosen);
        if (c.attackChosen) {
            EXPECT_EQ(APP.m_Defender, kE);
        }
        if (c.tileOfA) {
            EXPECT_EQ(Unit(kA).m_Tile, *c.tileOfA);
        }
    }
}

TEST_F(MapInputTapTest, AnEmptyAttackableTileChangesNothing) {
    Select_Moving(kA);
    // An enemy that has just left its tile leaves the tile attackable until the markers change.
    APP.m_AttackableTiles.push_back(tNextToA);
    // The tile next to A could also be in the movable list, and the tap would then be a move.
    // Emptying the list leaves only the attackable entry to decide.
    APP.m_MovableTiles.clear();
    Map().Set_Active_Tile(tA);
    APP.On_Event_Tile_Activated(tNextToA);
    EXPECT_EQ(Active(), static_cast<int>(kA));
    EXPECT_TRUE(APP.m_MovementMode);
    EXPECT_EQ(Map().Get_Active_Tile(), tA);
    EXPECT_EQ(Unit(kA).m_Tile, tA);
}

// Three taps on A switch the mode on, off and on again, while A stays selected after the second.
TEST_F(MapInputTapTest, TappingTheSelectedUnitSwitchesMovementModeOffAndOn) {
    APP.On_Event_Tile_Activated(tA);
    EXPECT_TRUE(APP.m_MovementMode);
    APP.On_Event_Tile_Activated(tA);
    EXPECT_FALSE(APP.m_MovementMode);
    EXPECT_EQ(Active(), static_cast<int>(kA));
    // The drawn hexagons must follow the flag: their batch is empty when the mode is off and
    // filled when it is on.
    EXPECT_TRUE(qv::root.GameGFXExtrasHandler.Get_MoveAttack_HexagonMarkers().m_pSpriteBatch_Bottom->children().empty());
    APP.On_Event_Tile_Activated(tA);
    EXPECT_TRUE(APP.m_MovementMode);
    EXPECT_FALSE(qv::root.GameGFXExtrasHandler.Get_MoveAttack_HexagonMarkers().m_pSpriteBatch_Bottom->children().empty());
}

// A tap that meets any of these is ignored apart from closing the two heal windows.
TEST_F(MapInputTapTest, IgnoredTapsOnlyCloseTheHealWindows) {
    struct SIgnored {
        const char* name;
        // Plain function pointers are enough, because the lambdas capture nothing and reach the
        // application and windows as globals.
        void (*apply)();
        void (*undo)();
    };
    const SIgnored cases[] = {
        {"dragged", [] { APP.m_MapDragged = true; }, [] { APP.m_MapDragged = false; }},
        {"battle preview open", [] { qv::win_S4_WDoBattle.Set_Visible(true); },
         [] { qv::win_S4_WDoBattle.Set_Visible(false); }},
        {"another screen", [] { ASSERT_TRUE(Activate(qv::ss2mainmenu)); }, [] { ASSERT_TRUE(Activate(qv::ss4gameplay)); }},
    };
    for (const SIgnored& c : cases) {
        SCOPED_TRACE(c.name);
        // B's tile is made active, so a tap on A that was wrongly accepted would show as a change
        // of the active tile.
        Map().Set_Active_Tile(tB);
        // Both windows are opened before the blocking state is applied, since closing them is the
        // one effect an ignored tap still has.
        qv::win_S4_WHealUnit_EXP.Set_Visible(true);
        qv::win_S4_WHealUnit_REC.Set_Visible(true);
        c.apply();
        APP.On_Event_Tile_Activated(tA);
        EXPECT_FALSE(qv::win_S4_WHealUnit_EXP.Is_Visible());
        EXPECT_FALSE(qv::win_S4_WHealUnit_REC.Is_Visible());
        EXPECT_EQ(Active(), -1);
        EXPECT_FALSE(APP.m_MovementMode);
        EXPECT_EQ(Map().Get_Active_Tile(), tB);
        // The state would otherwise block the later rows as well, and they would pass for the
        // wrong reason.
        c.undo();
    }
}

TEST_F(MapInputTapTest, ADragThenReleaseIsNoTapUntilTheNextTouchBegins) {
    qv::SWMEventData event;
    event.tile = tA;
    qv::CallBack_WM__TouchBegin(event);
    // The event names the same tile throughout, so the flag set here is the only thing that makes
    // the release differ from a tap. The release does not clear it; the next TouchBegin does.
    qv::CallBack_WM__TouchDragMove(event);
    EXPECT_TRUE(APP.m_MapDragged);
    qv::CallBack_WM__TouchEnd(event);
    EXPECT_EQ(Active(), -1);
    qv::CallBack_WM__TouchBegin(event);
    EXPECT_FALSE(APP.m_MapDragged);
    qv::CallBack_WM__TouchEnd(event);
    EXPECT_EQ(Active(), static_cast<int>(kA));
}

TEST_F(MapInputTapTest, NoTapReachesTheMapWhileTheComputerPlayerHasControl) {
    APP.m_aiPhysicalBODY.Begin_GameControl();
    ASSERT_TRUE(APP.m_aiPhysicalBODY.Is_GameControl_Active());
    qv::SWMEventData event;
    event.tile = tA;
    // The end of a touch is what raises the tap, so this one callback is enough to test the block.
    qv::CallBack_WM__TouchEnd(event);
    EXPECT_EQ(Active(), -1);
    EXPECT_FALSE(APP.m_MovementMode);
    // Control is handed back because the application is shared with the tests that follow.
    APP.m_aiPhysicalBODY.End_GameControl();
}

TEST_F(MapInputTapTest, OffTheGameplayScreenTheMapCallbacksLeaveTheDragFlag) {
    ASSERT_TRUE(Activate(qv::ss2mainmenu));
    qv::SWMEventData event;
    // Both directions are tried: a drag must not set the flag, and the beginning of a touch must
    // not clear it.
    APP.m_MapDragged = false;
    qv::CallBack_WM__TouchDragMove(event);
    EXPECT_FALSE(APP.m_MapDragged);
    APP.m_MapDragged = true;
    qv::CallBack_WM__TouchBegin(event);
    EXPECT_TRUE(APP.m_MapDragged);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(MapInputTapTest, TheZoomCallbacksStepTheZoomAndCloseTheTip) {
    // The map layer learns the frame time in its own update.
    Step_Milliseconds(16);
    const float start = Renderer().Get_GameLayer_Scale();
    qv::win_S4_WTutorTip.Set_Visible(true);
    qv::CallBack_GUI___ss4gameplay__ZoomIn(qv::SGUIEventData());
    EXPECT_FALSE(qv::win_S4_WTutorTip.Is_Visible());
    const float zoomedIn = Renderer().Get_GameLayer_Scale();
    EXPECT_GT(zoomedIn, start);
    qv::CallBack_GUI___ss4gameplay__ZoomOut(qv::SGUIEventData());
    // Only the direction of the step is checked, not that zooming out returns exactly to the
    // start.
    EXPECT_LT(Renderer().Get_GameLayer_Scale(), zoomedIn);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(MapInputTapTest, ATouchOnAWindowKeepsTheDragFlagButClosesTheHealAndTipWindows) {
    qv::GXWindow& bar = qv::win_S4_WMainTop;
    bar.Set_Visible(true);
    // Read after the bar is shown. The middle of this rectangle is then a point that surely lies
    // on the window.
    const qv::CXRect area = bar.Get_Screen_Rect();
    const stage::Vec2 centre{area.origin.x + area.size.width / 2.0f, area.origin.y + area.size.height / 2.0f};
    stage::input().inject_touches_began({{1, centre}});
    // Injected touches are handled in the next frame, so the capture can only be asked for after
    // this step.
    Step_Milliseconds(16);
    ASSERT_TRUE(qv::rootInternal.Get_GUIHandler().Is_Touch_Captured());
    // Set to true so that a TouchBegin which cleared the flag despite the captured touch would be
    // noticed.
    APP.m_MapDragged = true;
    for (qv::GXWindow* pWindow : {&qv::win_S4_WHealUnit_EXP, &qv::win_S4_WHealUnit_REC, &qv::win_S4_WTutorTip}) {
        pWindow->Set_Visible(true);
    }
    qv::CallBack_WM__TouchBegin(qv::SWMEventData());
    EXPECT_TRUE(APP.m_MapDragged);
    for (qv::GXWindow* pWindow : {&qv::win_S4_WHealUnit_EXP, &qv::win_S4_WHealUnit_REC, &qv::win_S4_WTutorTip}) {
        EXPECT_FALSE(pWindow->Is_Visible());
    }
    // Its end on the window is no tap on the map.
    stage::input().inject_touches_ended({{1, centre}});
    Step_Milliseconds(16);
    EXPECT_EQ(Active(), -1);
    bar.Set_Visible(false);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(MapInputTapTest, ATouchOnTheScreenReachesTheTileUnderIt) {
    Show_Only_The_Bars();
    // The camera looks at the centre of the tile: the middle of the screen is on it.
    Map().Set_Camera_Position(Centre(tA));
    // (400, 240) is the middle of the 800 by 480 screen, so this touch runs through the conversion
    // from screen to tile that the tests with a filled event leave out.
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);
    EXPECT_EQ(Active(), static_cast<int>(kA));
    EXPECT_TRUE(APP.m_MovementMode);
    EXPECT_EQ(Map().Get_Active_Tile(), tA);
}

}  // namespace
}  // namespace app_test
