// Scenario transfer and start-of-scenario healing windows. Neither window opens in play.
#include "app/CAppSys.h"
#include "app/QVCallbacks.h"

namespace qv {

// Closing the window heals as well, with no separate press of the heal button needed. The healing
// runs before the window is hidden and its data set, so that step comes after the units have been
// changed. The stored window value then goes to 0.
void CallBack_GUI___ss4gameplay__Subwindow_WStartScnUnitsModify_Hide(const SGUIEventData&) {
    APP.m_UnitsModifySystem.Do_Healing();
    APP.Hide_WStartScnUnitsModify_And_Set_Data();
    APP.Set_Value__SDX_adjustableUnitsModifyWindow(0);
    APP.m_UnitsModifySystem.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__Subwindow__WUnitScnTrans_Hide(const SGUIEventData&) {
    APP.Hide_WUnitScnTrans_And_Set_Data();
}

void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Heal(const SGUIEventData&) { APP.m_UnitsModifySystem.Do_Healing(); }

void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageBackward(const SGUIEventData&) {
    APP.m_UnitsModifySystem.Page_Backward();
}

void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageForward(const SGUIEventData&) {
    APP.m_UnitsModifySystem.Page_Forward();
}

// The event's row and column are passed on unchanged, row first. The units system itself decides
// what the touched cell stands for.
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Toggle_Activation(const SGUIEventData& data) {
    APP.m_UnitsModifySystem.On_Touch_GridCell(CXRowCol(data.row, data.col));
}

void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R1(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R2(const SGUIEventData&) {}

void CallBack_GUI___ss4gameplay__WUnitScnTrans_AutoMark(const SGUIEventData&) { APP.m_UnitScenarioTrans.Auto_Choose(); }

}  // namespace qv
