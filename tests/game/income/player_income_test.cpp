/*
 * Checks what a human player earns and how the computer players at war with that player are paid
 * each turn. The human's base of 65 and settlements, scaled by the difficulty level, form a pool;
 * the turn number, settlement counts and war penalties turn it into a percentage for each player
 * at war. Pool share and compensation become whole gold, raised to a minimum set by the level. The
 * income handler reads settlements, wars and turn from the game handler when called, so each test
 * sets these up before it asks or pays.
 */
#include <cmath>
#include <limits>
#include <string>

#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameObjectTypeHandler.h"
#include "tests/game/income/income_fixture.h"

namespace income_test {
namespace {

using qv::CAIWeakCompGoldData;
using qv::CGoldIncomeData;
using qv::SGamePlay_ss4_Data;

// Indexes of difficulty levels. Their pool factors are 0.4, 0.5 and 0.6 in this order; index 1
// also has 0.4, and 4 and -1 have no level.
constexpr int kEasier = 0;
constexpr int kHard = 2;
constexpr int kHardest = 3;

// The defaults, campaign 0 and scenario 0, are a combination in which computer players are paid.
SGamePlay_ss4_Data Game(int difficulty, int campaign = 0, int scenario = 0) {
    SGamePlay_ss4_Data game;
    game.m_Campaign = campaign;
    game.m_Scenario = scenario;
    game.m_Difficulty = difficulty;
    return game;
}

// Payouts use m_Gold alone. The other parts of the compensation show up in the report but do not
// change the gold.
CAIWeakCompGoldData Compensation(float gold) {
    CAIWeakCompGoldData compensation;
    compensation.m_Gold = gold;
    return compensation;
}

class PlayerIncomeTest : public IncomeTest {
protected:
    // Player 0 is the human in these tests and 1 to 5 are computer players. Everyone starts at
    // peace and without settlements.
    void SetUp() override {
        IncomeTest::SetUp();
        Add_Players(6);
        ASSERT_TRUE(m_Income.Initialize());
    }
    // Declared by the computer player, so that no declare-war penalty starts.
    void War(POID player) {
        // A failed assertion leaves just this helper, the calling test goes on.
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(player, 0, qv::E_DIPLOMACY_STATUS___WAR, false));
        ASSERT_TRUE(Diplomacy().Is_At_War(player, 0));
    }
    // Read from the type data, so the expected sums follow the income values in use. The type must
    // exist.
    float Gold_Income(int type) const {
        return m_pTypes->Get_GameBuildingType_Pointer_By_ID(type)->m_GoldIncome;
    }
    // Finds the first ruin among type ids 0 to 31, skipping ids without a type. The result is -1
    // if there is none, so check it before using it as a type.
    int Ruin_Type() const {
        for (int type = 0; type < 32; ++type) {
            const qv::CXGameBuildingType* pType = m_pTypes->Get_GameBuildingType_Pointer_By_ID(type);
            if (pType != nullptr && pType->m_IsRuin) return type;
        }
        return -1;
    }
    bool Pay(int difficulty, float compensation, int campaign = 0, int scenario = 0) {
        return m_Income.Event_New_Turn_Give_AI_Player_Gold(Game(difficulty, campaign, scenario),
                                                           Compensation(compensation));
    }
};

TEST_F(PlayerIncomeTest, LifecycleLinesAndOneInitializeOnly) {
    EXPECT_FALSE(m_Income.Initialize());
    EXPECT_TRUE(m_Income.Shutdown());
    EXPECT_FALSE(m_Income.Shutdown());
    // The refused second calls must not log a success line: the two lines have to stand directly
    // together at the end of the log.
    EXPECT_TRUE(qv_test::Ends_With(GameLog(), "Success - APP ai - CXPlayerIncomeHandler::Initialize()\n\n"
                                              "Success - APP ai - CXPlayerIncomeHandler::Shutdown()\n\n"));
}

TEST_F(PlayerIncomeTest, HumanEarns65PlusItsSettlementsRuinsIncluded) {
    // The 0.5 factor of this level applies to the pool of the computer players. The human's own 65
    // stays whole.
    const CGoldIncomeData none = m_Income.Get_Human_Player_Gold(0, Game(kHard));
    EXPECT_FLOAT_EQ(none.m_Total, 65.0f) << "without settlements";
    EXPECT_FLOAT_EQ(none.m_Settlements, 0.0f);

    const int ruin = Ruin_Type();
    ASSERT_GE(ruin, 0);
    Buildings(0, 3);
    Buildings(0, 1, ruin);
    // Another player's settlements, which must not show up in the sum for player 0.
    Buildings(1, 5);
    const float expected = 3 * Gold_Income(gh_test::kBuildingType) + Gold_Income(ruin);

    const CGoldIncomeData income = m_Income.Get_Human_Player_Gold(0, Game(kHard));
    EXPECT_FLOAT_EQ(income.m_Settlements, expected);
    EXPECT_FLOAT_EQ(income.m_Total, 65.0f + expected);
    EXPECT_FLOAT_EQ(income.m_AIWeakComp_Gold, 0.0f);
    EXPECT_FLOAT_EQ(m_Income.Get_Human_Player_Gold(1, Game(kHard)).m_Settlements,
                    5 * Gold_Income(gh_test::kBuildingType))
        << "any player can be asked";
}

TEST_F(PlayerIncomeTest, OutOfRangeOrNotReadyGivesZero) {
    Buildings(0, 2);
    for (POID player : {8, -1}) {
        EXPECT_FLOAT_EQ(m_Income.Get_Human_Player_Gold(player, Game(kHard)).m_Total, 0.0f) << player;
        // The failure answer is 1, which differs from the 0 that a ready handler gives for player
        // 0 below.
        EXPECT_FLOAT_EQ(m_Income.Get_Human_Gold_Corruption(player, Game(kHard)), 1.0f) << player;
    }
    EXPECT_FLOAT_EQ(m_Income.Get_Human_Gold_Corruption(0, Game(kHard)), 0.0f);

    ASSERT_TRUE(m_Income.Shutdown());
    // With a war in place, player 1 would count as at war and be paid, so the zeros below come
    // from the shutdown alone. Not even the minimum is paid.
    War(1);
    EXPECT_FLOAT_EQ(m_Income.Get_Human_Player_Gold(0, Game(kHard)).m_Total, 0.0f);
    EXPECT_FLOAT_EQ(m_Income.Get_AI_player_Gold_Sum(Game(kHard)).m_Total, 0.0f);
    EXPECT_EQ(m_Income.Get_PlayerIncomeDivisionData(Game(kHard)).m_AtWar[1], 0);
    EXPECT_FLOAT_EQ(m_Income.Get_Human_Gold_Corruption(0, Game(kHard)), 1.0f);
    EXPECT_FALSE(Pay(kHard, 0.0f));
    EXPECT_EQ(Player(1).m_Gold, 0);
}

TEST_F(PlayerIncomeTest, PoolGrowsWithTheHumansSettlementsAndTheLevel) {
    Buildings(0, 20);
    Buildings(1, 4);
    // The pool is factor x 65 plus factor x the human's settlement count. At level 2 that is 0.5 x
    // 65 + 20 x 0.5 = 32.5 + 10 = 42.5. The four settlements of player 1 add nothing.
    const struct {
        int difficulty;
        float total;
        float settlements;
    } cases[] = {
        {0, 0.4f * 65 + 20 * 0.4f, 20 * 0.4f},
        {1, 0.4f * 65 + 20 * 0.4f, 20 * 0.4f},
        {2, 42.5f, 10.0f},
        {3, 0.6f * 65 + 20 * 0.6f, 20 * 0.6f},
        {4, 0.0f, 0.0f},   // no such level
        {-1, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const CGoldIncomeData pool = m_Income.Get_AI_player_Gold_Sum(Game(c.difficulty));
        EXPECT_FLOAT_EQ(pool.m_Total, c.total) << "difficulty " << c.difficulty;
        EXPECT_FLOAT_EQ(pool.m_Settlements, c.settlements) << "difficulty " << c.difficulty;
    }
}

TEST_F(PlayerIncomeTest, WorkedTurnOrdinaryAndFifth) {
    Buildings(0, 20);
    Buildings(1, 2);
    Buildings(2, 3);
    Buildings(3, 5);
    Buildings(4, 1);  // at peace
    for (POID p : {1, 2, 3}) War(p);

    // Turn 7 is no multiple of 5, so the three players at war share evenly: (42.5 + 10) / 3 =
    // 17.5, and the fraction is dropped.
    m_pGame->Set_Turn(7);
    ASSERT_TRUE(Pay(kHard, 10.0f));
    EXPECT_EQ(Player(1).m_Gold, 17);
    EXPECT_EQ(Player(2).m_Gold, 17);
    EXPECT_EQ(Player(3).m_Gold, 17);
    EXPECT_EQ(Player(4).m_Gold, 0) << "a player at peace gets nothing";

    // Payouts add to the gold a player already has, so it is reset before the second turn.
    for (POID p : {1, 2, 3}) Player(p).m_Gold = 0;
    m_pGame->Set_Turn(10);
    const qv::SXPlayerIncomeDivisionData division = m_Income.Get_PlayerIncomeDivisionData(Game(kHard));
    // Shares follow the rank by settlement count, not the proportion: counts of 2, 3 and 5 would
    // give 20, 30 and 50 percent in proportion.
    EXPECT_FLOAT_EQ(division.m_Share[1], 10.0f);
    EXPECT_FLOAT_EQ(division.m_Share[2], 30.0f);
    EXPECT_FLOAT_EQ(division.m_Share[3], 60.0f);
    EXPECT_EQ(division.m_AtWar[4], 0);
    ASSERT_TRUE(Pay(kHard, 10.0f));
    EXPECT_EQ(Player(1).m_Gold, 15) << "5.25 raised to the minimum";
    // 30 percent of 52.5 is 15.75, cut to 15, and 60 percent is 31.5, cut to 31.
    EXPECT_EQ(Player(2).m_Gold, 15);
    EXPECT_EQ(Player(3).m_Gold, 31);
}

TEST_F(PlayerIncomeTest, WeightsBySettlementCountOnlyEveryFifthTurn) {
    Buildings(1, 1);
    Buildings(2, 3);
    Buildings(3, 4);
    for (POID p : {1, 2, 3}) War(p);
    // Turns 4 and 6 enclose the weighted turn 5. Counts of 1, 3 and 4 give the same 10, 30 and 60
    // as other counts in the same order.
    const struct {
        int turn;
        float shares[3];
    } cases[] = {
        {4, {100.0f / 3, 100.0f / 3, 100.0f / 3}},
        {5, {10.0f, 30.0f, 60.0f}},
        {6, {100.0f / 3, 100.0f / 3, 100.0f / 3}},
        {15, {10.0f, 30.0f, 60.0f}},
    };
    for (const auto& c : cases) {
        m_pGame->Set_Turn(c.turn);
        const qv::SXPlayerIncomeDivisionData division = m_Income.Get_PlayerIncomeDivisionData(Game(kHard));
        for (POID p : {1, 2, 3}) {
            // The table has no entry for the human, so player 1 is at index 0. The tolerance is
            // for thirds, which a float cannot hold exactly.
            EXPECT_NEAR(division.m_Share[static_cast<std::size_t>(p)], c.shares[p - 1], 1e-4) << "turn " << c.turn;
        }
    }
}

TEST_F(PlayerIncomeTest, PenalisedPlayerGetsHalfThePoolNoCompensationAndTheMinimum) {
    Buildings(0, 40);
    Buildings(1, 2);
    Buildings(2, 2);
    War(1);
    War(2);
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(1));
    m_pGame->Set_Turn(3);

    const qv::SXPlayerIncomeDivisionData division = m_Income.Get_PlayerIncomeDivisionData(Game(kHardest));
    EXPECT_EQ(division.m_Penalised[1], 1);
    // Shares need not add up to 100. The penalised player has a fixed 50 and is left out of the
    // division, so player 2 has the full 100 alone.
    EXPECT_FLOAT_EQ(division.m_Share[1], 50.0f);
    EXPECT_FLOAT_EQ(division.m_Share[2], 100.0f);

    // Pool 0.6 x 65 + 40 x 0.6 = 63.
    ASSERT_TRUE(Pay(kHardest, 100.0f));
    // 63 x 0.5 = 31.5, cut to 31. Player 2 gets 63 + 100.
    EXPECT_EQ(Player(1).m_Gold, 31) << "half the pool, no compensation";
    EXPECT_EQ(Player(2).m_Gold, 163);

    Player(1).m_Gold = 0;
    Player(2).m_Gold = 0;
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(2));
    ASSERT_TRUE(Pay(kEasier, 100.0f));
    // Pool 0.4 x 65 + 40 x 0.4 = 42: half is 21 for each.
    EXPECT_EQ(Player(1).m_Gold, 21);
    EXPECT_EQ(Player(2).m_Gold, 21);

