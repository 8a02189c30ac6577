// The computer opponent playing all six players of the generated full scenario for twenty game
// turns, with the rules' invariants checked after every turn (tests/support/soak.h).
#include <gtest/gtest.h>

#include <functional>

#include "game/CXGameHandler.h"
#include "game/CXGameObject.h"
#include "game/CXGameRoot.h"
#include "tests/support/headless_game.h"
#include "tests/support/soak.h"

namespace {

constexpr int kTurns = 20;

std::string Cuts(const qv_test::SXSoakReport& report) {
    std::string text;
    for (const qv_test::SXSoakTurnCut& cut : report.cutTurns) {
        text += " turn " + std::to_string(cut.turn) + " player " + std::to_string(cut.player) + ";";
    }
    return text.empty() ? " none" : text;
}

TEST(AiSoak, TwentyTurnsKeepTheRulesWhole) {
    const qv_test::SXSoakReport report = qv_test::Run_Ai_Soak({.seed = 7u, .turns = kTurns});
    ASSERT_TRUE(report.Sound()) << report.fault;
    EXPECT_EQ(report.gameTurns, kTurns) << report.ended;
    EXPECT_GE(report.computerTurns, kTurns * 2);
    // Turns the body cut at its update limit are reported, not failed.
    std::cout << "[ soak     ] " << report.computerTurns << " computer turns; cut by the 5000 cap:" << Cuts(report)
              << "; final text " << qv_test::Text_Hash(report.finalText) << "\n";
}

TEST(AiSoak, TheObjectChecksNameWhatIsBroken) {
    const struct {
        const char* what;
        std::function<void(qv::CXGameHandler&)> breakIt;
        const char* found;
    } cases[] = {
        {"whole", [](qv::CXGameHandler&) {}, ""},
        {"two units on a tile", [](qv::CXGameHandler& game) { game.Get_GameObject(1)->m_Tile = qv::CXRowCol(2, 2); },
         "objects 0 and 1 share a tile"},
        {"an id apart from its slot", [](qv::CXGameHandler& game) { game.Get_GameObject(2)->m_ID = 7; },
         "the object in slot 2 has id 7"},
        {"an id the register lost", [](qv::CXGameHandler&) { qv::rootGame.Get_ObjectIDHandler().Release_ID(1); },
         "object 1 holds an id the register has free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qv_test::HeadlessGame world({.human = 0});
        world.game.Create_GamePlayer("A", true, 0);
        for (int i = 0; i < 3; ++i) ASSERT_NE(world.game.Create_GameObject_Unit(0, qv::CXRowCol(2, 2 + 2 * i), 0, true, i), nullptr);
        ASSERT_NE(world.game.Create_GameObject_Building(0, qv::CXRowCol(6, 6), 1, true, 3), nullptr);
        c.breakIt(world.game);
        EXPECT_EQ(qv_test::Check_Soak_Objects(world.game), c.found);
    }
}

// The check that a save reads back as the same game uses a game of its own: the playing game
// keeps its ids taken, and a unit created after it gets a free slot.
TEST(AiSoak, ASaveReadBackLeavesThePlayingGamesIdsTaken) {
    qv_test::HeadlessGame world({.human = 0, .diplomacyModule = true});
    ASSERT_TRUE(world.Is_Ready());
    world.game.Create_GamePlayer("A", true, 0);
    for (int i = 0; i < 3; ++i) ASSERT_NE(world.game.Create_GameObject_Unit(0, qv::CXRowCol(2, 2 + 2 * i), 0, false, 0), nullptr);
    const std::string text = world.game.Put_Current_GamestateData_Into_String("m.mpx", 1).Get_Std_String();
    ASSERT_EQ(qv_test::Read_And_Write_Gamestate(world.map, text, "m.mpx"), text);
    EXPECT_EQ(qv_test::Check_Soak_Objects(world.game), "");
    EXPECT_NE(world.game.Create_GameObject_Unit(0, qv::CXRowCol(6, 2), 0, false, 0), nullptr);
}

// Apart from the long run, so that the two run side by side.
TEST(AiSoak, TheSameSeedPlaysTheSameGame) {
    constexpr int kShortTurns = kTurns / 2;
    const qv_test::SXSoakReport first = qv_test::Run_Ai_Soak({.seed = 11u, .turns = kShortTurns});
    ASSERT_TRUE(first.Sound()) << first.fault;
    EXPECT_EQ(qv_test::Run_Ai_Soak({.seed = 11u, .turns = kShortTurns}).finalText, first.finalText);
}

}  // namespace
