// The information windows of a turn on the first scenario: start of turn, income, objectives,
// overview, difficulty and the end-turn confirm, their texts and which buttons they offer.
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "tests/app/turn_fixture.h"

namespace app_test {
namespace {

using qv::APP;
using qv::GOID;
using qv::POID;

std::string Text(const qv::GXLabel& label) { return label.Get_Text().Get_Std_String(); }

// A widget is shown when its first element is.
bool Shown(const qv::GXConfigurableParent& widget) {
    // Child 0 stands for the whole widget. One without children gives null here and counts as not
    // shown.
    const qv::GXConfigurable* pElement = widget.Get_Child_By_Index(0);
    return pElement != nullptr && pElement->Is_Visible();
}

const qv::SGUIEventData kTap{};

TEST_F(TurnTest, TheStartOfTurnWindowShowsTheTurnsIncome) {
    ASSERT_TRUE(Start_New_Campaign());
    // Set by hand so that the first text is known: no income is written as "+0", with the sign
    // kept.
    APP.m_HumanIncome_Turn = 0;
    APP.Show_WStartTurnInfo();
    EXPECT_EQ(Text(qv::label_S4_WStartTurnInfo__Gold), "+0");
    EXPECT_TRUE(qv::win_S4_WStartTurnInfo.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WScenarioObjectives.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WIncomeInfo.Is_Visible());
    EXPECT_TRUE(APP.m_IngameScenarioMap.Is_Visible());

    // Starting the turn fills m_HumanIncome_Turn, and showing the window again must replace the
    // "+0" from before. The later check that the income is above zero makes sure the two texts
    // differ.
    APP.Start_Turn_For_Player(APP.m_HumanPlayer);
    APP.Show_WStartTurnInfo();
    EXPECT_EQ(Text(qv::label_S4_WStartTurnInfo__Gold), "+" + std::to_string(APP.m_HumanIncome_Turn));
    EXPECT_GT(APP.m_HumanIncome_Turn, 0);

    // One close takes down the whole set and brings back the bottom bar and the main menu, which
    // the player needs to go on with the turn.
    qv::CallBack_GUI___ss4gameplay__Subwindow_StartTurnInfo_Hide(kTap);
    EXPECT_FALSE(qv::win_S4_WStartTurnInfo.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WIncomeInfo.Is_Visible());
    EXPECT_FALSE(APP.m_IngameScenarioMap.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WMainBottom.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WMainMenu.Is_Visible());
}

TEST_F(TurnTest, TheIncomeWindowTruncatesTheSettlementIncome) {
    ASSERT_TRUE(Start_New_Campaign());
    // Held as a separate copy, so giving settlements away in the loop below cannot change the list
    // being walked.
    const qv::CXList<GOID> settlements = Game().Get_BuildingList(APP.m_HumanPlayer);
    ASSERT_FALSE(settlements.empty());
    // The loop starts at 1 and leaves the human just the first settlement, so the settlement
    // income depends on a single type's value.
    for (std::size_t i = 1; i < settlements.size(); ++i) Game().Get_GameBuilding_By_Index(settlements[i])->m_Owner = 1;
    const int typeID = Game().Get_GameBuilding_By_Index(settlements[0])->m_TypeID;
    // The type handler hands out types as const, so the cast is needed to set a fractional income.
    // The change reaches every building of this type until the old value is put back.
    auto& type = const_cast<qv::CXGameBuildingType&>(
        *qv::root.GameObjectTypeHandler.Get_GameBuildingType_Pointer_By_ID(typeID));
    const float income = type.m_GoldIncome;
    type.m_GoldIncome = 12.7f;

    APP.Prepare__IncomeInfo();
    // The labels are already written, so the shared type can be restored before the checks. An
    // ASSERT between the change and this line would leave 12.7 behind on failure.
    type.m_GoldIncome = income;

    EXPECT_EQ(Text(qv::label_S4_WIncomeInfo_nSettlements), "Settlements: 1");
    EXPECT_EQ(Text(qv::label_S4_WIncomeInfo_GeneralIncome), "General income: +65");
    // 12.7 is cut to 12, not rounded to 13. The total then is 65 + 12 = 77, where rounding would
    // give 78.
    EXPECT_EQ(Text(qv::label_S4_WIncomeInfo_SettlementIncome), "Settlement income: +12");
    EXPECT_EQ(Text(qv::label_S4_WIncomeInfo_TotalIncome), "Total: +77");
}

TEST_F(TurnTest, TheObjectivesCountTheHumansSettlements) {
    ASSERT_TRUE(Start_New_Campaign());
    ASSERT_TRUE(APP.Prepare__WScenarioObjectives());
    const int owned = static_cast<int>(Game().Get_BuildingList(APP.m_HumanPlayer).size());
    // Scenarios are stored counting from 0 and shown counting from 1, so the stored "0" reads as 1
    // of 4.
    EXPECT_EQ(Text(qv::label_S4_WScenarioObjectives__Mission), "Scenario 1 of 4");
    EXPECT_EQ(Text(qv::label_S4_WScenarioObjectives__PrimVicCondition), "Victory Condition:");
    EXPECT_EQ(Text(qv::label_S4_WScenarioObjectives__PVC_01),
              "Control 60 provinces\nYou control: " + std::to_string(owned));
    // With no such scenario the call has to return false before it touches the labels, which is
    // why the old text is still expected.
    Store("scenario", "9");
    EXPECT_FALSE(APP.Prepare__WScenarioObjectives());
    EXPECT_EQ(Text(qv::label_S4_WScenarioObjectives__Mission), "Scenario 1 of 4") << "left as it was";
}

TEST_F(TurnTest, TheOverviewOffersContinueOnlyRightAfterTheStart) {
    // Difficulty counts from 0 as well: 2 is shown as the third of four, "Hard (3/4)".
    ASSERT_TRUE(Start_New_Campaign(2));
    // The start opened it.
    EXPECT_TRUE(qv::win_S4_WScenarioOverview.Is_Visible());
    EXPECT_TRUE(Shown(qv::btn_S4_WScenarioOverview__Continue));
    EXPECT_FALSE(Shown(qv::btn_S4_WScenarioOverview__Close));
    EXPECT_EQ(Text(qv::label_S4_WDifficulty_Current), "Hard (3/4)");
    EXPECT_TRUE(qv::win_S4_WDifficulty.Is_Visible());

    // Closing the overview on turn 1 stores "0" for the setting, and from then on the overview
    // offers Close in place of Continue.
    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(kTap);
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "0");
    EXPECT_FALSE(qv::win_S4_WScenarioOverview.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WDifficulty.Is_Visible());

    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Show(kTap);
    EXPECT_FALSE(Shown(qv::btn_S4_WScenarioOverview__Continue));
    EXPECT_TRUE(Shown(qv::btn_S4_WScenarioOverview__Close));
    EXPECT_TRUE(qv::btn_S4_WScenarioOverview__Close.Is_Enabled());

