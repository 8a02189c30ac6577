// The human's lead turned into compensation gold, the lost-province gold and the front ranking.
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// The tests set gold, units and settlements by hand and read the helper's amounts back. m_Sink
// collects the text reports, so it is cleared before a call whose report is checked.
class CompensationTest : public AiTest {
protected:
    qv::CXaiSUB_Helper& Helper() { return Brain().m_Helper; }
    // Gold only (no units): the lead is the human's gold minus the enemy's.
    void Set_Lead(int lead) {
        Game().Get_GamePlayer(kHuman)->m_Gold = 1000 + lead;
        Game().Get_GamePlayer(kAI)->m_Gold = 1000;  // at war
        Game().Get_GamePlayer(kOther)->m_Gold = 777;  // at peace: not counted
    }
    // Fills the map row by row, 16 to a row, so that no two settlements share a tile: number 17
    // lands on row 1, column 0.
    void Give_Human_Settlements(int n) {
        for (int i = 0; i < n; ++i) Add_Building(kHuman, CXRowCol(i / 16, i % 16));
    }
};

// The gold is 82 % of the lead with the fraction cut off: 400 gives 328, 50 gives 41, and 1 gives
// 0.82 and so nothing. A negative lead pays nothing rather than taking gold away.
TEST_F(CompensationTest, WarCompensationOfTheLead) {
    struct SCase {
        int lead;
        int gold;
    };
    for (const SCase& c : {SCase{400, 328}, SCase{50, 41}, SCase{1, 0}, SCase{0, 0}, SCase{-30, 0}}) {
        Set_Lead(c.lead);
        EXPECT_EQ(Helper().AIWarCompensation__Get_Gold(kAI), c.gold) << c.lead;
    }
}

TEST_F(CompensationTest, UnitWorthCountsOutsideSettlements) {
    Game().Get_GamePlayer(kHuman)->m_Gold = 500;
    Game().Get_GamePlayer(kAI)->m_Gold = 250;
    Add_Unit(kHuman, {3, 3});
    Add_Building(kHuman, {5, 5});
    Add_Unit(kHuman, {5, 5});  // a garrison
    const int worth = Game().Get_PlayerUnitsInfo_Excluding_Garrisons(kHuman).m_Worth;
    ASSERT_GT(worth, 0);
    // Two human units exist, but the one on the settlement's tile is left out, so only the unit in
    // the open adds to the lead.
    ASSERT_EQ(Game().Get_PlayerUnitsInfo_Excluding_Garrisons(kHuman).m_UnitIDs.size(), 1u);
    m_Sink.m_Lines.clear();
    // The product is formed in single precision and then cut off, as the expected value must
    // follow the same rounding to match for whatever worth the unit type has.
    EXPECT_EQ(Helper().AIWarCompensation__Get_Gold(kAI), static_cast<int>(static_cast<float>(250 + worth) * 0.82f));
    const std::string report = "AIWarCompensation__Get_Gold()\nhuman_Gold_Amount: 500 - enemies_Gold_Amount: 250\n"
                               "human_UWorth_Gold: " + std::to_string(worth) + " - enemies_UWorth_Gold: 0\n"
                               "human_total_Gold: " + std::to_string(500 + worth) + " - enemies_total_Gold: 250\n\n";
    EXPECT_EQ(m_Sink.m_Lines, report);
}

// The base is 82 % of the lead, kept as a fraction, and many human settlements reduce it: nothing
// at 48, 20 % at 50, 35 % at 53 and 50 % at 57. With no lead the reduction is zero too, even at 60
// settlements.
TEST_F(CompensationTest, WeaknessCompensationInSinglePrecision) {
    struct SCase {
        int lead;
        int settlements;
        float base;
        float reduction;
        float total;
    };
    const SCase cases[] = {
        {100, 50, 82.0f, 82.0f * 0.2f, 82.0f - 82.0f * 0.2f},
        {100, 57, 82.0f, 41.0f, 41.0f},
        {100, 48, 82.0f, 0.0f, 82.0f},
        {100, 53, 82.0f, 82.0f * 0.35f, 82.0f - 82.0f * 0.35f},
        {0, 60, 0.0f, 0.0f, 0.0f},
    };
    for (const SCase& c : cases) {
        // The settlements of the previous case must go first, or the counts would add up and
        // select a different reduction.
        for (const GOID id : Game().Get_BuildingList(kHuman)) Game().Release_GameObject(id);
        Give_Human_Settlements(c.settlements);
        Set_Lead(c.lead);
        m_Sink.m_Lines.clear();
        const qv::CAIWeakCompGoldData data = Helper().AIWeakCompensation_Get_Data();
        EXPECT_EQ(data.m_Gold_Original, c.base) << c.settlements;
        EXPECT_EQ(data.m_Gold_NWars_Change, 0.0f);
        EXPECT_EQ(data.m_Gold_LateTurn_Decrease, c.reduction) << c.settlements;
        EXPECT_EQ(data.m_Gold, c.total) << c.settlements;
        EXPECT_EQ(m_Sink.m_Lines.rfind("AIWeakCompensation_Get_Data()\n", 0), 0u) << "the report is written";
    }
    // The results are compared for exact equality, so these two lines tie the expressions in the
    // table to plain float values: 16.4 taken off 82 leaves 65.6.
    EXPECT_EQ(82.0f * 0.2f, 16.4f);
    EXPECT_EQ(82.0f - 82.0f * 0.2f, 65.6f);
}

