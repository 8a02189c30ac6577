// Until the map interaction, the turn flow and the tutorial reach these steps, each does
// nothing.
#include "app/QVSettlementSeams.h"

namespace qv {

void Settlement_Exit_MovementMode() {}
void Settlement_Enter_MovementMode(GOID) {}
void Settlement_Hide__Confirm_Windows() {}
void Settlement_Hide_Current_Tip() {}
void Settlement_Move_GameObject(GOID, const CXRowCol&) {}
int Settlement_Raze_Gold(POID, GOID, int) { return 0; }
void Settlement_Check_Objectives_Completed(GOID) {}

}  // namespace qv
