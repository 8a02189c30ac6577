/*
 * Turns a scenario plan into map, game-state, province, distance and script files by filling the
 * engine's own objects and saving what they hold. Start must succeed before Write, because it
 * builds the engine that the later steps share. Write paints the map, then fills the game handler
 * with players, settlements and units, then cuts the map into provinces, which relies on the map
 * and settlements already in the engine. The script text comes last and needs only the plan. Files
 * the engine saves land in a work folder and are moved out; the others are written straight into
 * the resource folder.
 */
#include "tools/gen_scenario/scenario_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/QVAppCellLists.h"
#include "app/SXAppMediaTable.h"
#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "ai/CXaiSUB_Diplomacy.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "game/QVScenarioPlayers.h"
#include "game/QVScenarioUnitTypes.h"
#include "game/SXCampaignTable.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/QVTerrainDefinitions.h"

namespace gen_scenario {
namespace {

// Definition ids: the rows of the terrain definition table.
constexpr int kDefRiver = 5;
constexpr int kDefRoad = 6;
constexpr int kDefMountains = 8;
constexpr int kDefForest = 9;
// Every player except player 0 starts with this; player 0 takes the start gold of the scenario
// table.
constexpr int kComputerGold = 40;
constexpr int kStartExperience = 100;
constexpr qv::CXID kScene = 3;

// The order is the one in which CXWorldmapHexa2D::Create receives the five texture ids. Start's
// loop bound and its ids array both count on five entries.
const char* kMapSheets[] = {"world_board_surround_001.png", "worldmap_hex_sheet_001.png", "worldmap_hex_sheet_002.png",
                            "worldmap_hex_sheet_003.png", "worldmap_hex_sheet_004.png"};

// Both calls do nothing but report success, which gives the engine an application to run without
// any game screens.
class IdleApplication : public qv::CXApplication {
public:
    bool Initialize() override { return true; }
    bool Update(float) override { return true; }
};

class Hooks : public qv::CXGameAppHooks {
public:
    qv::POID Get_Human_Player_ID() const override { return 0; }
    // Answers for one map only: any other id, or a call made before Start has set m_pMap, gets
    // null.
    qv::CXWorldmapNode* Get_Worldmap_Node(qv::CXID id) const override {
        return m_pMap != nullptr && id == m_pMap->Get_ID() ? m_pMap : nullptr;
    }
    qv::CXWorldmapNode* m_pMap = nullptr;
};

// The result is false in every case, so callers can write "return Fail(...)" or "done ||
// Fail(...)" and pass the failure on in one expression. An empty detail drops the colon as well.
bool Fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "gen_scenario: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    return false;
}

// Settlement names from our own syllables, different within a scenario.
constexpr const char* kFirstSyllables[] = {"Ar", "Bal", "Khor", "Tem", "Ul", "Sar", "Oz", "Keb", "Dar", "Mur",
                                           "Es", "Tol", "Bur", "Kan", "Yar", "Qar"};
constexpr const char* kMiddleSyllables[] = {"a", "u", "e", "o", "i", "ai"};
constexpr const char* kLastSyllables[] = {"dun", "gan", "kel", "tur", "bash", "rin", "sal", "mak", "dor", "khet"};

// Bits of k pick the three syllables; a name already in taken moves k one step along a linear
// congruential sequence and tries again. With id 0, k is the seed itself: 0x1A2B0001 gives indices
// 0, 0 and 8, so "Ar" + "a" + "dor". There are 16 * 6 * 10 = 960 names, and the loop would not end
// once all of them were taken, so a scenario must have fewer settlements than that.
std::string Settlement_Name(std::uint32_t seed, int id, std::vector<std::string>& taken) {
    for (std::uint32_t k = seed ^ static_cast<std::uint32_t>(id * 2654435761u);; k = k * 1664525u + 1013904223u) {
        std::string name = std::string(kFirstSyllables[(k >> 4) % 16]) + kMiddleSyllables[(k >> 12) % 6] +
                           kLastSyllables[(k >> 20) % 10];
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) {
            taken.push_back(name);
            return name;
        }
    }
}

