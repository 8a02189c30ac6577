/*
 * Checks the audio interface through its recording backend, which notes each call instead of
 * letting the tests listen for sound. File names are resolved through the stage's resource root
 * and search paths, which SetUp points at a temporary folder, before they reach the record. The
 * last test swaps the backend and puts a recorder back.
 */
#include <gtest/gtest.h>

#include "stage/audio.h"
#include "stage/files.h"
#include "stage/log.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/test_support.h"

namespace stage_test {
namespace {

using stage::AudioOp;

class AudioRecording : public StageTest {
protected:
    qv_test::TempDir resources;
    // Borrowed from the installed backend, so it is of no use once set_audio has replaced that.
    stage::RecordingAudio* rec = nullptr;
    void SetUp() override {
        StageTest::SetUp();
        // The contents are only a placeholder; the tests need the names to resolve.
        qv_test::write_file(resources.file("Sound/click.mp3"), "mp3");
        qv_test::write_file(resources.file("Sound/Ambient/intro.mp3"), "mp3");
        stage::files().set_resource_root(resources.str());
        // Both folders are listed, so files are asked for by bare name; intro.mp3 is found in the
        // second.
        stage::files().set_search_paths({"Sound", "Sound/Ambient"});
        rec = stage::recording_audio();
        ASSERT_NE(rec, nullptr) << "the default backend records";
    }
};

TEST_F(AudioRecording, MusicCallsAreRecordedWithResolvedPaths) {
    auto& audio = stage::audio();
    EXPECT_TRUE(audio.preload_music("intro.mp3"));
    EXPECT_TRUE(audio.play_music("intro.mp3", true));
    EXPECT_TRUE(audio.is_music_playing());
    EXPECT_TRUE(rec->music_looped());
    audio.pause_music();
    EXPECT_FALSE(audio.is_music_playing()) << "paused";
    audio.resume_music();
    EXPECT_TRUE(audio.is_music_playing());
    audio.stop_music();
    EXPECT_FALSE(audio.is_music_playing());
    EXPECT_EQ(rec->current_music(), "intro.mp3") << "stop keeps the loaded track";

    const auto& calls = rec->calls();
    // Preload, play, pause, resume and stop. Asking whether music is playing leaves no entry.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, AudioOp::PreloadMusic);
    EXPECT_EQ(calls[1].path, resources.str() + "Sound/Ambient/intro.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[4].op, AudioOp::StopMusic);
}

TEST_F(AudioRecording, EffectsGetIdsAndMissingFilesFail) {
    auto& audio = stage::audio();
    const unsigned first = audio.play_effect("click.mp3", 1.0f, 0.0f, 1.0f);
    const unsigned second = audio.play_effect("click.mp3", 1.5f, -0.5f, 0.25f);
    EXPECT_GT(first, 0u);
    // A valid id is above zero because zero reports a failure, as the missing file below shows.
    EXPECT_GT(second, first);
    EXPECT_EQ(rec->calls()[1].pitch, 1.5f);
    EXPECT_EQ(rec->calls()[1].pan, -0.5f);
    EXPECT_EQ(rec->calls()[1].gain, 0.25f);

    stage::LogCapture log;
    EXPECT_EQ(audio.play_effect("nope.mp3", 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_FALSE(audio.preload_effect("nope.mp3"));
    EXPECT_FALSE(audio.play_music("nope.mp3", false));
    EXPECT_FALSE(audio.is_music_playing());
    // One error for each of the three calls with a missing file.
    EXPECT_EQ(log.count(stage::LogLevel::Error), 3u);
    // The failed call is recorded all the same, with an empty path since nothing was resolved.
    EXPECT_EQ(rec->calls().back().path, "");
    audio.stop_all_effects();
    audio.end();
    EXPECT_EQ(rec->calls().back().op, AudioOp::End);
    // Unlike stop_music, end also forgets the loaded track.
    EXPECT_EQ(rec->current_music(), "");
}

// A backend that is no recorder. Its fixed effect id of 9 lets the test see that the call reached
// it.
class SilentAudio final : public stage::Audio {
public:
    bool preload_music(const std::string&) override { return true; }
    bool play_music(const std::string&, bool) override { return ++plays > 0; }
    void stop_music() override {}
    void pause_music() override {}
    void resume_music() override {}
    bool is_music_playing() const override { return false; }
    bool preload_effect(const std::string&) override { return true; }
    unsigned play_effect(const std::string&, float, float, float) override { return 9; }
    void stop_all_effects() override {}
    void end() override {}
    int plays = 0;
};

TEST_F(AudioRecording, ABackendCanBeInstalledAndTheRecorderRestored) {
    // Ownership goes to the stage. From here on recording_audio returns null, as the installed
    // backend does not record.
    stage::set_audio(std::make_unique<SilentAudio>());
    EXPECT_EQ(stage::recording_audio(), nullptr);
    EXPECT_EQ(stage::audio().play_effect("x"), 9u);
    // Null brings back a recorder; its list of calls starts empty.
    stage::set_audio(nullptr);
    ASSERT_NE(stage::recording_audio(), nullptr);
    EXPECT_TRUE(stage::recording_audio()->calls().empty());
}

}  // namespace
}  // namespace stage_test
