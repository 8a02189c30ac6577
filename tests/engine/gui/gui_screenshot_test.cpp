// Two overlapping windows drawn offscreen by the software renderer: a
// painted one from the generated sheet with a widget on it, a drawn one at
// half opacity below it, and a window of the other screen that stays away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXButton.h"
#include "engine/gui/GXImage.h"
#include "engine/gui/GXList.h"
#include "engine/gui/GXRadio.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/media/CXGUIWindowOverlay.h"
#include "engine/media/CXGUIWindowOverlayItem.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXColor3B;
using qv::CXPoint;

constexpr CXColor3B C_Drawn_Fill{40, 200, 40};
constexpr CXColor3B C_Drawn_Border{250, 250, 0};
constexpr CXColor3B C_Button_Fill{230, 230, 230};
constexpr CXColor3B C_Button_Outline{90, 90, 90};
// About half of 255: over a black background the drawn fill's green of 200 would come out as 200 *
// 128 / 255 = 100.
constexpr unsigned char C_Half = 128;

// A place in the picture and the colour it must show. The text is printed with a failed
// comparison, since the channels are compared one by one and a bare number would not tell which
// spot was wrong.
struct SSpot {
    const char* what;
    CXPoint at;  // design pixels, y up
    stage::Color4 expected;
};

// Draws the running scene and leaves a PNG in the build directory to look at. Returns null when no
// scene runs or the drawing fails, so callers assert the result before they use it. A PNG that
// can't be saved fails the test but the picture is still returned; the check is an EXPECT because
// a gtest ASSERT can't stand in a function that returns a value.
stage::sdl::SurfacePtr Shoot(const char* pFile) {
    const stage::Scene* pScene = stage::driver().running_scene();
    if (pScene == nullptr) return nullptr;
    stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*pScene);
    if (!shot) return shot;
    const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(stage::sdl::save_png(*shot, (dir / pFile).string()));
    return shot;
}

// Design y counts up from the bottom and picture rows count down from the top, so a spot at y 250
// is read from row 480 - 1 - 250 = 229. Each channel may be off by 3, which leaves room for
// rounding. Alpha is not compared.
void Expect_Spots(const SDL_Surface& shot, const std::vector<SSpot>& spots) {
    for (const SSpot& spot : spots) {
        const stage::Color4 actual =
            stage::sdl::surface_pixel(shot, static_cast<int>(spot.at.x), 480 - 1 - static_cast<int>(spot.at.y));
        EXPECT_LE(std::abs(actual.r - spot.expected.r), 3) << spot.what;
        EXPECT_LE(std::abs(actual.g - spot.expected.g), 3) << spot.what;
        EXPECT_LE(std::abs(actual.b - spot.expected.b), 3) << spot.what;
    }
}

stage::Color4 Opaque(CXColor3B c) { return {c.r, c.g, c.b, 255}; }