qv::CXRowCol At(int tile) { return qv::CXRowCol(Row_Of(tile), Col_Of(tile)); }

const qv::SXAppTextureRow* Texture_Row(const char* file) {
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        if (std::string(row.pFile) == file) return &row;
    }
    return nullptr;
}

}  // namespace

// These objects hold pointers to one another once Start has wired them, so they live in one heap
// block whose address does not change. Members are destroyed in reverse order, the application
// last. pMap is a plain pointer that nothing here deletes.
struct ScenarioWriter::SEngine {
    IdleApplication app;
    AppDelegate delegate;
    Hooks hooks;
    qv::CXAppDefineProvider provider;
    qv::CXGameObjectTypeHandler types;
    qv::CXGPathfindHandler pathfind;
    qv::CXGameHandler game;
    // The computer opponent's diplomacy, so that the start states carry its record.
    qv::CXaiSUB_Diplomacy diplomacy;
    // Set only after the connection is made, so the destructor undoes it only when Start got that
    // far.
    bool diplomacyConnected = false;
    qv::CXWorldmapNode* pMap = nullptr;
};

ScenarioWriter::ScenarioWriter(const std::filesystem::path& resources)
    : m_Resources(resources), m_Work(resources / ".gen_scenario") {}

// Start may have stopped at any step, so the root and the diplomacy are checked before they are
// let go. The game shuts down first, while the objects it points to still exist, and the
// application is withdrawn before the block that contains it is freed.
ScenarioWriter::~ScenarioWriter() {
    if (m_pEngine != nullptr) {
        m_pEngine->game.Shutdown();
        if (m_pEngine->diplomacyConnected) qv::Connect_aiSUB_Diplomacy(nullptr);
        if (qv::rootInternal.Is_Ready_To_Use()) qv::rootInternal.Release();
        qv::ZorvekRun(nullptr);
        m_pEngine.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_Work, ignored);
}

bool ScenarioWriter::Start() {
    std::error_code error;
    // Clears what an interrupted run may have left. create_directories sets the error code anew,
    // so the check below tells only whether the folder could be made.
    std::filesystem::remove_all(m_Work, error);
    std::filesystem::create_directories(m_Work, error);
    if (error) return Fail("cannot make the work folder", m_Work.string());
    m_pEngine = std::make_unique<SEngine>();
    SEngine& e = *m_pEngine;
    stage::files().set_resource_root(m_Resources.string() + "/");
    if (!stage::files().set_writable_path(m_Work.string() + "/")) return Fail("the work folder is not writable");
    // The application has to be in place before on_launch starts the engine.
    qv::ZorvekRun(&e.app);
    if (!e.delegate.on_launch() || !qv::rootInternal.Is_Ready_To_Use()) return Fail("the engine did not start");
    // The engine root may have started the game root already.
    if (!qv::rootGame.Is_Ready_To_Use() && !qv::rootGame.Setup()) return Fail("the game root did not start");
    qv::CXID ids[5] = {};
    for (int i = 0; i < 5; ++i) {
        const qv::SXAppTextureRow* pRow = Texture_Row(kMapSheets[i]);
        // A sheet with cell rectangles in the media table is created with them, any other as one
        // whole texture. A missing row is turned down only after the attempt, so it gives the same
        // message as a missing picture.
        const qv::CXRectList cells = pRow != nullptr ? qv::Build_Texture_RectList(*pRow) : qv::CXRectList();
        qv::CXTextureHandler& textures = qv::rootInternal.Get_TextureHandler();
        const bool made = cells.Is_Empty() ? textures.Create_Texture(ids[i], kMapSheets[i])
                                           : textures.Create_Texture(ids[i], kMapSheets[i], cells);
        if (pRow == nullptr || !made) return Fail("missing map sheet (run gen_art first)", kMapSheets[i]);
    }
    e.pMap = qv::CXWorldmapHexa2D::Create(kScene, ids[0], ids[1], ids[2], ids[3], ids[4], qv::CXSize(98.0f, 98.0f),
                                          qv::CXPoint(0.0f, 0.0f));
    if (e.pMap == nullptr) return Fail("the map node was not created");
    if (!qv::Define_Terrain_Table_Definitions(*e.pMap)) return Fail("a terrain definition was refused");
    // The game handler is given only the map's id below, and the hook can turn that id into the
    // node only once this is set.
    e.hooks.m_pMap = e.pMap;
    if (!e.provider.Initialize() || !e.types.Initialize()) return Fail("the type catalogue did not start");
    e.provider.Build_UnitTypes(e.types);
    e.provider.Build_BuildingTypes(e.types);
    if (!e.diplomacy.Initialize()) return Fail("the computer diplomacy did not start");
    qv::Connect_aiSUB_Diplomacy(&e.diplomacy);
    e.diplomacyConnected = true;
    // Hooks and types go in before Initialize. The pathfinder then needs the initialised game, and
    // the zone handler gets the pathfinder last.
    e.game.Set_AppHooks(&e.hooks);
    e.game.Set_GameObjectTypeHandler(&e.types);
    if (!e.game.Initialize(e.pMap->Get_ID())) return Fail("the game handler did not start");
    e.pathfind.Set_GameHandler(&e.game);
    if (!e.pathfind.Initialize()) return Fail("the pathfinder did not start");
    e.game.Get_GameZoneHandler().Set_PathfindHandler(&e.pathfind);
    return true;
}

