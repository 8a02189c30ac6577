// The turn from player to player on the first scenario of the campaign: the computer players'
// turns, the save of every game turn, completion and game over, and the start tile of a turn.
#include <algorithm>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "tests/app/turn_fixture.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// At 50 ms a frame this allows 200 seconds of game time. Waiting that returns this number has not
// finished, so the tests compare with less-than.
constexpr int kFrameCap = 4000;

// The pointer is followed without a check, so the index must be that of an existing scenario in
// campaign 0.
const qv::CXGScenario& Scenario(int index) { return *qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(0, index); }

TEST_F(TurnTest, EveryGameTurnIsSavedAfterTheComputerPlayersHavePlayed) {
    Store("aiSpeed", "4");
    ASSERT_TRUE(Start_New_Campaign());
    // The game starts in turn 1, so the first pass ends in turn 2. The second shows that the save
    // is renewed and not merely left over from the first.
    for (int turn = 2; turn <= 3; ++turn) {
        APP.End_Turn__For_Player();
        EXPECT_NE(APP.m_PlayerInTurn, APP.m_HumanPlayer) << "a computer player follows the human";
        EXPECT_TRUE(APP.Is_AI_In_Control());
        ASSERT_LT(Frames_Until_Human_In_Turn(kFrameCap), kFrameCap) << "turn " << turn;
        EXPECT_EQ(Game().Get_Turn(), turn);
        // The human's income came after the save.
        const int income = APP.m_HumanIncome_Turn;
        // An income of 0 would make the comparison below blind to whether the save came before or
        // after the payment.
        EXPECT_GT(income, 0);
        // The gold is put back to what it was at the moment of the save, so the texts can be
        // compared whole. It is returned afterwards, as the next pass plays on with the same game.
        Human().m_Gold -= income;
        EXPECT_EQ(Stored("autosave"), Gamestate_Text()) << "turn " << turn;
        Human().m_Gold += income;
    }
    // The done marks must be clear again once a round is over, or these players would be passed
    // over in the next one.
    for (POID p = 0; p < qv::C_Max_Players; ++p) EXPECT_FALSE(Game().Get_GamePlayer(p)->m_DoneThisTurn) << p;
}

TEST_F(TurnTest, CompletionAtTheConfirmStoresTheNextScenario) {
    ASSERT_TRUE(Start_New_Campaign());
    for (POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) Hand_Over_Settlements(p, APP.m_HumanPlayer, 100);
    }
    // The turn number becomes the scenario's score, so 17 has to appear as the first of the five
    // entries below.
    Game().Set_Turn(17);
    // This checks the precondition: without enough settlements on the map for the threshold, the
    // completion below could not happen at all.
    ASSERT_GE(static_cast<int>(Game().Get_BuildingList(APP.m_HumanPlayer).size()), Scenario(0).m_VictoryThreshold);

    EXPECT_TRUE(APP.Check_And_Handle_ScenarioCompleted());

    EXPECT_EQ(Stored("currentScenarioScores"), "17,0,0,0,0");
    EXPECT_EQ(Stored("scenario"), "1");
    EXPECT_EQ(Stored("gzOwn"), "4,13");
    EXPECT_EQ(Stored("onCampaignBriefing"), "1");
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "1");
    EXPECT_EQ(Stored("autosave"), "0");
    // The human's units are kept for the next scenario, so this entry is filled while the save
    // itself is reset to "0".
    EXPECT_NE(Stored("humanPlayerAndUnits"), "0");
    EXPECT_FALSE(APP.m_CampaignCompleted);
    EXPECT_EQ(APP.m_PlayerInTurn, APP.m_HumanPlayer) << "the computer players did not get the turn";
}

TEST_F(TurnTest, BelowTheThresholdNothingIsCompleted) {
    ASSERT_TRUE(Start_New_Campaign());
    EXPECT_FALSE(APP.Check_And_Handle_ScenarioCompleted());
    EXPECT_EQ(Stored("currentScenarioScores"), "0,0,0,0,0");
    // A completion would reset the save to "0", so a save that is still there shows that none took
    // place.
    EXPECT_NE(Stored("autosave"), "0");
}

