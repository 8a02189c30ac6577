// The SDL_mixer backend on SDL's dummy sound driver, with the built MP3 files.
#include <filesystem>
#include <string>

#include "stage/files.h"
#include "stage/log.h"
#include "stage/sdl/sdl_audio.h"
#include "tests/stage_sdl/sdl_fixture.h"
#include "tests/support/test_support.h"

namespace stage_sdl_test {
namespace {

using stage::sdl::MixerAudio;

// Opens a fresh mixer for each test and closes it afterwards, so loaded counts start at zero and a
// test may call end() without harming the next.
class Mixer : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The dummy drivers have to be in place before open() starts the sound device.
        use_dummy_drivers();
        const std::string resources = std::string(QV_BUILD_DIR) + "/Resources/";
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use a null mixer.
        ASSERT_TRUE(std::filesystem::exists(resources + "Sound/mfx_intro_MP3.mp3")) << "build the resources target first";
        stage::files().set_resource_root(resources);
        stage::files().set_search_paths({"Sound"});
        audio = MixerAudio::open();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        // The mixer closes first, while what the base class set up still stands.
        audio.reset();
        StageTest::TearDown();
    }
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(Mixer, MusicPlaysPausesResumesAndStopsKeepingItsData) {
    EXPECT_TRUE(audio->preload_music("mfx_intro_MP3.mp3"));
    // A second preload succeeds but adds nothing: the count stays at 1.
    EXPECT_TRUE(audio->preload_music("mfx_intro_MP3.mp3"));
    EXPECT_EQ(audio->music_loaded(), 1u);
    EXPECT_TRUE(audio->play_music("mfx_intro_MP3.mp3", true));
    EXPECT_TRUE(audio->is_music_playing());
    audio->pause_music();
    EXPECT_FALSE(audio->is_music_playing());
    audio->resume_music();
    EXPECT_TRUE(audio->is_music_playing());
    audio->stop_music();
    EXPECT_FALSE(audio->is_music_playing());
    EXPECT_EQ(audio->music_loaded(), 1u) << "stop keeps the data";
    // After stop_music() the same music starts again from the data already held. end() further
    // down is the call that drops it and brings the count to 0.
    EXPECT_TRUE(audio->play_music("mfx_intro_MP3.mp3", false));
    EXPECT_TRUE(audio->is_music_playing());
    EXPECT_EQ(audio->music_loaded(), 1u);
    audio->end();
    EXPECT_FALSE(audio->is_music_playing());
    EXPECT_EQ(audio->music_loaded(), 0u);
}

TEST_F(Mixer, EffectsPlayWithPitchPanAndGain) {
    EXPECT_TRUE(audio->preload_effect("sfx_button_down_01.mp3"));
    // A started effect returns a number above zero, and later plays return higher ones. Zero is
    // the answer for a failure.
    const unsigned first = audio->play_effect("sfx_button_down_01.mp3");
    EXPECT_GT(first, 0u);
    const unsigned pitched = audio->play_effect("sfx_button_down_01.mp3", 1.5f, -0.5f, 0.5f);
    EXPECT_GT(pitched, first);
    // Pan and gain differ from the play before but the pitch is again 1.5, so the resampled copy
    // is reused. The first play, with no pitch given, made none.
    EXPECT_GT(audio->play_effect("sfx_button_down_01.mp3", 1.5f, 1.0f, 1.0f), pitched);
    EXPECT_EQ(audio->pitched_copies(), 1u) << "one resampled copy per pitch";
    EXPECT_GT(audio->play_effect("sfx_button_down_01.mp3", 0.5f, 0.0f, 0.0f), 0u);
    EXPECT_EQ(audio->pitched_copies(), 2u);
    EXPECT_GT(audio->play_effect("mfx_intro_MP3.mp3", 1.0f, 0.0f, 0.2f), 0u) << "music files play as effects too";
    // Two files are held, the button sound and the music file. Pitched copies are counted apart
    // from them.
    EXPECT_EQ(audio->effects_loaded(), 2u);
    audio->stop_all_effects();
    audio->end();
    EXPECT_EQ(audio->effects_loaded(), 0u);
    EXPECT_EQ(audio->pitched_copies(), 0u);
}

TEST_F(Mixer, MissingOrBrokenFilesFailWithALogLine) {
    stage::LogCapture log;
    EXPECT_FALSE(audio->preload_music("nowhere.mp3"));
    EXPECT_TRUE(log.contains("audio: preload_music: no file \"nowhere.mp3\""));
    EXPECT_FALSE(audio->play_music("nowhere.mp3", true));
    EXPECT_FALSE(audio->is_music_playing());
    EXPECT_FALSE(audio->preload_effect("nowhere.mp3"));
    EXPECT_EQ(audio->play_effect("nowhere.mp3"), 0u);
    EXPECT_TRUE(log.contains("audio: play_effect: no file \"nowhere.mp3\""));

    qv_test::TempDir dir;
    qv_test::write_file(dir.file("broken.mp3"), "not a sound at all");
    // The earlier lines must go, so that the messages checked below can come from the broken file
    // alone. A file that is found but unreadable is reported as "cannot read", not "no file".
    log.clear();
    EXPECT_FALSE(audio->preload_effect(dir.str() + "broken.mp3"));
    EXPECT_FALSE(audio->play_music(dir.str() + "broken.mp3", false));
    EXPECT_TRUE(log.contains("audio: preload_effect: cannot read"));
    EXPECT_TRUE(log.contains("audio: play_music: cannot read"));
}

TEST_F(Mixer, OnlyOneMixerAtATime) {
    stage::LogCapture log;
    EXPECT_EQ(MixerAudio::open(), nullptr);
    EXPECT_TRUE(log.contains("audio: the mixer is open already"));
    // The old mixer must be closed in a step of its own. In a bare assignment open() would run
    // first, find the old one still open and return null.
    audio.reset();
    audio = MixerAudio::open();
    EXPECT_NE(audio, nullptr);
}

}  // namespace
}  // namespace stage_sdl_test