// The && chain fixes the order and stops at the first failure. Files finished before that stay in
// the resource folder.
bool ScenarioWriter::Write(const SXScenarioSeedRow& row, const SScenarioPlan& plan, const RegionMap& regions) {
    return Paint_Map(row, plan) && Write_Gamestate(row, plan) && Write_Provinces(row, plan, regions) &&
           Write_Script_Data(row, plan);
}

// The work folder lies inside the resource folder, so this is normally a rename within one volume.
// A file of the same name from an earlier run is replaced.
bool ScenarioWriter::Move_Out(const char* name, const char* folder) const {
    std::error_code error;
    std::filesystem::rename(m_Work / name, m_Resources / folder / name, error);
    return !error || Fail("cannot move", name);
}

// Ground first, then rivers and roads, then mountains, then forests: painting copies flags.
bool ScenarioWriter::Paint_Map(const SXScenarioSeedRow& row, const SScenarioPlan& plan) {
    qv::CXWorldmapNode& map = *m_pEngine->pMap;
    const qv::SXScenarioRow& scenario = qv::kScenarioTable[row.scenario];
    // Seeded again for each scenario, so its random draws do not depend on which scenarios were
    // written before it.
    qv::RandomNumberGenerator.Set_Seed(static_cast<long>(row.seed));
    if (!map.Build_As_Ocean(qv::CXRowsCols(kRows, kCols))) return Fail("Build_As_Ocean failed");
    bool painted = true;
    for (int t = 0; t < kTiles; ++t) {
        // The ground value serves directly as the definition id, so E_GROUND has to match the rows
        // of the terrain definition table. The call stands before "&& painted" so that it still
        // runs after an earlier tile has failed.
        painted = map.Set_Defined_Object_At_Tile(At(t), static_cast<int>(plan.tiles[t].ground)) && painted;
    }
    for (int t = 0; t < kTiles; ++t) {
        const STile& tile = plan.tiles[t];
        if (tile.river) painted = map.Set_Defined_Object_At_Tile(At(t), kDefRiver) && painted;
        if (tile.road) painted = map.Set_Defined_Object_At_Tile(At(t), kDefRoad) && painted;
    }
    for (int t = 0; t < kTiles; ++t) {
        if (plan.tiles[t].mountain) painted = map.Set_Defined_Object_At_Tile(At(t), kDefMountains) && painted;
    }
    for (int t = 0; t < kTiles; ++t) {
        if (plan.tiles[t].forest) painted = map.Set_Defined_Object_At_Tile(At(t), kDefForest) && painted;
    }
    if (!painted || !map.Recalculations_On_Map()) return Fail("painting failed", scenario.pMapFile);
    // Geometry() hands this out afterwards. It is zero until the first map is painted and then
    // describes the latest one.
    m_Geometry.width = map.Get_Map_Pixel_Size().width;
    m_Geometry.height = map.Get_Map_Pixel_Size().height;
    for (int t = 0; t < kTiles; ++t) {
        const qv::CXPoint p = map._Get_Tile_Mid_Position(At(t));
        m_Geometry.centres[t] = {p.x, p.y};
    }
    if (!map.Save_To_File(scenario.pMapFile) || !Move_Out(scenario.pMapFile, "Worldmap")) {
        return Fail("the map file was not written", scenario.pMapFile);
    }
    // The rules play on the map as the game loads it.
    stage::files().clear_lookup_cache();
    return map.Load_And_Build_From_File(scenario.pMapFile, false, qv::E_WOED_DIRECTION::RIGHT, 0) ||
           Fail("the written map does not load", scenario.pMapFile);
}

