/*
 * Blocks one log at a time by putting a folder where its file should be, then runs the engine and
 * game roots through start-up, repeated writing and release. The finished files must name the
 * blocked log exactly once, while the owner's other log keeps receiving its lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "tests/engine/root/root_test_support.h"

namespace {

struct SBlockedLog {
    const char* pBlocked;    // a folder stands where this log should be
    const char* pErrorLog;   // where the failure is said
    const char* pOwner;
    const char* pOtherLog;   // its owner's second log, whose lines must go on
};

// A failure is reported in the owner's error log. When the error log itself is the blocked one,
// the notice goes to the owner's main log instead.
const SBlockedLog C_Blocked_Logs[] = {
    {qv::CXInternalRoot::C_Log_Test, qv::CXInternalRoot::C_Log_Main_Error, "CXInternalRoot",
     qv::CXInternalRoot::C_Log_Main},
    {qv::CXInternalRoot::C_Log_Main_Error, qv::CXInternalRoot::C_Log_Main, "CXInternalRoot",
     qv::CXInternalRoot::C_Log_Main},
    {qv::CXGameRoot::C_GameEventLog_Name, qv::CXGameRoot::C_GameErrorLog_Name, "CXGameRoot",
     qv::CXGameRoot::C_GameLog_Name},
    {qv::CXGameRoot::C_GameErrorLog_Name, qv::CXGameRoot::C_GameLog_Name, "CXGameRoot",
     qv::CXGameRoot::C_GameLog_Name},
};

class LogFailureTest : public qv_test::EngineRootFixture, public ::testing::WithParamInterface<SBlockedLog> {};

// The search resumes one character after each hit, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST_P(LogFailureTest, ALogThatCannotBeWrittenIsNamedOnceAndTheOthersGoOn) {
    const SBlockedLog& blocked = GetParam();
    // Has to happen before Setup(), which already writes the banners.
    std::filesystem::create_directory(dir.file(blocked.pBlocked));

    ASSERT_TRUE(qv::rootInternal.Setup());
    qv::rootInternal.m_ExtendedLogging = true;
    // Several rounds give the blocked log repeated failures, so a notice per write would show up
    // as a count above one.
    for (int i = 0; i < 3; ++i) {
        qv::rootInternal.Write_Log_Test("report\n");
        qv::rootInternal.Write_Log("Error - again\n\n");
        qv::rootGame.Write_Log("Error - again\n\n");
        qv::rootGame.Write_Log_GameEvent("event\n\n");
    }
    qv::rootInternal.m_ExtendedLogging = false;
    ASSERT_TRUE(qv::rootInternal.Release());

    const std::string notice =
        qv::Get_Log_Write_Failure_Line(blocked.pOwner, blocked.pBlocked).Get_Std_String();
    const std::string errorLog = Log(blocked.pErrorLog);
    EXPECT_EQ(Count(errorLog, notice), 1) << errorLog;
    EXPECT_TRUE(errorLog.ends_with(qv::Get_Log_End_Footer().Get_Std_String()));
    // One entry per round from the owner: a blocked neighbour must not cost the working log any of
    // its lines.
    EXPECT_EQ(Count(Log(blocked.pOtherLog), "Error - again\n\n"), 3);
}

INSTANTIATE_TEST_SUITE_P(EngineAndGameLogs, LogFailureTest, ::testing::ValuesIn(C_Blocked_Logs));
