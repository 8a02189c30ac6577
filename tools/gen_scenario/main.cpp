// Makes the four scenarios of the first campaign and the pictures drawn from
// their maps:
//   gen_scenario <resource folder>
// Runs after gen_art: the map node it edits loads the hex sheets. Every run
// writes the same bytes.
#include <cstdio>
#include <filesystem>

#include "tools/gen_scenario/geography.h"
#include "tools/gen_scenario/overview_pictures.h"
#include "tools/gen_scenario/scenario_writer.h"

int main(int argc, char** argv) {
    using namespace gen_scenario;
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_scenario <resource folder>\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    for (const char* folder : {"Worldmap", "Gamestate", "Script", "Texture/C1S1"}) {
        std::error_code ignored;
        std::filesystem::create_directories(root / folder, ignored);
    }
    const RegionMap regions = Make_Regions();
    static ScenarioPlans plans;
    ScenarioWriter writer(root);
    if (!writer.Start()) return 1;
    for (const SXScenarioSeedRow& row : kScenarioSeedTable) {
        const char* problem = "";
        if (!Make_Scenario(row, regions, plans[row.scenario], problem)) {
            std::fprintf(stderr, "gen_scenario: scenario %d: %s\n", row.scenario + 1, problem);
            return 1;
        }
        if (!writer.Write(row, plans[row.scenario], regions)) return 1;
    }
    return Write_Overview_Pictures(root, writer.Geometry(), plans, regions) ? 0 : 1;
}