bool ScenarioWriter::Write_Gamestate(const SXScenarioSeedRow& row, const SScenarioPlan& plan) {
    qv::CXGameHandler& game = m_pEngine->game;
    const qv::SXScenarioRow& scenario = qv::kScenarioTable[row.scenario];
    // The same handler serves each scenario in turn, so the objects of the previous one have to go
    // first.
    game.Reset_Data_Release_All_Objects();
    game.Set_Turn(1);
    for (int id = 0; id < kPlayers; ++id) {
        qv::SXScenarioPlayer named{};
        if (!qv::Get_Scenario_Player(0, row.scenario, id, named)) return Fail("no player content");
        qv::CXGamePlayer* pPlayer = game.Create_GamePlayer(named.pName, true, id);
        if (pPlayer == nullptr) return Fail("a player was not created", named.pName);
        pPlayer->m_Gold = id == 0 ? scenario.startGold : kComputerGold;
        qv::SXUnitTypeIdList known, buildable;
        qv::Get_Scenario_Known_UnitTypes(0, row.scenario, id, known);
        qv::Get_Scenario_Buildable_UnitTypes(0, row.scenario, id, buildable);
        for (int i = 0; i < known.count; ++i) pPlayer->m_UnitTypes.push_back(known.ids[i]);
        for (int i = 0; i < buildable.count; ++i) pPlayer->m_UnitTypes_CanBuild.push_back(buildable.ids[i]);
    }
    std::vector<std::string> names;
    for (int id = 0; id < kRegions; ++id) {
        const SSettlementPlan& s = plan.settlements[id];
        // The building id is the region number. Write_Provinces gives the province of the same
        // settlement the same number.
        qv::CXGameBuilding* pBuilding = game.Create_GameObject_Building(s.owner, At(s.tile), s.type, true, id);
        if (pBuilding == nullptr) return Fail("a settlement was not created", std::to_string(id));
        pBuilding->m_Name = Settlement_Name(row.seed, id, names).c_str();
    }
    // Unit ids count up from kFirstUnitId in plan order, so reordering the plan's units renumbers
    // them in the saved state.
    qv::GOID next = kFirstUnitId;
    for (const SUnitPlan& u : plan.units) {
        qv::CXGameUnit* pUnit = game.Create_GameObject_Unit(u.owner, At(u.tile), u.type, true, next);
        if (pUnit == nullptr) return Fail("a unit was not created", std::to_string(next));
        pUnit->m_Experiance = kStartExperience;
        ++next;
    }
    game.Update_For_New_Values();
    // The object tile lookup is rebuilt once a frame; the province owners read it.
    game.Update(0.0f);
    // Done after the settlements and units exist and before the state is turned into text, so the
    // text is taken from updated players.
    for (int id = 0; id < kPlayers; ++id) game.Update_Player_Alive(id);
    const qv::CXString text = game.Put_Current_GamestateData_Into_String(scenario.pMapFile, 1);
    if (text.Is_Empty()) return Fail("the game-state text is empty");
    // An ofstream does not create folders, so Gamestate must exist. A failed open leaves the
    // stream in a failed state, so the one check after flush covers opening and writing alike.
    std::ofstream out(m_Resources / "Gamestate" / scenario.pGameStateFile, std::ios::binary | std::ios::trunc);
    out << text.Get_Std_String();
    return static_cast<bool>(out.flush()) || Fail("cannot write", scenario.pGameStateFile);
}

