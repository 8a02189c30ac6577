// The screens of the launched application on the injected clock with the recording audio: the
// intro's timeline and touch, the main menu's continue button and empire label, the campaign
// screen's two modes and briefing, the gameplay screen's hooks, the music between screens and the
// info texts.
#include <optional>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaign.h"
#include "game/CXGCampaignHandler.h"
#include "stage/action.h"
#include "stage/label.h"
#include "tests/app/screens_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;

// Searching backwards from position 0 can match only at the start, so this is a prefix test; each
// match adds 1 to the count.
int Count_Calls_Starting(const std::vector<std::string>& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0;
    return n;
}

// The kinds keep the node's own action order, so the tests compare sequence as well as content; an
// idle node gives an empty list.
std::vector<std::string> Running_Action_Kinds(const stage::Node& node) {
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < node.running_actions(); ++i) kinds.push_back(node.running_action(i)->type_name());
    return kinds;
}

// The caption is read from the button's first child; without a label the result is black, which
// differs from both colours the continue button is tested for.
stage::Color3 Button_Text_Color(const qv::GXButton& button) {
    const stage::Label* pLabel = button.Get_Child_By_Index(0)->Text___Get_Label();
    return pLabel != nullptr ? pLabel->color() : stage::Color3{0, 0, 0};
}

stage::Node& Intro_Background() { return *qv::pSprite_back_S1_com->Get_Sprite_Node(); }

