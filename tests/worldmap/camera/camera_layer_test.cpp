/*
 * Checks the game layer's camera and zoom, first directly and then through the map renderer that
 * forwards to it. A map point p lands at the screen centre plus (p - camera) times the scale, so
 * the tests convert points through the layer and compare them with the centre. Key zoom, pinch
 * zoom and scrolling are scaled by the time stored at the last update, so a test runs a frame
 * before it expects them to move anything. The renderer reaches the layer through the global
 * pAppGameLayer, which the fixture sets and clears.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/AppGameLayer.h"
#include "stage/frame_driver.h"
#include "stage/reset.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"

namespace {

class CameraLayer : public ::testing::Test {
protected:
    void SetUp() override {
        stage::reset_for_tests();
        layer.reset(stage::make<AppGameLayer>());
        ASSERT_TRUE(layer);
        // The renderers in these tests are built without being given a layer, so this global is
        // their only link to the fixture's one.
        pAppGameLayer = layer.get();
    }
    void TearDown() override {
        // The global is cleared while the layer still lives, so it is not left pointing at a
        // destroyed one. Pending releases are drained before the stage is reset.
        pAppGameLayer = nullptr;
        layer.reset();
        stage::drain_pending_releases();
        stage::reset_for_tests();
    }

    // Where a map point lands on the screen.
    stage::Vec2 On_Screen(float x, float y) const { return layer->node_to_world({x, y}); }
    static stage::Vec2 Centre() {
        const stage::Size visible = stage::driver().visible_size();
        return {visible.width / 2.0f, visible.height / 2.0f};
    }
    // Takes the place of the main loop. The layer keeps dt until the next call, so one frame can
    // feed many key presses.
    void Frame(float dt) { layer->update(dt); }

    stage::Ref<AppGameLayer> layer;
};

TEST_F(CameraLayer, StartsAtTheOriginWithTheBoundsAndNoFrameTime) {
    EXPECT_FLOAT_EQ(layer->Get_Camera_X(), 0.0f);
    EXPECT_FLOAT_EQ(layer->Get_Camera_Y(), 0.0f);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale_MIN(), 0.3f);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale_MAX(), 1.1f);
    EXPECT_FLOAT_EQ(layer->Get_Frame_Time(), 0.0f);
    EXPECT_TRUE(layer->update_scheduled());
    EXPECT_EQ(layer->Get_Hexagon_Outline_Node(), nullptr);
    const stage::Vec2 origin = On_Screen(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(origin.x, Centre().x);
    EXPECT_FLOAT_EQ(origin.y, Centre().y);
}

TEST_F(CameraLayer, ScaleRequestsAreClampedIntoTheBounds) {
    const struct {
        float asked, got;
    } cases[] = {{0.1f, 0.3f}, {5.0f, 1.1f}, {0.85f, 0.85f}, {0.3f, 0.3f}, {1.1f, 1.1f}, {-2.0f, 0.3f}};
    for (const auto& c : cases) {
        layer->Set_GameLayer_Scale(c.asked);
        EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), c.got) << c.asked;
        EXPECT_FLOAT_EQ(layer->scale(), c.got) << c.asked;
    }
    // A new lower bound governs the requests that follow: 0.1 now stops at 0.2 instead of 0.3.
    layer->Set_GameLayer_Scale_MIN(0.2f);
    layer->Set_GameLayer_Scale(0.1f);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), 0.2f);
}

TEST_F(CameraLayer, TheCameraPointStaysAtTheScreenCentreThroughEveryZoom) {
    layer->Set_Camera_Position(400.0f, 300.0f);
    for (const float scale : {0.85f, 0.3f, 1.1f, 0.5f}) {
        // Scaling alone would move the camera point, which at 0.85 lies 400 * 0.85 = 340 screen
        // units from the map origin, so the layer has to shift its position with each zoom.
        layer->Set_GameLayer_Scale(scale);
        const stage::Vec2 p = On_Screen(400.0f, 300.0f);
        EXPECT_NEAR(p.x, Centre().x, 1e-3f) << scale;
        EXPECT_NEAR(p.y, Centre().y, 1e-3f) << scale;
        // One map unit to the right is one scaled unit on the screen.
        EXPECT_NEAR(On_Screen(500.0f, 300.0f).x - p.x, 100.0f * scale, 1e-3f);
    }
    // No bound here: a point far off any map is centred as well.
    layer->Set_Camera_Position(-5000.0f, 9000.0f);
    // The tolerance is wider here because at scale 0.5 the offset is 9000 * 0.5 = 4500, where
    // neighbouring floats are already about 0.0005 apart.
    EXPECT_NEAR(On_Screen(-5000.0f, 9000.0f).x, Centre().x, 1e-2f);
    EXPECT_NEAR(On_Screen(-5000.0f, 9000.0f).y, Centre().y, 1e-2f);
}

TEST_F(CameraLayer, BeforeTheFirstFrameKeyAndPinchZoomsChangeNothing) {
    layer->Set_GameLayer_Scale(0.85f);
    // With a frame time of 0 the key factor is 1 + 0.9 * 0 = 1, and the pinch and scroll steps are
    // 0 as well.
    layer->Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_IN);
    layer->Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_OUT);
    layer->Execute_GameLayer_Scale_WithPinch(120.0f);
    layer->Execute_Camera_ScrollXY(AppGameLayer::C_Scroll_Left);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), 0.85f);
    EXPECT_FLOAT_EQ(layer->Get_Camera_X(), 0.0f);
}

TEST_F(CameraLayer, HeldKeysZoomByTheFrameTimeUpToTheBounds) {
    layer->Set_GameLayer_Scale(0.5f);
    Frame(0.1f);
    float expected = 0.5f;
    // Each press multiplies by 1.09. From 0.5, nine presses reach about 1.086 and the tenth is cut
    // to 1.1, which ends the loop. Going down by 0.91 takes fourteen presses to 0.3.
    while (expected < 1.1f) {
        layer->Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_IN);
        expected = std::min(expected * (1.0f + 0.9f * 0.1f), 1.1f);
        ASSERT_NEAR(layer->Get_GameLayer_Scale(), expected, 1e-5f);
    }
    layer->Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_IN);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), 1.1f);
    while (expected > 0.3f) {
        layer->Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_OUT);
        expected = std::max(expected * (1.0f - 0.9f * 0.1f), 0.3f);
        ASSERT_NEAR(layer->Get_GameLayer_Scale(), expected, 1e-5f);
    }
    // Any direction other than out zooms in.
    layer->Execute_GameLayer_Scale_WhenKeydown(static_cast<qv::E_CAMERA_ZOOM_DIR>(7));
    EXPECT_NEAR(layer->Get_GameLayer_Scale(), 0.3f * 1.09f, 1e-5f);
}

TEST_F(CameraLayer, PinchZoomFollowsTheChangeOfFingerDistance) {
    layer->Set_GameLayer_Scale(0.6f);
    Frame(0.05f);
    layer->Execute_GameLayer_Scale_WithPinch(20.0f);
    // The step grows with the finger change, the current scale and the frame time: 20 * 0.14 * 0.6
    // * 0.05 = 0.084, giving 0.684.
    EXPECT_NEAR(layer->Get_GameLayer_Scale(), 0.6f + 20.0f * 0.14f * 0.6f * 0.05f, 1e-5f);
    // A step this large would take the scale below zero, so the result is the lower bound.
    layer->Execute_GameLayer_Scale_WithPinch(-1000.0f);
    EXPECT_FLOAT_EQ(layer->Get_GameLayer_Scale(), 0.3f);
}

TEST_F(CameraLayer, ScrollBitsMoveTheCameraLeftAndUpFirst) {
    Frame(0.5f);  // 180 map units
    // Bits 1 and 4 are left and right, 8 and 16 are up and down, and up raises y. When both bits
    // of an axis are set, left or up wins; bit 2 moves nothing.
    const struct {
        int bits;
        float dx, dy;
    } cases[] = {{1, -180, 0}, {4, 180, 0}, {8, 0, 180}, {16, 0, -180}, {1 | 4, -180, 0},
                 {8 | 16, 0, 180}, {2, 0, 0}, {4 | 16, 180, -180}, {0, 0, 0}};
    for (const auto& c : cases) {
        layer->Set_Camera_Position(1000.0f, 1000.0f);
        layer->Execute_Camera_ScrollXY(c.bits);
        EXPECT_FLOAT_EQ(layer->Get_Camera_X(), 1000.0f + c.dx) << c.bits;
        EXPECT_FLOAT_EQ(layer->Get_Camera_Y(), 1000.0f + c.dy) << c.bits;
        EXPECT_NEAR(On_Screen(layer->Get_Camera_X(), layer->Get_Camera_Y()).x, Centre().x, 1e-2f);
    }
}

TEST_F(CameraLayer, RendererForwardsAndRemembersTheScaleItSet) {
    qv::CXWorldmap2DRendererHexa renderer;
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), 0.8f);
    renderer.Set_Camera_Position(400.0f, 300.0f);
    EXPECT_FLOAT_EQ(renderer.Get_Camera_Position().x, 400.0f);
    EXPECT_FLOAT_EQ(renderer.Get_Camera_Position().y, 300.0f);
    renderer.Set_GameLayer_Scale(0.05f);
    // The renderer remembers the scale the layer accepted after clamping, not the 0.05 that was
    // asked for.
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), 0.3f);
    Frame(0.1f);
    renderer.Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_IN);
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), layer->Get_GameLayer_Scale());
    renderer.Execute_GameLayer_Scale_WithPinch(10.0f);
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), layer->Get_GameLayer_Scale());
    renderer.Execute_Camera_ScrollXY(AppGameLayer::C_Scroll_Right);
    // Scrolling covers 360 map units a second whatever the zoom, so a frame of 0.1 adds 36 to 400.
    EXPECT_FLOAT_EQ(renderer.Get_Camera_Position().x, 436.0f);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale_MIN(), 0.3f);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale_MAX(), 1.1f);
}

TEST_F(CameraLayer, ZoomButtonsStepByTheWidenedScale) {
    qv::CXWorldmap2DRendererHexa renderer;
    // Zooming in adds 0.1 from 0.3 and 0.2 from the other starting scales. Zooming out takes 0.35
    // from 0.9 and 0.71, while 0.4 and 0.5 end at the lower bound.
    const struct {
        float from;
        bool in;
        float to;
    } cases[] = {{0.3f, true, 0.4f},  {0.4f, true, 0.6f},  {0.7f, true, 0.9f},   {0.9f, true, 1.1f},
                 {0.9f, false, 0.55f}, {0.4f, false, 0.3f}, {0.71f, false, 0.36f}, {0.5f, false, 0.3f}};
    for (const auto& c : cases) {
        layer->Set_GameLayer_Scale(c.from);
        c.in ? renderer.Inc_GameLayer_Scale() : renderer.Dec_GameLayer_Scale();
        EXPECT_NEAR(layer->Get_GameLayer_Scale(), c.to, 1e-5f) << c.from << (c.in ? " in" : " out");
    }
    // The buttons change the layer's scale without updating the remembered one, which keeps its
    // initial 0.8.
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), 0.8f);
}

TEST(CameraRendererWithoutLayer, AnswersTheDefaultsAndDoesNothing) {
    // This test has no fixture, so it clears the global itself. Setters must then do nothing, and
    // the getters answer position 0 and scale 1.
    pAppGameLayer = nullptr;
    qv::CXWorldmap2DRendererHexa renderer;
    renderer.Set_Camera_Position(10.0f, 10.0f);
    renderer.Set_GameLayer_Scale(0.5f);
    renderer.Inc_GameLayer_Scale();
    renderer.Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_OUT);
    EXPECT_FLOAT_EQ(renderer.Get_Camera_Position().x, 0.0f);
    EXPECT_FLOAT_EQ(renderer.Get_Camera_Position().y, 0.0f);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale_MIN(), 1.0f);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale_MAX(), 1.0f);
    EXPECT_FLOAT_EQ(renderer.Get_Remembered_Scale(), 0.8f);
}

}  // namespace
