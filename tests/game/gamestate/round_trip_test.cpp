/*
 * Pins down the game-state text by writing a game, loading the text and writing it again. Load()
 * first splits the text into records and then builds from them, replacing whatever game the
 * handler held, so a text kept from before the load can be compared with Write() after it. Some
 * tests check the exact fields written, others feed hand-made records to see how out-of-range
 * values are held. The last one uses a bare handler without the fixture and expects each operation
 * to refuse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/CXGameUnit.h"
#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using gs_test::GamestateTest;
using gs_test::kMapName;
using gs_test::Str;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;
using qv_test::Contains;

// The whole text of a game of one player, one settlement and its garrison, field by field.
constexpr const char* kSmallGameHead =
    "#.....MapName.....\n"
    "#worldmap_c1_s1.mpx,\n"
    "#.....Turn.....\n"
    "#3,\n"
    "#.....Players.....\n"
    "#0,Tarvish Zodu,500,7,0,0,2,\n"
    "#.....Diplomacy.....\n";

class RoundTripTest : public GamestateTest {};

TEST_F(RoundTripTest, WrittenReadAndWrittenAgainIsByteIdentical) {
    Build_Fixture_Game();
    const std::string first = Write();
    ASSERT_TRUE(Load(first));
    EXPECT_EQ(Write(), first);
    // And once more from a handler that held another game before.
    ASSERT_TRUE(Load(first));
    EXPECT_EQ(Write(), first);
}

TEST_F(RoundTripTest, TextBeginsWithTheFourHeaderRecordsAndHoldsEverySection) {
    Build_Fixture_Game();
    const std::string text = Write();
    // rfind with position 0 can match only at the start, so the result 0 means the text begins
    // with these records.
    EXPECT_EQ(text.rfind("#.....MapName.....\n#worldmap_c1_s1.mpx,\n#.....Turn.....\n#17,\n", 0), 0u) << text;
    const std::size_t players = text.find("#.....Players.....\n");
    const std::size_t diplomacy = text.find("#.....Diplomacy.....\n");
    // The record is the flag 1 and the count 3, then after the $ the eight peace-treaty turns the
    // fixture set, zeros included.
    const std::size_t ai = text.find("#.....aiDiplomacy.....\n#1,3$0,4,0,0,9,0,0,12,\n");
    const std::size_t objects = text.find("#.....GameObjects.....\n");
    ASSERT_NE(players, std::string::npos);
    ASSERT_NE(ai, std::string::npos);
    EXPECT_LT(players, diplomacy);
    EXPECT_LT(diplomacy, ai);
    EXPECT_LT(ai, objects);
    // After id and name come gold 310, points 12, the penalty flag 1, its 7 turns and the build
    // rotation index 5.
    EXPECT_TRUE(Contains(text, "#1,Keraits,310,12,1,7,5,\n"));
    EXPECT_FALSE(Contains(text, "#3,")) << "an unused player slot is not written";
    EXPECT_TRUE(Contains(text, "#4,Merkits,75,3,0,0,0,\n"));
    EXPECT_TRUE(Contains(text, "0,1,2,")) << "the war of 0 on 1";
    EXPECT_TRUE(Contains(text, "2,4,3,-1$")) << "the alliance";
    EXPECT_TRUE(Contains(text, "#1,4,1,10,13,1,"));
    // The current task's six numbers come first, then the previous task's six, then 1,7 for being
    // in group 7, and last two flags that are clear for this unit.
    EXPECT_TRUE(Contains(text, "5,2,3,0,10,12,2,1,0,0,3,4,1,7,0,0,\n")) << "tasks and battle group of unit 4";
    // The leading 2 marks a settlement and 1 a unit. Here follow id 309, owner 0, row 19, column
    // 29 and type 1; the final 1 after the name is the stored flag.
    EXPECT_TRUE(Contains(text, "#2,309,0,19,29,1,0,0,0,Almalik,1,\n"));
}

TEST_F(RoundTripTest, SmallGameIsWrittenFieldByField) {
    m_pGame->Set_Turn(3);
    qv::CXGamePlayer* pPlayer = m_pGame->Create_GamePlayer("Tarvish Zodu", true, 0);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->m_Gold = 500;
    pPlayer->m_Points = 7;
    pPlayer->m_UnitBuildIndex = 2;
    // Puts the pairs at peace, which the text shows as status 1, so that the loop below can
    // predict the whole diplomacy record.
    ASSERT_TRUE(Diplomacy().Reset(qv::E_DIPLOMACY_STATUS___PEACE));
    qv::CXGameBuilding* pBuilding = Stored_Building(0, CXRowCol(2, 3), 0);
    ASSERT_NE(pBuilding, nullptr);
    pBuilding->m_Name = "Karakorum";
    qv::CXGameUnit* pUnit = Stored_Unit(0, CXRowCol(2, 3), 2);
    ASSERT_NE(pUnit, nullptr);
    pUnit->Set_Experiance(120);
    pUnit->m_aiTask = {4, 1, 0, 0, 6, 8};

    // All 64 ordered pairs are written, a player with itself and unused slots included, as in
    // "0,0,1,-1$0,1,1,-1$". Each entry ends in $ and no comma closes the record.
    std::string diplomacy = "#";
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) diplomacy += std::to_string(a) + "," + std::to_string(b) + ",1,-1$";
    }
    // Hit points and move points were not set by this test, so they are read from the unit instead
    // of being fixed as numbers here.
    const std::string hp = std::to_string(pUnit->m_HealthPoints);
    const std::string mp = std::to_string(pUnit->m_MovePoints);
    // In the unit's record, hit points and move points are followed by moves made 0, experience
    // 120, two clear flags, the task 4,1,0,0,6,8 and the previous task. That one was never set,
    // yet reads 0,1,0,0,0,0: the second number of an untouched task is 1, not 0. Four zeros for
    // group and reinforcement close the record.
    const std::string expected = std::string(kSmallGameHead) + diplomacy + "\n" +
                                 "#.....aiDiplomacy.....\n"
                                 "#0,0$0,0,0,0,0,0,0,0,\n"
                                 "#.....GameObjects.....\n"
                                 "#2,0,0,2,3,1,0,0,0,Karakorum,0,\n"
                                 "#1,2,0,2,3,0," + hp + "," + mp + ",0,120,0,0,4,1,0,0,6,8,0,1,0,0,0,0,0,0,0,0,\n";
    EXPECT_EQ(Write(), expected);
}

TEST_F(RoundTripTest, BuildKeepsIdsAndTakesMaximaAndPositionsFromTypesAndTiles) {
    Build_Fixture_Game();
    const std::string text = Write();
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(Count_Players(), 4);
    EXPECT_EQ(Count_Objects(), 8);
    for (const GOID id : {0, 1, 3, 4, 5, 9, 12, 309}) EXPECT_TRUE(Object_ID_Used(id)) << id;
    for (const GOID id : {2, 6, 13, 308}) EXPECT_FALSE(Object_ID_Used(id)) << id << " stays free";
    const qv::CXGameUnit* pGuard = m_pGame->Get_GameUnit_By_Index(5);
    ASSERT_NE(pGuard, nullptr);
    // The unit record carries current hit points but no maximum, and a tile but no map position,
    // so the build has to look these up again.
    EXPECT_EQ(pGuard->m_MaxHealthPoints, m_pTypes->Get_GameUnitType_Pointer_By_ID(gs_test::kUnitType)->m_MaxHealthPoints);
    EXPECT_EQ(pGuard->m_MapPosition.x, m_pMap->Get_Tile_Mid_Position_LUP(CXRowCol(11, 13)).x);
    EXPECT_EQ(pGuard->m_MapPosition.y, m_pMap->Get_Tile_Mid_Position_LUP(CXRowCol(11, 13)).y);
    EXPECT_EQ(pGuard->m_Experiance, 3000);
    EXPECT_EQ(pGuard->m_bgID, 63);
    EXPECT_TRUE(pGuard->m_aiUsedAsReinforcement);
    EXPECT_EQ(m_pGame->Get_GameBuilding_ID_At_Tile(CXRowCol(2, 3)), 0);
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(2, 3)), 1);
    EXPECT_EQ(Str(m_pGame->Get_GameBuilding_By_Index(3)->m_Name), "Ordu Baliq");
    EXPECT_EQ(m_pGame->Get_Turn(), 17);
    EXPECT_EQ(Diplomacy().Get_Status(0, 1), qv::E_DIPLOMACY_STATUS___WAR);
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(0, 2), Diplomacy().Get_Relation_As_Int(2, 0));
}

TEST_F(RoundTripTest, BuildSetsAliveFromSettlementsAndLeavesTheOtherFlagsClear) {
    Build_Fixture_Game();
    const std::string text = Write();
    // Raises both flags after the text was taken, so finding them clear after the load shows that
    // the build does not carry them over from the old players. Slot 3 is unused and is skipped.
    for (POID id = 0; id < 5; ++id) {
        if (Player(id).Is_Ready_To_Use()) Player(id).m_IsHuman = Player(id).m_DoneThisTurn = true;
    }
    ASSERT_TRUE(Load(text));
    EXPECT_TRUE(m_pGame->Is_Player_Alive(0));
    EXPECT_TRUE(m_pGame->Is_Player_Alive(1));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(2)) << "units only";
    EXPECT_TRUE(m_pGame->Is_Player_Alive(4)) << "a ruin keeps a player alive";
    for (const POID id : {0, 1, 2, 4}) {
        EXPECT_FALSE(Player(id).m_IsHuman) << id;
        EXPECT_FALSE(Player(id).m_DoneThisTurn) << id;
    }
}

TEST_F(RoundTripTest, BuildReleasesTheRunningGameFirst) {
    Build_Fixture_Game();
    const std::string text = Write();
    // Object 100 is added after the text was written and then made active, so the load must both
    // remove it and drop the active selection that points to it.
    ASSERT_NE(Stored_Unit(0, CXRowCol(1, 1), 100), nullptr);
    ASSERT_TRUE(m_pGame->Activate_GameObject(100, false));
    const std::size_t eventsBefore = NewEventLines().size();
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(m_pGame->Get_GameObject(100), nullptr);
    EXPECT_FALSE(Object_ID_Used(100));
    EXPECT_FALSE(m_pGame->Has_Active_GameObject());
    EXPECT_GT(NewEventLines().size(), eventsBefore) << "remove and create lines in the game-event log";
}

// Values the objects and the rules hold to their ranges.
TEST_F(RoundTripTest, StoredValuesAreClampedWhereTheRulesNeedThem) {
    // The last three numbers of a player are penalty flag, penalty turns and rotation index:
    // 2,0,-3 for A and 1,-40,12 for B. The text has a single diplomacy pair and no aiDiplomacy
    // section, and must load all the same.
    const std::string head =
        "#.....MapName.....\n#m,\n#.....Turn.....\n#5,\n#.....Players.....\n"
        "#0,A,10,0,2,0,-3,\n#1,B,10,0,1,-40,12,\n"
        "#.....Diplomacy.....\n#0,1,2,-5$\n#.....GameObjects.....\n";
    // The settlement has reserved byte 5 and stored flag 7. Unit 1 is too high in hit points, move
    // points, moves made and experience, unit 2 is negative in the last three of these, and the
    // units end with the group pairs 1,64 and 0,7 and 1,-1. Id 63 is accepted in the fixture game,
    // so 64 is the first one beyond the range.
    const std::string objects =
        "#2,0,0,2,3,1,0,0,5,Karakorum,7,\n"
        "#1,1,0,4,4,0,250,300,300,5000,3,0,0,1,0,0,0,0,0,1,0,0,0,0,1,64,0,0,\n"
        "#1,2,1,6,7,0,5,-4,-1,-9,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,7,0,0,\n"
        "#1,3,1,8,8,0,5,1,0,10,0,0,0,1,0,0,0,0,0,1,0,0,0,0,1,-1,0,0,\n";
    ASSERT_TRUE(Load(head + objects));
    EXPECT_FALSE(Player(0).m_DeclareWarPenalty) << "penalty field 2 is no penalty";
    EXPECT_EQ(Player(0).m_UnitBuildIndex, 0) << "negative rotation index";
    EXPECT_TRUE(Player(1).m_DeclareWarPenalty);
    EXPECT_EQ(Player(1).m_DeclareWarPenaltyTurns, 0) << "negative penalty turns";
    EXPECT_EQ(Player(1).m_UnitBuildIndex, 0) << "rotation index beyond the twelve-entry list";

    const qv::CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(0);
    ASSERT_NE(pBuilding, nullptr);
    EXPECT_EQ(pBuilding->m_Reserved, 0) << "the reserved byte is not read back";
    EXPECT_TRUE(pBuilding->m_Stored) << "any non-zero flag";

    const qv::CXGameUnit* pHigh = m_pGame->Get_GameUnit_By_Index(1);
    ASSERT_NE(pHigh, nullptr);
    EXPECT_EQ(pHigh->m_HealthPoints, pHigh->m_MaxHealthPoints) << "hit points 250";
    EXPECT_EQ(pHigh->m_MovePoints, pHigh->m_MaxMovePoints) << "move points 300";
    EXPECT_EQ(pHigh->m_MovesThisTurn, 255) << "moves made 300";
    EXPECT_EQ(pHigh->m_Experiance, qv::CXGameUnit::C_Max_Experiance);
    EXPECT_TRUE(pHigh->m_FoughtThisTurn);
    EXPECT_FALSE(pHigh->m_bgInGroup) << "group id 64";
    EXPECT_EQ(pHigh->m_bgID, 0);

    const qv::CXGameUnit* pLow = m_pGame->Get_GameUnit_By_Index(2);
    ASSERT_NE(pLow, nullptr);
    EXPECT_EQ(pLow->m_MovePoints, 0);
    EXPECT_EQ(pLow->m_MovesThisTurn, 0);
    EXPECT_EQ(pLow->m_Experiance, 0);
    EXPECT_FALSE(pLow->m_bgInGroup);
    EXPECT_EQ(pLow->m_bgID, 0) << "in group 0 with group id 7";

    const qv::CXGameUnit* pNegativeGroup = m_pGame->Get_GameUnit_By_Index(3);
    ASSERT_NE(pNegativeGroup, nullptr);
    EXPECT_FALSE(pNegativeGroup->m_bgInGroup) << "group id -1";

    const std::string again = Write();
    // The next write gives the values as held, not as read: the reserved 5 has become 0 and the
    // stored flag 7 has become 1.
    EXPECT_TRUE(Contains(again, "#2,0,0,2,3,1,0,0,0,Karakorum,1,\n")) << again;
}

TEST_F(RoundTripTest, NamesCannotBreakTheText) {
    // The name holds the characters that structure the text: # opens a record, a comma ends a
    // field and $ ends a group. Left in, they would shift the fields after them when read, so the
    // written name lacks them, and the tab and newline too.
    ASSERT_NE(m_pGame->Create_GamePlayer("Bad#Name,With$Stops\tand\nlines", true, 0), nullptr);
    qv::CXGameBuilding* pBuilding = Stored_Building(0, CXRowCol(2, 3), 0);
    ASSERT_NE(pBuilding, nullptr);
    pBuilding->m_Name = "A,B#C";
    const std::string text = Write();
    EXPECT_TRUE(Contains(text, "#0,BadNameWithStopsandlines,0,0,0,0,0,\n")) << text;
    EXPECT_TRUE(Contains(text, ",0,ABC,0,\n")) << text;
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(Write(), text);
}

TEST_F(RoundTripTest, WithoutTheComputerOpponentItsRecordIsEmpty) {
    Build_Fixture_Game();
    // With no opponent connected the section keeps its title line but has no record under it, and
    // the reader must go straight on to the objects.
    qv::Connect_aiSUB_Diplomacy(nullptr);
    const std::string text = Write();
    EXPECT_TRUE(Contains(text, "#.....aiDiplomacy.....\n#.....GameObjects.....\n"));
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(Write(), text);
}

TEST(GamestateNotReady, EveryOperationRefuses) {
    // This handler is only constructed, never set up. The string calls get text of the same
    // "#a#b#c" form that a ready handler accepts, so the refusal comes from the handler's state
    // and not from the input.
    auto pGame = std::make_unique<qv::CXGameHandler>();
    EXPECT_TRUE(pGame->Put_Current_GamestateData_Into_String(kMapName, 1).Is_Empty());
    EXPECT_FALSE(pGame->Save_Current_GamestateData_To_File("x.stx", kMapName, 1));
    EXPECT_FALSE(pGame->Retrieve_GamestateData_From_File("x.stx"));
    EXPECT_FALSE(pGame->Retrieve_GamestateData_From_String("#a#b#c#d"));
    EXPECT_TRUE(pGame->Get_Retrieved_GamestateData_At_Line(1).Is_Empty());
    EXPECT_FALSE(pGame->Build_Gamestate_From_Retrieved_GamestateData());
    EXPECT_TRUE(pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(0).Is_Empty());
    EXPECT_TRUE(pGame->Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, "#a#b#c").empty());
    EXPECT_TRUE(pGame->Get_UnitList_ScenarioTransition_Ongoing(0).empty());
    EXPECT_FALSE(pGame->Update_Gamestate_With_CampaignPlayerAndUnits_From_String("#a#b#c", qv::CXTileList()));
}

}  // namespace
