/*
 * Holds a hand-written table of expected windows that the tests compare the built windows with.
 * The rows live in one static vector, filled on the first call to Catalogue() from the shared
 * constants above it and handed out by const reference. A row's index is part of the expectation:
 * the census walks this table and kLayoutWindows side by side, so a window added, dropped or moved
 * in the layouts needs the same change here at the same position. The figures are literals,
 * because a table derived from the layouts would agree with whatever the layouts say.
 */
#include "tests/app/windows_catalogue.h"

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"

namespace app_test {

using namespace qv;

namespace {

// Fills the border column of the rows with a white frame. The row of
// win_S4_WScenarioObjectivesCompleted spells the same colour as {255, 255, 255}; the census
// compares colours by value, so both forms mean the same.
constexpr CXColor3B W{255, 255, 255};
// P and D stand between the height and the looks and set SWindowCase::painted, which the census
// compares with Is_Painted() of the built window.
constexpr bool P = true;   // painted
constexpr bool D = false;  // drawn

// The three look lists that several rows share; a row with other cells, such as win_S2_WGameInfo,
// writes its list in place. The leading 3 matches the three cells that follow, and the census
// compares exactly three entries, in order. These are namespace-scope constants that may be set up
// at program start, so Catalogue() must not be called from the static initialiser of another
// source file, where they might still be unset.
const GXIndexList L10(3, 10, 11, 12);
const GXIndexList L13(3, 13, 14, 15);
const GXIndexList L31(3, 31, 32, 33);

}  // namespace

// The last number of a row is checked twice by the census, against the widgets found in the built
// window and against the control rows of the layout, so a control added to a layout must be
// counted here too; 0 is valid, as for win_S1_01. A new window also changes the totals the census
// expects, 9 for the first three screens and 44 for gameplay.
const std::vector<SWindowCase>& Catalogue() {
    // Positions and sizes belong to an 800 x 480 screen with y growing upwards. The gameplay top
    // bar starts at y 451 and is 29 high, which ends at 480, so the windows that fill the space
    // below it start at y 0 and are 451 high. Pop-ups at the right edge end at x 800, for example
    // 460 + 340 or 474 + 326. A different bar height or menu width therefore touches many rows,
    // not only the bar's own.
    static const std::vector<SWindowCase> rows = {
        {&win_S1_01, "win_S1_01", &ss1intro, 0, 0, 800, 480, D, L10, 255, {0, 0, 0}, {0, 0, 0}, 2, 0},
        {&win_S2_01, "win_S2_01", &ss2mainmenu, 0, 0, 800, 80, P, L31, 128, {215, 215, 255}, {215, 215, 255}, 4, 4},
        {&win_S2_WGameInfo, "win_S2_WGameInfo", &ss2mainmenu, 179, 364, 450, 38, D, GXIndexList(3, 16, 17, 18), 120,
         {32, 32, 64}, {64, 128, 255}, 1, 2},
        {&win_S2_WHighscore, "win_S2_WHighscore", &ss2mainmenu, 0, 0, 800, 480, P, L31, 128, {100, 140, 100},
         {255, 255, 0}, 6, 11},
        {&win_S3_01, "win_S3_01", &ss3campaign, 0, 0, 800, 92, P, L13, 128, {128, 128, 168}, {128, 128, 168}, 6, 3},
        {&win_S3_02, "win_S3_02", &ss3campaign, 0, 220, 260, 110, D, L31, 200, {80, 50, 50}, {0, 0, 0}, 6, 3},
        {&win_S3_03, "win_S3_03", &ss3campaign, 0, 91, 800, 130, D, L31, 200, {70, 40, 40}, {0, 0, 0}, 6, 2},
        {&win_S3_WNewGameSettings, "win_S3_WNewGameSettings", &ss3campaign, 0, 0, 800, 448, P, L13, 128,
         {120, 130, 160}, {120, 130, 160}, 6, 5},
        {&win_S3_WNewGameSettings_WSubA, "win_S3_WNewGameSettings_WSubA", &ss3campaign, 60, 110, 680, 140, P, L13, 128,
         {90, 100, 130}, {110, 120, 150}, 6, 3},
        {&win_S4_WMainMenu, "win_S4_WMainMenu", &ss4gameplay, 0, 22, 90, 431, D, L10, 80, {0, 0, 128}, {0, 0, 0}, 6, 5},
        {&win_S4_WMainTop, "win_S4_WMainTop", &ss4gameplay, 0, 451, 800, 29, P, L31, 128, {90, 90, 90}, {90, 90, 90}, 2,
         6},
        {&win_S4_WMainBottom, "win_S4_WMainBottom", &ss4gameplay, 0, 0, 635, 24, D, L10, 120, {0, 0, 128}, {0, 0, 0}, 6,
         11},
        {&win_S4_WMainMenuConcealer, "win_S4_WMainMenuConcealer", &ss4gameplay, 0, 450, 90, 30, P, L31, 128,
         {120, 120, 90}, {90, 90, 90}, 6, 0},
        {&win_S4_WGameObjectPopup, "win_S4_WGameObjectPopup", &ss4gameplay, 710, 371, 90, 80, D, L10, 120,
         {64, 64, 196}, {0, 0, 0}, 1, 1},
        {&win_S4_WHealUnit_EXP, "win_S4_WHealUnit_EXP", &ss4gameplay, 310, 261, 400, 190, P,
         GXIndexList(3, 10, 17, 18), 255, {110, 130, 110}, {40, 255, 40}, 2, 8},
        {&win_S4_WDoBattle, "win_S4_WDoBattle", &ss4gameplay, 0, 140, 500, 340, P, L10, 128, {90, 120, 100}, W, 6, 7},
        {&win_S4_WDoBattleInfo, "win_S4_WDoBattleInfo", &ss4gameplay, 58, 156, 300, 84, P, L10, 128, {210, 220, 210},
         {255, 220, 220}, 1, 5},
        {&win_S4_WBattleBonusInfoAttacker, "win_S4_WBattleBonusInfoAttacker", &ss4gameplay, 0, 0, 250, 140, P, L10,
         128, {105, 130, 115}, W, 6, 1},
        {&win_S4_WBattleBonusInfoDefender, "win_S4_WBattleBonusInfoDefender", &ss4gameplay, 250, 0, 250, 140, P, L10,
         128, {105, 130, 115}, W, 6, 1},
        {&win_S4_WBuildingInfo, "win_S4_WBuildingInfo", &ss4gameplay, 460, 150, 340, 220, P, L10, 128, {150, 150, 120},
         W, 6, 5},
        {&win_S4_WBuildingRuinInfo, "win_S4_WBuildingRuinInfo", &ss4gameplay, 460, 150, 340, 250, P, L10, 128,
         {140, 140, 160}, W, 6, 4},
        {&win_S4_WBuildUnit, "win_S4_WBuildUnit", &ss4gameplay, 0, 0, 800, 451, P, L10, 128, {100, 100, 80}, W, 6, 20},
        {&win_S4_WGameObjectActivationChoice, "win_S4_WGameObjectActivationChoice", &ss4gameplay, 474, 140, 326, 210, P,
         L10, 128, {130, 224, 166}, {0, 255, 0}, 6, 2},
        {&win_S4_WBuildingTakeConfirm, "win_S4_WBuildingTakeConfirm", &ss4gameplay, 0, 0, 800, 451, P, L10, 128,
         {150, 150, 120}, {150, 150, 120}, 6, 9},
        {&win_S4_WBuildingTakeConfirmAdvisor, "win_S4_WBuildingTakeConfirmAdvisor", &ss4gameplay, 220, 350, 450, 100, P,
         L10, 128, {110, 110, 120}, {140, 140, 150}, 6, 2},
        {&win_S4_WBuildingConqueredNew, "win_S4_WBuildingConqueredNew", &ss4gameplay, 490, 128, 310, 244, P, L10, 128,
         {120, 150, 120}, {160, 255, 160}, 6, 6},
        {&win_S4_WMenu, "win_S4_WMenu", &ss4gameplay, 0, 0, 800, 480, P, L10, 128, {130, 150, 170}, {160, 180, 200}, 6,
         16},
        {&win_S4_WMenuConfirm_RestartScenario, "win_S4_WMenuConfirm_RestartScenario", &ss4gameplay, 200, 130, 400, 220,
         P, L31, 128, {100, 110, 110}, {140, 140, 140}, 6, 3},
        {&win_S4_WMenuConfirm_RestartTipSystem, "win_S4_WMenuConfirm_RestartTipSystem", &ss4gameplay, 200, 130, 400,
         220, P, L31, 128, {100, 110, 110}, {140, 140, 140}, 6, 3},
        {&win_S4_WDiplomacy, "win_S4_WDiplomacy", &ss4gameplay, 0, 0, 800, 480, P, L31, 128, {167, 170, 149},
         {167, 170, 149}, 6, 12},
        {&win_S4_WDiplomacyConfirm_YourAction, "win_S4_WDiplomacyConfirm_YourAction", &ss4gameplay, 72, 124, 556, 280,
         P, L31, 128, {90, 90, 80}, {255, 255, 128}, 6, 6},
        {&win_S4_WDiplomacyMessage, "win_S4_WDiplomacyMessage", &ss4gameplay, 90, 124, 520, 280, P, L31, 128,
         {90, 90, 80}, {255, 255, 128}, 6, 5},
        {&win_S4_WDiplomacyMessageAIplay, "win_S4_WDiplomacyMessageAIplay", &ss4gameplay, 0, 325, 310, 126, P, L31, 128,
         {120, 120, 110}, {140, 140, 120}, 4, 12},
        {&win_S4_WCompensationWar, "win_S4_WCompensationWar", &ss4gameplay, 180, 80, 440, 334, P, L31, 128,
         {80, 80, 60}, {140, 140, 120}, 6, 8},
        {&win_S4_WIncomeInfo, "win_S4_WIncomeInfo", &ss4gameplay, 532, 16, 260, 194, P, L31, 128, {90, 90, 90},
         {120, 120, 120}, 6, 6},
        {&win_S4_WScenarioObjectives, "win_S4_WScenarioObjectives", &ss4gameplay, 532, 226, 260, 130, P, L31, 128,
         {90, 90, 90}, {120, 120, 120}, 6, 3},
        {&win_S4_WScenarioOverview, "win_S4_WScenarioOverview", &ss4gameplay, 0, 0, 800, 451, P, L13, 128,
         {140, 140, 150}, {140, 140, 140}, 6, 4},
        {&win_S4_WEndTurnConfirm, "win_S4_WEndTurnConfirm", &ss4gameplay, 240, 55, 380, 370, P, L31, 128,
         {100, 110, 110}, {140, 140, 140}, 6, 6},
        {&win_S4_WStartTurnInfo, "win_S4_WStartTurnInfo", &ss4gameplay, 0, 0, 800, 451, P, L31, 128, {130, 130, 145},
         {190, 210, 180}, 6, 4},
        {&win_S4_WScenarioObjectivesCompleted, "win_S4_WScenarioObjectivesCompleted", &ss4gameplay, 180, 20, 440, 431,
         P, L10, 128, {140, 140, 160}, {255, 255, 255}, 6, 1},
        {&win_S4_WStartScnUnitsModify, "win_S4_WStartScnUnitsModify", &ss4gameplay, 0, 0, 800, 451, P, L13, 128,
         {140, 140, 150}, {140, 140, 140}, 6, 7},
        {&win_S4_WUnitScnTrans, "win_S4_WUnitScnTrans", &ss4gameplay, 0, 0, 800, 451, P, L13, 128, {120, 120, 130},
         {140, 140, 140}, 6, 5},
        {&win_S4_WGameOver, "win_S4_WGameOver", &ss4gameplay, 0, 0, 800, 451, P, L13, 128, {100, 70, 60},
         {100, 70, 60}, 6, 3},
        {&win_S4_WScenarioCompleted, "win_S4_WScenarioCompleted", &ss4gameplay, 0, 0, 800, 451, P, L13, 128,
         {80, 100, 90}, {80, 100, 90}, 6, 7},
        {&win_S4_WCampaignCompleted, "win_S4_WCampaignCompleted", &ss4gameplay, 0, 0, 800, 480, P, L13, 128,
         {90, 100, 110}, {90, 100, 110}, 6, 8},
        {&win_S4_WDifficulty, "win_S4_WDifficulty", &ss4gameplay, 0, 0, 164, 60, P, L13, 128, {110, 120, 140},
         {110, 120, 140}, 2, 2},
        {&win_S4_WHandlerTutorTipShow, "win_S4_WHandlerTutorTipShow", &ss4gameplay, 0, 0, 800, 480, P, L13, 128,
         {150, 150, 150}, {150, 150, 150}, 6, 4},
        {&win_S4_WTutorTip, "win_S4_WTutorTip", &ss4gameplay, 90, 0, 492, 451, P, L31, 128, {160, 160, 150},
         {160, 160, 150}, 6, 5},
        {&win_S4_WTutorTipDisableConfirm, "win_S4_WTutorTipDisableConfirm", &ss4gameplay, 200, 130, 400, 220, P, L31,
         128, {100, 110, 110}, {140, 140, 140}, 6, 3},
        {&win_S4_WMenuTutor, "win_S4_WMenuTutor", &ss4gameplay, 90, 0, 260, 451, P, L31, 128, {100, 100, 100},
         {100, 100, 100}, 2, 10},
        {&win_S4_WTopbarTutor, "win_S4_WTopbarTutor", &ss4gameplay, 350, 291, 450, 160, P, L31, 128, {100, 100, 100},
         {100, 100, 100}, 2, 4},
        {&win_S4_WCloseMenuTutorTopbarTutor, "win_S4_WCloseMenuTutorTopbarTutor", &ss4gameplay, 348, 0, 454, 291, D,
         L31, 160, {0, 0, 0}, {0, 0, 0}, 2, 1},
        {&win_S4_WTestAI, "win_S4_WTestAI", &ss4gameplay, 700, 120, 100, 320, P, L10, 128, {80, 80, 80}, {80, 80, 80}, 4,
         3},
    };
    // The vector stays alive until the program ends, so callers may keep the reference and the row
    // addresses across tests.
    return rows;
}

}  // namespace app_test