// The lift comes at 3 s, when the background is already fading but the title, up by 5.1 s, is not.
// The ten further seconds would carry a still running timeline to 13 s, well past the title and
// its music, so the missing layer and the missing play call show that it stopped.
TEST_F(ScreensTest, ATouchLiftedBeforeTheTitleReachesTheMainMenuWithoutMusicOrTitle) {
    Step_Milliseconds(3000);
    ASSERT_TRUE(qv::ss1intro.Is_Active());
    Leave_Intro();
    EXPECT_EQ(APP.m_pIntroLayer, nullptr);
    // The timeline runs only on the intro: later frames start nothing.
    for (int frame = 0; frame < 10; ++frame) Step_Milliseconds(1000);
    EXPECT_EQ(APP.m_pIntroLayer, nullptr);
    EXPECT_EQ(Count_Calls_Starting(Audio_Calls(), "play_music"), 0);
    // A touch while the main menu is active leaves the intro's handler alone.
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

// Each row steps one frame and then checks the state reached. The times are the running sum of the
// steps: 2.7 + 0.2 = 2.9, then + 1.7 = 4.6, and so on to 18.1. Changing one step therefore shifts
// all later rows, and their expected times have to move with it.
TEST_F(ScreensTest, TheIntroTimelinePlaysEachStepOnceInOrder) {
    ASSERT_NE(qv::pSprite_back_S1_com, nullptr);
    const std::string tap = " ( TAP SCREEN TO CONTINUE )";
    const std::string phase0 = "Conquer a great empire...";
    const std::string phase1 = "Do what Tarvish Zodu did...";
    const std::string phase2 = "Time for conquest!";
    struct Row {
        int stepMs;  // one frame of this length
        double at;   // seconds on the intro afterwards
        // Fading and visibility are separate: at 4.6 s the sprite is already hidden while its
        // FadeOut action is still listed, and by 5.1 s the action is gone too.
        bool backgroundFading;
        bool backgroundVisible;
        std::vector<std::string> titleTexts;
        bool musicStarted;
        bool onIntro;
    };
    const Row rows[] = {
        {2700, 2.7, false, true, {}, false, true},
        {200, 2.9, true, true, {}, false, true},
        {1700, 4.6, true, false, {}, false, true},
        {500, 5.1, false, false, {tap, phase0}, true, true},
        {4800, 9.9, false, false, {tap, phase0}, false, true},
        // One frame from below 10 s to above 14 s plays phase 1, then phase 2.
        {4200, 14.1, false, false, {tap, phase0, phase1, phase2}, false, true},
        {3800, 17.9, false, false, {tap, phase0, phase1, phase2}, false, true},
        {200, 18.1, false, false, {}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        // Clearing before each step ties a music call to its own row, so the single true at 5.1 s
        // also proves that later frames do not start the music again.
        Clear_Audio_Calls();
        Step_Milliseconds(row.stepMs);
        EXPECT_NEAR(APP.m_IntroTime, row.at, 1e-3);
        EXPECT_EQ(qv::ss1intro.Is_Active(), row.onIntro);
        // The last row leaves the intro, so the background is examined just for the rows that stay
        // on it.
        if (row.onIntro) {
            EXPECT_EQ(Running_Action_Kinds(Intro_Background()),
                      row.backgroundFading ? std::vector<std::string>{"FadeOut"} : std::vector<std::string>{});
            EXPECT_EQ(qv::pSprite_back_S1_com->Is_Visible(), row.backgroundVisible);
        }
        EXPECT_EQ(Title_Texts(), row.titleTexts);
        EXPECT_EQ(Has_Music_Call(kIntroMusic), row.musicStarted);
    }
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    // The phase counter ends one past the last phase played: after phases 0, 1 and 2 it stands at
    // 3.
    EXPECT_EQ(APP.m_IntroTimeline.m_TitlePhase, 3);
}

TEST_F(ScreensTest, TheTitleSequenceStandsOnAGradientAboveEverythingAndFadesInItsLastPhase) {
    // This single frame takes the intro to 5.1 s, where the title layer exists and phase 0 has
    // just begun.
    Step_Milliseconds(5100);
    stage::Node* pLayer = APP.m_pIntroLayer;
    ASSERT_NE(pLayer, nullptr);
    const auto* pGradient = dynamic_cast<const stage::GradientLayer*>(pLayer);
    ASSERT_NE(pGradient, nullptr);
    EXPECT_EQ(pGradient->start_color(), (stage::Color4{0, 0, 0, 255}));
    EXPECT_EQ(pGradient->end_color(), (stage::Color4{190, 50, 0, 255}));
    EXPECT_EQ(pGradient->direction().x, 0.0f);
    EXPECT_EQ(pGradient->direction().y, 1.0f);
    EXPECT_EQ(pLayer->local_z(), 100);
    EXPECT_EQ(pLayer->content_size().width, 800.0f);
    EXPECT_EQ(pLayer->content_size().height, 480.0f);
    // The phase text starts unseen and fades in while it drifts to the right.
    const stage::Node* pText = pLayer->children().back();
    EXPECT_EQ(pText->local_z(), 2);
    // The exact start position is expected although a MoveBy is already listed, so the frame that
    // starts the drift must not yet have moved the text.
    EXPECT_EQ(pText->position().x, 375.0f);
    EXPECT_EQ(pText->position().y, 400.0f);
    EXPECT_LT(pText->opacity(), 255);
    EXPECT_EQ(Running_Action_Kinds(*pText), (std::vector<std::string>{"Sequence", "MoveBy"}));
    EXPECT_TRUE(Running_Action_Kinds(*pLayer).empty());
    // Nine more seconds in one frame reach 14.1 s, so phases 1 and 2 both play. The last child is
    // now the text of phase 2, which has a ScaleTo besides the usual two actions, and the layer
    // itself has begun its FadeTo.
    Step_Milliseconds(9000);
    EXPECT_EQ(Running_Action_Kinds(*pLayer), std::vector<std::string>{"FadeTo"});
    EXPECT_EQ(Running_Action_Kinds(*pLayer->children().back()),
              (std::vector<std::string>{"Sequence", "MoveBy", "ScaleTo"}));
}

TEST_F(ScreensTest, TheTitlePhasesPlayOnlyInOrderAndOnlyOnce) {
    Step_Milliseconds(5100);
    ASSERT_EQ(Title_Texts().size(), 2u);
    // Two texts are up: the tap hint and phase 0. Phase 0 has been played and phase 2 is not yet
    // due, so neither call may add a text; after that, phase 1 adds one on its first call and
    // nothing on its second.
    APP.Update_INTRO_On_ss1_GamenameImage(0);
    APP.Update_INTRO_On_ss1_GamenameImage(2);
    EXPECT_EQ(Title_Texts().size(), 2u);
    APP.Update_INTRO_On_ss1_GamenameImage(1);
    APP.Update_INTRO_On_ss1_GamenameImage(1);
    EXPECT_EQ(Title_Texts().size(), 3u);
    // Stopping removes the layer; starting again is possible, the phases are not.
    APP.Stop_INTRO_On_ss1_GamenameImage();
    EXPECT_EQ(APP.m_pIntroLayer, nullptr);
    APP.Start_INTRO_On_ss1_GamenameImage();
    // The phase counter survives the stop, so asking for phase 0 again adds nothing and the new
    // layer holds just the tap hint.
    APP.Update_INTRO_On_ss1_GamenameImage(0);
    EXPECT_EQ(Title_Texts(), std::vector<std::string>{" ( TAP SCREEN TO CONTINUE )"});
}

TEST_F(ScreensTest, TheContinueButtonIsOfferedExactlyWhenAGameIsOngoing) {
    struct Row {
        int campaign, scenario;
        const char* autosave;
        bool ongoing;
    };
    // One sign of a game is enough: a campaign or a scenario other than 0, or an autosave text
    // other than "0". The last three rows each set one of these and leave the others at their
    // resting value.
    const Row rows[] = {
        {0, 0, "0", false}, {0, 1, "0", true}, {1, 0, "0", true}, {0, 0, "saved game", true},
    };
    Leave_Intro();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.campaign) + "/" + std::to_string(row.scenario) + "/" + row.autosave);
        EXPECT_EQ(qv::CAppSys::Is_Game_Ongoing(row.campaign, row.scenario, row.autosave), row.ongoing);
        APP.Set_Value__SDX_campaign(row.campaign);
        APP.Set_Value__SDX_scenario(row.scenario);
        APP.Set_Value__SDX_autosave(row.autosave);
        // The main menu is already active, so the test goes to the campaign screen and back to
        // make the menu read the new settings on entry.
        ASSERT_TRUE(Activate(qv::ss3campaign));
        ASSERT_TRUE(Activate(qv::ss2mainmenu));
        EXPECT_EQ(qv::btn_S2_W01_ContinueGame.Is_Enabled(), row.ongoing);
        // The caption colour has to follow the enabled state: the disabled green is the enabled
        // one with each channel lowered by 60.
        EXPECT_EQ(Button_Text_Color(qv::btn_S2_W01_ContinueGame),
                  row.ongoing ? (stage::Color3{150, 255, 150}) : (stage::Color3{90, 195, 90}));
    }
}

