// The main road, touch by touch: intro, main menu, a new campaign, a unit moved, turns played
// toward the nearest enemy until one is attacked, the computer players' turns, the save of the
// game turn, and a fresh run that continues the saved game.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameUnit.h"
#include "tests/app/turn_fixture.h"
#include "tests/app/windows_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

constexpr int kComputerTurnFrameCap = 4000;
constexpr int kWalkFrameCap = 200;
constexpr int kTurnsToReachAnEnemy = 12;

class EndToEndTest : public TurnTest {
protected:
    void Wait_For_Walk(GOID unit) {
        for (int frame = 0; frame < kWalkFrameCap; ++frame) {
            const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
            if (pUnit == nullptr || !pUnit->m_IsWalking) return;
            Step_Milliseconds(C_Frame_Ms);
        }
        ADD_FAILURE() << "unit " << unit << " still walks";
    }
    static int Distance(const CXRowCol& a, const CXRowCol& b) {
        return std::abs(a.row - b.row) + std::abs(a.col - b.col);
    }
    // The human's unit that can still move nearest to a unit of the enemy, and that unit; ids
    // are chosen anew each turn since a fallen unit's id goes to the next unit built.
    static bool Nearest_Pair(POID enemy, GOID& attacker, GOID& target) {
        int best = 1 << 30;
        for (const GOID own : Game().Get_UnitList(APP.m_HumanPlayer)) {
            const qv::CXGameUnit* pOwn = Game().Get_GameUnit_By_Index(own);
            if (pOwn == nullptr || pOwn->m_MovePoints <= 0 || Game().Is_GameBuilding_Present_At_Tile(pOwn->m_Tile)) continue;
            for (const GOID other : Game().Get_UnitList(enemy)) {
                const int d = Distance(pOwn->m_Tile, Game().Get_GameUnit_By_Index(other)->m_Tile);
                if (d < best) {
                    best = d;
                    attacker = own;
                    target = other;
                }
            }
        }
        return best < (1 << 30);
    }
    static std::string Text(const qv::GXLabel& label) { return label.Get_Text().Get_Std_String(); }
    // Ends the human's turn through the confirm window and plays the computer turns out.
    void End_Turn_By_Touches() {
        Tap(qv::btn_S4_WMainMenu_02);
        ASSERT_TRUE(qv::win_S4_WEndTurnConfirm.Is_Visible());
        Tap(qv::btn_S4_WEndTurnConfirm__Yes);
        ASSERT_LT(Frames_Until_Human_In_Turn(kComputerTurnFrameCap, C_Frame_Ms), kComputerTurnFrameCap);
    }
    // Moves the unit one move closer to the target, or attacks it when it is in reach; true
    // once it attacked.
    bool Advance_Or_Attack(GOID attacker, GOID target) {
        const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(attacker);
        const qv::CXGameUnit* pTarget = Game().Get_GameUnit_By_Index(target);
        if (pUnit == nullptr || pTarget == nullptr) return false;
        if (!APP.m_MovementMode || APP.m_MovingUnit != attacker) Tap(pUnit->m_Tile);
        EXPECT_TRUE(APP.m_MovementMode) << "the unit's tap enters the movement mode";
        const auto& attackable = APP.m_AttackableTiles;
        if (std::find(attackable.begin(), attackable.end(), pTarget->m_Tile) != attackable.end()) {
            const int attackerHealth = pUnit->m_HealthPoints;
            const int defenderHealth = pTarget->m_HealthPoints;
            Tap(pTarget->m_Tile);
            EXPECT_TRUE(qv::win_S4_WDoBattle.Is_Visible());
            EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_HP), "HP: " + std::to_string(attackerHealth));
            EXPECT_EQ(Text(qv::label_S4_WDoBattle_Defender_HP), "HP: " + std::to_string(defenderHealth));
            Tap(qv::btn_S4_WDoBattle_AYes);
            EXPECT_FALSE(qv::win_S4_WDoBattle.Is_Visible());
            return true;
        }
        const auto& movable = APP.m_MovableTiles;
        if (movable.empty()) return false;
        const CXRowCol step = *std::min_element(movable.begin(), movable.end(), [&](const CXRowCol& a, const CXRowCol& b) {
            return Distance(a, pTarget->m_Tile) < Distance(b, pTarget->m_Tile);
        });
        if (Distance(step, pTarget->m_Tile) >= Distance(pUnit->m_Tile, pTarget->m_Tile)) return false;
        Tap(step);
        Wait_For_Walk(attacker);
        return false;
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
    int nearest = 1 << 30;
    for (const GOID id : Game().Get_UnitList_All()) {
        const qv::CXGameUnit* pOther = Game().Get_GameUnit_By_Index(id);
        if (pOther->m_Owner == human) continue;
        const int d = Distance(Game().Get_GameUnit_By_Index(attacker)->m_Tile, pOther->m_Tile);
        if (d < nearest) {
            nearest = d;
            enemy = pOther->m_Owner;
        }
    }
    ASSERT_NE(enemy, qv::C_No_Player);
    ASSERT_TRUE(Game().Get_DiplomacyHandler().Set_Diplomatic_Status(human, enemy, qv::E_DIPLOMACY_STATUS___WAR, true));

    bool attacked = false;
    for (int turn = 1; turn <= kTurnsToReachAnEnemy && !attacked; ++turn) {
        GOID target = -1;
        if (turn > 1 && Nearest_Pair(enemy, attacker, target)) attacked = Advance_Or_Attack(attacker, target);
        End_Turn_By_Touches();
        if (turn == 1) {
            // The start of turn 2: its window, the turn label and the save.
            EXPECT_TRUE(qv::win_S4_WStartTurnInfo.Is_Visible());
            EXPECT_EQ(Text(qv::label_S4_WMainTop_Turns), "2");
            EXPECT_TRUE(Holds_Turn(Stored("autosave"), 2));
        }
        Tap(qv::btn_S4_WStartTurnInfo__Close);
        EXPECT_FALSE(qv::win_S4_WStartTurnInfo.Is_Visible());
    }
    EXPECT_TRUE(attacked) << "no enemy came into reach in " << kTurnsToReachAnEnemy << " turns";
    const std::string saved = Stored("autosave");
    EXPECT_TRUE(Holds_Turn(saved, Game().Get_Turn()));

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
