// The unit transfer and start-of-scenario healing windows' logic on the built windows, with
// slots and cells filled through the test seam (nothing fills them in play), and the windows'
// opening, closing and callbacks.
#include <string>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/media/CXSprite.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "stage/label.h"
#include "stage/sprite.h"
#include "tests/app/app_fixture.h"
#include "tests/app/window_pictures_support.h"

namespace app_test {
namespace {

using qv::APP;

// Each test starts with both windows built and one human player in the game. The look helpers turn
// a cell's state into a check of which texture rectangle its sprite shows, so the tests see what
// is drawn and not only the stored marks.
class TransferHealingTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        ASSERT_TRUE(Ensure_Gameplay_Windows_Built());
        ASSERT_TRUE(Trans().Is_Ready_To_Use());
        ASSERT_TRUE(Modify().Is_Ready_To_Use());
        // The build leaves the count label unbuilt; set up here its text can be read.
        ASSERT_TRUE(qv::rootInternal.Get_GUIHandler().Setup_Label(qv::label_S4_WUnitScnTrans__MarkedInfo, {20, 40},
                                                                  qv::IDFont_01, "", 0.0f));
        // The healing tests select player 0 in the window and change the gold through this
        // pointer, so both must mean the same player.
        pHuman = qv::root.GameHandler.Create_GamePlayer("Human", true, 0);
        ASSERT_NE(pHuman, nullptr);
    }
    static qv::CXGUnitScenarioTrans& Trans() { return APP.m_UnitScenarioTrans; }
    static qv::CXUnitsModifySystem& Modify() { return APP.m_UnitsModifySystem; }
    // The rectangle the grid cell shows, against its list's rectangle of a look.
    static bool Shows_Look(const qv::GXImageGrid& grid, int cell, qv::CXID texture, int look) {
        // A cell without a sprite counts as not showing the look. The texture's rectangle has
        // another type than the sprite's, so it is converted field by field and then compared
        // exactly.
        const stage::Sprite* pSprite = grid.Get_Child_By_Index(cell)->SpriteExternalTexture___Get();
        const qv::CXRect r = qv::rootInternal.Get_TextureHandler().Get_Texture_RectList(texture).Get_Child_By_Index(look);
        return pSprite != nullptr && pSprite->texture_rect() == stage::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height);
    }
    // Both rows share one texture list but not the same looks. In row one a marked cell shows 0
    // and an unmarked or free one 1, while an unmarked or free cell of row two shows 2.
    static bool Row1_Look(int cell, int look) {
        return Shows_Look(qv::imgGrid_S4_WUnitScnTrans_Row01, cell, qv::IDTexture_scntrans_unit_back_001, look);
    }
    static bool Row2_Look(int cell, int look) {
        return Shows_Look(qv::imgGrid_S4_WUnitScnTrans_Row02, cell, qv::IDTexture_scntrans_unit_back_001, look);
    }
    // The looks the tests rely on are 0 for an empty cell, 1 for one that can be paid for, 2 for a
    // unit that needs no healing, 3 for a marked cell and 4 for one that costs more than the gold
    // left.
    static bool Modify_Look(int cell, int look) {
        return Shows_Look(qv::imgGrid_S4_WStartScnUnitsModify, cell, qv::IDTexture_modifyUNITback_sheet_001, look);
    }
    static std::string Marked_Info() { return qv::label_S4_WUnitScnTrans__MarkedInfo.Get_Text().Get_Std_String(); }
    static qv::CXColor3B Marked_Info_Color() {
        const stage::Label* pLabel = qv::label_S4_WUnitScnTrans__MarkedInfo.Get_Child_By_Index(0)->Text___Get_Label();
        return pLabel != nullptr ? qv::CXColor3B(pLabel->color().r, pLabel->color().g, pLabel->color().b) : qv::CXColor3B();
    }
    static std::string Heal_Text() { return qv::btn_S4_WStartScnUnitsModify__Heal.Get_Text().Get_Std_String(); }
    // The id also picks the column, so unit 0 stands on (2,2) and unit 1 on (2,3) and they do not
    // share a tile. The result is null when the unit could not be created, so callers check it
    // before use.
    qv::CXGameUnit* Damaged_Unit(qv::GOID id, int hitPoints) {
        qv::CXGameUnit* pUnit = qv::root.GameHandler.Create_GameObject_Unit(0, {2, 2 + id}, 0, true, id);
        if (pUnit != nullptr) pUnit->Set_HealthPoints(hitPoints);
        return pUnit;
    }

    qv::CXGamePlayer* pHuman = nullptr;
};

