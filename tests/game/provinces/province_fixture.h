#pragma once
// The game handler fixture with province files written into the writable folder and the
// engine log captured.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "game/CXGameZoneHandler.h"
#include "game/CXTileExtraDataHandler.h"
#include "tests/engine/core/log_capture.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace province_test {

using gh_test::CXRowCol;
using gh_test::GOID;
using gh_test::POID;

// One tile record of a province file.
inline std::string Tile_Record(int row, int col, int value) {
    return "#" + std::to_string(row) + "," + std::to_string(col) + "," + std::to_string(value) + ",";
}

inline const std::string kGzxHeader = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";

class ProvinceTest : public gh_test::GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        m_pLog = std::make_unique<qv_test::LogCapture>();
        Tiles().Set_GameHandler(m_pGame.get());
        m_ExtendedAtStart = qv::rootInternal.m_ExtendedLogging;
    }
    void TearDown() override {
        qv::rootInternal.m_ExtendedLogging = m_ExtendedAtStart;
        m_pLog.reset();
        GameHandlerTest::TearDown();
    }

    qv::CXGameZoneHandler& Zones() { return m_pGame->Get_GameZoneHandler(); }
    qv::CXTileExtraDataHandler& Tiles() { return m_pGame->Get_TileExtraDataHandler(); }
    const qv::CXGameZone& Zone(int index) { return *Zones().Get_GameZone_Pointer_By_ID(index); }

    void Write(const std::string& name, const std::string& text) { qv_test::write_file(m_Folder.file(name), text); }

    // A province file giving every map tile the value of zoneOf (nothing for C_No_GameZone).
    void Write_Gzx(const std::string& name, const std::function<int(int, int)>& zoneOf) {
        std::string text = kGzxHeader;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                const int value = zoneOf(r, c);
                if (value != qv::C_No_GameZone) text += Tile_Record(r, c, value);
            }
        }
        Write(name, text);
    }

    // Three provinces in column bands 0-9, 10-19 and 20-29, read from a file.
    void Load_Three_Bands() {
        Write_Gzx("bands.gzx", [](int, int c) { return c / 10; });
        ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("bands.gzx"));
    }

    // A capital in each band: player 0 in band 0, player 1 in bands 1 and 2.
    void Add_Band_Capitals() {
        Add_Players(2);
        ASSERT_NE(Building(0, CXRowCol(2, 2)), nullptr);
        ASSERT_NE(Building(1, CXRowCol(2, 12)), nullptr);
        ASSERT_NE(Building(1, CXRowCol(2, 22)), nullptr);
    }

    std::string MainLog() const { return m_pLog->Text(qv::E_ENGINE_LOG::MAIN); }
    std::string TestLog() const { return m_pLog->Text(qv::E_ENGINE_LOG::TEST); }

    std::unique_ptr<qv_test::LogCapture> m_pLog;
    bool m_ExtendedAtStart = false;
};

}  // namespace province_test
