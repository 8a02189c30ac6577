/*
 * Sets up and switches the four screens: intro, main menu, campaign and gameplay. Each builds its
 * windows once in Initialize, then shows or hides things as it is activated and deactivated. The
 * screen handler's previous screen decides whether the intro music has to start, since gameplay
 * stops all music on entering and on leaving. Window tables let gameplay reset its many popups in
 * a fixed order. The menu and campaign screens read the stored SDX values to offer a running game
 * and to show its progress.
 */
#include "app/CSSScreens.h"

#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbackForm.h"
#include "app/QVWindowBuild.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaign.h"
#include "game/CXGCampaignHandler.h"

namespace qv {
namespace {

constexpr CXColor3B C_Continue_Ongoing_Color{150, 255, 150};
constexpr CXColor3B C_Continue_None_Color{90, 195, 90};
// Only the figure shown after "of" in the main menu; the count before it is not limited by it.
constexpr int C_Total_Provinces = 280;

// Hidden on entering the gameplay screen, in this order.
GXWindow* const kGameplayTransientWindows[] = {
    &win_S4_WDoBattle,
    &win_S4_WDoBattleInfo,
    &win_S4_WBattleBonusInfoAttacker,
    &win_S4_WBattleBonusInfoDefender,
    &win_S4_WBuildingInfo,
    &win_S4_WBuildingRuinInfo,
    &win_S4_WBuildUnit,
    &win_S4_WGameObjectActivationChoice,
    &win_S4_WBuildingTakeConfirm,
    &win_S4_WBuildingTakeConfirmAdvisor,
    &win_S4_WMenu,
    &win_S4_WBuildingConqueredNew,
    &win_S4_WDiplomacy,
    &win_S4_WDiplomacyConfirm_YourAction,
    &win_S4_WDiplomacyMessage,
    &win_S4_WDiplomacyMessageAIplay,
    &win_S4_WMenuConfirm_RestartScenario,
    &win_S4_WMenuConfirm_RestartTipSystem,
    &win_S4_WTutorTipDisableConfirm,
    &win_S4_WCompensationWar,
    &win_S4_WIncomeInfo,
    &win_S4_WScenarioObjectives,
    &win_S4_WScenarioObjectivesCompleted,
    &win_S4_WScenarioOverview,
    &win_S4_WGameObjectPopup,
    &win_S4_WHealUnit_EXP,
    &win_S4_WEndTurnConfirm,
    &win_S4_WStartTurnInfo,
    &win_S4_WStartScnUnitsModify,
    &win_S4_WUnitScnTrans,
    &win_S4_WGameOver,
    &win_S4_WScenarioCompleted,
    &win_S4_WCampaignCompleted,
    &win_S4_WDifficulty,
    &win_S4_WHandlerTutorTipShow,
    &win_S4_WTutorTip,
};

// On leaving, these three are hidden right after the conquest window instead.
GXWindow* const kGameplayMenuConfirms[] = {
    &win_S4_WMenuConfirm_RestartScenario,
    &win_S4_WMenuConfirm_RestartTipSystem,
    &win_S4_WTutorTipDisableConfirm,
};

GXWindow* const kGameplayTutorWindows[] = {
    &win_S4_WMenuTutor,
    &win_S4_WTopbarTutor,
    &win_S4_WCloseMenuTutorTopbarTutor,
    &win_S4_WTestAI,
};

GXWindow* const kGameplayBars[] = {&win_S4_WMainTop, &win_S4_WMainBottom, &win_S4_WMainMenu};

// The array length is deduced from the argument, so a table can grow without any change here. It
// needs a real array, not a pointer to one, and entries must not be null.
template <std::size_t N>
void Hide_All(GXWindow* const (&windows)[N]) {
    for (GXWindow* pWindow : windows) pWindow->Set_Visible(false);
}

bool Is_Menu_Confirm(const GXWindow* pWindow) {
    for (const GXWindow* pConfirm : kGameplayMenuConfirms) {
        if (pConfirm == pWindow) return true;
    }
    return false;
}

// Walks the same table as on entering but moves the three confirm windows forward to just after
// the conquest window. They are skipped at their own place, so each is hidden once.
void Hide_Transient_Windows_On_Leaving() {
    for (GXWindow* pWindow : kGameplayTransientWindows) {
        if (Is_Menu_Confirm(pWindow)) continue;
        pWindow->Set_Visible(false);
        if (pWindow == &win_S4_WBuildingConqueredNew) Hide_All(kGameplayMenuConfirms);
    }
}

void Show_Sprite(CXSprite* pSprite) {
    if (pSprite != nullptr) pSprite->Set_Visible(true);
}

void Play_Intro_Music() { rootInternal.Get_SoundHandler().Play_Music(IDSound_background_Intro, true); }

// Compares with the screen shown before the current one. It is meant for activation handlers,
// which use it to tell whether music should already be playing.
bool Was_Left(const CXScreenScene& screen) {
    return rootInternal.Get_ScreenSceneHandler().Get_Previous_ScreenScene_ID() == screen.Get_ID();
}

// The diplomacy box clears its list as it hides.
void Hide_Message_Boxes() {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Hide(true);
    if (pLayerSS4_MsgBoxAIMsgWar != nullptr) pLayerSS4_MsgBoxAIMsgWar->Hide();
}

void Hide_Tutorial() {
    root.TutorTipSystem.Hide_Tip();
    Hide_All(kGameplayTutorWindows);
}

// "0" counts as one province, as every entry does.
int Count_Empire_Provinces(const CXString& owned, int scenario) {
    // One entry per comma-separated item, plus 70 for each scenario number from 1 to 3: "3,7,12"
    // in scenario 2 gives 3 + 140 = 143. Any other scenario adds nothing.
    int count = static_cast<int>(owned.GetAsStringArray(',').size());
    if (scenario >= 1 && scenario <= 3) count += 70 * scenario;
    return count;
}

void Offer_Button(GXButton& button, bool offered) {
    button.Set_Enabled(offered);
    button.Set_Visible(offered);
}

void Fill_Briefing(int campaign, int scenario) {
    const CXGScenario* pScenario = root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario);
    // An unknown scenario leaves the labels with whatever text they had.
    if (pScenario == nullptr) return;
    label_S3_W02_Breif_Headline.Set_Text(pScenario->m_Name);
    // The briefing is one string with '#' between paragraphs. The window has two labels, so
    // anything after the second paragraph isn't shown.
    const CXStringArray paragraphs = pScenario->m_Briefing.GetAsStringArray('#');
    label_S3_W03_Brief_PAF1.Set_Text(paragraphs.Get_Element(0));
    label_S3_W03_Brief_PAF2.Set_Text(paragraphs.Get_Element(1));
}

}  // namespace

