#pragma once
// A computer opponent on a small headless land map (12 x 16) with three players: the human 0
// and the computer players 1 and 2, 1 at war with 0. Units are added by type flags; the test
// log is recorded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXEngineLog.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "tests/support/headless_ai.h"

namespace ai_test {

using qv::CXRowCol;
using qv::CXTileList;
using qv::GOID;
using qv::POID;

inline constexpr POID kHuman = 0;
inline constexpr POID kAI = 1;
inline constexpr POID kOther = 2;

class TestLogSink : public qv::CXEngineLogSink {
public:
    void Write_Engine_Log(qv::E_ENGINE_LOG log, const qv::CXString& line) override {
        if (log == qv::E_ENGINE_LOG::TEST && qv::Is_Extended_Logging_On()) m_Lines += line.Get_Std_String();
    }
    std::string m_Lines;
};

class AiTest : public ::testing::Test {
protected:
    AiTest() : m_Ai({.mapSize = {12, 16}}) {}

    void SetUp() override {
        ASSERT_TRUE(m_Ai.Is_Ready());
        qv::Connect_Engine_Log_Sink(&m_Sink);
        for (POID p = 0; p < 3; ++p) {
            qv::CXGamePlayer* pPlayer = Game().Create_GamePlayer("P", true, p);
            ASSERT_NE(pPlayer, nullptr);
            pPlayer->m_IsAlive = true;
            pPlayer->m_IsHuman = p == kHuman;
        }
        Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        Game().Get_DiplomacyHandler().Set_Diplomatic_Status(kAI, kHuman, qv::E_DIPLOMACY_STATUS___WAR, false);
        m_Sink.m_Lines.clear();
    }
    void TearDown() override { qv::Disconnect_Engine_Log_Sink(&m_Sink); }

    qv::CXGameHandler& Game() { return m_Ai.Game(); }
    qv::CXaiBRAIN& Brain() { return m_Ai.brain; }
    qv::CXaiPhysicalBODY& Body() { return m_Ai.body; }
    std::string GameLog() const {
        return qv_test::read_file(m_Ai.world.Folder() / qv::CXGameRoot::C_GameLog_Name);
    }

    // A unit of a plain type; the flags pick a type of that kind from the catalogue, or adjust
    // the shipped type 0 into a new one.
    GOID Add_Unit(POID owner, const CXRowCol& tile, int type = 0) {
        qv::CXGameUnit* pUnit = Game().Create_GameObject_Unit(owner, tile, type, false, 0);
        EXPECT_NE(pUnit, nullptr) << tile.row << "," << tile.col;
        return pUnit != nullptr ? pUnit->m_ID : 0;
    }
    GOID Add_Building(POID owner, const CXRowCol& tile) {
        qv::CXGameBuilding* pBuilding = Game().Create_GameObject_Building(owner, tile, 1, false, 0);
        EXPECT_NE(pBuilding, nullptr);
        return pBuilding != nullptr ? pBuilding->m_ID : 0;
    }
    qv::CXGameUnit& Unit(GOID id) { return *Game().Get_GameUnit_By_Index(id); }
    // Every tile seen (or none) by the human.
    void Human_Sees_All(bool all) {
        if (all) Game().Get_VisionHandler().Enable_All_In_Vision();
        else Game().Get_VisionHandler().Disable_All_In_Vision();
    }

    TestLogSink m_Sink;
    qv_test::HeadlessAiGame m_Ai;
};

// The type id of the first shipped unit type that the test accepts.
template <class FTest>
int Find_Unit_Type(const qv::CXGameObjectTypeHandler& types, FTest test) {
    for (int id = 0; id < 400; ++id) {
        const qv::CXGameUnitType* pType = types.Get_GameUnitType_Pointer_By_ID(id);
        if (pType != nullptr && test(*pType)) return id;
    }
    return -1;
}

}  // namespace ai_test

namespace ai_test {

// Provinces of four columns each (0..3 province 0, 4..7 province 1, ...) over the small map,
// read from a province file, each bordering the columns beside it; each province's first
// settlement is its capital.
inline bool Load_Column_Provinces(qv_test::HeadlessAiGame& ai) {
    std::string text = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 16; ++c) {
            text += "#" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(c / 4) + ",";
        }
    }
    qv_test::write_file(ai.world.Folder() / "columns.gzx", text);
    qv::CXGameZoneHandler& zones = ai.Game().Get_GameZoneHandler();
    if (!zones.Load_From_File_And_Rebuild("columns.gzx")) return false;
    zones.Update_GameZone_Player_Owner_All();
    zones.Update_Building_GameZone_All();
    for (int zone = 0; zone < 4; ++zone) {
        qv::CXList<std::int32_t>& neighbours = zones.Get_GameZone_Pointer_By_ID(zone)->m_Neighbours;
        neighbours.clear();
        if (zone > 0) neighbours.push_back(zone - 1);
        if (zone < 3) neighbours.push_back(zone + 1);
    }
    return true;
}

}  // namespace ai_test
