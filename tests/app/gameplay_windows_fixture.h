#pragma once
// The launched game on its gameplay screen with the gameplay windows built, and touches on the
// middle of a widget's element.
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "tests/app/app_fixture.h"
#include "tests/app/windows_fixture.h"

namespace app_test {

class GameplayWindowsTest : public AppTest {
protected:
    void Launch_Gameplay() {
        ASSERT_TRUE(Launch());
        Build_Windows_If_Unbuilt();
        ASSERT_TRUE(Activate(qv::ss4gameplay));
        ASSERT_TRUE(qv::win_S4_WMenu.Is_Ready_To_Use()) << "the gameplay windows are built";
    }
    void Tap(const qv::GXConfigurableParent& widget, int element = 0) {
        const qv::GXConfigurable* pElement = widget.Get_Child_By_Index(element);
        ASSERT_NE(pElement, nullptr) << "a built widget";
        const qv::CXRect r = pElement->Get_Screen_Rect();
        Touch_At(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        Step_Milliseconds(16);
    }
};

}  // namespace app_test
