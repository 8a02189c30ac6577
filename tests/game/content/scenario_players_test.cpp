/*
 * Checks the scenario player lookups against values written out by hand. One test reads the raw
 * table of computer players; the others go through lookup functions that take campaign, scenario
 * and player. Player 0 is the human and has no row in that table, while players 1 to 5 do. The
 * tests share no state of their own, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/QVScenarioPlayers.h"

namespace {

using namespace qv;

bool Same_Color(SXContentColor a, SXContentColor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Three column totals guard the rows that the sampled cases below do not name.
TEST(ScenarioPlayers, CensusAndSums) {
    EXPECT_EQ(kNumScenarioComputerPlayerRows, 20);
    int shields = 0;
    int flags = 0;
    int red = 0;
    for (int i = 0; i < kNumScenarioComputerPlayerRows; ++i) {
        const SXScenarioComputerPlayerRow& row = kScenarioComputerPlayerTable[i];
        // Rows must be sorted by scenario and then player, five to a scenario: row 13 must hold
        // scenario 2, player 4, from 13 / 5 and 13 % 5 + 1.
        EXPECT_EQ(row.scenario, i / 5);
        EXPECT_EQ(row.player, i % 5 + 1);
        // With start position 0, rfind can match only at the front, so a result of 0 means the
        // text begins with the dash and space.
        EXPECT_EQ(std::string(row.pWarReason).rfind("- ", 0), 0u) << row.pWarReason;
        shields += row.shieldCell;
        flags += row.flagCell;
        red += row.color.r;
    }
    // 210 is 1 + 2 + ... + 20, in line with the cells sampled below, where scenario 2, player 3
    // has 2 * 5 + 3 = 13.
    EXPECT_EQ(shields, 210);
    EXPECT_EQ(flags, 67);
    EXPECT_EQ(red, 3960);
}

TEST(ScenarioPlayers, PlayersSpelledOut) {
    struct Case {
        int scenario;
        int player;
        const char* name;
        SXContentColor color;
        int shield;
        int flag;
    };
    const Case cases[] = {
        {0, 1, "Kereid Tribe", {70, 180, 170}, 1, 1},       {0, 4, "Taichiud Tribe", {165, 240, 240}, 4, 4},
        {1, 1, "Uighur Khanate", {255, 140, 50}, 6, 3},     {1, 5, "Song Empire", {255, 255, 80}, 10, 6},
        {2, 3, "Khitan Khanate", {70, 180, 170}, 13, 1},    {2, 5, "Tocharian Tribe", {200, 100, 200}, 15, 2},
        {3, 3, "Khwarezm Shanate", {70, 180, 170}, 18, 1},  {3, 5, "Abbasid Caliphate", {255, 255, 80}, 20, 6},
    };
    for (const Case& c : cases) {
        SXScenarioPlayer player{};
        ASSERT_TRUE(Get_Scenario_Player(0, c.scenario, c.player, player));
        EXPECT_STREQ(player.pName, c.name);
        EXPECT_TRUE(Same_Color(player.color, c.color)) << c.name;
        // These computer players have one colour in both fields, unlike the human, whose map
        // colour differs.
        EXPECT_TRUE(Same_Color(player.mapColor, c.color)) << c.name;
        EXPECT_EQ(player.shieldCell, c.shield) << c.name;
        EXPECT_EQ(player.flagCell, c.flag) << c.name;
    }
}

TEST(ScenarioPlayers, TheHumanIsTheSameInEveryScenario) {
    for (int scenario = 0; scenario < 4; ++scenario) {
        SXScenarioPlayer human{};
        ASSERT_TRUE(Get_Scenario_Player(0, scenario, 0, human));
        EXPECT_STREQ(human.pName, "Tarvish Zodu");
        EXPECT_TRUE(Same_Color(human.color, {64, 160, 255}));
        EXPECT_TRUE(Same_Color(human.mapColor, {40, 255, 128}));
        EXPECT_EQ(human.shieldCell, 0);
        EXPECT_EQ(human.flagCell, 0);
    }
}

TEST(ScenarioPlayers, WarTexts) {
    struct Case {
        int scenario;
        int player;
        const char* reply;
        const char* reason;
    };
    const Case cases[] = {
        {0, 1, "You want to declare war?\nYou want us to hunt you down? Expect no mercy.",
         "- I hope you regret insulting us."},
        {1, 5, "You want to declare war?\nWe usually do not talk to sheep hearders.", "- What are you people?"},
        {2, 5, "You want to declare war?\nWho are you anyway?.", "- Foreigners do not belong here."},
        {3, 4, "You want to declare war?\nWe wish to have nothing to do with you.", "- These is not your lands."},
        {3, 5, "You want to declare war?\nGoat hearder? Interesting.", "- We will help our brothers."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Scenario_HumanDeclareWar_Text(0, c.scenario, c.player), c.reply);
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(Get_Scenario_AIDeclareWar_Text(0, c.scenario, c.player), c.reason);
    }
}

TEST(ScenarioPlayers, NothingOutsideTheFirstCampaignsFourScenarios) {
    struct Case {
        int campaign;
        int scenario;
        int player;
        bool hasPlayer;
    };
    // The human has a record but no war texts; players 6 and 7 have neither.
    const Case cases[] = {{0, 0, 0, true},   {0, 3, 0, true},  {0, 0, 6, false}, {0, 1, 7, false},
                          {0, 2, 8, false},  {0, 0, -1, false}, {0, 4, 1, false}, {0, -1, 1, false},
                          {1, 0, 1, false},  {1, 0, 0, false},  {2, 3, 2, false}, {-1, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.campaign << "/" << c.scenario << "/" << c.player);
        SXScenarioPlayer player{};
        // 42 marks the record, to show that a refused lookup leaves the caller's data alone.
        player.shieldCell = 42;
        EXPECT_EQ(Get_Scenario_Player(c.campaign, c.scenario, c.player, player), c.hasPlayer);
        if (!c.hasPlayer) {
            EXPECT_EQ(player.shieldCell, 42);
        }
        // The dash is the answer for both texts in all twelve cases, even where hasPlayer is true.
        EXPECT_EQ(Get_Scenario_HumanDeclareWar_Text(c.campaign, c.scenario, c.player), "-");
        EXPECT_STREQ(Get_Scenario_AIDeclareWar_Text(c.campaign, c.scenario, c.player), "-");
    }
}

}  // namespace
