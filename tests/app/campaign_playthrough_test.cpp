// The first scenario of the campaign played to its end by touches alone: the main menu's New
// Game, then each turn war declared through the diplomacy window on the owner of the settlement
// the human's field units are nearest, every field unit tapped, attacking what the battle
// preview offers, else sent toward that settlement, and the turn ended through End Turn and its
// confirm window, the computer players at the fastest speed. Every turn's save holds the turn
// and reads back into a fresh game as the same text; the scenario ends with its victory or
// defeat window and what the game stores on that end.
//
// The human hires nothing and so is worn down: his attacks take settlements, the computers take
// them back and then his own, and the defeat window ends the scenario within twenty turns. A
// victory asks for 60 of the 70 settlements, out of a scripted player's reach in 80 turns.
#include <algorithm>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGPathfindHandler.h"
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
using qv::POID;

// Turns the scripted human plays before the test calls the scenario endless.
constexpr int kTurnCap = 80;

// The map file the saved text names in its first section.
std::string Map_Name(const std::string& saved) {
    const std::string marker = "#.....MapName.....\n#";
    const std::size_t at = saved.find(marker);
    if (at == std::string::npos) return "";
    const std::size_t from = at + marker.size();
    return saved.substr(from, saved.find(',', from) - from);
}

float Distance(const CXRowCol& a, const CXRowCol& b) { return APP.worldmapHexa001->Get_Tile_Distance(a, b); }

class CampaignPlaythroughTest : public TurnTest {
protected:
    static const qv::CXGameUnit* Unit(GOID id) { return Game().Get_GameUnit_By_Index(id); }
    static bool At_War_With(POID player) {
        return Game().Get_DiplomacyHandler().Get_Status(APP.m_HumanPlayer, player) == qv::E_DIPLOMACY_STATUS___WAR;
    }
    // The human's units off the settlements: a tap on a settlement opens its window, and the
    // garrisons stay home.
    static std::vector<GOID> Field_Units() {
        std::vector<GOID> out;
        for (const GOID id : Game().Get_UnitList(APP.m_HumanPlayer)) {
            const qv::CXGameUnit* pUnit = Unit(id);
            if (pUnit != nullptr && !Game().Is_GameBuilding_Present_At_Tile(pUnit->m_Tile)) out.push_back(id);
        }
        return out;
    }
    // The settlement of another player nearest the field units all together. Only one with a
    // defender can be taken: the human takes a settlement by killing its defender.
    static bool Choose_Target(CXRowCol& target, POID& owner) {
        const std::vector<GOID> army = Field_Units();
        float best = 1e30f;
        for (const GOID id : Game().Get_BuildingList_All()) {
            const qv::CXGameBuilding* pBuilding = Game().Get_GameBuilding_By_Index(id);
            if (pBuilding == nullptr || pBuilding->m_Owner == APP.m_HumanPlayer ||
                !Game().Is_GameUnit_Present_At_Tile(pBuilding->m_Tile)) {
                continue;
            }
            float sum = 0.0f;
            for (const GOID unit : army) sum += Distance(Unit(unit)->m_Tile, pBuilding->m_Tile);
            if (sum < best) {
                best = sum;
                target = pBuilding->m_Tile;
                owner = pBuilding->m_Owner;
            }
        }
        return !army.empty() && best < 1e30f;
    }

    // The unit selected by taps, with its markers shown.
    bool Select(GOID unit) {
        const CXRowCol tile = Unit(unit)->m_Tile;
        if (!(APP.m_MovementMode && APP.m_MovingUnit == unit)) Tap(tile);
        if (!APP.m_MovementMode) Tap(tile);
        return APP.m_MovementMode && APP.m_MovingUnit == unit;
    }