    // On a later turn the setting stays.
    Store("adjustableUnitsModifyWindow", "1");
    // The setting is put back to "1" first, so the check can tell that closing on turn 2 writes
    // nothing.
    Game().Set_Turn(2);
    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(kTap);
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "1");
}

// Sets the pending war by hand instead of playing computer turns, and follows the flag, not the
// message on the screen. Closing the start-of-turn window must use it up and put the declarer back
// to 1; opening and closing the overview afterwards must not raise it again.
TEST_F(TurnTest, AWarDeclaredInTheComputerTurnsIsShownOnce) {
    ASSERT_TRUE(Start_New_Campaign());
    APP.m_WarMessage_Pending = true;
    APP.m_WarMessage_Declarer = 3;
    APP.Show_WStartTurnInfo();
    APP.Hide_WStartTurnInfo();
    EXPECT_FALSE(APP.m_WarMessage_Pending);
    EXPECT_EQ(APP.m_WarMessage_Declarer, 1);
    APP.Show_WScenarioOverview_And_Set_Data();
    APP.Hide_WScenarioOverview_And_Set_Data();
    EXPECT_FALSE(APP.m_WarMessage_Pending);
}

TEST_F(TurnTest, TheEndTurnConfirmCountsTheUnitsLeftToMove) {
    ASSERT_TRUE(Start_New_Campaign());
    qv::CallBack_GUI___ss4gameplay__End_Turn(kTap);
    // The expected number comes from the running game, so the test does not depend on how many
    // units the scenario gives. It has to be above zero for the button check to mean anything.
    const int left = Game().Get_Numof_GameUnit_Movepoints_Over_Zero(APP.m_HumanPlayer, true);
    ASSERT_GT(left, 0);
    EXPECT_TRUE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WEndTurnConfirm__UnitNotMoved),
              "Units left to move this turn: " + std::to_string(left) + "\n");
    EXPECT_TRUE(qv::btn_S4_WEndTurnConfirm__UnitNotMoved.Is_Enabled());

    // With no move points left, pressing end turn again while the confirm is still open has to
    // write the text afresh and switch off the button.
    for (const GOID id : Game().Get_UnitList(APP.m_HumanPlayer)) Game().Get_GameUnit_By_Index(id)->m_MovePoints = 0;
    qv::CallBack_GUI___ss4gameplay__End_Turn(kTap);
    EXPECT_EQ(Text(qv::label_S4_WEndTurnConfirm__UnitNotMoved), "Units left to move this turn: 0\n");
    EXPECT_FALSE(qv::btn_S4_WEndTurnConfirm__UnitNotMoved.Is_Enabled());

    qv::CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_No(kTap);
    EXPECT_FALSE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    // Answering no closes the window without passing the turn on.
    EXPECT_EQ(APP.m_PlayerInTurn, APP.m_HumanPlayer);
}

