/*
 * Prepares a launched application whose windows all exist before a test body runs, and flattens a
 * window's widget container into a plain vector.
 */
#include "tests/app/windows_fixture.h"

#include "app/QVAppWindows.h"
#include "app/QVWindowBuild.h"

namespace app_test {

void Build_Windows_If_Unbuilt() {
    // One window's readiness decides for its whole screen, so a screen already built is not built
    // again.
    if (!qv::win_S1_01.Is_Ready_To_Use()) qv::Build_Windows_ss1intro();
    if (!qv::win_S2_01.Is_Ready_To_Use()) qv::Build_Windows_ss2mainmenu();
    if (!qv::win_S3_01.Is_Ready_To_Use()) qv::Build_Windows_ss3campaign();
    if (!qv::win_S4_WMainMenu.Is_Ready_To_Use()) qv::Build_Windows_ss4gameplay();
}

std::vector<qv::GXConfigurableParent*> Widgets_Of(const qv::GXWindow& window) {
    std::vector<qv::GXConfigurableParent*> out;
    const auto& widgets = window.Get_Widgets();
    // Slots may be empty, so the loop covers the capacity and skips gaps.
    for (int i = 0; i < widgets.Get_Capacity(); ++i) {
        if (widgets.Is_Data_At_Index(i)) out.push_back(widgets.Get_Data_At_Index(i));
    }
    return out;
}

void WindowsTest::SetUp() {
    AppTest::SetUp();
    ASSERT_TRUE(Launch());
    Build_Windows_If_Unbuilt();
}

}  // namespace app_test
