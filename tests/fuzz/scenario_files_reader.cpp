// libFuzzer target for a scenario's data files read together in the order the scenario start
// reads them. The input's first byte chooses one of the four shipped scenarios and which of its
// five files (start state, map, script data, provinces, distances) the rest of the input
// replaces; the other four are the generated ones. Any input must start the scenario or stop
// at a step without a fault; a scenario that starts writes a text that builds the same game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/CXGameHandler.h"
#include "game/CXScriptDataHandler.h"
#include "game/SXCampaignTable.h"
#include "stage/files.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/headless_game.h"
#include "tests/support/scenario_start.h"

namespace {

constexpr int kScenarios = 4;
constexpr int kFiles = 5;

struct FuzzScenario {
    FuzzScenario() : world({.logsDropLines = true, .human = 0, .diplomacyModule = true}), start(world) {
        qv_test::Use_Resource_Folder(qv_fuzz::Resource_Folder());
    }
    qv_test::HeadlessGame world;
    qv_test::ScenarioStart start;
};

std::string File_Name(const qv::SXScenarioRow& row, int file) {
    const std::array<std::string, kFiles> names = {
        row.pGameStateFile, row.pMapFile,
        qv::CXScriptDataHandler::Get_FileName_For_Gamestate(row.pGameStateFile).Get_Std_String(), row.pProvinceFile,
        row.pProvinceDistanceFile};
    return names[static_cast<std::size_t>(file)];
}

bool Build(qv::CXGameHandler& game, const qv::CXString& text) {
    return game.Retrieve_GamestateData_From_String(text) && game.Build_Gamestate_From_Retrieved_GamestateData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzScenario fuzz;
    if (size == 0) return 0;
    const int choice = pData[0] % (kScenarios * kFiles);
    const qv::SXScenarioRow& row = qv::kScenarioTable[choice / kFiles];
    // The writable folder comes first in the search paths: the input stands in for the file.
    const std::filesystem::path replaced = fuzz.world.Folder() / File_Name(row, choice % kFiles);
    qv_test::write_file(replaced, qv_fuzz::Input_Text(pData + 1, size - 1));
    stage::files().clear_lookup_cache();
    if (fuzz.start.Run(row) == qv_test::E_START_STEP::NONE) {
        qv::CXGameHandler& game = fuzz.world.game;
        const qv::CXString first = game.Put_Current_GamestateData_Into_String(row.pMapFile, game.Get_Turn());
        if (!Build(game, first)) QV_FUZZ_FAIL();
        if (game.Put_Current_GamestateData_Into_String(row.pMapFile, game.Get_Turn()) != first) QV_FUZZ_FAIL();
    }
    std::filesystem::remove(replaced);
    stage::files().clear_lookup_cache();
    return 0;
}
