// The long soak (scripts/soak): the computer opponent playing every player for many game turns
// with the rules' invariants checked after each, on the generated scenario or on the four
// shipped ones, each played twice to show that the same seed gives the same final text.
//     ironvaunt_soak [--turns N] [--seed S] [--shipped RESOURCES] [--text FILE]
// Prints one line per scenario: turns, computer turns, turns cut by the 5000 cap, time and the
// hash of the final game-state text (--text writes the text of the last scenario); exits 1 when an invariant broke or the two runs differ.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/soak.h"

namespace {

struct SXSoakRun {
    qv_test::SXSoakOptions options;
    std::string name;
};

bool Soak(const SXSoakRun& run, const std::string& textFile) {
    const auto start = std::chrono::steady_clock::now();
    const qv_test::SXSoakReport first = qv_test::Run_Ai_Soak(run.options);
    const qv_test::SXSoakReport second = first.Sound() ? qv_test::Run_Ai_Soak(run.options) : first;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string cuts;
    for (const qv_test::SXSoakTurnCut& cut : first.cutTurns) {
        cuts += " " + std::to_string(cut.turn) + "/" + std::to_string(cut.player);
    }
    std::printf("%s, seed %u: %d turns, %d computer turns, cut by the 5000 cap:%s, %.1f s for both runs, final text %s\n",
                run.name.c_str(), run.options.seed, first.gameTurns, first.computerTurns,
                cuts.empty() ? " none" : cuts.c_str(), seconds, qv_test::Text_Hash(first.finalText).c_str());
    if (!textFile.empty()) std::ofstream(textFile, std::ios::binary) << first.finalText;
    if (!first.ended.empty()) std::printf("  ended early: %s\n", first.ended.c_str());
    if (!first.Sound()) {
        std::printf("  FAULT: %s\n", first.fault.c_str());
        return false;
    }
    if (second.finalText != first.finalText) {
        std::printf("  FAULT: the second run with the same seed ended with another text (%s)\n",
                    qv_test::Text_Hash(second.finalText).c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qv_test::SXSoakOptions options{.turns = 300};
    std::string resources;
    std::string textFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--turns") {
            options.turns = std::atoi(argv[i + 1]);
        } else if (option == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (option == "--text") {
            textFile = argv[i + 1];
        } else if (option == "--shipped") {
            resources = argv[i + 1];
        } else {
            std::fprintf(stderr, "ironvaunt_soak: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: ironvaunt_soak [--turns N] [--seed S] [--shipped RESOURCES] [--text FILE]\n");
        return 2;
    }
    std::vector<SXSoakRun> runs;
    if (resources.empty()) {
        runs.push_back({options, "generated scenario"});
    } else {
        for (int scenario = 0; scenario < 4; ++scenario) {
            qv_test::SXSoakOptions shipped = options;
            shipped.scenario = scenario;
            shipped.resources = resources;
            runs.push_back({shipped, "scenario " + std::to_string(scenario + 1)});
        }
    }
    bool sound = true;
    for (const SXSoakRun& run : runs) sound = Soak(run, textFile) && sound;
    return sound ? 0 : 1;
}
