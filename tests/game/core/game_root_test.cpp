/*
 * Follows a game root through set-up, logging and release by reading back its three log files
 * whole. Set-up takes the player id, object id and event handlers in that order and undoes its own
 * part if one fails; release goes through them in reverse. The lifecycle tests use a root of their
 * own in a fresh folder. The event-line and error-hook tests go through the global root, which
 * their fixture sets up and releases.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/QVLogFormat.h"
#include "game/CXGErrorCorrectHandler.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"
#include "tests/game/core/game_log_fixture.h"
#include "tests/support/test_support.h"

namespace {

using qv::CXGameRoot;
using qv::CXString;
using qv::SXGameEvent;
using qv_test::Contains;
using qv_test::Ends_With;

// A root of its own in a fresh folder, apart from the global one.
class GameRootLifecycle : public ::testing::Test {
protected:
    // Points the file layer at the fresh folder but leaves the root alone, because some tests have
    // to act on it before its Setup.
    void SetUp() override { ASSERT_TRUE(stage::files().set_writable_path(m_Folder.str())); }

    std::string Log(const char* name) const { return qv_test::read_file(m_Folder.file(name)); }
    std::string GameLog() const { return Log(CXGameRoot::C_GameLog_Name); }
    std::string ErrorLog() const { return Log(CXGameRoot::C_GameErrorLog_Name); }
    std::string EventLog() const { return Log(CXGameRoot::C_GameEventLog_Name); }

    // Declared before the root so that the root, destroyed in reverse order, goes while the folder
    // object still exists.
    qv_test::TempDir m_Folder;
    CXGameRoot m_Root;
};

TEST_F(GameRootLifecycle, SetupCreatesTheThreeLogsAndReportsTheHandlers) {
    ASSERT_TRUE(m_Root.Setup());
    EXPECT_TRUE(m_Root.Is_Ready_To_Use());
    EXPECT_TRUE(m_Root.Update(0.016f));
    const std::string banner = qv::Get_Log_Start_Banner().Get_Std_String();
    // Compared in full, so the order of the handlers counts and no further line may appear between
    // them.
    EXPECT_EQ(GameLog(), banner +
                             "Success - Setup GamePlayerIDHandler\n\n"
                             "Success - Setup GameObjectIDHandler\n\n"
                             "Success - Setup GameEventHandler\n\n"
                             "Success - Setup GameRoot\n\n");
    EXPECT_EQ(EventLog(), banner);
    EXPECT_EQ(ErrorLog(), qv::Get_Log_Error_Banner().Get_Std_String());
    EXPECT_TRUE(m_Root.Get_PlayerIDHandler().Is_Ready_To_Use());
    EXPECT_TRUE(m_Root.Get_ObjectIDHandler().Is_Ready_To_Use());
    EXPECT_TRUE(m_Root.Get_GameEventHandler().Is_Ready_To_Use());
    m_Root.Release();
}

// A refused Setup must not create the files anew, or the line written before it would be lost.
TEST_F(GameRootLifecycle, SecondSetupIsRefusedAndKeepsTheLogs) {
    ASSERT_TRUE(m_Root.Setup());
    m_Root.Write_Log("kept line\n");
    EXPECT_FALSE(m_Root.Setup());
    EXPECT_TRUE(Ends_With(GameLog(), "kept line\n"));
    m_Root.Release();
}

TEST_F(GameRootLifecycle, ReleaseReportsInOrderAndEndsEveryLogWithTheFooter) {
    ASSERT_TRUE(m_Root.Setup());
    ASSERT_TRUE(m_Root.Release());
    EXPECT_FALSE(m_Root.Is_Ready_To_Use());
    EXPECT_FALSE(m_Root.Update(0.0f));
    const std::string footer = qv::Get_Log_End_Footer().Get_Std_String();
    // The handlers are released in the reverse of their set-up order and the root reports last.
    // The footer follows that report, so it closes the file.
    EXPECT_TRUE(Ends_With(GameLog(),
                          "Success - Release GameEventHandler\n\n"
                          "Success - Release GameObjectIDHandler\n\n"
                          "Success - Release GamePlayerIDHandler\n\n"
                          "Success - Release GameRoot\n\n" +
                              footer));
    EXPECT_TRUE(Ends_With(EventLog(), footer));
    EXPECT_TRUE(Ends_With(ErrorLog(), footer));
    EXPECT_EQ(footer, "\n\n" + std::string(98, '_') + "\n" + std::string(98, '_') + "\n" + std::string(98, '_') +
                          "\n\nLogging Ended\n");

    // Nothing reaches the logs of a released root.
    const std::string before = GameLog() + EventLog();
    m_Root.Write_Log("Error - late\n");
    // The event handler can still be reached after the release, so it has to drop the event
    // itself.
    m_Root.Get_GameEventHandler().Add_Event(SXGameEvent::Make(qv::E_GAMEEVENT___UNIT_CREATE, 1));
    m_Root.Write_Log_GameEvent("late\n");
    EXPECT_EQ(GameLog() + EventLog(), before);
    EXPECT_FALSE(m_Root.Release());
}

// One failed handler does not stop the release: the player handler still follows and the root's
// own result stays true. The error line lands in both logs, the success lines in the game log.
TEST_F(GameRootLifecycle, ReleaseReportsAHandlerThatWasAlreadyReleased) {
    ASSERT_TRUE(m_Root.Setup());
    ASSERT_TRUE(m_Root.Get_ObjectIDHandler().Release());
    ASSERT_TRUE(m_Root.Release());
    EXPECT_TRUE(Contains(GameLog(),
                         "Success - Release GameEventHandler\n\n"
                         "Error - Release GameObjectIDHandler\n\n"
                         "Success - Release GamePlayerIDHandler\n\n"));
    EXPECT_TRUE(Contains(ErrorLog(), "Error - Release GameObjectIDHandler\n\n"));
}

// Each handler's failure is forced by setting it up before the root does.
struct SetupFailureCase {
    // Has to match the name in the root's log lines and also serves as the test's name, for which
    // GoogleTest allows no spaces or punctuation.
    const char* pName;
    void (*force)(CXGameRoot&);
};

class GameRootSetupFailure : public GameRootLifecycle, public ::testing::WithParamInterface<SetupFailureCase> {};

// A handler refuses a second Setup, so one that was readied beforehand makes the root's own
// attempt fail. The exact comparison also shows that handlers which succeeded before the failure
// get no line: with the object handler forced, nothing is said of the player handler.
TEST_P(GameRootSetupFailure, LogsTheFailingHandlerOnlyAndStaysNotReady) {
    GetParam().force(m_Root);
    EXPECT_FALSE(m_Root.Setup());
    EXPECT_FALSE(m_Root.Is_Ready_To_Use());
    const std::string line = std::string("Error - Setup ") + GetParam().pName + "\n\n";
    EXPECT_EQ(GameLog(), qv::Get_Log_Start_Banner().Get_Std_String() + line);
    EXPECT_EQ(ErrorLog(), qv::Get_Log_Error_Banner().Get_Std_String() + line);
}

// With the object handler forced, the root takes the player handler, fails on the next and
// releases the first again. Player and event handler end up not ready, while the object handler
// stays ready because the root did not set it up.
TEST_P(GameRootSetupFailure, GivesBackOnlyWhatItSetUpItself) {
    GetParam().force(m_Root);
    ASSERT_FALSE(m_Root.Setup());
    const bool playerForced = std::string(GetParam().pName) == "GamePlayerIDHandler";
    const bool objectForced = std::string(GetParam().pName) == "GameObjectIDHandler";
    // The forced handler stays as the test left it; those the root took are released again.
    EXPECT_EQ(m_Root.Get_PlayerIDHandler().Is_Ready_To_Use(), playerForced);
    EXPECT_EQ(m_Root.Get_ObjectIDHandler().Is_Ready_To_Use(), objectForced);
    // If neither of the first two was forced, the event handler was, and it must be the one still
    // ready.
    EXPECT_EQ(m_Root.Get_GameEventHandler().Is_Ready_To_Use(), !playerForced && !objectForced);
}

INSTANTIATE_TEST_SUITE_P(
    EachHandler, GameRootSetupFailure,
    ::testing::Values(SetupFailureCase{"GamePlayerIDHandler", [](CXGameRoot& r) { r.Get_PlayerIDHandler().Setup(""); }},
                      SetupFailureCase{"GameObjectIDHandler", [](CXGameRoot& r) { r.Get_ObjectIDHandler().Setup(""); }},
                      SetupFailureCase{"GameEventHandler", [](CXGameRoot& r) { r.Get_GameEventHandler().Setup(); }}),
    [](const auto& info) { return std::string(info.param.pName); });

// Writing too early must not even create the files, so their existence is checked and not their
// content.
TEST_F(GameRootLifecycle, WritesNothingBeforeSetup) {
    m_Root.Write_Log("Error - too early\n");
    EXPECT_FALSE(std::filesystem::exists(m_Folder.file(CXGameRoot::C_GameLog_Name)));
    EXPECT_FALSE(std::filesystem::exists(m_Folder.file(CXGameRoot::C_GameErrorLog_Name)));
}

struct RoutingCase {
    const char* pLine;
    bool toErrorLog;
};

class GameLogRouting : public GameRootLifecycle, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(GameLogRouting, ErrorLinesAreCopiedToTheErrorLog) {
    ASSERT_TRUE(m_Root.Setup());
    // Read after Setup so that it holds the banner. An error line must be added to it unchanged,
    // and other lines must leave it as it is.
    const std::string errorBefore = ErrorLog();
    m_Root.Write_Log(GetParam().pLine);
    EXPECT_TRUE(Ends_With(GameLog(), GetParam().pLine));
    EXPECT_EQ(ErrorLog(), GetParam().toErrorLog ? errorBefore + GetParam().pLine : errorBefore);
    m_Root.Release();
}

// A line counts as an error when its first five characters spell the word in any mix of cases, and
// no line end is needed. "Err" is too short, " Error" starts one character late, and "Errol"
// differs in the fifth letter.
INSTANTIATE_TEST_SUITE_P(Lines, GameLogRouting,
                         ::testing::Values(RoutingCase{"error in lower case\n", true},
                                           RoutingCase{"Error - CXSomething::Do() - failed\n\n", true},
                                           RoutingCase{"ERROR", true}, RoutingCase{"eRrOr!", true},
                                           RoutingCase{"Success - CXSomething::Do()\n\n", false},
                                           RoutingCase{"Err", false}, RoutingCase{" Error", false},
                                           RoutingCase{"Errol\n", false}));

// The character 0x05 differs from 'E', 0x45, in the single bit 0x40. A comparison that kept just
// the low five bits would take it for the letter.
TEST(GameRootErrorTest, FoldsOnlyTheCaseBit) {
    // Clearing bit 0x20 must not turn other characters into the letters of ERROR.
    EXPECT_FALSE(qv::Is_Error_Log_Line(CXString("\x05rror")));
    EXPECT_FALSE(qv::Is_Error_Log_Line(CXString("")));
    EXPECT_TRUE(qv::Is_Error_Log_Line(CXString("error")));
}

// --- game-event lines, through the global root ---

using GameEventLines = qv_test::GameLogTest;

TEST_F(GameEventLines, LinesOfTheKindsThatWriteOne) {
    struct Case {
        qv::E_GAMEEVENT___TYPE kind;
        const char* pLine;
    };
    // Each kind gets the same id 3, owner 2 and tile 14/81, and its line decides what is used. The
    // create lines of units and settlements print all of them, while player lines and removals
    // stop at the id. The quoted string starts with the kind number, which gives "15,3,2,14,81,"
    // for a unit.
    const Case cases[] = {
        {qv::E_GAMEEVENT___PLAYER_CREATE, "____PLAYER_CREATE(7)  id: 3  -  NetString: \"7,3,\"\n\n"},
        {qv::E_GAMEEVENT___PLAYER_REMOVE, "____PLAYER_REMOVE(8)  id: 3  -  NetString: \"8,3,\"\n\n"},
        {qv::E_GAMEEVENT___BUILDING_CREATE,
         "__BUILDING_CREATE(11)  id: 3, pid: 2, Row/Col: 14/81  -  NetString: \"11,3,2,14,81,\"\n\n"},
        {qv::E_GAMEEVENT___BUILDING_REMOVE, "__BUILDING_REMOVE(12)  id: 3  -  NetString: \"12,3,\"\n\n"},
        {qv::E_GAMEEVENT___UNIT_CREATE,
         "______UNIT_CREATE(15)  id: 3, pid: 2, Row/Col: 14/81  -  NetString: \"15,3,2,14,81,\"\n\n"},
        {qv::E_GAMEEVENT___UNIT_REMOVE, "______UNIT_REMOVE(16)  id: 3  -  NetString: \"16,3,\"\n\n"},
    };
    for (const Case& c : cases) {
        const std::string before = EventLog();
        qv::rootGame.Add_GameEvent(SXGameEvent::Make(c.kind, 3, 2, qv::CXRowCol(14, 81)));
        EXPECT_EQ(EventLog(), before + c.pLine) << "kind " << static_cast<int>(c.kind);
    }
}

TEST_F(GameEventLines, OtherKindsWriteNothing) {
    for (int kind : {0, 1, 2, 4, 19, 20, 255}) {
        // Starts as a complete unit creation and then has its kind replaced, so that missing data
        // can't be the reason for the silence. The values tried include both ends of the byte, 0
        // and 255.
        SXGameEvent event = SXGameEvent::Make(qv::E_GAMEEVENT___UNIT_CREATE, 5, 1, qv::CXRowCol(2, 3));
        event.kind = static_cast<std::uint8_t>(kind);
        qv::rootGame.Add_GameEvent(event);
    }
    EXPECT_EQ(NewEventLines(), "");
}

TEST_F(GameEventLines, NothingReachesTheGameLogs) {
    const std::string game = GameLog();
    qv::rootGame.Add_GameEvent(SXGameEvent::Make(qv::E_GAMEEVENT___UNIT_CREATE, 1, 1, qv::CXRowCol(1, 1)));
    EXPECT_EQ(GameLog(), game);
    // Shows that the event was in fact written, without which the unchanged game log would mean
    // little.
    EXPECT_FALSE(NewEventLines().empty());
}

// --- error-correction hook ---

using ErrorCorrectHook = qv_test::GameLogTest;

// The hook works between Initialize and Shutdown and answers false outside that span. The log must
// end with exactly these two lines, one right after the other, so the refused second Initialize
// and second Shutdown may not write anything.
TEST_F(ErrorCorrectHook, ReadyOnceAndLogsItsLifecycle) {
    qv::CXGErrorCorrectHandler hook;
    EXPECT_FALSE(hook.Update(0.016f));
    EXPECT_FALSE(hook.Check_For_And_Fix___AI_Gameplay_Hangups());
    ASSERT_TRUE(hook.Initialize());
    EXPECT_FALSE(hook.Initialize());
    EXPECT_TRUE(hook.Update(0.016f));
    EXPECT_TRUE(hook.Check_For_And_Fix___AI_Gameplay_Hangups());
    EXPECT_TRUE(hook.Shutdown());
    EXPECT_FALSE(hook.Shutdown());
    EXPECT_FALSE(hook.Update(0.016f));
    EXPECT_TRUE(Ends_With(GameLog(),
                          "Success - APP - CXGErrorCorrectHandler::Initialize()\n\n"
                          "Success - APP - CXGErrorCorrectHandler::Shutdown()\n\n"));
}

}  // namespace
