/*
 * Checks the in-game minimap against worked-out numbers: its size for a scenario, where tiles
 * land, how the viewport is cut, which units get dots, how taps move the camera and how provinces
 * are coloured. The fixture starts a game and hands it to the minimap but leaves the minimap's own
 * start to the tests, since one of them needs that start to fail. Update reads camera, units and
 * vision at the moment it is called, so a test changes these first and looks at the nodes
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "tests/gamegfx/overview_fixture.h"
#include "worldmap/CXWorldmap2DRendererBase.h"

namespace overview_test {
namespace {

using qv::CXIngameMinimap;
using qv::CXPoint;
using qv::CXSize;

class MinimapTest : public OverviewMapTest {
protected:
    void SetUp() override {
        OverviewMapTest::SetUp();
        Start_Game();
        m_Minimap.Set_GameHandler(m_pGame.get());
    }
    // The minimap leaves the layer before the base fixture takes down the game and the scene. A
    // test that has already shut it down does no harm, as a second Shutdown only returns false.
    void TearDown() override {
        m_Minimap.Shutdown();
        OverviewMapTest::TearDown();
    }
    // As the application starts it and sizes it for a scenario.
    void Start_Minimap() {
        ASSERT_TRUE(m_Minimap.Initialize(CXPoint(800.0f - 64.0f, 0.0f), CXSize(64.0f, 64.0f), m_InfoSheet, m_TopFrame,
                                         m_LeftFrame, m_MapSheet, 0));
        // The 64 by 64 above is only the starting size. This call gives 159.6 by 114.8 and keeps
        // the right edge at the screen's border: 800 - 159.6 = 640.4.
        m_Minimap.Set_Updated_Data(0, CXSize(kMapCellWidth, kMapCellHeight));
    }
    // Leaving out the scale also resets an earlier zoom to 1.
    void Set_Camera(float x, float y, float scale = 1.0f) {
        Map().Set_Camera_Position(CXPoint(x, y));
        Map().Get_Renderer()->Set_GameLayer_Scale(scale);
    }
    CXPoint Camera() const { return m_pMap->Get_Renderer()->Get_Camera_Position(); }
    qv::SXInputTouchEvent Touch(float x, float y) const {
        qv::SXInputTouchEvent event;
        event.firstTouch = true;
        event.position = CXPoint(x, y);
        return event;
    }
    // The screen point over a tile's centre.
    CXPoint Screen_Point_Of(const CXRowCol& tile) const {
        const CXPoint mid = m_pMap->Get_Tile_Mid_Position_LUP(tile);
        const CXSize& pixels = m_pMap->Get_Map_Pixel_Size();
        const CXSize& size = m_Minimap.Get_Size();
        return CXPoint(m_Minimap.Get_Position().x + mid.x * size.width / pixels.width,
                       m_Minimap.Get_Position().y + mid.y * size.height / pixels.height);
    }

    CXIngameMinimap m_Minimap;
};

TEST_F(MinimapTest, SizedForTheScenarioMapPicture) {
    Start_Minimap();
    // A second start is refused, and its zero position and size must not replace the values
    // checked below.
    EXPECT_FALSE(m_Minimap.Initialize(CXPoint(), CXSize(), m_InfoSheet, m_TopFrame, m_LeftFrame, m_MapSheet, 0));
    EXPECT_NE(Log(qv::CXGameRoot::C_GameLog_Name).find("Success - APP - CXIngameMinimap::Initialize()\n\n"),
              std::string::npos);
    EXPECT_FLOAT_EQ(m_Minimap.Get_Size().width, 159.6f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_Size().height, 114.8f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_Position().x, 640.4f);
    // The frame begins 6 left of the map picture and 2 below its top: 640.4 - 6 = 634.4 and 114.8
    // - 2 = 112.8.
    EXPECT_FLOAT_EQ(m_Minimap.Get_TopFrame()->position().x, 634.4f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_TopFrame()->position().y, 112.8f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_LeftFrame()->position().x, 634.4f);
    EXPECT_NEAR(m_Minimap.Get_LeftFrame()->position().y, -13.2f, 1e-4f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_MapPicture()->position().x, 640.4f);
    EXPECT_FLOAT_EQ(m_Minimap.Get_Water()->position().x, 640.4f);
    // No update has run yet, so these are the rectangle's starting values and not a view of the
    // camera.
    const qv::CXRect& viewport = m_Minimap.Get_Viewport_Rect();
    EXPECT_EQ(viewport.origin.x, 40.0f);
    EXPECT_EQ(viewport.origin.y, 40.0f);
    EXPECT_EQ(viewport.size.width, 20.0f);
    EXPECT_EQ(viewport.size.height, 10.0f);
    // Parts on the GUI layer at their creation z, hidden until the screen shows them.
    const stage::Node* parts[] = {m_Minimap.Get_LeftFrame(), m_Minimap.Get_TopFrame(), m_Minimap.Get_MapPicture(),
                                  m_Minimap.Get_OverviewMap(), m_Minimap.Get_Water(), m_Minimap.Get_ViewportNode(),
                                  m_Minimap.Get_DotBatch()};
    // The array is listed in z order, so the index is also the expected z; a new part has to be
    // inserted at its own z.
    for (int z = 0; z < 7; ++z) {
        EXPECT_EQ(parts[z]->parent(), GUI_Layer());
        EXPECT_EQ(parts[z]->local_z(), z);
        EXPECT_FALSE(parts[z]->visible());
    }
    // Not a return to the creation order: the two frames change places, with the top frame now
    // below the left one.
    m_Minimap.Reset_ZOrder();
    EXPECT_EQ(m_Minimap.Get_TopFrame()->local_z(), 0);
    EXPECT_EQ(m_Minimap.Get_LeftFrame()->local_z(), 1);
    m_Minimap.Set_ZOrder(10);
    // The given value is a base for all parts, and the dots, seventh in order, get 10 + 6.
    EXPECT_EQ(m_Minimap.Get_DotBatch()->local_z(), 16);
}

TEST_F(MinimapTest, ShutdownTakesEveryPartOffTheLayer) {
    Start_Minimap();
    // Counted after the start, so whatever else the layer holds does not disturb the difference of
    // seven.
    const std::size_t withParts = GUI_Layer()->child_count();
    ASSERT_TRUE(m_Minimap.Shutdown());
    EXPECT_EQ(GUI_Layer()->child_count(), withParts - 7);
    EXPECT_FALSE(m_Minimap.Shutdown());
    EXPECT_EQ(m_Minimap.Get_MapPicture(), nullptr);
}

TEST_F(MinimapTest, MissingTextureLeavesItNotReady) {
    // Only the info sheet's id is bad; a single missing texture is enough to refuse the start.
    EXPECT_FALSE(m_Minimap.Initialize(CXPoint(), CXSize(64.0f, 64.0f), 77, m_TopFrame, m_LeftFrame, m_MapSheet, 0));
    EXPECT_FALSE(m_Minimap.Is_Ready_To_Use());
}

// A place is the tile's upper left corner, not its centre, and y falls as the row grows. Tile (22,
// 41) is halfway in both directions on 44 rows and 82 columns, so it lands at 79.8, 57.4.
TEST_F(MinimapTest, TilePlacesOnTheMapPicture) {
    Start_Minimap();
    struct Case {
        CXRowCol tile;
        float x;
        float y;
    };
    const Case cases[] = {
        {{0, 0}, 0.0f, 114.8f},
        {{22, 41}, 41.0f * 159.6f / 82.0f, 114.8f - 22.0f * 114.8f / 44.0f},
        {{43, 81}, 81.0f * 159.6f / 82.0f, 114.8f - 43.0f * 114.8f / 44.0f},
    };
    for (const Case& c : cases) {
        const CXPoint place = m_Minimap.Calculate_XY_From_Tile(c.tile);
        EXPECT_FLOAT_EQ(place.x, c.x);
        EXPECT_FLOAT_EQ(place.y, c.y);
    }
    // A map without rows or columns has no places.
    gh_test::RecordingMap empty;
    ASSERT_TRUE(empty.Setup(0, 0, 0, 0, 0, CXSize(kTile, kTile), CXPoint()));
    // The minimap asks the hooks for the map, so changing this pointer is enough to give it the
    // empty one. With zero rows and columns it must answer 0, 0 and not divide by them.
    m_Hooks.m_pMap = &empty;
    const CXPoint none = m_Minimap.Calculate_XY_From_Tile(CXRowCol(3, 3));
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
}

// The calculation is a static function of its arguments, so neither a game nor a started minimap
// is needed.
TEST_F(MinimapTest, ViewportRules) {
    // The shipped minimap over a 44 x 82 map of 16-pixel tiles (988 x 712 pixels).
    const CXPoint at(640.4f, 0.0f);
    const CXSize size(159.6f, 114.8f);
    const CXSize pixels(988.0f, 712.0f);
    // vw and vh are what a view of 710 by 480 map pixels measures on the minimap at scale 1, about
    // 114.7 by 77.4.
    const float vw = 710.0f / 988.0f * 159.6f;
    const float vh = 480.0f / 712.0f * 114.8f;
    // The width's ratio serves for the camera's y as well. The height's own ratio is slightly
    // smaller: y 690 gives 111.46 with k but 111.25 with the other, which the tolerance below
    // tells apart.
    const float k = 159.6f / 988.0f;
    struct Case {
        const char* name;
        CXPoint camera;
        float scale;
        bool drawn;
        bool topCut;
        bool leftCut;
        float width;   // right - left
        float height;  // top - bottom
    };
    // The width carries a fixed 3 in every case. Cut at the left, 20 * k + vw / 2 + 3 leaves about
    // 63.6. Zooming in takes the share above 1 off the size, 11.5 of the width at 1.1, but at most
    // 8 on each side and 5 at top and bottom. Zooming out divides by the scale, so 0.8 gives 1.25
    // times the size.
    const Case cases[] = {
        {"inside", {494.0f, 300.0f}, 1.0f, true, false, false, vw + 3.0f, vh},
        {"cut at the top", {494.0f, 690.0f}, 1.0f, true, true, false, vw + 3.0f, 114.8f - (at.y + 690.0f * k - vh / 2.0f)},
        {"cut at the left", {20.0f, 300.0f}, 1.0f, true, false, true, 20.0f * k + vw / 2.0f + 3.0f, vh},
        {"wholly left", {-2000.0f, 300.0f}, 1.0f, false, false, true, 3.0f, vh},
        {"wholly above", {494.0f, 2000.0f}, 1.0f, false, true, false, vw + 3.0f, 0.0f},
        {"zoomed in a little", {494.0f, 300.0f}, 1.1f, true, false, false, vw - vw * 0.1f + 3.0f, vh - vh * 0.1f},
        {"zoomed in far: 8 and 5 at most", {494.0f, 300.0f}, 2.0f, true, false, false, vw - 16.0f + 3.0f, vh - 10.0f},
        {"zoomed out", {494.0f, 300.0f}, 0.8f, true, false, false, 1.25f * vw + 3.0f, 1.25f * vh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qv::SXMinimapViewport v = CXIngameMinimap::Calculate_Viewport(at, size, pixels, c.camera, c.scale);
        // A view wholly off the map still has a size, 3 wide at the left or 0 high above, so
        // Is_Drawn has to be asked and not the size.
        EXPECT_EQ(v.Is_Drawn(), c.drawn);
        EXPECT_EQ(v.topClipped, c.topCut);
        EXPECT_EQ(v.leftClipped, c.leftCut);
        EXPECT_NEAR(v.right - v.left, c.width, 1e-3f);
        EXPECT_NEAR(v.top - v.bottom, c.height, 1e-3f);
    }
}

TEST_F(MinimapTest, UpdateDrawsTheEdgesThatAreNotCut) {
    Start_Minimap();
    struct Case {
        const char* name;
        CXPoint camera;
        std::size_t edges;
    };
    const Case cases[] = {
        {"inside", {494.0f, 300.0f}, 4u},
        {"cut at the top", {494.0f, 690.0f}, 3u},
        {"cut at the left", {20.0f, 300.0f}, 3u},
        {"wholly above", {494.0f, 2000.0f}, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Camera(c.camera.x, c.camera.y);
        ASSERT_TRUE(m_Minimap.Update(0.016f));
        // The exact count also shows that the segments of the update before are cleared and do not
        // pile up.
        EXPECT_EQ(m_Minimap.Get_ViewportNode()->count(stage::PrimitiveKind::Segment), c.edges);
    }
    // The last case left a view that is not drawn, so an uncut one is set again before the
    // rectangle is checked.
    Set_Camera(494.0f, 300.0f);
    ASSERT_TRUE(m_Minimap.Update(0.016f));
    const qv::CXRect& rect = m_Minimap.Get_Viewport_Rect();
    EXPECT_NEAR(rect.origin.x, 494.0f * 159.6f / 988.0f - 710.0f / 988.0f * 159.6f / 2.0f, 1e-3f);
    // The stored rectangle starts 2 below the camera's height less half the view: 48.46 - 38.70 -
    // 2 = 7.77. Like x, it is relative to the minimap.
    EXPECT_NEAR(rect.origin.y, 300.0f * 159.6f / 988.0f - 480.0f / 712.0f * 114.8f / 2.0f - 2.0f, 1e-3f);
}

TEST_F(MinimapTest, DotsByOwnerAndDiplomacyAreKeptForTheNextFrame) {
    Start_Minimap();
    ASSERT_TRUE(m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(0, 2, qv::E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_NE(Unit(0, CXRowCol(10, 10)), nullptr);
    ASSERT_NE(Unit(1, CXRowCol(10, 11)), nullptr);
    qv::CXGameUnit* pEnemy = Unit(2, CXRowCol(11, 10));
    ASSERT_NE(pEnemy, nullptr);
    ASSERT_NE(Unit(3, CXRowCol(40, 80)), nullptr) << "far away: not seen";
    // Vision has to be brought up to date after the units are placed and before the minimap
    // decides whom to show.
    ASSERT_TRUE(m_pGame->Get_VisionHandler().Update_Player_Vision(0));
    ASSERT_TRUE(m_Minimap.Update(0.016f));

    ASSERT_EQ(m_Minimap.Get_Numof_Dots_Shown(), 3);
    const auto& dots = m_Minimap.Get_DotBatch()->children();
    ASSERT_EQ(dots.size(), 3u);
    // Cells and tiles are listed in the order the units were made, and the dots are expected in
    // that same order.
    const int cells[] = {qv::C_Dot_Cell_Own, qv::C_Dot_Cell_Peace, qv::C_Dot_Cell_War};
    const CXRowCol tiles[] = {{10, 10}, {10, 11}, {11, 10}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* pDot = dynamic_cast<const stage::Sprite*>(dots[static_cast<std::size_t>(i)]);
        ASSERT_NE(pDot, nullptr);
        // The kind of dot shows only in which cell of the info sheet the sprite cuts out.
        EXPECT_EQ(pDot->texture_rect().origin.x, static_cast<float>(cells[i] * kInfoCell));
        EXPECT_FLOAT_EQ(pDot->scale(), 0.65f);
        EXPECT_EQ(pDot->local_z(), 1);
        const CXPoint place = m_Minimap.Calculate_XY_From_Tile(tiles[i]);
        EXPECT_FLOAT_EQ(pDot->position().x, place.x + 640.4f);
        EXPECT_FLOAT_EQ(pDot->position().y, place.y);
    }

    ASSERT_TRUE(m_pGame->Release_GameObject(pEnemy->m_ID));
    ASSERT_TRUE(m_Minimap.Update(0.016f));
    // Two dots are reused for the two units left, and the one beyond the count is hidden.
    EXPECT_EQ(m_Minimap.Get_Numof_Dots_Shown(), 2);
    EXPECT_EQ(m_Minimap.Get_DotBatch()->child_count(), 3u) << "the third dot is kept hidden";
    EXPECT_FALSE(m_Minimap.Get_DotBatch()->children()[2]->visible());

    m_pGame->Get_VisionHandler().Enable_All_In_Vision();
    ASSERT_TRUE(m_Minimap.Update(0.016f));
    // The enemy is gone, so the third dot now belongs to the far unit of player 3, which was out
    // of sight before.
    EXPECT_EQ(m_Minimap.Get_Numof_Dots_Shown(), 3) << "every unit while all is in vision";
}

TEST_F(MinimapTest, TapsOnTheMapPicture) {
    Start_Minimap();
    m_Minimap.Set_Visible(true);
    const CXRowCol target(30, 60);
    const CXPoint inside = Screen_Point_Of(target);
    const CXPoint outside(100.0f, 300.0f);
    const CXPoint mid = m_pMap->Get_Tile_Mid_Position_LUP(target);
    struct Case {
        const char* name;
        CXPoint begin;
        CXPoint end;
        bool moves;
    };
    const Case cases[] = {
        {"begin outside, end inside", outside, inside, false},
        {"begin inside, end outside", inside, outside, false},
        {"begin and end inside", inside, inside, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same corner, so a camera moved by one case cannot pass for a
        // result of the next.
        Set_Camera(5.0f, 5.0f);
        m_Minimap.On_Touches_Begin(Touch(c.begin.x, c.begin.y));
        m_Minimap.On_Touches_End(Touch(c.end.x, c.end.y));
        // The press ends with the touch even when it is released outside, so a later touch starts
        // afresh.
        EXPECT_FALSE(m_Minimap.Is_Pressed());
        // An exact comparison fits because the camera goes to the tile's centre and not to the
        // touched point, which carries rounding.
        EXPECT_EQ(Camera().x, c.moves ? mid.x : 5.0f);
        EXPECT_EQ(Camera().y, c.moves ? mid.y : 5.0f);
    }
}

TEST_F(MinimapTest, HiddenMinimapIgnoresTaps) {
    Start_Minimap();
    m_Minimap.Set_Visible(false);
    Set_Camera(5.0f, 5.0f);
    const CXPoint inside = Screen_Point_Of(CXRowCol(30, 60));
    m_Minimap.On_Touches_Begin(Touch(inside.x, inside.y));
    EXPECT_FALSE(m_Minimap.Is_Pressed());
    m_Minimap.On_Touches_End(Touch(inside.x, inside.y));
    EXPECT_EQ(Camera().x, 5.0f);

    // Hidden between the touch's begin and end.
    m_Minimap.Set_Visible(true);
    m_Minimap.On_Touches_Begin(Touch(inside.x, inside.y));
    EXPECT_TRUE(m_Minimap.Is_Pressed());
    // The press has begun, so the end of the touch must look at visibility again and not rely on
    // the pressed state alone.
    m_Minimap.Set_Visible(false);
    m_Minimap.On_Touches_End(Touch(inside.x, inside.y));
    EXPECT_EQ(Camera().x, 5.0f);
}

TEST_F(MinimapTest, ProvincesColouredByOwnerOnlyInTheFirstCampaign) {
    Start_Minimap();
    Two_Provinces();
    m_Minimap.Rebuild_GZ_Data();
    qv::LXOverviewMap* pLayer = m_Minimap.Get_OverviewMap();
    // Only the province pictures; the menu maps carry a frame as a 71st child, this layer does
    // not.
    ASSERT_EQ(pLayer->child_count(), 70u);
    EXPECT_FLOAT_EQ(pLayer->scale(), 1.29f);
    EXPECT_EQ(pLayer->Get_Base_Opacity(), 135);
    EXPECT_FLOAT_EQ(pLayer->position().x, 640.4f);
    // Province 0 belongs to player 0 and province 1 to player 1, so one number serves as both
    // owner and picture.
    for (POID owner : {0, 1}) {
        const qv::CXColor3B expected = m_Hooks.m_Display.Get_Player_Map_Color(owner);
        const stage::Color3 color = pLayer->Get_Province_Picture(owner)->color();
        EXPECT_EQ(color.r, expected.r);
        EXPECT_EQ(color.g, expected.g);
        EXPECT_EQ(color.b, expected.b);
    }

    const stage::Node* pBefore = pLayer->Get_Province_Picture(0);
    m_Hooks.m_Campaign = 1;
    m_Minimap.Rebuild_GZ_Data();
    // A rebuild would make new pictures, so the same pointer means that nothing was rebuilt.
    EXPECT_EQ(pLayer->Get_Province_Picture(0), pBefore) << "the second campaign keeps the last pictures";
}

}  // namespace
}  // namespace overview_test
