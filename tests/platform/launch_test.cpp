/*
 * Runs the complete headless launch inside the test process and judges it by the log files, the
 * ready flags of the engine and game roots, and the calls that reach the registered application.
 * Each test prepares the global state, calls Run once and then inspects what is left. The roots
 * outlive the run while its scene and layers do not, so readiness can still be asked afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "platform/AppGUILayer.h"
#include "platform/AppLaunch.h"
#include "stage/log.h"
#include "tests/engine/root/root_test_support.h"

using qv::CXInternalRoot;

namespace {

class HeadlessLaunchTest : public qv_test::EngineRootFixture {
protected:
    // Hands back the status of the run, which is 0 even when start-up fails; such a failure has to
    // be read from the logs and ready flags.
    static int Run(int frames) {
        stage::HeadlessRun run;
        run.frames = frames;
        run.dt = 0.02f;
        return App_Run_Headless(run);
    }

    stage::LogCapture platformLog;
};

// Shared by the test that each log is created and the test that a second setup changes none of
// them.
const char* const C_All_Logs[] = {
    CXInternalRoot::C_Log_Main,     CXInternalRoot::C_Log_Main_Error, CXInternalRoot::C_Log_Exe_Error,
    CXInternalRoot::C_Log_Worldmap, CXInternalRoot::C_Log_Sprite,     CXInternalRoot::C_Log_Test,
};

}  // namespace

TEST_F(HeadlessLaunchTest, LaunchIntoAFreshFolderWritesTheStartUpReport) {
    ASSERT_TRUE(std::filesystem::is_empty(dir.path()));

    ASSERT_EQ(Run(4), 0);

    // Compared as one text, so order and stray lines count: the banner, the handlers, then
    // InternalRoot once its handlers are up, and GameRoot last.
    std::string expected = qv::Get_Log_Start_Banner().Get_Std_String() + qv_test::Overlay_Handler_Setup_Line() +
                           qv_test::Particle_Handler_Setup_Line();
    for (const std::string& name : qv_test::Handler_Log_Names()) expected += "Success - Setup " + name + "\n\n";
    expected += "Success - Setup InternalRoot\n\n";
    expected += "Success - Setup GameRoot\n\n";
    EXPECT_EQ(Main_Log(), expected);
    for (const char* pName : C_All_Logs) EXPECT_TRUE(std::filesystem::exists(dir.file(pName))) << pName;
    EXPECT_TRUE(qv::rootInternal.Is_Ready_To_Use());
    EXPECT_EQ(app.initializeCalls, 1);
    EXPECT_EQ(app.updateCalls, 4);
    // The run is over: its scene and layers are gone.
    EXPECT_EQ(pAppGUILayer, nullptr);
}

TEST_F(HeadlessLaunchTest, SecondSetupAfterTheLaunchIsRefusedAndWritesNothing) {
    ASSERT_EQ(Run(1), 0);
    // Taken after the run, so any difference later comes from the second setup alone.
    std::string before[std::size(C_All_Logs)];
    for (std::size_t i = 0; i < std::size(C_All_Logs); ++i) before[i] = Log(C_All_Logs[i]);

    EXPECT_FALSE(qv::rootInternal.Setup());

    for (std::size_t i = 0; i < std::size(C_All_Logs); ++i) EXPECT_EQ(Log(C_All_Logs[i]), before[i]) << C_All_Logs[i];
    EXPECT_EQ(app.initializeCalls, 1);
}

TEST_F(HeadlessLaunchTest, StartUpFailureLeavesTheApplicationUntouched) {
    // Already set up, so the root's own set-up of it fails.
    qv::CXFontHandler& font = qv::rootInternal.Get_FontHandler();
    ASSERT_TRUE(font.Setup());

    // Three frames are asked for, yet the application gets no update, as the counters below show.
    ASSERT_EQ(Run(3), 0);

    const std::string error = "Error - Setup FontHandler\n\n";
    // The handlers already set up are released before the error is written, so the release report
    // stands ahead of it.
    EXPECT_EQ(Main_Log(), qv::Get_Log_Start_Banner().Get_Std_String() + qv_test::GUI_Handler_Empty_Release_Report() + error);
    EXPECT_EQ(Main_Error_Log(), qv::Get_Log_Error_Banner().Get_Std_String() + error);
    EXPECT_FALSE(qv::rootInternal.Is_Ready_To_Use());
    EXPECT_FALSE(qv::rootInternal.Get_TimeHandler().Is_Ready_To_Use());
    EXPECT_FALSE(qv::rootInternal.Get_SpriteHandler().Is_Ready_To_Use());
    EXPECT_FALSE(qv::rootInternal.Get_ScreenSceneHandler().Is_Ready_To_Use());
    EXPECT_FALSE(qv::rootGame.Is_Ready_To_Use());
    EXPECT_EQ(app.initializeCalls, 0);
    EXPECT_EQ(app.updateCalls, 0);
    // The test set this handler up itself, and the root's failed start left it so; releasing it
    // here restores the state for later tests.
    EXPECT_TRUE(font.Release());
}

TEST_F(HeadlessLaunchTest, WithoutARegisteredApplicationTheEngineStillRuns) {
    // Null takes back the application registered by the fixture, so the run must do without its
    // callbacks.
    qv::ZorvekRun(nullptr);

    ASSERT_EQ(Run(2), 0);

    EXPECT_EQ(qv::pZorvekAppGlobal, nullptr);
    EXPECT_TRUE(qv::rootInternal.Is_Ready_To_Use());
}
