// Scenario transfer and start-of-scenario healing windows.
#include "app/QVCallbacks.h"

namespace qv {

void CallBack_GUI___ss4gameplay__Subwindow_WStartScnUnitsModify_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__Subwindow__WUnitScnTrans_Hide(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Heal(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageBackward(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageForward(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Toggle_Activation(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R1(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WUnitScnTrans_Toggle_Activation_R2(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__WUnitScnTrans_AutoMark(const SGUIEventData&) {}

}  // namespace qv
