/*
 * Translates game events into calls on the stage game service. An event method picks numeric
 * indexes, the name getters turn these into identifiers, and only a sendable identifier reaches
 * the service. Setup has to run first: it hands over both identifier tables and sets the ready
 * state that the service calls depend on. Showing a board asks for sign-in and carries on, while a
 * score or an unlock is sent only if the player was already signed in.
 */
#include "app/CXGameServiceHelper.h"

#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXFileKeyValueHandler.h"
#include "game/CXGameObject.h"
#include "game/CXGameRoot.h"
#include "stage/game_services.h"

namespace qv {

// The position in this table is the index, four entries to a group with the hardest first.
// Scenario 1 at difficulty 1 gives 4 + 4 + 2 = 10, which is "scenario_2_normal", so reordering
// entries would send scores to the wrong board.
const char* const kLeaderboardIdentifiers[E_LEADERBOARD_COUNT] = {
    "campaign_hardest",     "campaign_hard",     "campaign_normal",     "campaign_easy",
    "scenario_1_hardest",   "scenario_1_hard",   "scenario_1_normal",   "scenario_1_easy",
    "scenario_2_hardest",   "scenario_2_hard",   "scenario_2_normal",   "scenario_2_easy",
    "scenario_3_hardest",   "scenario_3_hard",   "scenario_3_normal",   "scenario_3_easy",
    "scenario_4_hardest",   "scenario_4_hard",   "scenario_4_normal",   "scenario_4_easy",
};

// The event methods name these entries by bare number, such as 9 for "scenario_1_won" and 14 for
// "won_in_160_turns". An insertion in the middle shifts each number after it.
const char* const kAchievementIdentifiers[E_ACHIEVEMENT_COUNT] = {
    "kills_10",         "kills_25",         "kills_50",         "kills_100",        "kills_200",
    "provinces_10",     "provinces_25",     "provinces_50",     "provinces_150",    "scenario_1_won",
    "scenario_2_won",   "scenario_3_won",   "scenario_4_won",   "campaign_won",     "won_in_160_turns",
    "won_in_140_turns", "won_in_120_turns", "won_in_100_turns",
};

namespace {

stage::GameServices& Service() { return stage::game_services(); }

}  // namespace

bool CXGameServiceHelper::Setup() {
    if (!Enter_Ready()) return false;
    std::vector<std::string> leaderboards(std::begin(kLeaderboardIdentifiers), std::end(kLeaderboardIdentifiers));
    std::vector<std::string> achievements(std::begin(kAchievementIdentifiers), std::end(kAchievementIdentifiers));
    // The service receives its own string vectors, built from the tables and moved in, so the
    // tables stay unchanged for the name getters.
    Service().set_catalogue(std::move(leaderboards), std::move(achievements));
    rootGame.Write_Log("Success - APP - CXGameServiceHelper::Setup()\n\n");
    return true;
}

bool CXGameServiceHelper::Release() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGameServiceHelper::Release()\n\n");
    return true;
}

void CXGameServiceHelper::SignIn() const {
    if (!Is_Ready_To_Use()) return;
    if (!Service().is_signed_in()) Service().sign_in();
}

void CXGameServiceHelper::Show__Leaderboards_All() const {
    if (!Is_Ready_To_Use()) return;
    // The outcome of the sign-in isn't looked at; the request to show the boards follows in either
    // case.
    SignIn();
    Service().show_all_leaderboards();
}

void CXGameServiceHelper::Show__Achievements_All() const {
    if (!Is_Ready_To_Use()) return;
    SignIn();
    Service().show_all_achievements();
}

void CXGameServiceHelper::Show__Leaderboard(E_LEADERBOARD_INDEX index) const {
    if (!Is_Ready_To_Use()) return;
    SignIn();
    const CXString id = Get_Leaderboard_Name_For_Current_System(index);
    // An index outside the table comes back as an empty string, and Is_Sendable stops it here.
    if (Is_Sendable(id)) Service().show_leaderboard(id.Get_Std_String());
}

