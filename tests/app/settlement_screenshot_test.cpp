// Headless pictures of the filled settlement, heal, diplomacy and confirm windows and of the
// bottom bar with a unit and with a settlement: each window drawn where the plain screen was,
// its texts exact, and the hire window's outline in its colour on the chosen cell.
#include <filesystem>
#include <string>

#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "stage/frame_driver.h"
#include "stage/sdl/screenshot.h"
#include "tests/app/object_windows_fixture.h"

namespace app_test {
namespace {

using namespace qv;

// Puts each window on the real gameplay screen, renders it off-screen, and checks both its label
// texts and that its pixels changed. SetUp takes one picture, blank, with no tested window open,
// and Expect_Drawn compares each later picture with it at the same point. The tests therefore hide
// a window before opening the next one, since whatever is still open would show in the following
// picture too. Each picture is also saved as a PNG for viewing.
class SettlementScreenshotTest : public ObjectWindowsTest {
protected:
    // The base fixture goes first because the windows and the running scene are used right after
    // it. The main menu is hidden before blank is taken, so it is not part of the reference
    // picture.
    void SetUp() override {
        ObjectWindowsTest::SetUp();
        folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp" / "settlement";
        std::filesystem::create_directories(folder);
        win_S4_WMainMenu.Set_Visible(false);
        blank = Shoot("blank");
        ASSERT_NE(blank, nullptr);
    }

    // Returns null when rendering fails, so callers check before reading pixels. A PNG that cannot
    // be written fails the test but still hands back the picture.
    stage::sdl::SurfacePtr Shoot(const std::string& name) const {
        stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*stage::driver().running_scene());
        if (shot) EXPECT_TRUE(stage::sdl::save_png(*shot, (folder / (name + ".png")).string()));
        return shot;
    }

