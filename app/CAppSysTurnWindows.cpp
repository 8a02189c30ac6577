// The information windows of a turn and a scenario: start of turn, income, objectives,
// overview and difficulty, the window groups around a computer turn and the confirm windows;
// and what the scenario start and the turn flow show in the bars.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameHandler.h"

namespace qv {
namespace {

// Also the fallback name colour on the main bar when the player id is not valid.
constexpr CXColor3B kWhite{255, 255, 255};
constexpr CXColor3B kVictoryConditionColor{200, 255, 255};
// Only printed in the income window. The settlement and total figures come from
// PlayerIncomeHandler, so a change here alters the text and not the gold that is computed there.
constexpr float kGeneralIncome = 65.0f;
constexpr CXPoint kScenarioMapPoint{10.0f, 10.0f};
// Shared by the start of turn and the scenario overview; the scenario completed window passes its
// own smaller scale of 0.8.
constexpr float kScenarioMapScale_Turn = 0.9f;
constexpr CXPoint kOverviewDifficultyPoint{534.0f, 366.0f};
constexpr CXPoint kCompletedDifficultyPoint{350.0f, 356.0f};
constexpr CXPoint kObjectivesInCompletedOffset{20.0f, 94.0f};

// Makes the window the active one through the GUI handler. When a caller opens several in a row,
// the last call decides which one ends up active.
void Open(GXWindow& window) { rootInternal.Get_GUIHandler().Set_Active_Window(&window, true); }

// Takes pointers because an initializer list cannot hold references. Each pointer is dereferenced
// without a check, so null must not be passed.
void Hide(std::initializer_list<GXWindow*> windows) {
    for (GXWindow* pWindow : windows) pWindow->Set_Visible(false);
}

// Enabled and visible change together, so a button hidden through this helper is also disabled.
void Show_Button(GXButton& button, bool shown) {
    button.Set_Enabled(shown);
    button.Set_Visible(shown);
}

// The minimap's viewport rectangle is read at the moment of the call and handed over before the
// map becomes visible. Moving the view later does not reach the map through this function.
void Show_Scenario_Map(float scale) {
    CXIngameScenarioMap& map = APP.m_IngameScenarioMap;
    map.On_Show_Event(kScenarioMapPoint, APP.m_IngameMinimap.Get_Viewport_Rect(), scale);
    map.Set_Visible(true);
}

// The war a computer player declared during the computer turns, shown once.
void Show_Pending_War_Message() {
    // The declarer is read before the reset below. Clearing the flag is what keeps a second call
    // from showing the same message again, and 1 is the resting value that Hide_WStartTurnInfo
    // restores too.
    if (APP.m_WarMessage_Pending) Computer_Turn_Show_War_Message(APP.m_WarMessage_Declarer);
    APP.m_WarMessage_Pending = false;
    APP.m_WarMessage_Declarer = 1;
}

}  // namespace

void Enable_MainMenu_NextUnit_Button() { btn_S4_WMainMenu_01.Set_Enabled(true); }

void Show_Turn_Number_On_Main_Bar(int turn) { label_S4_WMainTop_Turns.Set_Text(CXString(turn)); }

// Checks the id once and uses the result for all three widgets, so display data is never looked up
// for an invalid id. Such an id gives shield cell 0, an empty name and white text.
void Show_Player_On_Main_Bar(POID player) {
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    const bool known = Is_Valid_POID(player);
    img_S4_WMainTop_PlayerInfo.Set_Texture_Rect_Index(known ? display.Get_Player_Shield_TexCell_Index(player) : 0);
    label_S4_WMainTop_PlayerName.Set_Text(known ? display.Get_Player_Name(player) : CXString());
    label_S4_WMainTop_PlayerName.Set_Color(known ? display.Get_Player_Color(player) : kWhite);
}

void Show_Gold_And_Points_On_Main_Bar(bool visible) {
    img_S4_WMainTop_Gold.Set_Visible(visible);
    label_S4_WMainTop_Gold.Set_Visible(visible);
    img_S4_WMainTop_Points.Set_Visible(visible);
    label_S4_WMainTop_Points.Set_Visible(visible);
}

void Open_Main_Menu_Window() {
    win_S2_01.Set_Visible(true);
    Open(win_S2_01);
}

bool Is_Outcome_Window_Visible() { return win_S4_WGameOver.Is_Visible() || win_S4_WScenarioCompleted.Is_Visible(); }

// Hides just these three windows. Unlike Hide_WStartTurnInfo it leaves the scenario map, the war
// message and the main menu as they are.
void Hide_Start_Of_Turn_Set() { Hide({&win_S4_WIncomeInfo, &win_S4_WScenarioObjectives, &win_S4_WStartTurnInfo}); }

// Reads m_HumanIncome_Turn as it was last stored and computes nothing, whereas Prepare__IncomeInfo
// asks the income handler afresh.
void CAppSys::Prepare__WStartTurnInfo() {
    btn_S4_WMainMenu_01.Set_Enabled(true);
    img_S4_WStartTurnInfo__TribeCouncil.Set_Texture_Rect_Index(m_HumanPlayer);
    // The emblem sheet advances two cells per player, so player 3 gets cell 6, while the council
    // picture above uses the player number directly.
    img_S4_WStartTurnInfo__PlayerEmblem_01.Set_Texture_Rect_Index(m_HumanPlayer * 2);
    label_S4_WStartTurnInfo__Gold.Set_Text(CXString("+") + CXString(m_HumanIncome_Turn));
}

// Combines two sources: the gold figures come from the income handler, the settlement and ruin
// counts from the building lists. Ruins are counted separately and are not part of the settlement
// number.
void CAppSys::Prepare__IncomeInfo() {
    const CGoldIncomeData income = root.PlayerIncomeHandler.Get_Human_Player_Gold(m_HumanPlayer, m_GamePlayData);
    const CXGameHandler& game = root.GameHandler;
    const int settlements = static_cast<int>(game.Get_BuildingList_Not_Ruins(m_HumanPlayer).size());
    const int ruins = static_cast<int>(game.Get_BuildingList_Ruins(m_HumanPlayer).size());
    label_S4_WIncomeInfo_nSettlements.Set_Text(CXString("Settlements: ") + CXString(settlements));
    label_S4_WIncomeInfo_nRuins.Set_Text(CXString("Ruins: ") + CXString(ruins) + "  to rebuild");
    label_S4_WIncomeInfo_GeneralIncome.Set_Text(CXString("General income: +") + CXString(kGeneralIncome));
    // The cast drops any fraction before printing, so 12.8 would appear as 12. The total is cut in
    // the same way on its own, not summed from the printed parts.
    label_S4_WIncomeInfo_SettlementIncome.Set_Text(CXString("Settlement income: +") +
                                                   CXString(static_cast<int>(income.m_Settlements)));
    label_S4_WIncomeInfo_TotalIncome.Set_Text(CXString("Total: +") + CXString(static_cast<int>(income.m_Total)));
}

// Fills the objectives labels for the stored campaign and scenario. Both lookups come before the
// first label is written, so a false result means the labels still hold their earlier texts.
bool CAppSys::Prepare__WScenarioObjectives() {
    const int campaign = Get_Value__SDX_campaign();
    const int scenario = Get_Value__SDX_scenario();
    if (root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign) == nullptr) return false;
    const CXGScenario* pScenario = root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario);
    if (pScenario == nullptr) return false;
    // Scenario ids start at 0 and the text at 1, so id 2 reads "Scenario 3".
    label_S4_WScenarioObjectives__Mission.Set_Text(CXString("Scenario ") + CXString(scenario + 1) + " of " + "4");
    label_S4_WScenarioObjectives__PrimVicCondition.Set_Text("Victory Condition:");
    label_S4_WScenarioObjectives__PrimVicCondition.Set_Color(kVictoryConditionColor);
    // Get_BuildingList is used here, not the ruins or not-ruins list of the income window. The
    // count is taken now, so the text must be prepared again after a building changes hands.
    const int owned = static_cast<int>(root.GameHandler.Get_BuildingList(m_HumanPlayer).size());
    label_S4_WScenarioObjectives__PVC_01.Set_Text(CXString("Control ") + CXString(pScenario->m_VictoryThreshold) +
                                                 " provinces\n" + "You control: " + CXString(owned));
    return true;
}

