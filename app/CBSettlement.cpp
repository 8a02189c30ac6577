// Settlement, unit action and diplomacy windows.
#include "app/QVCallbacks.h"

namespace qv {

void CallBack_GUI___ss4gameplay__NextUnit(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_DeclareWar(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_List(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Show(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildUnit_Build(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildUnit_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildUnit_Show(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildUnit_Switch_ActiveUnitType(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingConqueredNew_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingInfo_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_BuildMilitaryCamp(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Cancel(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Pillage(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Raze(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WCompensationWar__Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__NO(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__YES(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WDiplomacyMessage__Close(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Building(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Unit(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Experianced(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Recruits(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WHealUnit_Cancel(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_OfferPeace(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WDiplomacyMessageAIplay__Close(const SGUIEventData&) {}

}  // namespace qv
