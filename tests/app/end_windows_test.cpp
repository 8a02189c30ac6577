// The scenario end windows' buttons: the leaderboards they submit to before showing, the way on
// to the next scenario or the campaign's end, and back to the main menu; then the same windows
// reached in a running game of the first scenario and left by touches alone: game over and the
// restart, completion and the way on through the campaign screen's briefing, and the campaign's
// end over the running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/CXGameServiceHelper.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "stage/game_services.h"
#include "tests/app/app_fixture.h"
#include "tests/app/turn_fixture.h"

namespace app_test {
namespace {

// The submissions and boards shown, in order.
std::vector<std::string> Scores_And_Boards() {
    std::vector<std::string> out;
    for (const std::string& call : stage::game_services().journal()) {
        // Searching backwards from position 0 can match just at the start of the string, so this
        // is a test for the prefix. Other service calls in the journal are left out.
        if (call.rfind("submit_score", 0) == 0 || call.rfind("show_leaderboard", 0) == 0) out.push_back(call);
    }
    return out;
}

// These tests call the buttons' callbacks directly on a gameplay screen activated without a
// campaign start. Each test therefore sets the fields of APP and the stored values that its
// callback reads.
class EndWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(Activate(qv::ss4gameplay));
        // Cleared last, so that a test's journal starts after the launch and the change of screen.
        stage::game_services().clear_journal();
    }
    const qv::SGUIEventData touch{};
};

TEST_F(EndWindowsTest, LeaderboardButtonsSubmitTheScoreThenShowTheBoard) {
    // In order: campaign 0, scenario 1, difficulty 2. Scenario and difficulty select the board
    // below.
    qv::APP.m_GamePlayData = {0, 1, 2};
    qv::root.GameHandler.Set_Turn(57);
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_ShowLEAD(touch);
    // The first four identifiers belong to the campaign, then come four for each scenario, and
    // within a group the place is 3 minus the difficulty. Scenario 1 at difficulty 2 gives 4 + 4 +
    // 1 = 9.
    const std::string scenarioBoard = qv::kLeaderboardIdentifiers[4 + 4 * 1 + (3 - 2)];
    // The order is part of the check: the score, here the turn number 57, is submitted before the
    // board is shown.
    EXPECT_EQ(Scores_And_Boards(),
              (std::vector<std::string>{"submit_score " + scenarioBoard + " 57", "show_leaderboard " + scenarioBoard}));
    stage::game_services().close_panel();

    stage::game_services().clear_journal();
    // The campaign's score is the sum of the stored scenario scores: 30 + 25 + 40 + 12 + 0 = 107.
    Store("currentScenarioScores", "30,25,40,12,0");
    qv::CallBack_GUI___ss4gameplay__CampaignCompleted_ShowLEAD(touch);
    // Campaign boards have no scenario offset, so difficulty 2 gives index 1.
    const std::string campaignBoard = qv::kLeaderboardIdentifiers[3 - 2];
    EXPECT_EQ(Scores_And_Boards(),
              (std::vector<std::string>{"submit_score " + campaignBoard + " 107", "show_leaderboard " + campaignBoard}));
    stage::game_services().close_panel();
}

TEST_F(EndWindowsTest, NextScenarioGoesToTheCampaignScreenInContinueMode) {
    // This flag decides where the callback leads: when false, to the campaign screen for the next
    // scenario, and when true, to the campaign's end.
    qv::APP.m_CampaignCompleted = false;
    // Starts at 0, so that the 1 checked at the end must come from the callback.
    qv::APP.m_Campaign_Continue_Mode = 0;
    Store("campaign", "0");
    Store("scenario", "1");
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(touch);
    EXPECT_TRUE(qv::ss3campaign.Is_Active());
    EXPECT_EQ(qv::APP.m_Campaign_Continue_Mode, 1);
}