// All texts are filled before the windows are opened. The human player, the stored income and the
// campaign values must therefore be up to date before this call.
void CAppSys::Show_WStartTurnInfo() {
    Prepare__WStartTurnInfo();
    Prepare__WScenarioObjectives();
    Prepare__IncomeInfo();
    Show_Scenario_Map(kScenarioMapScale_Turn);
    Open(win_S4_WStartTurnInfo);
    Open(win_S4_WScenarioObjectives);
    Open(win_S4_WIncomeInfo);
    Computer_Turn_Event_WStartNewTurn_Show();
}

// Ends the start of turn display and returns control to the main menu window. Messages from the
// computer turn are settled first, then the map and windows go, and the tutorial window is asked
// for last, once the main menu is open.
void CAppSys::Hide_WStartTurnInfo() {
    Hide_Computer_Turn_Message_Box();
    // The pending flag is consumed only when a war message box exists. Without one, flag and
    // declarer survive this call and Show_Pending_War_Message can still use them when the overview
    // closes.
    if (Exists_War_Message_Box()) {
        if (m_WarMessage_Pending) {
            Computer_Turn_Show_War_Message(m_WarMessage_Declarer);
        } else {
            Computer_Turn_Hide_War_Message();
        }
        m_WarMessage_Pending = false;
        m_WarMessage_Declarer = 1;
    }
    m_IngameScenarioMap.Set_Visible(false);
    Hide({&win_S4_WMainMenuConcealer, &win_S4_WIncomeInfo, &win_S4_WScenarioObjectives});
    win_S4_WMainBottom.Set_Visible(true);
    win_S4_WStartTurnInfo.Set_Visible(false);
    Open(win_S4_WMainMenu);
    Tutorial_Show_Tutorial_Window();
}

