// Writes the seeds that only a run of the system makes, through the system's own writers: the
// settings store with the application's defaults and with scores and progress stored, the same
// values as lines for the stored-values target, and records of the local game services.
//     fuzz_seeds OUT_FOLDER   writes OUT/settings_store, OUT/stored_values, OUT/game_services
#include <filesystem>
#include <string>

#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "stage/game_services.h"
#include "stage/settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using qv::APP;

// The store's file as it is now, and its values as lines in key order.
void Write_Store_Seeds(const qv_fuzz::LaunchedEngine& engine, const fs::path& out, const std::string& name) {
    fs::copy_file(engine.folder / stage::SettingsStore::kFileName, out / "settings_store" / (name + ".dat"),
                  fs::copy_options::overwrite_existing);
    std::string lines;
    for (const qv::CXString* pKey : qv_fuzz::kStoredValueKeys) lines += stage::settings().get(pKey->Get_Std_String()) + "\n";
    qv_test::write_file(out / "stored_values" / (name + ".txt"), lines);
}

void Play_A_Campaign() {
    APP.Set_Value__SDX_campaign(0);
    APP.Set_Value__SDX_scenario(2);
    APP.Set_Value__SDX_difficulty(3);
    APP.Set_Value__SDX_gzOwn("37,48,12,9");
    APP.Set_Value__SDX_killedUnitsCount("24");
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(0, 74);
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(1, 112);
    APP.SDX_Helper__Save_Scenario_Highscore_To_SDXFile(0, 1, 3, 112);
    APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(0, 3, 186);
    APP.SDX_Helper__Save_CampaignsCompleted_To_File(0, true);
}

void Write_Service_Seeds(const qv_fuzz::LaunchedEngine& engine, const fs::path& out) {
    stage::GameServices& services = stage::game_services();
    services.reset();
    services.sign_in();
    fs::copy_file(engine.folder / stage::GameServices::kFileName, out / "game_services" / "signed_in.dat",
                  fs::copy_options::overwrite_existing);
    for (const long long turns : {140, 96, 188, 96, 121}) services.submit_score("scenario_1_hard", turns);
    services.submit_score("campaign_hardest", 402);
    for (const char* pId : {"kills_10", "scenario_1_won", "won_in_100_turns"}) services.unlock_achievement(pId);
    fs::copy_file(engine.folder / stage::GameServices::kFileName, out / "game_services" / "played.dat",
                  fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path out = argv[1];
    for (const char* pFolder : {"settings_store", "stored_values", "game_services"}) fs::create_directories(out / pFolder);
    qv_fuzz::LaunchedEngine engine("seeds");
    if (!qv::root.CampaignHandler.Initialize() || !qv::Define_Campaigns_And_Scenarios(qv::root.CampaignHandler)) return 1;
    if (!APP.Init_Stored_Values()) return 1;
    Write_Store_Seeds(engine, out, "defaults");
    Play_A_Campaign();
    Write_Store_Seeds(engine, out, "played");
    Write_Service_Seeds(engine, out);
    fs::remove_all(engine.folder);
    return 0;
}
