/*
 * Gives the layout tables and the files that define the handlers one shared list of functions with
 * the same signature. A layout row holds such a function's address in pOnTap, Build_Widget copies
 * it into the widget's m_pCallback_Click, and from there the toolkit calls it with the event
 * record. Nothing is returned, so a handler that cannot go on has no way to tell its caller. The
 * shared Write_Callback_Error line is the place for a failed condition, and it is written only
 * while extended logging is on.
 */
#pragma once
// The tap callbacks of the windows' controls, one per control action, grouped by the file that
// defines them. The toolkit calls each when a touch that began on its control ends on it.
#include "engine/gui/GXGUIRecords.h"

namespace qv {

// app/CBMainMenu.cpp
void CallBack_GUI___ss2mainmenu__Show_Achievements(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Hide(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Show(const SGUIEventData& data);
// The ShowLead variants are separate functions because a layout row stores one function address
// and no argument of its own. A further variant therefore needs its own declaration here, its own
// definition and its own row entry.
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadAll(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadEasy(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHard(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadHarder(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_ShowLeadMedium(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_SignIn(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__To_ss3campaign__MainCampaign(const SGUIEventData& data);
// Handlers named after ss3campaign sit in this group too, so the screen in a name does not tell
// which file defines it; go by the path comment above the group.
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Hide(const SGUIEventData& data);
void CallBack_GUI___ss3campaign__Subwindow_NewGameSettings_Show(const SGUIEventData& data);
// Ends in the same words as the ss4gameplay handler in the turn flow group but is a different
// function. The leave that first saves the running game belongs to the gameplay one.
void CallBack_GUI___ss3campaign__To_ss2mainmenu(const SGUIEventData& data);
// Bound to no control.
void CallBack_GUI___Shutdown_App(const SGUIEventData& data);
// Declaring a handler attaches it to nothing. To put one of this group to use, name it in the
// pOnTap of a control's layout row, since Build_Widget assigns that field as it finds it, null
// included.
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_To_CampaignMenu(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_01(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_02(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_03(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__MainMenu_TEST_04(const SGUIEventData& data);
void CallBack_GUI___ss3campaign__GSTEST_ACH(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__Facebook(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__GooglePlus(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Update(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test01(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow_Highscore_Test02(const SGUIEventData& data);
void CallBack_GUI___ss2mainmenu__Subwindow__CampaignMenu_To_MainMenu(const SGUIEventData& data);

// app/CBTurnFlow.cpp
void CallBack_GUI___ss2mainmenu__Continue_Saved_Game(const SGUIEventData& data);
// Forwards to the helper of the same ending in app/QVScenarioFlow.h, which takes the difficulty
// chosen on the campaign screen as 0..3. Starting loads the map before the gameplay screen is
// activated; a failure after the map was touched ends on the main menu with the autosave kept.
void CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__End_Turn(const SGUIEventData& data);
// The matching helper takes no arguments, unlike the campaign start, so campaign, scenario and
// difficulty have to come from state the program already holds and must still be intact when this
// runs.
void CallBack_GUI___ss4gameplay__Restart_Scenario(const SGUIEventData& data);
// win_S4_WEndTurnConfirm is one of the six windows that Seam_Hide__Confirm_Windows hides together.
// It can therefore vanish without this handler or its No and Yes neighbours having run, so no
// state should rely on one of them always being called.
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_ActivateUnit(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_No(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_EndTurnConfirm_Yes(const SGUIEventData& data);
// win_S4_WScenarioObjectivesCompleted can be opened in the middle of a turn:
// Settlement_Check_Objectives_Completed does so when a settlement that is an objective is passed
// in and all objectives are held.
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioObjectivesCompleted_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Achievements(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_MapGZToggle(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_ScenarioOverview_Show(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_StartTurnInfo_Hide(const SGUIEventData& data);
// Saves the running game into autosave and then takes the common leave.
// CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common in app/QVScenarioFlow.h has nearly the same
// name but takes no event record and does not save, so swapping the two would drop the progress
// made since the last autosave.
void CallBack_GUI___ss4gameplay__To_ss2mainmenu(const SGUIEventData& data);

// app/CBMapInteraction.cpp
void CallBack_GUI___ss4gameplay__CancelBattle(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__DoBattle(const SGUIEventData& data);
// Bound to no control.
void CallBack_GUI___ss4gameplay__ZoomOut(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__ZoomIn(const SGUIEventData& data);

// app/CBSettlement.cpp
void CallBack_GUI___ss4gameplay__NextUnit(const SGUIEventData& data);
// Movement mode, the confirm windows, the current tutorial tip and the objectives check are
// reached from the settlement and diplomacy windows through app/QVSettlementSeams.h. A change to
// one of those steps belongs behind that header, not in a single handler.
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_DeclareWar(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_List(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Show(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildUnit_Build(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildUnit_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildUnit_Show(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildUnit_Switch_ActiveUnitType(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingConqueredNew_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingInfo_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_BuildMilitaryCamp(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Cancel(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Pillage(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Raze(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WCompensationWar__Close(const SGUIEventData& data);
// win_S4_WDiplomacyConfirm_YourAction is also among the windows Seam_Hide__Confirm_Windows hides,
// so it can close with neither NO nor YES having been tapped.
void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__NO(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__YES(const SGUIEventData& data);
// win_S4_WDiplomacyMessage is hidden along with the confirm windows, while
// win_S4_WDiplomacyMessageAIplay is not in that list. The two messages have separate close
// handlers and do not disappear together.
void CallBack_GUI___ss4gameplay__WDiplomacyMessage__Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Building(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Unit(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Experianced(const SGUIEventData& data);
// Bound to no control.
void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Recruits(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHealUnit_Cancel(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_OfferPeace(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WDiplomacyMessageAIplay__Close(const SGUIEventData& data);

// app/CBGameMenu.cpp
void CallBack_GUI___ss4gameplay__CampaignCompleted_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__CampaignCompleted_ShowLEAD(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__ScenarioCompleted_Continue(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__ScenarioCompleted_ShowLEAD(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Show_Achievements(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Show_Leaderboards(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm_Show(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__NO(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Showindow_WTipSystemDisableConfirm__YES(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Menu_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow_Menu_Show(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Backward(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Forward(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WHandlerTutorTipShow_Reset(const SGUIEventData& data);
// The aiSpeed, hexgrid, music and soundfx settings have their key texts in app/QVSettingsKeys.h,
// which only the application's getters and setters use. A handler that changes a setting goes
// through those, so that the key stays in one place.
void CallBack_GUI___ss4gameplay__WMenu_AISpeed(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario(const SGUIEventData& data);
// win_S4_WMenuConfirm_RestartScenario and win_S4_WMenuConfirm_RestartTipSystem are separate
// windows, each with its own NO and YES. Both are in the list Seam_Hide__Confirm_Windows clears,
// so hiding the confirm windows closes whichever is open without an answer.
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__NO(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartScenario__YES(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__NO(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_RestartTipSystem__YES(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_ToggleHexGrid(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_ToggleMusic(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WMenu_ToggleSoundfx(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WTutorTip_Close(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WTutorTip_ShowAllPages(const SGUIEventData& data);
// Bound to no control.
void CallBack_GUI___ss4gameplay__WTutorTip_DisableSystem(const SGUIEventData& data);

// app/CBTransfer.cpp
void CallBack_GUI___ss4gameplay__Subwindow_WStartScnUnitsModify_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__Subwindow__WUnitScnTrans_Hide(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Heal(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageBackward(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageForward(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Toggle_Activation(const SGUIEventData& data);
// R1 and R2 have a function each for the same reason as the ShowLead variants: the layout row
// passes no argument that could tell them apart.
void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R1(const SGUIEventData& data);
void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R2(const SGUIEventData& data);
// Bound to no control.
void CallBack_GUI___ss4gameplay__WUnitScnTrans_AutoMark(const SGUIEventData& data);

}  // namespace qv