TEST_F(EndWindowsTest, AfterTheLastScenarioNextOpensTheCampaignEndOverTheRunningGame) {
    qv::APP.m_CampaignCompleted = true;
    qv::APP.m_CampaignCompleted_Campaign = 0;
    // Scenarios count from 0, so 3 is the last of four.
    qv::APP.m_CampaignCompleted_Scenario = 3;
    qv::APP.m_Campaign_Continue_Mode = 0;
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(touch);
    EXPECT_TRUE(qv::ss4gameplay.Is_Active()) << "the game stays underneath";
    EXPECT_EQ(qv::APP.m_Campaign_Continue_Mode, 0);
    // It is the close of the campaign's end window that leaves the game for the main menu, not the
    // step before it.
    qv::CallBack_GUI___ss4gameplay__CampaignCompleted_Close(touch);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(EndWindowsTest, NextScenarioOfAMissingCampaignDoesNothing) {
    qv::APP.m_CampaignCompleted = true;
    // No campaign has the index 2, so the callback finds nothing to show and must stay on the
    // gameplay screen.
    qv::APP.m_CampaignCompleted_Campaign = 2;
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(touch);
    EXPECT_TRUE(qv::ss4gameplay.Is_Active());
    // APP is a global object that outlives the test, so the flag is put back by hand.
    qv::APP.m_CampaignCompleted = false;
}


// An upper bound on the frames spent waiting for the computer players. Reaching it means that the
// human's turn did not come back, and the ASSERT_LT around the wait then ends the test.
constexpr int kComputerTurnFrameCap = 4000;
constexpr int kDifficulty = 1;

std::string Text(const qv::GXLabel& label) { return label.Get_Text().Get_Std_String(); }

// Tells whether a game is still loaded: above 0 while one runs, 0 once it has ended and its
// sprites are released.
int Object_Sprites() { return qv::root.GameGFXItemHandler.Get_Numof_Items(); }

// The index must name an existing scenario of campaign 0, since the pointer is dereferenced at
// once.
const qv::CXGScenario& Scenario(int index) { return *qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(0, index); }

// In contrast to the fixture above, these tests start a real campaign and go through its windows
// by touch. They bring about defeat or victory by handing over settlements and then ending the
// turn.
class EndWindowsFlowTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // Stored before the campaign starts, so that the setting is in place when the first
        // computer turn runs.
        Store("aiSpeed", "4");
        ASSERT_TRUE(Start_New_Campaign(kDifficulty));
        // Kept from before the first touch in the game, as the state that a restart has to
        // reproduce exactly.
        firstSave = Stored("autosave");
        Tap(qv::btn_S4_WScenarioOverview__Continue);
        ASSERT_FALSE(qv::win_S4_WScenarioOverview.Is_Visible());
        ASSERT_TRUE(qv::root.AmbientSFXSystem.Is_Playing());
    }
    static void Hand_Everything_To_The_Human() {
        for (qv::POID p = 0; p < qv::C_Max_Players; ++p) {
            // The human is passed over, as his settlements are already where they should be. With
            // the others' handed to him, the scenario counts as completed when he ends his turn.
            if (p != qv::APP.m_HumanPlayer) Hand_Over_Settlements(p, qv::APP.m_HumanPlayer, 100);
        }
    }
    // A leaderboard button touched: what it sent to the services, then the panel closed by a touch.
    std::vector<std::string> Leaderboard_Calls_Of(const qv::GXButton& button) {
        stage::game_services().clear_journal();
        Tap(button);
        // Collected before the panel is closed, so the list holds just what the button caused.
        const std::vector<std::string> out = Scores_And_Boards();
        EXPECT_TRUE(stage::game_services().panel_open());
        // This touch lands on the panel and must not reach the window beneath it, which the
        // callers check afterwards.
        Tap(400.0f, 240.0f);
        EXPECT_FALSE(stage::game_services().panel_open());
        return out;
    }
    std::string firstSave;
};

