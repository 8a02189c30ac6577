// The first scenario of the campaign played to its end by touches alone: the main menu's New
// Game, the scripted human's turns ended through End Turn and its confirm window, the computer
// players at the fastest speed. Every turn's save holds the running game and reads back the
// same; the scenario ends with its victory or defeat window and its scores and progress stored.
#include <string>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "tests/app/turn_fixture.h"
#include "tests/support/app_player.h"
#include "tests/support/soak.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;

// Turns the scripted human plays before the test calls the scenario endless.
constexpr int kTurnCap = 150;

// The map file the saved text names in its first section.
std::string Map_Name(const std::string& saved) {
    const std::string marker = "#.....MapName.....\n#";
    const std::size_t at = saved.find(marker);
    if (at == std::string::npos) return "";
    const std::size_t from = at + marker.size();
    return saved.substr(from, saved.find(',', from) - from);
}

class CampaignPlaythroughTest : public TurnTest {};

TEST_F(CampaignPlaythroughTest, ScenarioOneIsPlayedByTouchesToItsEnd) {
    Store("aiSpeed", "4");
    qv::RandomNumberGenerator.Set_Seed(20261227);
    ASSERT_TRUE(Launch());
    qv_test::SXAppPlayer player(*clock);
    bool continued = true;
    ASSERT_TRUE(player.Enter_Game(continued)) << player.Problem();
    EXPECT_FALSE(continued) << "a fresh folder has no game to continue";
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(APP.m_GamePlayData.m_Scenario, 0);

    int turns = 0;
    while (turns < kTurnCap && !player.Scenario_Ended() && !Game().Get_BuildingList(APP.m_HumanPlayer).empty()) {
        ASSERT_TRUE(player.End_Human_Turn()) << "turn " << Game().Get_Turn() << ": " << player.Problem();
        ++turns;
        if (player.Scenario_Ended()) break;
        const std::string saved = Stored("autosave");
        ASSERT_TRUE(Holds_Turn(saved, Game().Get_Turn())) << "turn " << Game().Get_Turn() << " was not saved";
        const std::string reread = qv_test::Read_And_Write_Gamestate(*APP.worldmapHexa001, saved, Map_Name(saved));
        ASSERT_TRUE(reread == saved) << "the save of turn " << Game().Get_Turn() << " reads back as another game ("
                                     << qv_test::Text_Hash(reread) << ")";
    }
    RecordProperty("turns", turns);
    RecordProperty("game_turn", Game().Get_Turn());
    RecordProperty("human_settlements", static_cast<int>(Game().Get_BuildingList(APP.m_HumanPlayer).size()));
    std::printf("playthrough: %d turns, game turn %d, human settlements %zu, %s\n", turns, Game().Get_Turn(),
                Game().Get_BuildingList(APP.m_HumanPlayer).size(),
                qv::win_S4_WScenarioCompleted.Is_Visible() ? "victory"
                : qv::win_S4_WGameOver.Is_Visible()        ? "defeat"
                                                           : "no end window");
    ASSERT_TRUE(player.Scenario_Ended()) << "no victory or defeat window after " << turns << " turns";
}

}  // namespace
}  // namespace app_test
