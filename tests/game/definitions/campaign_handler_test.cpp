/*
 * Checks the table of campaigns and scenarios and the handler that stores it. The fixture
 * initializes a handler and lets Define_Campaigns_And_Scenarios fill it, which works only in that
 * order. Its tests then compare chosen entries word for word, look at the slots left unfilled and
 * try lookups outside the range. The remaining tests work on bare campaign and scenario records
 * and on a handler before and after its use. Slots and counts are separate: a slot can be looked
 * up without having been filled, and the counts come from the add calls.
 */
#include <gtest/gtest.h>

#include "game/CXGCampaignHandler.h"

namespace {

using qv::CXGCampaign;
using qv::CXGCampaignHandler;
using qv::CXGScenario;
using qv::CXRowCol;

// Holds a handler filled with the shipped campaigns. A new one is built for each test, so a test
// may overwrite its slots freely.
class CampaignHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Handler.Initialize());
        ASSERT_TRUE(qv::Define_Campaigns_And_Scenarios(m_Handler));
    }

    CXGCampaignHandler m_Handler;
};

TEST_F(CampaignHandlerTest, TwoCampaignsOfFourAndOneScenarios) {
    EXPECT_EQ(m_Handler.Get_Numof_Campaigns(), 2);
    const CXGCampaign* pFirst = m_Handler.Get_Campaign_Pointer_By_ID(0);
    const CXGCampaign* pSecond = m_Handler.Get_Campaign_Pointer_By_ID(1);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // The campaign and scenario texts are compared exactly, spelling included, so an edit to a
    // shipped text has to be repeated here.
    EXPECT_EQ(pFirst->m_Name, "Campaign of Tarvish Zodu");
    EXPECT_EQ(pFirst->m_NumofScenarios, 4);
    EXPECT_EQ(pFirst->m_HumanPlayerID, 0);
    EXPECT_EQ(pFirst->m_CompletionText,
              "You have proven yourself as one of the greatest military commanders of all time. "
              "No enemies could withstand the armies under your command. Your sons are also masters of war. "
              "They will carry on your legacy. The whole world will bow!");
    EXPECT_EQ(pSecond->m_Name, "Campaign of the Visigoths");
    EXPECT_EQ(pSecond->m_NumofScenarios, 1);
    EXPECT_EQ(pSecond->m_CompletionText,
              "The eternal city of Rome has fallen to us. We are the strongest people on earth. "
              "We, the Visigoths, will now take Roman lands and form our own kingdom. Victory!");
    // The third campaign slot exists although only two campaigns were added, so its pointer is not
    // null. A caller has to use the campaign count, not a null check, to tell how many there are.
    const CXGCampaign* pEmpty = m_Handler.Get_Campaign_Pointer_By_ID(2);
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->m_NumofScenarios, 0);
    const char* names[] = {"Unite the Tribes", "China now", "Westwards", "Khwarezm"};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(m_Handler.Get_Scenario_Pointer_By_ID(0, s)->m_Name, names[s]) << s;
}

