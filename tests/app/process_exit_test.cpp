// A process that ends without the application's shutdown (a closed window, the end of a
// benchmark) leaves the roots, windows and widgets to the destructors at exit, after the
// engine's own state has gone; that exit must be clean.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CSSScreens.h"
#include "tests/app/turn_fixture.h"

namespace app_test {
namespace {

TEST_F(TurnTest, AGameLeftRunningAtExitEndsTheProcessCleanly) {
    EXPECT_EXIT(
        {
            if (!Start_New_Campaign()) std::_Exit(2);
            Step_Milliseconds(C_Frame_Ms);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace app_test
