// The steps the settlement windows take of the map interaction, the turn flow and the tutorial.
#include "app/QVSettlementSeams.h"

#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGCampaignHandler.h"

namespace qv {

void Settlement_Exit_MovementMode() { APP.Exit_MovementMode(); }
void Settlement_Enter_MovementMode(GOID unit) { APP.Enter_MovementMode(unit); }
void Settlement_Hide__Confirm_Windows() { APP.Hide__Confirm_Windows(); }
void Settlement_Hide_Current_Tip() { root.TutorTipSystem.Hide_Tip(); }
// Callers cannot choose the kind of move: it is always E_UNITMOVE_TYPE___ORDERED with the last
// argument false.
void Settlement_Move_GameObject(GOID unit, const CXRowCol& tile) {
    APP.Move_GameObject(unit, tile, E_UNITMOVE_TYPE___ORDERED, false);
}
int Settlement_Raze_Gold(POID player, GOID settlement, int difficulty) {
    return APP.Get_Player_Gold___Building_Raze(player, settlement, difficulty);
}
void Settlement_Check_Objectives_Completed(GOID settlement) {
    // One copy of the play data serves both checks and so keeps them on the same campaign and
    // scenario.
    const SGamePlay_ss4_Data play = APP.Get_GamePlay_Data();
    // The settlement itself must be an objective. Passing in another one opens nothing, even when
    // all objectives are already held, so the window does not reappear with each later settlement.
    if (root.CampaignHandler.Is_Building_Scenario_Objective(play.m_Campaign, play.m_Scenario, settlement) &&
        APP.Is_Scenario_Objectives_Completed(play.m_Campaign, play.m_Scenario)) {
        APP.Prepare_And_Open__WScenarioObjectivesCompleted();
    }
}

}  // namespace qv