TEST_F(CampaignHandlerTest, ChinaNowSpelledOut) {
    // IDs count from 0 but the file names count from 1: campaign 0, scenario 1 uses the files
    // marked c1_s2.
    const CXGScenario* pScenario = m_Handler.Get_Scenario_Pointer_By_ID(0, 1);
    ASSERT_NE(pScenario, nullptr);
    EXPECT_EQ(pScenario->m_MapFile, "map_c1_s2.mpx");
    EXPECT_EQ(pScenario->m_GameStateFile, "gamestate_c1_s2.stx");
    EXPECT_EQ(pScenario->m_GameZoneFile, "gamezone_c1_s2.gzx");
    EXPECT_EQ(pScenario->m_GameZoneDistFile, "gamezone_dist_c1_s2.gzd");
    EXPECT_EQ(pScenario->m_Briefing,
              "The riches of China is withtin your grasp. You now command the most fierce army the world has ever "
              "seen. I am sure of it.#If we cross the desert and the Chinese sees us they surely will tremble with "
              "fear. They should bow to their masters.#Press 'Continue' to see detailed information about this.");
    EXPECT_EQ(pScenario->m_Unread, (std::array<std::int32_t, 3>{70, 1, 1}));
    EXPECT_FLOAT_EQ(pScenario->m_MapPoint.x, 420.0f);
    EXPECT_FLOAT_EQ(pScenario->m_MapPoint.y, 142.0f);
    EXPECT_EQ(pScenario->m_StartGold, 12);
    EXPECT_EQ(pScenario->m_CompletionReward, 0);
    EXPECT_EQ(pScenario->m_Unread4, 40);
    EXPECT_EQ(pScenario->m_CarriedUnits, 8);
    EXPECT_EQ(pScenario->m_VictoryThreshold, 60);
    // Eight tiles, as many as the units carried into this scenario. The list is expected in the
    // order it was given, not sorted by row or column.
    EXPECT_EQ(pScenario->m_DeploymentTiles,
              (qv::CXTileList{CXRowCol(13, 22), CXRowCol(13, 23), CXRowCol(12, 20), CXRowCol(11, 21), CXRowCol(13, 20),
                              CXRowCol(12, 22), CXRowCol(11, 19), CXRowCol(11, 20)}));
    ASSERT_EQ(pScenario->m_Objectives.size(), 1u);
    // The target is named twice, by building ID and by tile. Is_Building_Scenario_Objective
    // answers for the same building 2.
    EXPECT_EQ(pScenario->m_Objectives[0].m_TargetBuildingID, 2);
    EXPECT_EQ(pScenario->m_Objectives[0].m_TargetRow, 29);
    EXPECT_EQ(pScenario->m_Objectives[0].m_TargetCol, 28);
    EXPECT_EQ(pScenario->m_Objectives[0].m_Text, "Kill em all!");
}

TEST_F(CampaignHandlerTest, IllyricumSpelledOut) {
    const CXGScenario* pScenario = m_Handler.Get_Scenario_Pointer_By_ID(1, 0);
    ASSERT_NE(pScenario, nullptr);
    EXPECT_EQ(pScenario->m_Name, "Illyricum");
    EXPECT_EQ(pScenario->m_MapFile, "map_c2_s1.mpx");
    EXPECT_EQ(pScenario->m_GameStateFile, "gamestate_c2_s1.stx");
    // This is the text an unfilled scenario has for its files, so this scenario names no zone
    // files of its own.
    EXPECT_EQ(pScenario->m_GameZoneFile, "Unknown");
    EXPECT_EQ(pScenario->m_GameZoneDistFile, "Unknown");
    EXPECT_EQ(pScenario->m_Unread, (std::array<std::int32_t, 3>{32, 1, 1}));
    EXPECT_FLOAT_EQ(pScenario->m_MapPoint.x, 188.0f);
    EXPECT_FLOAT_EQ(pScenario->m_MapPoint.y, 152.0f);
    EXPECT_EQ(pScenario->m_StartGold, 0);
    EXPECT_EQ(pScenario->m_Unread4, 11);
    EXPECT_EQ(pScenario->m_CarriedUnits, 6);
    EXPECT_EQ(pScenario->m_VictoryThreshold, 50);
    // No tiles are listed even though six units are carried, so code that places units cannot rely
    // on the list being filled.
    EXPECT_TRUE(pScenario->m_DeploymentTiles.empty());
    ASSERT_EQ(pScenario->m_Objectives.size(), 1u);
    EXPECT_EQ(pScenario->m_Objectives[0].m_TargetRow, 15);
    EXPECT_EQ(pScenario->m_Objectives[0].m_TargetCol, 14);
}

