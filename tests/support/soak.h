#pragma once
// A game played by the computer opponent alone, turn after turn, with the rules' invariants
// checked after every game turn. Player 0 stays the rules' human (the war rules, the vision
// filter and the compensation see it so) but its record is not flagged human, so the planner
// plays it as well. The turn flow is the application's as far as the rules go: where the human
// would end his turn, the computer players' diplomacy, the weakness compensation on every fifth
// turn and their gold; for each player the start of its turn, its vision and its computer turn
// on the manual clock until the body hands the turn back; then the end of the game turn. A
// settlement conquest does what the application's conquest event does to the rules: the loser's
// province gold, and a loser without settlements leaves the game.
//
//     const qv_test::SXSoakReport report = qv_test::Run_Ai_Soak({.seed = 7, .turns = 20});
//
// Free of any test framework: the soak test and the soak executable share it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {
class CXGameHandler;
class CXWorldmapNode;
}

namespace qv_test {

inline constexpr int C_Soak_Generated_Scenario = -1;

struct SXSoakOptions {
    // Seeds the generated scenario and the rules' random source.
    unsigned seed = 7;
    int turns = 20;
    // The seeded generated scenario, or the index 0..3 of a shipped scenario of the campaign.
    int scenario = C_Soak_Generated_Scenario;
    // The generated resources (for a shipped scenario).
    std::filesystem::path resources;
    int difficulty = 0;
    // The paced updates one computer turn may take before the soak calls it stuck (the body ends
    // a turn itself after 5000).
    int maxFramesPerTurn = 20000;
};

struct SXSoakTurnCut {
    int turn;
    int player;
};

struct SXSoakReport {
    // Game turns played to their end, and computer turns played in them.
    int gameTurns = 0;
    int computerTurns = 0;
    // Computer turns the body cut at its 5000-update limit.
    std::vector<SXSoakTurnCut> cutTurns;
    // Why the game ended before its turns were played ("" when it did not).
    std::string ended;
    // The game turn in which player 0 lost his last settlement (0: he did not); the others play on.
    int playerZeroLostTurn = 0;
    // The first broken invariant or failed step ("" when there was none).
    std::string fault;
    // The game-state text after the last game turn.
    std::string finalText;

    bool Sound() const { return fault.empty(); }
};

SXSoakReport Run_Ai_Soak(const SXSoakOptions& options);

// After the game's Update: "" when every object's id equals its slot and is taken in the id
// register, no two units (or two settlements) share a tile and the tile lookup names exactly the
// objects on their tiles; else what is wrong.
std::string Check_Soak_Objects(qv::CXGameHandler& game);

// The game-state text read into a fresh game on a copy of the map and written again, as a later
// run reads a saved game; "" when the text is refused.
std::string Read_And_Write_Gamestate(const qv::CXWorldmapNode& map, const std::string& text, const std::string& mapName);

// FNV-1a of a text, written as 16 hexadecimal digits.
std::string Text_Hash(const std::string& text);

}  // namespace qv_test