// Serves two situations with one window: the start of a scenario and a look at the overview during
// play. Objectives and income windows are shared with the start of turn, so their texts are
// prepared again here.
void CAppSys::Show_WScenarioOverview_And_Set_Data() {
    // A nonzero stored value selects the Continue button, zero selects Close. The two calls below
    // use opposite conditions, so exactly one of the buttons is usable.
    const bool justStarted = Get_Value__SDX_adjustableUnitsModifyWindow() != 0;
    Prepare__WScenarioObjectives();
    Prepare__IncomeInfo();
    Show_Scenario_Map(kScenarioMapScale_Turn);
    win_S4_WScenarioOverview.Set_Visible(true);
    Open(win_S4_WScenarioOverview);
    Show_Button(btn_S4_WScenarioOverview__Continue, justStarted);
    Show_Button(btn_S4_WScenarioOverview__Close, !justStarted);
    win_S4_WIncomeInfo.Set_Visible(true);
    Open(win_S4_WIncomeInfo);
    win_S4_WScenarioObjectives.Set_Visible(true);
    Open(win_S4_WScenarioObjectives);
    Show_WDifficulty_And_Set_Data(Get_Value__SDX_difficulty(), kOverviewDifficultyPoint);
    // The popup stays away while the overview is open, because Update_GUI_Object_Visibility does
    // not want it as long as the objectives window is visible.
    win_S4_WGameObjectPopup.Set_Visible(false);
    // Paired with the unpause in Hide_WScenarioOverview_And_Set_Data; closing the overview by
    // another path has to resume the ambience itself.
    root.AmbientSFXSystem.BaseGroup_Pause();
}

void CAppSys::Hide_WScenarioOverview_And_Set_Data() {
    win_S4_WMainMenuConcealer.Set_Visible(false);
    m_IngameScenarioMap.On_Hide_Event();
    m_IngameScenarioMap.Set_Visible(false);
    Hide_WDifficulty_And_Set_Data();
    Hide({&win_S4_WScenarioOverview, &win_S4_WScenarioObjectives, &win_S4_WIncomeInfo});
    win_S4_WMainMenu.Set_Visible(true);
    root.AmbientSFXSystem.BaseGroup_Unpause();
    // Comes last, so a war message held back until now appears after the overview windows are
    // hidden.
    Show_Pending_War_Message();
}

// The one difficulty window is shared by the overview and the completed window, which is why the
// caller supplies the position.
void CAppSys::Show_WDifficulty_And_Set_Data(int difficulty, const CXPoint& position) {
    // An unknown difficulty keeps the previous label text, but the window is still moved and
    // opened. A known level with index 1 reads as its name followed by "(2/4)".
    if (const CXDifficultyLevel* pLevel = root.DifficultyHandler.Get_DifficultyLevel_Pointer(difficulty)) {
        label_S4_WDifficulty_Current.Set_Text(pLevel->m_Name + " (" + CXString(pLevel->m_Index + 1) + "/" + "4" + ")");
    }
    win_S4_WDifficulty.Set_Screen_Position(position);
    Open(win_S4_WDifficulty);
}

void CAppSys::Hide_WDifficulty_And_Set_Data() { win_S4_WDifficulty.Set_Visible(false); }