bool ScenarioWriter::Write_Provinces(const SXScenarioSeedRow& row, const SScenarioPlan& plan,
                                     const RegionMap& regions) {
    qv::CXGameHandler& game = m_pEngine->game;
    qv::CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    const qv::SXScenarioRow& scenario = qv::kScenarioTable[row.scenario];
    zones.Clear_All_GameZones();
    for (int region = 0; region < kRegions; ++region) {
        int index = -1;
        // The zone index must come out equal to the region number, because the tile lists below
        // and the building ids use that number. Clearing the zones first lets the count start
        // afresh.
        if (!zones.Create_GameZone(index, At(plan.settlements[region].tile)) || index != region) {
            return Fail("province not created", std::to_string(region));
        }
        qv::CXTileList land;
        for (int t = 0; t < kTiles; ++t) {
            // Sea tiles of a region are left out, so the province is given land only.
            if (regions[t] == region && plan.tiles[t].Is_Land()) land.push_back(At(t));
        }
        zones.Set_GameZone_Index_By_List(land, region);
    }
    if (!zones.Save_To_File(scenario.pProvinceFile) || !Move_Out(scenario.pProvinceFile, "Gamestate")) return false;
    // Owners and building zones are worked out from the settlements that Write_Gamestate created,
    // so that step has to come first.
    zones.Update_GameZone_Player_Owner_All();
    zones.Update_Building_GameZone_All();
    zones.Restart_GameZone_Distances_Calculation();
    // Each call does a part of the work and returns true while more remains; the distances may be
    // saved only after it returns false.
    while (zones.Update_Calculate_GameZone_Distances_All()) {
    }
    return (zones.Save_To_File__Distances(scenario.pProvinceDistanceFile) ||
            Fail("the distance file was not written")) &&
           Move_Out(scenario.pProvinceDistanceFile, "Gamestate");
}

// Settlements on steppe ground take a warm shade; a file is never empty.
bool ScenarioWriter::Write_Script_Data(const SXScenarioSeedRow& row, const SScenarioPlan& plan) const {
    const qv::SXScenarioRow& scenario = qv::kScenarioTable[row.scenario];
    std::string text;
    for (int id = 0; id < kRegions; ++id) {
        // One entry per settlement, run together without separators: settlement 7 on steppe adds
        // "#7,0,20,50,".
        if (plan.tiles[plan.settlements[id].tile].ground == E_GROUND::STEPPE) text += "#" + std::to_string(id) + ",0,20,50,";
    }
    if (text.empty()) text = "#0,0,0,0,";
    // The script takes the name of the game-state file with its extension changed, so the two stay
    // paired when the table entry is renamed.
    const std::string name = std::filesystem::path(scenario.pGameStateFile).replace_extension(".cbw").string();
    std::ofstream out(m_Resources / "Script" / name, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush()) || Fail("cannot write", name);
}

}  // namespace gen_scenario