TEST_F(CampaignHandlerTest, UnfilledSlotsHoldTheDefaultScenario) {
    // Campaign 1's slots past Illyricum are fresh too, not copies of the first campaign.
    const int cases[][2] = {{0, 4}, {0, 5}, {1, 1}, {1, 3}, {2, 0}};
    // Campaign 0 has four scenarios, so slots 4 and 5 are its unfilled ones. Campaign 1 has one,
    // and campaign 2 has none at all.
    for (const auto& c : cases) {
        const CXGScenario* pScenario = m_Handler.Get_Scenario_Pointer_By_ID(c[0], c[1]);
        ASSERT_NE(pScenario, nullptr) << c[0] << "/" << c[1];
        EXPECT_EQ(pScenario->m_Name, "Unknown") << c[0] << "/" << c[1];
        EXPECT_EQ(pScenario->m_MapFile, "Unknown");
        // The briefing starts empty while the name and the map file start as a word, so emptiness
        // is no test for an unfilled name.
        EXPECT_TRUE(pScenario->m_Briefing.Is_Empty());
        EXPECT_EQ(pScenario->m_Unread, (std::array<std::int32_t, 3>{12, 8, 10}));
        EXPECT_EQ(pScenario->m_Unread4, 11);
        EXPECT_EQ(pScenario->m_VictoryThreshold, 50);
        EXPECT_EQ(pScenario->m_CarriedUnits, 6);
        EXPECT_EQ(pScenario->m_StartGold, 0);
        EXPECT_TRUE(pScenario->m_Objectives.empty());
        EXPECT_TRUE(pScenario->m_DeploymentTiles.empty());
    }
}

