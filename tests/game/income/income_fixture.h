#pragma once
// A ready game handler (see the handler fixture) with the shipped difficulty levels, the script
// data and income handlers wired to it, and a sink that records what reaches the test log.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXPlayerIncomeHandler.h"
#include "game/CXScriptDataHandler.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace income_test {

using gh_test::CXRowCol;
using gh_test::GOID;
using gh_test::POID;
using qv::CXString;

// Keeps test-log lines and whether extended logging was on when each arrived.
class RecordingLogSink : public qv::CXEngineLogSink {
public:
    void Write_Engine_Log(qv::E_ENGINE_LOG log, const CXString& line) override {
        if (log != qv::E_ENGINE_LOG::TEST) return;
        m_TestLog += line.Get_Std_String();
        ++m_TestWrites;
        if (!qv::rootInternal.m_ExtendedLogging) m_WrittenWithoutExtendedLogging = true;
    }
    std::string m_TestLog;
    int m_TestWrites = 0;
    bool m_WrittenWithoutExtendedLogging = false;
};

class IncomeTest : public gh_test::GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        qv::Connect_Engine_Log_Sink(&m_Sink);
        m_Sink = RecordingLogSink();
        ASSERT_TRUE(m_Difficulty.Initialize());
        qv::Define_Difficulty_Levels(m_Difficulty);
        m_ScriptData.Set_GameHandler(m_pGame.get());
        m_Income.Set_GameHandler(m_pGame.get());
        m_Income.Set_DifficultyHandler(&m_Difficulty);
    }
    void TearDown() override {
        m_Income.Shutdown();
        m_ScriptData.Shutdown();
        m_pGame->Set_ScriptDataSource(nullptr);
        m_Difficulty.Shutdown();
        qv::Disconnect_Engine_Log_Sink(&m_Sink);
        GameHandlerTest::TearDown();
    }

    // The next free land tile of the map, row by row, skipping the water and mountain tiles.
    CXRowCol Next_Tile() {
        for (;;) {
            const CXRowCol tile(m_NextTile / kCols, m_NextTile % kCols);
            ++m_NextTile;
            if (!(tile == kWater) && !(tile == kMountain)) return tile;
        }
    }
    void Buildings(POID owner, int count, int type = gh_test::kBuildingType) {
        for (int i = 0; i < count; ++i) ASSERT_NE(Building(owner, Next_Tile(), type), nullptr) << "owner " << owner;
    }
    void Write_Data_File(const std::string& name, const std::string& text) {
        qv_test::write_file(m_Folder.file(name), text);
    }

    qv::CXDifficultyHandler m_Difficulty;
    qv::CXScriptDataHandler m_ScriptData;
    qv::CXPlayerIncomeHandler m_Income;
    RecordingLogSink m_Sink;
    int m_NextTile = 0;
};

}  // namespace income_test
