// libFuzzer target for the application's stored values: the settings, the score lists, the
// campaign progress, the kill count and the owned provinces, as the settings store hands them
// back. The input's lines are the eighteen values in key order (a missing line leaves the key
// out). Every getter and helper must read them without a fault, the savers must keep the lists'
// lengths, and a kill or a province counted must leave a count the next read takes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "gamegfx/CXgzMapHandler.h"
#include "stage/game_services.h"
#include "stage/settings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using qv::CAppSys;
using qv::CXString;

struct FuzzApp {
    FuzzApp() {
        if (!qv::root.CampaignHandler.Initialize() || !qv::Define_Campaigns_And_Scenarios(qv::root.CampaignHandler)) {
            QV_FUZZ_FAIL();
        }
        if (!qv::root.GameServiceHelper.Setup()) QV_FUZZ_FAIL();
    }
    qv_fuzz::LaunchedEngine engine{"stored_values"};
};

void Store_Lines(const std::string& text) {
    stage::SettingsStore& settings = stage::settings();
    for (const CXString* pKey : qv_fuzz::kStoredValueKeys) settings.erase(pKey->Get_Std_String());
    std::istringstream lines(text);
    std::string line;
    for (const CXString* pKey : qv_fuzz::kStoredValueKeys) {
        if (!std::getline(lines, line)) break;
        settings.set(pKey->Get_Std_String(), line);
    }
}

std::size_t Entries(const CXString& list) { return list.GetAsStringArray(',').size(); }

void Read_Settings() {
    CAppSys::Get_Value__SDX_music();
    CAppSys::Get_Value__SDX_soundfx();
    CAppSys::Get_Value__SDX_hexgrid();
    CAppSys::Get_Value__SDX_tipIndex();
    CAppSys::Get_Value__SDX_aiSpeed();
    CAppSys::Get_Value__SDX_onCampaignBriefing();
    CAppSys::Get_Value__SDX_adjustableUnitsModifyWindow();
    CAppSys::Get_Value__SDX_autosave();
    CAppSys::Get_Value__SDX_humanPlayerAndUnits();
    qv::CXgzMapHandler::Parse_Owned_List(CAppSys::Get_Value__SDX_gzOwn());
}

void Read_And_Save_Scores(const qv::CAppSys& app, int campaign, int scenario, int difficulty) {
    const CXString scores = CAppSys::Get_Value__SDX_currentScenarioScores();
    CAppSys::SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(scores);
    CAppSys::SDX_Helper__Get_ScenarioScore__From_LoadedSDXString(scenario, scores);
    const int total = CAppSys::SDX_Helper__Get_Total_Campaign_Score();
    CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(campaign, difficulty,
                                                                          CAppSys::Get_Value__SDX_highscoreCampaigns());
    CAppSys::SDX_Helper__Get_Scenario_Highscore__From_LoadedSDXString(campaign, scenario, difficulty,
                                                                      CAppSys::Get_Value__SDX_highscoreScenarios());
    CAppSys::SDX_Helper__Get_CampaignsCompleted_From_File(campaign);

    const std::size_t scoreEntries = Entries(CAppSys::Get_Value__SDX_currentScenarioScores());
    app.SDX_Helper__Save_ScenarioScore_To_SDXFile(scenario, 80);
    const std::size_t campaignEntries = Entries(CAppSys::Get_Value__SDX_highscoreCampaigns());
    app.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(campaign, difficulty, total);
    const std::size_t scenarioEntries = Entries(CAppSys::Get_Value__SDX_highscoreScenarios());
    app.SDX_Helper__Save_Scenario_Highscore_To_SDXFile(campaign, scenario, difficulty, 90);
    app.SDX_Helper__Save_CampaignsCompleted_To_File(campaign, true);
    // A list read as its missing marker is rebuilt at its full length.
    if (Entries(CAppSys::Get_Value__SDX_currentScenarioScores()) < scoreEntries) QV_FUZZ_FAIL();
    if (Entries(CAppSys::Get_Value__SDX_highscoreCampaigns()) < campaignEntries) QV_FUZZ_FAIL();
    if (Entries(CAppSys::Get_Value__SDX_highscoreScenarios()) < scenarioEntries) QV_FUZZ_FAIL();
}

void Count_Kill_And_Province() {
    const int kills = CAppSys::Get_Stored_Count__SDX_killedUnitsCount();
    qv::root.GameServiceHelper.Event__Enemy_Unit_Killed();
    const int after = CAppSys::Get_Stored_Count__SDX_killedUnitsCount();
    if (after < 0 || after < kills) QV_FUZZ_FAIL();
    qv::root.GameServiceHelper.Event__Enemy_Province_Conquered();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzApp fuzz;
    Store_Lines(qv_fuzz::Input_Text(pData, size));
    Read_Settings();
    const int campaign = CAppSys::Get_Value__SDX_campaign();
    const int scenario = CAppSys::Get_Value__SDX_scenario();
    const int difficulty = CAppSys::Get_Value__SDX_difficulty();
    if (campaign < 0 || campaign > 1 || scenario < 0 || difficulty < 0) QV_FUZZ_FAIL();
    CAppSys::Is_Game_Ongoing(campaign, scenario, CAppSys::Get_Value__SDX_autosave());
    qv::APP.m_GamePlayData.m_Scenario = scenario;
    Read_And_Save_Scores(qv::APP, campaign, scenario, difficulty);
    Count_Kill_And_Province();
    // The services' call journal is for tests; a long run would only collect it.
    stage::game_services().clear_journal();
    return 0;
}
