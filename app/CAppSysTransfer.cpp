// Opening and closing the unit transfer window between two scenarios. Nothing opens it in
// play; the healing window's operations are empty.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaignHandler.h"

namespace qv {

namespace {

// Fills the transfer window from the human player and two stored unit lists, and on closing takes
// the marked units over into m_CarriedUnits. Closing also returns to the main menu, writes the
// autosave and shows the scenario overview. The constant is the limit on carried units used when
// no scenario is stored.
constexpr int C_Default_Carried_Units = 6;

const CXGScenario* Stored_Scenario() {
    return root.CampaignHandler.Get_Scenario_Pointer_By_ID(CAppSys::Get_Value__SDX_campaign(),
                                                           CAppSys::Get_Value__SDX_scenario());
}

// Copies the units, so the stored lists stay unchanged whatever the window does with its own.
CXList<SGameUnit_ScnTrans_Data> To_List(const std::list<SGameUnit_ScnTrans_Data>& units) {
    return CXList<SGameUnit_ScnTrans_Data>(units.begin(), units.end());
}

}  // namespace

// Returns how many cells are marked once the automatic choice is made. The choice comes after the
// data is set, because it works on those units.
int CAppSys::Show_WUnitScnTrans_And_Set_Data() {
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    gui.Set_Active_Window(&win_S4_WMainMenuConcealer, true);
    gui.Set_Active_Window(&win_S4_WUnitScnTrans, true);
    win_S4_WGameObjectPopup.Set_Visible(false);
    const CXGScenario* pScenario = Stored_Scenario();
    const int limit = pScenario != nullptr ? pScenario->m_CarriedUnits : C_Default_Carried_Units;
    m_UnitScenarioTrans.Set_Data_From_Player(m_HumanPlayer, ss4gameplay.Get_ID(), limit, To_List(m_TransferUnits_A),
                                             To_List(m_TransferUnits_B));
    m_UnitScenarioTrans.Auto_Choose();
    return m_UnitScenarioTrans.Get_Numof_Marked_Cells();
}

void CAppSys::Hide_WUnitScnTrans_And_Set_Data() {
    // The marked units must be read before the slots are cleared below, or the choice would be
    // lost.
    const CXList<SGameUnit_ScnTrans_Data> marked = m_UnitScenarioTrans.Get_Marked_Units_As_List();
    m_CarriedUnits.assign(marked.begin(), marked.end());
    m_UnitScenarioTrans.Clear_All_Slots();
    win_S4_WUnitScnTrans.Set_Visible(false);
    win_S4_WMainMenuConcealer.Set_Visible(false);
    win_S4_WMainMenu.Set_Visible(true);
    const CXGScenario* pScenario = Stored_Scenario();
    const CXString mapName = pScenario != nullptr ? pScenario->m_MapFile : CXString();
    Set_Value__SDX_autosave(root.GameHandler.Put_Current_GamestateData_Into_String(mapName, root.GameHandler.Get_Turn()));
    m_UnitScenarioTrans.Set_Visible(false);
    Show_WScenarioOverview_And_Set_Data();
}

}  // namespace qv