// Clears the gameplay screen before the computer players move. A new gameplay window that must not
// stay open during their turns has to be added to these lists; some entries are also covered by
// Hide__Confirm_Windows, which does no harm since hiding is repeatable.
void CAppSys::Hide_Before_AI_Gameplay_ss4gameplay_Windows() {
    Hide({&win_S4_WMainMenu, &win_S4_WDoBattle, &win_S4_WDoBattleInfo, &win_S4_WBattleBonusInfoAttacker,
          &win_S4_WBattleBonusInfoDefender, &win_S4_WBuildingInfo, &win_S4_WBuildingRuinInfo, &win_S4_WBuildUnit,
          &win_S4_WGameObjectActivationChoice, &win_S4_WBuildingTakeConfirm, &win_S4_WBuildingTakeConfirmAdvisor,
          &win_S4_WMenu, &win_S4_WBuildingConqueredNew, &win_S4_WDiplomacy, &win_S4_WDiplomacyConfirm_YourAction,
          &win_S4_WDiplomacyMessage});
    Hide__Confirm_Windows();
    Hide({&win_S4_WCompensationWar, &win_S4_WIncomeInfo, &win_S4_WScenarioObjectives,
          &win_S4_WScenarioObjectivesCompleted, &win_S4_WScenarioOverview, &win_S4_WGameObjectPopup,
          &win_S4_WHealUnit_EXP, &win_S4_WHealUnit_REC, &win_S4_WEndTurnConfirm, &win_S4_WStartTurnInfo,
          &win_S4_WStartScnUnitsModify, &win_S4_WUnitScnTrans, &win_S4_WHandlerTutorTipShow, &win_S4_WTutorTip});
    Tutorial_Hide_Tip();
    m_IngameScenarioMap.Set_Visible(false);
    m_aiGFXRenderer.TopBarProgress__Set_Visible(false);
}

// Brings back only the main menu window. The others hidden before the computer turn stay closed
// until their own events open them.
void CAppSys::Show_After_AI_Gameplay_ss4gameplay_Windows() {
    win_S4_WMainMenu.Set_Visible(true);
    Open(win_S4_WMainMenu);
}

// Shared by the game menu, the computer turn and the completed window, so a question left open
// cannot remain on top of a new state.
void CAppSys::Hide__Confirm_Windows() {
    Hide({&win_S4_WEndTurnConfirm, &win_S4_WTutorTipDisableConfirm, &win_S4_WMenuConfirm_RestartScenario,
          &win_S4_WMenuConfirm_RestartTipSystem, &win_S4_WDiplomacyConfirm_YourAction, &win_S4_WDiplomacyMessage});
}

void CAppSys::Prepare_And_Open__WScenarioObjectivesCompleted() {
    Prepare__WScenarioObjectives();
    win_S4_WScenarioObjectivesCompleted.Set_Visible(true);
    Open(win_S4_WScenarioObjectivesCompleted);
    // The objectives window is placed relative to the completed window. With that one at (100, 50)
    // it goes to (120, 144).
    const CXPoint at = win_S4_WScenarioObjectivesCompleted.Get_Screen_Position();
    win_S4_WScenarioObjectives.Set_Screen_Position(
        CXPoint(at.x + kObjectivesInCompletedOffset.x, at.y + kObjectivesInCompletedOffset.y));
    win_S4_WScenarioObjectives.Set_Visible(true);
    Open(win_S4_WScenarioObjectives);
}

// Every objective tile must hold a building friendly to the human player; the first one that does
// not ends the check. An unknown campaign or scenario gives false, but a scenario with an empty
// objective list gives true.
bool CAppSys::Is_Scenario_Objectives_Completed(int campaign, int scenario) const {
    if (root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign) == nullptr) return false;
    const CXGScenario* pScenario = root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario);
    if (pScenario == nullptr) return false;
    for (const CXGScenarioObjective& objective : pScenario->m_Objectives) {
        const CXRowCol tile(objective.m_TargetRow, objective.m_TargetCol);
        if (!root.GameHandler.Is_Friendly_GameBuilding_Present_At_Tile(tile, m_HumanPlayer)) return false;
    }
    return true;
}

// The last three parameters are unnamed and have no effect. The score text depends on the current
// turn, so the window has to be prepared before the game is ended.
void CAppSys::Prepare_And_Open__ScenarioCompleted_Window(int campaign, int scenario, int difficulty, int, int, int) {
    label_S4_WScenarioCompleted__Score.Set_Text(
        root.GameServiceHelper.Prepare__Show_WScenarioCompleted_Text(root.GameHandler.Get_Turn()));
    Hide({&win_S4_WStartTurnInfo, &win_S4_WMenu, &win_S4_WBuildingConqueredNew});
    Hide__Confirm_Windows();
    win_S4_WScenarioCompleted.Set_Visible(true);
    Open(win_S4_WScenarioCompleted);
    Show_WDifficulty_And_Set_Data(difficulty, kCompletedDifficultyPoint);
    Show_Scenario_Map(0.8f);
    // Headline and name are looked up separately. If either lookup fails, that label keeps its old
    // text and the window still opens.
    if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign)) {
        label_S4_WScenarioCompleted__BigHeadline.Set_Text(CXString("SUCCESS\n") + "Scenario " + CXString(scenario + 1) +
                                                          " of " + CXString(pCampaign->m_NumofScenarios));
    }
    if (const CXGScenario* pScenario = root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario)) {
        label_S4_WScenarioCompleted__Name.Set_Text(pScenario->m_Name);
    }
    root.AmbientSFXSystem.BaseGroup_Pause();
}

}  // namespace qv
