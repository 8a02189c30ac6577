// The unit actions of the gameplay screen: the next-unit button, the heal pop-up's toggle and
// healing, the activation-choice buttons, and the bottom bar's name line with its debug text.
#include <string>

#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXEngineLog.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "tests/app/object_windows_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using namespace qv;

// Some tests go through the button with Tap, others call its callback directly. Either way the
// outcome is read from the global windows, APP and the game handler, so a test sets up the windows
// and ids it relies on.
class UnitActionsTest : public ObjectWindowsTest {
protected:
    // Follows the unit's type ID into the type table without a null check, so the unit must have a
    // type the table knows.
    static CXString Unit_Type_Name(const CXGameUnit& unit) {
        return root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(unit.m_TypeID)->m_Name;
    }
};

TEST_F(UnitActionsTest, NextUnitWithEveryUnitDoneOnlyDisablesTheButton) {
    Add_Player(kHuman, 0);
    CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(3, 3), 0);
    // No move points and the fought flag together leave the player's one unit with nothing left to
    // do, so the search has no candidate.
    unit.m_MovePoints = 0;
    unit.m_FoughtThisTurn = true;
    // The button starts enabled so that the later check proves the press disabled it.
    btn_S4_WMainMenu_01.Set_Enabled(true);
    win_S4_WMainMenu.Set_Visible(true);
    // Kept from before the tap, because a search that finds nothing must not move the active tile
    // either.
    const CXRowCol activeTile = APP.worldmapHexa001->Get_Active_Tile();
    Tap(btn_S4_WMainMenu_01);
    EXPECT_FALSE(btn_S4_WMainMenu_01.Is_Enabled());
    EXPECT_FALSE(Game().Has_Active_GameObject());
    EXPECT_EQ(APP.worldmapHexa001->Get_Active_Tile(), activeTile);
}

TEST_F(UnitActionsTest, NextUnitClosesOnlyThePreviewsMainWindowAndActivatesTheUnit) {
    Add_Player(kHuman, 0);
    const CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(6, 7), 0);
    // All four windows start open. Three must close, while the preview's info window has to stay
    // as it was.
    for (GXWindow* pWindow : {&win_S4_WDoBattle, &win_S4_WDoBattleInfo, &win_S4_WTutorTip,
                              &win_S4_WGameObjectActivationChoice}) {
        pWindow->Set_Visible(true);
    }
    CallBack_GUI___ss4gameplay__NextUnit({});
    EXPECT_FALSE(win_S4_WDoBattle.Is_Visible());
    EXPECT_FALSE(win_S4_WTutorTip.Is_Visible());
    EXPECT_FALSE(win_S4_WGameObjectActivationChoice.Is_Visible());
    EXPECT_TRUE(win_S4_WDoBattleInfo.Is_Visible());
    EXPECT_EQ(Game().Get_Active_GameObject_ID(), unit.m_ID);
    EXPECT_EQ(APP.worldmapHexa001->Get_Active_Tile(), unit.m_Tile);
}

TEST_F(UnitActionsTest, TheHealButtonOpensThenClosesTheHealWindows) {
    win_S4_WGameObjectPopup.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit({});
    EXPECT_TRUE(win_S4_WHealUnit_EXP.Is_Visible());
    // The same callback runs again. With the heal window now visible it takes the closing path.
    CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit({});
    EXPECT_FALSE(win_S4_WHealUnit_EXP.Is_Visible());
    EXPECT_FALSE(win_S4_WHealUnit_REC.Is_Visible());
}

TEST_F(UnitActionsTest, HealingChargesTheGoldAndEndsTheUnitsTurn) {
    CXGamePlayer& human = Add_Player(kHuman, 1000);
    Add_Settlement(kHuman, CXRowCol(5, 5), 9);
    CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(5, 5), 0);
    // Five points below the maximum matches the amount passed to the cost query, so one healing
    // brings the unit exactly to full.
    unit.Set_HealthPoints(unit.m_MaxHealthPoints - 5);
    ASSERT_TRUE(Game().Activate_GameObject(unit.m_ID, false));
    // The price is asked for before healing, since afterwards there is no damage left. The test
    // then holds for any price: a cost of 40 would have to leave 960 gold.
    const int cost = Game().HealUnitDamage_Get_Cost_To_Heal_By_Amount(unit.m_ID, 5, E_UNIT_HEALING___GOLD);
    // A cost of zero would let the gold check below pass without any charge being made.
    ASSERT_GT(cost, 0);
    win_S4_WGameObjectPopup.Set_Visible(true);
    win_S4_WHealUnit_EXP.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WHealUnit_Heal_Experianced({});
    EXPECT_EQ(unit.m_HealthPoints, unit.m_MaxHealthPoints);
    EXPECT_EQ(human.m_Gold, 1000 - cost);
    EXPECT_EQ(unit.m_MovePoints, 0);
    EXPECT_FALSE(win_S4_WGameObjectPopup.Is_Visible());
    EXPECT_FALSE(win_S4_WHealUnit_EXP.Is_Visible());
}

