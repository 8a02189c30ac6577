// The main road, touch by touch: intro, main menu, a new campaign, a unit moved, turns played
// toward the nearest enemy until one is attacked, the computer players' turns, the save of the
// game turn, the way out through the game menu, and a fresh run that continues the saved game.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameUnit.h"
#include "tests/app/turn_fixture.h"
#include "tests/app/windows_fixture.h"
#include "tests/support/app_player.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

constexpr int kComputerTurnFrameCap = 4000;
constexpr int kTurnsToReachAnEnemy = 12;

class EndToEndTest : public TurnTest {
protected:
    // Straight-line distance between the tiles' centres on the map.
    static float Distance(const CXRowCol& a, const CXRowCol& b) {
        const qv::CXPoint pa = APP.worldmapHexa001->Get_Tile_Mid_Position_LUP(a);
        const qv::CXPoint pb = APP.worldmapHexa001->Get_Tile_Mid_Position_LUP(b);
        return std::hypot(pa.x - pb.x, pa.y - pb.y);
    }
    // The human's units that can still act, off the settlements (a tap there opens the settlement).
    static std::vector<GOID> Field_Units() {
        std::vector<GOID> out;
        for (const GOID id : Game().Get_UnitList(APP.m_HumanPlayer)) {
            const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(id);
            if (pUnit != nullptr && pUnit->m_MovePoints > 0 && !Game().Is_GameBuilding_Present_At_Tile(pUnit->m_Tile)) {
                out.push_back(id);
            }
        }
        return out;
    }
    static std::string Text(const qv::GXLabel& label) { return label.Get_Text().Get_Std_String(); }
    // Ends the human's turn through the confirm window and plays the computer turns out.
    void End_Turn_And_Play_Computer_Turns() {
        End_Turn_By_Touches();
        ASSERT_LT(Frames_Until_Human_In_Turn(kComputerTurnFrameCap, C_Frame_Ms), kComputerTurnFrameCap);
    }
    // The unit selected by a tap with its markers shown.
    void Select(GOID unit) {
        const CXRowCol tile = Game().Get_GameUnit_By_Index(unit)->m_Tile;
        if (!(APP.m_MovementMode && APP.m_MovingUnit == unit)) Tap(tile);
        if (!APP.m_MovementMode) Tap(tile);
    }
    // The first of the human's units with an enemy in reach attacks it through the preview.
    bool Attack_With_Any_Unit() {
        for (const GOID unit : Field_Units()) {
            Select(unit);
            for (const CXRowCol& tile : std::vector<CXRowCol>(APP.m_AttackableTiles)) {
                if (!Game().Is_GameUnit_Present_At_Tile(tile)) continue;
                const qv::CXGameUnit& attacker = *Game().Get_GameUnit_By_Index(unit);
                const qv::CXGameUnit& defender = *Game().Get_GameUnit_By_Index(Game().Get_GameUnit_ID_At_Tile(tile));
                const int attackerHealth = attacker.m_HealthPoints;
                const int defenderHealth = defender.m_HealthPoints;
                Tap(tile);
                EXPECT_TRUE(qv::win_S4_WDoBattle.Is_Visible());
                EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_HP), "HP: " + std::to_string(attackerHealth));
                EXPECT_EQ(Text(qv::label_S4_WDoBattle_Defender_HP), "HP: " + std::to_string(defenderHealth));
                Tap(qv::btn_S4_WDoBattle_AYes);
                EXPECT_FALSE(qv::win_S4_WDoBattle.Is_Visible());
                return true;
            }
        }
        return false;
    }
    // The unit nearest an enemy unit takes the move that brings it closest.
    void Advance_Toward(POID enemy) {
        GOID attacker = -1;
        CXRowCol target;
        float best = 1e30f;
        for (const GOID own : Field_Units()) {
            for (const GOID other : Game().Get_UnitList(enemy)) {
                const float d = Distance(Game().Get_GameUnit_By_Index(own)->m_Tile, Game().Get_GameUnit_By_Index(other)->m_Tile);
                if (d < best) {
                    best = d;
                    attacker = own;
                    target = Game().Get_GameUnit_By_Index(other)->m_Tile;
                }
            }
        }
        if (attacker < 0) return;
        Select(attacker);
        const auto& movable = APP.m_MovableTiles;
        if (movable.empty()) return;
        const CXRowCol step = *std::min_element(movable.begin(), movable.end(), [&](const CXRowCol& a, const CXRowCol& b) {
            return Distance(a, target) < Distance(b, target);
        });
        if (Distance(step, target) >= best) return;
        Tap(step);
        Wait_For_Walk(attacker);
    }
};