// ---- Transfer window ----

TEST_F(TransferHealingTest, WithoutSlotsAutoChooseMarksNothingAndTheLabelIsGreen) {
    // With no limit set the limit is 0, and 0 of 0 already counts as reached. That is why the
    // label is green and asks for 0 more.
    Trans().Auto_Choose();
    EXPECT_EQ(Trans().Get_Numof_Marked_Cells(), 0);
    EXPECT_EQ(Marked_Info(), "Units marked: 0/0  (mark 0 more)");
    EXPECT_EQ(Marked_Info_Color(), qv::CXColor3B(120, 255, 80));
    EXPECT_TRUE(Trans().Get_Marked_Units_As_List().empty());
}

TEST_F(TransferHealingTest, MarkingStopsAtTheLimitAndATouchTogglesASlot) {
    // Slots are numbered through both rows, nine to a row: 1 and 3 lie in the first row, 9 and 10
    // are columns 0 and 1 of the second. The automatic choice goes up the numbers and stops at the
    // limit of 2, so it takes 1 and 3. The second number of each entry is 100 times the slot,
    // which shows in the list where an entry came from.
    Trans().Test_Seam_Set_Limit(2);
    for (const int slot : {1, 3, 9, 10}) ASSERT_TRUE(Trans().Test_Seam_Fill_Slot(slot, {slot, 100 * slot}));
    Trans().Auto_Choose();
    EXPECT_EQ(Marked_Info(), "Units marked: 2/2  (mark 0 more)");
    EXPECT_EQ(Trans().Get_Marked_Units_As_List(), (qv::CXList<qv::SGameUnit_ScnTrans_Data>{{1, 100}, {3, 300}}));
    EXPECT_TRUE(Row1_Look(1, 0));
    EXPECT_TRUE(Row1_Look(3, 0));
    EXPECT_TRUE(Row2_Look(0, 2));

    // A third occupied slot stays unmarked at the limit; a marked one is unmarked.
    EXPECT_TRUE(Trans().On_Touch_GridCell({0, 0}, 1));
    EXPECT_FALSE(Trans().Get_Slot(9).m_Marked);
    // Row 0, column 3 is slot 3. The touch returns true here as it did for the refused mark above,
    // so the result says that the slot exists and not that its mark changed.
    EXPECT_TRUE(Trans().On_Touch_GridCell({0, 3}, 0));
    EXPECT_FALSE(Trans().Get_Slot(3).m_Marked);
    EXPECT_TRUE(Row1_Look(3, 1));
    EXPECT_EQ(Marked_Info(), "Units marked: 1/2  (mark 1 more)");
    EXPECT_EQ(Marked_Info_Color(), qv::CXColor3B(255, 180, 140));
    // Row 1, column 1 is slot 1 * 9 + 1 = 10. It can be marked now because unmarking slot 3 left
    // room for one. The list comes in slot order, so slot 1 stays in front.
    EXPECT_TRUE(Trans().On_Touch_GridCell({0, 1}, 1));
    EXPECT_EQ(Trans().Get_Marked_Units_As_List(), (qv::CXList<qv::SGameUnit_ScnTrans_Data>{{1, 100}, {10, 1000}}));

    // A free slot takes no mark.
    EXPECT_TRUE(Trans().On_Touch_GridCell({0, 5}, 0));
    EXPECT_FALSE(Trans().Get_Slot(5).m_Marked);

    Trans().Clear_All_Slots();
    EXPECT_FALSE(Trans().Get_Slot(1).m_Occupied);
    EXPECT_TRUE(Trans().Get_Marked_Units_As_List().empty());
    // Clearing must also redraw: every cell of both grids goes back to its row's unmarked look,
    // including those that were never filled.
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_TRUE(Row1_Look(cell, 1)) << cell;
        EXPECT_TRUE(Row2_Look(cell, 2)) << cell;
    }
}