TEST_F(ScreensTest, TheMainMenuShowsItsBarsAndInfoOnTopAndHidesTheLeaderboards) {
    // The leaderboard window is shown beforehand, so finding it hidden later proves that entering
    // the menu closed it.
    qv::win_S2_WHighscore.Set_Visible(true);
    Leave_Intro();
    EXPECT_TRUE(qv::win_S2_01.Is_Visible());
    EXPECT_TRUE(qv::win_S2_WGameInfo.Is_Visible());
    EXPECT_FALSE(qv::win_S2_WHighscore.Is_Visible());
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S2_WGameInfo);
    // The info window has to be both the active one and higher in z order than the bars, or the
    // bars could cover it.
    EXPECT_GT(qv::win_S2_WGameInfo.Get_Z_Order(), qv::win_S2_01.Get_Z_Order());
    for (qv::CXSprite* pSprite : {qv::pSprite_back_S2_map, qv::pSprite_back_S2_topbar_01,
                                  qv::pSprite_back_S2_topbar_02_left, qv::pSprite_back_S2_topbar_02_right,
                                  qv::pSprite_back_S2_topbar_03}) {
        ASSERT_NE(pSprite, nullptr);
        EXPECT_TRUE(pSprite->Is_Visible());
    }
}

TEST_F(ScreensTest, TheEmpireLabelCountsTheOwnedEntriesPlusTheScenariosBefore) {
    struct Row {
        const char* gzOwn;
        int scenario;
        const char* shown;
    };
    // Scenarios 1 to 3 add 70 provinces for each scenario before them: "3,4,5" in scenario 1 gives
    // 3 + 70 = 73. An empty piece between commas counts as an entry, so "1,,2" in scenario 2 gives
    // 3 + 140 = 143. Scenario numbers outside 0 to 3 add nothing, which leaves "9,10" in scenario
    // 4 at 2.
    const Row rows[] = {
        // The store keeps an empty text as "0", one entry.
        {"", 0, "1 of 280 provinces"},      {"0", 0, "1 of 280 provinces"},
        {"37,48", 0, "2 of 280 provinces"}, {"3,4,5", 1, "73 of 280 provinces"},
        {"1,,2", 2, "143 of 280 provinces"}, {"9", 3, "211 of 280 provinces"},
        {"9,10", 4, "2 of 280 provinces"},  {"9", -1, "1 of 280 provinces"},
    };
    Leave_Intro();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.gzOwn) + " in scenario " + std::to_string(row.scenario));
        APP.Set_Value__SDX_gzOwn(row.gzOwn);
        APP.Set_Value__SDX_scenario(row.scenario);
        ASSERT_TRUE(Activate(qv::ss3campaign));
        ASSERT_TRUE(Activate(qv::ss2mainmenu));
        EXPECT_EQ(qv::label_S2_WGameInfo_Right.Get_Text().Get_Std_String(), row.shown);
    }
}