TEST_F(CampaignHandlerTest, LookupsOutOfRangeAreNull) {
    // There are three campaign slots and six scenario slots in each, so 3 and 6 are the first
    // values past the end. Either index out of range is enough for null.
    const int cases[][2] = {{3, 0}, {0, 6}, {-1, 0}, {0, -1}, {INT32_MAX, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m_Handler.Get_Scenario_Pointer_By_ID(c[0], c[1]), nullptr) << c[0] << "/" << c[1];
    EXPECT_EQ(m_Handler.Get_Campaign_Pointer_By_ID(3), nullptr);
    EXPECT_EQ(m_Handler.Get_Campaign_Pointer_By_ID(-1), nullptr);
}

TEST_F(CampaignHandlerTest, ObjectivesAndScenarioCounts) {
    EXPECT_TRUE(m_Handler.Is_Building_Scenario_Objective(0, 1, 2));
    EXPECT_FALSE(m_Handler.Is_Building_Scenario_Objective(0, 1, 3));
    EXPECT_TRUE(m_Handler.Is_Building_Scenario_Objective(0, 2, 43));
    // Slot 4 is in range but unfilled, so it has no objectives to compare with. Slot 6 on the next
    // line does not exist and also gives false.
    EXPECT_FALSE(m_Handler.Is_Building_Scenario_Objective(0, 4, 0));
    EXPECT_FALSE(m_Handler.Is_Building_Scenario_Objective(0, 6, 0));
    // Adds up the scenarios of the campaigns before the given one: nothing for 0, 4 for 1, and 4 +
    // 1 = 5 for 2.
    EXPECT_EQ(m_Handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(0), 0);
    EXPECT_EQ(m_Handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(1), 4);
    EXPECT_EQ(m_Handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(2), 5);
    // An index past the last slot gives 0 and not the full sum of 5, so it cannot be used to get
    // the total.
    EXPECT_EQ(m_Handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(3), 0);
    EXPECT_EQ(m_Handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(-1), 0);
}

TEST_F(CampaignHandlerTest, CampaignCountStopsAtThree) {
    CXGCampaign third;
    third.m_Name = "Third";
    // Fills the last free slot, which raises the count from two to three.
    EXPECT_TRUE(m_Handler.Add_Campaign(third, 2));
    EXPECT_EQ(m_Handler.Get_Numof_Campaigns(), 3);
    // Replacing a campaign is allowed and reports success, but the count is already at the number
    // of slots and goes no higher.
    EXPECT_TRUE(m_Handler.Add_Campaign(third, 0));
    EXPECT_EQ(m_Handler.Get_Numof_Campaigns(), 3);
    EXPECT_EQ(m_Handler.Get_Campaign_Pointer_By_ID(0)->m_Name, "Third");
    EXPECT_FALSE(m_Handler.Add_Campaign(third, 3));
    EXPECT_FALSE(m_Handler.Add_Campaign(third, -1));
}

// A campaign counts calls to Add_Scenario, not filled slots. Two adds to slot 2 give a count of 2
// with a single scenario in place, so each slot should be filled once if the count is to be right.
TEST(CampaignRecords, AddingAScenarioTwiceCountsTwice) {
    CXGCampaign campaign;
    CXGScenario scenario;
    scenario.m_Name = "Again";
    EXPECT_TRUE(campaign.Add_Scenario(scenario, 2));
    EXPECT_TRUE(campaign.Add_Scenario(scenario, 2));
    EXPECT_EQ(campaign.m_NumofScenarios, 2);
    // Slots run from 0 to 5. A refused add leaves the count alone.
    EXPECT_FALSE(campaign.Add_Scenario(scenario, 6));
    EXPECT_FALSE(campaign.Add_Scenario(scenario, -1));
    EXPECT_EQ(campaign.m_NumofScenarios, 2);
    EXPECT_EQ(campaign.Get_Scenario_Pointer_By_ID(2)->m_Name, "Again");
    EXPECT_EQ(campaign.Get_Scenario_Pointer_By_ID(6), nullptr);
}

TEST(CampaignRecords, ResetKeepsTheNameAndTheSlots) {
    CXGCampaign campaign;
    campaign.m_Name = "Kept";
    campaign.m_CompletionText = "Gone";
    campaign.m_HumanPlayerID = 3;
    CXGScenario scenario;
    scenario.m_Name = "Still here";
    campaign.Add_Scenario(scenario, 0);
    // Clears the count, the completion text and the human player. The name and the scenarios stay,
    // so a lookup can still return a scenario while the count says 0.
    EXPECT_TRUE(campaign.Reset());
    EXPECT_EQ(campaign.m_NumofScenarios, 0);
    EXPECT_TRUE(campaign.m_CompletionText.Is_Empty());
    EXPECT_EQ(campaign.m_HumanPlayerID, 0);
    EXPECT_EQ(campaign.m_Name, "Kept");
    EXPECT_EQ(campaign.Get_Scenario_Pointer_By_ID(0)->m_Name, "Still here");
}

// The second call drops the first list and does not append to it, so a scenario's tiles have to be
// passed in one go.
TEST(CampaignRecords, DeploymentTilesAreReplacedInOrder) {
    CXGScenario scenario;
    scenario.Add_Deploment_TileList(qv::CXTileList{CXRowCol(1, 2), CXRowCol(3, 4)});
    scenario.Add_Deploment_TileList(qv::CXTileList{CXRowCol(5, 6)});
    EXPECT_EQ(scenario.m_DeploymentTiles, qv::CXTileList{CXRowCol(5, 6)});
}

// Walks one handler through its whole life: lookups and adds fail before Initialize, Initialize
// works once, and Shutdown closes the lookups again.
TEST(CampaignHandlerLifecycle, NothingBeforeInitializeOrAfterShutdown) {
    CXGCampaignHandler handler;
    EXPECT_EQ(handler.Get_Campaign_Pointer_By_ID(0), nullptr);
    EXPECT_EQ(handler.Get_Scenario_Pointer_By_ID(0, 0), nullptr);
    EXPECT_FALSE(handler.Add_Campaign(CXGCampaign(), 0));
    // Filling the table reports failure on a handler that is not ready, so a caller has to look at
    // the result.
    EXPECT_FALSE(qv::Define_Campaigns_And_Scenarios(handler));
    EXPECT_FALSE(handler.Shutdown());
    ASSERT_TRUE(handler.Initialize());
    EXPECT_FALSE(handler.Initialize());
    ASSERT_TRUE(qv::Define_Campaigns_And_Scenarios(handler));
    EXPECT_TRUE(handler.Shutdown());
    EXPECT_EQ(handler.Get_Scenario_Pointer_By_ID(0, 0), nullptr);
    // This was 4 while the handler was ready. After the shutdown the answer is 0, the same as for
    // an index out of range.
    EXPECT_EQ(handler.Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(1), 0);
}

}  // namespace