TEST_F(EndWindowsFlowTest, GameOverInTheFirstScenarioAndARestartByTouch) {
    Hand_Over_Settlements(qv::APP.m_HumanPlayer, 1, 100);
    End_Turn_By_Touches();
    // Defeat is not announced when the turn ends but after the computer players have moved, so the
    // test must wait for the human's next turn.
    ASSERT_LT(Frames_Until_Human_In_Turn(kComputerTurnFrameCap, C_Frame_Ms), kComputerTurnFrameCap);

    ASSERT_TRUE(qv::win_S4_WGameOver.Is_Visible());
    // The headline counts scenarios from 1, so index 0 reads as 1 of 4.
    EXPECT_EQ(Text(qv::label_S4_WGameOver__BigHeadline), "FAILURE\nScenario 1 of 4");
    EXPECT_EQ(Text(qv::label_S4_WGameOver__Name), Scenario(0).m_Name.Get_Std_String());
    ASSERT_TRUE(qv::win_S4_WDifficulty.Is_Visible());
    // One difficulty window serves several screens and is moved by each: to (390, 370) here, to x
    // 534 for the scenario overview and to (30, 30) for the campaign's end.
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().x, 390.0f);
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().y, 370.0f);
    EXPECT_FALSE(qv::win_S4_WStartTurnInfo.Is_Visible());
    EXPECT_FALSE(qv::root.AmbientSFXSystem.Is_Playing());
    // The lost game has been saved at turn 2, so the restart below has to overwrite this save or a
    // continue would bring the defeat back.
    EXPECT_TRUE(Holds_Turn(Stored("autosave"), 2));

    Tap(qv::btn_S4_WGameOver__TryAgain);
    EXPECT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_FALSE(qv::win_S4_WGameOver.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WScenarioOverview.Is_Visible());
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().x, 534.0f) << "the overview's difficulty window";
    EXPECT_EQ(qv::APP.m_GamePlayData.m_Scenario, 0);
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(qv::APP.m_PlayerInTurn, qv::APP.m_HumanPlayer);
    EXPECT_FALSE(Game().Get_BuildingList(qv::APP.m_HumanPlayer).empty());
    EXPECT_EQ(Human().m_Gold, Scenario(0).m_StartGold);
    EXPECT_TRUE(qv::root.AmbientSFXSystem.Is_Playing());
    // The restarted game is the scenario's first state, and that is what a continue reads.
    EXPECT_EQ(Stored("autosave"), Gamestate_Text());
    // Equal text means that nothing of the lost game, such as its turn, gold or owners, has leaked
    // into the restarted one.
    EXPECT_EQ(Stored("autosave"), firstSave);

    // It plays on: the next turn ends as any other.
    Tap(qv::btn_S4_WScenarioOverview__Continue);
    End_Turn_By_Touches();
    ASSERT_LT(Frames_Until_Human_In_Turn(kComputerTurnFrameCap, C_Frame_Ms), kComputerTurnFrameCap);
    EXPECT_FALSE(qv::win_S4_WGameOver.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WStartTurnInfo.Is_Visible());
    EXPECT_TRUE(Holds_Turn(Stored("autosave"), 2));
}

TEST_F(EndWindowsFlowTest, CompletionLeadsThroughTheBriefingToTheNextScenario) {
    Hand_Everything_To_The_Human();
    End_Turn_By_Touches();
    // There is no wait for computer turns here: completion shows as soon as the human ends his
    // turn. The turn is still 1, hence the score of 1.
    ASSERT_TRUE(qv::win_S4_WScenarioCompleted.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__BigHeadline), "SUCCESS\nScenario 1 of 4");
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__Score), "1 turns");
    EXPECT_FALSE(qv::root.AmbientSFXSystem.Is_Playing());

    // Scenario 0 at difficulty 1 gives index 4 + 0 + 2 = 6.
    const std::string board = qv::kLeaderboardIdentifiers[4 + 4 * 0 + (3 - kDifficulty)];
    EXPECT_EQ(Leaderboard_Calls_Of(qv::btn_S4_WScenarioCompleted__ShowLEAD),
              (std::vector<std::string>{"submit_score " + board + " 1", "show_leaderboard " + board}));
    ASSERT_TRUE(qv::win_S4_WScenarioCompleted.Is_Visible()) << "the touch that closed the panel";

    Tap(qv::btn_S4_WScenarioCompleted__NextScenario);
    ASSERT_TRUE(qv::ss3campaign.Is_Active());
    EXPECT_EQ(qv::APP.m_Campaign_Continue_Mode, 1);
    EXPECT_EQ(Object_Sprites(), 0) << "the completed game has ended";
    // The campaign screen has two continue buttons, and the mode decides which one works: in
    // continue mode it is the briefing's, while the new game's is disabled.
    EXPECT_TRUE(qv::btn_S3_W01_BriefingOngoingGameContinue.Is_Enabled());
    EXPECT_FALSE(qv::btn_S3_W01_NewGameContinue.Is_Enabled());
    EXPECT_EQ(Text(qv::label_S3_W02_Breif_Headline), Scenario(1).m_Name.Get_Std_String());

    Tap(qv::btn_S3_W01_BriefingOngoingGameContinue);
    ASSERT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(qv::APP.m_GamePlayData.m_Campaign, 0);
    EXPECT_EQ(qv::APP.m_GamePlayData.m_Scenario, 1);
    EXPECT_EQ(qv::APP.m_GamePlayData.m_Difficulty, kDifficulty);
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_TRUE(qv::win_S4_WScenarioOverview.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WScenarioCompleted.Is_Visible());
    // Once the scenario has started the briefing is over, and the stored flag must say so.
    EXPECT_EQ(Stored("onCampaignBriefing"), "0");
    EXPECT_EQ(Stored("autosave"), Gamestate_Text());
    // The save names the second scenario's map, which shows that it was written for the new game
    // and not left over from the completed one.
    EXPECT_NE(Stored("autosave").find(Scenario(1).m_MapFile.Get_Std_String()), std::string::npos);
}

