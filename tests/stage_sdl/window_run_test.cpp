// The windowed run on SDL's dummy video driver: a real window and frame loop
// with no display.
#include <SDL_image.h>

#include <string>

#include "stage/application.h"
#include "stage/audio.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_run.h"
#include "tests/stage_sdl/sdl_fixture.h"
#include "tests/support/test_support.h"

namespace stage_sdl_test {
namespace {

// Launch opens the view, fills its scene with one opaque colour and counts scene updates, so a
// test can check the title, the number of frames and the final pixels after the run.
class RedScreen : public stage::Application {
public:
    bool on_launch() override {
        stage::FrameDriver& d = stage::driver();
        if (!d.create_view("Red Screen")) return false;
        // Kept in a member because the test reads it after run_window returns, when has_view() is
        // already false.
        title = SDL_GetWindowTitle(SDL_GetWindowFromID(1)) ? d.view_title() : "";
        stage::Scene* scene = stage::Scene::create();
        scene->add_child(stage::ColorLayer::create({200, 10, 10, 255}));
        // The lambda holds this, so the application has to outlive the scene's updates.
        scene->schedule_update([this](float) { ++updates; });
        return d.run_scene(scene);
    }
    std::string title;
    int updates = 0;
};

// Launch succeeds without making a view, so the failure tested below comes from the missing view
// and not from a false on_launch().
class NoView : public stage::Application {
public:
    bool on_launch() override { return true; }
};

class WindowRun : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Variables already set in the environment win, as setenv is called with overwrite 0.
        use_dummy_drivers();
    }
    qv_test::TempDir dir;
};

TEST_F(WindowRun, RunsTheFramesAndWritesTheLastOne) {
    RedScreen app;
    stage::sdl::WindowRun run;
    // Three frames give one scheduled update each, hence the three updates expected below.
    run.frames = 3;
    run.fixed_dt = 1.0f / 60.0f;
    run.audio = false;
    run.screenshot = dir.str() + "last.png";
    ASSERT_EQ(stage::sdl::run_window(app, run), 0);
    EXPECT_EQ(app.title, "Red Screen");
    EXPECT_EQ(app.updates, 3);
    EXPECT_FALSE(stage::driver().has_view());
    stage::sdl::SurfacePtr png(IMG_Load(run.screenshot.c_str()));
    ASSERT_NE(png, nullptr);
    stage::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Tolerance 0 asks for exactly the layer's colour, where near_color would otherwise allow 4
    // per channel.
    EXPECT_TRUE(near_color(stage::sdl::surface_pixel(*rgba, 400, 240), {200, 10, 10, 255}, 0));
}

TEST_F(WindowRun, LaunchWithoutAViewFails) {
    NoView app;
    stage::sdl::WindowRun run;
    run.frames = 1;
    run.audio = false;
    stage::LogCapture log;
    EXPECT_EQ(stage::sdl::run_window(app, run), 1);
    EXPECT_TRUE(log.contains("window: the application made no view"));
}

// Audio is not switched off here, unlike in the other two tests, so the run may install its own
// backend and has to restore the recording one.
TEST_F(WindowRun, TheRecordingAudioIsBackAfterTheRun) {
    RedScreen app;
    stage::sdl::WindowRun run;
    run.frames = 1;
    run.fixed_dt = 1.0f / 60.0f;
    ASSERT_EQ(stage::sdl::run_window(app, run), 0);
    EXPECT_NE(stage::recording_audio(), nullptr) << "the run puts the recording backend back";
}

}  // namespace
}  // namespace stage_sdl_test