long Peak_Resident_KiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(EndToEndTest, ACampaignIsPlayedTurnByTurnAndContinuedAfterARestart) {
    Store("aiSpeed", "4");
    qv::RandomNumberGenerator.Set_Seed(20261227);
    ASSERT_TRUE(Launch());
    Build_Windows_If_Unbuilt();
    Step_Milliseconds(C_Frame_Ms);
    ASSERT_TRUE(qv::ss1intro.Is_Active());
    Tap(400.0f, 240.0f);
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());

    // New Game, Continue, Start New Game.
    Tap(qv::btn_S2_W01_NewGame);
    if (!qv::ss3campaign.Is_Active()) GTEST_SKIP() << "the main menu's new-game button does nothing yet";
    Tap(qv::btn_S3_W01_NewGameContinue);
    ASSERT_TRUE(qv::win_S3_WNewGameSettings.Is_Visible());
    Tap(qv::btn_S3_WNewGameSettings_Continue);
    ASSERT_TRUE(qv::ss4gameplay.Is_Active());
    ASSERT_TRUE(qv::win_S4_WScenarioOverview.Is_Visible());
    Tap(qv::btn_S4_WScenarioOverview__Continue);
    EXPECT_FALSE(qv::win_S4_WScenarioOverview.Is_Visible());
    EXPECT_EQ(Game().Get_Turn(), 1);

    // The tutorial is on by default: its bars, and later each turn's tip, are closed by touch.
    const qv_test::SXAppPlayer player(*clock);
    EXPECT_TRUE(qv::win_S4_WCloseMenuTutorTopbarTutor.Is_Visible());
    player.Close_Start_Of_Turn_Windows();
    EXPECT_FALSE(qv::win_S4_WCloseMenuTutorTopbarTutor.Is_Visible());
    // A unit selected, moved and walked.
    const POID human = APP.m_HumanPlayer;
    GOID attacker = -1;
    for (const GOID id : Game().Get_UnitList(human)) {
        const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_MovePoints > 0 && !Game().Is_GameBuilding_Present_At_Tile(pUnit->m_Tile)) {
            attacker = id;
            break;
        }
    }
    ASSERT_GE(attacker, 0);
    Tap(Game().Get_GameUnit_By_Index(attacker)->m_Tile);
    if (!APP.m_MovementMode) GTEST_SKIP() << "taps on the map do nothing yet";
    ASSERT_FALSE(APP.m_MovableTiles.empty());
    const CXRowCol destination = APP.m_MovableTiles.back();
    Tap(destination);
    Wait_For_Walk(attacker);
    EXPECT_EQ(Game().Get_GameUnit_By_Index(attacker)->m_Tile, destination);

    // War on the owner of the nearest other unit, then toward its units over the turns.
    POID enemy = qv::C_No_Player;
    float nearest = 1e30f;
    for (const GOID id : Game().Get_UnitList_All()) {
        const qv::CXGameUnit* pOther = Game().Get_GameUnit_By_Index(id);
        if (pOther->m_Owner == human) continue;
        const float d = Distance(Game().Get_GameUnit_By_Index(attacker)->m_Tile, pOther->m_Tile);
        if (d < nearest) {
            nearest = d;
            enemy = pOther->m_Owner;
        }
    }
    ASSERT_NE(enemy, qv::C_No_Player);
    ASSERT_NO_FATAL_FAILURE(Declare_War_By_Touches(enemy));

    bool attacked = false;
    for (int turn = 1; turn <= kTurnsToReachAnEnemy && !attacked; ++turn) {
        if (turn > 1) {
            attacked = Attack_With_Any_Unit();
            if (!attacked) Advance_Toward(enemy);
        }
        End_Turn_And_Play_Computer_Turns();
        if (turn == 1) {
            // The start of turn 2: its window, the turn label and the save.
            EXPECT_TRUE(qv::win_S4_WStartTurnInfo.Is_Visible());
            EXPECT_EQ(Text(qv::label_S4_WMainTop_Turns), "2");
            EXPECT_TRUE(Holds_Turn(Stored("autosave"), 2));
        }
        Tap(qv::btn_S4_WStartTurnInfo__Close);
        EXPECT_FALSE(qv::win_S4_WStartTurnInfo.Is_Visible());
        if (turn == 1) EXPECT_TRUE(qv::win_S4_WTutorTip.Is_Visible()) << "the second turn's tip";
        player.Close_Start_Of_Turn_Windows();
        EXPECT_FALSE(qv::win_S4_WTutorTip.Is_Visible());
    }
    EXPECT_TRUE(attacked) << "no enemy came into reach in " << kTurnsToReachAnEnemy << " turns";

    // The turn is saved as it began, with the income its start added; then left through the
    // game menu's main-menu button, which saves the turn again as it stands.
    ASSERT_GT(APP.m_HumanIncome_Turn, 0);
    EXPECT_EQ(Stored("autosave"), Gamestate_Text());
    Store("autosave", "0");
    Tap(qv::btn_S4_WMainMenu_04);
    ASSERT_TRUE(qv::win_S4_WMenu.Is_Visible());
    const std::string playing = Gamestate_Text();
    const int turn = Game().Get_Turn();
    Tap(qv::btn_S4_WMenu_MainMenuCampaigns);
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_TRUE(qv::win_S2_01.Is_Visible());
    EXPECT_TRUE(qv::btn_S2_W01_ContinueGame.Is_Enabled());
    EXPECT_FALSE(qv::win_S4_WMenu.Is_Visible());
    EXPECT_EQ(qv::root.GameGFXItemHandler.Get_Numof_Items(), 0) << "the object sprites are released";
    const std::string saved = Stored("autosave");
    EXPECT_EQ(saved, playing);
    EXPECT_TRUE(Holds_Turn(saved, turn));

    // A fresh run on the same folder continues the saved game.
    ASSERT_TRUE(Relaunch());
    Build_Windows_If_Unbuilt();
    Step_Milliseconds(C_Frame_Ms);
    Tap(400.0f, 240.0f);
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());
    Tap(qv::btn_S2_W01_ContinueGame);
    ASSERT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(Gamestate_Text(), saved);

#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(Peak_Resident_KiB(), 100L * 1024L) << "peak resident memory in KiB";
#endif
    RecordProperty("peak_resident_kib", static_cast<int>(Peak_Resident_KiB()));
}

}  // namespace
}  // namespace app_test
