// Whole computer turns on the generated full scenario, played by the rules alone.
#include <gtest/gtest.h>

#include "game/CXGameHandler.h"
#include "tests/support/headless_ai.h"

namespace {

// Plays the rounds in a game of its own and returns the final state as text, so two runs can be
// compared as strings.
std::string Play_Rounds(unsigned seed, int rounds) {
    qv_test::HeadlessAiGame ai;
    // An ASSERT needs a function that returns void, so a failed setup is only recorded here.
    EXPECT_TRUE(qv_test::Build_Full_Scenario(ai, seed));
    for (int round = 0; round < rounds; ++round) {
        for (qv::POID p = 1; p < 6; ++p) {
            const qv_test::SXTurnStats stats = ai.Play_Computer_Turn(p);
            EXPECT_TRUE(stats.ended) << "player " << p;
        }
        ai.Game().End_Turn();
    }
    return ai.Game().Put_Current_GamestateData_Into_String("map", ai.Game().Get_Turn()).Get_Std_String();
}

TEST(FullScenario, HasTheObjectsOfAFullGame) {
    qv_test::HeadlessAiGame ai;
    ASSERT_TRUE(qv_test::Build_Full_Scenario(ai, 7u));
    EXPECT_EQ(ai.Game().Get_BuildingList_All().size(), 70u);
    EXPECT_EQ(ai.Game().Get_UnitList_All().size(), 240u);
}

TEST(FullScenario, TheSameSeedPlaysTheSameGame) {
    const std::string first = Play_Rounds(7u, 2);
    EXPECT_EQ(first, Play_Rounds(7u, 2));
    // Guards the comparison above: a text that never changed would also be equal for equal seeds.
    EXPECT_NE(first, Play_Rounds(8u, 2));
}

}  // namespace
