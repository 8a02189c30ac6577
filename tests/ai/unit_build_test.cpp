// The build orders, the settlement ranking and the build step of a computer turn.
#include <algorithm>
#include <set>

#include "ai/CXaiSUB_UnitBuild.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

using Build = qv::CXaiSUB_UnitBuild;

// A set of pairs sorts by scenario first, so its first and last elements carry the lowest and
// highest scenario. With scenarios 0 to 3, rows 1 to 5 and no duplicates, 20 distinct pairs leave
// no gap in the table.
TEST(UnitBuildRows, EveryScenarioAndRowOnceEachInItsFactionBlock) {
    std::set<std::pair<int, int>> seen;
    for (const qv::SXaiBuildOrderRow& row : qv::Get_aiBuildOrder_Rows()) {
        EXPECT_TRUE(seen.insert({row.m_Scenario, row.m_Row}).second) << row.m_Scenario << "/" << row.m_Row;
        EXPECT_GE(row.m_Row, 1);
        EXPECT_LE(row.m_Row, 5);
        // The tens of a type id name its block: a guard of 82 gives block 8, so each type in that
        // row must lie between 80 and 89.
        const int block = row.m_GuardType / 10;
        for (const int type : row.m_Types) EXPECT_EQ(type / 10, block) << row.m_Scenario << "/" << row.m_Row;
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

// The full scenario fills the object table: a build would be refused when it plays, so none is
// queued until an object is gone.
TEST(BuildStepFullTable, NothingIsQueuedWhileTheObjectTableIsFull) {
    qv_test::HeadlessAiGame ai;
    ASSERT_TRUE(qv_test::Build_Full_Scenario(ai, 7u));
    // Buildings and units share one object table, so their sum is what has to reach the limit.
    ASSERT_EQ(ai.Game().Get_BuildingList_All().size() + ai.Game().Get_UnitList_All().size(),
              static_cast<std::size_t>(qv::C_Max_GameObjects));
    // Gold is made plentiful for players 1 to 5 so that a refusal below cannot come from the
    // price.
    for (qv::POID p = 1; p < 6; ++p) ai.Game().Get_GamePlayer(p)->m_Gold = 1000000;
    // The first player below the field limit.
    qv::POID player = 1;
    while (player < 6 && ai.Game().Get_PlayerUnitsInfo_Excluding_Garrisons(player).m_UnitIDs.size() >= 40) ++player;
    // If players 1 to 5 all had 40 field units the loop would end at 6, and the refusal could then
    // be the field limit instead of the full table.
    ASSERT_LT(player, 6);
    ai.brain.Begin_Thinking(player, 0, 0, 0);
    const int position = ai.Game().Get_GamePlayer(player)->m_UnitBuildIndex;
    EXPECT_FALSE(qv::BRAIN__Build_Units(ai.brain, player));
    EXPECT_EQ(ai.Game().Get_GamePlayer(player)->m_UnitBuildIndex, position);
    // The released unit belongs to another player, so the builder's own field count stays as it
    // was and the free slot is the one thing that changed between the two calls.
    ai.Game().Release_GameObject(ai.Game().Get_UnitList(player == 1 ? 2 : 1).front());
    EXPECT_TRUE(qv::BRAIN__Build_Units(ai.brain, player));
}

class UnitBuildTest : public AiTest {
protected:
    Build& Module() { return Brain().m_UnitBuild; }
    qv::CXGamePlayer& Player(POID p) { return *Game().Get_GamePlayer(p); }
    int Cost(int type) const { return m_Ai.world.types.Get_GameUnitType_Pointer_By_ID(type)->m_Cost; }
    // Reads the module's flat data array, in which the orders and the guards are blocks starting
    // at their own offsets.
    int Entry(int index) { return Module().Get_Data()[static_cast<std::size_t>(index)]; }
};

TEST_F(UnitBuildTest, BuildDataFillsTheFirstCampaignOnly) {
    ASSERT_TRUE(Module().Build_Data(0, 1));
    EXPECT_EQ(Entry(3), 3);
    // An order row takes 12 entries: row 1 starts at offset 12, and the last entry of row 5 is at
    // 12 * 5 + 11 = 71 from the start of the orders.
    EXPECT_EQ(Entry(Build::C_Orders_Begin + 12 * 1), 71);
    EXPECT_EQ(Entry(Build::C_Orders_Begin + 12 * 5 + 11), 111);
    EXPECT_EQ(Entry(Build::C_Guards_Begin + 2), 82);
    EXPECT_EQ(Entry(Build::C_Orders_Begin), 0) << "row 0 is never filled";
    EXPECT_TRUE(Module().Build_Data(1, 0)) << "another campaign changes nothing";
    // Scenario 4 lies past the table's last scenario, 3. The call still reports success, and the
    // entry read next shows that the data of scenario 1 was kept.
    EXPECT_TRUE(Module().Build_Data(0, 4));
    EXPECT_EQ(Entry(Build::C_Orders_Begin + 12 * 1), 71);
    int guard = 0;
    // The guard for 2 is the entry read above at the guards' offset plus 2, hence 82 again. Rows
    // end at 5, so asking for 6 fails.
    ASSERT_TRUE(Module().UnitType__BuildingGuard__Allocate(2, guard));
    EXPECT_EQ(guard, 82);
    EXPECT_FALSE(Module().UnitType__BuildingGuard__Check_Next(6, guard));
    Module().Shutdown();
    // After Shutdown the module refuses to build its data, even with arguments that are valid
    // before it.
    EXPECT_FALSE(Module().Build_Data(0, 0));
    EXPECT_NE(GameLog().find("Success - APP ai - CXaiSUBUnitBuild::Shutdown()\n\n"), std::string::npos);
}

TEST_F(UnitBuildTest, ThePositionWrapsAndAStoredPositionBeyondTheOrderRestarts) {
    ASSERT_TRUE(Module().Build_Data(0, 0));
    struct SCase {
        int stored;
        int type;
        int next;
    };
    // An order has 12 places. Place 11 is the last and wraps to 0, while 12 and -3 lie outside and
    // are treated as place 0, giving type 21 and moving on to 1.
    for (const SCase c : {SCase{0, 21, 1}, SCase{11, 22, 0}, SCase{12, 21, 1}, SCase{-3, 21, 1}}) {
        Player(kAI).m_UnitBuildIndex = c.stored;
        int type = 0;
        // Check_Next only looks: if it advanced as well, the two calls together would move a
        // stored 0 to 2 instead of 1.
        ASSERT_TRUE(Module().UnitType__Check_Next(kAI, type));
        EXPECT_EQ(type, c.type) << c.stored;
        ASSERT_TRUE(Module().UnitType__Allocate(kAI, type));
        EXPECT_EQ(Player(kAI).m_UnitBuildIndex, c.next) << c.stored;
    }
    int type = 0;
    EXPECT_FALSE(Module().UnitType__Check_Next(8, type));
}

class BuildStepTest : public UnitBuildTest {
protected:
    // Leaves the player able to build as far as data and gold go, so each test adds just the
    // settlements and units that decide its case.
    void SetUp() override {
        UnitBuildTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        ASSERT_TRUE(Module().Build_Data(0, 0));
        Brain().Begin_Thinking(kAI, 0, 0, 0);
        Player(kAI).m_Gold = 100000;
    }
    bool Step() { return qv::BRAIN__Build_Units(Brain(), kAI); }
    // Returns 0 unless the queue holds exactly one action and it is a build, so a comparison with
    // a settlement id also proves that nothing else was queued.
    GOID Queued_Settlement() {
        const auto& actions = Body().Get_Actions();
        return actions.size() == 1 && actions[0].m_Kind == qv::E_AI_ACTION___BUILD_UNIT_JOIN_GROUP ? actions[0].m_Object : 0;
    }
    // Fills the settlement's tile and the three rings a built unit may be placed in.
    void Crowd(const CXRowCol& centre) {
        // The ranges are clamped to a map of 12 rows and 16 columns. Around {5, 9} they cover rows
        // 2 to 8 and columns 6 to 12; around {2, 13} rows 0 to 5 and columns 10 to 15.
        for (int r = std::max(0, centre.row - 3); r <= std::min(11, centre.row + 3); ++r) {
            for (int c = std::max(0, centre.col - 3); c <= std::min(15, centre.col + 3); ++c) {
                // The fillers belong to another player because up to 49 of the builder's own would
                // reach the limit of 40 field units and stop the step for the wrong reason.
                if (!Game().Is_GameObject_Present_At_Tile({r, c})) Add_Unit(kOther, {r, c});
            }
        }
        // The loop skips the settlement's tile, since the building already counts as an object
        // there, so its unit is added separately.
        ASSERT_TRUE(Game().Is_GameUnit_Present_At_Tile(centre) || Add_Unit(kAI, centre) != 0);
    }
};

TEST_F(BuildStepTest, QueuesTheNextTypeInTheSettlementAndAdvances) {
    const GOID settlement = Add_Building(kAI, {5, 9});
    ASSERT_TRUE(Step());
    EXPECT_EQ(Queued_Settlement(), settlement);
    EXPECT_EQ(Body().Get_Actions()[0].m_UnitType, 21);
    EXPECT_EQ(Body().Get_Actions()[0].m_Duration, 250);
    EXPECT_EQ(Body().Get_Actions()[0].m_Tile, CXRowCol(5, 9));
    EXPECT_EQ(Player(kAI).m_UnitBuildIndex, 1);

    Player(kAI).m_Gold = Cost(22) - 1;
    EXPECT_FALSE(Step()) << "too poor";
    // The action from the first step is gone too: a refused step leaves an empty queue, not the
    // previous turn's order.
    EXPECT_TRUE(Body().Get_Actions().empty());
    EXPECT_EQ(Player(kAI).m_UnitBuildIndex, 1);
}

TEST_F(BuildStepTest, FortyFieldUnitsStopTheBuilding) {
    Add_Building(kAI, {5, 9});
    int placed = 0;
    // Fills nine rows of four and three tiles of the tenth, 39 units in all. Columns 0 to 3 stay
    // clear of the rings around {5, 9}, so there is still room for a built unit.
    for (int r = 0; r < 12 && placed < 39; ++r) {
        for (int c = 0; c < 4 && placed < 39; ++c, ++placed) Add_Unit(kAI, {r, c});
    }
    ASSERT_EQ(Game().Get_PlayerUnitsInfo_Excluding_Garrisons(kAI).m_UnitIDs.size(), 39u);
    EXPECT_TRUE(Step()) << "39 field units";
    Add_Unit(kAI, {0, 12});
    EXPECT_FALSE(Step()) << "40 field units";
}

TEST_F(BuildStepTest, AFullSettlementIsPassedOverAndNoneLeavesThePosition) {
    const GOID full = Add_Building(kAI, {5, 9});
    const GOID open = Add_Building(kAI, {2, 13});
    // This block ends at column 12, so the tiles around the second settlement from column 13 on
    // stay free.
    Crowd({5, 9});
    ASSERT_TRUE(Step());
    EXPECT_EQ(Queued_Settlement(), open);
    Crowd({2, 13});
    const int position = Player(kAI).m_UnitBuildIndex;
    EXPECT_FALSE(Step()) << "no settlement can place the unit";
    EXPECT_TRUE(Body().Get_Actions().empty());
    EXPECT_EQ(Player(kAI).m_UnitBuildIndex, position);
    EXPECT_NE(full, open);
}

TEST_F(BuildStepTest, RuinsAreNeverChosen) {
    const GOID ruin = Add_Building(kAI, {5, 9});
    Game().Get_GameBuilding_By_Index(ruin)->m_IsRuin = true;
    EXPECT_FALSE(Step()) << "only a ruin";
    const GOID intact = Add_Building(kAI, {2, 13});
    ASSERT_TRUE(Step());
    EXPECT_EQ(Queued_Settlement(), intact);
}

TEST_F(BuildStepTest, EveryFifthTurnAProvinceWithoutHumanUnitsWinsAndTheRankingIsLogged) {
    const GOID near = Add_Building(kAI, {5, 5});   // province 1, next to the human's province 0
    const GOID far = Add_Building(kAI, {5, 13});   // province 3
    Add_Building(kHuman, {5, 1});
    // This unit stands in province 1 and is what denies the nearer settlement the bonus; the
    // computer's own unit in province 3 does not deny it there.
    Add_Unit(kHuman, {6, 5});
    Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
    Game().Get_GameZoneHandler().Update_Building_GameZone_All();
    Add_Unit(kAI, {4, 13});
    Human_Sees_All(true);

    // Turn 4 gives the points without the bonus, so on turn 5 the expected difference is exactly 0
    // for one settlement and 40000 for the other.
    Game().Set_Turn(4);
    const int nearPoints = Module().Construction_Get_RankPoints_Building(kAI, near);
    const int farPoints = Module().Construction_Get_RankPoints_Building(kAI, far);
    Game().Set_Turn(5);
    EXPECT_EQ(Module().Construction_Get_RankPoints_Building(kAI, near), nearPoints) << "a human unit stands there";
    EXPECT_EQ(Module().Construction_Get_RankPoints_Building(kAI, far), farPoints + 40000);
    // Empties the log after the direct calls so that the comparison sees the lines of the ranking
    // alone, best settlement first and a blank line at the end.
    m_Sink.m_Lines.clear();
    const qv::CXList<GOID> ranked = Module().Construction_Get_Ranked_Building_List(kAI);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0], far);
    EXPECT_EQ(m_Sink.m_Lines, "buiID: " + std::to_string(far) + " - " + std::to_string(farPoints + 40000) + "\nbuiID: " +
                                  std::to_string(near) + " - " + std::to_string(nearPoints) + "\n\n");
    // An unknown id still scores 1000, so a positive score does not prove that the settlement
    // exists.
    EXPECT_EQ(Module().Construction_Get_RankPoints_Building(kAI, 999), 1000) << "no such settlement";
}

}  // namespace
}  // namespace ai_test
