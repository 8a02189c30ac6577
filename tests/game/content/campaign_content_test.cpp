/*
 * Pins the built-in campaign, scenario and difficulty tables to their expected values. Lookups by
 * slot or index are checked against the tables they read, and must give null for anything not in
 * them. Two scenarios are spelled out field by field, while sums over all rows guard the numbers
 * of the others. The difficulty levels are covered in the same way, with a count of differing
 * fields between neighbours added to the sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/QVCampaignContent.h"

namespace {

using namespace qv;

// Cuts a briefing at each separator character. The result starts with one empty part, so n
// separators always give n + 1 parts, and two neighbouring separators give an empty part between
// them. The text must be a valid string ending in a null character; just the first character of
// kBriefingSeparator is compared.
std::vector<std::string> Split_Briefing(const char* pBriefing) {
    std::vector<std::string> parts(1);
    for (const char* p = pBriefing; *p != '\0'; ++p) {
        if (*p == kBriefingSeparator[0]) {
            parts.emplace_back();
        } else {
            parts.back() += *p;
        }
    }
    return parts;
}

// A campaign owns a run of neighbouring rows in the scenario table, starting at firstScenarioRow.
// Moving or inserting a scenario row means adjusting the start of the campaigns behind it as well
// as the row's own campaign and index.
TEST(CampaignContent, Census) {
    EXPECT_EQ(kNumCampaignRows, 2);
    EXPECT_EQ(kNumScenarioRows, 5);
    EXPECT_EQ(kMaxCampaigns, 3);
    EXPECT_EQ(kMaxScenariosPerCampaign, 6);
    int scenarios = 0;
    for (const SXCampaignRow& campaign : kCampaignTable) {
        scenarios += campaign.numScenarios;
        EXPECT_EQ(campaign.humanPlayerId, 0);
        for (int i = 0; i < campaign.numScenarios; ++i) {
            const SXScenarioRow& row = kScenarioTable[campaign.firstScenarioRow + i];
            EXPECT_EQ(row.campaign, campaign.slot);
            EXPECT_EQ(row.index, i);
            // Compares addresses: the lookup hands out the table entry itself and not a copy.
            EXPECT_EQ(Get_Scenario_Row(campaign.slot, i), &row);
        }
    }
    // 4 + 1 = 5, so the campaigns together account for as many rows as the table holds.
    EXPECT_EQ(scenarios, kNumScenarioRows);
    EXPECT_EQ(Get_Campaign_Row(0)->numScenarios, 4);
    EXPECT_EQ(Get_Campaign_Row(1)->numScenarios, 1);
}

// Totals notice a changed number in any row, including the three scenarios that are not spelled
// out below. For example, 24 deployment tiles less the 8 of scenario 0/1 and none in 0/0 and 1/0
// leave 16 for 0/2 and 0/3 together. Two changes that cancel each other out go unnoticed, so a
// deliberate edit of a row needs its total updated here.
TEST(CampaignContent, SumsOverTheScenarios) {
    int threshold = 0;
    int startGold = 0;
    int carried = 0;
    int tiles = 0;
    float mapX = 0.0f;
    float mapY = 0.0f;
    int objectiveSettlements = 0;
    for (const SXScenarioRow& row : kScenarioTable) {
        threshold += row.victoryThreshold;
        startGold += row.startGold;
        carried += row.carriedUnits;
        tiles += row.numDeploymentTiles;
        mapX += row.mapPoint.x;
        mapY += row.mapPoint.y;
        EXPECT_EQ(row.completionReward, 0);
        // Fatal, because the next lines read the first objective and need it to exist.
        ASSERT_EQ(row.numObjectives, 1);
        objectiveSettlements += row.pObjectives[0].targetSettlement;
        EXPECT_STREQ(row.pObjectives[0].pText, "Kill em all!");
    }
    EXPECT_EQ(threshold, 290);
    EXPECT_EQ(startGold, 48);
    EXPECT_EQ(carried, 38);
    EXPECT_EQ(tiles, 24);
    EXPECT_FLOAT_EQ(mapX, 1568.0f);
    EXPECT_FLOAT_EQ(mapY, 803.0f);
    EXPECT_EQ(objectiveSettlements, 53);
}

// Campaign and scenario are counted from 0 in the lookup but from 1 in the file names: 0/1 goes
// with c1_s2.
TEST(CampaignContent, ChinaNowSpelledOut) {
    const SXScenarioRow* pRow = Get_Scenario_Row(0, 1);
    // Stops the test on a null row before the fields are read.
    ASSERT_NE(pRow, nullptr);
    EXPECT_STREQ(pRow->pName, "China now");
    EXPECT_STREQ(pRow->pMapFile, "map_c1_s2.mpx");
    EXPECT_STREQ(pRow->pGameStateFile, "gamestate_c1_s2.stx");
    EXPECT_STREQ(pRow->pProvinceFile, "gamezone_c1_s2.gzx");
    EXPECT_STREQ(pRow->pProvinceDistanceFile, "gamezone_dist_c1_s2.gzd");
    EXPECT_EQ(pRow->unreadIntegers[0], 70);
    EXPECT_EQ(pRow->unreadIntegers[1], 1);
    EXPECT_EQ(pRow->unreadIntegers[2], 1);
    EXPECT_FLOAT_EQ(pRow->mapPoint.x, 420.0f);
    EXPECT_FLOAT_EQ(pRow->mapPoint.y, 142.0f);
    EXPECT_EQ(pRow->startGold, 12);
    EXPECT_EQ(pRow->unreadInteger, 40);
    EXPECT_EQ(pRow->carriedUnits, 8);
    EXPECT_EQ(pRow->victoryThreshold, 60);
    const SXScenarioObjectiveRow& objective = pRow->pObjectives[0];
    EXPECT_EQ(objective.unreadIntegers[0] + objective.unreadIntegers[1], 0);
    EXPECT_EQ(objective.targetSettlement, 2);
    EXPECT_EQ(objective.targetRow, 29);
    EXPECT_EQ(objective.targetCol, 28);
    const SXContentTile expected[] = {{13, 22}, {13, 23}, {12, 20}, {11, 21}, {13, 20}, {12, 22}, {11, 19}, {11, 20}};
    // Fatal, since the loop reads eight tiles from a bare pointer that carries no length. The
    // order of the tiles is checked too, not just the set.
    ASSERT_EQ(pRow->numDeploymentTiles, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pRow->pDeploymentTiles[i].row, expected[i].row) << i;
        EXPECT_EQ(pRow->pDeploymentTiles[i].col, expected[i].col) << i;
    }
    // The paragraphs are compared character by character, spelling included, so any edit to the
    // briefing has to be made here as well.
    EXPECT_EQ(Split_Briefing(pRow->pBriefing),
              (std::vector<std::string>{
                  "The riches of China is withtin your grasp. You now command the most fierce army the world has "
                  "ever seen. I am sure of it.",
                  "If we cross the desert and the Chinese sees us they surely will tremble with fear. They should "
                  "bow to their masters.",
                  "Press 'Continue' to see detailed information about this."}));
}

// A scenario without provinces holds the text "Unknown" in both province fields, the same text as
// in the default slot. Code that opens these files has to treat it as a marker and not as a file
// name.
TEST(CampaignContent, IllyricumSpelledOut) {
    const SXScenarioRow* pRow = Get_Scenario_Row(1, 0);
    ASSERT_NE(pRow, nullptr);
    EXPECT_STREQ(pRow->pName, "Illyricum");
    EXPECT_STREQ(pRow->pMapFile, "map_c2_s1.mpx");
    EXPECT_STREQ(pRow->pGameStateFile, "gamestate_c2_s1.stx");
    EXPECT_STREQ(pRow->pProvinceFile, "Unknown");
    EXPECT_STREQ(pRow->pProvinceDistanceFile, "Unknown");
    EXPECT_EQ(pRow->unreadIntegers[0], 32);
    EXPECT_EQ(pRow->startGold, 0);
    EXPECT_EQ(pRow->unreadInteger, 11);
    EXPECT_EQ(pRow->carriedUnits, 6);
    EXPECT_EQ(pRow->victoryThreshold, 50);
    // No deployment tiles means a count of 0 together with a null pointer, so the count has to be
    // looked at before the pointer is used.
    EXPECT_EQ(pRow->numDeploymentTiles, 0);
    EXPECT_EQ(pRow->pDeploymentTiles, nullptr);
    EXPECT_EQ(pRow->pObjectives[0].targetRow, 15);
    EXPECT_EQ(pRow->pObjectives[0].targetCol, 14);
    EXPECT_EQ(Split_Briefing(pRow->pBriefing)[1], "The council has agreed on the objectives.");
}

TEST(CampaignContent, EveryBriefingHasThreeParagraphsEndingTheSameWay) {
    for (const SXScenarioRow& row : kScenarioTable) {
        const std::vector<std::string> parts = Split_Briefing(row.pBriefing);
        // Exactly two separators per briefing. The check is fatal because parts[2] is read next.
        ASSERT_EQ(parts.size(), 3u) << row.pName;
        EXPECT_EQ(parts[2], "Press 'Continue' to see detailed information about this.") << row.pName;
        EXPECT_FALSE(parts[0].empty() || parts[1].empty()) << row.pName;
    }
}

TEST(CampaignContent, CampaignsSpelledOut) {
    const SXCampaignRow* pFirst = Get_Campaign_Row(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_STREQ(pFirst->pName, "Campaign of Tarvish Zodu");
    EXPECT_STREQ(pFirst->pCompletionText,
                 "You have proven yourself as one of the greatest military commanders of all time. "
                 "No enemies could withstand the armies under your command. Your sons are also masters of war. "
                 "They will carry on your legacy. The whole world will bow!");
    const SXCampaignRow* pSecond = Get_Campaign_Row(1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_STREQ(pSecond->pName, "Campaign of the Visigoths");
    EXPECT_STREQ(pSecond->pCompletionText,
                 "The eternal city of Rome has fallen to us. We are the strongest people on earth. "
                 "We, the Visigoths, will now take Roman lands and form our own kingdom. Victory!");
    // With "China now" and "Illyricum" checked in their own tests, these three complete the names
    // of the five scenarios.
    EXPECT_STREQ(Get_Scenario_Row(0, 0)->pName, "Unite the Tribes");
    EXPECT_STREQ(Get_Scenario_Row(0, 2)->pName, "Westwards");
    EXPECT_STREQ(Get_Scenario_Row(0, 3)->pName, "Khwarezm");
    EXPECT_EQ(Get_Scenario_Row(0, 0)->numDeploymentTiles, 0);
}

// The values of a slot that no shipped row has filled. Some of them recur in Illyricum, such as 6
// carried units and a threshold of 50, so equal numbers do not show that a row is still at its
// defaults.
TEST(CampaignContent, DefaultScenarioSlot) {
    const SXScenarioRow& row = kDefaultScenario;
    EXPECT_STREQ(row.pName, "Unknown");
    EXPECT_STREQ(row.pMapFile, "Unknown");
    EXPECT_STREQ(row.pGameStateFile, "Unknown");
    EXPECT_STREQ(row.pProvinceFile, "Unknown");
    EXPECT_STREQ(row.pProvinceDistanceFile, "Unknown");
    EXPECT_STREQ(row.pBriefing, "");
    EXPECT_EQ(row.unreadIntegers[0], 12);
    EXPECT_EQ(row.unreadIntegers[1], 8);
    EXPECT_EQ(row.unreadIntegers[2], 10);
    EXPECT_EQ(row.unreadInteger, 11);
    EXPECT_EQ(row.startGold, 0);
    EXPECT_EQ(row.carriedUnits, 6);
    EXPECT_EQ(row.victoryThreshold, 50);
    // Both are counts, so a sum of 0 means that there are neither tiles nor objectives.
    EXPECT_EQ(row.numDeploymentTiles + row.numObjectives, 0);
    EXPECT_STREQ(kDefaultObjectiveText, "Kill em all!");
}

TEST(CampaignContent, RefusesWhatIsNotShipped) {
    struct Case {
        int campaign;
        int scenario;
    };
    // The table limits allow more than is shipped, and the lookup must go by what is there. 0/4
    // and 0/5 are below the limit of 6 scenarios but past the 4 that exist, and 0/6 is past the
    // limit. Slot 2 is below the limit of 3 campaigns but empty, slot 3 is past it, and negative
    // numbers are refused for both.
    const Case cases[] = {{0, 4}, {0, 5}, {0, 6}, {0, -1}, {1, 1}, {2, 0}, {3, 0}, {-1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Scenario_Row(c.campaign, c.scenario), nullptr) << c.campaign << "/" << c.scenario;
    }
    for (int slot : {2, 3, -1}) {
        EXPECT_EQ(Get_Campaign_Row(slot), nullptr) << slot;
    }
}

// Every numeric field of a level, in record order.
std::vector<float> Level_Values(const SXDifficultyLevelRow& l) {
    return {static_cast<float>(l.firstInteger), static_cast<float>(l.secondInteger), l.incomeDisplayFactor,
            l.computerGoldFactor, l.minimumComputerShare, l.humanStartGoldFactor, l.computerStartGoldFactor,
            l.humanSettlementGoldFactor, l.computerSettlementGoldFactor, l.compensationFactor, l.thirdFactor,
            l.completionRewardFactor, l.fourthFactor, l.humanDamageAdjustment, l.computerDamageAdjustment};
}

// Compares with an exact != and no tolerance, so the smallest change to a table value counts as a
// difference. Both vectors come from Level_Values and thus have the same length.
int Count_Differences(const SXDifficultyLevelRow& a, const SXDifficultyLevelRow& b) {
    const std::vector<float> va = Level_Values(a);
    const std::vector<float> vb = Level_Values(b);
    int count = 0;
    for (size_t i = 0; i < va.size(); ++i) {
        count += va[i] != vb[i] ? 1 : 0;
    }
    return count;
}

// The sums are compared with EXPECT_FLOAT_EQ, which allows for the rounding that adding values
// such as 0.5 and 0.6 brings.
TEST(DifficultyContent, CensusAndSums) {
    EXPECT_EQ(kNumDifficultyLevels, 4);
    const char* names[] = {"Easier", "Medium", "Hard", "Hardest"};
    float computerGold = 0.0f;
    float share = 0.0f;
    float humanDamage = 0.0f;
    float computerDamage = 0.0f;
    for (int i = 0; i < kNumDifficultyLevels; ++i) {
        const SXDifficultyLevelRow* pLevel = Get_Difficulty_Level_Row(i);
        ASSERT_NE(pLevel, nullptr);
        EXPECT_EQ(pLevel->index, i);
        EXPECT_STREQ(pLevel->pName, names[i]);
        EXPECT_TRUE(pLevel->defined);
        EXPECT_FLOAT_EQ(pLevel->compensationFactor, 0.82f);
        for (float factor : {pLevel->incomeDisplayFactor, pLevel->humanStartGoldFactor, pLevel->computerStartGoldFactor,
                             pLevel->humanSettlementGoldFactor, pLevel->computerSettlementGoldFactor,
                             pLevel->completionRewardFactor}) {
            EXPECT_FLOAT_EQ(factor, 1.0f) << names[i];
        }
        computerGold += pLevel->computerGoldFactor;
        share += pLevel->minimumComputerShare;
        humanDamage += pLevel->humanDamageAdjustment;
        computerDamage += pLevel->computerDamageAdjustment;
    }
    EXPECT_FLOAT_EQ(computerGold, 1.9f);
    EXPECT_FLOAT_EQ(share, 63.0f);
    EXPECT_FLOAT_EQ(humanDamage, -1.0f);
    EXPECT_FLOAT_EQ(computerDamage, 1.0f);
}

// The difference counts together with the sums above fix values not listed here. Easier and Medium
// differ just in human damage, so they share one gold factor: (1.9 - 0.5 - 0.6) / 2 = 0.4. Their
// computer damage adjustment is likewise (1 - 0 + 1) / 2 = 1. Gold and computer damage are then
// the two differences between Medium and Hard, so the first three levels have the same minimum
// share, (63 - 18) / 3 = 15.
TEST(DifficultyContent, HowTheLevelsDiffer) {
    const SXDifficultyLevelRow& easier = kDifficultyLevelTable[0];
    const SXDifficultyLevelRow& medium = kDifficultyLevelTable[1];
    const SXDifficultyLevelRow& hard = kDifficultyLevelTable[2];
    const SXDifficultyLevelRow& hardest = kDifficultyLevelTable[3];
    EXPECT_EQ(Count_Differences(easier, medium), 1);
    EXPECT_FLOAT_EQ(easier.humanDamageAdjustment, -1.0f);
    EXPECT_FLOAT_EQ(medium.humanDamageAdjustment, 0.0f);
    EXPECT_EQ(Count_Differences(medium, hard), 2);
    EXPECT_FLOAT_EQ(hard.computerGoldFactor, 0.5f);
    EXPECT_FLOAT_EQ(hard.computerDamageAdjustment, 0.0f);
    EXPECT_FLOAT_EQ(hardest.computerGoldFactor, 0.6f);
    EXPECT_FLOAT_EQ(hardest.minimumComputerShare, 18.0f);
    EXPECT_FLOAT_EQ(hardest.computerDamageAdjustment, -1.0f);
}

// The defined flag tells these defaults from a shipped level, where it is true. The numbers differ
// as well: the compensation factor is 1 here and 0.82 in all four levels.
TEST(DifficultyContent, DefaultsBeforeTheShippedValues) {
    const SXDifficultyLevelRow& d = kDifficultyLevelDefaults;
    EXPECT_STREQ(d.pName, "Unknown");
    EXPECT_FALSE(d.defined);
    EXPECT_EQ(d.firstInteger, 15);
    EXPECT_EQ(d.secondInteger, 25);
    EXPECT_FLOAT_EQ(d.computerGoldFactor, 1.0f);
    EXPECT_FLOAT_EQ(d.minimumComputerShare, 30.0f);
    EXPECT_FLOAT_EQ(d.compensationFactor, 1.0f);
    EXPECT_FLOAT_EQ(d.thirdFactor, 0.8f);
    EXPECT_FLOAT_EQ(d.fourthFactor, 35.0f);
    EXPECT_FLOAT_EQ(d.humanDamageAdjustment, 0.0f);
    EXPECT_FLOAT_EQ(d.computerDamageAdjustment, 0.0f);
}

TEST(DifficultyContent, RefusesIndexesOutOfRange) {
    // 4 is the first index past the four levels.
    for (int index : {-1, 4, 100}) {
        EXPECT_EQ(Get_Difficulty_Level_Row(index), nullptr) << index;
    }
}

}  // namespace