// Continuing needs the briefing setting and the continue flag both at exactly 1; the fourth row
// shows that a setting of 2 does not count. When continuing, the stored scenario is shown,
// otherwise scenario 0 of the new campaign, so row four stores 2 and still shows 0.
TEST_F(ScreensTest, TheCampaignScreenContinuesOnlyWithTheBriefingSettingAndTheContinueFlag) {
    struct Row {
        int onBriefing, continueFlag, storedScenario;
        bool continuing;
        int shownScenario;
    };
    const Row rows[] = {
        {1, 1, 1, true, 1},
        {1, 0, 1, false, 0},
        {0, 1, 1, false, 0},
        {2, 1, 2, false, 0},
        {1, 1, 3, true, 3},
    };
    // Indexed by scenario number within campaign 0, so the order here has to match the campaign's
    // content.
    const char* const names[] = {"Unite the Tribes", "China now", "Westwards", "Khwarezm"};
    Leave_Intro();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.onBriefing) + "/" + std::to_string(row.continueFlag));
        APP.Set_Value__SDX_onCampaignBriefing(row.onBriefing);
        APP.Set_Value__SDX_campaign(0);
        APP.Set_Value__SDX_scenario(row.storedScenario);
        APP.m_Campaign_Continue_Mode = row.continueFlag;
        APP.m_NewGame_Campaign = 0;
        ASSERT_TRUE(Activate(qv::ss3campaign));
        // The two buttons exclude each other: in each row one is enabled with its first child
        // visible, and the other is disabled with that child hidden.
        EXPECT_EQ(qv::btn_S3_W01_BriefingOngoingGameContinue.Is_Enabled(), row.continuing);
        EXPECT_EQ(qv::btn_S3_W01_BriefingOngoingGameContinue.Get_Child_By_Index(0)->Is_Visible(), row.continuing);
        EXPECT_EQ(qv::btn_S3_W01_NewGameContinue.Is_Enabled(), !row.continuing);
        EXPECT_EQ(qv::btn_S3_W01_NewGameContinue.Get_Child_By_Index(0)->Is_Visible(), !row.continuing);
        EXPECT_FALSE(qv::win_S3_WNewGameSettings.Is_Visible());
        EXPECT_FALSE(qv::win_S3_WNewGameSettings_WSubA.Is_Visible());
        EXPECT_TRUE(APP.m_CampaignInfoRenderer.Is_Visible());

        const qv::CXGScenario* pScenario = qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(0, row.shownScenario);
        ASSERT_NE(pScenario, nullptr);
        EXPECT_EQ(qv::label_S3_W02_Breif_Headline.Get_Text().Get_Std_String(), names[row.shownScenario]);
        // Three paragraphs in the content, the first two shown.
        const qv::CXStringArray paragraphs = pScenario->m_Briefing.GetAsStringArray('#');
        ASSERT_EQ(paragraphs.size(), 3u);
        EXPECT_EQ(qv::label_S3_W03_Brief_PAF1.Get_Text(), paragraphs[0]);
        EXPECT_EQ(qv::label_S3_W03_Brief_PAF2.Get_Text(), paragraphs[1]);
        // Going back checks that the campaign picture is hidden on leaving, and it also makes the
        // next row's activation a real change of screen that reads the new settings.
        ASSERT_TRUE(Activate(qv::ss2mainmenu));
        EXPECT_FALSE(APP.m_CampaignInfoRenderer.Is_Visible());
    }
}