TEST_F(TransferHealingTest, TouchesOutsideTheNineSlotsOrRowsAreIgnored) {
    // All slots are filled and the limit is a full row, so neither a free slot nor the limit can
    // be the reason for a refusal. What is left is the range check on the touched cell.
    Trans().Test_Seam_Set_Limit(9);
    for (int slot = 0; slot < qv::CXGUnitScenarioTrans::C_Numof_Slots; ++slot) Trans().Test_Seam_Fill_Slot(slot, {slot, 0});
    ASSERT_EQ(qv::imgGrid_S4_WUnitScnTrans_Row01.Get_Grid().cols, 8);
    // The index is grid row times eight plus column and must lie in 0 to 8. Cell (1,1) gives 9,
    // (0,9) also 9, (0,-1) gives -1, and (-1,7) gives -8 + 7 = -1, so all four are refused.
    const struct {
        qv::CXRowCol cell;
        int row;
        bool result;
    } cases[] = {
        // Grid row 1 of eight columns: index 9 is past the nine slots.
        {{1, 1}, 0, false},
        {{0, 9}, 0, false},
        {{0, -1}, 1, false},
        {{-1, 7}, 0, false},
        // A third row changes nothing but refreshes.
        {{0, 2}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.row) + "," + std::to_string(c.cell.col) + " row " + std::to_string(c.row));
        EXPECT_EQ(Trans().On_Touch_GridCell(c.cell, c.row), c.result);
        EXPECT_EQ(Trans().Get_Numof_Marked_Cells(), 0);
    }
}

TEST_F(TransferHealingTest, TheNinthSlotKeepsItsDataWhereTheGridHasOnlyEightCells) {
    Trans().Test_Seam_Set_Limit(9);
    // Slots 8 and 17 are the ninth of each row, while each grid has cells 0 to 7 only. They must
    // work as data without any cell to draw in.
    ASSERT_TRUE(Trans().Test_Seam_Fill_Slot(8, {42, 7}));
    ASSERT_TRUE(Trans().Test_Seam_Fill_Slot(17, {43, 8}));
    Trans().Clear_All_Slots();
    // The refill gives slot 8 the pair {42, 7} and slot 17 the pair {43, 7}, since 17 / 9 is 1.
    // Slot 17 held {43, 8} before, so the 7 in the list below proves that clearing dropped the old
    // entry.
    for (const int slot : {8, 17}) ASSERT_TRUE(Trans().Test_Seam_Fill_Slot(slot, {42 + slot / 9, 7}));
    Trans().Auto_Choose();

    EXPECT_EQ(Trans().Get_Numof_Marked_Cells(), 2);
    EXPECT_EQ(Trans().Get_Marked_Units_As_List(), (qv::CXList<qv::SGameUnit_ScnTrans_Data>{{42, 7}, {43, 7}}));
    // No cell of either grid took the marked look.
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_TRUE(Row1_Look(cell, 1)) << cell;
        EXPECT_TRUE(Row2_Look(cell, 2)) << cell;
    }
    EXPECT_EQ(Marked_Info(), "Units marked: 2/9  (mark 7 more)");
}

