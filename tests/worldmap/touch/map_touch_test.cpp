/*
 * Sends touches through a launched program to a hexagon map and checks the picked tile, the hooks
 * called and the camera's place. Hooks append to one global list, which the fixture clears before
 * each test, so the order of calls can be compared as well as their data. Most touches take the
 * program's full input path, while the pinch and the map without a renderer are called directly.
 * Expected positions are worked out from the camera at that moment, so a screen point computed
 * before a scroll is out of date after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/AppGameLayer.h"
#include "tests/platform/platform_fixture.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/CXWorldmapHandler.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace {

using qv::CXPoint;
using qv::CXRowCol;

enum class E_HOOK { BEGIN, END, DRAG };

// The event data is held by value, so a call can still be examined after the touch has ended.
struct SHookCall {
    E_HOOK what;
    qv::SWMEventData data;
};

// The hooks are free functions without access to the fixture, so their log has to be global.
std::vector<SHookCall> g_Hooks;

void On_Begin(const qv::SWMEventData& d) { g_Hooks.push_back({E_HOOK::BEGIN, d}); }
void On_End(const qv::SWMEventData& d) { g_Hooks.push_back({E_HOOK::END, d}); }
void On_Drag(const qv::SWMEventData& d) { g_Hooks.push_back({E_HOOK::DRAG, d}); }

// The GUI handler's two flags, set by the test.
class TouchMap : public qv::CXWorldmapHexa2D {
public:
    bool captured = false;
    bool guiTouched = false;

protected:
    bool Is_GUI_Touch_Captured() const override { return captured; }
    bool Is_GUI_Touched() const override { return guiTouched; }
};

// A launched program with a 4 x 5 map of 98 x 98 tiles (392 x 441) under a
// camera at (200, 200), scale 1: screen (400, 240) shows map (200, 200).
class MapTouch : public qv_test::LaunchedFixture {
protected:
    void SetUp() override {
        LaunchedFixture::SetUp();
        g_Hooks.clear();
        auto owned = std::make_unique<TouchMap>();
        ASSERT_TRUE(owned->Setup(0, 0, 0, 0, 0, qv::CXSize(98.0f, 98.0f), CXPoint(0.0f, 0.0f)));
        ASSERT_TRUE(owned->Allocate_Memory(qv::CXRowsCols(4, 5)));
        owned->Attach_Renderer(std::make_unique<qv::CXWorldmap2DRendererHexa>());
        owned->Set_TouchBegin_Hook(On_Begin);
        owned->Set_TouchEnd_Hook(On_End);
        owned->Set_TouchDragMove_Hook(On_Drag);
        // The raw pointer is taken before release() empties the unique_ptr; the tests reach the
        // map through it from then on.
        map = owned.get();
        ASSERT_TRUE(qv::rootInternal.Get_WorldmapHandler().Add_Child(owned.release()));
        ASSERT_NE(pAppGameLayer, nullptr);
        pAppGameLayer->Set_GameLayer_Scale(1.0f);
        pAppGameLayer->Set_Camera_Position(200.0f, 200.0f);
    }

    // Inverse of the touch conversion at scale 1 only, with (400, 240) as the screen's middle. It
    // reads the live camera, so call it again after any scroll.
    static stage::Vec2 Screen_Of(const CXPoint& mapPoint) {
        return {mapPoint.x - pAppGameLayer->Get_Camera_X() + 400.0f,
                mapPoint.y - pAppGameLayer->Get_Camera_Y() + 240.0f};
    }
    // Begin and end share one touch id and one point, so no drag comes between them.
    static void Tap(stage::Vec2 p) {
        Began({{1, p}});
        Ended({{1, p}});
    }
    CXPoint Camera() const { return map->Get_Renderer()->Get_Camera_Position(); }
    std::vector<E_HOOK> Hook_Kinds() const {
        std::vector<E_HOOK> kinds;
        for (const SHookCall& call : g_Hooks) kinds.push_back(call.what);
        return kinds;
    }

    TouchMap* map = nullptr;
};

TEST_F(MapTouch, ATapPicksTheTileUnderTheFingerAndCallsBothHooks) {
    const CXPoint centre = map->Get_Tile_Mid_Position_LUP(CXRowCol(2, 3));
    Tap(Screen_Of(centre));
    ASSERT_EQ(Hook_Kinds(), (std::vector<E_HOOK>{E_HOOK::BEGIN, E_HOOK::END}));
    // The begin reports the tile picked before, the end the tile just picked.
    EXPECT_EQ(g_Hooks[0].data.tile, CXRowCol(-1, 0));
    EXPECT_EQ(g_Hooks[1].data.tile, CXRowCol(2, 3));
    for (const SHookCall& call : g_Hooks) {
        EXPECT_FLOAT_EQ(call.data.point.x, centre.x);
        EXPECT_FLOAT_EQ(call.data.point.y, centre.y);
    }
    EXPECT_EQ(map->Get_Last_Picked_Tile(), CXRowCol(2, 3));
    // The begin point is kept in screen units, unlike the points handed to the hooks.
    EXPECT_FLOAT_EQ(map->Get_Touch_Begin_Point().x, Screen_Of(centre).x);
}

TEST_F(MapTouch, ScreenPointsGoThroughTheCameraAndTheScale) {
    pAppGameLayer->Set_GameLayer_Scale(0.5f);
    // The point is 100 units right of and 100 above the screen's middle; at scale 0.5 that is 200
    // map units each way, giving (400, 0).
    const CXPoint p = map->Convert_Touch_Point_To_CameraAndLayer_Space(CXPoint(500.0f, 140.0f));
    EXPECT_FLOAT_EQ(p.x, 200.0f + 100.0f / 0.5f);
    EXPECT_FLOAT_EQ(p.y, 200.0f - 100.0f / 0.5f);
    // A tap is picked at the same map point.
    const CXPoint centre = map->Get_Tile_Mid_Position_LUP(CXRowCol(1, 1));
    // Screen_Of leaves out the scale, so the offset from the camera is halved here by hand.
    Tap({400.0f + (centre.x - 200.0f) * 0.5f, 240.0f + (centre.y - 200.0f) * 0.5f});
    EXPECT_EQ(map->Get_Last_Picked_Tile(), CXRowCol(1, 1));
}

TEST_F(MapTouch, ATouchTheGUITookNeitherPicksNorScrolls) {
    map->captured = true;
    Began({{1, {400.0f, 240.0f}}});
    // The finger travels 200 units in all, far beyond the 40 that start a scroll, so only the
    // capture holds the camera still.
    Moved({{1, {300.0f, 240.0f}}});
    Moved({{1, {200.0f, 240.0f}}});
    Ended({{1, {200.0f, 240.0f}}});
    EXPECT_TRUE(g_Hooks.empty());
    // Row -1 is the value before any tile has been picked.
    EXPECT_EQ(map->Get_Last_Picked_Tile(), CXRowCol(-1, 0));
    EXPECT_FLOAT_EQ(Camera().x, 200.0f);
}

TEST_F(MapTouch, TheMinimapAreaTakesNoHookButADragFromThereScrolls) {
    // The rectangle is in screen units, and both ends of the touch lie in it, so neither begin nor
    // end calls its hook. The drag covers 50 units, which moves the camera from 200 to 250.
    map->Set_Blocked_Rects({qv::CXRect(600.0f, 0.0f, 200.0f, 150.0f)});
    Began({{1, {700.0f, 100.0f}}});
    Moved({{1, {650.0f, 100.0f}}});
    Ended({{1, {650.0f, 100.0f}}});
    EXPECT_EQ(Hook_Kinds(), std::vector<E_HOOK>{E_HOOK::DRAG});
    EXPECT_FLOAT_EQ(Camera().x, 250.0f);
    EXPECT_EQ(map->Get_Last_Picked_Tile(), CXRowCol(-1, 0));
}

TEST_F(MapTouch, ScrollingStartsAtFortyUnitsWithTheMovesOwnDelta) {
    Began({{1, {400.0f, 240.0f}}});
    // 39 units are one short of the limit, so the camera stays and only the begin is reported.
    Moved({{1, {439.0f, 240.0f}}});
    EXPECT_FLOAT_EQ(Camera().x, 200.0f);
    EXPECT_TRUE(Hook_Kinds() == std::vector<E_HOOK>{E_HOOK::BEGIN});
    // The total is now 41, but this move adds only 2, so the camera goes from 200 to 198.
    Moved({{1, {441.0f, 240.0f}}});
    // The map follows the finger by this move only, not by the 41 units.
    EXPECT_FLOAT_EQ(Camera().x, 198.0f);
    // The drag point is 441 - 400 + 200 = 241; with the moved camera it would be 239.
    ASSERT_EQ(Hook_Kinds(), (std::vector<E_HOOK>{E_HOOK::BEGIN, E_HOOK::DRAG}));
    // Converted before the camera moved.
    EXPECT_FLOAT_EQ(g_Hooks[1].data.point.x, 241.0f);
    // The distance is taken from truncated offsets: 39.9 is still below.
    Began({{1, {400.0f, 240.0f}}});
    Moved({{1, {439.9f, 240.0f}}});
    EXPECT_FLOAT_EQ(Camera().x, 198.0f);
    // Diagonal: 24 and 32 make 40.
    Began({{1, {400.0f, 240.0f}}});
    // 576 + 1024 = 1600, exactly 40 squared, so reaching the limit is enough to scroll.
    Moved({{1, {424.0f, 272.0f}}});
    EXPECT_NE(Camera().y, 200.0f);
}

TEST_F(MapTouch, ScrollingPastTheEdgeStopsAtTheMapRectangle) {
    pAppGameLayer->Set_GameLayer_Scale(0.5f);
    Began({{1, {400.0f, 240.0f}}});
    // Even taken one to one, 300 and 220 units exceed the 200 between the camera and the edge, so
    // both axes stop at 0.
    Moved({{1, {700.0f, 460.0f}}});
    EXPECT_FLOAT_EQ(Camera().x, 0.0f);
    EXPECT_FLOAT_EQ(Camera().y, 0.0f);
    // The way back is 600 and 450 units, more than the map's 392 and 441, so the camera stops at
    // the far corner.
    Moved({{1, {100.0f, 10.0f}}});
    EXPECT_FLOAT_EQ(Camera().x, map->Get_Map_Pixel_Size().width);
    EXPECT_FLOAT_EQ(Camera().y, map->Get_Map_Pixel_Size().height);
}

TEST_F(MapTouch, ADraggedTouchStillPicksAtItsEnd) {
    const CXPoint centre = map->Get_Tile_Mid_Position_LUP(CXRowCol(0, 0));
    Began({{1, {400.0f, 240.0f}}});
    Moved({{1, {460.0f, 240.0f}}});
    // Computed after the first move, which has already shifted the camera by 60.
    const stage::Vec2 end = Screen_Of(centre);
    Moved({{1, end}});
    // The move to the end point scrolled the map again, so the tile's centre has a new screen
    // position.
    Ended({{1, Screen_Of(centre)}});
    ASSERT_FALSE(g_Hooks.empty());
    EXPECT_EQ(g_Hooks.back().what, E_HOOK::END);
    EXPECT_EQ(g_Hooks.back().data.tile, CXRowCol(0, 0));
}

TEST_F(MapTouch, PointsWhereNoHexagonLiesPickNothing) {
    // Tile positions are upper left corners with y pointing up. Columns are staggered by 49 units,
    // which leaves half-tile gaps inside the map rectangle, above odd columns and below even ones.
    const CXPoint odd = map->Get_Tile_Position_LUP(CXRowCol(0, 1));
    const CXPoint even = map->Get_Tile_Position_LUP(CXRowCol(3, 0));
    const CXPoint misses[] = {
        CXPoint(odd.x + 49.0f, odd.y + 20.0f),   // above the top tile of an odd column
        CXPoint(even.x + 49.0f, even.y - 120.0f),  // below the bottom tile of an even column
        CXPoint(1.0f, map->Get_Map_Pixel_Size().height - 2.0f),  // left of the outer hexagon's corner
    };
    // A real pick comes first, so that the misses can be seen to leave it unchanged.
    Tap(Screen_Of(map->Get_Tile_Mid_Position_LUP(CXRowCol(1, 2))));
    for (const CXPoint& p : misses) {
        g_Hooks.clear();
        Tap(Screen_Of(p));
        // The begin hook is called even where no tile lies, but the end hook needs a picked tile.
        EXPECT_EQ(Hook_Kinds(), std::vector<E_HOOK>{E_HOOK::BEGIN}) << p.x << ", " << p.y;
        EXPECT_EQ(map->Get_Last_Picked_Tile(), CXRowCol(1, 2));
    }
}

TEST_F(MapTouch, PinchZoomsUnlessTheGUIIsTouched) {
    pAppGameLayer->Set_GameLayer_Scale(0.5f);
    // The step of 0.1 passed here is the last factor in the expected zoom.
    pAppGameLayer->update(0.1f);
    qv::SXInputTouchEvent pinch;
    pinch.firstTouch = pinch.secondTouch = true;
    pinch.previousPosition = CXPoint(300.0f, 240.0f);
    pinch.secondPreviousPosition = CXPoint(400.0f, 240.0f);
    pinch.position = CXPoint(290.0f, 240.0f);
    pinch.secondPosition = CXPoint(410.0f, 240.0f);
    map->guiTouched = true;
    map->On_Touches_PinchMove(pinch);
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_GameLayer_Scale(), 0.5f);
    map->guiTouched = false;
    map->On_Touches_PinchMove(pinch);
    // The fingers go from 100 to 120 units apart, so the scale grows by 20 * 0.14 * 0.5 * 0.1 =
    // 0.14 to 0.64.
    EXPECT_NEAR(pAppGameLayer->Get_GameLayer_Scale(), 0.5f + 20.0f * 0.14f * 0.5f * 0.1f, 1e-5f);
    // The capture flag alone does not stop a pinch.
    map->captured = true;
    map->On_Touches_PinchMove(pinch);
    EXPECT_GT(pAppGameLayer->Get_GameLayer_Scale(), 0.64f);
}

TEST_F(MapTouch, TheNodeMovesTheCameraThroughItsRenderer) {
    map->Set_Camera_Position(CXPoint(120.0f, 80.0f));
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_Camera_X(), 120.0f);
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_Camera_Y(), 80.0f);
}

TEST_F(MapTouch, WithoutARendererOnlyTheTouchEndIsTaken) {
    // This map is not added to the handler, so its touch methods are called directly.
    TouchMap bare;
    ASSERT_TRUE(bare.Setup(0, 0, 0, 0, 0, qv::CXSize(98.0f, 98.0f), CXPoint(0.0f, 0.0f)));
    ASSERT_TRUE(bare.Allocate_Memory(qv::CXRowsCols(4, 5)));
    bare.Set_TouchBegin_Hook(On_Begin);
    bare.Set_TouchEnd_Hook(On_End);
    bare.Set_TouchDragMove_Hook(On_Drag);
    qv::SXInputTouchEvent touch;
    touch.firstTouch = true;
    const stage::Vec2 p = Screen_Of(bare.Get_Tile_Mid_Position_LUP(CXRowCol(3, 4)));
    touch.position = touch.previousPosition = CXPoint(p.x, p.y);
    bare.On_Touches_Begin(touch);
    // 80 units would be enough to scroll; the offset is taken back before the end so that the
    // touch finishes on the tile's centre.
    touch.position.x += 80.0f;
    bare.On_Touch_DragMove(touch);
    touch.position.x -= 80.0f;
    bare.On_Touches_End(touch);
    EXPECT_EQ(Hook_Kinds(), std::vector<E_HOOK>{E_HOOK::END});
    EXPECT_EQ(bare.Get_Last_Picked_Tile(), CXRowCol(3, 4));
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_Camera_X(), 200.0f);
}

TEST(MapTouchWithoutLayer, PointsStayAsTheyAreWithoutTheGameLayer) {
    AppGameLayer* saved = pAppGameLayer;
    pAppGameLayer = nullptr;
    qv::CXWorldmapHexa2D map;
    const CXPoint p = map.Convert_Touch_Point_To_CameraAndLayer_Space(CXPoint(12.0f, 34.0f));
    // The global layer is put back before the checks, since other tests depend on it.
    pAppGameLayer = saved;
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 34.0f);
}

}  // namespace
