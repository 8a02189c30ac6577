#pragma once
// A launched program without a window with the pictures the overview maps draw from (written
// by the tests: a 70-frame province atlas, the map, frame, water and info sheets), and a ready
// game handler on a 44 x 82 map with a camera, province owners and map colours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameZoneHandler.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "gamegfx/LXOverviewMap.h"
#include "tests/engine/media/media_test_support.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace overview_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

inline constexpr qv::CXID kMapNode = gh_test::kMapNodeID;
inline constexpr int kRows = 44;
inline constexpr int kCols = 82;
inline constexpr float kTile = 16.0f;
// Province frames of the test atlas and cells of the test info sheet.
inline constexpr int kProvinceSide = 12;
inline constexpr int kInfoCell = 8;
inline constexpr int kInfoCells = 12;
// The map sheet's picture cell.
inline constexpr float kMapCellWidth = 114.0f;
inline constexpr float kMapCellHeight = 82.0f;

class OverviewHooks : public gh_test::FakeAppHooks {
public:
    qv::SGamePlay_ss4_Data Get_GamePlay_Data() const override { return {m_Campaign, m_Scenario, 0}; }
    const qv::CXAppPlayerDisplayData* Get_Player_Display_Data() const override { return &m_Display; }

    int m_Campaign = 0;
    int m_Scenario = 0;
    qv::CXAppPlayerDisplayData m_Display;
};

struct SRGBA {
    unsigned char r, g, b, a;
};
using PixelFn = std::function<SRGBA(int x, int y)>;

// The colour of each info-sheet cell in the test picture.
SRGBA Info_Cell_Color(int cell);

class OverviewMapTest : public media_test::MediaHandlerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Write_Png_Pixels(const std::string& name, int width, int height, const PixelFn& pixel) const;
    // "gz_test.plist": frames "gz_1.png" to "gz_70.png", all but the one named.
    void Write_Province_Atlas(int missingProvince = -1) const;
    // A registered sheet with cells of w x h in one row; no cells when count is 0.
    qv::CXID Register_Sheet(const std::string& name, int cellWidth, int cellHeight, int count) const;

    // The game: players 0 to 5 alive, the human 0, map colours of campaign 0 scenario 0.
    void Start_Game();
    qv::CXGameUnit* Unit(POID owner, const CXRowCol& tile);
    qv::CXGameBuilding* Building(POID owner, const CXRowCol& tile);
    // Provinces 0 and 1 in the column bands 0-40 and 41-81, with capitals of players 0 and 1.
    void Two_Provinces();
    void Set_Setting(const char* key, const std::string& value) const;
    qv::CXWorldmapNode& Map() { return *m_pMap; }
    stage::Node* GUI_Layer() const;

    qv::CXID m_MapSheet = -1;
    qv::CXID m_InfoSheet = -1;
    qv::CXID m_TopFrame = -1;
    qv::CXID m_LeftFrame = -1;

    std::unique_ptr<gh_test::RecordingMap> m_pMap;
    qv::CXAppDefineProvider m_Provider;
    std::unique_ptr<qv::CXGameObjectTypeHandler> m_pTypes;
    OverviewHooks m_Hooks;
    gh_test::FakeDiplomacyModule m_AI;
    std::unique_ptr<qv::CXGameHandler> m_pGame;
};

}  // namespace overview_test
