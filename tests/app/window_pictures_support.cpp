#include "tests/app/window_pictures_support.h"

#include "app/QVAppWindows.h"
#include "app/QVWindowLayout.h"
#include "tests/app/windows_fixture.h"

namespace app_test {

bool Ensure_Gameplay_Windows_Built() {
    Build_Windows_If_Unbuilt();
    // Each test opens only the windows it looks at.
    for (const qv::SXLayoutWindow& row : qv::kLayoutWindows) {
        if (row.screen == qv::E_LayoutScreen::ss4gameplay) row.pWindow->Set_Visible(false);
    }
    return qv::win_S4_WDoBattle.Is_Ready_To_Use() && qv::win_S4_WUnitScnTrans.Is_Ready_To_Use();
}

}  // namespace app_test
