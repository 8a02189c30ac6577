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

namespace {

// A load writes its game-event lines as one piece; the log must read as with one write a line.
class BatchedEventLogTest : public gs_test::GamestateTest {
protected:
    std::string Event_Log_After_Two_Loads(bool batching) {
        qv::CXGameEventHandler& events = qv::rootGame.Get_GameEventHandler();
        events.Set_Batching(batching);
        const std::string path = m_Folder.file(qv::CXGameRoot::C_GameEventLog_Name);
        const std::size_t before = qv_test::read_file(path).size();
        const std::string text = Write();
        EXPECT_TRUE(Load(text));
        EXPECT_TRUE(Load(text));
        events.Set_Batching(true);
        return qv_test::read_file(path).substr(before);
    }
};

TEST_F(BatchedEventLogTest, BatchedAndLineByLineWritersGiveTheSameBytes) {
    Build_Fixture_Game();
    const std::string plain = Event_Log_After_Two_Loads(false);
    const std::string batched = Event_Log_After_Two_Loads(true);
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(batched, plain);
}

TEST_F(BatchedEventLogTest, NestedBatchesWriteAtTheOutermostEnd) {
    const qv::CXGameEventHandler& events = qv::rootGame.Get_GameEventHandler();
    const std::string path = m_Folder.file(qv::CXGameRoot::C_GameEventLog_Name);
    const std::size_t before = qv_test::read_file(path).size();
    const qv::SXGameEvent create = qv::SXGameEvent::Make(qv::E_GAMEEVENT___UNIT_CREATE, 7, 2, qv::CXRowCol(3, 4));
    const qv::SXGameEvent remove = qv::SXGameEvent::Make(qv::E_GAMEEVENT___UNIT_REMOVE, 7);
    {
        const qv::CXGameEventBatch outer(events);
        events.Add_Event(create);
        {
            const qv::CXGameEventBatch inner(events);
            events.Add_Event(remove);
        }
        EXPECT_EQ(qv_test::read_file(path).size(), before) << "written before the outermost batch ended";
    }
    EXPECT_EQ(qv_test::read_file(path).substr(before), gs_test::Str(qv::CXGameEventHandler::Get_Event_Line(create)) +
                                                           gs_test::Str(qv::CXGameEventHandler::Get_Event_Line(remove)));
}

}  // namespace
