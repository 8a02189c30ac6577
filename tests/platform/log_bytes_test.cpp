#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "platform/AppLaunch.h"
#include "stage/log.h"
#include "tests/engine/root/root_test_support.h"
#include "tests/support/test_support.h"

namespace {

// A headless start and its release: every log file must hold, byte for byte, what the writer
// that opened and closed the file for every line wrote (kept under tests/fixtures/logs, each
// without its first banner, which carries the version).
class LogBytesTest : public qv_test::EngineRootFixture {
protected:
    stage::LogCapture platformLog;
};

struct SLogFile {
    const char* pName;
    bool errorBanner;
};

const SLogFile C_Start_Logs[] = {
    {qv::CXInternalRoot::C_Log_Main, false},      {qv::CXInternalRoot::C_Log_Main_Error, true},
    {qv::CXInternalRoot::C_Log_Exe_Error, true},  {qv::CXInternalRoot::C_Log_Worldmap, false},
    {qv::CXInternalRoot::C_Log_Sprite, false},    {qv::CXInternalRoot::C_Log_Test, false},
    {qv::CXGameRoot::C_GameLog_Name, false},      {qv::CXGameRoot::C_GameErrorLog_Name, true},
    {qv::CXGameRoot::C_GameEventLog_Name, false},
};

}  // namespace

TEST_F(LogBytesTest, HeadlessStartAndReleaseWriteTheLogsAsBefore) {
    stage::HeadlessRun run;
    run.frames = 3;
    run.dt = 0.02f;
    ASSERT_EQ(App_Run_Headless(run), 0);
    ASSERT_TRUE(qv::rootInternal.Release());

    for (const SLogFile& log : C_Start_Logs) {
        const std::string banner =
            (log.errorBanner ? qv::Get_Log_Error_Banner() : qv::Get_Log_Start_Banner()).Get_Std_String();
        const std::string body = qv_test::read_file(qv_test::fixture_path(std::string("logs/start_") + log.pName));
        EXPECT_EQ(Log(log.pName), banner + body) << log.pName;
    }
}