    // Design points, y up.
    static stage::Color4 Pixel(const SDL_Surface& shot, int x, int y) { return stage::sdl::surface_pixel(shot, x, 479 - y); }
    // Alpha is left out: only a change of the visible colour counts as drawn.
    static bool Same(const stage::Color4& a, const stage::Color4& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // The window covers the screen where it stands: a point inside it changed.
    void Expect_Drawn(const std::string& name, const GXWindow& window) {
        SCOPED_TRACE(name);
        const stage::sdl::SurfacePtr shot = Shoot(name);
        // A fatal check in a helper leaves only the helper; the calling test goes on with its next
        // line.
        ASSERT_NE(shot, nullptr);
        const CXRect r = window.Get_Screen_Rect();
        // Three points in from the lower left corner, to land inside the window and not on its
        // very edge. Pixel turns the y over, so y = 10 here reads bitmap row 469.
        const int x = static_cast<int>(r.origin.x + 3);
        const int y = static_cast<int>(r.origin.y + 3);
        EXPECT_FALSE(Same(Pixel(*shot, x, y), Pixel(*blank, x, y))) << "(" << x << ", " << y << ")";
    }

    std::filesystem::path folder;
    stage::sdl::SurfacePtr blank;
};

TEST_F(SettlementScreenshotTest, TheSettlementWindowsFilled) {
    CXGamePlayer& human = Add_Player(kHuman, 19);
    const CXGameBuilding& ruin = Add_Settlement(kHuman, CXRowCol(4, 4), 0);
    ASSERT_TRUE(Game().Activate_GameObject(ruin.m_ID, false));
    APP.Prepare_And_Open__BuildingInfo_Window(ruin.m_ID);
    // The price is shown even though 19 gold cannot pay it.
    EXPECT_EQ(btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Get_Text(), CXString("20"));
    Expect_Drawn("ruin_19_gold", win_S4_WBuildingRuinInfo);
    win_S4_WBuildingRuinInfo.Set_Visible(false);

    human.m_Gold = 500;
    // Nine types, so the list runs on past the first row of seven cells.
    human.m_UnitTypes_CanBuild.assign({0, 1, 2, 3, 4, 5, 6, 7, 8});
    const CXGameBuilding& town = Add_Settlement(kHuman, CXRowCol(6, 6), 9);
    ASSERT_TRUE(Game().Activate_GameObject(town.m_ID, false));
    APP.Prepare_And_Open__BuildingInfo_Window(town.m_ID);
    EXPECT_EQ(label_S4_WBuildingInfo_Gold.Get_Text(), CXString("+1 per turn"));
    Expect_Drawn("settlement_info", win_S4_WBuildingInfo);

    CallBack_GUI___ss4gameplay__WBuildUnit_Show({});
    // Showing the window chooses the first type, so the last one is set by hand and the window
    // updated again. Type 8 is at position 8, and 8 = 1 * 7 + 1 puts it in row 1, column 1.
    APP.m_BuildUnit_TypeID = 8;
    APP.Update_GUIWindow_BuildUnit(kHuman);
    EXPECT_EQ(label_S4_WBuildunit_Maxunits_Data.Get_Text(), CXString("0/40"));
    EXPECT_EQ(label_S4_WBuildunit_GoldCostStatic.Get_Text(), CXString("Unit cost:\n"));
    const stage::sdl::SurfacePtr hire = Shoot("hire");
    ASSERT_NE(hire, nullptr);
    // The outline's frame, green, on the left edge of the chosen cell (row 1, column 1).
    const CXRect cell = Cell(imgGrid_S4_WBuildunit_Back, CXRowCol(1, 1)).Get_Screen_Rect();
    bool green = false;
    // Looks at six pixels inward from the cell's left edge at half its height, so the frame may
    // sit a little inside the edge. One clearly green pixel is enough.
    for (int dx = 0; dx < 6 && !green; ++dx) {
        const stage::Color4 p = Pixel(*hire, static_cast<int>(cell.origin.x) + dx, static_cast<int>(cell.origin.y + cell.size.height / 2));
        green = p.g > 150 && p.r < 100 && p.b < 100;
    }
    EXPECT_TRUE(green) << "the outline on the chosen cell";
    win_S4_WBuildUnit.Set_Visible(false);
}

TEST_F(SettlementScreenshotTest, TheHealDiplomacyAndConfirmWindowsFilled) {
    Add_Player(kHuman, 100);
    Add_Settlement(kHuman, CXRowCol(1, 1), 9);
    Add_Player(1, 100);
    Add_Settlement(1, CXRowCol(3, 3), 9);
    // Sets a known status before the window reads it; the "Peace" text below depends on this.
    Game().Get_DiplomacyHandler().Reset(E_DIPLOMACY_STATUS___PEACE);
    win_S4_WGameObjectPopup.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit({});
    Expect_Drawn("heal", win_S4_WHealUnit_EXP);
    // Clears the heal window and the popup, which would otherwise still be in the diplomacy
    // pictures.
    Hide_All_Windows();

    CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Show({});
    EXPECT_EQ(labelGrid_S4_WDiplomacy_Player.Get_Text(CXRowCol(0, 1)), CXString("Peace"));
    // Row 0 belongs to player 1: the human is not listed in that row.
    EXPECT_EQ(labelGrid_S4_WDiplomacy_Player.Get_Text(CXRowCol(0, 0)), APP.m_PlayerDisplay.Get_Player_Name(1));
    Expect_Drawn("diplomacy", win_S4_WDiplomacy);
    // Called with empty event data, yet the confirm window must still name player 1, the one other
    // player in the game.
    CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_DeclareWar({});
    EXPECT_EQ(label_S4_WDiplomacyConfirm_TribeName.Get_Text(), APP.m_PlayerDisplay.Get_Player_Name(1));
    Expect_Drawn("diplomacy_confirm", win_S4_WDiplomacyConfirm_YourAction);
    CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Hide({});
}

TEST_F(SettlementScreenshotTest, TheBottomBarWithAUnitAndWithASettlement) {
    Add_Player(kHuman, 0);
    const CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(5, 5), 0);
    CXGameBuilding& town = Add_Settlement(kHuman, CXRowCol(7, 7), 9);
    // A fixed name, so the expected line does not depend on the name the settlement was given when
    // added.
    town.m_Name = "Karakum";
    win_S4_WMainBottom.Set_Visible(true);
    struct Case {
        const char* pName;
        GOID active;
        CXString line;
    };
    const CXString unitName = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(unit.m_TypeID)->m_Name;
    // The unit comes first and the settlement second without hiding the bar between them, so the
    // second round also proves that the old name is replaced.
    for (const Case& c : {Case{"bottom_unit", unit.m_ID, unitName}, Case{"bottom_settlement", town.m_ID, "Karakum"}}) {
        ASSERT_TRUE(Game().Activate_GameObject(c.active, false));
        // Lets a full refresh interval of frames pass after the activation, so the label is not
        // read before the bar has had its turn to update.
        for (int frame = 0; frame < CAppSys::C_Bar_Refresh_Frames; ++frame) Step_Milliseconds(16);
        EXPECT_EQ(label_S4_WMainBottom_Name.Get_Text(), c.line);
        Expect_Drawn(c.pName, win_S4_WMainBottom);
    }
}

}  // namespace
}  // namespace app_test