TEST_F(CompensationTest, NothingWithoutADifficultyLevel) {
    Set_Lead(400);
    // A lead of 400 would otherwise pay 328. With this difficulty value both calculations give
    // zero and return before they write a report.
    m_Ai.aiHooks.m_Play.m_Difficulty = 7;
    m_Sink.m_Lines.clear();
    EXPECT_EQ(Helper().AIWarCompensation__Get_Gold(kAI), 0);
    EXPECT_EQ(Helper().AIWeakCompensation_Get_Data().m_Gold, 0.0f);
    EXPECT_TRUE(m_Sink.m_Lines.empty());
}

// A computer player gets 20 gold on top of what it has, here 5 to 25. The human and a player
// number that is not in the game are refused with false, and the human's gold stays as it was.
TEST_F(CompensationTest, LostProvinceGoldForComputerPlayersOnly) {
    Game().Get_GamePlayer(kAI)->m_Gold = 5;
    EXPECT_TRUE(Helper().Give_AI_GameZone_Lost_Gold_Compensation(kAI));
    EXPECT_EQ(Game().Get_GamePlayer(kAI)->m_Gold, 25);
    const int humanGold = Game().Get_GamePlayer(kHuman)->m_Gold;
    EXPECT_FALSE(Helper().Give_AI_GameZone_Lost_Gold_Compensation(kHuman));
    EXPECT_EQ(Game().Get_GamePlayer(kHuman)->m_Gold, humanGold);
    EXPECT_FALSE(Helper().Give_AI_GameZone_Lost_Gold_Compensation(9));
}

TEST_F(CompensationTest, RankPointsAndTheFront) {
    // Provinces 0..3 by columns; the computer player owns 1 and 2, the human 0 and 3.
    Add_Building(kHuman, {0, 1});
    Add_Building(kAI, {0, 5});
    Add_Building(kAI, {0, 9});
    Add_Building(kHuman, {0, 13});
    ASSERT_TRUE(Load_Column_Provinces(m_Ai));
    qv::CXGameZoneHandler& zones = Game().Get_GameZoneHandler();
    // The neighbours are set by hand because the points depend on them: province 1 touches both
    // human provinces, province 2 just one.
    zones.Get_GameZone_Pointer_By_ID(1)->m_Neighbours = {0, 2, 3};
    zones.Get_GameZone_Pointer_By_ID(2)->m_Neighbours = {1, 3};
    for (int r = 2; r < 5; ++r) Add_Unit(kAI, {r, 5});
    Add_Unit(kHuman, {6, 5});
    // Two human neighbours give 40, three own units 30, and the human unit inside takes off 20,
    // which makes 50. Province 2 has one human neighbour and no units, hence 20.
    EXPECT_EQ(Helper().GameZone_Get__RankPoints(kAI, 1, 0), 40 + 30 - 20);
    EXPECT_EQ(Helper().GameZone_Get__RankPoints(kAI, 2, 0), 20);
    EXPECT_EQ(Helper().GameZone_Get__Ranked_List(kAI, 0), (qv::CXList<int>{1, 2}));
    // Three units add 30 to province 2's 20, which brings it level with province 1 at 50 and so
    // tests the order of equals.
    Add_Unit(kAI, {2, 9});
    Add_Unit(kAI, {3, 9});
    Add_Unit(kAI, {4, 9});
    EXPECT_EQ(Helper().GameZone_Get__RankPoints(kAI, 2, 0), 50);
    EXPECT_EQ(Helper().GameZone_Get__Ranked_List(kAI, 0), (qv::CXList<int>{1, 2})) << "a tie keeps the list order";
    int front = -1;
    EXPECT_TRUE(Helper().GameZone_Get__MoveUnitToFront(kAI, front));
    EXPECT_EQ(front, 1);
    // The marker is reset so that the failing call below can be seen to leave the output
    // untouched: kOther has no province here to send units to.
    front = -1;
    EXPECT_FALSE(Helper().GameZone_Get__MoveUnitToFront(kOther, front));
    EXPECT_EQ(front, -1);
}

}  // namespace
}  // namespace ai_test
