// The information windows of a turn and a scenario: start of turn, income, objectives,
// overview and difficulty, the window groups around a computer turn and the confirm windows;
// and what the scenario start and the turn flow show in the bars.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameHandler.h"

namespace qv {

void Enable_MainMenu_NextUnit_Button() {}
void Show_Turn_Number_On_Main_Bar(int) {}
void Show_Player_On_Main_Bar(POID) {}
void Show_Gold_And_Points_On_Main_Bar(bool) {}
void Open_Main_Menu_Window() {}
bool Is_Outcome_Window_Visible() { return false; }
void Hide_Computer_Turn_Message_Boxes() {}
void Hide_Start_Of_Turn_Set() {
    win_S4_WIncomeInfo.Set_Visible(false);
    win_S4_WScenarioObjectives.Set_Visible(false);
}
void Open_GameOver_Window(int, int, int) {}

void Tutorial_Start_ShowTip_Delay() {}
void Tutorial_On_Event_Start_Turn() {}
void Tutorial_On_Event_Continue_Game() {}
void Tutorial_Restart() {}
void Tutorial_Hide_Tip() {}
void Transfer_Make_Manual__listUnitData_default() {}

void CAppSys::Prepare__WStartTurnInfo() {}
void CAppSys::Prepare__IncomeInfo() {}
bool CAppSys::Prepare__WScenarioObjectives() { return false; }
void CAppSys::Show_WStartTurnInfo() {}
void CAppSys::Hide_WStartTurnInfo() {}
void CAppSys::Show_WScenarioOverview_And_Set_Data() {}
void CAppSys::Hide_WScenarioOverview_And_Set_Data() {}
void CAppSys::Show_WDifficulty_And_Set_Data(int, const CXPoint&) {}
void CAppSys::Hide_WDifficulty_And_Set_Data() {}
void CAppSys::Hide_Before_AI_Gameplay_ss4gameplay_Windows() {}
void CAppSys::Show_After_AI_Gameplay_ss4gameplay_Windows() {}
void CAppSys::Hide__Confirm_Windows() {}
void CAppSys::Prepare_And_Open__WScenarioObjectivesCompleted() {}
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
void CAppSys::Prepare_And_Open__ScenarioCompleted_Window(int, int, int, int, int, int) {}

}  // namespace qv
