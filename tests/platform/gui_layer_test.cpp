/*
 * Checks the launched application from its GUI layer outwards: the scene built at launch, key
 * table, frame timing, audio, background switching and shutdown. The fixture launches before each
 * test; the tests then act as the platform would, by injecting keys, stepping the frame driver
 * with chosen times or calling the delegate. Results are read from the layer globals, the engine
 * root, the listener and the recording audio. The globals and the driver are shared by the whole
 * process, so a test that needs another launch purges the driver first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/CXUnitSheetRender.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/KeyCodes.h"
#include "gamegfx/LXOverviewMap.h"
#include "platform/AppGameLayer.h"
#include "stage/audio.h"
#include "stage/clock.h"
#include "stage/files.h"
#include "tests/platform/platform_fixture.h"

using qv_test::E_HEARD;

namespace {

class GUILayerTest : public qv_test::LaunchedFixture {};

// Global because the hook functions take no argument through which a test could pass its own
// counter.
int g_BackgroundHooks = 0;
int g_ForegroundHooks = 0;
void Count_Background() { ++g_BackgroundHooks; }
void Count_Foreground() { ++g_ForegroundHooks; }

}  // namespace

TEST_F(GUILayerTest, LaunchSetsUpTheViewAndTheScene) {
    stage::FrameDriver& d = stage::driver();
    EXPECT_EQ(d.view_title(), "Ironvaunt: Tarvish Zodu");
    EXPECT_DOUBLE_EQ(d.frame_interval(), 1.0 / 60.0);
    EXPECT_EQ(d.design_resolution().width, 800.0f);
    EXPECT_EQ(d.design_resolution().height, 480.0f);
    EXPECT_EQ(d.running_scene(), pAppMainScene);
    EXPECT_EQ(delegate.graphics_attributes(), (stage::GraphicsAttributes{8, 8, 8, 8, 24, 8}));
    EXPECT_EQ(qv::rootInternal.Get_Window_Size().width, 800.0f);
    // The layer asks for the provinces' picture atlas, which these tests do not ship.
    EXPECT_TRUE(platformLog.contains("gz_c1s1.plist"));
}

TEST_F(GUILayerTest, SceneHoldsEveryLayerAtItsDepthAndTag) {
    struct SLayer {
        const stage::Node* pNode;
        int z;
        int tag;
        bool visible;
    };
    // Listed by rising z, the order in which the scene keeps its children. Comparing index by
    // index therefore checks the drawing order as well as the values.
    const SLayer expected[] = {
        {pAppGameLayer, 10, 1, true},
        {pAppGUILayer, 20, 0, true},
        {qv::pLXOverviewMap_C1S1, 30, 10, false},
        {qv::pLXOverviewMap_C1S2, 31, 11, false},
        {qv::pLXOverviewMap_C1S3, 32, 12, false},
        {qv::pLXOverviewMap_C1S4, 33, 13, false},
        {qv::pLayerSS4_MsgBoxAIplay, 40, 2, false},
        {qv::pLayerSS2_UnitSheetRender, 100, 3, false},
        {qv::pLayerSS4_MsgBoxAIMsgWar, 4000, 4, false},
    };
    ASSERT_NE(pAppMainScene, nullptr);
    EXPECT_EQ(pAppMainScene->tag(), 0);
    const std::vector<stage::Node*>& children = pAppMainScene->children();
    // Equal sizes keep the loop from reading past the expected array.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i], expected[i].pNode);
        EXPECT_EQ(children[i]->local_z(), expected[i].z);
        EXPECT_EQ(children[i]->tag(), expected[i].tag);
        EXPECT_EQ(children[i]->visible(), expected[i].visible);
    }
    EXPECT_TRUE(qv::pLayerSS4_MsgBoxAIplay->Get_Messages().empty());
    // Hidden at launch, yet already receiving frame updates.
    EXPECT_TRUE(qv::pLayerSS2_UnitSheetRender->update_scheduled());
}

TEST_F(GUILayerTest, TheLayerGlobalsForgetLayersThatAreGone) {
    // Purging destroys the scene with its layers. Each global must be cleared as its layer goes,
    // or later calls through it would reach freed memory.
    stage::driver().purge();

    EXPECT_EQ(pAppMainScene, nullptr);
    EXPECT_EQ(pAppGUILayer, nullptr);
    EXPECT_EQ(pAppGameLayer, nullptr);
    EXPECT_EQ(qv::pLayerSS4_MsgBoxAIplay, nullptr);
    EXPECT_EQ(qv::pLayerSS2_UnitSheetRender, nullptr);
    EXPECT_EQ(qv::pLayerSS4_MsgBoxAIMsgWar, nullptr);
    EXPECT_EQ(qv::pLXOverviewMap_C1S4, nullptr);
    EXPECT_EQ(qv::Get_Frame_Clock(), nullptr);
    // With no layer left to ask, the rate is 0 instead of the 60 a fresh layer reports.
    EXPECT_EQ(qv::rootInternal.Get_FPS(), 0.0f);
}

TEST_F(GUILayerTest, SearchPathsPutTheWritableFolderAndTheGameFoldersFirst) {
    const std::vector<std::string>& paths = stage::files().search_paths();
    // The order decides which of two files with the same name is found, so the writable folder
    // stands before the game's own folders.
    const std::vector<std::string> first = {
        dir.str(), "Font", "Texture", "Texture/GUI", "Texture/C1S1", "Sound", "Sound/Ambient", "Worldmap",
        "Gamestate", "Script",
    };
    // Strictly greater, because the entry right after these is read below.
    ASSERT_GT(paths.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + first.size()), first);
    // The platform's own entries follow.
    EXPECT_EQ(paths[first.size()], dir.str());
}

TEST_F(GUILayerTest, KeyTableFollowsPressAndRelease) {
    stage::input().inject_key_pressed(qv::KEY_1);

    EXPECT_TRUE(qv::rootInternal.IsKeyDown(qv::KEY_1));
    EXPECT_FALSE(qv::rootInternal.IsKeyDown(qv::KEY_2));
    // One press must show up in both ways the engine offers: the polled table above and the event
    // sent to listeners.
    ASSERT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::KEY_DOWN}));
    EXPECT_EQ(listener.heard[0].key.keyCode, qv::KEY_1);
    // A key has no place on the screen, so the shared event carries 0, 0.
    EXPECT_EQ(listener.heard[0].key.position.x, 0.0f);
    EXPECT_EQ(listener.heard[0].key.position.y, 0.0f);

    stage::input().inject_key_released(qv::KEY_1);

    EXPECT_FALSE(qv::rootInternal.IsKeyDown(qv::KEY_1));
    EXPECT_EQ(listener.Kinds(), (std::vector<E_HEARD>{E_HEARD::KEY_DOWN, E_HEARD::KEY_UP}));
}

TEST_F(GUILayerTest, KeyCodesOutsideTheTableAreIgnored) {
    // The table covers 0 to 16383, so 16384 is the first code past its end, and a negative code
    // would index before its start.
    for (const int code : {-1, -20000, 16384, 99999}) {
        SCOPED_TRACE(code);
        stage::input().inject_key_pressed(code);
        EXPECT_FALSE(qv::rootInternal.IsKeyDown(code));
        stage::input().inject_key_released(code);
    }
    // Codes outside the table raise no event either, neither on press nor on release.
    EXPECT_TRUE(listener.heard.empty());
    // The last and the first code of the table are still accepted.
    stage::input().inject_key_pressed(16383);
    EXPECT_TRUE(pAppGUILayer->IsKeyDown(16383));
    stage::input().inject_key_pressed(0);
    EXPECT_TRUE(pAppGUILayer->IsKeyDown(0));
}

TEST_F(GUILayerTest, FramesPerSecondIsRecountedOnceASecondHasPassed) {
    stage::FrameDriver& d = stage::driver();
    EXPECT_EQ(qv::rootInternal.Get_FPS(), 60.0f);

    // Three uneven frames make exactly one second.
    for (const float dt : {0.5f, 0.125f}) d.step(dt);
    // 0.5 + 0.125 is 0.625 seconds, short of a full second, so the starting value of 60 stands.
    EXPECT_EQ(pAppGUILayer->Get_Frames_Per_Second(), 60.0f);
    d.step(0.375f);
    // The third step brings the sum to exactly 1.0, as these fractions add without rounding: 3
    // frames in 1 second.
    EXPECT_FLOAT_EQ(pAppGUILayer->Get_Frames_Per_Second(), 3.0f);

    // The frame that closed the window already counts for the next: (1 + 2) / 1.25.
    d.step(0.75f);
    // Only 0.75 seconds have passed since the last recount, so the old result is kept.
    EXPECT_FLOAT_EQ(pAppGUILayer->Get_Frames_Per_Second(), 3.0f);
    d.step(0.5f);
    EXPECT_FLOAT_EQ(pAppGUILayer->Get_Frames_Per_Second(), 2.4f);
    // The root reports whole frames, so 2.4 becomes 2.
    EXPECT_EQ(qv::rootInternal.Get_FPS(), 2.0f);
    EXPECT_FLOAT_EQ(pAppGUILayer->Get_Frame_Delta(), 0.5f);
    // One update for each of the five steps, whether or not the rate was recounted.
    EXPECT_EQ(app.updateCalls, 5);
    EXPECT_FLOAT_EQ(app.lastDt, 0.5f);
}

TEST_F(GUILayerTest, FrameClockTakesTheWallClockAtEveryFrame) {
    stage::ManualClock clock({1'700'000'100, 250'000});
    // The fixture's launch ran before the manual clock existed. The layer takes its start time at
    // launch, so it has to be dropped and launched again under this clock.
    stage::driver().purge();
    ASSERT_TRUE(delegate.on_launch() && pAppGUILayer != nullptr);
    ASSERT_EQ(qv::Get_Frame_Clock(), pAppGUILayer);
    EXPECT_EQ(pAppGUILayer->Get_Start_Time(), qv::CXTime(1'700'000'100, 250'000));

    // The start at 100.25 seconds plus 1.5 gives 101.75, and 0.02 more gives 101.77 for the
    // current frame. The elapsed time is their sum from the start, 1500 + 20 = 1520 milliseconds.
    clock.advance_microseconds(1'500'000);
    stage::driver().step(1.5f);
    clock.advance_microseconds(20'000);
    stage::driver().step(0.02f);

    EXPECT_EQ(pAppGUILayer->Get_Previous_Frame_Time(), qv::CXTime(1'700'000'101, 750'000));
    EXPECT_EQ(pAppGUILayer->Get_Current_Frame_Time(), qv::CXTime(1'700'000'101, 770'000));
    EXPECT_FLOAT_EQ(qv::rootInternal.Get_TimeHandler().Get_Elapsed_Milliseconds(), 1520.0f);
}

TEST_F(GUILayerTest, AudioWrappersPassThroughAndIgnoreNullNames) {
    stage::RecordingAudio* pAudio = stage::recording_audio();
    ASSERT_NE(pAudio, nullptr);
    // Drops what the launch may have recorded, so that the counts below belong to this test.
    pAudio->clear_calls();

    pAppGUILayer->Play_BackgroundMusic(nullptr, true);
    pAppGUILayer->Preload_BackgroundMusic(nullptr);
    pAppGUILayer->Play_SoundEffect(nullptr);
    pAppGUILayer->Preload_SoundEffect(nullptr);
    // Each wrapper has to return on a null name before it reaches the audio engine.
    EXPECT_TRUE(pAudio->calls().empty());

    pAppGUILayer->Play_BackgroundMusic("intro.mp3", true);
    pAppGUILayer->Play_SoundEffect("click.mp3");
    pAppGUILayer->Stop_BackgroundMusic();
    pAppGUILayer->Preload_SoundEffect("hit.mp3");

    const std::vector<stage::AudioCall>& calls = pAudio->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, stage::AudioOp::PlayMusic);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].op, stage::AudioOp::PlayEffect);
    EXPECT_EQ(calls[1].name, "click.mp3");
    // The caller gives only a name; the wrapper fills in neutral pitch, pan and gain.
    EXPECT_EQ(calls[1].pitch, 1.0f);
    EXPECT_EQ(calls[1].pan, 0.0f);
    EXPECT_EQ(calls[1].gain, 1.0f);
    EXPECT_EQ(calls[2].op, stage::AudioOp::StopMusic);
    EXPECT_EQ(calls[3].op, stage::AudioOp::PreloadEffect);
}

TEST_F(GUILayerTest, BackgroundStopsTheLoopAndForegroundRestartsIt) {
    AppGUILayer::Set_Application_Hooks(&Count_Background, &Count_Foreground);
    // Reset here because the counters outlive a single test.
    g_BackgroundHooks = g_ForegroundHooks = 0;
    stage::RecordingAudio* pAudio = stage::recording_audio();
    pAudio->clear_calls();

    delegate.on_background();
    EXPECT_FALSE(stage::driver().loop_running());
    // A stopped loop turns down even a step made by hand.
    EXPECT_FALSE(stage::driver().step(0.1f));
    EXPECT_EQ(g_BackgroundHooks, 1);

    delegate.on_foreground();
    EXPECT_TRUE(stage::driver().loop_running());
    EXPECT_EQ(g_ForegroundHooks, 1);
    // Exactly two calls: the music is paused and resumed, not stopped and started, so it can go on
    // from where it was.
    ASSERT_EQ(pAudio->calls().size(), 2u);
    EXPECT_EQ(pAudio->calls()[0].op, stage::AudioOp::PauseMusic);
    EXPECT_EQ(pAudio->calls()[1].op, stage::AudioOp::ResumeMusic);
    // The hooks are static and would stay registered for the tests that follow.
    AppGUILayer::Set_Application_Hooks(nullptr, nullptr);
}

TEST_F(GUILayerTest, RootAddsNodesToTheTwoLayersOnly) {
    stage::Node* pNode = stage::Node::create();
    // Index 2 is the first past the two layers. The refusal must leave the node without a parent,
    // or the valid add below could not take it.
    EXPECT_FALSE(qv::rootInternal.Layer_Add_Child(static_cast<qv::E_LAYER_INDEX>(2), pNode, 5));
    EXPECT_EQ(pNode->parent(), nullptr);
    EXPECT_FALSE(qv::rootInternal.Layer_Add_Child(qv::E_LAYER_INDEX_GUI, nullptr, 5));

    EXPECT_TRUE(qv::rootInternal.Layer_Add_Child(qv::E_LAYER_INDEX_GAME, pNode, 5));
    EXPECT_EQ(pNode->parent(), pAppGameLayer);
    EXPECT_EQ(pNode->local_z(), 5);
    // Removing from the wrong layer fails and leaves the node attached, which the successful
    // removal that follows depends on.
    EXPECT_FALSE(qv::rootInternal.Layer_Remove_Child(qv::E_LAYER_INDEX_GUI, pNode));
    EXPECT_TRUE(qv::rootInternal.Layer_Remove_Child(qv::E_LAYER_INDEX_GAME, pNode));
    EXPECT_EQ(pNode->parent(), nullptr);
}

TEST_F(GUILayerTest, WorldEditorZoomLowersTheMapMinimumScale) {
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_GameLayer_Scale_MIN(), 0.3f);
    // Lowers the limit from 0.3 to 0.2, so the editor can zoom out further than the game.
    qv::rootInternal.Set_WorldEditor_Zoom_Mode();
    EXPECT_FLOAT_EQ(pAppGameLayer->Get_GameLayer_Scale_MIN(), 0.2f);
}

TEST_F(GUILayerTest, OpenURLIsHandedToThePlatform) {
    qv::rootInternal.OpenURL("https://example.invalid/scores");
    ASSERT_EQ(stage::driver().opened_urls().size(), 1u);
    EXPECT_EQ(stage::driver().opened_urls()[0], "https://example.invalid/scores");
}

TEST_F(GUILayerTest, ShutdownEndsTheFrameDriverAndForgetsTheLayers) {
    // Kept because the global is null once the layer has shut down.
    AppGUILayer* pLayer = pAppGUILayer;
    // The end comes in two steps: the root's shutdown only marks the layer, which is still alive
    // and usable, and the layer's own Shutdown then ends the driver and clears the globals.
    EXPECT_TRUE(qv::root.Core.Shutdown());
    EXPECT_TRUE(pLayer->Is_Shutdown_Now());
    EXPECT_FALSE(qv::rootInternal.Is_Ready_To_Use());

    EXPECT_TRUE(pLayer->Shutdown());

    EXPECT_TRUE(stage::driver().ended());
    EXPECT_EQ(pAppGUILayer, nullptr);
    EXPECT_EQ(pAppGameLayer, nullptr);
}
