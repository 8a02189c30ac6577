#pragma once
// The game's own application launched without a window on the generated resources, a fresh
// writable folder and an injected clock. Launch() runs the engine root's set-up and with it
// APP.Initialize; a test may store settings before it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "stage/audio.h"
#include "stage/clock.h"
#include "stage/log.h"
#include "stage/sdl/screenshot.h"
#include "tests/engine/root/root_test_support.h"

namespace app_test {

// Stores a setting as an earlier run would have.
void Store(const std::string& key, const std::string& value);
// "<none>" for a missing key.
std::string Stored(const std::string& key);

// Only the key-value store of the engine root, in a fresh writable folder.
class StoreTest : public qv_test::EngineRootFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

class AppTest : public qv_test::EngineRootFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Set-up of the engine root and the application; false when the application did not start.
    bool Launch();
    // Ends the run as a process end would, then starts again in the same writable folder.
    bool Relaunch();
    // Moves the clock on and runs one frame.
    void Step_Milliseconds(int ms);

    static bool Activate(qv::CXScreenScene& screen);
    static void Touch_At(float x, float y);
    // "play_effect x.mp3", "play_music y.mp3 loop", "stop_music", since the last clear.
    static std::vector<std::string> Audio_Calls();
    static void Clear_Audio_Calls() { stage::recording_audio()->clear_calls(); }

    std::optional<stage::ManualClock> clock;
    std::optional<AppDelegate> delegate;
    stage::LogCapture platformLog;
};

// The launched application on the gameplay screen over a small land map, the human player 0
// in turn; with a headless screenshot of the whole scene.
class GameplayTest : public AppTest {
protected:
    void SetUp() override;

    // Also written to test_tmp/<name>.png for a look.
    static stage::sdl::SurfacePtr Screenshot(const std::string& name);
    // The pixel at a design point (origin bottom left).
    static stage::Color4 Pixel(const SDL_Surface& shot, float x, float y);
};

}  // namespace app_test
