// The computer opponent playing all six players of the generated full scenario for twenty game
// turns, with the rules' invariants checked after every turn (tests/support/soak.h).
#include <gtest/gtest.h>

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

// Apart from the long run, so that the two run side by side.
TEST(AiSoak, TheSameSeedPlaysTheSameGame) {
    constexpr int kShortTurns = kTurns / 2;
    const qv_test::SXSoakReport first = qv_test::Run_Ai_Soak({.seed = 11u, .turns = kShortTurns});
    ASSERT_TRUE(first.Sound()) << first.fault;
    EXPECT_EQ(qv_test::Run_Ai_Soak({.seed = 11u, .turns = kShortTurns}).finalText, first.finalText);
}

}  // namespace