void Helper__CallBack_GUI___ss2mainmenu__Set_ContinueGame_Button() {
    // Campaign, scenario and autosave values together decide whether there is a game to continue.
    // The button stays visible either way and only its state and text colour change.
    const bool ongoing = CAppSys::Is_Game_Ongoing(CAppSys::Get_Value__SDX_campaign(), CAppSys::Get_Value__SDX_scenario(),
                                                  CAppSys::Get_Value__SDX_autosave());
    btn_S2_W01_ContinueGame.Set_Enabled(ongoing);
    btn_S2_W01_ContinueGame.Set_Text_Color(ongoing ? C_Continue_Ongoing_Color : C_Continue_None_Color);
}

bool CSS1intro::Initialize() {
    Build_Windows_ss1intro();
    return true;
}

void CSS1intro::On_Event_Activate() {
    APP.m_IntroTime = 0.0f;
    Show_Sprite(pSprite_back_S1_com);
}

void CSS1intro::On_Event_Deactivate() { APP.Stop_INTRO_On_ss1_GamenameImage(); }

void CSS1intro::On_Touches_End(const SXInputTouchEvent&) {
    // A touch that arrives when the intro is not the active screen must not switch screens again.
    if (!Is_Active()) return;
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss2mainmenu);
    APP.m_gzMapHandler.Event_SS1_to_SS2();
}

bool CSS2mainmenu::Initialize() {
    Build_Windows_ss2mainmenu();
    return true;
}

