/*
 * Describes the campaigns and their scenarios: map and state files, briefing, gold, deployment
 * tiles and objectives. A campaign row names a run of scenario rows by first index and count, and
 * a scenario row points to its tile and objective arrays, each with a count beside it. These
 * indices and counts are written by hand, so adding a scenario means updating them together. The
 * arrays are constants with static storage, so the pointers stay valid for the whole run.
 */
#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/QVContentTypes.h"

namespace qv {

// Capacities, not counts: two campaigns are filled, with four scenarios and one.
inline constexpr int kMaxCampaigns = 3;
inline constexpr int kMaxScenariosPerCampaign = 6;
// Stands between the parts of a briefing. Each shipped briefing holds two, giving three parts, so
// the character cannot be used within the text itself.
inline constexpr const char* kBriefingSeparator = "#";

struct SXScenarioObjectiveRow {
    int unreadIntegers[2];
    // 0 is a real value here: two shipped objectives have it together with a target tile, so it
    // does not mean "no target".
    int targetSettlement;
    int targetRow;
    int targetCol;
    const char* pText;
};

// Rows are filled by position, and many neighbouring fields are ints, so a new or moved field can
// shift values without a compile error. Change kDefaultScenario and all rows along with it.
struct SXScenarioRow {
    int campaign;
    // Counts from 0 again in each campaign, so it is not the row's index in kScenarioTable: the
    // row at index 4 has campaign 1, index 0.
    int index;
    const char* pName;
    const char* pMapFile;
    const char* pGameStateFile;
    // Campaign 1 holds the text "Unknown" here and in the next field; the pointer is not null, so
    // absence shows only by comparing the text.
    const char* pProvinceFile;
    const char* pProvinceDistanceFile;
    const char* pBriefing;
    int unreadIntegers[3];
    SXContentPoint mapPoint;
    int startGold;
    int completionReward;
    int unreadInteger;
    // 8 in campaign 0, the same as the length of its tile lists; check both when changing either.
    int carriedUnits;
    // Null with a count of 0 in the opening scenario of each campaign, so loop by the count and do
    // not dereference first.
    const SXContentTile* pDeploymentTiles;
    int numDeploymentTiles;
    const SXScenarioObjectiveRow* pObjectives;
    // Must not exceed the array's length, since the pointer carries no size and a larger count
    // would read past its end.
    int numObjectives;
    // 60 throughout campaign 0, 50 in campaign 1 and in an unfilled slot.
    int victoryThreshold;
};

struct SXCampaignRow {
    int slot;
    const char* pName;
    const char* pCompletionText;
    int humanPlayerId;
    int unreadInteger;
    // Index into kScenarioTable; scenario s is at firstScenarioRow + s for s below numScenarios.
    // Campaign 0 covers rows 0 to 3 and campaign 1 starts at 4, so a scenario added to campaign 0
    // moves this value for campaign 1.
    int firstScenarioRow;
    int numScenarios;
};

// The objective rows below spell the same text out again, so changing it here does not change
// them.
inline constexpr const char* kDefaultObjectiveText = "Kill em all!";

// What an unfilled scenario slot holds.
inline constexpr SXScenarioRow kDefaultScenario = {
    -1, -1, "Unknown", "Unknown", "Unknown", "Unknown", "Unknown", "", {12, 8, 10}, {0.0f, 0.0f}, 0, 0, 11, 6, nullptr, 0, nullptr, 0, 50};

inline constexpr SXContentTile kDeploymentTiles_CHINA_NOW[] = {{13, 22}, {13, 23}, {12, 20}, {11, 21}, {13, 20}, {12, 22}, {11, 19}, {11, 20}};
inline constexpr SXContentTile kDeploymentTiles_WESTWARDS[] = {{3, 31}, {4, 32}, {2, 33}, {3, 32}, {2, 31}, {2, 34}, {1, 31}, {1, 34}};
inline constexpr SXContentTile kDeploymentTiles_KHWAREZM[] = {{25, 22}, {23, 23}, {25, 23}, {26, 24}, {25, 24}, {25, 25}, {24, 23}, {26, 25}};
// Read as: two unread integers, settlement 8, row 14, column 20, text.
inline constexpr SXScenarioObjectiveRow kObjectives_UNITE_THE_TRIBES[] = {{{0, 0}, 8, 14, 20, "Kill em all!"}};
inline constexpr SXScenarioObjectiveRow kObjectives_CHINA_NOW[] = {{{0, 0}, 2, 29, 28, "Kill em all!"}};
inline constexpr SXScenarioObjectiveRow kObjectives_WESTWARDS[] = {{{0, 0}, 43, 19, 36, "Kill em all!"}};
inline constexpr SXScenarioObjectiveRow kObjectives_KHWAREZM[] = {{{0, 0}, 0, 10, 21, "Kill em all!"}};
inline constexpr SXScenarioObjectiveRow kObjectives_ILLYRICUM[] = {{{0, 0}, 0, 15, 14, "Kill em all!"}};

// The sum of numScenarios over the campaigns, 4 + 1.
inline constexpr int kNumScenarioRows = 5;

// Campaign by campaign, scenarios in index order.
inline constexpr SXScenarioRow kScenarioTable[kNumScenarioRows] = {
    {0, 0, "Unite the Tribes", "map_c1_s1.mpx", "gamestate_c1_s1.stx", "gamezone_c1_s1.gzx", "gamezone_dist_c1_s1.gzd",
     "All the mongolian tribes dislike us. Their insults and violence are proof of this. They also see our growing strength as a threat." "#" "You, Burvane, are destined to rule all lands. Only then can you be safe. Defeat the tribes who plot to kill you and your family." "#" "Press 'Continue' to see detailed information about this.",
     {70, 1, 1}, {404.0f, 202.0f}, 12, 0, 40, 8, nullptr, 0, kObjectives_UNITE_THE_TRIBES, 1, 60},
    {0, 1, "China now", "map_c1_s2.mpx", "gamestate_c1_s2.stx", "gamezone_c1_s2.gzx", "gamezone_dist_c1_s2.gzd",
     "The riches of China is withtin your grasp. You now command the most fierce army the world has ever seen. I am sure of it." "#" "If we cross the desert and the Chinese sees us they surely will tremble with fear. They should bow to their masters." "#" "Press 'Continue' to see detailed information about this.",
     {70, 1, 1}, {420.0f, 142.0f}, 12, 0, 40, 8, kDeploymentTiles_CHINA_NOW, 8, kObjectives_CHINA_NOW, 1, 60},
    {0, 2, "Westwards", "map_c1_s3.mpx", "gamestate_c1_s3.stx", "gamezone_c1_s3.gzx", "gamezone_dist_c1_s3.gzd",
     "To the west the Khitans are plotting against us. Some of the Naimans have fled there and they want us dead and gone." "#" "We can defeat them easily since they lack skill in warfare and they are known for their cowardly behaviour." "#" "Press 'Continue' to see detailed information about this.",
     {70, 1, 1}, {320.0f, 165.0f}, 12, 0, 40, 8, kDeploymentTiles_WESTWARDS, 8, kObjectives_WESTWARDS, 1, 60},
    {0, 3, "Khwarezm", "map_c1_s4.mpx", "gamestate_c1_s4.stx", "gamezone_c1_s4.gzx", "gamezone_dist_c1_s4.gzd",
     "The muslim shah of Khwarezm have murdered our envoys in disrespect. He wanted us to know how he feels about mongols." "#" "Such disrespect is unwise to adopt. We have no option but to show them who they are dealing with. The bows will speak now." "#" "Press 'Continue' to see detailed information about this.",
     {70, 1, 1}, {236.0f, 142.0f}, 12, 0, 40, 8, kDeploymentTiles_KHWAREZM, 8, kObjectives_KHWAREZM, 1, 60},
    {1, 0, "Illyricum", "map_c2_s1.mpx", "gamestate_c2_s1.stx", "Unknown", "Unknown",
     "The Romans have betrayed us again. They should be taught a lesson they never forget. Their blood must be spilled, like they have spilled ours." "#" "The council has agreed on the objectives." "#" "Press 'Continue' to see detailed information about this.",
     {32, 1, 1}, {188.0f, 152.0f}, 0, 0, 11, 6, nullptr, 0, kObjectives_ILLYRICUM, 1, 50},
};

inline constexpr int kNumCampaignRows = 2;

inline constexpr SXCampaignRow kCampaignTable[kNumCampaignRows] = {
    {0, "Campaign of Tarvish Zodu",
     "You have proven yourself as one of the greatest military commanders of all time. No enemies could withstand the armies under your command. Your sons are also masters of war. They will carry on your legacy. The whole world will bow!",
     0, 0, 0, 4},
    {1, "Campaign of the Visigoths",
     "The eternal city of Rome has fallen to us. We are the strongest people on earth. We, the Visigoths, will now take Roman lands and form our own kingdom. Victory!",
     0, 0, 4, 1},
};

}  // namespace qv