TEST_F(ScreensTest, AScenarioThatDoesNotExistLeavesTheBriefingAsItWas) {
    Leave_Intro();
    // The first visit fills the briefing with a valid scenario, which gives the later comparison a
    // text to keep.
    ASSERT_TRUE(Activate(qv::ss3campaign));
    ASSERT_TRUE(Activate(qv::ss2mainmenu));
    const qv::CXString headline = qv::label_S3_W02_Breif_Headline.Get_Text();
    const qv::CXString first = qv::label_S3_W03_Brief_PAF1.Get_Text();
    // No scenario is expected under campaign 7, so the entry must leave both labels untouched and
    // still offer the new game button.
    APP.m_NewGame_Campaign = 7;
    ASSERT_TRUE(Activate(qv::ss3campaign));
    EXPECT_EQ(qv::label_S3_W02_Breif_Headline.Get_Text(), headline);
    EXPECT_EQ(qv::label_S3_W03_Brief_PAF1.Get_Text(), first);
    EXPECT_TRUE(qv::btn_S3_W01_NewGameContinue.Is_Enabled());
}

// Windows that must be closed on entering gameplay. The top, bottom and main menu bars are left
// out because the same entry shows them. The pointers refer to global windows, so the caller owns
// nothing; a window that the entry should newly close has to be added here to be checked.
std::vector<qv::GXWindow*> Transient_Gameplay_Windows() {
    using namespace qv;
    return {&win_S4_WDoBattle, &win_S4_WDoBattleInfo, &win_S4_WBattleBonusInfoAttacker,
            &win_S4_WBattleBonusInfoDefender, &win_S4_WBuildingInfo, &win_S4_WBuildingRuinInfo, &win_S4_WBuildUnit,
            &win_S4_WGameObjectActivationChoice, &win_S4_WBuildingTakeConfirm, &win_S4_WBuildingTakeConfirmAdvisor,
            &win_S4_WMenu, &win_S4_WBuildingConqueredNew, &win_S4_WDiplomacy, &win_S4_WDiplomacyConfirm_YourAction,
            &win_S4_WDiplomacyMessage, &win_S4_WDiplomacyMessageAIplay, &win_S4_WMenuConfirm_RestartScenario,
            &win_S4_WMenuConfirm_RestartTipSystem, &win_S4_WTutorTipDisableConfirm, &win_S4_WCompensationWar,
            &win_S4_WIncomeInfo, &win_S4_WScenarioObjectives, &win_S4_WScenarioObjectivesCompleted,
            &win_S4_WScenarioOverview, &win_S4_WGameObjectPopup, &win_S4_WHealUnit_EXP, &win_S4_WEndTurnConfirm,
            &win_S4_WStartTurnInfo, &win_S4_WStartScnUnitsModify, &win_S4_WUnitScnTrans, &win_S4_WGameOver,
            &win_S4_WScenarioCompleted, &win_S4_WCampaignCompleted, &win_S4_WDifficulty,
            &win_S4_WHandlerTutorTipShow, &win_S4_WTutorTip, &win_S4_WMenuTutor, &win_S4_WTopbarTutor,
            &win_S4_WCloseMenuTutorTopbarTutor, &win_S4_WTestAI, &win_S4_WMainMenuConcealer};
}

