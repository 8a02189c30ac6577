/*
 * Points the file system at a packaged resource folder, then brings one scenario up on a game and
 * map node owned by the caller. A constructor binds the two and prepares the script data, and the
 * headless one also gives the map a file handler. Run then takes the scenario row's files one by
 * one and returns the step that refused, leaving what earlier steps built in place.
 * Use_Resource_Folder must come first where the files are to be found through its folders.
 */
#include "tests/support/scenario_start.h"

#include <string>
#include <vector>

#include "stage/files.h"

namespace qv_test {

// The writable folder leads the list when one is set; an empty path is left out. The cache is
// cleared last, so that names looked up under the earlier root or folders are looked up again.
void Use_Resource_Folder(const std::filesystem::path& resources) {
    stage::FileSystem& fs = stage::files();
    fs.set_resource_root(resources.string() + "/");
    std::vector<std::string> paths;
    if (!fs.writable_path().empty()) paths.push_back(fs.writable_path());
    for (const char* pFolder : {"Worldmap/", "Gamestate/", "Script/", "Texture/", "Texture/C1S1/"}) paths.emplace_back(pFolder);
    fs.set_search_paths(std::move(paths));
    fs.clear_lookup_cache();
}

ScenarioStart::ScenarioStart(HeadlessGame& world)
    : m_Game(world.game), m_Map(world.map), m_Human(world.hooks.m_Human), m_Drawn(false) {
    m_Files.Setup();
    m_Map.Set_File_Handler(&m_Files);
    m_ScriptData.Set_GameHandler(&m_Game);
    m_ScriptData.Initialize();
}

ScenarioStart::ScenarioStart(qv::CXGameHandler& game, qv::CXWorldmapNode& map, qv::POID human)
    : m_Game(game), m_Map(map), m_Human(human), m_Drawn(true) {
    m_ScriptData.Set_GameHandler(&m_Game);
    m_ScriptData.Initialize();
}

E_START_STEP ScenarioStart::Run(const qv::SXScenarioRow& scenario) {
    qv::CXGameHandler& game = m_Game;
    qv::CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    // The text is only retrieved here; the game is built from it once the map's tiles are loaded.
    if (!game.Retrieve_GamestateData_From_File(scenario.pGameStateFile)) return E_START_STEP::STATE_TEXT;
    const bool loaded =
        m_Drawn ? m_Map.Load_And_Build_From_File(scenario.pMapFile, false, qv::E_WOED_DIRECTION::RIGHT, 0)
                : m_Map.Load_Tile_Data_From_File(scenario.pMapFile, false, qv::E_WOED_DIRECTION::RIGHT, 0);
    if (!loaded) return E_START_STEP::MAP;
    if (!game.Build_Gamestate_From_Retrieved_GamestateData()) return E_START_STEP::BUILD;
    // The flag goes on after the build, which sets up the player records. An id without a record
    // is passed over and is no failure.
    if (qv::CXGamePlayer* pHuman = game.Get_GamePlayer(m_Human)) pHuman->m_IsHuman = true;
    // The application's frames rebuild the object tile lookup before anything reads it.
    game.Update(0.0f);
    const qv::CXString scriptFile = qv::CXScriptDataHandler::Get_FileName_For_Gamestate(scenario.pGameStateFile);
    if (!m_ScriptData.Read_Data__GameBuilding_ColorDecreace(scriptFile)) return E_START_STEP::SCRIPT_DATA;
    if (!zones.Load_From_File_And_Rebuild(scenario.pProvinceFile)) return E_START_STEP::PROVINCES;
    if (!zones.Update_GameZone_Player_Owner_All()) return E_START_STEP::OWNERS;
    if (!zones.Update_Building_GameZone_All()) return E_START_STEP::SETTLEMENT_PROVINCES;
    if (!zones.Load_From_File__Distances(scenario.pProvinceDistanceFile)) return E_START_STEP::DISTANCES;
    if (!game.Get_TileExtraDataHandler().Calculate_Tile_At_Borders_And_Coast()) return E_START_STEP::BORDERS;
    if (!zones.Calculate_GameZone_Neighbours_All()) return E_START_STEP::NEIGHBOURS;
    if (!game.Get_VisionHandler().Recalculate_All_Player_Vision()) return E_START_STEP::VISION;
    return E_START_STEP::NONE;
}

}  // namespace qv_test
