/*
 * Checks the life of a player record: set-up from zero, type lists that accept entries while the
 * record is ready, release with its removal line, and a new set-up on the same record. A second
 * part covers the link to the computer opponent's unit module, which a successful Setup calls with
 * the player's id if a module is connected. That connection is global state, so a test that
 * connects a module has to leave none behind for the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ai/CXaiSUB_UnitMacro.h"
#include "game/CXGamePlayer.h"
#include "tests/game/core/game_log_fixture.h"

namespace {

using qv::CXGamePlayer;

using GamePlayerTest = qv_test::GameLogTest;

// Gives each field a value that differs from the one Setup stores, and each list an entry of its
// own, so a field that was missed shows up. The player must be set up first, because the Add calls
// refuse a record that isn't ready.
void Fill_Everything(CXGamePlayer& player) {
    player.m_Gold = 250;
    player.m_Points = 40;
    player.m_IsHuman = true;
    player.m_IsAlive = true;
    player.m_DoneThisTurn = true;
    player.m_DeclareWarPenalty = true;
    player.m_DeclareWarPenaltyTurns = 12;
    player.m_UnitBuildIndex = 7;
    player.Add_UnitType(20);
    player.Add_UnitType_CanBuild(21);
    player.Add_UnitType_ScnTransition(22);
    player.Add_BuildingType(3);
}

// Setup alone does not make a player alive; the flag starts false and has to be set afterwards.
TEST_F(GamePlayerTest, SetupStartsFromZero) {
    CXGamePlayer player;
    EXPECT_FALSE(player.Is_Ready_To_Use());
    ASSERT_TRUE(player.Setup(4, "Naiman Tribe"));
    EXPECT_TRUE(player.Is_Ready_To_Use());
    EXPECT_EQ(player.m_ID, 4);
    EXPECT_EQ(player.m_Name, "Naiman Tribe");
    EXPECT_EQ(player.m_Gold, 0);
    EXPECT_FALSE(player.m_IsHuman);
    EXPECT_FALSE(player.m_IsAlive);
    EXPECT_FALSE(player.Is_Alive());
    EXPECT_EQ(player.m_UnitBuildIndex, 0);
    EXPECT_FALSE(player.Setup(5, "other"));
    EXPECT_EQ(player.m_ID, 4);
    EXPECT_EQ(NewEventLines(), "") << "the creation line is the game handler's";
}

// Release empties two of the four lists. The other two keep their entries, 21 and 22, until the
// next Setup clears them.
TEST_F(GamePlayerTest, ReleaseEmptiesTheKnownListsAndWritesTheRemovalLine) {
    CXGamePlayer player;
    ASSERT_TRUE(player.Setup(3, "Kereid Tribe"));
    Fill_Everything(player);
    ASSERT_TRUE(player.Release());
    EXPECT_FALSE(player.Is_Ready_To_Use());
    EXPECT_FALSE(player.Is_Alive()) << "a released record is never alive, whatever its flag";
    EXPECT_TRUE(player.m_UnitTypes.empty());
    EXPECT_TRUE(player.m_BuildingTypes.empty());
    EXPECT_EQ(player.m_UnitTypes_CanBuild, (qv::CXList<int>{21}));
    EXPECT_EQ(player.m_UnitTypes_ScnTransition, (qv::CXList<int>{22}));
    EXPECT_FALSE(player.Release());
    EXPECT_EQ(NewEventLines(), "____PLAYER_REMOVE(8)  id: 3  -  NetString: \"8,3,\"\n\n");
}

// Clearing for reuse is the job of Setup, since Release leaves part of the old data in the record.
TEST_F(GamePlayerTest, ANewSetupAfterReleaseClearsEverything) {
    CXGamePlayer player;
    ASSERT_TRUE(player.Setup(1, "Merkid Tribe"));
    Fill_Everything(player);
    ASSERT_TRUE(player.Release());
    ASSERT_TRUE(player.Setup(1, "Tangut Kingdom"));
    EXPECT_EQ(player.m_Name, "Tangut Kingdom");
    EXPECT_EQ(player.m_Gold, 0);
    EXPECT_EQ(player.m_Points, 0);
    EXPECT_FALSE(player.m_IsHuman);
    EXPECT_FALSE(player.m_IsAlive);
    EXPECT_FALSE(player.m_DoneThisTurn);
    EXPECT_FALSE(player.m_DeclareWarPenalty);
    EXPECT_EQ(player.m_DeclareWarPenaltyTurns, 0);
    EXPECT_EQ(player.m_UnitBuildIndex, 0);
    EXPECT_TRUE(player.m_UnitTypes.empty());
    EXPECT_TRUE(player.m_UnitTypes_CanBuild.empty());
    EXPECT_TRUE(player.m_UnitTypes_ScnTransition.empty());
    EXPECT_TRUE(player.m_BuildingTypes.empty());
}

// The four Add calls are refused before Setup. Afterwards a repeated type is kept as a separate
// entry, so 4, 2, 4 stays three entries long.
TEST_F(GamePlayerTest, ListsAppendInOrderWithRepeatsOnlyWhileReady) {
    CXGamePlayer player;
    EXPECT_FALSE(player.Add_UnitType(1));
    EXPECT_FALSE(player.Add_UnitType_CanBuild(1));
    EXPECT_FALSE(player.Add_UnitType_ScnTransition(1));
    EXPECT_FALSE(player.Add_BuildingType(1));
    EXPECT_TRUE(player.m_UnitTypes.empty());
    ASSERT_TRUE(player.Setup(0, "Tarvish Zodu"));
    for (int type : {4, 2, 4}) EXPECT_TRUE(player.Add_UnitType(type));
    EXPECT_EQ(player.m_UnitTypes, (qv::CXList<int>{4, 2, 4}));
}

TEST_F(GamePlayerTest, UnitBuildIndexOutsideTheListReadsAsZero) {
    CXGamePlayer player;
    ASSERT_TRUE(player.Setup(2, "Naiman Tribe"));
    struct Case {
        int stored;
        int normalized;
        int advanced;
    };
    // Valid positions run from 0 to 11. Advancing from 11 returns to 0, while 12 is already
    // outside, reads as 0 and so advances to 1. Values outside are not reduced by remainder:
    // INT_MAX would leave 7 when divided by 12, yet it reads as 0.
    const Case cases[] = {{0, 0, 1},  {5, 5, 6},   {11, 11, 0},     {12, 0, 1},
                          {-1, 0, 1}, {-12, 0, 1}, {INT_MAX, 0, 1}, {INT_MIN, 0, 1}};
    for (const Case& c : cases) {
        player.m_UnitBuildIndex = c.stored;
        EXPECT_EQ(player.Normalize_UnitBuild_Index(), c.normalized) << c.stored;
        EXPECT_EQ(player.m_UnitBuildIndex, c.normalized) << c.stored;
        // Normalizing wrote the corrected index back, so the raw value has to be stored again to
        // test advancing from it.
        player.m_UnitBuildIndex = c.stored;
        player.Advance_UnitBuild_Index();
        EXPECT_EQ(player.m_UnitBuildIndex, c.advanced) << c.stored;
    }
}

// Stands in for the computer opponent's module.
class RecordingUnitMacro : public qv::CXaiSUB_UnitMacro {
public:
    // Notes the id and passes the call on. This module isn't initialized, so the base call returns
    // false, and the player's Setup succeeds all the same.
    bool Reset_BattleGroupMoveData(qv::POID player) override {
        m_Resets.push_back(player);
        return qv::CXaiSUB_UnitMacro::Reset_BattleGroupMoveData(player);
    }
    std::vector<qv::POID> m_Resets;
};

TEST_F(GamePlayerTest, SetupResetsTheOpponentsBattleGroupDataOfThatPlayer) {
    RecordingUnitMacro unitMacro;
    qv::Connect_aiSUB_UnitMacro(&unitMacro);
    CXGamePlayer first;
    CXGamePlayer second;
    ASSERT_TRUE(first.Setup(5, "Tatar Tribe"));
    ASSERT_TRUE(second.Setup(2, "Merkid Tribe"));
    // The refused set-up must not reach the module, so the list keeps two entries, in call order.
    EXPECT_FALSE(first.Setup(5, "again"));
    EXPECT_EQ(unitMacro.m_Resets, (std::vector<qv::POID>{5, 2}));
    qv::Connect_aiSUB_UnitMacro(nullptr);
}

TEST_F(GamePlayerTest, SetupWorksWithoutAnOpponent) {
    // Guards the premise of the test: a module left connected earlier would make the set-up below
    // prove nothing.
    ASSERT_EQ(qv::Get_aiSUB_UnitMacro(), nullptr);
    CXGamePlayer player;
    EXPECT_TRUE(player.Setup(1, "Kereid Tribe"));
}

TEST(aiSUB_UnitMacro, ResetsOnlyWhenReadyAndForAValidPlayer) {
    {
        // The inner block ends the module's life while it is still connected, so that the check
        // after the block sees its destructor at work.
        qv::CXaiSUB_UnitMacro unitMacro;
        EXPECT_FALSE(unitMacro.Reset_BattleGroupMoveData(0));
        ASSERT_TRUE(unitMacro.Initialize());
        EXPECT_FALSE(unitMacro.Initialize());
        EXPECT_TRUE(unitMacro.Reset_BattleGroupMoveData(0));
        EXPECT_TRUE(unitMacro.Reset_BattleGroupMoveData(7));
        // Player ids run from 0 to 7, so 8 and -1 are the nearest values outside.
        EXPECT_FALSE(unitMacro.Reset_BattleGroupMoveData(8));
        EXPECT_FALSE(unitMacro.Reset_BattleGroupMoveData(-1));
        qv::Connect_aiSUB_UnitMacro(&unitMacro);
        EXPECT_EQ(qv::Get_aiSUB_UnitMacro(), &unitMacro);
    }
    EXPECT_EQ(qv::Get_aiSUB_UnitMacro(), nullptr) << "a module disconnects itself when it goes";
}

}  // namespace
