#pragma once
// Stand-ins for the turn flow's and the map interaction's operations that the game menu, the end
// windows and the tutorial call, until those are in. Each does what its real one does to the
// windows named here, or nothing.
#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXGeometry.h"

namespace qv {

inline void Seam_Hide__Confirm_Windows() {
    for (GXWindow* pWindow : {&win_S4_WEndTurnConfirm, &win_S4_WTutorTipDisableConfirm,
                              &win_S4_WMenuConfirm_RestartScenario, &win_S4_WMenuConfirm_RestartTipSystem,
                              &win_S4_WDiplomacyConfirm_YourAction, &win_S4_WDiplomacyMessage}) {
        pWindow->Set_Visible(false);
    }
}
inline void Seam_Show_WDifficulty_And_Set_Data(int difficulty, CXPoint position) {
    if (const CXDifficultyLevel* pLevel = root.DifficultyHandler.Get_DifficultyLevel_Pointer(difficulty)) {
        CXString text(pLevel->m_Name);
        text += " (";
        text += difficulty + 1;
        text += "/";
        text += "4";
        text += ")";
        label_S4_WDifficulty_Current.Set_Text(text);
    }
    win_S4_WDifficulty.Set_Screen_Position(position);
    rootInternal.Get_GUIHandler().Set_Active_Window(&win_S4_WDifficulty, true);
}
inline void Seam_Exit_MovementMode() {
    if (APP.worldmapHexa001 == nullptr) return;
    APP.m_MovementMode = false;
    APP.m_MovableTiles.clear();
    APP.m_AttackableTiles.clear();
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
}
inline void Seam_Helper__CallBack_GUI___ss4gameplay__Restart_Scenario() {}

}  // namespace qv
