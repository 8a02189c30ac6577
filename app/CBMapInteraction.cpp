// Map interaction, the battle preview and the zoom buttons.
#include "app/QVCallbacks.h"

namespace qv {

void CallBack_GUI___ss4gameplay__CancelBattle(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__DoBattle(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__ZoomOut(const SGUIEventData&) {}
void CallBack_GUI___ss4gameplay__ZoomIn(const SGUIEventData&) {}

}  // namespace qv