TEST_F(ScreensTest, EnteringGameplayHidesTheTransientWindowsShowsTheBarsAndStopsTheMusic) {
    Leave_Intro();
    ASSERT_NE(qv::pLayerSS4_MsgBoxAIplay, nullptr);
    ASSERT_NE(qv::pLayerSS4_MsgBoxAIMsgWar, nullptr);
    // Both message layers and the scenario map are made visible first; otherwise the later checks
    // would pass even if the entry hid nothing.
    qv::pLayerSS4_MsgBoxAIplay->set_visible(true);
    qv::pLayerSS4_MsgBoxAIMsgWar->set_visible(true);
    APP.m_IngameScenarioMap.Set_Visible(true);
    Clear_Audio_Calls();
    ASSERT_TRUE(Activate(qv::ss4gameplay));
    for (qv::GXWindow* pWindow : Transient_Gameplay_Windows()) {
        // Being built is checked before visibility, because a window that was never built could
        // count as hidden without the entry having done anything.
        ASSERT_TRUE(pWindow->Is_Ready_To_Use()) << "window " << pWindow->Get_ID() << " unbuilt";
        EXPECT_FALSE(pWindow->Is_Visible()) << "window " << pWindow->Get_ID();
    }
    for (qv::GXWindow* pBar : {&qv::win_S4_WMainTop, &qv::win_S4_WMainBottom, &qv::win_S4_WMainMenu}) {
        EXPECT_TRUE(pBar->Is_Visible());
    }
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WMainMenu);
    EXPECT_FALSE(qv::pLayerSS4_MsgBoxAIplay->visible());
    EXPECT_FALSE(qv::pLayerSS4_MsgBoxAIMsgWar->visible());
    EXPECT_TRUE(APP.m_IngameMinimap.Is_Visible());
    EXPECT_FALSE(APP.m_IngameScenarioMap.Is_Visible());
    // The whole record is compared, so a second stop or an unexpected play call on entry fails as
    // well.
    EXPECT_EQ(Audio_Calls(), std::vector<std::string>{"stop_music"});

    Clear_Audio_Calls();
    ASSERT_TRUE(Activate(qv::ss3campaign));
    for (qv::GXWindow* pBar : {&qv::win_S4_WMainTop, &qv::win_S4_WMainBottom, &qv::win_S4_WMainMenu}) {
        EXPECT_FALSE(pBar->Is_Visible());
    }
    EXPECT_FALSE(APP.m_IngameMinimap.Is_Visible());
    EXPECT_EQ(Count_Calls_Starting(Audio_Calls(), "stop_music"), 2) << "leaving, then the campaign's own music";
}

