#include <gtest/gtest.h>

#include <string>

#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "tests/game/gamestate/gamestate_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Loading a game twice over a game in play, then the release: the three game logs must hold,
// byte for byte, what the writer that opened and closed the file for every line wrote (kept
// under tests/fixtures/logs, each without its first banner, which carries the version).
class LoadLogsTest : public gs_test::GamestateTest {};

TEST_F(LoadLogsTest, LoadingAGameWritesTheGameLogsAsBefore) {
    Build_Fixture_Game();
    const std::string text = Write();
    ASSERT_TRUE(Load(text));
    ASSERT_TRUE(Load(text));
    m_pGame->Shutdown();
    ASSERT_TRUE(qv::rootGame.Release());

    struct SLogFile {
        const char* pName;
        std::string banner;
    };
    const SLogFile logs[] = {
        {qv::CXGameRoot::C_GameLog_Name, qv::Get_Log_Start_Banner().Get_Std_String()},
        {qv::CXGameRoot::C_GameErrorLog_Name, qv::Get_Log_Error_Banner().Get_Std_String()},
        {qv::CXGameRoot::C_GameEventLog_Name, qv::Get_Log_Start_Banner().Get_Std_String()},
    };
    for (const SLogFile& log : logs) {
        const std::string body = qv_test::read_file(qv_test::fixture_path(std::string("logs/load_") + log.pName));
        EXPECT_EQ(qv_test::read_file(m_Folder.file(log.pName)), log.banner + body) << log.pName;
    }
}

}  // namespace
