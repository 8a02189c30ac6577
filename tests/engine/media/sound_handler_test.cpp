/*
 * Checks registration, playback and release of effects and music against a recording audio
 * backend, so that nothing has to be heard. The fixture registers two effects and two tracks, then
 * clears the recorded calls and marks the logs, which leaves each test with only its own traffic.
 * Calls turns the record into short strings that are compared in order. The two public switches on
 * the handler decide whether a play request gets through. The last test runs without the fixture,
 * because it needs a program that has not been launched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/CXSoundHandler.h"
#include "stage/audio.h"
#include "stage/files.h"
#include "stage/reset.h"
#include "tests/engine/media/media_test_support.h"

using qv::CXID;
using qv::CXSoundHandler;
using stage::AudioOp;

namespace {

class SoundHandlerTest : public media_test::MediaHandlerTest {
protected:
    void SetUp() override {
        MediaHandlerTest::SetUp();
        for (const char* pName : {"click.mp3", "boom.mp3", "theme_a.mp3", "theme_b.mp3"}) Write_Dummy_File(pName);
        // Audio() dereferences this pointer without a check, so the test must stop here if there
        // is no recorder.
        ASSERT_NE(stage::recording_audio(), nullptr);
        ASSERT_TRUE(Handler().Create_Sound(click, "click.mp3"));
        ASSERT_TRUE(Handler().Create_Sound(boom, "boom.mp3"));
        ASSERT_TRUE(Handler().Create_Music(themeA, "theme_a.mp3"));
        ASSERT_TRUE(Handler().Create_Music(themeB, "theme_b.mp3"));
        // Registering preloads each file, and those calls would otherwise come first in every
        // comparison.
        Audio().clear_calls();
        Mark_Logs();
    }

    void TearDown() override {
        // The handler belongs to the root and its switches survive a release, so a test that
        // turned one off must not pass that on to the next.
        Handler().m_SoundFX_On = true;
        Handler().m_Music_On = true;
        MediaHandlerTest::TearDown();
    }

    static CXSoundHandler& Handler() { return qv::rootInternal.Get_SoundHandler(); }
    static stage::RecordingAudio& Audio() { return *stage::recording_audio(); }

    // "play_effect click.mp3", "play_music theme_a.mp3 loop", "stop_music".
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const stage::AudioCall& call : Audio().calls()) {
            std::string text = stage::audio_op_name(call.op);
            if (!call.name.empty()) text += " " + call.name;
            // The loop flag is shown for music alone; other calls appear as operation and name.
            if (call.op == AudioOp::PlayMusic && call.loop) text += " loop";
            out.push_back(text);
        }
        return out;
    }

    CXID click = -1;
    CXID boom = -1;
    CXID themeA = -1;
    CXID themeB = -1;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(SoundHandlerTest, EffectsAndMusicHaveTheirOwnIdsFromZero) {
    // Both lists count from zero, so the same number names an effect in one and a track in the
    // other. An id has to be used with the call of its own kind.
    EXPECT_EQ(click, 0);
    EXPECT_EQ(boom, 1);
    EXPECT_EQ(themeA, 0);
    EXPECT_EQ(themeB, 1);
    EXPECT_EQ(Handler().Get_Sound_Pointer(0)->Get_File_Name(), qv::CXString("click.mp3"));
    EXPECT_EQ(Handler().Get_Music_Pointer(0)->Get_File_Name(), qv::CXString("theme_a.mp3"));
}

TEST_F(SoundHandlerTest, RegisteringPreloadsAndWritesTheIdAndTheFullPath) {
    Write_Dummy_File("horn.mp3");
    CXID sound = -1;
    CXID music = -1;

    ASSERT_TRUE(Handler().Create_Sound(sound, "horn.mp3"));
    ASSERT_TRUE(Handler().Create_Music(music, "horn.mp3"));

    const std::string path = resources.file("horn.mp3").string();
    // The fixture has already taken ids 0 and 1 in both lists, so each new entry reports 2.
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Create_Sound - horn.mp3 - 2\n\n" + path + "\n\n" +
                                         "Success .... - Create_Music - horn.mp3 - 2\n\n" + path + "\n\n");
    EXPECT_EQ(Calls(), (Strings{"preload_effect horn.mp3", "preload_music horn.mp3"}));
}

TEST_F(SoundHandlerTest, ANinthEffectGrowsTheListToTwelveSlots) {
    EXPECT_EQ(Handler().Get_Sound_Capacity(), CXSoundHandler::C_List_Size_After_Setup);
    CXID id = -1;
    // Seven more effects take ids 2 to 8, which makes nine together with the fixture's two. The
    // same file may be registered repeatedly and gets a new id each time.
    for (int i = 2; i < 9; ++i) ASSERT_TRUE(Handler().Create_Sound(id, "click.mp3"));
    EXPECT_EQ(id, 8);
    EXPECT_EQ(Handler().Get_Sound_Capacity(), 12);
}

TEST_F(SoundHandlerTest, AMissingFileIsNotRegisteredAndItsIdPlaysNothing) {
    // The id starts at 0, which names a real effect, so a call that left it untouched would be
    // noticed.
    CXID missing = 0;
    EXPECT_FALSE(Handler().Create_Sound(missing, "missing.mp3"));
    EXPECT_EQ(missing, -1) << "the id must not name the next effect to take the slot";
    CXID missingMusic = 0;
    EXPECT_FALSE(Handler().Create_Music(missingMusic, "missing.mp3"));
    EXPECT_EQ(missingMusic, -1);
    const std::string errors = "Error.. - Create_Sound - missing.mp3 - new_sound->Setup()\n\n"
                               "Error.. - Create_Music - missing.mp3 - new_Music->Setup()\n\n";
    EXPECT_EQ(Main_Log_Since_Mark(), errors);
    // A failure is written to the main log and the error log alike.
    EXPECT_EQ(Main_Error_Log_Since_Mark(), errors);

    CXID next = -1;
    ASSERT_TRUE(Handler().Create_Sound(next, "boom.mp3"));
    EXPECT_EQ(next, 2) << "the failed slot is handed out again";
    Audio().clear_calls();
    // Id 2 now belongs to boom.mp3. Had the failed call left 2 in the variable, this would play
    // the wrong effect instead of nothing.
    EXPECT_FALSE(Handler().Play_Sound(missing));
    EXPECT_FALSE(Handler().Play_Music(missingMusic, false));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SoundHandlerTest, EffectsPlayOnceAndOnlyWhileSwitchedOn) {
    ASSERT_TRUE(Handler().Play_Sound(click));
    ASSERT_EQ(Audio().calls().size(), 1u);
    const stage::AudioCall& call = Audio().calls()[0];
    EXPECT_EQ(call.op, AudioOp::PlayEffect);
    EXPECT_EQ(call.name, "click.mp3");
    EXPECT_FLOAT_EQ(call.pitch, 1.0f);
    EXPECT_FLOAT_EQ(call.pan, 0.0f);
    EXPECT_FLOAT_EQ(call.gain, 1.0f);

    Handler().m_SoundFX_On = false;
    // A refused request is dropped and not queued: boom.mp3 appears once in the record, from the
    // call made after switching back on.
    EXPECT_FALSE(Handler().Play_Sound(boom));
    Handler().m_SoundFX_On = true;
    EXPECT_TRUE(Handler().Play_Sound(boom));
    // With ids 0 and 1 in use, these are a negative id, the first unused one and two further out.
    // Each is refused without a log line.
    for (const CXID id : {-1, 2, 8, 100}) EXPECT_FALSE(Handler().Play_Sound(id)) << id;

    EXPECT_EQ(Calls(), (Strings{"play_effect click.mp3", "play_effect boom.mp3"}));
    EXPECT_EQ(Main_Log_Since_Mark(), "");
}

TEST_F(SoundHandlerTest, MusicReplacesTheTrackAndSwitchingOffKeepsWhatPlays) {
    ASSERT_TRUE(Handler().Play_Music(themeA, true));
    ASSERT_TRUE(Handler().Play_Music(themeB, false));
    // Every accepted request stops the music first, even when nothing is playing yet, hence the
    // leading stop_music.
    EXPECT_EQ(Calls(), (Strings{"stop_music", "play_music theme_a.mp3 loop", "stop_music", "play_music theme_b.mp3"}));

    ASSERT_TRUE(Handler().Play_Music(themeA, true));
    Audio().clear_calls();
    Handler().m_Music_On = false;
    EXPECT_FALSE(Handler().Play_Music(themeB, true));
    // The refused request must not reach the stop that normally comes before a new track, or
    // theme_a.mp3 would fall silent.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Audio().current_music(), "theme_a.mp3");
    EXPECT_TRUE(Audio().is_music_playing()) << "switching off does not stop the track";

    EXPECT_TRUE(Handler().Stop_Music()) << "stopping works while switched off";
    EXPECT_FALSE(Audio().is_music_playing());
    EXPECT_FALSE(Handler().Play_Music(5, true));
}

TEST_F(SoundHandlerTest, ReleaseLines) {
    ASSERT_TRUE(Handler().Release_Sound(click));
    EXPECT_FALSE(Handler().Release_Sound(click));
    EXPECT_FALSE(Handler().Release_Sound(50));
    ASSERT_TRUE(Handler().Release_Music(themeB));
    EXPECT_FALSE(Handler().Release_Music(themeB));

    // An id that was already released and one that never existed give the same error text.
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Sound - click.mp3\n\n"
                                     "Error.. - Release_Sound - Is_Data_At_Index()\n\n"
                                     "Error.. - Release_Sound - Is_Data_At_Index()\n\n"
                                     "Success .... - Release_Music - theme_b.mp3\n\n"
                                     "Error.. - Release_Music - Is_Data_At_Index()\n\n");
    EXPECT_FALSE(Handler().Play_Sound(click));
    // Releasing id 0 does not move the other effects, so boom.mp3 can still be played under id 1.
    EXPECT_TRUE(Handler().Play_Sound(boom));
}

TEST_F(SoundHandlerTest, TheHandlerReleasesEffectsThenMusicAndKeepsItsSwitches) {
    CXSoundHandler handler;
    EXPECT_TRUE(handler.m_SoundFX_On);
    EXPECT_TRUE(handler.m_Music_On);
    // The switch is changed before Setup, so the later checks show that neither Setup nor Release
    // resets it.
    handler.m_Music_On = false;
    CXID id = -1;
    EXPECT_FALSE(handler.Create_Sound(id, "click.mp3"));
    ASSERT_TRUE(handler.Setup());
    EXPECT_FALSE(handler.Setup());
    EXPECT_FALSE(handler.m_Music_On) << "set-up leaves the switches alone";
    // Music is registered before the effect on purpose: the release log below lists the effect
    // first, so the order is by kind and not by creation.
    ASSERT_TRUE(handler.Create_Music(id, "theme_a.mp3"));
    ASSERT_TRUE(handler.Create_Sound(id, "click.mp3"));
    Mark_Logs();

    ASSERT_TRUE(handler.Release());

    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Sound - click.mp3\n\n"
                                     "Success .... - Release_Music - theme_a.mp3\n\n");
    EXPECT_FALSE(handler.m_Music_On);
    EXPECT_TRUE(handler.m_SoundFX_On);
    Mark_Logs();
    // After the release, playing and stopping fail silently, while the two release calls write an
    // error line.
    EXPECT_FALSE(handler.Play_Sound(0));
    EXPECT_FALSE(handler.Stop_Music());
    EXPECT_FALSE(handler.Release_Sound(0));
    EXPECT_FALSE(handler.Release_Music(0));
    EXPECT_EQ(Main_Log_Since_Mark(), "Error.. - Release_Sound - !Is_Ready_To_Use()\n\n"
                                     "Error.. - Release_Music - !Is_Ready_To_Use()\n\n");
}

TEST(SoundHandlerWithoutGUILayerTest, NothingIsRegisteredOrPlayedBeforeTheGUILayerExists) {
    // The reset takes away the layers an earlier test may have left, since this test depends on
    // there being no GUI layer.
    stage::reset_for_tests();
    qv_test::TempDir folder;
    qv_test::write_file(folder.file("click.mp3"), "ID3");
    // The file exists and can be found, so the missing layer is what makes the registration fail.
    stage::files().set_search_paths({folder.str()});
    CXSoundHandler handler;
    ASSERT_TRUE(handler.Setup());

    CXID id = 4;
    EXPECT_FALSE(handler.Create_Sound(id, "click.mp3"));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(handler.Stop_Music());
    EXPECT_TRUE(stage::recording_audio()->calls().empty());
    ASSERT_TRUE(handler.Release());
    // The next test must not inherit this search path, whose folder is deleted with the test.
    stage::reset_for_tests();
}
