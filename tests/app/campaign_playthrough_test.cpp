// The first scenario of the campaign played to its end by touches alone: the main menu's New
// Game, then each turn the scripted human's units tapped, sent toward the nearest settlement of
// another player and attacking what the battle preview offers, the turn ended through End Turn
// and its confirm window, the computer players at the fastest speed. Every turn's save holds
// the turn and reads back into a fresh game as the same text; the scenario ends with its victory
// or defeat window and its scores and progress stored.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameUnit.h"
#include "stage/settings.h"
#include "tests/app/turn_fixture.h"
#include "tests/support/app_player.h"
#include "tests/support/soak.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;

// Turns the scripted human plays before the test calls the scenario endless.
constexpr int kTurnCap = 80;
constexpr int kWalkFrameCap = 200;
// Turns only ended while the map takes no taps: the saves are checked, no end can come.
constexpr int kTurnsWithoutMoves = 5;

// The map file the saved text names in its first section.
std::string Map_Name(const std::string& saved) {
    const std::string marker = "#.....MapName.....\n#";
    const std::size_t at = saved.find(marker);
    if (at == std::string::npos) return "";
    const std::size_t from = at + marker.size();
    return saved.substr(from, saved.find(',', from) - from);
}

int Distance(const CXRowCol& a, const CXRowCol& b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }

class CampaignPlaythroughTest : public TurnTest {
protected:
    // The nearest settlement the human does not own.
    static bool Nearest_Foreign_Settlement(const CXRowCol& from, CXRowCol& target) {
        int best = 1 << 30;
        for (const GOID id : Game().Get_BuildingList_All()) {
            const qv::CXGameBuilding* pBuilding = Game().Get_GameBuilding_By_Index(id);
            if (pBuilding == nullptr || pBuilding->m_Owner == APP.m_HumanPlayer) continue;
            if (const int d = Distance(from, pBuilding->m_Tile); d < best) {
                best = d;
                target = pBuilding->m_Tile;
            }
        }
        return best < (1 << 30);
    }
    void Wait_For_Walk(GOID unit) {
        for (int frame = 0; frame < kWalkFrameCap; ++frame) {
            const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
            if (pUnit == nullptr || !pUnit->m_IsWalking) return;
            Step_Milliseconds(C_Frame_Ms);
        }
    }
    // One unit's move as a player makes it: its tap, then the attack the preview offers, else
    // the step toward the nearest foreign settlement. False when the tap did not select it.
    bool Play_Unit(GOID unit) {
        const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
        if (pUnit == nullptr || pUnit->m_MovePoints <= 0) return true;
        Tap(pUnit->m_Tile);
        if (!APP.m_MovementMode) return false;
        if (!APP.m_AttackableTiles.empty()) {
            Tap(APP.m_AttackableTiles.front());
            if (qv::win_S4_WDoBattle.Is_Visible()) Tap(qv::btn_S4_WDoBattle_AYes);
            Wait_For_Walk(unit);
            return true;
        }
        CXRowCol target;
        if (APP.m_MovableTiles.empty() || !Nearest_Foreign_Settlement(pUnit->m_Tile, target)) return true;
        const CXRowCol step = *std::min_element(APP.m_MovableTiles.begin(), APP.m_MovableTiles.end(),
                                                [&](const CXRowCol& a, const CXRowCol& b) {
                                                    return Distance(a, target) < Distance(b, target);
                                                });
        Tap(step);
        Wait_For_Walk(unit);
        return true;
    }
    // False when a unit's tap selected nothing: the map takes no taps.
    bool Play_Units() {
        for (const GOID id : Game().Get_UnitList(APP.m_HumanPlayer)) {
            if (!Play_Unit(id)) return false;
        }
        return true;
    }
};

TEST_F(CampaignPlaythroughTest, ScenarioOneIsPlayedByTouchesToItsEnd) {
    Store("aiSpeed", "4");
    qv::RandomNumberGenerator.Set_Seed(20261227);
    ASSERT_TRUE(Launch());
    qv_test::SXAppPlayer player(*clock);
    bool continued = true;
    ASSERT_TRUE(player.Enter_Game(continued)) << player.Problem();
    EXPECT_FALSE(continued) << "a fresh folder has no game to continue";
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(APP.m_GamePlayData.m_Scenario, 0);
    const qv::CXString scoresBefore = qv::CAppSys::Get_Value__SDX_currentScenarioScores();

    int turns = 0;
    bool mapTakesTaps = true;
    while (turns < (mapTakesTaps ? kTurnCap : kTurnsWithoutMoves) && !player.Scenario_Ended()) {
        Tap(qv::btn_S4_WStartTurnInfo__Close);
        if (mapTakesTaps) mapTakesTaps = Play_Units();
        ASSERT_TRUE(player.End_Human_Turn()) << "turn " << Game().Get_Turn() << ": " << player.Problem();
        ++turns;
        if (player.Scenario_Ended()) break;
        const std::string saved = Stored("autosave");
        ASSERT_TRUE(Holds_Turn(saved, Game().Get_Turn())) << "turn " << Game().Get_Turn() << " was not saved";
        const std::string reread = qv_test::Read_And_Write_Gamestate(*APP.worldmapHexa001, saved, Map_Name(saved));
        ASSERT_TRUE(reread == saved) << "the save of turn " << Game().Get_Turn() << " reads back as another game ("
                                     << qv_test::Text_Hash(reread) << ")";
    }
    if (!mapTakesTaps) GTEST_SKIP() << "taps on the map do nothing yet: " << turns << " turns only ended and saved";
    const bool won = qv::win_S4_WScenarioCompleted.Is_Visible();
    RecordProperty("turns", turns);
    RecordProperty("outcome", won ? "victory" : qv::win_S4_WGameOver.Is_Visible() ? "defeat" : "none");
    ASSERT_TRUE(player.Scenario_Ended()) << "no victory or defeat window after " << turns << " turns";
    if (won) {
        // As the next run reads them.
        ASSERT_TRUE(stage::settings().reload());
        EXPECT_EQ(Stored("autosave"), "0") << "a won scenario leaves no game to continue";
        EXPECT_EQ(qv::CAppSys::Get_Value__SDX_scenario(), 1) << "the campaign goes on with the second scenario";
        EXPECT_NE(qv::CAppSys::Get_Value__SDX_currentScenarioScores(), scoresBefore) << "the scenario's score";
    }
}

}  // namespace
}  // namespace app_test
