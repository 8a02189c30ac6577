// Until the turn flow and the tutorial reach these steps, each of theirs does nothing.
#include "app/QVSettlementSeams.h"

#include "app/CAppSys.h"

namespace qv {

void Settlement_Exit_MovementMode() { APP.Exit_MovementMode(); }
void Settlement_Enter_MovementMode(GOID unit) { APP.Enter_MovementMode(unit); }
void Settlement_Hide__Confirm_Windows() {}
void Settlement_Hide_Current_Tip() {}
void Settlement_Move_GameObject(GOID unit, const CXRowCol& tile) {
    APP.Move_GameObject(unit, tile, E_UNITMOVE_TYPE___ORDERED, false);
}
int Settlement_Raze_Gold(POID, GOID, int) { return 0; }
void Settlement_Check_Objectives_Completed(GOID) {}

}  // namespace qv