CXString CXGameServiceHelper::Get_Leaderboard_Name_For_Current_System(E_LEADERBOARD_INDEX index) const {
    // The enum has int as its fixed underlying type, so a cast from any int keeps its value and
    // this test can catch negative and too large indexes before the array is read.
    if (!Is_Ready_To_Use() || index < 0 || index >= E_LEADERBOARD_COUNT) return CXString();
    return kLeaderboardIdentifiers[index];
}

CXString CXGameServiceHelper::Get_Achievement_Name_For_Current_System(E_ACHIEVEMENT_INDEX index) const {
    if (!Is_Ready_To_Use() || index < 0 || index >= E_ACHIEVEMENT_COUNT) return CXString();
    return kAchievementIdentifiers[index];
}

void CXGameServiceHelper::Submit_Score_To_Leaderboard(E_LEADERBOARD_INDEX index, int score) const {
    if (!Is_Ready_To_Use()) return;
    if (!Service().is_signed_in()) {
        Service().sign_in();
        // Returns even if the sign-in succeeded at once; the caller has to submit again for the
        // score to count.
        return;
    }
    const CXString id = Get_Leaderboard_Name_For_Current_System(index);
    if (Is_Sendable(id)) Service().submit_score(id.Get_Std_String(), score);
}

void CXGameServiceHelper::Unlock_Achievement(E_ACHIEVEMENT_INDEX index) const {
    if (!Is_Ready_To_Use()) return;
    if (!Service().is_signed_in()) {
        Service().sign_in();
        return;
    }
    const CXString id = Get_Achievement_Name_For_Current_System(index);
    if (Is_Sendable(id)) Service().unlock_achievement(id.Get_Std_String());
}

void CXGameServiceHelper::Show__Leaderboard_Scenario(int scenario, int difficulty, bool submit, int score) const {
    if (!Is_Ready_To_Use()) return;
    SignIn();
    // The sign-in above has already been asked for when bad numbers are turned away here.
    if (scenario < 0 || scenario > 3 || difficulty < 0 || difficulty > 3) return;
    // Scenario 2 at difficulty 3 gives 4 + 8 + 0 = 12, "scenario_3_hardest"; scenarios count from
    // 0 here but from 1 in the identifiers.
    Submit_And_Show(static_cast<E_LEADERBOARD_INDEX>(4 + 4 * scenario + (3 - difficulty)), submit, score);
}

void CXGameServiceHelper::Show__Leaderboard_Campaign(int campaign, int difficulty, bool submit, int score) const {
    if (!Is_Ready_To_Use()) return;
    SignIn();
    // The table has one campaign group, in its first four places, so only campaign 0 is accepted.
    // Difficulty 0 leads to index 3, "campaign_easy".
    if (campaign != 0 || difficulty < 0 || difficulty > 3) return;
    Submit_And_Show(static_cast<E_LEADERBOARD_INDEX>(3 - difficulty), submit, score);
}

void CXGameServiceHelper::Submit_And_Show(E_LEADERBOARD_INDEX index, bool submit, int score) const {
    // The score goes out before the board is opened, so that the board can already include it.
    if (submit) {
        Submit_Score_To_Leaderboard(index, score);
        Make_Small_Exe_Delay();
    }
    Show__Leaderboard(index);
}

CXString CXGameServiceHelper::Prepare__Show_WScenarioCompleted_Text(int turn) const {
    return CXString(turn) + " turns";
}

void CXGameServiceHelper::Unlock_All(std::initializer_list<int> indexes) const {
    // Each index passes through Unlock_Achievement and its signed-in test, so while signed out an
    // entry asks for sign-in instead of unlocking.
    for (int index : indexes) Unlock_Achievement(static_cast<E_ACHIEVEMENT_INDEX>(index));
}