    // The first enemy the preview is offered for: one in reach on the unit's attack markers.
    static bool Offered_Attack(CXRowCol& target) {
        for (const CXRowCol& tile : APP.m_AttackableTiles) {
            if (!Game().Is_GameUnit_Present_At_Tile(tile)) continue;
            target = tile;
            return true;
        }
        return false;
    }
    // Through the preview's attack button; a taken settlement's window closes with a held touch.
    void Attack(qv_test::SXAppPlayer& player, GOID unit, const CXRowCol& tile) {
        Tap(tile);
        ASSERT_TRUE(qv::win_S4_WDoBattle.Is_Visible()) << "no battle preview for unit " << unit;
        Tap(qv::btn_S4_WDoBattle_AYes);
        ASSERT_FALSE(qv::win_S4_WDoBattle.Is_Visible());
        Wait_For_Walk(unit);
        if (qv::win_S4_WBuildingConqueredNew.Is_Visible()) {
            player.Hold_On(qv::win_S4_WBuildingConqueredNew);
            EXPECT_FALSE(qv::win_S4_WBuildingConqueredNew.Is_Visible());
        }
        player.Tap(qv::btn_S4_WTutorTip__Close);
    }
    // The movable tile farthest along the unit's way to the target.
    static bool Step_Toward(GOID unit, const CXRowCol& target, CXRowCol& step) {
        const qv::CXTileList way = qv::root.PathfindHandler.F3__Build__From_Movable_Tiles_And_F2(
            unit, target, APP.worldmapHexa001->Get_ID(), true);
        if (way.empty()) return false;
        step = way.back();
        return std::find(APP.m_MovableTiles.begin(), APP.m_MovableTiles.end(), step) != APP.m_MovableTiles.end();
    }
    // One field unit's turn: the attack the preview offers, else on toward the target and the
    // attack offered there.
    void Play_Unit(qv_test::SXAppPlayer& player, GOID unit, const CXRowCol& target) {
        const qv::CXGameUnit* pUnit = Unit(unit);
        if (pUnit == nullptr || !Select(unit)) return;
        CXRowCol tile;
        if (Offered_Attack(tile)) {
            Attack(player, unit, tile);
            return;
        }
        CXRowCol step;
        if (APP.worldmapHexa001->Is_Neighbour_Tiles(pUnit->m_Tile, target) || !Step_Toward(unit, target, step)) return;
        Tap(step);
        Wait_For_Walk(unit);
        if (Unit(unit) != nullptr && Select(unit) && Offered_Attack(tile)) Attack(player, unit, tile);
    }
    void Play_Turn(qv_test::SXAppPlayer& player) {
        CXRowCol target;
        POID owner = qv::C_No_Player;
        if (!Choose_Target(target, owner)) return;
        if (!At_War_With(owner)) Declare_War_By_Touches(owner);
        for (const GOID unit : Field_Units()) {
            if (HasFatalFailure()) return;
            Play_Unit(player, unit, target);
        }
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
    bool won = false;
    while (turns < kTurnCap) {
        player.Close_Start_Of_Turn_Windows();
        Play_Turn(player);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(player.End_Human_Turn()) << "turn " << Game().Get_Turn() << ": " << player.Problem();
        ++turns;
        won = qv::win_S4_WScenarioCompleted.Is_Visible();
        if (won) break;
        // Also the turn that ends in defeat is saved.
        const std::string saved = Stored("autosave");
        ASSERT_TRUE(Holds_Turn(saved, Game().Get_Turn())) << "turn " << Game().Get_Turn() << " was not saved";
        const std::string reread = qv_test::Read_And_Write_Gamestate(*APP.worldmapHexa001, saved, Map_Name(saved));
        ASSERT_TRUE(reread == saved) << "the save of turn " << Game().Get_Turn() << " reads back as another game ("
                                     << qv_test::Text_Hash(reread) << ")";
        if (player.Scenario_Ended()) break;
    }
    RecordProperty("turns", turns);
    RecordProperty("outcome", won ? "victory" : qv::win_S4_WGameOver.Is_Visible() ? "defeat" : "none");
    ASSERT_TRUE(player.Scenario_Ended()) << "no victory or defeat window after " << turns << " turns";
    // As the next run reads them.
    ASSERT_TRUE(stage::settings().reload());
    if (won) {
        EXPECT_EQ(Stored("autosave"), "0") << "a won scenario leaves no game to continue";
        EXPECT_EQ(qv::CAppSys::Get_Value__SDX_scenario(), 1) << "the campaign goes on with the second scenario";
        EXPECT_NE(qv::CAppSys::Get_Value__SDX_currentScenarioScores(), scoresBefore) << "the scenario's score";
    } else {
        EXPECT_TRUE(Game().Get_BuildingList(APP.m_HumanPlayer).empty()) << "defeated with settlements left";
        EXPECT_TRUE(Holds_Turn(Stored("autosave"), Game().Get_Turn())) << "the lost game stays saved";
        EXPECT_EQ(qv::CAppSys::Get_Value__SDX_scenario(), 0) << "a lost scenario is played again";
        EXPECT_EQ(qv::CAppSys::Get_Value__SDX_currentScenarioScores(), scoresBefore) << "a lost scenario scores nothing";
    }
}

}  // namespace
}  // namespace app_test
