/*
 * Builds a small gameplay scene for window tests, adds players, settlements and units to it
 * through the game handler, taps widgets by screen position and reads colours and pictures back
 * from the scene nodes. SetUp has to come first, because it fills the map and activates the
 * gameplay screen that the other helpers work on. The game handler outlives a single test, so its
 * objects are released both before and after each one. The tap helpers also step a frame, so a
 * test can read the result straight after the call.
 */
#include "tests/app/object_windows_fixture.h"

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXImageGrid.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "tests/app/windows_catalogue.h"
#include "tests/support/headless_game.h"

namespace app_test {

void ObjectWindowsTest::SetUp() {
    WindowsTest::SetUp();
    ASSERT_NE(qv::APP.worldmapHexa001, nullptr);
    ASSERT_TRUE(qv_test::Fill_Map(*qv::APP.worldmapHexa001, {12, 12}));
    ASSERT_TRUE(Activate(qv::ss4gameplay));
    Step_Milliseconds(16);
    // Hiding comes after the frame, so catalogued windows opened by the activation or by that
    // first frame are closed as well.
    Hide_All_Windows();
    // The game handler lives on from the test before.
    Game().Reset_Data_Release_All_Objects();
    qv::win_S4_WMainMenu.Set_Visible(true);
    qv::APP.m_HumanPlayer = kHuman;
    qv::APP.m_PlayerInTurn = kHuman;
    qv::APP.m_PlayerDisplay.Set_Player_Names_For_Scenario(0, 0);
    qv::APP.m_PlayerDisplay.Set_Player_Colors_For_Scenario(0, 0);
    qv::APP.m_PlayerDisplay.Set_Player_Shield_TexCell_Index_For_Scenario(0, 0);
}

void ObjectWindowsTest::TearDown() {
    Game().Reset_Data_Release_All_Objects();
    WindowsTest::TearDown();
}

qv::CXGamePlayer& ObjectWindowsTest::Add_Player(qv::POID id, int gold) {
    qv::CXGamePlayer* pPlayer = Game().Create_GamePlayer("P", true, id);
    EXPECT_NE(pPlayer, nullptr);
    pPlayer->m_Gold = gold;
    // The human flag follows from the id alone: player 0 is human, while an added player 1 is
    // alive but not human.
    pPlayer->m_IsHuman = id == kHuman;
    pPlayer->m_IsAlive = true;
    return *pPlayer;
}

qv::CXGameBuilding& ObjectWindowsTest::Add_Settlement(qv::POID owner, const qv::CXRowCol& tile, int type) {
    qv::CXGameBuilding* pBuilding = Game().Create_GameObject_Building(owner, tile, type, false, 0);
    EXPECT_NE(pBuilding, nullptr);
    return *pBuilding;
}

qv::CXGameUnit& ObjectWindowsTest::Add_Unit(qv::POID owner, const qv::CXRowCol& tile, int type) {
    qv::CXGameUnit* pUnit = Game().Create_GameObject_Unit(owner, tile, type, false, 0);
    EXPECT_NE(pUnit, nullptr);
    return *pUnit;
}

void ObjectWindowsTest::Hide_All_Windows() {
    for (const SWindowCase& row : Catalogue()) row.pWindow->Set_Visible(false);
}

void ObjectWindowsTest::Tap(const qv::GXConfigurableParent& widget) {
    const qv::CXPoint at = widget.Get_Screen_Position();
    const qv::CXSize size = widget.Get_Size();
    // A widget at 100/40 with size 60 by 20 is touched at 130/50.
    Touch_At(at.x + size.width / 2.0f, at.y + size.height / 2.0f);
    Step_Milliseconds(16);
}

void ObjectWindowsTest::Tap_Cell(const qv::GXImageGrid& grid, const qv::CXRowCol& cell) {
    const qv::CXRect rect = Cell(grid, cell).Get_Screen_Rect();
    Touch_At(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f);
    Step_Milliseconds(16);
}

qv::CXColor3B ObjectWindowsTest::Text_Color(const qv::GXConfigurable& element) {
    bool second = false;
    const stage::Node* pText = element.Has_Layer(qv::E_GXCONF_LAYER_TEXT)
                                   ? element.Get_Layer_Node(qv::E_GXCONF_LAYER_TEXT, 0, second)
                                   : nullptr;
    // Black stands for a missing text layer or node, so a test expecting black cannot tell the two
    // apart.
    if (pText == nullptr) return {0, 0, 0};
    const stage::Color3 c = pText->color();
    return {c.r, c.g, c.b};
}

qv::CXColor3B ObjectWindowsTest::Text_Color(const qv::GXConfigurableParent& widget) {
    return Text_Color(*widget.Get_Child_By_Index(0));
}

int ObjectWindowsTest::Shown_Cell(const qv::GXConfigurable& element, qv::CXID texture) {
    const stage::Sprite* pSprite = element.SpriteExternalTexture___Get();
    if (pSprite == nullptr) return -1;
    const stage::Rect shown = pSprite->texture_rect();
    const qv::CXRectList cells = qv::rootInternal.Get_TextureHandler().Get_Texture_RectList(texture);
    for (int i = 0; i < cells.Get_Count(); ++i) {
        const qv::CXRect r = cells.Get_Child_By_Index(i);
        // Origin and size must match exactly; if the list holds equal cells, the lowest index is
        // returned.
        if (r.origin.x == shown.origin.x && r.origin.y == shown.origin.y && r.size.width == shown.size.width &&
            r.size.height == shown.size.height) {
            return i;
        }
    }
    return -1;
}

const qv::GXConfigurable& ObjectWindowsTest::Cell(const qv::GXConfigurableParent& grid, const qv::CXRowCol& cell) {
    // Children are stored row by row: with 4 columns, row 2 and column 1 give child 9.
    return *grid.Get_Child_By_Index(cell.row * grid.Get_Column_Count() + cell.col);
}

}  // namespace app_test
