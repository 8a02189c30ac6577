// The main menu's and the campaign screen's buttons, pressed by touches at their centres, and
// the callbacks no control is bound to, called directly.
#include <filesystem>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/CXGameServiceHelper.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/game_services.h"
#include "tests/app/screens_fixture.h"

namespace app_test {
namespace {

using qv::APP;

stage::GameServices& Service() { return stage::game_services(); }

// Forgets the sign-in, as on a computer where the game never signed in.
void Sign_Out() {
    // remove() returns false for a file that does not exist and does not throw, so this also works
    // when no sign-in was ever saved.
    std::filesystem::remove(stage::files().writable_path() + stage::GameServices::kFileName);
    Service().reset();
}

// back() on an empty vector is undefined, so an empty journal yields an empty text and the
// comparison fails instead of crashing.
std::string Last_Journal_Entry() { return Service().journal().empty() ? std::string() : Service().journal().back(); }

qv::GXWindow* Active_Window() { return qv::rootInternal.Get_GUIHandler().Get_Active_Window(); }

class MenuTest : public ScreensTest {
protected:
    // The base class prepares the game before the intro can be left. The journal is cleared last,
    // because several tests compare the whole journal and must see only the calls they cause
    // themselves.
    void SetUp() override {
        ScreensTest::SetUp();
        Leave_Intro();
        Service().clear_journal();
    }
    // A test that stops at a failed ASSERT can leave the panel open, so it is closed here, before
    // the base class takes its own state down.
    void TearDown() override {
        Service().close_panel();
        ScreensTest::TearDown();
    }
    // The services' panel takes the touch after a show; a player's tap closes it.
    void Close_Panel_By_Tap() {
        // A failing ASSERT returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(Service().panel_open());
        Touch_At(400.0f, 240.0f);
        Step_Milliseconds(16);
        ASSERT_FALSE(Service().panel_open());
    }
};

// The first four lines leave the traces of a campaign in progress. Both mode flags start at 1, so
// the zeros expected later can only come from the button.
TEST_F(MenuTest, NewGameOpensTheCampaignScreenOnTheFirstScenarioEvenAfterAFinishedCampaign) {
    APP.Set_Value__SDX_onCampaignBriefing(1);
    APP.Set_Value__SDX_scenario(3);
    APP.m_Campaign_Continue_Mode = 1;
    APP.m_NewGame_Campaign = 1;
    Tap(qv::btn_S2_W01_NewGame);
    ASSERT_TRUE(qv::ss3campaign.Is_Active());
    EXPECT_EQ(APP.m_Campaign_Continue_Mode, 0);
    EXPECT_EQ(APP.m_NewGame_Campaign, 0);
    EXPECT_TRUE(APP.m_CampaignInfoRenderer.Is_Visible());
    // 0 and 65 are exact as floats and are compared exactly. 1.565 is not, so the scale is
    // compared with a few rounding steps of tolerance.
    EXPECT_EQ(APP.m_CampaignInfoRenderer.Get_Position().x, 0.0f);
    EXPECT_EQ(APP.m_CampaignInfoRenderer.Get_Position().y, 65.0f);
    EXPECT_FLOAT_EQ(APP.m_CampaignInfoRenderer.Get_Scale(), 1.565f);
    // The screen has two continue buttons for different ways in; after New Game just the first may
    // be enabled.
    EXPECT_TRUE(qv::btn_S3_W01_NewGameContinue.Is_Enabled());
    EXPECT_FALSE(qv::btn_S3_W01_BriefingOngoingGameContinue.Is_Enabled());
    EXPECT_EQ(qv::label_S3_W02_Breif_Headline.Get_Text().Get_Std_String(), "Unite the Tribes");
}

// The settings consist of two windows that open and close together. The inner one must lie above
// the outer one and be the active window. The campaign map is hidden meanwhile and has to return
// with Back.
TEST_F(MenuTest, TheNewGameSettingsOpenOverTheBriefingAndGoBackToIt) {
    Tap(qv::btn_S2_W01_NewGame);
    ASSERT_TRUE(qv::ss3campaign.Is_Active());
    Tap(qv::btn_S3_W01_NewGameContinue);
    EXPECT_TRUE(qv::win_S3_WNewGameSettings.Is_Visible());
    EXPECT_TRUE(qv::win_S3_WNewGameSettings_WSubA.Is_Visible());
    EXPECT_EQ(Active_Window(), &qv::win_S3_WNewGameSettings_WSubA);
    EXPECT_GT(qv::win_S3_WNewGameSettings_WSubA.Get_Z_Order(), qv::win_S3_WNewGameSettings.Get_Z_Order());
    EXPECT_FALSE(APP.m_CampaignInfoRenderer.Is_Visible());

    Tap(qv::btn_S3_WNewGameSettings_Back);
    EXPECT_FALSE(qv::win_S3_WNewGameSettings.Is_Visible());
    EXPECT_FALSE(qv::win_S3_WNewGameSettings_WSubA.Is_Visible());
    // Back must restore all three briefing windows, not just the one that becomes active.
    for (qv::GXWindow* pWindow : {&qv::win_S3_01, &qv::win_S3_02, &qv::win_S3_03}) EXPECT_TRUE(pWindow->Is_Visible());
    EXPECT_EQ(Active_Window(), &qv::win_S3_03);
    EXPECT_TRUE(APP.m_CampaignInfoRenderer.Is_Visible());
    EXPECT_TRUE(qv::ss3campaign.Is_Active());
}

TEST_F(MenuTest, GoingBackFromTheCampaignScreenOpensTheMenuBar) {
    Tap(qv::btn_S2_W01_NewGame);
    // Opening the campaign screen may make audio calls of its own. Dropping them here means the
    // music check below sees only what Back causes.
    Clear_Audio_Calls();
    Tap(qv::btn_S3_W01_Back);
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_EQ(Active_Window(), &qv::win_S2_01);
    EXPECT_FALSE(Has_Music_Call(kIntroMusic));
    EXPECT_FALSE(APP.m_CampaignInfoRenderer.Is_Visible());
}

TEST_F(MenuTest, TheLeaderboardWindowSignsInAndItsFourButtonsShowTheCampaignLeaderboards) {
    // Signed out first, so that opening the window has to ask for the state and then sign in, in
    // that order.
    Sign_Out();
    Tap(qv::btn_S2_W01_Highscore);
    ASSERT_TRUE(qv::win_S2_WHighscore.Is_Visible());
    EXPECT_EQ(Active_Window(), &qv::win_S2_WHighscore);
    EXPECT_EQ(Service().journal(), (std::vector<std::string>{"is_signed_in", "sign_in"}));
    EXPECT_EQ(qv::label_S2_WHighscore_Headline.Get_Text().Get_Std_String(), "Local Game Services\nLeaderboards");
    EXPECT_EQ(qv::label_S2_WHighscore_SignIn.Get_Text().Get_Std_String(),
              "To view the leaderboards, please sign in on this computer.\n"
              "Also you have to be signed in, to send your scores when\ncompleting scenarios and the campaign.");
    // Each image widget holds its picture as child 0. The two icons exclude each other: one is
    // shown, the other hidden.
    EXPECT_TRUE(qv::img_S2_WHighscore_Ico_GPGS.Get_Child_By_Index(0)->Is_Visible());
    EXPECT_FALSE(qv::img_S2_WHighscore_Ico_GC.Get_Child_By_Index(0)->Is_Visible());

    // Pairs a button with its index in kLeaderboardIdentifiers. The indices run against the
    // difficulty: the easier button expects 3, the hardest 0.
    struct Row {
        qv::GXButton* pButton;
        int leaderboard;
    };
    const Row rows[] = {
        {&qv::btn_S2_WHighscore_ShowDiff_Easier, 3},
        {&qv::btn_S2_WHighscore_ShowDiff_Medium, 2},
        {&qv::btn_S2_WHighscore_ShowDiff_Hard, 1},
        {&qv::btn_S2_WHighscore_ShowDiff_Hardest, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.leaderboard);
        // Cleared in each round so the journal holds this button's calls alone. No sign_in is
        // expected any more, since opening the window has already signed in.
        Service().clear_journal();
        Tap(*row.pButton);
        EXPECT_EQ(Service().journal(),
                  (std::vector<std::string>{"is_signed_in",
                                            std::string("show_leaderboard ") + qv::kLeaderboardIdentifiers[row.leaderboard]}));
        // The open panel would take the next button's touch, so it has to be closed before the
        // loop goes on. The closing tap must not reach the leaderboard window beneath, which stays
        // visible.
        Close_Panel_By_Tap();
        EXPECT_TRUE(qv::win_S2_WHighscore.Is_Visible());
    }
    Service().clear_journal();
    Tap(qv::btn_S2_WHighscore_ShowAll);
    EXPECT_EQ(Last_Journal_Entry(), "show_all_leaderboards");
    Close_Panel_By_Tap();

    Tap(qv::btn_S2_WHighscore_Close);
    EXPECT_FALSE(qv::win_S2_WHighscore.Is_Visible());
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(MenuTest, SignInAsksTheServiceOnlyWhileSignedOut) {
    // The window is opened before signing out because opening it signs in by itself. Only in this
    // order does the Sign In button meet a signed-out service.
    Tap(qv::btn_S2_W01_Highscore);
    Sign_Out();
    Service().clear_journal();
    Tap(qv::btn_S2_WHighscore_SignIn);
    EXPECT_EQ(Service().journal(), (std::vector<std::string>{"is_signed_in", "sign_in"}));
    EXPECT_TRUE(Service().is_signed_in());
    Service().clear_journal();
    // The second tap finds the service signed in: it asks for the state, does not sign in again
    // and opens no panel.
    Tap(qv::btn_S2_WHighscore_SignIn);
    EXPECT_EQ(Service().journal(), std::vector<std::string>{"is_signed_in"});
    EXPECT_FALSE(Service().panel_open());
}

TEST_F(MenuTest, TheAchievementsButtonSignsInAndShowsThemAll) {
    // From the signed-out state one tap has to do all three steps, and the list must come after
    // the sign-in.
    Sign_Out();
    Tap(qv::btn_S2_W01_Tutorial);
    EXPECT_EQ(Service().journal(),
              (std::vector<std::string>{"is_signed_in", "sign_in", "show_all_achievements"}));
    Close_Panel_By_Tap();
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(MenuTest, TheUnboundTestCallbacksSubmitAndUnlockInTurnUntilTheirCountRunsOut) {
    Service().sign_in();
    Service().clear_journal();
    const qv::SGUIEventData event{};
    for (int use = 1; use <= 25; ++use) qv::CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test01(event);
    std::vector<std::string> submitted;
    for (const std::string& call : Service().journal()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. It skips
        // other journal entries, such as questions about the sign-in.
        if (call.rfind("submit_score", 0) == 0) submitted.push_back(call);
    }
    // Twenty leaderboards exist; the last four uses name none.
    ASSERT_EQ(submitted.size(), 20u);
    // The score grows with the uses: 145 for the first leaderboard and 335 for the twentieth, 190
    // more over 19 steps.
    EXPECT_EQ(submitted[0], std::string("submit_score ") + qv::kLeaderboardIdentifiers[0] + " 145");
    EXPECT_EQ(submitted[19], std::string("submit_score ") + qv::kLeaderboardIdentifiers[19] + " 335");

    Service().clear_journal();
    // Nineteen uses may give only 18 unlocks, one for each index from 0 to 17, so a use past the
    // end adds no entry.
    for (int use = 1; use <= 19; ++use) qv::CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test02(event);
    std::vector<std::string> unlocked;
    for (const std::string& call : Service().journal()) {
        if (call.rfind("unlock_achievement", 0) == 0) unlocked.push_back(call);
    }
    ASSERT_EQ(unlocked.size(), 18u);
    EXPECT_EQ(unlocked[0], std::string("unlock_achievement ") + qv::kAchievementIdentifiers[0]);
    EXPECT_EQ(unlocked[17], std::string("unlock_achievement ") + qv::kAchievementIdentifiers[17]);
}

TEST_F(MenuTest, TheUnboundShareCallbacksOnlyRecordTheirAddresses) {
    // The driver's list may already hold addresses, so the test measures its growth and reads the
    // new ones at before and before + 1. The ASSERT on the size guards those two accesses.
    const std::size_t before = stage::driver().opened_urls().size();
    const qv::SGUIEventData event{};
    qv::CallBack_GUI___ss2mainmenu__Subwindow__Facebook(event);
    qv::CallBack_GUI___ss2mainmenu__Subwindow__GooglePlus(event);
    const std::vector<std::string>& urls = stage::driver().opened_urls();
    ASSERT_EQ(urls.size(), before + 2);
    EXPECT_NE(urls[before], urls[before + 1]);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

TEST_F(MenuTest, TheUnboundCampaignMenuReturnOpensTheBarAndSetsTheContinueButton) {
    APP.Set_Value__SDX_scenario(2);
    // Opens another window first, so the callback really has to make the menu bar active again.
    Tap(qv::btn_S2_W01_Highscore);
    qv::CallBack_GUI___ss2mainmenu__Subwindow__CampaignMenu_To_MainMenu(qv::SGUIEventData{});
    EXPECT_EQ(Active_Window(), &qv::win_S2_01);
    EXPECT_TRUE(qv::btn_S2_W01_ContinueGame.Is_Enabled());
    // With scenario 0 and the autosave "0", which is how an empty text is stored, there is nothing
    // to continue and the button must be disabled.
    APP.Set_Value__SDX_scenario(0);
    APP.Set_Value__SDX_autosave("0");
    qv::CallBack_GUI___ss2mainmenu__Subwindow__CampaignMenu_To_MainMenu(qv::SGUIEventData{});
    EXPECT_FALSE(qv::btn_S2_W01_ContinueGame.Is_Enabled());
}

}  // namespace
}  // namespace app_test