    Player(1).m_Gold = 0;
    // Calling the scenario handler directly with empty income data skips the pool calculation and
    // leaves the level's minimum, which is 18 here and 15 at kEasier and kHard.
    ASSERT_TRUE(m_Income.Scenario_1_Handler(CGoldIncomeData(), Game(kHardest)));
    EXPECT_EQ(Player(1).m_Gold, 18) << "at least the minimum";
}

TEST_F(PlayerIncomeTest, EveryPayoutIsAtLeastTheMinimumAlsoFromAnEmptyPool) {
    for (POID p : {1, 2, 3, 4, 5}) {
        Buildings(p, 1);
        War(p);
    }
    // Each player's share of nothing is raised to 15, so together they receive 75 from a pool of
    // 0. The minimum is not taken from the others.
    ASSERT_TRUE(m_Income.Scenario_1_Handler(CGoldIncomeData(), Game(kEasier)));
    for (POID p : {1, 2, 3, 4, 5}) EXPECT_EQ(Player(p).m_Gold, 15) << "player " << p;
}

TEST_F(PlayerIncomeTest, ComputerPlayersArePaidOnlyInTheFirstCampaignsFirstFourScenarios) {
    Buildings(1, 1);
    War(1);
    const struct {
        int campaign;
        int scenario;
        bool paid;
    } cases[] = {{0, 0, true}, {0, 3, true}, {0, 4, false}, {0, -1, false}, {1, 0, false}, {2, 1, false}};
    for (const auto& c : cases) {
        Player(1).m_Gold = 0;
        EXPECT_EQ(Pay(kHard, 0.0f, c.campaign, c.scenario), c.paid) << c.campaign << "/" << c.scenario;
        // An unpaid case must leave the gold untouched, without even the minimum.
        EXPECT_EQ(Player(1).m_Gold > 0, c.paid) << c.campaign << "/" << c.scenario;
    }
}