TEST_F(ScreensTest, MusicFollowsTheScreenLeftAndEntered) {
    struct Row {
        qv::CXScreenScene* pFrom;
        qv::CXScreenScene* pTo;
        bool plays;
        bool stops;
    };
    // Leaving gameplay starts the intro music again, entering gameplay stops it, and moving
    // between the main menu and the campaign screen makes no music call of either kind, so the
    // tune runs on.
    const Row rows[] = {
        {&qv::ss4gameplay, &qv::ss2mainmenu, true, true},   {&qv::ss3campaign, &qv::ss2mainmenu, false, false},
        {&qv::ss2mainmenu, &qv::ss3campaign, false, false}, {&qv::ss4gameplay, &qv::ss3campaign, true, true},
        {&qv::ss2mainmenu, &qv::ss4gameplay, false, true},  {&qv::ss3campaign, &qv::ss4gameplay, false, true},
    };
    Leave_Intro();
    EXPECT_EQ(Count_Calls_Starting(Audio_Calls(), "play_music"), 0) << "the main menu entered from the intro";
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.pFrom->Get_ID()) + " to " + std::to_string(row.pTo->Get_ID()));
        // The third row starts on the menu where the second one ended, so no switch is needed
        // there; the other rows first move to their starting screen.
        if (!row.pFrom->Is_Active()) {
            ASSERT_TRUE(Activate(*row.pFrom));
        }
        // Clearing after the move to the starting screen keeps that move's own calls out of the
        // row's result.
        Clear_Audio_Calls();
        ASSERT_TRUE(Activate(*row.pTo));
        const std::vector<std::string> calls = Audio_Calls();
        EXPECT_EQ(Has_Music_Call(kIntroMusic), row.plays);
        if (row.plays) {
            // The play call has to be the last one recorded: a stop is expected in the same
            // change, and coming later it would leave the new screen silent.
            EXPECT_EQ(calls.back(), kIntroMusic);
        }
        EXPECT_EQ(Count_Calls_Starting(calls, "stop_music") > 0, row.stops);
    }
}

TEST_F(ScreensTest, TheMainMenuEmittersAreStartedByNothingAndReleasedByTheirIdsOnLeaving) {
    qv::CXParticleSystemHandler& particles = qv::rootInternal.Get_ParticleSystemHandler();
    Leave_Intro();
    // The release count is compared with this starting value, not with zero, so releases made
    // before this point do not matter.
    const int released = particles.Get_Released_Count();
    ASSERT_TRUE(Activate(qv::ss3campaign));
    EXPECT_EQ(particles.Get_Released_Count(), released) << "no emitter was ever made";
    EXPECT_EQ(particles.Get_Created_Count(), 0);

    ASSERT_TRUE(Activate(qv::ss2mainmenu));
    // The emitters are started by hand, since the checks above show that entering the menu creates
    // none.
    APP.Start_ParticleSystems_On_ss2_Activation();
    EXPECT_TRUE(APP.m_ParticlesRunning);
    struct Row {
        qv::CXID id;
        int kind, z;
        float x, y, rate, scale;
    };
    // The rows copy the ids once the emitters are running; the copies are used again after the
    // screen is left, to show that these same emitters can no longer be found.
    const Row rows[] = {
        {APP.m_IDParticleSmoke, qv::CXParticleSystem::C_Kind_Smoke, 10, 500.0f, 368.0f, 2.0f, 0.4f},
        {APP.m_IDParticleFire, qv::CXParticleSystem::C_Kind_Fire, 11, 500.0f, 358.0f, 8.0f, 0.25f},
    };
    for (const Row& row : rows) {
        const qv::CXParticleSystem* pEmitter = particles.Get_ParticleSystem_Pointer(row.id);
        ASSERT_NE(pEmitter, nullptr);
        EXPECT_EQ(pEmitter->Get_Kind(), row.kind);
        EXPECT_EQ(pEmitter->Get_Layer(), 1);
        EXPECT_EQ(pEmitter->Get_Lifetime(), qv::CXParticleSystem::C_Endless);
        const stage::ParticleSystem* pNode = pEmitter->Get_Emitter_Node();
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->local_z(), row.z);
        EXPECT_EQ(pNode->position().x, row.x);
        EXPECT_EQ(pNode->position().y, row.y);
        EXPECT_EQ(pNode->emission_rate(), row.rate);
        EXPECT_FLOAT_EQ(pNode->scale(), row.scale);
    }
    ASSERT_TRUE(Activate(qv::ss3campaign));
    EXPECT_FALSE(APP.m_ParticlesRunning);
    // One release is expected for each of the two rows, smoke and fire.
    EXPECT_EQ(particles.Get_Released_Count(), released + 2);
    for (const Row& row : rows) EXPECT_EQ(particles.Get_ParticleSystem_Pointer(row.id), nullptr);
}

