// Headless pictures of the tutorial's windows: the tip window with its pages, the browser.
#include <gtest/gtest.h>

#include <string>

#include "app/CXTutorTipSystem.h"
#include "app/QVCallbacks.h"
#include "app/SXTutorTipPageTable.h"
#include "engine/core/CXExternalRoot.h"
#include "tests/app/gameplay_windows_fixture.h"
#include "tests/app/screenshot_support.h"

namespace app_test {
namespace {

class TutorScreensTest : public GameplayWindowsTest {
protected:
    void SetUp() override {
        GameplayWindowsTest::SetUp();
        Launch_Gameplay();
    }
};

TEST_F(TutorScreensTest, TipWindowShowsThePageTextAndPictures) {
    struct SCase {
        int page;
        qv::CXPoint picture;  // a point of a picture, in the window
        stage::Color4 pictureColour;
    } const cases[] = {
        {0, {210, 300}, {136, 102, 66, 255}},   // the diplomacy button's frame
        {5, {160, 250}, {70, 180, 170, 255}},   // the second faction shield
        {11, {85, 255}, {120, 80, 50, 255}},    // the first matchup picture
        {21, {210, 300}, {124, 86, 50, 255}},   // the achievements button
    };
    for (const SCase& c : cases) {
        qv::root.TutorTipSystem.m_Tip_Index = c.page;
        ASSERT_TRUE(qv::root.TutorTipSystem.Show_Tip(0, true));
        Step_Milliseconds(16);
        const stage::sdl::SurfacePtr pShot = Shoot("tutor_tip_page_" + std::to_string(c.page));
        ASSERT_NE(pShot, nullptr);
        const qv::CXPoint at = qv::win_S4_WTutorTip.Get_Screen_Position();
        EXPECT_FLOAT_EQ(at.x, 90.0f) << "right of the menu bar";
        EXPECT_TRUE(Near(Pixel(*pShot, at.x + 475, at.y + 250), 139, 139, 131)) << "window fill, page " << c.page;
        // The white text of the first paragraph's last line, just above its y.
        const int y = qv::kTutorTipPageTable[c.page].first.y;
        EXPECT_TRUE(Has_Pixel_Near(*pShot, {at.x + 20, at.y + y + 4, 300, 18}, 255, 255, 255)) << "page " << c.page;
        const stage::Color4 picture = Pixel(*pShot, at.x + c.picture.x, at.y + c.picture.y);
        EXPECT_TRUE(Near(picture, c.pictureColour.r, c.pictureColour.g, c.pictureColour.b)) << "page " << c.page;
    }
}

TEST_F(TutorScreensTest, Browser) {
    qv::CallBack_GUI___ss4gameplay__WMenu_Show_WMenuconfirm_ReadAllTutorials(qv::SGUIEventData{});
    Step_Milliseconds(16);
    const stage::sdl::SurfacePtr pShot = Shoot("tutor_browser");
    ASSERT_NE(pShot, nullptr);
    // The tip window centred over the browser, without its three buttons.
    const qv::CXPoint at = qv::win_S4_WTutorTip.Get_Screen_Position();
    EXPECT_FLOAT_EQ(at.x, 154.0f);
    EXPECT_FLOAT_EQ(at.y, 15.0f);
    EXPECT_FALSE(qv::btn_S4_WTutorTip__Close.Get_Child_By_Index(0)->Is_Visible());
    EXPECT_TRUE(Near(Pixel(*pShot, at.x + 210, at.y + 300), 136, 102, 66)) << "page 0's button picture";
    EXPECT_TRUE(Has_Pixel_Near(*pShot, {180, 15 + 296 + 4, 300, 18}, 255, 255, 255)) << "page 0's text";
}

}  // namespace
}  // namespace app_test
