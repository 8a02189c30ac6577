// The scenario end windows' buttons: the leaderboards they submit to before showing, the way on
// to the next scenario or the campaign's end, and back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/CXGameServiceHelper.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "stage/game_services.h"
#include "tests/app/app_fixture.h"

namespace app_test {
namespace {

class EndWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(Activate(qv::ss4gameplay));
        stage::game_services().clear_journal();
    }
    // The submissions and boards shown, in order.
    static std::vector<std::string> Scores_And_Boards() {
        std::vector<std::string> out;
        for (const std::string& call : stage::game_services().journal()) {
            if (call.rfind("submit_score", 0) == 0 || call.rfind("show_leaderboard", 0) == 0) out.push_back(call);
        }
        return out;
    }
    const qv::SGUIEventData touch{};
};

TEST_F(EndWindowsTest, LeaderboardButtonsSubmitTheScoreThenShowTheBoard) {
    qv::APP.m_GamePlayData = {0, 1, 2};
    qv::root.GameHandler.Set_Turn(57);
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_ShowLEAD(touch);
    const std::string scenarioBoard = qv::kLeaderboardIdentifiers[4 + 4 * 1 + (3 - 2)];
    EXPECT_EQ(Scores_And_Boards(),
              (std::vector<std::string>{"submit_score " + scenarioBoard + " 57", "show_leaderboard " + scenarioBoard}));
    stage::game_services().close_panel();

    stage::game_services().clear_journal();
    Store("currentScenarioScores", "30,25,40,12,0");
    qv::CallBack_GUI___ss4gameplay__CampaignCompleted_ShowLEAD(touch);
    const std::string campaignBoard = qv::kLeaderboardIdentifiers[3 - 2];
    EXPECT_EQ(Scores_And_Boards(),
              (std::vector<std::string>{"submit_score " + campaignBoard + " 107", "show_leaderboard " + campaignBoard}));
    stage::game_services().close_panel();
}

TEST_F(EndWindowsTest, NextScenarioGoesToTheCampaignScreenInContinueMode) {
    qv::APP.m_CampaignCompleted = false;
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
    qv::APP.m_CampaignCompleted_Scenario = 3;
    qv::APP.m_Campaign_Continue_Mode = 0;
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(touch);
    EXPECT_TRUE(qv::ss4gameplay.Is_Active()) << "the game stays underneath";
    EXPECT_EQ(qv::APP.m_Campaign_Continue_Mode, 0);
    qv::CallBack_GUI___ss4gameplay__CampaignCompleted_Close(touch);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(EndWindowsTest, NextScenarioOfAMissingCampaignDoesNothing) {
    qv::APP.m_CampaignCompleted = true;
    qv::APP.m_CampaignCompleted_Campaign = 2;
    qv::CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(touch);
    EXPECT_TRUE(qv::ss4gameplay.Is_Active());
    qv::APP.m_CampaignCompleted = false;
}

}  // namespace
}  // namespace app_test
