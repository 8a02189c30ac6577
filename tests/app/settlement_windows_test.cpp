// The settlement windows on the launched gameplay screen: the ruin's camp offer and its price,
// the info window's income, the hire window's limit, colours, grids and outline, the type
// switch, hiring and the two logged conditions.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "engine/gui/GXConfigurable.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "tests/app/object_windows_fixture.h"
#include "stage/files.h"
#include "tests/support/test_support.h"

namespace app_test {
namespace {

using namespace qv;

// Outline tints: red when the chosen type cannot be hired, green when it can.
constexpr CXColor3B kRed{255, 0, 0};
constexpr CXColor3B kGreen{0, 255, 0};
// Text colours of the cost label: kDear when the gold is short, kPaid when it is enough. They
// follow the gold alone, so a player at the unit limit still gets kPaid.
constexpr CXColor3B kDear{255, 180, 180};
constexpr CXColor3B kPaid{170, 255, 170};

// Drives the settlement windows through the same callbacks and taps the game uses, then reads back
// labels, colours, visibility and game data. Most tests add a player, fill the hire list if they
// need one, and open a settlement with Open_Own_Settlement; some set APP.m_BuildUnit_TypeID and
// update the hire window directly. Tests that loop over cases within one game either reset the
// game's objects first or use a new tile each round. Catalogue values live in root, outside the
// game's objects, so a test that changes one puts it back.
class SettlementWindowsTest : public ObjectWindowsTest {
protected:
    // The human's settlement, active, and its window opened as a tap on it opens it.
    CXGameBuilding& Open_Own_Settlement(int type, const CXRowCol& tile = CXRowCol(4, 4)) {
        CXGameBuilding& building = Add_Settlement(kHuman, tile, type);
        // Not an ASSERT, because GoogleTest's fatal checks return without a value and this helper
        // returns a reference.
        EXPECT_TRUE(Game().Activate_GameObject(building.m_ID, false));
        APP.Prepare_And_Open__BuildingInfo_Window(building.m_ID);
        return building;
    }

    // The hire list, types from the shipped catalogue.
    static void Set_Hire_List(CXGamePlayer& player, const std::vector<int>& types) {
        // Replaces the list, so a test can call this again for each case without keeping earlier
        // types.
        player.m_UnitTypes_CanBuild.clear();
        for (const int type : types) player.m_UnitTypes_CanBuild.push_back(type);
    }

    // The pointer is not checked, so the type must exist in the catalogue.
    static int Cost_Of(int type) { return root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(type)->m_Cost; }