TEST_F(TurnTest, TheComputerTurnHidesThePlayWindowsAndTheHumansTurnBringsTheBarBack) {
    // Stored before the campaign starts, so the speed is in place by the time the computer players
    // move.
    Store("aiSpeed", "4");
    ASSERT_TRUE(Start_New_Campaign());
    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(kTap);
    qv::CallBack_GUI___ss4gameplay__End_Turn(kTap);
    qv::CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_Yes(kTap);
    EXPECT_NE(APP.m_PlayerInTurn, APP.m_HumanPlayer);
    for (const qv::GXWindow* pWindow : {&qv::win_S4_WMainMenu, &qv::win_S4_WEndTurnConfirm, &qv::win_S4_WTutorTip,
                                        &qv::win_S4_WScenarioOverview, &qv::win_S4_WIncomeInfo}) {
        EXPECT_FALSE(pWindow->Is_Visible());
    }
    // The top bar keeps the name of the player in turn but hides the gold and points, which are
    // shown again on the human's turn.
    EXPECT_FALSE(Shown(qv::img_S4_WMainTop_Gold));
    EXPECT_FALSE(Shown(qv::label_S4_WMainTop_Points));
    EXPECT_EQ(Text(qv::label_S4_WMainTop_PlayerName),
              APP.m_PlayerDisplay.Get_Player_Name(APP.m_PlayerInTurn).Get_Std_String());

    // A result of 4000 means the human was not reached within the limit, so the test stops there
    // instead of checking windows in the middle of a computer turn.
    ASSERT_LT(Frames_Until_Human_In_Turn(4000), 4000);
    EXPECT_TRUE(qv::win_S4_WMainMenu.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WStartTurnInfo.Is_Visible());
    EXPECT_TRUE(Shown(qv::img_S4_WMainTop_Gold));
    EXPECT_EQ(Text(qv::label_S4_WMainTop_Turns), "2");
    EXPECT_EQ(Text(qv::label_S4_WMainTop_PlayerName), APP.m_PlayerDisplay.Get_Player_Name(APP.m_HumanPlayer).Get_Std_String());
}

TEST_F(TurnTest, ACompletionAtTheConfirmKeepsTheTurnWithTheHuman) {
    ASSERT_TRUE(Start_New_Campaign());
    // Handing over the other players' settlements brings the human past the 60 provinces this
    // scenario asks for.
    for (POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) Hand_Over_Settlements(p, APP.m_HumanPlayer, 100);
    }
    qv::CallBack_GUI___ss4gameplay__End_Turn(kTap);
    // Yes would normally pass the turn to a computer player. The victory has to be noticed first,
    // so the human stays in turn and the completed window opens.
    qv::CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_Yes(kTap);
    EXPECT_EQ(APP.m_PlayerInTurn, APP.m_HumanPlayer);
    EXPECT_FALSE(APP.Is_AI_In_Control());
    EXPECT_TRUE(qv::win_S4_WScenarioCompleted.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__BigHeadline), "SUCCESS\nScenario 1 of 4");
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__Name), "Unite the Tribes");
    EXPECT_EQ(Text(qv::label_S4_WScenarioCompleted__Score), "1 turns");
    // The first of the five entries takes the score, the 1 turn shown in the window; the other
    // four stay 0.
    EXPECT_EQ(Stored("currentScenarioScores"), "1,0,0,0,0");
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(TurnTest, TheObjectivesCompletedWindowNeedsEveryObjectiveHeld) {
    ASSERT_TRUE(Start_New_Campaign());
    const qv::CXGScenario& scenario = *qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(0, 0);
    // With no objectives, "every objective held" could be true from the start, so the false
    // expected next needs at least one.
    ASSERT_FALSE(scenario.m_Objectives.empty());
    EXPECT_FALSE(APP.Is_Scenario_Objectives_Completed(0, 0));
    for (qv::POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) Hand_Over_Settlements(p, APP.m_HumanPlayer, 100);
    }
    EXPECT_TRUE(APP.Is_Scenario_Objectives_Completed(0, 0));
    // Asked while the human holds everything, so false can come only from the missing scenario or
    // campaign. Unknown numbers must count as not completed.
    EXPECT_FALSE(APP.Is_Scenario_Objectives_Completed(0, 9));
    EXPECT_FALSE(APP.Is_Scenario_Objectives_Completed(5, 0));

    APP.Prepare_And_Open__WScenarioObjectivesCompleted();
    EXPECT_TRUE(qv::win_S4_WScenarioObjectivesCompleted.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WScenarioObjectives.Is_Visible());
    const qv::CXPoint at = qv::win_S4_WScenarioObjectivesCompleted.Get_Screen_Position();
    // The objectives window is placed relative to the completed window, 20 to the right and 94 up
    // from its position. Moving one without the other breaks these checks.
    EXPECT_EQ(qv::win_S4_WScenarioObjectives.Get_Screen_Position().x, at.x + 20.0f);
    EXPECT_EQ(qv::win_S4_WScenarioObjectives.Get_Screen_Position().y, at.y + 94.0f);
    // Closing has to hide both windows, since the objectives were opened as part of this one, and
    // give the main menu back.
    qv::CallBack_GUI___ss4gameplay__Subwindow_ScenarioObjectivesCompleted_Hide(kTap);
    EXPECT_FALSE(qv::win_S4_WScenarioObjectivesCompleted.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WScenarioObjectives.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WMainMenu.Is_Visible());
}

}  // namespace
}  // namespace app_test
