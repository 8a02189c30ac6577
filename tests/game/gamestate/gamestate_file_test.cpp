/*
 * Checks the path of a game state through a file on disk. The handler saves the fixture game's
 * text under a plain name, Retrieve_GamestateData_From_File takes it back in as records, and
 * Build_Gamestate_From_Retrieved_GamestateData turns those records into a running game, so the two
 * calls must come in that order. A good load is proved by writing the game again and comparing
 * texts. Failed calls are judged by their result, and several also by their lines in the game log
 * or in the engine's main log, which MainLogSink gathers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CXEngineLog.h"
#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using gs_test::GamestateTest;
using gs_test::kMapName;
using qv_test::Contains;

// Collects the engine's main-log lines while it is connected.
class MainLogSink : public qv::CXEngineLogSink {
public:
    MainLogSink() { qv::Connect_Engine_Log_Sink(this); }
    ~MainLogSink() override { qv::Disconnect_Engine_Log_Sink(this); }
    void Write_Engine_Log(qv::E_ENGINE_LOG log, const qv::CXString& line) override {
        if (log == qv::E_ENGINE_LOG::MAIN) m_Lines.push_back(line.Get_Std_String());
    }
    bool Has(const std::string& line) const {
        // Only a whole line counts as a match, so an expected text must give the line complete,
        // without a trailing newline.
        for (const std::string& written : m_Lines) {
            if (written == line) return true;
        }
        return false;
    }
    std::vector<std::string> m_Lines;
};

class GamestateFileTest : public GamestateTest {};

TEST_F(GamestateFileTest, SavedFileHoldsTheTextAndReadsBackIntoTheSameGame) {
    Build_Fixture_Game();
    const std::string text = Write();
    // Map name and turn must be the ones Write() uses, since both stand in the header records and
    // the file is compared with that text.
    ASSERT_TRUE(m_pGame->Save_Current_GamestateData_To_File("state.stx", kMapName, m_pGame->Get_Turn()));
    EXPECT_EQ(qv_test::read_file(m_Folder.file("state.stx")), text);
    EXPECT_TRUE(Contains(GameLog(), "Success -  CXGameHandler::Save_Data_To_File() - state.stx\n\n"));
    ASSERT_TRUE(m_pGame->Retrieve_GamestateData_From_File("state.stx"));
    ASSERT_TRUE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData());
    EXPECT_EQ(Write(), text);
}

TEST_F(GamestateFileTest, FileWithCarriageReturnsAndTabsReadsTheSame) {
    Build_Fixture_Game();
    const std::string text = Write();
    std::string edited;
    // A record such as "#17,\n" becomes "#17,\t\r\n" here; the added characters must not end up in
    // names or numbers.
    for (const char c : text) {
        if (c == '\n') edited += "\r\n";
        else if (c == ',') edited += ",\t";
        else edited += c;
    }
    qv_test::write_file(m_Folder.file("edited.stx"), edited);
    ASSERT_TRUE(m_pGame->Retrieve_GamestateData_From_File("edited.stx"));
    ASSERT_TRUE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData());
    EXPECT_EQ(Write(), text);
}

TEST_F(GamestateFileTest, MissingOrEmptyFileIsReportedAndKeepsTheRetrievedFlag) {
    MainLogSink mainLog;
    EXPECT_FALSE(m_pGame->Retrieve_GamestateData_From_File("gamestate_missing.stx"));
    EXPECT_TRUE(mainLog.Has("Error -  dataStr.Empty() - gamestate_missing.stx"));
    EXPECT_FALSE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData()) << "nothing was retrieved";

    ASSERT_TRUE(m_pGame->Retrieve_GamestateData_From_String("#a#b#c"));
    // The file has bytes in it, but nothing except line breaks and a tab, and must still be
    // reported as empty.
    qv_test::write_file(m_Folder.file("empty.stx"), "\n\r\n\t");
    EXPECT_FALSE(m_pGame->Retrieve_GamestateData_From_File("empty.stx"));
    EXPECT_TRUE(mainLog.Has("Error -  dataStr.Empty() - empty.stx"));
    EXPECT_TRUE(m_pGame->Get_Retrieved_GamestateData_At_Line(1).Is_Empty()) << "the records were emptied";
}

TEST_F(GamestateFileTest, SaveTakesOnlyPlainNamesInTheWritableFolder) {
    Build_Fixture_Game();
    for (const char* pName : {"../escaped.stx", "sub/state.stx", "/tmp/abs.stx", "..", ""}) {
        EXPECT_FALSE(m_pGame->Save_Current_GamestateData_To_File(pName, kMapName, 1)) << pName;
    }
    EXPECT_FALSE(std::filesystem::exists(m_Folder.path().parent_path() / "escaped.stx"));
    EXPECT_TRUE(Contains(GameLog(), "Error -  CXGameHandler::Save_Data_To_File() - not a plain file name - ../escaped.stx\n\n"));
}

TEST_F(GamestateFileTest, SaveThatCannotWriteReportsThePath) {
    // A directory already holds the name, so the name passes as plain and the save fails only when
    // it comes to write the file.
    std::filesystem::create_directories(m_Folder.file("taken.stx") / "inside");
    EXPECT_FALSE(m_pGame->Save_Current_GamestateData_To_File("taken.stx", kMapName, 1));
    const std::string path = m_Folder.str() + "taken.stx";
    EXPECT_TRUE(Contains(GameLog(), "Error -  CXGameHandler::Save_Data_To_File() - fp == 0 - \n" + path + "\n\n"))
        << GameLog();
}

}  // namespace
