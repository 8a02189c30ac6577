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

TEST(AiSoak, TwentyTurnsKeepTheRulesWholeAndTheSameSeedPlaysTheSameGame) {
    const qv_test::SXSoakReport first = qv_test::Run_Ai_Soak({.seed = 7u, .turns = kTurns});
    ASSERT_TRUE(first.Sound()) << first.fault;
    EXPECT_EQ(first.gameTurns, kTurns) << first.ended;
    EXPECT_GE(first.computerTurns, kTurns * 2);
    // Turns the body cut at its update limit are reported, not failed.
    std::cout << "[ soak     ] " << first.computerTurns << " computer turns; cut by the 5000 cap:" << Cuts(first)
              << "; final text " << qv_test::Text_Hash(first.finalText) << "\n";
    const qv_test::SXSoakReport second = qv_test::Run_Ai_Soak({.seed = 7u, .turns = kTurns});
    EXPECT_EQ(second.finalText, first.finalText);
}

}  // namespace