TEST_F(TransferHealingTest, OpeningAndClosingTheTransferWindow) {
    // The popup is shown first so that the check below can tell that opening the transfer window
    // hides it.
    qv::win_S4_WGameObjectPopup.Set_Visible(true);
    EXPECT_EQ(APP.Show_WUnitScnTrans_And_Set_Data(), 0);
    EXPECT_TRUE(qv::win_S4_WMainMenuConcealer.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WUnitScnTrans.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WGameObjectPopup.Is_Visible());
    EXPECT_EQ(Marked_Info(), "Units marked: 0/0  (mark 0 more)");

    // Marked slots go into the carried units; the game is saved as text.
    Trans().Test_Seam_Set_Limit(1);
    Trans().Test_Seam_Fill_Slot(2, {5, 30});
    Trans().Auto_Choose();
    // Two other units are carried beforehand. The list must hold only {5, 30} after closing, so
    // the marked units replace the old ones and are not added to them.
    APP.m_CarriedUnits = {{9, 9}, {8, 8}};
    // A known "0" in the save makes the write visible, since closing must put the game's text in
    // its place.
    Store("autosave", "0");
    qv::CallBack_GUI___ss4gameplay__Subwindow__WUnitScnTrans_Hide({});
    EXPECT_EQ(APP.m_CarriedUnits, (std::list<qv::SGameUnit_ScnTrans_Data>{{5, 30}}));
    EXPECT_FALSE(Trans().Get_Slot(2).m_Occupied);
    EXPECT_FALSE(qv::win_S4_WUnitScnTrans.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WMainMenuConcealer.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WMainMenu.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WScenarioOverview.Is_Visible()) << "the overview set follows";
    const qv::CXGScenario* pScenario = qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(0, 0);
    ASSERT_NE(pScenario, nullptr);
    // The expected text is made from the game as it stands after closing, so the game state must
    // not change between the save and this line.
    EXPECT_EQ(Stored("autosave"), qv::root.GameHandler
                                      .Put_Current_GamestateData_Into_String(pScenario->m_MapFile,
                                                                             qv::root.GameHandler.Get_Turn())
                                      .Get_Std_String());
    EXPECT_NE(Stored("autosave"), "0");

    // The unbound automatic mark.
    Trans().Test_Seam_Fill_Slot(0, {1, 1});
    // The limit of 1 was not set again, and one slot still gets marked, so closing the window
    // clears the slots but keeps the limit.
    qv::CallBack_GUI___ss4gameplay__WUnitScnTrans_AutoMark({});
    EXPECT_EQ(Trans().Get_Numof_Marked_Cells(), 1);
    EXPECT_EQ(APP.Make_Manual__listUnitData_default(), 0);
}

// ---- Healing window ----

TEST_F(TransferHealingTest, WithoutPagesThePageOperationsChangeNothing) {
    // With no pages even page 0 is refused, and paging in either direction leaves the active page
    // at 0 instead of running to 1 or -1.
    EXPECT_EQ(Modify().Get_Numof_Pages(), 0);
    EXPECT_FALSE(Modify().Set_Active_Page(0));
    Modify().Page_Forward();
    EXPECT_EQ(Modify().Get_Active_Page(), 0);
    Modify().Page_Backward();
    EXPECT_EQ(Modify().Get_Active_Page(), 0);
    EXPECT_FALSE(Modify().Set_Page_Visible(0, true));
    EXPECT_EQ(Modify().Get_Current_GoldCost(), 0);
}

TEST_F(TransferHealingTest, ThePageDotsAndButtonsFollowTheActivePage) {
    // Rectangle 36 is the dot of an inactive page and 35 that of the active one. The loop below
    // expects 35 on exactly one of the dots in use.
    const qv::CXRect dot = qv::rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(qv::IDTexture_GuiSheet_01, 36);
    const qv::CXRect active =
        qv::rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(qv::IDTexture_GuiSheet_01, 35);
    // All four dots exist whatever the number of pages, 30 points apart: 380, 410, 440 and 470.
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(Modify().Get_Page_Dot(k), nullptr);
        EXPECT_EQ(Modify().Get_Page_Dot(k)->Get_Pos().x, 380.0f + 30.0f * k);
        EXPECT_EQ(Modify().Get_Page_Dot(k)->Get_Sprite_Node()->local_z(), 700);
    }
    // Back is possible from page 1 on and forward up to the last page but one. A single page
    // allows neither, and the middle one of three allows both.
    const struct {
        int pages, page;
        bool back, forward;
    } cases[] = {{1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}, {4, 3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, page " + std::to_string(c.page));
        Modify().Test_Seam_Set_Numof_Pages(c.pages);
        ASSERT_TRUE(Modify().Set_Active_Page(c.page));
        EXPECT_EQ(qv::btn_S4_WStartScnUnitsModify__PageLeft.Is_Enabled(), c.back);
        EXPECT_EQ(qv::btn_S4_WStartScnUnitsModify__PageRight.Is_Enabled(), c.forward);
        for (int k = 0; k < c.pages; ++k) {
            const qv::CXRect shown = k == c.page ? active : dot;
            EXPECT_EQ(Modify().Get_Page_Dot(k)->Get_Sprite_Node()->texture_rect(),
                      stage::Rect(shown.origin.x, shown.origin.y, shown.size.width, shown.size.height))
                << k;
            EXPECT_TRUE(Modify().Get_Page_Dot(k)->Is_Visible());
        }
        // Only the active page's texts are shown.
        EXPECT_TRUE(Modify().Get_Cell_Text(c.page, 0).Is_Visible());
        // The next page is taken with wrap-around, so page 3 of 4 is compared with page 0. With
        // one page it would be the active page itself, which is visible, so that case is left out.
        if (c.pages > 1) EXPECT_FALSE(Modify().Get_Cell_Text((c.page + 1) % c.pages, 0).Is_Visible());
    }
    Modify().Test_Seam_Set_Numof_Pages(3);
    Modify().Set_Active_Page(1);
    // From page 1 of 3 the first step reaches page 2, the second stays there because it is the
    // last, and the step back returns to 1.
    qv::CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageForward({});
    EXPECT_EQ(Modify().Get_Active_Page(), 2);
    qv::CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageForward({});
    EXPECT_EQ(Modify().Get_Active_Page(), 2);
    qv::CallBack_GUI___ss4gameplay__WStartScnUnitsModify_PageBackward({});
    EXPECT_EQ(Modify().Get_Active_Page(), 1);
    Modify().Set_Visible(false);
    // Hiding covers all four dots, also the fourth, which is not in use with three pages.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Modify().Get_Page_Dot(k)->Is_Visible());
}

