/*
 * Checks the diplomacy rules through the handler's public calls: the status and relation kept for
 * each pair of players, and the text record they are saved to and loaded from. The DiplomacyTest
 * cases run on a ready handler with four players, player 0 being the human, while a fake computer
 * opponent records the war and peace events it is sent. Ids 0 to 7 are accepted even where no
 * player uses them, and relations stay within -250 to 0. The closing tests work without the
 * fixture, on a handler that was not initialized and on the real opponent module's own record.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/handler/game_handler_fixture.h"

namespace {

using gh_test::FakeDiplomacyModule;
using gh_test::GameHandlerTest;
using qv::CXDiplomacyHandler;
using qv::CXRowCol;
using qv::E_DIPLOMACY_STATUS___ALLIANCE;
using qv::E_DIPLOMACY_STATUS___PEACE;
using qv::E_DIPLOMACY_STATUS___WAR;
using qv::POID;

class DiplomacyTest : public GameHandlerTest {
protected:
    // The base SetUp must run first, because it initializes the handler and a handler that is not
    // ready creates no players. Ids 4 to 7 stay valid but unused, which several tests rely on.
    void SetUp() override {
        GameHandlerTest::SetUp();
        Add_Players(4);
        Player(0).m_IsHuman = true;  // the fixture's hooks name player 0 the human
    }

    // The pair must still hold the start value, as after SetUp or Reset, and the target must lie
    // in -250..0, or the second check fails. For -16 the adder gets -15, and -1 - 15 = -16. A
    // failed ASSERT leaves just this helper, so the calling test runs on.
    void Set_Relation(POID a, POID b, int relation) {
        // From the start value -1 to the wanted one through the clamped adder.
        ASSERT_TRUE(Diplomacy().Add_Value_To_Relation(a, b, relation + 1));
        ASSERT_EQ(Diplomacy().Get_Relation_As_Int(a, b), relation);
    }

    // Player `owner` holds one province whose capital stands on the tile, with these neighbours.
    void Province(int index, POID owner, const CXRowCol& capital, qv::CXList<std::int32_t> neighbours) {
        // The owner is passed to the building alone; the province is tied to its player through
        // the capital's id. The capital therefore has to exist before the zone can refer to it.
        qv::CXGameBuilding* pCapital = Building(owner, capital);
        ASSERT_NE(pCapital, nullptr);
        qv::CXGameZone* pZone = m_pGame->Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(index);
        ASSERT_TRUE(pZone->Setup(index));
        pZone->m_CapitolAssigned = true;
        pZone->m_CapitolBuildingID = pCapital->m_ID;
        pZone->m_Neighbours = neighbours;
    }
};

// Covers the values before any change. The two 0 answers do not come from a normal pair: one asks
// a player about himself, the other uses id 8, one past the last valid id.
TEST_F(DiplomacyTest, StartsAtPeaceWithRelationMinusOne) {
    EXPECT_FALSE(Diplomacy().Is_At_War(0, 1));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(0, 1), -1);
    EXPECT_EQ(Diplomacy().Get_Status(0, 1), E_DIPLOMACY_STATUS___PEACE);
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(2, 2), 0) << "a = b reads 0";
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(0, 8), 0);
    EXPECT_EQ(Diplomacy().Get_Relation_As_String(0, 1), qv::CXString("Neutral"));
}

// Each change is made in one direction and read in both, the second time with the two players
// swapped, so a table written on one side alone would fail here.
TEST_F(DiplomacyTest, StatusesAreSetBothWays) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(2, 3, E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_TRUE(Diplomacy().Is_At_War(2, 3));
    EXPECT_TRUE(Diplomacy().Is_At_War(3, 2));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(2, 3), -1) << "without adjust the relation stays";
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(3, 2, E_DIPLOMACY_STATUS___ALLIANCE, false));
    EXPECT_FALSE(Diplomacy().Is_At_War(2, 3));
    EXPECT_TRUE(Diplomacy().Is_In_Alliance(2, 3));
    EXPECT_TRUE(Diplomacy().Is_In_Alliance(3, 2));
    // Three kinds of refusal: an id outside 0..7, a player paired with himself, and a status
    // outside the range 1 to 3. The last check shows that the alliance set before survives them.
    EXPECT_FALSE(Diplomacy().Set_Diplomatic_Status(2, 8, E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_FALSE(Diplomacy().Set_Diplomatic_Status(2, 2, E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_FALSE(Diplomacy().Set_Diplomatic_Status(2, 3, static_cast<qv::E_DIPLOMACY_STATUS>(7), false));
    EXPECT_TRUE(Diplomacy().Is_In_Alliance(2, 3)) << "refused changes leave the tables alone";
}

// The questions about war and alliance combine the stored status with the alive flags, while
// Get_Status reads the stored status alone. That is why player 2's war comes back once he is alive
// again, without a new declaration.
TEST_F(DiplomacyTest, WarAndAllianceNeedBothPlayersAlive) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 2, E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 3, E_DIPLOMACY_STATUS___ALLIANCE, false));
    // Accepted although player 5 was not created: setting a status checks the id range, not
    // whether the record is in use.
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 5, E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_EQ(Diplomacy().Get_Numof_Wars(1), 1) << "player 5 is not in use";
    Player(2).m_IsAlive = false;
    Player(3).m_IsAlive = false;
    EXPECT_FALSE(Diplomacy().Is_At_War(1, 2));
    EXPECT_FALSE(Diplomacy().Is_At_War(2, 1));
    EXPECT_FALSE(Diplomacy().Is_In_Alliance(1, 3));
    EXPECT_EQ(Diplomacy().Get_Status(1, 2), E_DIPLOMACY_STATUS___WAR) << "the status itself stays";
    Player(2).m_IsAlive = true;
    EXPECT_EQ(Diplomacy().Get_Numof_Wars(1), 1);
    // Player 1 is not at war with himself, 2 counts twice, 3 is an ally and still dead, and 9 is
    // out of range, which gives 2.
    EXPECT_EQ(Diplomacy().Get_Numof_Wars_By_List(1, {1, 2, 2, 3, 9}), 2) << "entries are counted as listed";
    EXPECT_EQ(Diplomacy().Get_Numof_Wars(8), 0);
}

// One status change made with adjust: the pair starts at peace with relationBefore and must read
// relationAfter from both sides.
struct AdjustCase {
    const char* name;
    qv::E_DIPLOMACY_STATUS status;
    int relationBefore;
    int relationAfter;
};

// In total a war costs 34, peace gives 68 and an alliance gives 104. So -1 - 34 = -35 and -240 +
// 68 = -172, while -240 - 34 = -274 is held at -250 and -10 + 68 = 58 is held at 0. The peace rows
// also show that setting the status a pair already has still moves the relation.
TEST_F(DiplomacyTest, StatusChangesWithAdjustMoveTheSharedRelationTwice) {
    const AdjustCase cases[] = {
        {"war from the start value", E_DIPLOMACY_STATUS___WAR, -1, -35},
        {"peace from -240", E_DIPLOMACY_STATUS___PEACE, -240, -172},
        {"peace stops at 0", E_DIPLOMACY_STATUS___PEACE, -10, 0},
        {"alliance", E_DIPLOMACY_STATUS___ALLIANCE, -200, -96},
        {"war stops at -250", E_DIPLOMACY_STATUS___WAR, -240, -250},
    };
    for (const AdjustCase& c : cases) {
        // Brings the relation back to -1, which Set_Relation needs, and undoes the status left by
        // the previous case.
        ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
        Set_Relation(2, 3, c.relationBefore);
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(2, 3, c.status, true)) << c.name;
        EXPECT_EQ(Diplomacy().Get_Relation_As_Int(2, 3), c.relationAfter) << c.name;
        EXPECT_EQ(Diplomacy().Get_Relation_As_Int(3, 2), c.relationAfter) << c.name;
    }
}

// The sum is held to -250..0 whatever the size of the step: -1 - 1000 ends at -250, and the
// largest and smallest int end at the limits instead of wrapping round.
TEST_F(DiplomacyTest, RelationChangesAreClampedAndSymmetric) {
    EXPECT_TRUE(Diplomacy().Add_Value_To_Relation(1, 2, -1000));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(2, 1), -250);
    EXPECT_TRUE(Diplomacy().Add_Value_To_Relation(1, 2, INT_MAX));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(1, 2), 0);
    EXPECT_TRUE(Diplomacy().Add_Value_To_Relation(1, 2, INT_MIN));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(1, 2), -250);
    EXPECT_FALSE(Diplomacy().Add_Value_To_Relation(1, 8, -5));
    EXPECT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___WAR));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(1, 2), -1) << "a reset brings back the start value";
    // Players 4 and 6 are unused, so the reset reaches the whole table and not just the players in
    // the game.
    EXPECT_EQ(Diplomacy().Get_Status(4, 6), E_DIPLOMACY_STATUS___WAR);
    EXPECT_FALSE(Diplomacy().Reset(static_cast<qv::E_DIPLOMACY_STATUS>(0)));
}

// The cases sit on both sides of each band edge: -15 and -16, -50 and -51, -90 and -91. An id out
// of range gives an empty text rather than a band name.
TEST_F(DiplomacyTest, RelationTextsByBand) {
    const struct {
        int relation;
        const char* text;
    } cases[] = {{0, "Neutral"}, {-15, "Neutral"}, {-16, "Unfriendly"}, {-50, "Unfriendly"},
                 {-51, "Anger"},  {-90, "Anger"},   {-91, "Hatred"},     {-250, "Hatred"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
        Set_Relation(1, 2, c.relation);
        EXPECT_EQ(Diplomacy().Get_Relation_As_String(1, 2), qv::CXString(c.text)) << c.relation;
    }
    EXPECT_EQ(Diplomacy().Get_Relation_As_String(1, 9), qv::CXString());
}

// One starting relation and the values expected after a killed unit and after a conquered
// province, each applied to a pair of its own.
struct HarmCase {
    int relationBefore;
    int afterKill;
    int afterConquest;
};

// The loss shrinks in steps at -50 and -125: a kill costs 3, then 2, then 1, and a conquest 10,
// then 7, then 5. The relation before the event picks the step, so -49 falls by 3 to -52 while -50
// falls by 2 to the same -52.
TEST_F(DiplomacyTest, HarmByTheHumanLowersTheRelationLessTheWorseItIs) {
    const HarmCase cases[] = {
        {-1, -4, -11}, {-49, -52, -59}, {-50, -52, -57}, {-124, -126, -131}, {-125, -126, -130}, {-250, -250, -250},
    };
    for (const HarmCase& c : cases) {
        ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
        Set_Relation(0, 1, c.relationBefore);
        // At -250 nothing can be lost any more, so the answer is left open there and just the
        // value is checked.
        EXPECT_TRUE(Diplomacy().Event__Unit_Killed(0, 1) || c.relationBefore == -250);
        EXPECT_EQ(Diplomacy().Get_Relation_As_Int(1, 0), c.afterKill) << "kill from " << c.relationBefore;
        // Pair 0 and 2 still holds -1 from the reset, because the kill moved pair 0 and 1 alone.
        // The conquest is thus measured from the same start.
        Set_Relation(0, 2, c.relationBefore);
        Diplomacy().Event__Province_Conquered(0, 2);
        EXPECT_EQ(Diplomacy().Get_Relation_As_Int(2, 0), c.afterConquest) << "conquest from " << c.relationBefore;
    }
}

// The first argument is the one who does the harm. With a computer player there the call is
// refused, whether the victim is the human or another computer player.
TEST_F(DiplomacyTest, HarmByAComputerPlayerChangesNothing) {
    EXPECT_FALSE(Diplomacy().Event__Unit_Killed(1, 0));
    EXPECT_FALSE(Diplomacy().Event__Province_Conquered(2, 0));
    EXPECT_FALSE(Diplomacy().Event__Unit_Killed(1, 2));
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(0, 1), -1);
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(0, 2), -1);
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(1, 2), -1);
}

// The penalty needs both conditions: the human declares the war, and no province of his borders
// one of the other player's. Player 1 fails the second, player 3 the first, and player 2, whose
// province has no neighbours, meets both.
TEST_F(DiplomacyTest, HumanWarOnAPlayerWithoutCommonBorderStartsThePenalty) {
    Province(0, 0, CXRowCol(2, 2), {1});
    Province(1, 1, CXRowCol(2, 8), {0});
    Province(2, 2, CXRowCol(2, 14), {});
    ASSERT_TRUE(m_pGame->Get_GameZoneHandler().Has_Player_GameZone_Neighbour_With_Player(0, 1));

    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, E_DIPLOMACY_STATUS___WAR, true));
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(1)) << "a neighbour: no penalty";
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 2, E_DIPLOMACY_STATUS___WAR, true));
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(2));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(3, 0, E_DIPLOMACY_STATUS___WAR, true));
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(3)) << "a computer player's war on the human never does";
    EXPECT_FALSE(m_pGame->Is_DeclareWarPenalty_Active(0));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 2, E_DIPLOMACY_STATUS___WAR, true));

    // The players appear in the order of the call, so the declarer comes first, and the last field
    // says whether the penalty started. The war between 1 and 2 is absent.
    const std::vector<FakeDiplomacyModule::War> expected = {{0, 1, false}, {0, 2, true}, {3, 0, false}};
    EXPECT_EQ(m_AI.m_Wars, expected) << "only wars involving the human reach the computer opponent";
}

// The pairs are at peace already, yet the event is sent. It carries the first argument as given,
// so the call with 0 first reports 0, not 3. Peace between 1 and 3 and the alliance add nothing.
TEST_F(DiplomacyTest, PeaceInvolvingTheHumanTellsTheOpponentWithTheFirstPlayer) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(2, 0, E_DIPLOMACY_STATUS___PEACE, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 3, E_DIPLOMACY_STATUS___PEACE, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 3, E_DIPLOMACY_STATUS___PEACE, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 3, E_DIPLOMACY_STATUS___ALLIANCE, false));
    EXPECT_EQ(m_AI.m_Peaces, (std::vector<POID>{2, 0}));
    EXPECT_TRUE(m_AI.m_Wars.empty());
}

// Takes away the module connected by the fixture. With no provinces set up there is no common
// border, so the human's war must still start the penalty.
TEST_F(DiplomacyTest, WithoutAConnectedOpponentTheRulesStillWork) {
    qv::Connect_aiSUB_Diplomacy(nullptr);
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, E_DIPLOMACY_STATUS___WAR, true));
    EXPECT_TRUE(Diplomacy().Is_At_War(0, 1));
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(1));
}

// ---- The diplomacy record ----

std::string Entry(int a, int b, int status, int relation) {
    // One table entry in the saved form: four numbers parted by commas and closed by "$", such as
    // "1,2,2,-35$" for a war of player 1 on player 2.
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(status) + "," +
           std::to_string(relation) + "$";
}

// The first player is the outer loop. A player's entry with himself is written as well, with the
// stored -1, although Get_Relation_As_Int answers 0 for it.
TEST_F(DiplomacyTest, SaveWritesAll64EntriesInOrder) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 2, E_DIPLOMACY_STATUS___WAR, true));
    std::string expected = "#";
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            // The change was made once but shows up in both directions, as entries 1,2 and 2,1.
            const bool pair = (a == 1 && b == 2) || (a == 2 && b == 1);
            expected += Entry(a, b, pair ? 2 : 1, pair ? -35 : -1);
        }
    }
    expected += "\n";
    EXPECT_EQ(Diplomacy().Get_Current_Data__To_Save().Get_Std_String(), expected);
}

// Loading writes just the direction an entry names. A full record still restores both sides, since
// saving writes each pair twice.
TEST_F(DiplomacyTest, LoadTakesEachDirectionAndRoundTrips) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(1, 2, E_DIPLOMACY_STATUS___WAR, true));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 3, E_DIPLOMACY_STATUS___ALLIANCE, true));
    const qv::CXString saved = Diplomacy().Get_Current_Data__To_Save();
    ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
    // The game-state reader hands over the record without its "#" and line feed.
    std::string record = saved.Get_Std_String().substr(1);
    record.pop_back();
    ASSERT_TRUE(Diplomacy().Build_Current_Data__From_Load(record));
    EXPECT_EQ(Diplomacy().Get_Current_Data__To_Save(), saved);

    // A record may hold a single entry. Pairs it does not name keep what they had, as the
    // unchanged 5,4 shows.
    ASSERT_TRUE(Diplomacy().Build_Current_Data__From_Load("4,5,2,-60$"));
    EXPECT_EQ(Diplomacy().Get_Status(4, 5), E_DIPLOMACY_STATUS___WAR);
    EXPECT_EQ(Diplomacy().Get_Status(5, 4), E_DIPLOMACY_STATUS___PEACE) << "loading does not mirror";
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(4, 5), -60);
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(5, 4), -1);
}

// A record with one entry for players 6 and 7, and the status and relation that must be stored for
// it.
struct LoadCase {
    const char* name;
    const char* record;
    int status;
    int relation;
};

// Odd values are brought to the nearest limit, 1 to 3 for the status and -250 to 0 for the
// relation, and the entry is kept. A missing field counts as 0, which makes the status 1. Numbers
// too big for an int end at the upper limit, here 3 and 0.
TEST_F(DiplomacyTest, LoadHoldsDamagedEntriesToTheirRanges) {
    const LoadCase cases[] = {
        {"status above 3", "6,7,9,-20$", 3, -20},
        {"status 0", "6,7,0,-20$", 1, -20},
        {"negative status", "6,7,-4,-20$", 1, -20},
        {"relation below -250", "6,7,2,-9999$", 2, -250},
        {"positive relation", "6,7,2,40$", 2, 0},
        {"missing fields read 0", "6,7$", 1, 0},
        {"huge numbers", "6,7,99999999999,99999999999$", 3, 0},
    };
    for (const LoadCase& c : cases) {
        ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
        ASSERT_TRUE(Diplomacy().Build_Current_Data__From_Load(c.record)) << c.name;
        EXPECT_EQ(Diplomacy().Get_Status(6, 7), c.status) << c.name;
        EXPECT_EQ(Diplomacy().Get_Relation_As_Int(6, 7), c.relation) << c.name;
    }
    ASSERT_TRUE(Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE));
    // Entries for player 8 and player -1 are skipped without failing the load. "1,x" is taken with
    // its missing status raised to 1 and its missing relation read as 0.
    ASSERT_TRUE(Diplomacy().Build_Current_Data__From_Load("8,1,2,-30$-1,2,2,-30$1,x$$garbage"));
    for (POID a = 0; a < 8; ++a) {
        for (POID b = 0; b < 8; ++b) {
            const bool row = a == 1 && b == 0;  // "1,x" reads as a = 1, b = 0
            EXPECT_EQ(Diplomacy().Get_Status(a, b), E_DIPLOMACY_STATUS___PEACE) << a << "," << b;
            // A player's relation with himself reads 0 regardless of the table, so the expected -1
            // does not apply there.
            if (a != b) {
                EXPECT_EQ(Diplomacy().Get_Relation_As_Int(a, b), row ? 0 : -1) << a << "," << b;
            }
        }
    }
    EXPECT_FALSE(Diplomacy().Build_Current_Data__From_Load(""));
}

// Builds a bare handler without Initialize. Calls that change something answer false and the save
// text is empty, but plain reads still give the start values.
TEST(DiplomacyAlone, NotReadyChangesNothingAndSavesNothing) {
    auto pGame = std::make_unique<qv::CXGameHandler>();
    CXDiplomacyHandler& diplomacy = pGame->Get_DiplomacyHandler();
    EXPECT_FALSE(diplomacy.Set_Diplomatic_Status(0, 1, E_DIPLOMACY_STATUS___WAR, true));
    EXPECT_FALSE(diplomacy.Add_Value_To_Relation(0, 1, -5));
    EXPECT_FALSE(diplomacy.Reset(E_DIPLOMACY_STATUS___WAR));
    EXPECT_FALSE(diplomacy.Build_Current_Data__From_Load("0,1,2,-5$"));
    EXPECT_TRUE(diplomacy.Get_Current_Data__To_Save().Is_Empty());
    EXPECT_EQ(diplomacy.Get_Relation_As_Int(0, 1), -1) << "read without readiness";
    EXPECT_FALSE(diplomacy.Is_At_War(0, 1));
}

}  // namespace

namespace {

// Uses the real module, not the recording fake. Its record holds the flag and the count up to "$",
// then eight numbers, each followed by a comma, between a leading "#" and a line feed.
TEST(ComputerDiplomacyRecord, WritesAndReadsItsFields) {
    qv::CXaiSUB_Diplomacy module;
    EXPECT_TRUE(module.Event_Save__Generate_String().Is_Empty()) << "nothing while not ready";
    ASSERT_TRUE(module.Initialize());
    module.m_Flag = 1;
    module.m_Count = 3;
    module.m_PeaceTreatyTurn = {0, 4, 0, 0, 9, 0, 0, 12};
    const std::string saved = module.Event_Save__Generate_String().Get_Std_String();
    EXPECT_EQ(saved, "#1,3$0,4,0,0,9,0,0,12,\n");

    qv::CXaiSUB_Diplomacy loaded;
    ASSERT_TRUE(loaded.Initialize());
    // The loader takes the text without its first and last character, so size - 2 characters are
    // kept from position 1.
    ASSERT_TRUE(loaded.Event_Load__Build_Data_From_String(saved.substr(1, saved.size() - 2)));
    EXPECT_EQ(loaded.Event_Save__Generate_String().Get_Std_String(), saved);

    qv::CXaiSUB_Diplomacy partial;
    ASSERT_TRUE(partial.Initialize());
    // A short record is accepted: the count after the flag is missing and reads 0, and the two
    // numbers given fill slots 0 and 1.
    ASSERT_TRUE(partial.Event_Load__Build_Data_From_String("7$5,6"));
    EXPECT_EQ(partial.m_Flag, 1) << "any non-zero flag reads 1";
    EXPECT_EQ(partial.m_Count, 0);
    EXPECT_EQ(partial.m_PeaceTreatyTurn[0], 5);
    EXPECT_EQ(partial.m_PeaceTreatyTurn[1], 6);
    EXPECT_EQ(partial.m_PeaceTreatyTurn[2], 0);
    EXPECT_FALSE(partial.Event_Load__Build_Data_From_String(""));
}

}  // namespace
