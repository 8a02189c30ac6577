/*
 * Runs the real application inside the test process, with time, touches, settings and sound under
 * the test's control. Set-up prepares the resources and the clock but starts nothing, which leaves
 * a test room to store settings before it launches. After that, time passes and frames run through
 * the stepping helper, and results are read from the recorded audio calls, the stored settings or
 * a rendered picture. The gameplay fixture goes further and launches by itself, so settings stored
 * in its tests come too late for the start.
 */
#include "tests/app/app_fixture.h"

#include <filesystem>

#include "app/CSSScreens.h"
#include "game/CXGameRoot.h"
#include "tests/support/headless_game.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/input.h"
#include "stage/settings.h"

namespace app_test {

void StoreTest::SetUp() {
    EngineRootFixture::SetUp();
    ASSERT_TRUE(qv::rootInternal.Get_FileKeyValueHandler().Setup());
}

void StoreTest::TearDown() {
    qv::rootInternal.Get_FileKeyValueHandler().Release();
    // These switches live in the engine root and would carry over into the next test.
    qv::rootInternal.Get_SoundHandler().m_Music_On = true;
    qv::rootInternal.Get_SoundHandler().m_SoundFX_On = true;
    EngineRootFixture::TearDown();
}


void AppTest::SetUp() {
    EngineRootFixture::SetUp();
    const std::filesystem::path resources = std::filesystem::path(QV_BUILD_DIR) / "Resources";
    ASSERT_TRUE(std::filesystem::exists(resources / "Texture")) << "build the resources target first";
    stage::files().set_resource_root(resources.string() + "/");
    // A fixed starting time keeps anything that depends on the clock the same from run to run.
    clock.emplace(stage::WallTime{1'700'000'000, 0});
    qv::ZorvekRun(&qv::APP);
}

void AppTest::TearDown() {
    // The application shuts down while the engine root, the delegate and the clock still exist;
    // the clock goes last.
    qv::APP.Shutdown();
    EngineRootFixture::TearDown();
    delegate.reset();
    clock.reset();
}

bool AppTest::Launch() {
    delegate.emplace();
    return delegate->on_launch() && qv::rootInternal.Is_Ready_To_Use();
}

bool AppTest::Relaunch() {
    qv::APP.Shutdown();
    qv::rootInternal.Release();
    // Both folders must be read before the reset and set again after it, otherwise the new run
    // would not find the files of the old one.
    const std::string folder = stage::files().writable_path();
    const std::string resources = stage::files().resource_root();
    stage::reset_for_tests();
    stage::files().set_resource_root(resources);
    if (!stage::files().set_writable_path(folder)) return false;
    return Launch();
}

void AppTest::Step_Milliseconds(int ms) {
    // The clock moves before the frame so that the frame sees the new time. Widening to 64 bits
    // first keeps the product from overflowing above about 2.1 million ms.
    clock->advance_microseconds(static_cast<std::int64_t>(ms) * 1000);
    ASSERT_TRUE(stage::driver().step(static_cast<float>(ms) / 1000.0f));
}

void Store(const std::string& key, const std::string& value) {
    stage::settings().set(key, value);
    ASSERT_TRUE(stage::settings().flush());
}

std::string Stored(const std::string& key) { return stage::settings().get(key, "<none>"); }

bool AppTest::Activate(qv::CXScreenScene& screen) {
    return qv::rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&screen);
}

void AppTest::Touch_At(float x, float y) {
    stage::input().inject_touches_began({{1, {x, y}}});
    stage::input().inject_touches_ended({{1, {x, y}}});
}

std::vector<std::string> AppTest::Audio_Calls() {
    std::vector<std::string> out;
    for (const stage::AudioCall& call : stage::recording_audio()->calls()) {
        std::string text = stage::audio_op_name(call.op);
        if (!call.name.empty()) text += " " + call.name;
        if (call.op == stage::AudioOp::PlayMusic && call.loop) text += " loop";
        out.push_back(text);
    }
    return out;
}

void GameplayTest::SetUp() {
    AppTest::SetUp();
    ASSERT_TRUE(Launch());
    ASSERT_NE(qv::APP.worldmapHexa001, nullptr);
    // The map node exists only after the launch, and the land is filled in before the gameplay
    // screen opens on it.
    ASSERT_TRUE(qv_test::Fill_Map(*qv::APP.worldmapHexa001, {12, 12}));
    ASSERT_TRUE(Activate(qv::ss4gameplay));
    qv::APP.m_HumanPlayer = 0;
    qv::APP.m_PlayerInTurn = 0;
}

stage::sdl::SurfacePtr GameplayTest::Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(folder);
    const stage::Scene& scene = *stage::driver().running_scene();
    stage::sdl::write_screenshot(scene, (folder / (name + ".png")).string());
    return stage::sdl::render_offscreen(scene);
}

stage::Color4 GameplayTest::Pixel(const SDL_Surface& shot, float x, float y) {
    // Design points count up from the bottom and picture rows down from the top, so y = 470 reads
    // row 10.
    return stage::sdl::surface_pixel(shot, static_cast<int>(x), static_cast<int>(480.0f - y));
}

}  // namespace app_test