TEST_F(TransferHealingTest, MarkingIsLimitedByTheGoldLeftAndHealingGoesThroughTheRules) {
    pHuman->m_Gold = 100;
    qv::CXGameUnit* pFirst = Damaged_Unit(0, 5);
    qv::CXGameUnit* pSecond = Damaged_Unit(1, 6);
    ASSERT_TRUE(pFirst && pSecond);
    // Only cell 0 gets a bar sprite. The other cells are filled with null, so marking, drawing and
    // healing must also work for a cell without one.
    qv::CXSprite* pBar =
        qv::rootInternal.Get_SpriteHandler().CreateSprite(qv::IDTexture_GOBJINFO_sheet_001, qv::ss4gameplay.Get_ID(), 0,
                                                          qv::E_SPRITE_TYPE_PLAIN, qv::E_LAYER_INDEX_GUI);
    ASSERT_NE(pBar, nullptr);
    Modify().Test_Seam_Set_Player(0);
    Modify().Test_Seam_Set_Numof_Pages(1);
    // Cell 0 heals unit 0 for 60 and cell 1 heals unit 1 for 50. Each fits into 100 gold alone,
    // but not both together, which the steps below depend on. Cell 2 names unit 1 again at cost 0
    // and stands for a unit that needs nothing.
    Modify().Test_Seam_Fill_Cell(0, 0, 0, 60, pBar);
    Modify().Test_Seam_Fill_Cell(0, 1, 1, 50, nullptr);
    Modify().Test_Seam_Fill_Cell(0, 2, 1, 0, nullptr);
    ASSERT_TRUE(Modify().Set_Active_Page(0));
    EXPECT_TRUE(Modify_Look(0, 1));
    EXPECT_TRUE(Modify_Look(2, 2));
    EXPECT_TRUE(Modify_Look(3, 0));

    // Cell 0 at grid row 0, column 0: marked, the bar full and green.
    qv::SGUIEventData touch;
    qv::CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Toggle_Activation(touch);
    EXPECT_TRUE(Modify().Get_Cell(0, 0).m_Marked);
    EXPECT_EQ(Modify().Get_Current_GoldCost(), 60);
    EXPECT_EQ(Heal_Text(), "60");
    EXPECT_TRUE(qv::btn_S4_WStartScnUnitsModify__Heal.Is_Enabled());
    const qv::CXRect full = qv::rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(qv::IDTexture_GOBJINFO_sheet_001, 10);
    EXPECT_EQ(pBar->Get_Sprite_Node()->texture_rect(), stage::Rect(full.origin.x, full.origin.y, full.size.width, full.size.height));
    EXPECT_EQ(pBar->Get_Sprite_Node()->color(), (stage::Color3{0, 255, 0}));
    EXPECT_TRUE(Modify_Look(0, 3));
    // 40 gold left does not pay for 50: nothing changes, the cell shows it is too dear.
    EXPECT_TRUE(Modify_Look(1, 4));
    // The touch returns true although it marks nothing, because the cell is a valid choice that is
    // only too dear at the moment. False is kept for cells that can never be marked as they stand,
    // as the next two touches show.
    EXPECT_TRUE(Modify().On_Touch_GridCell({0, 1}));
    EXPECT_FALSE(Modify().Get_Cell(0, 1).m_Marked);
    EXPECT_EQ(Modify().Get_Current_GoldCost(), 60);
    // A cell that needs no healing, and one past the page, refuse the touch.
    EXPECT_FALSE(Modify().On_Touch_GridCell({0, 2}));
    EXPECT_FALSE(Modify().On_Touch_GridCell({2, 0}));

    // Unmarked again: the bar shows the unit's hit points, the button is off.
    EXPECT_TRUE(Modify().On_Touch_GridCell({0, 0}));
    EXPECT_EQ(Heal_Text(), "0");
    EXPECT_FALSE(qv::btn_S4_WStartScnUnitsModify__Heal.Is_Enabled());
    // With cell 0 unmarked the whole 100 gold is free again, so the 50 that were refused before
    // are accepted now.
    EXPECT_TRUE(Modify().On_Touch_GridCell({0, 1}));
    EXPECT_EQ(Modify().Get_Current_GoldCost(), 50);

    qv::CallBack_GUI___ss4gameplay__WStartScnUnitsModify_Heal({});
    // Only the marked cell is healed and paid for: unit 1 is at its maximum, unit 0 keeps its 5
    // points, and 100 - 50 leaves 50 gold. The healed cell then turns into one that needs nothing,
    // with no mark, cost 0, look 2 and an empty text, so it cannot be paid for twice.
    EXPECT_EQ(pSecond->m_HealthPoints, pSecond->m_MaxHealthPoints);
    EXPECT_EQ(pFirst->m_HealthPoints, 5);
    EXPECT_EQ(pHuman->m_Gold, 50);
    EXPECT_FALSE(Modify().Get_Cell(0, 1).m_Marked);
    EXPECT_EQ(Modify().Get_Cell(0, 1).m_GoldCost, 0);
    EXPECT_TRUE(Modify_Look(1, 2));
    EXPECT_EQ(Modify().Get_Cell_Text(0, 1).Get_String().Get_Std_String(), "");

    // Nothing marked: the rules are asked to heal nothing for nothing.
    Store("adjustableUnitsModifyWindow", "1");
    qv::CallBack_GUI___ss4gameplay__Subwindow_WStartScnUnitsModify_Hide({});
    EXPECT_EQ(pHuman->m_Gold, 50);
    EXPECT_EQ(pFirst->m_HealthPoints, 5);
    // Closing the window resets the stored flag, which was set to "1" above so that the change can
    // be seen.
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "0");
    EXPECT_FALSE(Modify().Get_Cell_Text(0, 0).Is_Visible());

    // The cell gives up its sprite pointers here, and the test does not use pBar after this call.
    Modify().Clear_All_Slots();
    EXPECT_FALSE(Modify().Get_Cell(0, 0).m_Occupied);
    EXPECT_EQ(Modify().Get_Cell(0, 0).m_pSprites[1], nullptr);
    EXPECT_FALSE(qv::btn_S4_WStartScnUnitsModify__Heal.Is_Enabled());
    for (int cell = 0; cell < 12; ++cell) EXPECT_TRUE(Modify_Look(cell, 0)) << cell;
}

TEST_F(TransferHealingTest, APlayerOutsideTheTableCannotMarkOrHeal) {
    // Player 8 has no entry, so there is no gold to compare with. Drawing, touching and healing
    // must each refuse with false, although the page has a filled cell that costs only 10.
    Modify().Test_Seam_Set_Player(8);
    Modify().Test_Seam_Set_Numof_Pages(1);
    Modify().Test_Seam_Fill_Cell(0, 0, 0, 10, nullptr);
    EXPECT_FALSE(Modify().Update_ImageGrid_TextureRects());
    EXPECT_FALSE(Modify().On_Touch_GridCell({0, 0}));
    EXPECT_FALSE(Modify().Do_Healing());
    // The window belongs to the global APP and outlives this test's fixture, so the valid player
    // is put back and the cells are emptied.
    Modify().Test_Seam_Set_Player(0);
    Modify().Clear_All_Slots();
}

}  // namespace
}  // namespace app_test