// The next scenario's provinces and the campaign's best sum, by the scenario completed.
TEST_F(TurnTest, CompletingAScenarioOfTheCampaign) {
    struct SCase {
        int scenario;
        int storedBest;
        const char* pScores;
        const char* pGzOwn;
        const char* pNextScenario;
        bool campaignCompleted;
        int best;
    };
    // The turn is set to scenario * 10 + 10, so scenario 3 is won in turn 40 and writes the fourth
    // score. The sum is then 10 + 20 + 30 + 40 = 100. It replaces a stored best of 0 or 99 but not
    // one of 999. Scenarios 1 and 2 give 20 and 30, the values already in their places, and do not
    // end the campaign.
    const SCase cases[] = {
        {1, 0, "10,20,30,0,0", "28,29", "2", false, 0},
        {2, 0, "10,20,30,0,0", "29,39", "3", false, 0},
        // The first completion beats the stored 0; a larger stored best stays.
        {3, 0, "10,20,30,40,0", "37,48", "0", true, 100},
        {3, 999, "10,20,30,40,0", "37,48", "0", true, 999},
        {3, 99, "10,20,30,40,0", "37,48", "0", true, 100},
    };
    ASSERT_TRUE(Start_New_Campaign());
    // The settlements are handed over once for all cases, since each of them plays on the same map
    // and needs the threshold to be met.
    for (POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) Hand_Over_Settlements(p, APP.m_HumanPlayer, 100);
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.scenario << ", stored best " << c.storedBest);
        // Every case writes these settings when it completes, so they are all set anew. The empty
        // list of best sums has to be stored before the helper enters this case's best into it.
        Store("currentScenarioScores", "10,20,30,0,0");
        Store("highscoreCampaigns", "0,0,0,0,0,0,0,0,0,0,0,0");
        APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(0, 0, c.storedBest);
        Store("campaignsCompleted", "0,0,0");
        Store("campaign", "0");
        Store("scenario", std::to_string(c.scenario));
        Store("difficulty", "0");
        // The running game keeps its own campaign and scenario beside the stored ones, so both
        // must name the same scenario.
        APP.m_GamePlayData = {0, c.scenario, 0};
        Game().Set_Turn(c.scenario * 10 + 10);
        EXPECT_TRUE(APP.Check_And_Handle_ScenarioCompleted());
        EXPECT_EQ(Stored("currentScenarioScores"), c.pScores);
        EXPECT_EQ(Stored("gzOwn"), c.pGzOwn);
        EXPECT_EQ(Stored("scenario"), c.pNextScenario);
        EXPECT_EQ(APP.m_CampaignCompleted, c.campaignCompleted);
        EXPECT_EQ(qv::CAppSys::SDX_Helper__Get_CampaignsCompleted_From_File(0), c.campaignCompleted);
        // The remaining checks apply only when the whole campaign is done: the stored progress
        // goes back to its start values, and the sum and the best are kept for display.
        if (!c.campaignCompleted) continue;
        EXPECT_EQ(Stored("campaign"), "0");
        EXPECT_EQ(Stored("difficulty"), "0");
        EXPECT_EQ(Stored("humanPlayerAndUnits"), "0");
        EXPECT_EQ(Stored("onCampaignBriefing"), "0");
        EXPECT_EQ(APP.m_CampaignCompleted_ScoreSum, 100);
        EXPECT_EQ(APP.m_CampaignCompleted_Best, c.best);
        EXPECT_EQ(qv::CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(0, 0, Stored("highscoreCampaigns")),
                  c.best);
    }
}

TEST_F(TurnTest, LosingTheLastSettlementIsFoundAtTheNextGameTurn) {
    ASSERT_TRUE(Start_New_Campaign());
    Store("onCampaignBriefing", "1");
    Hand_Over_Settlements(APP.m_HumanPlayer, 1, 100);
    // The conquest event itself does not end the game.
    APP.Event__Building_Conquered(1, APP.m_HumanPlayer);
    EXPECT_EQ(Stored("onCampaignBriefing"), "1");

    // The other players count as done, so the human is the last of the round. Ending his turn
    // starts game turn 2 at once, and no frames for computer players are needed before the outcome
    // is checked.
    for (POID p = 0; p < qv::C_Max_Players; ++p) Game().Get_GamePlayer(p)->m_DoneThisTurn = p != APP.m_HumanPlayer;
    APP.End_Turn__For_Player();

    EXPECT_EQ(Game().Get_Turn(), 2);
    EXPECT_EQ(Stored("onCampaignBriefing"), "0");
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "0");
    EXPECT_TRUE(APP.Check_And_Handle_GameOver());
}

