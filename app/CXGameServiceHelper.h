#pragma once
// The game's leaderboards and achievements: maps their numbers to the service's identifiers,
// wraps every call with the signed-in test and turns game events (a kill, a province taken, a
// scenario or the campaign completed) into unlocks and score submissions. The service is the
// engine stand-in's local one: scores and achievements are kept on this computer.
#include <initializer_list>

#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"

namespace qv {

// 3 - d: the campaign at difficulty d; 4 + 4s + (3 - d): scenario s at difficulty d.
enum E_LEADERBOARD_INDEX : int { E_LEADERBOARD_COUNT = 20 };
// 0..4 kills, 5..8 provinces, 9..12 scenarios, 13 the campaign, 14..17 turns.
enum E_ACHIEVEMENT_INDEX : int { E_ACHIEVEMENT_COUNT = 18 };

class CXGameServiceHelper : public CXReadyFlags {
public:
    // Short enough for the highscore window: the headline clears its close button, the first
    // line its right edge.
    static constexpr const char* C_Highscore_Headline = "Local Game Services\nLeaderboards";
    static constexpr const char* C_Highscore_SignIn =
        "To view the leaderboards, please sign in on this computer.\n"
        "Also you have to be signed in, to send your scores when\ncompleting scenarios and the campaign.";

    // Each writes its line to the game log.
    bool Setup();
    bool Release();

    void SignIn() const;
    void Show__Leaderboards_All() const;
    void Show__Achievements_All() const;
    void Show__Leaderboard(E_LEADERBOARD_INDEX index) const;
    CXString Get_Leaderboard_Name_For_Current_System(E_LEADERBOARD_INDEX index) const;
    CXString Get_Achievement_Name_For_Current_System(E_ACHIEVEMENT_INDEX index) const;
    // Signed out, only a sign-in is asked for; the score or unlock is lost.
    void Submit_Score_To_Leaderboard(E_LEADERBOARD_INDEX index, int score) const;
    void Unlock_Achievement(E_ACHIEVEMENT_INDEX index) const;
    void Make_Small_Exe_Delay() const {}
    void Show__Leaderboard_Scenario(int scenario, int difficulty, bool submit, int score) const;
    void Show__Leaderboard_Campaign(int campaign, int difficulty, bool submit, int score) const;
    // The highscore window's texts and its icon; also while not ready.
    void Prepare__Show_WHighscore() const;
    CXString Prepare__Show_WScenarioCompleted_Text(int turn) const;

    void Event__Enemy_Unit_Killed() const;
    void Event__Enemy_Province_Conquered() const;
    void Event__Scenario_Completed(int scenario, int turns) const;
    void Event__Campaign_Completed(int campaign) const;

private:
    static bool Is_Sendable(const CXString& id) { return id.Get_Length() > 1; }
    void Unlock_All(std::initializer_list<int> indexes) const;
    void Submit_And_Show(E_LEADERBOARD_INDEX index, bool submit, int score) const;
};

// The service's identifiers in index order.
extern const char* const kLeaderboardIdentifiers[E_LEADERBOARD_COUNT];
extern const char* const kAchievementIdentifiers[E_ACHIEVEMENT_COUNT];

}  // namespace qv
