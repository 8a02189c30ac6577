// A generated scenario started headless in the application's order, from the game-state text
// to the vision, on the files the build generated. The goal is at most 30 ms per start.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/SXCampaignTable.h"
#include "tests/support/scenario_start.h"

namespace {

void BM_ScenarioStartOrder(benchmark::State& state) {
    qv_test::HeadlessGame world({.logsDropLines = true, .human = 0, .diplomacyModule = true});
    qv_test::Use_Resource_Folder(std::filesystem::path(IRONVAUNT_BUILD_DIR) / "Resources");
    qv_test::ScenarioStart start(world);
    const qv::SXScenarioRow& scenario = qv::kScenarioTable[state.range(0)];
    for (auto _ : state) {
        if (start.Run(scenario) != qv_test::E_START_STEP::NONE) {
            state.SkipWithError("the scenario did not start (build the resources first)");
            return;
        }
    }
}
BENCHMARK(BM_ScenarioStartOrder)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