    // Reads the whole log. To find what one call wrote, a test takes the length before it and
    // looks only at the text after that.
    static std::string Exe_Error_Log() {
        return qv_test::read_file(std::filesystem::path(stage::files().writable_path()) / CXInternalRoot::C_Log_Exe_Error);
    }
};

TEST_F(SettlementWindowsTest, TheRuinOffersTheCampForTwentyGold) {
    struct Case {
        int gold;
        bool enabled;
        CXColor3B color;
    };
    // The two sides of the price: 19 gold is one short, 20 is exactly enough.
    for (const Case& c : {Case{19, false, {255, 120, 120}}, Case{20, true, {255, 255, 100}}}) {
        SCOPED_TRACE(c.gold);
        Game().Reset_Data_Release_All_Objects();
        Add_Player(kHuman, c.gold);
        // Shown beforehand, so the check below proves that opening the ruin's window hides this
        // one.
        win_S4_WBuildingInfo.Set_Visible(true);
        const CXGameBuilding& ruin = Open_Own_Settlement(0);
        EXPECT_EQ(APP.m_BuildingInfo_GOID, ruin.m_ID);
        EXPECT_TRUE(win_S4_WBuildingRuinInfo.Is_Visible());
        EXPECT_FALSE(win_S4_WBuildingInfo.Is_Visible());
        EXPECT_EQ(btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Get_Text(), CXString("20"));
        EXPECT_EQ(btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Is_Enabled(), c.enabled);
        EXPECT_EQ(Text_Color(btn_S4_WBuildingRuinInfo_BuildMilitaryCamp), c.color);
    }
}

TEST_F(SettlementWindowsTest, TheCampCostsTheTwentyGoldShownAndNeverMore) {
    struct Case {
        int gold;
        int goldAfter;
        bool built;
    };
    // The drawn camp types cost nothing in the catalogue; the price is the one the button shows.
    for (const Case& c : {Case{25, 5, true}, Case{20, 0, true}, Case{19, 19, false}}) {
        SCOPED_TRACE(c.gold);
        Game().Reset_Data_Release_All_Objects();
        CXGamePlayer& human = Add_Player(kHuman, c.gold);
        // Opened with enough gold, paid with what is left when the button is pressed.
        human.m_Gold = 20;
        const CXGameBuilding& ruin = Open_Own_Settlement(0);
        // The gold changes after the window has read it. With 19 the button was prepared for 20
        // gold, so the callback itself must compare the gold again and refuse.
        human.m_Gold = c.gold;
        // Drops sounds made while adding and opening, so the list compared below holds only what
        // the button caused.
        Clear_Audio_Calls();
        // The camp type is drawn at random; a fixed seed makes the draw the same on every run. The
        // checks still accept the whole range 1 to 4 and do not rely on one drawn type.
        RandomNumberGenerator.Set_Seed(7);
        CallBack_GUI___ss4gameplay__WBuildingRuinInfo_BuildMilitaryCamp({});
        // The window closes in all three cases, also when the camp is refused.
        EXPECT_FALSE(win_S4_WBuildingRuinInfo.Is_Visible());
        EXPECT_EQ(human.m_Gold, c.goldAfter);
        if (c.built) {
            EXPECT_GE(ruin.m_TypeID, 1);
            EXPECT_LE(ruin.m_TypeID, 4);
            EXPECT_FALSE(ruin.m_IsRuin);
            EXPECT_EQ(Audio_Calls(), std::vector<std::string>{"play_effect sfx_build_new_camp_01.mp3"});
        } else {
            // A refusal leaves the ruin as type 0, takes no gold and plays nothing.
            EXPECT_EQ(ruin.m_TypeID, 0);
            EXPECT_TRUE(Audio_Calls().empty());
        }
    }
}

TEST_F(SettlementWindowsTest, TheCampButtonBuildsByATouch) {
    Add_Player(kHuman, 25);
    const CXGameBuilding& ruin = Open_Own_Settlement(0);
    // Goes through the touch handling, where the test above calls the callback directly. 25 gold
    // less the price of 20 leaves 5.
    Tap(btn_S4_WBuildingRuinInfo_BuildMilitaryCamp);
    EXPECT_EQ(Player(kHuman).m_Gold, 5);
    EXPECT_NE(ruin.m_TypeID, 0);
    EXPECT_FALSE(win_S4_WBuildingRuinInfo.Is_Visible());
}

TEST_F(SettlementWindowsTest, TheInfoWindowShowsTheIncomeAsAShortFloat) {
    Add_Player(kHuman, 0);
    CXDifficultyLevel& level = *root.DifficultyHandler.Get_DifficultyLevel_Pointer(APP.m_GamePlayData.m_Difficulty);
    // The level object is shared through root, so its factor is kept here and restored after the
    // loop; otherwise later tests would see a changed income.
    const float saved = level.m_IncomeDisplayFactor;
    // Every settlement type pays 1 a turn; the level's factor makes the shown income.
    for (const auto& [factor, text] : {std::pair{2.5f, "+2.5 per turn"}, std::pair{3.0f, "+3 per turn"}}) {
        level.m_IncomeDisplayFactor = factor;
        // The ruin window is opened first to show that the info window takes its place.
        win_S4_WBuildingRuinInfo.Set_Visible(true);
        // Both rounds share one game, so the column comes from the factor: 2.5 gives column 5 and
        // 3 gives column 6, two different tiles.
        Open_Own_Settlement(9, CXRowCol(2, static_cast<int>(factor * 2)));
        // The number carries no needless decimals: 2.5 stays "2.5", but 3.0 is shown as "3".
        EXPECT_EQ(label_S4_WBuildingInfo_Gold.Get_Text(), CXString(text));
        EXPECT_TRUE(win_S4_WBuildingInfo.Is_Visible());
        EXPECT_FALSE(win_S4_WBuildingRuinInfo.Is_Visible());
    }
    level.m_IncomeDisplayFactor = saved;
}

TEST_F(SettlementWindowsTest, TheHireWindowOpensOnTheFirstTypeAndCloses) {
    CXGamePlayer& human = Add_Player(kHuman, 1000);
    // Type 3 leads although 0 is lower, so the check tells the first entry of the list from the
    // lowest ID.
    Set_Hire_List(human, {3, 0, 5});
    Open_Own_Settlement(9);
    Tap(btn_S4_WBuildingInfo_OpenBuildUnitWindow);
    EXPECT_TRUE(win_S4_WBuildUnit.Is_Visible());
    EXPECT_FALSE(win_S4_WBuildingInfo.Is_Visible());
    EXPECT_EQ(APP.m_BuildUnit_TypeID, 3);
    const CXGameUnitType& type = *root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(3);
    EXPECT_EQ(label_S4_WBuildunit_ActiveUnitType.Get_Text(), type.m_Name);
    EXPECT_EQ(label_S4_WBuildunit_GoldCostStatic.Get_Text(), CXString("Unit cost:\n"));
    // The cost label ends in a line break just like its caption, and the comparison is exact.
    EXPECT_EQ(label_S4_WBuildunit_GoldCost.Get_Text(), CXString(type.m_Cost) + "\n");
    EXPECT_EQ(label_S4_WBuildunit_UnitInfo.Get_Text(), type.m_Info);
    EXPECT_EQ(label_S4_WBuildunit_Attack.Get_Text(), CXString(type.m_Attack));
    EXPECT_EQ(label_S4_WBuildunit_Defence.Get_Text(), CXString(type.m_Defence));
    EXPECT_EQ(label_S4_WBuildunit_Vision.Get_Text(), CXString(type.m_VisionRange));
    EXPECT_EQ(label_S4_WBuildunit_Movement.Get_Text(), CXString(type.m_MovePoints));
    EXPECT_EQ(label_S4_WBuildunit_Maxunits_Data.Get_Text(), CXString("0/40"));
    EXPECT_TRUE(btn_S4_WBuildUnit_Build.Is_Enabled());
    // The text colour confirms that 1000 gold covers the cost of type 3.
    EXPECT_EQ(Text_Color(label_S4_WBuildunit_GoldCost), kPaid);

    // Closing the hire window goes back to the info window, and only that window's own close
    // button ends the chain.
    Tap(btn_S4_WBuildUnit_Close);
    EXPECT_FALSE(win_S4_WBuildUnit.Is_Visible());
    EXPECT_TRUE(win_S4_WBuildingInfo.Is_Visible());
    EXPECT_TRUE(win_S4_WMainMenu.Is_Visible());
    Tap(btn_S4_WBuildingInfo_Close);
    EXPECT_FALSE(win_S4_WBuildingInfo.Is_Visible());
}

TEST_F(SettlementWindowsTest, TheRangedAttackShowsADashWithoutOne) {
    CXGamePlayer& human = Add_Player(kHuman, 1000);
    // Tries the IDs 0 to 39 and skips those without a catalogue entry, so gaps in the numbering
    // are allowed.
    for (int type = 0; type < 40; ++type) {
        const CXGameUnitType* pType = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(type);
        if (pType == nullptr) continue;
        // The list holds just the type under test, so the chosen type is always one the player may
        // hire.
        Set_Hire_List(human, {type});
        APP.m_BuildUnit_TypeID = type;
        // Fills the labels without opening the window; no settlement is needed for that.
        APP.Update_GUIWindow_BuildUnit(kHuman);
        EXPECT_EQ(label_S4_WBuildunit_RangedAttack.Get_Text(),
                  pType->m_RangedAttack <= 0.0f ? CXString("-") : CXString(pType->m_RangedAttack))
            << type;
    }
}

TEST_F(SettlementWindowsTest, AFullOrPoorPlayerIsRefusedEveryType) {
    struct Case {
        const char* pName;
        int units;
        int gold;
        CXColor3B costColor;
    };
    // One coin less than the cheaper of the two types pays for neither, so both cells must be
    // refused.
    const int cheapest = std::min(Cost_Of(0), Cost_Of(1));
    // Each case breaks one condition only: forty units with plenty of gold, then three units with
    // too little.
    for (const Case& c : {Case{"forty units", 40, 10000, kPaid}, Case{"short of gold", 3, cheapest - 1, kDear}}) {
        SCOPED_TRACE(c.pName);
        Game().Reset_Data_Release_All_Objects();
        CXGamePlayer& human = Add_Player(kHuman, c.gold);
        Set_Hire_List(human, {0, 1});
        // Fills tiles in rows of twelve: unit 39 stands on row 3, column 3, well away from the
        // settlement at (11, 11).
        for (int i = 0; i < c.units; ++i) Add_Unit(kHuman, CXRowCol(i / 12, i % 12), 0);
        // Units on settlements are garrisons and do not count.
        Add_Settlement(kHuman, CXRowCol(11, 11), 9);
        // If this unit counted, the label would read 41/40 or 4/40.
        Add_Unit(kHuman, CXRowCol(11, 11), 0);
        APP.m_BuildUnit_TypeID = 1;
        APP.Update_GUIWindow_BuildUnit(kHuman);
        EXPECT_FALSE(btn_S4_WBuildUnit_Build.Is_Enabled());
        EXPECT_EQ(label_S4_WBuildunit_Maxunits_Data.Get_Text(), CXString(c.units == 40 ? "40/40" : "3/40"));
        // Both types are refused, not just the chosen one, so both backs show picture 1 of the
        // sheet.
        for (const CXRowCol cell : {CXRowCol(0, 0), CXRowCol(0, 1)}) {
            EXPECT_EQ(Shown_Cell(Cell(imgGrid_S4_WBuildunit_Back, cell), IDTexture_buildUNITback_sheet_001), 1);
        }
        // The outline sits on the chosen type's cell, red.
        EXPECT_EQ(img_S4_WBuildunit_imgGridOutline.Get_Screen_Position().x,
                  imgGrid_S4_WBuildunit_Back.Get_Cell_Screen_Position(CXRowCol(0, 1)).x);
        EXPECT_EQ(img_S4_WBuildunit_imgGridOutline.Get_Screen_Position().y,
                  imgGrid_S4_WBuildunit_Back.Get_Cell_Screen_Position(CXRowCol(0, 1)).y);
        // The tint is on the sprite of the outline's first child, not on the outline control
        // itself.
        const GXConfigurable& outline = *img_S4_WBuildunit_imgGridOutline.Get_Child_By_Index(0);
        const stage::Color3 tint = outline.SpriteExternalTexture___Get()->color();
        EXPECT_EQ(CXColor3B(tint.r, tint.g, tint.b), kRed);
        // With forty units the outline is red but the cost keeps kPaid, because the gold is there
        // and only the limit stops the hire.
        EXPECT_EQ(Text_Color(label_S4_WBuildunit_GoldCost), c.costColor);
        EXPECT_EQ(Text_Color(label_S4_WBuildunit_ActiveUnitType), c.costColor);
    }
}

TEST_F(SettlementWindowsTest, NineTypesRunOnIntoTheSecondRowAndTheRestIsHidden) {
    CXGamePlayer& human = Add_Player(kHuman, 100000);
    const std::vector<int> types = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    Set_Hire_List(human, types);
    APP.m_BuildUnit_TypeID = 8;
    APP.Update_GUIWindow_BuildUnit(kHuman);
    const CXRowsCols grid = imgGrid_S4_WBuildunit_Back.Get_Grid();
    // The positions worked out in this test need seven columns, so another width stops it here.
    ASSERT_EQ(grid.cols, 7);
    for (int row = 0; row < grid.rows; ++row) {
        for (int col = 0; col < grid.cols; ++col) {
            // Types fill the grid row by row: row 1, column 1 is position 1 * 7 + 1 = 8, the last
            // of the nine.
            const int i = row * grid.cols + col;
            SCOPED_TRACE(i);
            const GXConfigurable& picture = Cell(imgGrid_S4_WBuildunit, CXRowCol(row, col));
            // Cells past the list keep their picture object and only hide its sprite.
            EXPECT_EQ(picture.SpriteExternalTexture___Get()->visible(), i < 9);
            const stage::Color3 back = Cell(imgGrid_S4_WBuildunit_Back, CXRowCol(row, col)).SpriteExternalTexture___Get()->color();
            // The back of an unused cell stays visible but is dimmed to half, 128 of 255.
            EXPECT_EQ(back.r, i < 9 ? 255 : 128);
            if (i < 9) {
                // The icon comes from the type's own catalogue entry, not from its position in the
                // list.
                const int cell = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(types[static_cast<std::size_t>(i)])
                                     ->m_TexCell_BuildWindow;
                EXPECT_EQ(Shown_Cell(picture, IDTexture_UNIT_BuildIcon_sheet_i0), cell);
            }
        }
    }
    // Position 8 is row 1, column 1: the outline is there, green.
    EXPECT_EQ(img_S4_WBuildunit_imgGridOutline.Get_Screen_Position().x,
              imgGrid_S4_WBuildunit_Back.Get_Cell_Screen_Position(CXRowCol(1, 1)).x);
    EXPECT_EQ(img_S4_WBuildunit_imgGridOutline.Get_Screen_Position().y,
              imgGrid_S4_WBuildunit_Back.Get_Cell_Screen_Position(CXRowCol(1, 1)).y);
    const stage::Color3 tint = img_S4_WBuildunit_imgGridOutline.Get_Child_By_Index(0)->SpriteExternalTexture___Get()->color();
    EXPECT_EQ(CXColor3B(tint.r, tint.g, tint.b), kGreen);
}

TEST_F(SettlementWindowsTest, AHireListLongerThanTheGridFillsOnlyItsCells) {
    CXGamePlayer& human = Add_Player(kHuman, 100000);
    std::vector<int> types;
    // Twenty entries made from types 0 to 8, so the list has repeats. These are accepted: each
    // entry takes a cell of its own.
    for (int i = 0; i < 20; ++i) types.push_back(i % 9);
    Set_Hire_List(human, types);
    APP.m_BuildUnit_TypeID = 0;
    APP.Update_GUIWindow_BuildUnit(kHuman);
    const CXRowsCols grid = imgGrid_S4_WBuildunit_Back.Get_Grid();
    // Goes over the cells of the grid, not over the list; every one of them must show a picture.
    for (int i = 0; i < grid.rows * grid.cols; ++i) {
        EXPECT_TRUE(imgGrid_S4_WBuildunit.Get_Child_By_Index(i)->SpriteExternalTexture___Get()->visible()) << i;
    }
    // The entries left over must not add children to the grid.
    EXPECT_EQ(imgGrid_S4_WBuildunit.Get_Child_Count(), grid.rows * grid.cols);
}

TEST_F(SettlementWindowsTest, ATouchChoosesTheTypeOfItsCellAndEmptyCellsChangeNothing) {
    CXGamePlayer& human = Add_Player(kHuman, 100000);
    Set_Hire_List(human, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Open_Own_Settlement(9);
    Tap(btn_S4_WBuildingInfo_OpenBuildUnitWindow);
    ASSERT_TRUE(win_S4_WBuildUnit.Is_Visible());
    // Row 1, column 0 is position 7, and since the list is 0 to 8 in order, position and type are
    // the same number.
    Tap_Cell(imgGrid_S4_WBuildunit_Back, CXRowCol(1, 0));
    EXPECT_EQ(APP.m_BuildUnit_TypeID, 7);
    const CXString name = label_S4_WBuildunit_ActiveUnitType.Get_Text();
    // Position 1 * 7 + 4 = 11 lies inside the grid but past the nine types, so the touch must
    // change neither the chosen type nor its name.
    Tap_Cell(imgGrid_S4_WBuildunit_Back, CXRowCol(1, 4));
    EXPECT_EQ(APP.m_BuildUnit_TypeID, 7);
    EXPECT_EQ(label_S4_WBuildunit_ActiveUnitType.Get_Text(), name);
    // An event past the grid itself is refused too.
    SGUIEventData far;
    far.row = 5;
    far.col = 0;
    // Called directly with made-up event data, since a tap on a cell cannot deliver a row outside
    // the grid.
    CallBack_GUI___ss4gameplay__WBuildUnit_Switch_ActiveUnitType(far);
    EXPECT_EQ(APP.m_BuildUnit_TypeID, 7);
}

TEST_F(SettlementWindowsTest, AHiredUnitWaitsForTheNextTurn) {
    CXGamePlayer& human = Add_Player(kHuman, 1000);
    Set_Hire_List(human, {0});
    const CXGameBuilding& town = Open_Own_Settlement(9);
    Tap(btn_S4_WBuildingInfo_OpenBuildUnitWindow);
    // Taken before the purchase, so the check looks at the increase and not at a fixed total.
    const int created = Game().Get_Numof_Units_Created();
    Tap(btn_S4_WBuildUnit_Build);
    ASSERT_EQ(Game().Get_Numof_Units_Created(), created + 1);
    EXPECT_EQ(human.m_Gold, 1000 - Cost_Of(0));
    // The unit is looked up by the settlement's tile, which also proves that it appears in the
    // town that hired it.
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(Game().Get_GameUnit_ID_At_Tile(town.m_Tile));
    ASSERT_NE(pUnit, nullptr);
    // No move points and already marked as having fought: the new unit can do nothing in the turn
    // it is bought.
    EXPECT_EQ(pUnit->m_MovePoints, 0);
    EXPECT_TRUE(pUnit->m_FoughtThisTurn);
    // A successful hire closes the window and returns to the settlement's info window, as the
    // close button does.
    EXPECT_FALSE(win_S4_WBuildUnit.Is_Visible());
    EXPECT_TRUE(win_S4_WBuildingInfo.Is_Visible());
    EXPECT_TRUE(win_S4_WMainMenu.Is_Visible());
}

TEST_F(SettlementWindowsTest, TheHireWindowLogsWhyItStaysClosed) {
    // A named object, so the extended logging lasts until the end of the test; an unnamed one
    // would end on this same line.
    const CXExtendedLoggingScope logging;
    struct Case {
        POID human;
        std::vector<int> list;
        const char* pLine;
    };
    // No human player, an empty list, and a list whose only type, 999, cannot be found. The last
    // two end in the same log line, so an unknown type is treated like a missing one.
    const Case cases[] = {
        {C_No_Player, {0}, "CallBack_GUI___ss4gameplay__WBuildUnit_Show() - pPlayer == 0\n\n"},
        {kHuman, {}, "CallBack_GUI___ss4gameplay__WBuildUnit_Show() - uList.Get_Element_By_ID( 0, utID ) == false\n\n"},
        {kHuman, {999}, "CallBack_GUI___ss4gameplay__WBuildUnit_Show() - uList.Get_Element_By_ID( 0, utID ) == false\n\n"},
    };
    CXGamePlayer& human = Add_Player(kHuman, 1000);
    for (const Case& c : cases) {
        // The list belongs to the player added above, also in the first case, where no human
        // player is set and it is never reached.
        Set_Hire_List(human, c.list);
        APP.m_HumanPlayer = c.human;
        const std::string before = Exe_Error_Log();
        CallBack_GUI___ss4gameplay__WBuildUnit_Show({});
        // Cuts off the text that was there before the call; position 0 then means that the
        // expected line is the first thing the call wrote.
        EXPECT_EQ(Exe_Error_Log().substr(before.size()).find(c.pLine), 0u) << c.pLine;
        EXPECT_FALSE(win_S4_WBuildUnit.Is_Visible());
    }
}

TEST_F(SettlementWindowsTest, TheUnreachableTakeButtonsKeepOrRazeThePendingSettlement) {
    for (const bool raze : {false, true}) {
        SCOPED_TRACE(raze);
        Game().Reset_Data_Release_All_Objects();
        CXGamePlayer& human = Add_Player(kHuman, 0);
        Add_Player(1, 0);
        const CXGameBuilding& town = Add_Settlement(1, CXRowCol(4, 4), 9);
        const CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(4, 5), 0);
        // The window's callbacks take the unit and the settlement from these two fields, so they
        // are set by hand before either button is called.
        APP.m_TakeWindow_Unit = unit.m_ID;
        APP.m_TakeWindow_Building = town.m_ID;
        win_S4_WBuildingTakeConfirm.Set_Visible(true);
        Clear_Audio_Calls();
        // Points are compared with this value and may stay the same or grow, but must not drop.
        const int points = human.m_Points;
        if (raze) {
            CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Raze({});
        } else {
            CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Pillage({});
        }
        EXPECT_FALSE(win_S4_WBuildingTakeConfirm.Is_Visible());
        // Both buttons hand the settlement to the human; the difference is that razing leaves type
        // 0, a ruin, while pillaging keeps type 9.
        EXPECT_EQ(town.m_Owner, kHuman);
        EXPECT_EQ(town.m_TypeID, raze ? 0 : 9);
        EXPECT_GE(human.m_Points, points);
        const std::vector<std::string> calls = Audio_Calls();
        // Searches for the burning sound among all calls, so other sounds played by the capture do
        // not disturb the check.
        const bool burned = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find("sfx_building_raze_burn_01") != std::string::npos;
        });
        // Works both ways: the sound must play on razing and must be absent on pillaging.
        EXPECT_EQ(burned, raze);
    }
}

TEST_F(SettlementWindowsTest, TheTakeConfirmWindowNeverOpensAndItsCancelHidesIt) {
    // The call must leave the window hidden, with no unit or settlement pending.
    APP.Prepare_And_Open__BuildingConquered_Window();
    EXPECT_FALSE(win_S4_WBuildingTakeConfirm.Is_Visible());
    // Both windows are shown by hand, so Cancel has something to hide and the checks after it mean
    // something.
    win_S4_WBuildingTakeConfirm.Set_Visible(true);
    win_S4_WBuildingTakeConfirmAdvisor.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Cancel({});
    EXPECT_FALSE(win_S4_WBuildingTakeConfirm.Is_Visible());
    EXPECT_FALSE(win_S4_WBuildingTakeConfirmAdvisor.Is_Visible());
}

}  // namespace
}  // namespace app_test
