#pragma once
// The launched application with every window of the four screens built, as the screens'
// start-up builds them, and helpers that read the built widgets back.
#include <vector>

#include "tests/app/app_fixture.h"

namespace qv {
class GXConfigurableParent;
class GXWindow;
}  // namespace qv

namespace app_test {

// The screens' Initialize builds the windows once; where that has not run, this builds them.
void Build_Windows_If_Unbuilt();

// The widgets added to the window, in the order they were added.
std::vector<qv::GXConfigurableParent*> Widgets_Of(const qv::GXWindow& window);

class WindowsTest : public AppTest {
protected:
    void SetUp() override;
};

}  // namespace app_test