TEST_F(PlayerIncomeTest, AMissingLevelPaysNothing) {
    Buildings(1, 1);
    War(1);
    // The minimum belongs to the level, so without a level there is no amount to fall back on. The
    // call fails before any report is written.
    EXPECT_FALSE(Pay(4, 50.0f));
    EXPECT_FALSE(m_Income.Scenario_1_Handler(CGoldIncomeData(), Game(-1)));
    EXPECT_EQ(Player(1).m_Gold, 0);
    EXPECT_EQ(m_Sink.m_TestWrites, 0);
}

TEST_F(PlayerIncomeTest, GoldNeverOverflowsAndBadCompensationPaysTheMinimum) {
    Buildings(1, 1);
    Buildings(2, 1);
    War(1);
    War(2);
    // Even the minimum of 15 would overflow this balance. The 1e30 must also be limited before it
    // becomes an int, since converting a float outside the int range is undefined.
    Player(1).m_Gold = std::numeric_limits<int>::max() - 3;
    ASSERT_TRUE(Pay(kHard, 1e30f));
    EXPECT_EQ(Player(1).m_Gold, std::numeric_limits<int>::max());
    EXPECT_EQ(Player(2).m_Gold, std::numeric_limits<int>::max());

    Player(1).m_Gold = 0;
    // Comparisons with NaN are false, so a plain check for less than the minimum would let it
    // through.
    ASSERT_TRUE(Pay(kHard, std::nanf("")));
    EXPECT_EQ(Player(1).m_Gold, 15);
}