void CXGameServiceHelper::Event__Enemy_Unit_Killed() const {
    if (!Is_Ready_To_Use()) return;
    const int count = game_object::Saturated_Sum(CAppSys::Get_Stored_Count__SDX_killedUnitsCount(), 1);
    // The new count is stored before any unlock is tried, so kills add up while the player is
    // signed out as well.
    APP.Set_Value__SDX_killedUnitsCount(CXString(count));
    // Only an exact hit on a milestone unlocks anything: the 25th kill does, the 26th doesn't.
    // Each milestone also repeats the lower ones, which makes up for unlocks lost earlier while
    // signed out.
    switch (count) {
        case 10: Unlock_All({0}); break;
        case 25: Unlock_All({1, 0}); break;
        case 50: Unlock_All({2, 0, 1}); break;
        case 100: Unlock_All({3, 0, 1, 2}); break;
        case 200: Unlock_All({4, 0, 1, 2, 3}); break;
        default: break;
    }
}

void CXGameServiceHelper::Event__Enemy_Province_Conquered() const {
    if (!Is_Ready_To_Use()) return;
    CXString owned = CAppSys::Get_Value__SDX_gzOwn();
    // A lost list stands for its default.
    if (owned == CXFileKeyValueHandler::FKV_NOT_EXIST) owned = "37,48";
    // The stored value is a comma-separated list and its entries are counted, so the default
    // "37,48" counts as 2.
    int count = static_cast<int>(owned.GetAsStringArray(',').size());
    const int scenario = APP.m_GamePlayData.m_Scenario;
    // Scenarios 1 to 3 start from a base of 70 per scenario number. In scenario 2 a list of ten
    // entries gives 140 + 10 = 150 and reaches the last milestone.
    if (scenario >= 1 && scenario <= 3) count += 70 * scenario;
    switch (count) {
        case 10: Unlock_All({5}); break;
        case 25: Unlock_All({6, 5}); break;
        case 50: Unlock_All({7, 5, 6}); break;
        case 150: Unlock_All({8, 5, 6, 7}); break;
        default: break;
    }
}

void CXGameServiceHelper::Event__Scenario_Completed(int scenario, int turns) const {
    if (!Is_Ready_To_Use()) return;
    // A later scenario unlocks the earlier ones again, so completing scenario 2 sends 11, 9 and
    // 10.
    switch (scenario) {
        case 0: Unlock_All({9}); break;
        case 1: Unlock_All({10, 9}); break;
        case 2: Unlock_All({11, 9, 10}); break;
        case 3: Unlock_All({12, 9, 10, 11}); break;
        default: break;
    }
    // The tightest bound is tested first and the bounds are inclusive. For 115 turns the first
    // test fails and the second sends 16, 15 and 14, so a fast win earns the slower awards too.
    // This doesn't depend on the scenario number.
    if (turns <= 100) {
        Unlock_All({17, 16, 15, 14});
    } else if (turns <= 120) {
        Unlock_All({16, 15, 14});
    } else if (turns <= 140) {
        Unlock_All({14, 15});
    } else if (turns <= 160) {
        Unlock_All({14});
    }
    const int difficulty = APP.m_GamePlayData.m_Difficulty;
    if (scenario < 0 || scenario > 3 || difficulty < 0 || difficulty > 3) return;
    // The number of turns itself is the score sent to the scenario's board.
    Submit_Score_To_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(4 + 4 * scenario + (3 - difficulty)), turns);
}

void CXGameServiceHelper::Event__Campaign_Completed(int campaign) const {
    if (!Is_Ready_To_Use()) return;
    // The unlock comes before the range test, so it is sent for any campaign number; only the
    // score needs a campaign and difficulty that have a board.
    Unlock_All({13});
    const int difficulty = APP.m_GamePlayData.m_Difficulty;
    if (campaign != 0 || difficulty < 0 || difficulty > 3) return;
    Submit_Score_To_Leaderboard(static_cast<E_LEADERBOARD_INDEX>(3 - difficulty), CAppSys::SDX_Helper__Get_Total_Campaign_Score());
}

void CXGameServiceHelper::Prepare__Show_WHighscore() const {
    label_S2_WHighscore_Headline.Set_Text(C_Highscore_Headline);
    label_S2_WHighscore_SignIn.Set_Text(C_Highscore_SignIn);
    // Both icons are set each time, so the window doesn't depend on which one was visible before.
    img_S2_WHighscore_Ico_GPGS.Set_Visible(true);
    img_S2_WHighscore_Ico_GC.Set_Visible(false);
}

}  // namespace qv
