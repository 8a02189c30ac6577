#pragma once
// What every button callback shares: opening a window and the one error line.
#include "engine/core/CXString.h"
#include "engine/gui/GXWindow.h"

namespace qv {

// Visible, active and topmost on its screen.
void GUI_Set_Active_Window(GXWindow* pWindow);
// "<callback>() - <condition>" and a blank line to the executable error log (written only while
// extended logging is on).
void Write_Callback_Error(const char* pCallback, const char* pCondition);

}  // namespace qv
