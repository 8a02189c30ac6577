/*
 * Checks how the game handler starts and stops, keeps its player records, picks the next player
 * and carries out the end of a turn. Two groups of tests run on the shared fixture with a ready
 * handler, while the lifecycle tests build their own to see it before Initialize and after
 * Shutdown. The tests write player and unit fields directly, make one call and read the fields
 * back. The declare-war penalty is followed over many End_Turn calls, since that is where its
 * turns are counted, and PenaltyBorderTest adds the provinces its early end depends on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/game/handler/game_handler_fixture.h"

namespace {

using gh_test::GameHandlerTest;
using gh_test::kBuildingType;
using gh_test::kUnitType;
using qv::CXGameHandler;
using qv::CXRowCol;
using qv::POID;
using qv_test::Contains;

// Takes the log fixture alone, because GameHandlerTest already initializes its handler in SetUp
// and these tests need one that is not ready.
class GameHandlerLifecycleTest : public qv_test::GameLogTest {};

// Initialize works once, and Shutdown is refused before it. The sub-handlers become ready together
// with the main one, and those asked again after Shutdown are no longer ready.
TEST_F(GameHandlerLifecycleTest, InitializeOnceAndShutdownReportTheUnitCounts) {
    auto pGame = std::make_unique<CXGameHandler>();
    EXPECT_FALSE(pGame->Is_Ready_To_Use());
    EXPECT_FALSE(pGame->Shutdown());
    ASSERT_TRUE(pGame->Initialize(7));
    EXPECT_TRUE(pGame->Is_Ready_To_Use());
    EXPECT_EQ(pGame->Get_MapNode_ID(), 7);
    EXPECT_FALSE(pGame->Initialize(7)) << "a second Initialize is refused";
    EXPECT_TRUE(pGame->Get_GameobjectTileLookup().Is_Ready_To_Use());
    EXPECT_TRUE(pGame->Get_DiplomacyHandler().Is_Ready_To_Use());
    EXPECT_TRUE(pGame->Get_VisionHandler().Is_Ready_To_Use());
    EXPECT_TRUE(pGame->Get_GameZoneHandler().Is_Ready_To_Use());
    EXPECT_TRUE(pGame->Get_TileExtraDataHandler().Is_Ready_To_Use());
    EXPECT_TRUE(pGame->Shutdown());
    EXPECT_FALSE(pGame->Is_Ready_To_Use());
    EXPECT_FALSE(pGame->Get_DiplomacyHandler().Is_Ready_To_Use());
    EXPECT_FALSE(pGame->Get_GameobjectTileLookup().Is_Ready_To_Use());

    const std::string log = GameLog();
    // The parts close in the reverse order of their start: lookup, diplomacy, vision, then vision,
    // diplomacy, lookup. The handler's own line comes after its parts both times.
    const char* inOrder[] = {
        "Success - CXGameobjectTileLookup::Initialize()\n\n",
        "Success - CXDiplomacyHandler::Initialize()\n\n",
        "Success - APP ai - CXwmVisionHandler::Initialize()\n\n",
        "Success - CXGameHandler::Initialize()\n\n",
        "Success - APP ai - CXwmVisionHandler::Shutdown()\n\n",
        "Success - CXDiplomacyHandler::Shutdown()\n\n",
        "Success - CXGameobjectTileLookup::Shutdown()\n\n",
        "Success - CXGameHandler::Shutdown()\nUnits create/release: 0/0\n\n",
    };
    // Each search begins just past the start of the previous match, so a line that appears too
    // early is not found. Other log lines may stand in between.
    std::size_t at = 0;
    for (const char* line : inOrder) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found + 1;
    }
}

// A handler that is not ready must turn down each call with its own failure value: false, a null
// pointer or a result without a move.
TEST_F(GameHandlerLifecycleTest, NothingWorksBeforeInitialize) {
    auto pGame = std::make_unique<CXGameHandler>();
    // An odd start value, so that the check below shows the refused call leaves its output
    // parameter alone.
    POID next = 9;
    EXPECT_FALSE(pGame->Update(0.016f));
    EXPECT_FALSE(pGame->End_Turn());
    EXPECT_FALSE(pGame->Start_New_Scenario());
    EXPECT_FALSE(pGame->End_Game());
    EXPECT_EQ(pGame->Create_GamePlayer("A", false, 0), nullptr);
    EXPECT_FALSE(pGame->Get_Next_Player_In_Turn(0, next, false));
    EXPECT_EQ(next, 9);
    EXPECT_EQ(pGame->Create_GameObject_Unit(0, CXRowCol(1, 1), 0, false, 0), nullptr);
    EXPECT_FALSE(pGame->Move_GameObject_To_Tile(0, CXRowCol(1, 1), true, true).m_Moved);
    EXPECT_EQ(pGame->Get_Numof_Players_Alive(), 0);
}

// Ids are given out from 0 in order of creation, so the units get 0 and 1. Releasing object 0
// removes the first unit, and the second is left for Shutdown to delete, giving 2/2.
TEST_F(GameHandlerTest, UnitCountsReachTheShutdownLine) {
    Add_Players(2);
    ASSERT_NE(Unit(0, CXRowCol(1, 1)), nullptr);
    ASSERT_NE(Unit(1, CXRowCol(2, 2)), nullptr);
    ASSERT_NE(Building(0, CXRowCol(3, 3)), nullptr);
    ASSERT_TRUE(m_pGame->Release_GameObject(0));
    ASSERT_TRUE(m_pGame->Shutdown());
    EXPECT_TRUE(Contains(GameLog(), "Success - CXGameHandler::Shutdown()\nUnits create/release: 2/2\n\n"))
        << "one unit released by the rules, one deleted at shutdown; settlements are not counted";
    // The id pools belong to qv::rootGame and not to the handler, so Shutdown has to hand the ids
    // back itself.
    EXPECT_FALSE(Object_ID_Used(1)) << "all object ids are given back";
    EXPECT_FALSE(qv::rootGame.Get_PlayerIDHandler().Is_ID_Used(0));
}

// ---- Players ----

TEST_F(GameHandlerTest, CreatePlayerAllocatesOrReservesIds) {
    // The second argument chooses the source of the id: false takes a fresh one, true reserves
    // exactly the id given, as for a player from a stored game.
    qv::CXGamePlayer* pFirst = m_pGame->Create_GamePlayer("Tribe", false, 5);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_ID, 0) << "a fresh player takes the lowest free id, not the argument";
    EXPECT_EQ(pFirst->m_Name, qv::CXString("Tribe"));
    ASSERT_NE(m_pGame->Create_GamePlayer("Stored", true, 4), nullptr);
    EXPECT_TRUE(Player(4).Is_Ready_To_Use());
    // 8 and -1 lie just outside the table of eight players, so nothing is created.
    EXPECT_EQ(m_pGame->Create_GamePlayer("Bad", true, 8), nullptr);
    EXPECT_EQ(m_pGame->Create_GamePlayer("Bad", true, -1), nullptr);
    EXPECT_TRUE(Contains(NewEventLines(), "____PLAYER_CREATE(7)  id: 4"));
}

// The second record must fail without touching the first: the name stays and the id remains
// reserved. A cleanup that freed the id would let a later player be given it again.
TEST_F(GameHandlerTest, RepeatedStoredPlayerIdIsRefusedAndTheFirstKeepsItsId) {
    ASSERT_NE(m_pGame->Create_GamePlayer("First", true, 2), nullptr);
    EXPECT_EQ(m_pGame->Create_GamePlayer("Second", true, 2), nullptr);
    EXPECT_EQ(Player(2).m_Name, qv::CXString("First"));
    EXPECT_TRUE(qv::rootGame.Get_PlayerIDHandler().Is_ID_Used(2))
        << "the refused record must not free the id of the player already there";
    qv::CXGamePlayer* pFresh = m_pGame->Create_GamePlayer("Fresh", false, 0);
    ASSERT_NE(pFresh, nullptr);
    EXPECT_NE(pFresh->m_ID, 2);
}

// The flag can be set just for a record in use. Id 3 is inside the table but was not created, so
// it is refused like 8 and -1.
TEST_F(GameHandlerTest, SetPlayerAliveRefusesIdsOutsideTheTable) {
    Add_Players(1);
    EXPECT_TRUE(m_pGame->Set_Player_Alive(0, false));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(0));
    EXPECT_FALSE(m_pGame->Set_Player_Alive(3, true)) << "a record not in use";
    EXPECT_FALSE(m_pGame->Set_Player_Alive(8, true));
    EXPECT_FALSE(m_pGame->Set_Player_Alive(-1, true));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(8));
}

TEST_F(GameHandlerTest, AliveCountsAndLists) {
    // Of four players one is dead, which gives 3 alive and 1 not alive. Slots 4 to 7 count in
    // neither number.
    Add_Players(4);
    Player(1).m_IsAlive = false;
    Player(2).m_IsHuman = true;
    EXPECT_EQ(m_pGame->Get_Numof_Players_Alive(), 3);
    EXPECT_EQ(m_pGame->Get_Numof_Players_Not_Alive(), 1) << "records not in use are not counted";
    // An empty list holds nobody who is dead, so the answer is true.
    EXPECT_TRUE(m_pGame->All_Players_Alive_By_List({}));
    EXPECT_TRUE(m_pGame->All_Players_Alive_By_List({0, 2, 3, 8, -1})) << "ids outside 0..7 are skipped";
    EXPECT_FALSE(m_pGame->All_Players_Alive_By_List({0, 1}));
    EXPECT_FALSE(m_pGame->All_Players_Alive_By_List({5})) << "a record not in use is not alive";
    // Dead player 1 is still listed, since the list asks who is human and not who is alive. Unused
    // slots are left out.
    EXPECT_EQ(m_pGame->Get_Player_List__Not_Human(), (qv::CXList<POID>{0, 1, 3}));
}

// The alive flag is worked out again from the settlements a player owns. The return value only
// says that the id was valid: players 0 and 2 lose the flag although the call answers true.
TEST_F(GameHandlerTest, UpdatePlayerAliveCountsSettlementsRuinsIncluded) {
    Add_Players(3);
    ASSERT_NE(Building(1, CXRowCol(2, 2), 0), nullptr) << "type 0 is a ruin";
    ASSERT_NE(Unit(2, CXRowCol(3, 3)), nullptr);
    for (POID id = 0; id < 3; ++id) EXPECT_TRUE(m_pGame->Update_Player_Alive(id));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(0));
    EXPECT_TRUE(m_pGame->Is_Player_Alive(1));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(2)) << "units alone do not keep a player alive";
    EXPECT_FALSE(m_pGame->Update_Player_Alive(8));
}

// The product loses its fraction toward zero: 75 * 0.5 = 37.5 becomes 37 and -37.5 becomes -37. A
// product beyond the int range stops at its end.
TEST_F(GameHandlerTest, GoldAdjustmentTruncatesAndStaysInRange) {
    Add_Players(3);
    Player(0).m_IsHuman = true;
    Player(0).m_Gold = 75;
    EXPECT_TRUE(m_pGame->Adjust_Player_Gold_By_Modifier(0, 0.5f));
    EXPECT_EQ(Player(0).m_Gold, 37);
    Player(1).m_Gold = -75;
    m_pGame->Adjust_Player_Gold_By_Modifier(1, 0.5f);
    EXPECT_EQ(Player(1).m_Gold, -37) << "toward zero";
    Player(1).m_Gold = INT_MAX;
    m_pGame->Adjust_Player_Gold_By_Modifier(1, 4.0f);
    EXPECT_EQ(Player(1).m_Gold, INT_MAX) << "held to the int range";
    EXPECT_FALSE(m_pGame->Adjust_Player_Gold_By_Modifier(8, 2.0f));

    Player(1).m_Gold = 10;
    Player(2).m_Gold = 11;
    // The change for all computer players goes by the human flag alone, so this slot doubles too,
    // unlike in Get_Player_List__Not_Human, which leaves unused records out.
    Player(6).m_Gold = 5;  // not in use, still a computer record
    EXPECT_TRUE(m_pGame->Adjust_All_AI_Players_Gold_By_Modifier(2.0f));
    EXPECT_EQ(Player(0).m_Gold, 37) << "the human's gold stays";
    EXPECT_EQ(Player(1).m_Gold, 20);
    EXPECT_EQ(Player(2).m_Gold, 22);
    EXPECT_EQ(Player(6).m_Gold, 10);
}

TEST_F(GameHandlerTest, AffordabilityAndEnemyGold) {
    Add_Players(4);
    // The price is read from the type, so the test holds whatever the shipped figure is. Gold
    // equal to the price is enough, and one less is not.
    const int cost = m_pTypes->Get_GameUnitType_Pointer_By_ID(kUnitType)->m_Cost;
    Player(0).m_Gold = cost;
    EXPECT_TRUE(m_pGame->Can_Player_Afford_UnitType(0, kUnitType));
    Player(0).m_Gold = cost - 1;
    EXPECT_FALSE(m_pGame->Can_Player_Afford_UnitType(0, kUnitType));
    EXPECT_FALSE(m_pGame->Can_Player_Afford_UnitType(0, gh_test::kMissingUnitType));
    EXPECT_TRUE(m_pGame->Can_Player_Afford_BuildingType(0, kBuildingType)) << "settlement types cost 0";

    // Players 1 and 2 will be at war with player 0, player 3 stays at peace. The total is
    // therefore 100 + 40 = 140, without the 7.
    Player(1).m_Gold = 100;
    Player(2).m_Gold = 40;
    Player(3).m_Gold = 7;
    // Declared by the computer players, so that no penalty starts by itself.
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 0, qv::E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(2, 0, qv::E_DIPLOMACY_STATUS___WAR, false));
    // With the last argument true, enemies under the penalty are left out, so player 2's 40 drop
    // away and 100 remain.
    Player(2).m_DeclareWarPenalty = true;
    EXPECT_EQ(m_pGame->Get_All_Enemy_Player_Total_Gold_Amount(0, false), 140);
    EXPECT_EQ(m_pGame->Get_All_Enemy_Player_Total_Gold_Amount(0, true), 100);
    EXPECT_EQ(m_pGame->Get_All_Enemy_Player_Total_Gold_Amount(8, false), 0);
}

// ---- Turn order ----

struct NextPlayerCase {
    // The players listed as done or dead are set up before the question; all others are alive and
    // still have their turn to come. When nobody is found, next keeps its -1.
    const char* name;
    POID current;
    std::vector<POID> done;
    std::vector<POID> dead;
    bool found;
    POID next;
};

// The search goes upward from the current player and wraps round after the last slot. From 2 with
// 3, 4 and 5 done it passes the unused slots 6 and 7 and arrives at 0. From 5 with 0 dead it
// arrives at 1.
TEST_F(GameHandlerTest, NextPlayerInTurnSkipsDoneAndDeadAndNeverTheCurrent) {
    const NextPlayerCase cases[] = {
        {"the next one up", 2, {3, 4}, {}, true, 5},
        {"wraps to slot 0", 2, {3, 4, 5}, {}, true, 0},
        {"skips dead players", 2, {}, {3, 4}, true, 5},
        {"everybody else done or dead", 2, {0, 1, 3}, {4, 5}, false, -1},
        {"never the current, even when only it is left", 4, {0, 1, 2, 3, 5}, {}, false, -1},
        {"from the last slot", 5, {}, {0}, true, 1},
    };
    Add_Players(6);
    for (const NextPlayerCase& c : cases) {
        // The cases share one handler, so the flags of the previous case must be cleared first.
        for (POID id = 0; id < 6; ++id) {
            Player(id).m_DoneThisTurn = false;
            Player(id).m_IsAlive = true;
        }
        for (POID id : c.done) Player(id).m_DoneThisTurn = true;
        for (POID id : c.dead) Player(id).m_IsAlive = false;
        POID next = -1;
        EXPECT_EQ(m_pGame->Get_Next_Player_In_Turn(c.current, next, false), c.found) << c.name;
        EXPECT_EQ(next, c.next) << c.name;
    }
    // Players 0 to 4 could still follow after the last case, apart from the dead 0, so the first
    // refusal comes from the flag and not from a lack of players.
    POID next = -1;
    EXPECT_FALSE(m_pGame->Get_Next_Player_In_Turn(2, next, true)) << "the stop flag answers false at once";
    EXPECT_FALSE(m_pGame->Get_Next_Player_In_Turn(8, next, false));
}

// ---- End of turn ----

TEST_F(GameHandlerTest, EndTurnClearsFlagsRefillsObjectsAndCountsTheTurn) {
    Add_Players(2);
    // Sets the flag in unused slots as well, because the end of a turn must clear the whole table.
    for (POID id = 0; id < qv::C_Max_Players; ++id) Player(id).m_DoneThisTurn = true;
    qv::CXGameUnit* pUnit = Unit(0, CXRowCol(1, 1));
    ASSERT_NE(pUnit, nullptr);
    // The unit is left as after a full turn: no moves remaining and each per-turn mark set.
    // End_Turn has to restore all four fields.
    pUnit->m_MovePoints = 0;
    pUnit->m_MovesThisTurn = 2;
    pUnit->m_FoughtThisTurn = true;
    pUnit->m_HealedThisTurn = true;
    m_pGame->Set_Turn(6);
    ASSERT_TRUE(m_pGame->End_Turn());
    for (POID id = 0; id < qv::C_Max_Players; ++id) {
        EXPECT_FALSE(Player(id).m_DoneThisTurn) << "slot " << id << ", in use or not";
    }
    EXPECT_EQ(pUnit->m_MovePoints, pUnit->m_MaxMovePoints);
    EXPECT_EQ(pUnit->m_MovesThisTurn, 0);
    EXPECT_FALSE(pUnit->m_FoughtThisTurn);
    EXPECT_FALSE(pUnit->m_HealedThisTurn);
    EXPECT_EQ(m_pGame->Get_Turn(), 7);
}

// The count grows by one per End_Turn. At 44 the penalty still holds, and the 45th call ends it
// and puts the count back to 0. No provinces exist here, so the border condition cannot end it
// sooner.
TEST_F(GameHandlerTest, PenaltyEndsAtThe45thEndOfTurnAtTheLatest) {
    Add_Players(2);
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    for (int turn = 1; turn <= 44; ++turn) ASSERT_TRUE(m_pGame->End_Turn());
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(1));
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 44);
    ASSERT_TRUE(m_pGame->End_Turn());
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(1));
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 0);
}

// Counts written straight into the record may be far out of range. INT_MAX must end the penalty
// without running over the int range, while -5 just moves on to -4 and leaves it active.
TEST_F(GameHandlerTest, StoredPenaltyCountsBeyondTheLimitEndAtTheNextTurn) {
    Add_Players(3);
    Player(1).m_DeclareWarPenalty = true;
    Player(1).m_DeclareWarPenaltyTurns = INT_MAX;
    Player(2).m_DeclareWarPenalty = true;
    Player(2).m_DeclareWarPenaltyTurns = -5;
    ASSERT_TRUE(m_pGame->End_Turn());
    EXPECT_FALSE(Player(1).m_DeclareWarPenalty);
    EXPECT_EQ(Player(1).m_DeclareWarPenaltyTurns, 0);
    EXPECT_TRUE(Player(2).m_DeclareWarPenalty);
    EXPECT_EQ(Player(2).m_DeclareWarPenaltyTurns, -4);
}

// Setting the penalty again while it runs does not add to it: the count goes from 5 back to 0, so
// the full time starts over.
TEST_F(GameHandlerTest, SetPenaltyRestartsTheCountAndRefusesBadIds) {
    Add_Players(2);
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    for (int turn = 0; turn < 5; ++turn) m_pGame->End_Turn();
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 5);
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 0);
    EXPECT_FALSE(m_pGame->Set_DeclareWarPenalty_Active(8));
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(8));
}

// The human (player 0) owns province 0; player 1 owns provinces 1 and 2, which border each other,
// and province 1 borders the human's.
class PenaltyBorderTest : public GameHandlerTest {
protected:
    // The human flag and the provinces need the players, and the players need the ready handler,
    // which fixes the order of these steps.
    void SetUp() override {
        GameHandlerTest::SetUp();
        Add_Players(2);
        Player(0).m_IsHuman = true;
        Province(0, 0, CXRowCol(2, 2), {1});
        Province(1, 1, CXRowCol(2, 8), {0, 2});
        Province(2, 1, CXRowCol(2, 14), {1});
    }

    void Province(int index, POID owner, const CXRowCol& capital, qv::CXList<std::int32_t> neighbours) {
        // The zone is given no owner of its own. It gets the id of a capital built for that
        // player, so the building must come first.
        qv::CXGameBuilding* pCapital = Building(owner, capital);
        ASSERT_NE(pCapital, nullptr);
        qv::CXGameZone* pZone = m_pGame->Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(index);
        ASSERT_TRUE(pZone->Setup(index));
        pZone->m_CapitolAssigned = true;
        pZone->m_CapitolBuildingID = pCapital->m_ID;
        pZone->m_Neighbours = neighbours;
    }

    // Empties province 1 of its link to province 2 but keeps the one to the human's province 0.
    // The list of province 2 is left as it was.
    void Cut_Border_Between_Players_Provinces() {
        m_pGame->Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(1)->m_Neighbours = {0};
    }
};

// The condition holds from the start, as the first check shows, so the delay comes from the count
// alone: nine turns change nothing and the tenth ends the penalty.
TEST_F(PenaltyBorderTest, BorderConditionEndsThePenaltyFromThe10thTurn) {
    ASSERT_TRUE(m_pGame->Get_GameZoneHandler().Check___DeclareWarPenalty_Expire___Neighbour_Condition(0, 1));
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    for (int turn = 1; turn <= 9; ++turn) m_pGame->End_Turn();
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(1)) << "the 9th end of turn never ends it";
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 9);
    m_pGame->End_Turn();
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(1));
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(1), 0);
}

// Twenty turns are past the tenth, where the border condition begins to matter, and short of the
// 45th, where the penalty ends anyway. It must therefore still be active.
TEST_F(PenaltyBorderTest, ASingleProvinceTouchingTheHumanDoesNotEndIt) {
    Cut_Border_Between_Players_Provinces();
    EXPECT_FALSE(m_pGame->Get_GameZoneHandler().Check___DeclareWarPenalty_Expire___Neighbour_Condition(0, 1));
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    for (int turn = 1; turn <= 20; ++turn) m_pGame->End_Turn();
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(1));
}

TEST_F(PenaltyBorderTest, WithoutAHumanTheBorderConditionNeverHolds) {
    // The condition takes the human from the application's hooks. Player 0 keeps his own human
    // flag and the borders stay, yet the penalty outlasts the tenth turn.
    m_Hooks.m_Human = qv::C_No_Player;
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    for (int turn = 1; turn <= 10; ++turn) m_pGame->End_Turn();
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(1));
}

TEST_F(PenaltyBorderTest, UnitProvinceQuestions) {
    m_pGame->Get_GameZoneHandler().Set_GameZone_Index_By_List({CXRowCol(3, 8), CXRowCol(3, 2)}, 1);
    // Tile (3, 2) was given to province 1 a line before; the later call replaces that, so it now
    // belongs to the human's province 0.
    m_pGame->Get_GameZoneHandler().Set_GameZone_Index_By_List({CXRowCol(3, 2)}, 0);
    m_pGame->Get_GameZoneHandler().Set_GameZone_Index_By_List({CXRowCol(9, 9)}, 80);
    // Four situations for units of player 1: in his own province, in the human's, on a tile given
    // no province, and on one whose stored index matches no province.
    qv::CXGameUnit* pInOwn = Unit(1, CXRowCol(3, 8));
    qv::CXGameUnit* pInHuman = Unit(1, CXRowCol(3, 2));
    qv::CXGameUnit* pNowhere = Unit(1, CXRowCol(12, 12));
    qv::CXGameUnit* pOddValue = Unit(1, CXRowCol(9, 9));
    ASSERT_TRUE(pInOwn && pInHuman && pNowhere && pOddValue);
    int zone = -1;
    EXPECT_TRUE(m_pGame->Get_GameUnit_GameZone(pInOwn->m_ID, zone));
    EXPECT_EQ(zone, 1);
    EXPECT_FALSE(m_pGame->Get_GameUnit_GameZone(pNowhere->m_ID, zone));
    EXPECT_FALSE(m_pGame->Get_GameUnit_GameZone(pOddValue->m_ID, zone)) << "80 names no province";
    EXPECT_TRUE(m_pGame->Is_GameUnit_In_Friendly_GameZone(pInOwn->m_ID));
    EXPECT_FALSE(m_pGame->Is_GameUnit_In_Friendly_GameZone(pInHuman->m_ID));
    // A foreign province is neither friendly nor hostile while its owner is at peace with the
    // unit's owner. The war declared next turns the same unit's answer to true.
    EXPECT_FALSE(m_pGame->Is_GameUnit_In_Enemy_GameZone(pInHuman->m_ID));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 0, qv::E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_TRUE(m_pGame->Is_GameUnit_In_Enemy_GameZone(pInHuman->m_ID));
    // The capital of province 0 was the first object created in SetUp, so it holds id 0, and a
    // settlement gets no answer to a question about units.
    EXPECT_FALSE(m_pGame->Get_GameUnit_GameZone(0, zone)) << "object 0 is a settlement";
}

// ---- Scenario events ----

TEST_F(GameHandlerTest, StartNewScenarioRefillsUnitMovesAndDropsTheActiveObject) {
    Add_Players(1);
    qv::CXGameUnit* pUnit = Unit(0, CXRowCol(1, 1));
    ASSERT_NE(pUnit, nullptr);
    pUnit->m_MovePoints = 1;
    ASSERT_TRUE(m_pGame->Activate_GameObject(pUnit->m_ID, false));
    ASSERT_TRUE(m_pGame->Start_New_Scenario());
    EXPECT_EQ(pUnit->m_MovePoints, m_pTypes->Get_GameUnitType_Pointer_By_ID(kUnitType)->m_MovePoints);
    EXPECT_EQ(m_pGame->Get_Active_GameObject(), nullptr);
    EXPECT_TRUE(m_pGame->End_Game());
}

// Existing units take over the maximum values of their type, and the current values are filled up
// to them. A unit at 2 of 3 health thus ends at the type's full health, not in proportion.
TEST_F(GameHandlerTest, UpdateForNewValuesTakesTheTypeFigures) {
    Add_Players(1);
    qv::CXGameUnit* pUnit = Unit(0, CXRowCol(1, 1));
    ASSERT_NE(pUnit, nullptr);
    pUnit->m_MaxHealthPoints = 3;
    pUnit->m_HealthPoints = 2;
    pUnit->m_MaxMovePoints = 1;
    pUnit->m_MovePoints = 0;
    ASSERT_TRUE(m_pGame->Update_For_New_Values());
    const qv::CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(kUnitType);
    EXPECT_EQ(pUnit->m_MaxHealthPoints, pType->m_MaxHealthPoints);
    EXPECT_EQ(pUnit->m_HealthPoints, pType->m_MaxHealthPoints);
    EXPECT_EQ(pUnit->m_MaxMovePoints, pType->m_MovePoints);
    EXPECT_EQ(pUnit->m_MovePoints, pType->m_MovePoints);
}

}  // namespace