TEST_F(ScreensTest, TheInfoTextsShowTheDebugLinesOnlyWhileExtendedLoggingIsOn) {
    Leave_Intro();
    qv::rootInternal.m_DebugText[0] = "size:3";
    // The frame rate is read once, and the rows call the update directly without stepping a frame,
    // so the text to compare with stays the same.
    const std::string fps = qv::CXString(qv::rootInternal.Get_FPS()).Get_Std_String();
    ASSERT_NE(APP.worldmapHexa001, nullptr);
    const qv::CXRowCol tile = APP.worldmapHexa001->Get_Active_Tile();
    const std::string at = std::to_string(tile.row) + "/" + std::to_string(tile.col) + "\n";
    struct Row {
        bool extended, showFps;
        std::string debug, fps;
    };
    // With extended logging on, the frame rate appears even though its own switch is off, and it
    // gains a line end. The debug text lists the active tile, two counters, the line set above and
    // four empty lines.
    const Row rows[] = {
        {false, false, "", ""},
        {false, true, "", fps},
        {true, false, at + "nT: 0\npMode: 0\nsize:3\n\n\n\n\n", fps + "\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.extended) + "/" + std::to_string(row.showFps));
        APP.m_ShowFPS = row.showFps;
        {
            // The scope object lives in this inner block, so extended logging covers just the
            // update call and is over before the labels are compared and the next row begins.
            std::optional<qv::CXExtendedLoggingScope> scope;
            if (row.extended) scope.emplace();
            APP.Update_Info_Texts();
        }
        EXPECT_EQ(qv::tn_Label_info_S2_01.Get_String().Get_Std_String(), row.debug);
        EXPECT_EQ(qv::tn_Label_info_S4_01.Get_String().Get_Std_String(), row.debug);
        EXPECT_EQ(qv::tn_Label_info_S4_02.Get_String().Get_Std_String(), row.fps);
    }
    // The frame update writes them every frame: the build's greeting is gone.
    APP.m_ShowFPS = false;
    // The last row left debug lines in this label, so finding it empty shows that the frame itself
    // rewrote the text with logging off.
    Step_Milliseconds(16);
    EXPECT_EQ(qv::tn_Label_info_S2_01.Get_String().Get_Std_String(), "");
}

TEST_F(ScreensTest, AStartAfterAnEndInTheSameProcessBuildsTheWindowsAgain) {
    ASSERT_TRUE(Relaunch());
    // The list type is spelled out because the addresses have different widget types, and a plain
    // braced list could not settle on one.
    for (const qv::GXBase* pWidget : std::initializer_list<const qv::GXBase*>{
             &qv::win_S2_01, &qv::btn_S2_W01_ContinueGame, &qv::label_S2_WGameInfo_Right, &qv::win_S4_WMainMenu}) {
        EXPECT_TRUE(pWidget->Is_Ready_To_Use());
    }
    Leave_Intro();
    // The label is correct after the second start as well: two owned entries, with nothing added
    // for earlier scenarios.
    EXPECT_EQ(qv::label_S2_WGameInfo_Right.Get_Text().Get_Std_String(), "2 of 280 provinces");
}

}  // namespace
}  // namespace app_test