// The painted window covers x 100 to 300 and y 100 to 250, the drawn one x 250 to 450 and y 180 to
// 330. They share x 250 to 300 and y 180 to 250, and the spot at (280, 220) lies in that part and
// tells which of them is on top.
TEST_F(GUITest, TwoOverlappingWindowsOnScreen) {
    qv::GXWindow& painted = New<qv::GXWindow>();
    qv::GXWindow& drawn = New<qv::GXWindow>();
    qv::GXWindow& elsewhere = New<qv::GXWindow>();
    ASSERT_TRUE(
        GUI().Setup_Window(painted, C_Scene_B, {100, 100}, {200, 150}, true, C_Looks, 255, C_Fill, C_Border, 4));
    ASSERT_TRUE(GUI().Setup_Window(drawn, C_Scene_B, {250, 180}, {200, 150}, false, C_Looks, C_Half, C_Drawn_Fill,
                                   C_Drawn_Border, 1));
    ASSERT_TRUE(GUI().Setup_Window(elsewhere, C_Scene_A, {600, 300}, {100, 100}, false, C_Looks, 255, {255, 255, 255},
                                   {255, 255, 255}, 1));
    // The element starts at 100 + 20 = 120 both ways and is 60 x 30, so it reaches to (180, 150).
    // TestWidget::Setup gives it an outline 2 wide, which puts the spot at x 121 on the outline
    // and (150, 135) in the middle of the fill.
    TestWidget& button = New<TestWidget>();
    ASSERT_TRUE(button.Setup({20, 20}, {{0, 0}}, {60, 30}));
    button.Get_Child_By_Index(0)->BackgroundStatic___Set_Color(C_Button_Fill, C_Button_Outline);
    ASSERT_EQ(painted.Add_Child(&button), &button);
    ASSERT_TRUE(Activate(screenB));
    // The window set up first is the active one, although the drawn window came later. The overlap
    // spot below relies on this.
    ASSERT_EQ(GUI().Get_Active_Window(), &painted);

    const stage::Scene* pScene = stage::driver().running_scene();
    ASSERT_NE(pScene, nullptr);
    const stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*pScene);
    ASSERT_TRUE(shot);
    const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(stage::sdl::save_png(*shot, (dir / "gui_two_windows.png").string()));

    // Row 5 from the top is design y 474, above all three windows, so this pixel gives the bare
    // background that the blends start from.
    const stage::Color4 background = stage::sdl::surface_pixel(*shot, 5, 5);
    // Blends a colour over the background in whole numbers. At alpha 255 the background drops out
    // and the colour itself remains. The division cuts off the fraction, which the tolerance of 3
    // below takes up.
    const auto over = [&background](CXColor3B c, unsigned char alpha) {
        const auto mix = [alpha](int top, int below) {
            return static_cast<std::uint8_t>((top * alpha + below * (255 - alpha)) / 255);
        };
        return stage::Color4{mix(c.r, background.r), mix(c.g, background.g), mix(c.b, background.b), 255};
    };
    // The painted outline is 4 wide, so x 101 lies in its left edge (100 to 103) and y 248 in its
    // top edge (246 to 249). The spot at (400, 300) is inside the drawn window but clear of the
    // painted one, so only the background shows through it.
    const std::vector<SSpot> spots = {
        {"painted fill", {150, 200}, over(C_Fill, 255)},
        {"painted outline, left edge", {101, 200}, over(C_Border, 255)},
        {"painted outline, top edge", {200, 248}, over(C_Border, 255)},
        {"the widget on the painted window", {150, 135}, over(C_Button_Fill, 255)},
        {"the widget's outline", {121, 135}, over(C_Button_Outline, 255)},
        {"drawn fill at half opacity", {400, 300}, over(C_Drawn_Fill, C_Half)},
        {"the active window on top where they overlap", {280, 220}, over(C_Fill, 255)},
        {"the window of the other screen is not drawn", {650, 350}, background},
    };
    for (const SSpot& spot : spots) {
        const stage::Color4 actual =
            stage::sdl::surface_pixel(*shot, static_cast<int>(spot.at.x), 480 - 1 - static_cast<int>(spot.at.y));
        EXPECT_LE(std::abs(actual.r - spot.expected.r), 3) << spot.what;
        EXPECT_LE(std::abs(actual.g - spot.expected.g), 3) << spot.what;
        EXPECT_LE(std::abs(actual.b - spot.expected.b), 3) << spot.what;
    }
}

// One picture of the test picture over the window, tinted blue, three times
// its size.
class BadgeOverlay : public qv::CXGUIWindowOverlay {
public:
    BadgeOverlay(qv::CXID picture, CXPoint at) : m_Picture(picture), m_At(at) {}
    void Set_Visible(bool visible) override {
        qv::root.OverlayItemHandler.Set_Visible__All_Children_Items(m_ID, visible);
    }
    void Set_ZOrder(int z) override { qv::root.OverlayItemHandler.Set_ZOrder__All_Children_Items(m_ID, z); }
    // Runs inside the overlay handler's Add_Child, once m_ID has been given out: the item carries
    // that id, and Set_Visible and Set_ZOrder find it by the same id later. Cell 1 is 16 x 16 and
    // grows to 48 x 48 at scale 3.
    bool Initialize() override {
        qv::CXGUIWindowOverlayItemHandler& items = qv::root.OverlayItemHandler;
        if (!items.Create_OverlayItem(m_Item, m_ID, m_Picture, 1, m_At, 500)) return false;
        items.Get_Item_Pointer_By_ID(m_Item)->Set_Scale(3.0f);
        items.Get_Item_Pointer_By_ID(m_Item)->Set_Color({40, 40, 240});
        return true;
    }
    bool Update_All_OverlayItems() override { return true; }

private:
    qv::CXID m_Picture;
    CXPoint m_At;
    qv::CXID m_Item = -1;
};

