/*
 * Fixed data for the players of campaign 0: one human player shared by its four scenarios and five
 * computer opponents for each scenario. A computer row carries its own scenario and player
 * numbers, and the rows also stand in that order, so scenario s and player p are found at index s
 * * 5 + p - 1. Scenario 2, player 3 is therefore index 12, the Khitan Khanate. Rows are filled by
 * position, so the field order of the structs and the order of the values must change together.
 */
#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/QVContentTypes.h"

namespace qv {

// The computer player rows hold no campaign number, so this constant is what ties them to a
// campaign.
inline constexpr int kScenarioPlayerCampaign = 0;
inline constexpr int kNumScenarioPlayerScenarios = 4;
inline constexpr const char* kHumanDeclareWarQuestion = "You want to declare war?";
inline constexpr const char* kNoWarText = "-";

// Unlike a computer player, the human has a map colour of its own: the shipped row pairs {64, 160,
// 255} with {40, 255, 128}.
struct SXScenarioHumanPlayerRow {
    const char* pName;
    SXContentColor color;
    SXContentColor mapColor;
    int shieldCell;
    int flagCell;
};

// A computer player of a scenario; its map colour is its colour.
struct SXScenarioComputerPlayerRow {
    // Runs from 0 to kNumScenarioPlayerScenarios - 1.
    int scenario;
    // Runs from 1 to 5 within a scenario; no row uses 0.
    int player;
    const char* pName;
    SXContentColor color;
    // Differs in every row: it is the row's index plus 1, from 1 to 20, while the human player has
    // cell 0.
    int shieldCell;
    // Goes with the colour and not with the player number: rows of equal colour share a cell, for
    // example {255, 80, 80} with cell 5 in all four scenarios. A changed colour therefore needs
    // the matching cell.
    int flagCell;
    const char* pWarReply;
    // The shipped texts bring their own leading "- ".
    const char* pWarReason;
};

inline constexpr SXScenarioHumanPlayerRow kScenarioHumanPlayer = {
    "Tarvish Zodu", {64, 160, 255}, {40, 255, 128}, 0, 0};

// Four scenarios of five players. It is also the array's size: an extra row fails to compile, but
// a missing one leaves a zeroed row at the end whose text pointers are null.
inline constexpr int kNumScenarioComputerPlayerRows = 20;

// Scenario by scenario, players 1 to 5.
inline constexpr SXScenarioComputerPlayerRow kScenarioComputerPlayerTable[kNumScenarioComputerPlayerRows] = {
    {0, 1, "Kereid Tribe", {70, 180, 170}, 1, 1,
     "You want us to hunt you down? Expect no mercy.",
     "- I hope you regret insulting us."},
    {0, 2, "Merkid Tribe", {200, 100, 200}, 2, 2,
     "We have always disliked your tribe. So?",
     "- You have stolen our sheep."},
    {0, 3, "Naiman Tribe", {255, 140, 50}, 3, 3,
     "We are prepared and were waiting for this.",
     "- Our shaman saw your evil."},
    {0, 4, "Taichiud Tribe", {165, 240, 240}, 4, 4,
     "We will crush you easily if you want to.",
     "- We know of your plans."},
    {0, 5, "Tatar Tribe", {255, 80, 80}, 5, 5,
     "We have been watching you closely.",
     "- Your spy was caught."},
    {1, 1, "Uighur Khanate", {255, 140, 50}, 6, 3,
     "You are trespassing on our lands.",
     "- Do not insult people you do not know."},
    {1, 2, "Tangut Kingdom", {200, 100, 200}, 7, 2,
     "You must go back to Mongolia. Understood?",
     "- You are a thief."},
    {1, 3, "Tibet Kingdom", {70, 180, 170}, 8, 1,
     "Then we would fight you and win.",
     "- We must help our brothers."},
    {1, 4, "Jin Empire", {255, 80, 80}, 9, 5,
     "So you are still alive. We heard you were dead.",
     "- Goat herders belong in Mongolia."},
    {1, 5, "Song Empire", {255, 255, 80}, 10, 6,
     "We usually do not talk to sheep hearders.",
     "- What are you people?"},
    {2, 1, "Tuvan Tribe", {255, 80, 80}, 11, 5,
     "I see the devil in your eyes.",
     "- Those horses will be ours soon."},
    {2, 2, "Kipchak Tribe", {165, 240, 240}, 12, 4,
     "You really are not welcome here. Foreigner.",
     "- We despise you."},
    {2, 3, "Khitan Khanate", {70, 180, 170}, 13, 1,
     "We were just talking about you and war.",
     "- We will honour the Naiman tribe."},
    {2, 4, "Kirghiz Tribe", {255, 255, 80}, 14, 6,
     "Troublemakers always die first.",
     "- You have made us furious."},
    {2, 5, "Tocharian Tribe", {200, 100, 200}, 15, 2,
     "Who are you anyway?.",
     "- Foreigners do not belong here."},
    {3, 1, "Qasak Tribe", {255, 80, 80}, 16, 5,
     "We have heard about your deeds.",
     "- We want our sheep back."},
    {3, 2, "Oghuz Tribe", {200, 100, 200}, 17, 2,
     "You make us laugh foreigner.",
     "- You have insulted the wrong people."},
    {3, 3, "Khwarezm Shanate", {70, 180, 170}, 18, 1,
     "Yes we killed your traders. Spies!",
     "- We are tired of you."},
    {3, 4, "Ghurid Sultanate", {255, 140, 50}, 19, 3,
     "We wish to have nothing to do with you.",
     "- These is not your lands."},
    {3, 5, "Abbasid Caliphate", {255, 255, 80}, 20, 6,
     "Goat hearder? Interesting.",
     "- We will help our brothers."},
};

}  // namespace qv