TEST_F(TurnTest, AComputerPlayerWithoutSettlementsLeavesTheTurnOrder) {
    ASSERT_TRUE(Start_New_Campaign());
    const POID loser = 2;
    // This is a copy, so it keeps all the settlements in order while the owners change below.
    const qv::CXList<GOID> settlements = Game().Get_BuildingList(loser);
    ASSERT_FALSE(settlements.empty());
    ASSERT_FALSE(Game().Get_UnitList(loser).empty());
    // All but the last settlement change hands silently. The last one goes through the real
    // conquest, because that is the call that must notice the player has nothing left, remove his
    // units and mark him as dead.
    for (std::size_t i = 0; i + 1 < settlements.size(); ++i) Game().Get_GameBuilding_By_Index(settlements[i])->m_Owner = 3;
    const int goldBefore = Game().Get_GamePlayer(loser)->m_Gold;

    ASSERT_TRUE(Game().Do_Building_Conquered(settlements.back(), APP.m_HumanPlayer, 0));

    EXPECT_TRUE(Game().Get_UnitList(loser).empty());
    EXPECT_FALSE(Game().Get_GamePlayer(loser)->m_IsAlive);
    EXPECT_EQ(Game().Get_GamePlayer(loser)->m_Gold, goldBefore + 20) << "the lost-province gold";
    POID next = 0;
    // The search starts after player 1 and would find player 2 next. It must skip him and return
    // 3.
    ASSERT_TRUE(Game().Get_Next_Player_In_Turn(1, next, false));
    EXPECT_EQ(next, 3);
}

TEST_F(TurnTest, TheHumansTurnStartsOnHisScoutThenOnHisFirstUnit) {
    ASSERT_TRUE(Start_New_Campaign());
    const qv::CXList<GOID> units = Game().Get_UnitList(APP.m_HumanPlayer);
    ASSERT_GE(units.size(), 2u);
    const qv::CXGameUnit& first = *Game().Get_GameUnit_By_Index(units[0]);
    // The shipped catalogue has no scout: the last unit's type scouts for this test.
    const qv::CXGameUnit& scout = *Game().Get_GameUnit_By_Index(units.back());
    // The scout mark belongs to the type and so to every unit of it. If the first unit had the
    // same type, it would be a scout as well and the two results could not be told apart.
    ASSERT_NE(scout.m_TypeID, first.m_TypeID);
    // The handler gives out its types as const, and the cast lets the test change the shared entry
    // directly. The mark has to be taken off again because the entry is not this test's own.
    qv::CXGameUnitType& type = const_cast<qv::CXGameUnitType&>(
        *qv::root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(scout.m_TypeID));
    type.m_IsScout = true;

    EXPECT_EQ(APP.Get_Player_Start_Turn_Camera_Tile_Position(APP.m_HumanPlayer), scout.m_Tile);
    Game().Set_Turn(2);
    // The type is still a scout here, yet the first unit is chosen: the scout has precedence in
    // turn 1 but not in turn 2.
    EXPECT_EQ(APP.Get_Player_Start_Turn_Camera_Tile_Position(APP.m_HumanPlayer), first.m_Tile);
    type.m_IsScout = false;
    Game().Set_Turn(1);
    EXPECT_EQ(APP.Get_Player_Start_Turn_Camera_Tile_Position(APP.m_HumanPlayer), first.m_Tile);
    // Both unit references above point to units released here and are not used afterwards. Without
    // units, and with the scout mark gone, the tile falls back to (5,5).
    Game().Release_All_Player_Units(APP.m_HumanPlayer);
    EXPECT_EQ(APP.Get_Player_Start_Turn_Camera_Tile_Position(APP.m_HumanPlayer), CXRowCol(5, 5));
}