TEST_F(GUITest, AWindowOfWidgetsWithAnOverlay) {
    // Has to come before the overlay is added, because adding it makes it create its item in this
    // handler.
    ASSERT_TRUE(qv::root.OverlayItemHandler.Initialize());
    qv::GXWindow& window = New<qv::GXWindow>();
    ASSERT_TRUE(GUI().Setup_Window(window, C_Scene_B, {100, 60}, {500, 360}, true, C_Looks, 255, C_Fill, C_Border, 4));
    BadgeOverlay overlay(picture, CXPoint{520, 340});
    ASSERT_TRUE(qv::rootInternal.Get_WindowOverlayHandler().Add_Child(&overlay));
    // Ties the overlay to the window by id. Items are made hidden, so the badge appears in the
    // picture only because the window passes its own visibility on.
    window.m_OverlayAttached = true;
    window.m_OverlayID = overlay.Get_ID();

    auto& ok = New<qv::GXButton>();
    auto& disabled = New<qv::GXButton>();
    ASSERT_TRUE(qv::root.GUI.Init_Button(ok, {20, 300}, font, C_Button_Looks));
    ASSERT_TRUE(qv::root.GUI.Init_Button(disabled, {100, 300}, font, C_Button_Looks));
    // Both buttons get the same icon, text and colours, so the disabled one differs only by its
    // place and its lowered colours.
    for (qv::GXButton* pButton : {&ok, &disabled}) {
        ASSERT_TRUE(pButton->Set_Icon(C_Icon_Looks, {4, 0}, 1.0f, qv::GXGUI_CONF_POS_CENTER_V));
        pButton->Get_Child_By_Index(0)->Icon___Set_Color3B({40, 40, 200});
        ASSERT_TRUE(pButton->Set_Text("OK", {0, 0}, qv::GXGUI_CONF_POS_CENTER));
        pButton->Set_Text_Color({20, 20, 20});
        pButton->Get_Child_By_Index(0)->BackgroundSprite___Get()->set_color({200, 200, 200});
    }
    auto& list = New<qv::GXList>();
    ASSERT_TRUE(GUI().Setup_List(list, {20, 60}, {200, 40}, 4, font, C_Looks));
    for (int row = 0; row < 4; ++row) list.Set_Row_Text(row, std::string(1, static_cast<char>('A' + row)).c_str());
    auto& radio = New<qv::GXRadio>();
    ASSERT_TRUE(GUI().Setup_Radio(radio, {250, 200}, 3, false, C_Choice_Looks));
    for (int i = 0; i < 3; ++i) radio.Set_Choice_Text(i, font, std::to_string(i + 1).c_str());
    radio.Set_Color_Text({90, 90, 90}, {250, 250, 0});
    auto& image = New<qv::GXImage>();
    ASSERT_TRUE(qv::root.GUI.Init_Image_ExtTexture(image, {300, 60}, picture, C_Picture_Looks));
    image.Set_Scale(2.0f);
    image.Set_Color({240, 200, 40});
    // The list type is spelled out because the pointers have different types, and a plain braced
    // list could not settle on one.
    for (qv::GXConfigurableParent* pWidget :
         std::initializer_list<qv::GXConfigurableParent*>{&ok, &disabled, &list, &radio, &image}) {
        ASSERT_EQ(window.Add_Child(pWidget), pWidget);
    }
    disabled.Set_Enabled(false);
    ASSERT_TRUE(Activate(screenB));

    // Rows from the top: row 0 at window y 180, row 2 at 100.
    const CXPoint row0{100 + 20 + 150, 60 + 60 + 130};
    // Rows are 40 high and count from the top, so within the list row 2 spans 40 to 80 and row 0
    // spans 120 to 160. The offsets 50 and 130 each sit 10 above a row's lower edge, giving design
    // y 170 and 250.
    const CXPoint row2{100 + 20 + 150, 60 + 60 + 50};
    // This picture is taken before the touches because it holds two states that they end: row 0
    // active and row 2 not active yet.
    const stage::sdl::SurfacePtr before = Shoot("gui_widgets_before.png");
    ASSERT_TRUE(before);
    Expect_Spots(*before,
                 {{"row 0 active", row0, Opaque({215, 215, 235})}, {"row 2 as set up", row2, Opaque({200, 200, 220})}});

    Touch({row2.x, row2.y}, {row2.x, row2.y});
    // A click 45 from the radio's left edge: the choices are 20 wide, so it falls between 40 and
    // 60, on index 2.
    Touch({100 + 250 + 45, 60 + 200 + 15}, {100 + 250 + 45, 60 + 200 + 15});
    const stage::sdl::SurfacePtr shot = Shoot("gui_widgets.png");
    ASSERT_TRUE(shot);
    // Row 0 ends at 155, 155, 175, not at the 200, 200, 220 of a row that was never active. The
    // lowered colours are 92 less per channel with 0 as the floor: 200 becomes 108 and the icon's
    // 40 becomes 0. The picture is probed 40 from its corner and the overlay 20, beyond their
    // unscaled 32 and 16, so both spots check the scale too.
    Expect_Spots(*shot, {
                            {"row 0 back to the default colours", row0, Opaque({155, 155, 175})},
                            {"row 2 active", row2, Opaque({215, 215, 235})},
                            {"the button's background", {100 + 20 + 50, 60 + 300 + 25}, Opaque({200, 200, 200})},
                            {"the button's icon", {100 + 20 + 8, 60 + 300 + 15}, Opaque({40, 40, 200})},
                            {"the disabled button lowered", {100 + 100 + 50, 60 + 300 + 25}, Opaque({108, 108, 108})},
                            {"the disabled icon lowered", {100 + 100 + 8, 60 + 300 + 15}, Opaque({0, 0, 108})},
                            {"the picture", {100 + 300 + 40, 60 + 60 + 40}, Opaque({240, 200, 40})},
                            {"the overlay over the window", {540, 360}, Opaque({40, 40, 240})},
                            {"the window's fill", {560, 200}, Opaque(C_Fill)},
                        });
    EXPECT_EQ(radio.Get_Active_Row_Index(), 2);
    EXPECT_TRUE(qv::root.OverlayItemHandler.Shutdown());
}

}  // namespace
}  // namespace gui_test
