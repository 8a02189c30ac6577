/*
 * Checks how one player and his units are carried from one scenario into the next. The game writes
 * them as a text of two sections, a reader turns the units section into a list of type and
 * experience, and another call applies the text to a fresh game. The reader lets through only unit
 * types on the player's carry-over list, so the tests fill that list before they expect units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using gs_test::GamestateTest;
using gs_test::kOtherUnitType;
using gs_test::kUnitType;
using gs_test::Str;
using qv::CXRowCol;
using qv::SGameUnit_ScnTrans_Data;

// Copying to a vector lets EXPECT_EQ compare the whole list at once, order included.
std::vector<SGameUnit_ScnTrans_Data> As_Vector(const qv::CXList<SGameUnit_ScnTrans_Data>& list) {
    return std::vector<SGameUnit_ScnTrans_Data>(list.begin(), list.end());
}

class CarryOverTest : public GamestateTest {};

TEST_F(CarryOverTest, WritesThePlayerRecordAndThatPlayersUnits) {
    Build_Fixture_Game();
    // Hit points are taken from the live units, so the expected text doesn't depend on what the
    // fixture gives them.
    const qv::CXGameUnit& raider = *m_pGame->Get_GameUnit_By_Index(4);
    const qv::CXGameUnit& guard = *m_pGame->Get_GameUnit_By_Index(5);
    // The player fields are id, name, gold, points, war penalty flag, penalty turns and unit build
    // index. A unit record starts with kind 1, id, owner, row, column, type and hit points, and
    // its tenth field is the experience: 100 for unit 4, 3000 for unit 5.
    const std::string expected = "#.....Player.....\n"
                                 "#1,Keraits,310,12,1,7,5,\n"
                                 "#.....GameObjects.....\n"
                                 "#1,4,1,10,13,1," + std::to_string(raider.m_HealthPoints) + ",1,0,100,0,\n"
                                 "#1,5,1,11,13,0," + std::to_string(guard.m_HealthPoints) + ",0,2,3000,0,\n";
    EXPECT_EQ(Str(m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(1)), expected);
    EXPECT_TRUE(m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(8).Is_Empty());
    EXPECT_TRUE(m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(-1).Is_Empty());
}

TEST_F(CarryOverTest, ReadBackKeepsOnlyTheTypesOnThePlayersCarryOverList) {
    Build_Fixture_Game();
    const qv::CXString text = m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(1);
    // With nothing on the carry-over list no unit passes, although the text holds two.
    EXPECT_TRUE(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(1, text).empty()) << "empty list";
    ASSERT_TRUE(Player(1).Add_UnitType_ScnTransition(kUnitType));
    const std::vector<SGameUnit_ScnTrans_Data> expected = {{kUnitType, 3000}};
    EXPECT_EQ(As_Vector(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(1, text)), expected);
    EXPECT_EQ(As_Vector(m_pGame->Get_UnitList_ScenarioTransition_Ongoing(1)), expected) << "the running game";
    ASSERT_TRUE(Player(1).Add_UnitType_ScnTransition(kOtherUnitType));
    // The order follows the units, not the order in which types were added: unit 4 comes before
    // unit 5 even though kUnitType was added first.
    const std::vector<SGameUnit_ScnTrans_Data> both = {{kOtherUnitType, 100}, {kUnitType, 3000}};
    EXPECT_EQ(As_Vector(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(1, text)), both);
    EXPECT_EQ(As_Vector(m_pGame->Get_UnitList_ScenarioTransition_Ongoing(1)), both);
    EXPECT_TRUE(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(8, text).empty());
}

TEST_F(CarryOverTest, ReaderTakesOnlyCompleteUnitsInsideTheUnitsSection) {
    Add_Players(1);
    ASSERT_TRUE(Player(0).Add_UnitType_ScnTransition(kUnitType));
    const std::string text =
        "#1,1,0,1,1,0,20,0,0,900,0,\n"  // before any header
        "#.....Player.....\n"
        "#0,Tarvish,10,0,0,0,0,\n"
        "#1,2,0,1,1,0,20,0,0,901,0,\n"  // in the player section
        "#.....GameObjects.....\n"
        "#1,3,0,1,1,0,20,0,0,250,0,\n"
        "#1,4,0,1,1,0,20,0,0,9999,0,\n"  // experience beyond 3000
        "#1,5,0,1,1,0,0,0,0,300,0,\n"    // no hit points
        "#1,6,0,1,1,0,20,0,0,350,\n"     // ten fields
        "#2,7,0,1,1,0,20,0,0,400,0,\n"   // a settlement kind
        "#1,8,0,1,1,0,20,0,0,-5,0,\n"
        "#.....Player.....\n"
        "#1,9,0,1,1,0,20,0,0,902,0,\n";  // after the units section
    // Three units survive, in text order: unit 3 with 250, unit 4 cut from 9999 to 3000, and unit
    // 8 raised from -5 to 0.
    const std::vector<SGameUnit_ScnTrans_Data> expected = {{kUnitType, 250}, {kUnitType, 3000}, {kUnitType, 0}};
    EXPECT_EQ(As_Vector(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, text)), expected);
    EXPECT_TRUE(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, "#.....GameObjects.....\n").empty())
        << "fewer than 3 records";
    EXPECT_TRUE(m_pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, "").empty());
}

TEST_F(CarryOverTest, AppliedTextSetsThePlayerAndPlacesUnitsOnTheGivenTiles) {
    Build_Fixture_Game();
    // The units section ends the written text, so records appended here belong to it. They add one
    // unit of an unknown type and one sound unit.
    const std::string text = Str(m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(1)) +
                             "#1,6,1,1,1," + std::to_string(gh_test::kMissingUnitType) + ",5,0,0,50,0,\n" +
                             "#1,7,1,1,1,0,4,0,0,1500,0,\n";
    ASSERT_TRUE(m_pGame->Reset_Data_Release_All_Objects());
    // The different name shows later that the text, and not this call, supplied "Keraits".
    ASSERT_NE(m_pGame->Create_GamePlayer("Someone", true, 1), nullptr);
    // Units go to these tiles in order, not to the tiles stored in their records. Two tiles for
    // three usable units leave the last one out.
    const qv::CXTileList tiles = {CXRowCol(3, 3), CXRowCol(3, 4)};
    ASSERT_TRUE(m_pGame->Update_Gamestate_With_CampaignPlayerAndUnits_From_String(text, tiles));
    EXPECT_EQ(Str(Player(1).m_Name), "Keraits");
    EXPECT_EQ(Player(1).m_Gold, 310);
    EXPECT_EQ(Player(1).m_Points, 12);
    EXPECT_TRUE(Player(1).m_DeclareWarPenalty);
    EXPECT_EQ(Player(1).m_DeclareWarPenaltyTurns, 7);
    EXPECT_EQ(Player(1).m_UnitBuildIndex, 5);
    // Units 4 and 5 take the two tiles; the unknown type takes none; unit 7 finds no tile left.
    EXPECT_EQ(Count_Objects(), 2);
    const qv::CXGameUnit* pFirst = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(3, 3)));
    const qv::CXGameUnit* pSecond = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(3, 4)));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->m_TypeID, kOtherUnitType);
    EXPECT_EQ(pFirst->m_Owner, 1);
    EXPECT_EQ(pFirst->m_Experiance, 100);
    EXPECT_EQ(pSecond->m_TypeID, kUnitType);
    EXPECT_EQ(pSecond->m_Experiance, 3000);
    EXPECT_FALSE(m_pGame->Update_Gamestate_With_CampaignPlayerAndUnits_From_String("#.....Player.....\n", tiles));
}

}  // namespace