void CSS2mainmenu::On_Event_Activate() {
    // Coming from the intro or the campaign screen the music is left alone, so it doesn't start
    // over; from anywhere else it is started.
    if (!Was_Left(ss1intro) && !Was_Left(ss3campaign)) Play_Intro_Music();
    for (CXSprite* pSprite : {pSprite_back_S2_map, pSprite_back_S2_topbar_01, pSprite_back_S2_topbar_02_left,
                              pSprite_back_S2_topbar_02_right, pSprite_back_S2_topbar_03}) {
        Show_Sprite(pSprite);
    }
    win_S2_01.Set_Visible(true);
    win_S2_WGameInfo.Set_Visible(true);
    Helper__CallBack_GUI___ss2mainmenu__Set_ContinueGame_Button();
    GUI_Set_Active_Window(&win_S2_01);
    GUI_Set_Active_Window(&win_S2_WGameInfo);
    win_S2_WHighscore.Set_Visible(false);
    // Starts from the number and appends the rest, giving for example "143 of 280 provinces".
    CXString empire(Count_Empire_Provinces(CAppSys::Get_Value__SDX_gzOwn(), CAppSys::Get_Value__SDX_scenario()));
    empire += " of ";
    empire += C_Total_Provinces;
    empire += " provinces";
    label_S2_WGameInfo_Right.Set_Text(empire);
}

void CSS2mainmenu::On_Event_Deactivate() { APP.Stop_ParticleSystems_On_ss2_Deactivation(); }

bool CSS3campaign::Initialize() {
    Build_Windows_ss3campaign();
    return true;
}

void CSS3campaign::On_Event_Activate() {
    APP.m_CampaignInfoRenderer.Set_Visible(true);
    // Gameplay stops the music on leaving, so it must be started again here; coming from the main
    // menu it is left as it is.
    if (Was_Left(ss4gameplay)) Play_Intro_Music();
    win_S3_WNewGameSettings.Set_Visible(false);
    win_S3_WNewGameSettings_WSubA.Set_Visible(false);
    // Both the stored briefing value and the continue mode must be 1. Only then do campaign and
    // scenario come from the stored game; otherwise it is the chosen new campaign with scenario 0.
    const bool continuing = CAppSys::Get_Value__SDX_onCampaignBriefing() == 1 && APP.m_Campaign_Continue_Mode == 1;
    const int campaign = continuing ? CAppSys::Get_Value__SDX_campaign() : APP.m_NewGame_Campaign;
    const int scenario = continuing ? CAppSys::Get_Value__SDX_scenario() : 0;
    // Both lie on one place: hide the one not offered first.
    Offer_Button(continuing ? btn_S3_W01_NewGameContinue : btn_S3_W01_BriefingOngoingGameContinue, false);
    Offer_Button(continuing ? btn_S3_W01_BriefingOngoingGameContinue : btn_S3_W01_NewGameContinue, true);
    Fill_Briefing(campaign, scenario);
}

void CSS3campaign::On_Event_Deactivate() { APP.m_CampaignInfoRenderer.Set_Visible(false); }

bool CSS4gameplay::Initialize() {
    Build_Windows_ss4gameplay();
    return true;
}

void CSS4gameplay::On_Event_Activate() {
    Hide_Message_Boxes();
    APP.m_IngameMinimap.Set_Visible(true);
    APP.m_IngameScenarioMap.Set_Visible(false);
    APP.m_UnitsModifySystem.Set_Visible(false);
    APP.m_UnitScenarioTrans.Set_Visible(false);
    // All popups are hidden before the bars are shown and the main menu is made active, so the
    // screen starts clean whatever was open last time.
    Hide_All(kGameplayTransientWindows);
    Hide_Tutorial();
    for (GXWindow* pBar : kGameplayBars) pBar->Set_Visible(true);
    win_S4_WMainMenuConcealer.Set_Visible(false);
    GUI_Set_Active_Window(&win_S4_WMainMenu);
    rootInternal.Get_SoundHandler().Stop_Music();
}

void CSS4gameplay::On_Event_Deactivate() {
    // Leaving hides the bars as well as the popups, since these windows belong to gameplay and
    // would otherwise stay visible over the next screen.
    Hide_Message_Boxes();
    APP.m_IngameMinimap.Set_Visible(false);
    APP.m_IngameScenarioMap.Set_Visible(false);
    Hide_All(kGameplayBars);
    win_S4_WMainMenuConcealer.Set_Visible(false);
    Hide_Transient_Windows_On_Leaving();
    Hide_Tutorial();
    APP.m_IngameScenarioMap.Set_Visible(false);
    APP.m_aiGFXRenderer.TopBarProgress__Set_Visible(false);
    rootInternal.Get_SoundHandler().Stop_Music();
}

}  // namespace qv