TEST_F(EndWindowsFlowTest, TheLastScenarioEndsInTheCampaignWindowOverTheRunningGame) {
    // The first scenario's game stands in for the last one's.
    qv::APP.m_GamePlayData.m_Scenario = 3;
    // The scenario is set both in APP and in the stored settings, so that the two agree when the
    // turn ends.
    Store("scenario", "3");
    Store("currentScenarioScores", "10,20,20,0,0");
    // The turn number becomes this scenario's score. Added to the stored 10 + 20 + 20 it makes the
    // 57 turns expected below.
    Game().Set_Turn(7);
    Hand_Everything_To_The_Human();
    End_Turn_By_Touches();
    ASSERT_TRUE(qv::win_S4_WScenarioCompleted.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__BigHeadline), "SUCCESS\nScenario 4 of 4");
    // Set by completing the scenario with index 3, and the reason why the next-scenario button
    // opens the campaign's end instead of the campaign screen.
    ASSERT_TRUE(qv::APP.m_CampaignCompleted);

    Tap(qv::btn_S4_WScenarioCompleted__NextScenario);
    ASSERT_TRUE(qv::win_S4_WCampaignCompleted.Is_Visible());
    EXPECT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_GT(Object_Sprites(), 0) << "the game runs underneath";
    EXPECT_FALSE(qv::win_S4_WMainTop.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WMainBottom.Is_Visible());
    EXPECT_FALSE(qv::APP.m_IngameScenarioMap.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WCampaignCompleted_Score), "57 turns");
    EXPECT_EQ(Text(qv::label_S4_WCampaignCompleted_TextP1),
              qv::root.CampaignHandler.Get_Campaign_Pointer_By_ID(0)->m_CompletionText.Get_Std_String());
    ASSERT_TRUE(qv::win_S4_WDifficulty.Is_Visible());
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().x, 30.0f);
    EXPECT_FLOAT_EQ(qv::win_S4_WDifficulty.Get_Screen_Position().y, 30.0f);
    // One more frame of the game underneath must not hide the window again.
    Step_Milliseconds(C_Frame_Ms);
    EXPECT_TRUE(qv::win_S4_WCampaignCompleted.Is_Visible());

    // A campaign board again, so difficulty 1 gives index 2 with no scenario offset.
    const std::string board = qv::kLeaderboardIdentifiers[3 - kDifficulty];
    EXPECT_EQ(Leaderboard_Calls_Of(qv::btn_S4_WCampaignCompleted__ShowLEAD),
              (std::vector<std::string>{"submit_score " + board + " 57", "show_leaderboard " + board}));
    EXPECT_TRUE(qv::win_S4_WCampaignCompleted.Is_Visible()) << "the touch that closed the panel";

    Tap(qv::btn_S4_WCampaignCompleted__Close);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_FALSE(qv::win_S4_WCampaignCompleted.Is_Visible());
    // The game kept running beneath the window until now, and closing it is what releases the
    // sprites.
    EXPECT_EQ(Object_Sprites(), 0);
}

}  // namespace
}  // namespace app_test