TEST_F(UnitActionsTest, TheActivationChoiceActivatesTheUnitOrOpensTheSettlement) {
    Add_Player(kHuman, 0);
    const CXGameBuilding& town = Add_Settlement(kHuman, CXRowCol(5, 5), 9);
    const CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(5, 5), 0);
    // The test has not yet filled in the two choice ids, and the opener must leave the window
    // closed. The ids and the window are then set by hand.
    APP.Prepare_And_Open__GameObjectActivationChoice_Window();
    EXPECT_FALSE(win_S4_WGameObjectActivationChoice.Is_Visible());
    APP.m_ActivationChoice_Unit = unit.m_ID;
    APP.m_ActivationChoice_Building = town.m_ID;
    win_S4_WGameObjectActivationChoice.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Unit({});
    EXPECT_FALSE(win_S4_WGameObjectActivationChoice.Is_Visible());
    EXPECT_EQ(Game().Get_Active_GameObject_ID(), unit.m_ID);
    // The choice window is already closed here, so the settlement button's callback does not
    // depend on it being open.
    CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Building({});
    EXPECT_TRUE(win_S4_WBuildingInfo.Is_Visible());
    EXPECT_EQ(APP.m_BuildingInfo_GOID, town.m_ID);
}

TEST_F(UnitActionsTest, TheBottomLineNamesTheActiveObject) {
    Add_Player(kHuman, 0);
    CXGameBuilding& named = Add_Settlement(kHuman, CXRowCol(2, 2), 9);
    named.m_Name = "Karakum";
    const CXGameBuilding& unnamed = Add_Settlement(kHuman, CXRowCol(2, 6), 9);
    const CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(8, 8), 0);
    // The same type number 9 is given to both settlements, so this is the line expected for the
    // one without a name of its own.
    const CXString typeName = root.GameObjectTypeHandler.Get_GameBuildingType_Pointer_By_ID(9)->m_Name;
    struct Case {
        GOID active;
        CXString line;
    };
    // A unit shows its type's name, a settlement its own name, and a settlement without one falls
    // back to its type's name.
    for (const Case& c : {Case{unit.m_ID, Unit_Type_Name(unit)}, Case{named.m_ID, "Karakum"}, Case{unnamed.m_ID, typeName}}) {
        ASSERT_TRUE(Game().Activate_GameObject(c.active, false));
        EXPECT_EQ(APP.Get_WMainBottom_Active_GameObject_Info_Text(), c.line);
        // The bar takes it at its next refresh.
        for (int frame = 0; frame < CAppSys::C_Bar_Refresh_Frames; ++frame) Step_Milliseconds(16);
        EXPECT_EQ(label_S4_WMainBottom_Name.Get_Text(), c.line);
    }
    // With nothing active the text must be empty instead of repeating the last object's line.
    ASSERT_TRUE(Game().Deactivate_GameObject());
    EXPECT_EQ(APP.Get_WMainBottom_Active_GameObject_Info_Text(), CXString());
}

TEST_F(UnitActionsTest, ExtendedLoggingAddsTheObjectsFigures) {
    Add_Player(kHuman, 0);
    CXGameUnit& unit = Add_Unit(kHuman, CXRowCol(8, 9), 0);
    // Different numbers are used for most fields, so a figure printed in the wrong place shows up.
    // The two flags print as 1.
    unit.m_MovePoints = 3;
    unit.m_FoughtThisTurn = true;
    unit.m_MovesThisTurn = 2;
    unit.m_Experiance = 17;
    unit.m_bgInGroup = true;
    unit.m_bgID = 4;
    unit.m_aiTask.m_TargetID = 12;
    ASSERT_TRUE(Game().Activate_GameObject(unit.m_ID, false));
    // The text is compared character for character, including the missing break before "Active
    // Unit:", the bracket after the MMTT figure and the two closing newlines.
    const std::string expected = std::string(Unit_Type_Name(unit).GetStringPointer()) + "Active Unit:" +
                                 std::to_string(unit.m_ID) +
                                 " rc: 8,9\nMP: 3 - BAT: 1 - MMTT: 2) - Exp: 17\nbgm: 1 - bgID: 4\naitask: " +
                                 std::to_string(static_cast<int>(unit.m_aiTask.m_Type)) + " - aitask gi: 12\n\n";
    // The debug text can be asked for directly without extended logging. The label shows it only
    // in the block below, with logging on.
    EXPECT_EQ(std::string(APP.Get_WMainBottom_Active_GameObject_Info_Text__TestMode().GetStringPointer()), expected);
    {
        // Logging is on for as long as this object lives, so the refresh frames have to run inside
        // the same block.
        const CXExtendedLoggingScope logging;
        for (int frame = 0; frame < CAppSys::C_Bar_Refresh_Frames; ++frame) Step_Milliseconds(16);
        EXPECT_EQ(std::string(label_S4_WMainBottom_Name.Get_Text().GetStringPointer()), expected);
    }

    // A settlement outside every province: no capital and no rally tile.
    CXGameBuilding& town = Add_Settlement(kHuman, CXRowCol(3, 4), 9);
    town.m_Name = "Ordu";
    ASSERT_TRUE(Game().Activate_GameObject(town.m_ID, false));
    // The zone index depends on the map, so it is looked up and not written as a fixed number.
    const int zone = Game().Get_GameZoneHandler().Get_GameZone_Index(town.m_Tile);
    const std::string text = APP.Get_WMainBottom_Active_GameObject_Info_Text__TestMode().GetStringPointer();
    const std::string head = "Ordu\nActive Building:" + std::to_string(town.m_ID) + " - gzid by bui: " + std::to_string(zone) + "\n";
    // Only the start, the end and one label are pinned, which leaves the figures in between free.
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The last three characters are the settlement's tile (3,4). A text shorter than three
    // characters would make substr throw, as the unsigned subtraction wraps round.
    EXPECT_EQ(text.substr(text.size() - 3), "3,4");
    EXPECT_NE(text.find("rallyTile: "), std::string::npos);
}

}  // namespace
}  // namespace app_test