TEST_F(PlayerIncomeTest, ReportGoesToTheTestLogWithExtendedLoggingOnlyForIt) {
    Buildings(0, 20);
    Buildings(1, 1);
    Buildings(3, 1);
    War(1);
    War(3);
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(3));
    m_pGame->Set_Turn(7);
    qv::CXAppPlayerDisplayData names;
    names.Set_Player_Name(1, "Naiman");
    names.Set_Player_Name(3, "Kerait");
    m_Income.Set_PlayerDisplayData(&names);
    // Starting with the flag off proves both halves: it has to be on while the report is written,
    // which the sink records, and off again afterwards.
    qv::rootInternal.m_ExtendedLogging = false;
    CAIWeakCompGoldData compensation;
    compensation.m_Gold = 10.0f;
    compensation.m_Gold_Original = 12.5f;
    compensation.m_Gold_NWars_Change = -1.5f;
    compensation.m_Gold_LateTurn_Decrease = 1.0f;

    ASSERT_TRUE(m_Income.Event_New_Turn_Give_AI_Player_Gold(Game(kHard), compensation));

    EXPECT_EQ(m_Sink.m_TestWrites, 1) << "one text";
    EXPECT_FALSE(m_Sink.m_WrittenWithoutExtendedLogging);
    EXPECT_FALSE(qv::rootInternal.m_ExtendedLogging) << "restored";
    // The payout lines show the amount before the fraction is cut: 42.5 + 10 = 52.5 at a share of
    // 100, and 42.5 x 0.5 = 21.25 for the penalised player, where the gold becomes 52 and 21.
    // Players at peace have a divData line of 0 but no payout line.
    EXPECT_EQ(m_Sink.m_TestLog,
              "Turn: 7\n"
              "p1 divData: 100\n"
              "p2 divData: 0\n"
              "p3 divData: 50\n"
              "p4 divData: 0\n"
              "p5 divData: 0\n"
              "goldSettlements: 10\n"
              "goldSumTotal: 42.5\n"
              "AIWeakCompensation gold: 10\n"
              "AIWeakCompensation gold_Original: 12.5\n"
              "AIWeakCompensation gold_NWars_Change: -1.5\n"
              "AIWeakCompensation gold_LateTurn_Decrease: 1\n\n"
              "Naiman: 52.5\n"
              "Kerait: 21.25 - WarPenalty\n"
              "\n");
    EXPECT_EQ(Player(1).m_Gold, 52);
    EXPECT_EQ(Player(3).m_Gold, 21);

    qv::rootInternal.m_ExtendedLogging = true;
    ASSERT_TRUE(Pay(kHard, 0.0f));
    EXPECT_TRUE(qv::rootInternal.m_ExtendedLogging) << "restored when it was on";
    // The flag is global, so it is put back for the tests that follow.
    qv::rootInternal.m_ExtendedLogging = false;
}

}  // namespace
}  // namespace income_test
