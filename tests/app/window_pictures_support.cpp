#include "tests/app/window_pictures_support.h"

#include "app/CSSScreens.h"
#include "engine/core/CXInternalRoot.h"

namespace app_test {

bool Ensure_Gameplay_Window(qv::GXWindow& window, qv::CXPoint position, qv::CXSize size) {
    if (window.Is_Ready_To_Use()) return true;
    if (!qv::rootInternal.Get_GUIHandler().Setup_Window(window, qv::ss4gameplay.Get_ID(), position, size, true,
                                                        qv::GXIndexList(1, 0), 255, {40, 40, 40}, {200, 200, 200}, 2)) {
        return false;
    }
    window.Set_Visible(false);
    return true;
}

}  // namespace app_test
