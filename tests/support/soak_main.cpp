// The long soak (scripts/soak): the computer opponent playing every player for many game turns
// with the rules' invariants checked after each, on the generated scenario or on the four
// shipped ones, each played twice to show that the same seed gives the same final text.
//     ironvaunt_soak [--turns N] [--seed S] [--shipped RESOURCES] [--text FILE] [--once]
// Prints one line per scenario: turns, computer turns, turns cut by the 5000 cap, time and the
// hash of the final game-state text (--text writes the text of the last scenario) and the
// process's peak resident memory; --once plays each scenario once only. Exits 1 when an invariant broke or the two runs differ.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "tests/support/soak.h"

namespace {

struct SXSoakRun {
    qv_test::SXSoakOptions options;
    std::string name;
};

double Peak_Resident_MiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool Soak(const SXSoakRun& run, const std::string& textFile, bool twice) {
    const auto start = std::chrono::steady_clock::now();
    const qv_test::SXSoakReport first = qv_test::Run_Ai_Soak(run.options);
    const qv_test::SXSoakReport second = first.Sound() && twice ? qv_test::Run_Ai_Soak(run.options) : first;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string cuts;
    for (const qv_test::SXSoakTurnCut& cut : first.cutTurns) {
        cuts += " " + std::to_string(cut.turn) + "/" + std::to_string(cut.player);
    }
    std::printf("%s, seed %u: %d turns, %d computer turns, cut by the 5000 cap:%s, %.1f s for %s, final text %s, "
                "peak memory %.1f MiB\n",
                run.name.c_str(), run.options.seed, first.gameTurns, first.computerTurns,
                cuts.empty() ? " none" : cuts.c_str(), seconds, twice ? "both runs" : "the run",
                qv_test::Text_Hash(first.finalText).c_str(), Peak_Resident_MiB());
    if (!textFile.empty()) std::ofstream(textFile, std::ios::binary) << first.finalText;
    if (first.playerZeroLostTurn > 0) {
        std::printf("  player 0 lost his last settlement in turn %d; the others played on\n", first.playerZeroLostTurn);
    }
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
    std::vector<std::string> words(argv + 1, argv + argc);
    const bool twice = std::erase(words, std::string("--once")) == 0;
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        const std::string& option = words[i];
        const char* pValue = words[i + 1].c_str();
        if (option == "--turns") {
            options.turns = std::atoi(pValue);
        } else if (option == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(pValue, nullptr, 10));
        } else if (option == "--text") {
            textFile = pValue;
        } else if (option == "--shipped") {
            resources = pValue;
        } else {
            std::fprintf(stderr, "ironvaunt_soak: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (words.size() % 2 != 0) {
        std::fprintf(stderr, "usage: ironvaunt_soak [--turns N] [--seed S] [--shipped RESOURCES] [--text FILE] [--once]\n");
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
    for (const SXSoakRun& run : runs) sound = Soak(run, textFile, twice) && sound;
    return sound ? 0 : 1;
}