TEST_F(TurnTest, TakeGoldFollowsTheTypeAndTheTakersFactor) {
    ASSERT_TRUE(Start_New_Campaign());
    const POID human = APP.m_HumanPlayer;
    const GOID enemy = Game().Get_BuildingList(1).front();
    const GOID own = Game().Get_BuildingList(human).front();
    const qv::CXGameBuildingType& type =
        *Game().Get_GameObjectTypeHandler()->Get_GameBuildingType_Pointer_By_ID(Game().Get_GameBuilding_By_Index(enemy)->m_TypeID);
    qv::CXDifficultyLevel& level = *qv::root.DifficultyHandler.Get_DifficultyLevel_Pointer(1);
    // Only level 1 is changed, with different factors for human and computer players, so a result
    // shows both which level and which factor was used. Level 0 keeps a factor of 1.
    level.m_HumanBuildingGoldFactor = 1.5f;
    level.m_AIBuildingGoldFactor = 0.5f;
    struct SCase {
        POID player;
        GOID building;
        int difficulty;
        int conquer;
        int raze;
    };
    // The fraction is cut off after multiplying, as by the casts here. Nothing is paid for a
    // player's own settlement, for player 8, who does not exist, or for an id that belongs to a
    // unit.
    const SCase cases[] = {
        {human, enemy, 0, type.m_ConquestGold, type.m_RazeGold},
        {human, enemy, 1, static_cast<int>(type.m_ConquestGold * 1.5f), static_cast<int>(type.m_RazeGold * 1.5f)},
        {2, enemy, 1, static_cast<int>(type.m_ConquestGold * 0.5f), static_cast<int>(type.m_RazeGold * 0.5f)},
        {human, enemy, 9, type.m_ConquestGold, type.m_RazeGold},  // no level: factor 1
        {1, enemy, 0, 0, 0},                                        // its own owner
        {human, own, 0, 0, 0},
        {8, enemy, 0, 0, 0},
        {human, Game().Get_UnitList(1).front(), 0, 0, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(APP.Get_Player_Gold___Building_Conquer(c.player, c.building, c.difficulty), c.conquer)
            << c.player << " " << c.building << " " << c.difficulty;
        EXPECT_EQ(APP.Get_Player_Gold___Building_Raze(c.player, c.building, c.difficulty), c.raze)
            << c.player << " " << c.building << " " << c.difficulty;
    }
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        EXPECT_EQ(APP.Get_Scenario_Completion_GoldReward(80, difficulty), 80) << "shipped level " << difficulty;
    }
    level.m_CompletionRewardFactor = 1.25f;
    EXPECT_EQ(APP.Get_Scenario_Completion_GoldReward(80, 0), 80);
    // 81 * 1.25 is 101.25, which is cut to 101. Level 0 above is not touched by the new factor.
    EXPECT_EQ(APP.Get_Scenario_Completion_GoldReward(81, 1), 101);
    // A level that does not exist gives no reward at all, whereas the gold for taking a settlement
    // falls back to a factor of 1.
    EXPECT_EQ(APP.Get_Scenario_Completion_GoldReward(80, 7), 0);
    // The levels live in the global root and not in the fixture, so the factors are set back to 1.
    level.m_HumanBuildingGoldFactor = level.m_AIBuildingGoldFactor = level.m_CompletionRewardFactor = 1.0f;
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The End Turn button and the confirm's Yes, touched where the toolkit shows them.
class TurnTouchTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Store("aiSpeed", "4");
        ASSERT_TRUE(Start_New_Campaign());
        // A started scenario opens with its overview window. It is closed by touch first, and the
        // check makes sure it is gone before a test touches the buttons of the main menu.
        Tap(qv::btn_S4_WScenarioOverview__Continue);
        ASSERT_FALSE(qv::win_S4_WScenarioOverview.Is_Visible());
    }
};

TEST_F(TurnTouchTest, HoldingTheThresholdAtTheEndOfTheTurnCompletesTheScenario) {
    for (POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) Hand_Over_Settlements(p, APP.m_HumanPlayer, 100);
    }
    // The start of the scenario may have played music already, so the record is emptied to hold
    // only what follows from ending the turn.
    Clear_Audio_Calls();
    End_Turn_By_Touches();
    EXPECT_FALSE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    EXPECT_TRUE(qv::win_S4_WScenarioCompleted.Is_Visible());
    EXPECT_EQ(APP.m_PlayerInTurn, APP.m_HumanPlayer);
    // The scenario ends before the computer players get their turn, so the game is still in turn 1
    // and the stored score is 1.
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(Stored("currentScenarioScores"), "1,0,0,0,0");
    EXPECT_EQ(Stored("scenario"), "1");
    const std::vector<std::string> calls = Audio_Calls();
    // Other sounds may come before or after, so the call is searched for in the whole record.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "play_music mfx_scenario_completed_MP3.mp3 loop"), calls.end());
}

TEST_F(TurnTouchTest, LosingEverySettlementEndsTheGameAtTheNextGameTurn) {
    Hand_Over_Settlements(APP.m_HumanPlayer, 1, 100);
    Clear_Audio_Calls();
    End_Turn_By_Touches();
    // Here the computer players really play their turns, so frames must run until the round is
    // over and the loss is noticed.
    ASSERT_LT(Frames_Until_Human_In_Turn(kFrameCap, C_Frame_Ms), kFrameCap);
    EXPECT_EQ(Game().Get_Turn(), 2);
    EXPECT_EQ(Stored("onCampaignBriefing"), "0");
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "0");
    // The search includes the comma after the number, so turn 2 is not mistaken for 20. Finding it
    // shows that the save was written before the loss was handled and was not removed by it.
    EXPECT_TRUE(Holds_Turn(Stored("autosave"), 2)) << "saved before the outcome";
    const std::vector<std::string> calls = Audio_Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "play_music mfx_scenario_failure_MP3.mp3"), calls.end());
}

}  // namespace
}  // namespace app_test
