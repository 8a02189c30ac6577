// The fuzz target's seed corpus is our own writer's output for the fixture game. This test
// keeps the committed seeds equal to what the writer produces now; with QV_UPDATE_FUZZ_CORPUS=1
// in the environment it rewrites them instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using gs_test::GamestateTest;
using gs_test::Str;

std::filesystem::path Corpus_Folder() {
    return std::filesystem::path(QV_TEST_FIXTURES).parent_path() / "fuzz" / "corpus" / "gamestate";
}

class FuzzCorpusTest : public GamestateTest {
protected:
    void Check_Seed(const std::string& name, const std::string& text) {
        const std::filesystem::path path = Corpus_Folder() / name;
        if (std::getenv("QV_UPDATE_FUZZ_CORPUS") != nullptr) {
            qv_test::write_file(path, text);
            return;
        }
        EXPECT_EQ(qv_test::read_file(path), text)
            << path << " is out of date: run this test with QV_UPDATE_FUZZ_CORPUS=1 to rewrite it";
    }
};

TEST_F(FuzzCorpusTest, SeedsAreTheWritersTextsOfTheFixtureGame) {
    Build_Fixture_Game();
    Check_Seed("fixture_game.stx", Write());
    Check_Seed("fixture_carry_over.txt", Str(m_pGame->Put_Current_PlayerAndUnit_GamestateData_Into_String(1)));
    // The computer-diplomacy record in the forms a reader must take: a flag alone, no turns,
    // an empty turn, damaged numbers.
    const std::string game = Write();
    const std::string record = "#.....aiDiplomacy.....\n";
    const std::size_t body = game.find(record) + record.size();
    const std::size_t end = game.find('\n', body);
    const char* const bodies[] = {"#7", "#1,3$", "#0,2$4,,6", "#x,1$a,b,"};
    for (std::size_t i = 0; i < std::size(bodies); ++i) {
        Check_Seed("fixture_game_ai_diplomacy_" + std::to_string(i) + ".stx",
                   game.substr(0, body) + bodies[i] + game.substr(end));
    }
    qv::Connect_aiSUB_Diplomacy(nullptr);
    Check_Seed("fixture_game_without_opponent.stx", Write());
}

}  // namespace
