#pragma once
// Stand-ins for the turn flow's and the map interaction's operations that the game menu, the end
// windows and the tutorial call, until those are in. Each does what its real one does to the
// windows named here, or nothing.
#include "app/QVAppWindows.h"
#include "engine/core/CXGeometry.h"

namespace qv {

inline void Seam_Hide__Confirm_Windows() {
    for (GXWindow* pWindow : {&win_S4_WEndTurnConfirm, &win_S4_WTutorTipDisableConfirm,
                              &win_S4_WMenuConfirm_RestartScenario, &win_S4_WMenuConfirm_RestartTipSystem,
                              &win_S4_WDiplomacyConfirm_YourAction, &win_S4_WDiplomacyMessage}) {
        pWindow->Set_Visible(false);
    }
}
inline void Seam_Show_WDifficulty_And_Set_Data(int, CXPoint) {}
inline void Seam_Exit_MovementMode() {}
inline void Seam_Helper__CallBack_GUI___ss4gameplay__Restart_Scenario() {}

}  // namespace qv
