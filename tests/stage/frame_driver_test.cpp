/*
 * Tests the shared driver() that owns the frame loop: its sizes and letterboxing, the order of
 * work inside a frame, scene replacement, clocked steps and shutdown. Most frames are stepped by
 * hand with a chosen time step, so results do not depend on real time. Small recorders, namely a
 * renderer, update callbacks and an application, note what they see at their point in the frame.
 * The count of live objects shows when scenes and temporaries are let go. The last tests give
 * control to run_headless, which launches an application, steps it and purges the driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/application.h"
#include "stage/clock.h"
#include "stage/log.h"
#include "stage/property_actions.h"
#include "stage/scene.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::driver;
using stage::Node;
using stage::Size;
using stage::Vec2;

class Shell : public StageTest {};

TEST_F(Shell, DefaultsAreTheDesignResolutionShownWhole) {
    EXPECT_EQ(driver().design_resolution(), (Size{800.0f, 480.0f}));
    EXPECT_EQ(driver().resolution_policy(), stage::DesignFit::ShowAll);
    EXPECT_EQ(driver().window_size(), (Size{800.0f, 480.0f}));
    EXPECT_EQ(driver().visible_size(), (Size{800.0f, 480.0f}));
    EXPECT_DOUBLE_EQ(driver().frame_interval(), 1.0 / 60.0);
    EXPECT_FALSE(driver().has_view());
    EXPECT_EQ(driver().running_scene(), nullptr);
}

TEST_F(Shell, CreateViewRecordsTheTitleOnce) {
    ASSERT_TRUE(driver().create_view("Ironvaunt: test"));
    EXPECT_TRUE(driver().has_view());
    EXPECT_EQ(driver().view_title(), "Ironvaunt: test");
    // The cast gives null if the backend is of another kind, so the check below must come before
    // title() is called.
    auto* headless = dynamic_cast<stage::HeadlessView*>(&driver().view_backend());
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->title(), "Ironvaunt: test");
    stage::LogCapture log;
    // A second view is refused and leaves the first one and its title as they were.
    EXPECT_FALSE(driver().create_view("again"));
    EXPECT_EQ(driver().view_title(), "Ironvaunt: test");
    EXPECT_EQ(log.count(stage::LogLevel::Error), 1u);
}

// One window size with the scale and viewport it should give for the 800 by 480 design. The scale
// is the smaller of width/800 and height/480, and the space left over is split evenly. For 400 by
// 400 that is the smaller of 0.5 and 0.83, so the picture is 400 by 240 and starts at y = (400 -
// 240) / 2 = 80.
struct LetterboxCase {
    Size frame;
    float scale;
    stage::Rect viewport;
};

TEST_F(Shell, ShowAllLetterboxesAndMapsWindowPixels) {
    const LetterboxCase cases[] = {
        {{800.0f, 480.0f}, 1.0f, {0.0f, 0.0f, 800.0f, 480.0f}},
        {{1600.0f, 960.0f}, 2.0f, {0.0f, 0.0f, 1600.0f, 960.0f}},
        {{1000.0f, 480.0f}, 1.0f, {100.0f, 0.0f, 800.0f, 480.0f}},   // bars left and right
        {{800.0f, 960.0f}, 1.0f, {0.0f, 240.0f, 800.0f, 480.0f}},    // bars top and bottom
        {{400.0f, 400.0f}, 0.5f, {0.0f, 80.0f, 400.0f, 240.0f}},
    };
    for (const LetterboxCase& c : cases) {
        ASSERT_TRUE(driver().set_frame_size(c.frame));
        EXPECT_FLOAT_EQ(driver().view_scale(), c.scale);
        EXPECT_EQ(driver().viewport(), c.viewport);
        const stage::Rect& v = c.viewport;
        // The viewport's top-left pixel is the design area's top-left corner.
        const Vec2 top_left = driver().window_to_design(v.origin);
        EXPECT_NEAR(top_left.x, 0.0f, 1e-3f);
        // Window y grows downwards and design y grows upwards, so the top edge maps to 480 and the
        // bottom edge to 0.
        EXPECT_NEAR(top_left.y, 480.0f, 1e-3f);
        const Vec2 bottom_right = driver().window_to_design({v.max_x(), v.max_y()});
        EXPECT_NEAR(bottom_right.x, 800.0f, 1e-3f);
        EXPECT_NEAR(bottom_right.y, 0.0f, 1e-3f);
        // Mapping a design point to the window and back must return the same point, which ties the
        // two conversions together.
        const Vec2 back = driver().design_to_window({200.0f, 100.0f});
        const Vec2 there = driver().window_to_design(back);
        EXPECT_NEAR(there.x, 200.0f, 1e-3f);
        EXPECT_NEAR(there.y, 100.0f, 1e-3f);
        EXPECT_EQ(driver().visible_size(), (Size{800.0f, 480.0f})) << "show-all shows the whole design";
    }
}

TEST_F(Shell, RefusesNonsenseSettings) {
    stage::LogCapture log;
    EXPECT_FALSE(driver().set_frame_interval(0.0));
    EXPECT_FALSE(driver().set_frame_interval(-1.0));
    EXPECT_FALSE(driver().set_design_resolution({0.0f, 480.0f}));
    EXPECT_FALSE(driver().set_frame_size({-1.0f, 2.0f}));
    EXPECT_FALSE(driver().run_scene(nullptr));
    EXPECT_EQ(log.count(stage::LogLevel::Error), 5u);
    // The refused intervals, 0 and -1, left the default in place.
    EXPECT_DOUBLE_EQ(driver().frame_interval(), 1.0 / 60.0);
}

// Records what it saw when the frame was drawn.
class ProbeRenderer : public stage::Renderer {
public:
    // Reads the state at the moment of drawing. A probe_x of -1 means the scene had no child
    // called "probe".
    void render_frame(const stage::Scene& scene) override {
        ++frames;
        last_scene = &scene;
        const Node* probe = scene.child_by_name("probe");
        probe_x = probe ? probe->position().x : -1.0f;
        // Taken while the frame is still in progress, so it counts temporaries that the end of the
        // frame will release.
        live_at_render = stage::RefCounted::live_objects();
    }
    int frames = 0;
    const stage::Scene* last_scene = nullptr;
    float probe_x = 0.0f;
    std::size_t live_at_render = 0;
};

// Two steps of 0.25 s with a move of 100 units over 1 s, so each step moves the probe by 25. The
// first update sees 0 and the action then moves the probe to 25; the second update sees 25 and the
// renderer sees 50. Swapping updates and actions would make the recorded list 25, 50.
TEST_F(Shell, AFrameRunsUpdatesThenActionsThenRenderThenRelease) {
    stage::Scene* scene = stage::Scene::create();
    driver().run_scene(scene);
    Node* probe = named("probe");
    scene->add_child(probe);
    probe->run_action(stage::MoveBy::create(1.0, {100.0f, 0.0f}));
    std::vector<float> seen_by_update;
    probe->schedule_update([&](float) {
        seen_by_update.push_back(probe->position().x);
        // Nothing holds this node, so it lives until the release at the end of the same frame.
        Node::create();  // a temporary nobody keeps
    });
    ProbeRenderer renderer;
    driver().set_renderer(&renderer);
    step(0.25f);
    step(0.25f);
    // Updates see the actions of the frame before; the renderer sees this frame's.
    EXPECT_EQ(seen_by_update, (std::vector<float>{0.0f, 25.0f}));
    EXPECT_EQ(renderer.frames, 2);
    EXPECT_EQ(renderer.last_scene, scene);
    EXPECT_FLOAT_EQ(renderer.probe_x, 50.0f);
    // The temporary of the first frame is already gone, so just one is counted. The running MoveBy
    // adds nothing to the number.
    EXPECT_EQ(renderer.live_at_render, 3u) << "scene, probe and the temporary before the release";
    EXPECT_EQ(stage::RefCounted::live_objects(), 2u) << "the temporary went at the end of the frame";
    EXPECT_EQ(driver().frames(), 2u);
    EXPECT_FLOAT_EQ(driver().last_dt(), 0.25f);
    EXPECT_DOUBLE_EQ(driver().elapsed(), 0.5);
}

TEST_F(Shell, ReplacingTheSceneCleansUpAndReleasesTheOldOne) {
    stage::Scene* first = stage::Scene::create();
    driver().run_scene(first);
    Node* mover = Node::create();
    first->add_child(mover);
    mover->run_action(stage::MoveBy::create(1.0, {1.0f, 0.0f}));
    // A step lets the end-of-frame release run, after which the first scene is held by the driver
    // and the mover by the scene.
    step(0.0f);
    stage::Scene* second = stage::Scene::create();
    driver().run_scene(second);
    // The old tree is replaced and its actions are stopped at once, but its nodes can still be
    // read until the next step releases them.
    EXPECT_EQ(mover->running_actions(), 0u);
    EXPECT_EQ(driver().running_scene(), second);
    // The release at the end of this step frees the old scene and the mover, leaving the second
    // scene as the one live object.
    step(0.0f);
    EXPECT_EQ(stage::RefCounted::live_objects(), 1u);
}

TEST_F(Shell, TheFrameStepReadsTheInjectedClock) {
    // Creating the clock is enough to make the driver read it; no call hands it over.
    stage::ManualClock clock({5000, 250});
    step(0.0f);
    // Even a step with a given dt stamps the frame with the clock's time.
    EXPECT_EQ(driver().frame_time().seconds, 5000);
    EXPECT_EQ(driver().frame_time().microseconds, 250);

    // The plain step above does not count as an earlier clock reading, so there is no difference
    // to measure yet and the frame interval is used.
    ASSERT_TRUE(driver().step_with_clock());
    EXPECT_FLOAT_EQ(driver().last_dt(), 1.0f / 60.0f) << "first clocked step: the frame interval";
    clock.advance_seconds(0.05);
    ASSERT_TRUE(driver().step_with_clock());
    EXPECT_NEAR(driver().last_dt(), 0.05f, 1e-6f);
    clock.advance_microseconds(-10);  // a clock going back gives dt 0, not a negative step
    ASSERT_TRUE(driver().step_with_clock());
    EXPECT_EQ(driver().last_dt(), 0.0f);
}

TEST_F(Shell, EndStopsSteppingAndPurgeDropsTheScene) {
    stage::Scene* scene = stage::Scene::create();
    driver().run_scene(scene);
    scene->add_child(Node::create());
    step(0.0f);
    driver().end();
    EXPECT_FALSE(driver().step(0.1f));
    // Ending stops further steps but frees nothing: the scene and its child are still there.
    EXPECT_EQ(stage::RefCounted::live_objects(), 2u);
    driver().purge();
    EXPECT_EQ(driver().running_scene(), nullptr);
    // Purging frees the objects at once, with no further step needed.
    EXPECT_EQ(stage::RefCounted::live_objects(), 0u);
}

TEST_F(Shell, UrlsAreRecordedOnly) {
    driver().open_url("https://example.invalid/a");
    // The text is not checked, so even "b" is kept, in call order.
    driver().open_url("b");
    EXPECT_EQ(driver().opened_urls(), (std::vector<std::string>{"https://example.invalid/a", "b"}));
}

// An application that counts what happens to it. Its scene's update callback holds a pointer to
// the application, so the application must outlive the scene; run_headless sees to that here by
// purging before it returns.
class TestApp : public stage::Application {
public:
    stage::GraphicsAttributes graphics_attributes() const override { return {5, 6, 5, 0, 16, 0}; }
    bool on_launch() override {
        // Counted before the test for failure, so a failed launch counts as well.
        ++launches;
        // Leaves before a view or scene exists, so no update can run after a failed launch.
        if (!launch_ok) return false;
        driver().create_view("test app");
        stage::Scene* scene = stage::Scene::create();
        scene->schedule_update([this](float dt) {
            ++updates;
            total += dt;
            // Tested after the increment: with end_after at 2, the second update ends the run and
            // the count stops at 2.
            if (updates == end_after) driver().end();
        });
        return driver().run_scene(scene);
    }
    void on_background() override { events += "B"; }
    void on_foreground() override { events += "F"; }

    bool launch_ok = true;
    int launches = 0;
    int updates = 0;
    // Never matches, since updates is at least 1 when it is compared, so the run lasts for the
    // given number of frames.
    int end_after = -1;
    float total = 0.0f;
    std::string events;
};

TEST_F(Shell, HeadlessRunLaunchesStepsAndPurges) {
    TestApp app;
    // Five frames of 0.1 s, so the total is about 0.5; the sum of floats needs a tolerance. The
    // result 0 means success.
    EXPECT_EQ(stage::run_headless(app, {5, 0.1f}), 0);
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(app.updates, 5);
    EXPECT_NEAR(app.total, 0.5f, 1e-5f);
    // The attributes are optional, and reading an empty optional is undefined, hence the fatal
    // check first.
    ASSERT_TRUE(driver().graphics_attributes().has_value());
    EXPECT_EQ(*driver().graphics_attributes(), (stage::GraphicsAttributes{5, 6, 5, 0, 16, 0}));
    EXPECT_EQ(driver().running_scene(), nullptr);
    EXPECT_EQ(stage::RefCounted::live_objects(), 0u);
}

TEST_F(Shell, HeadlessRunStopsWhenEndedAndReportsAFailedLaunch) {
    TestApp ends;
    ends.end_after = 2;
    // Ten frames are allowed but the application ends the run in the second, which still counts as
    // success.
    EXPECT_EQ(stage::run_headless(ends, {10, 0.1f}), 0);
    EXPECT_EQ(ends.updates, 2);

    // The first run left the driver ended, so it is reset before another application is launched.
    driver().reset();
    TestApp fails;
    fails.launch_ok = false;
    stage::LogCapture log;
    EXPECT_EQ(stage::run_headless(fails, {10, 0.1f}), 1);
    EXPECT_EQ(fails.updates, 0);
    EXPECT_EQ(log.count(stage::LogLevel::Error), 1u);
}

TEST_F(Shell, BackgroundAndForegroundReachTheApplication) {
    TestApp app;
    driver().enter_background();  // no application yet: nothing happens
    driver().set_application(&app);
    driver().enter_background();
    driver().enter_foreground();
    EXPECT_EQ(app.events, "BF");
    // The driver holds a pointer to the local application and must let go of it before the test
    // returns.
    driver().set_application(nullptr);
}

}  // namespace
}  // namespace stage_test
