#pragma once
// The gameplay windows and widgets the frame update and the start-up read. The screens build them; until
// then they stay unbuilt and hidden, and showing or hiding one changes nothing.
#include "engine/gui/GXButton.h"
#include "engine/gui/GXImage.h"
#include "engine/gui/GXLabel.h"
#include "engine/gui/GXWindow.h"

namespace qv {

extern GXWindow win_S4_WDoBattle;
extern GXWindow win_S4_WMenuTutor;
extern GXWindow win_S4_WTopbarTutor;
extern GXWindow win_S4_WCloseMenuTutorTopbarTutor;
extern GXWindow win_S4_WScenarioObjectivesCompleted;
extern GXWindow win_S4_WScenarioObjectives;
extern GXWindow win_S4_WIncomeInfo;
extern GXWindow win_S4_WDiplomacyMessage;
extern GXWindow win_S4_WDiplomacyMessageAIplay;
extern GXWindow win_S4_WCompensationWar;
extern GXWindow win_S4_WBuildingConqueredNew;
extern GXWindow win_S4_WMenu;
extern GXWindow win_S4_WStartScnUnitsModify;
extern GXWindow win_S4_WBuildUnit;
extern GXWindow win_S4_WGameObjectPopup;
extern GXWindow win_S4_WHealUnit_EXP;
extern GXWindow win_S4_WHealUnit_REC;
extern GXWindow win_S4_WBuildingInfo;
extern GXWindow win_S4_WBuildingRuinInfo;
extern GXWindow win_S4_WGameObjectActivationChoice;
extern GXWindow win_S4_WBuildingTakeConfirm;

extern GXButton btn_S4_WGameObjectPopup_01;
extern GXLabel label_S4_WMainTop_Gold;
extern GXLabel label_S4_WMainBottom_Name;
extern GXLabel label_S4_WTutorTip_Text_01;
extern GXImage img_S4_WTutorTip__Img_01;
extern GXLabel label_S4_WTutorTip_Text_02;
extern GXImage img_S4_WTutorTip__Img_02;

}  // namespace qv
