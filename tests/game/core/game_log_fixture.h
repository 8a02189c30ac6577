#pragma once
// A fresh writable folder per test with the global game root set up in it, so that the game
// logs of one test can be read back whole.
#include <gtest/gtest.h>

#include <string>

#include "game/CXGameRoot.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"

namespace qv_test {

class GameLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Setup_Game_Root(m_Folder.path()));
        m_EventLogAtStart = EventLog();
    }
    void TearDown() override { qv::rootGame.Release(); }

    std::string GameLog() const { return read_file(m_Folder.file(qv::CXGameRoot::C_GameLog_Name)); }
    std::string ErrorLog() const { return read_file(m_Folder.file(qv::CXGameRoot::C_GameErrorLog_Name)); }
    std::string EventLog() const { return read_file(m_Folder.file(qv::CXGameRoot::C_GameEventLog_Name)); }
    // What the game-event log received since the test began.
    std::string NewEventLines() const { return EventLog().substr(m_EventLogAtStart.size()); }

    TempDir m_Folder;
    std::string m_EventLogAtStart;
};

inline bool Ends_With(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace qv_test
