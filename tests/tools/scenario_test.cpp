// The generated scenarios, started headless in the application's order through the system's
// own readers, and the geography and rules of their land.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "game/CXAppDefineProvider.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "game/QVScenarioPlayers.h"
#include "game/QVScenarioUnitTypes.h"
#include "game/QVUnitTypeCatalogue.h"
#include "tests/support/scenario_start.h"
#include "tests/support/test_support.h"
#include "tests/tools/content_fixture.h"

namespace content_test {
namespace {

using qv::CXRowCol;

constexpr int kRows = 44;
constexpr int kCols = 82;
constexpr int kProvinces = 70;
constexpr int kPlayers = 6;

// The provinces the human player, number 0, holds at the start of a scenario.
struct SHumanProvinces {
    int scenario;
    std::vector<int> provinces;
};
// Tests index this by scenario number, so the rows must stay in scenario order. Each list is
// compared element by element with the zone handler's, so its order counts too.
const SHumanProvinces kHumanProvinces[] = {{0, {37, 48}}, {1, {4, 13}}, {2, {28, 29}}, {3, {29, 39}}};

// A started scenario.
class StartedScenario {
public:
    explicit StartedScenario(int scenario)
        : world({.human = 0, .diplomacyModule = true}), row(qv::kScenarioTable[scenario]), start(world) {
        // Has to come before the run, which reads the scenario's files from this folder.
        qv_test::Use_Resource_Folder(Resources());
        // A constructor can't use the fatal assertions, so the outcome is kept for the fixture's
        // SetUp to check.
        step = start.Run(row);
    }

    qv::CXGameHandler& Game() { return world.game; }
    qv::CXGameZoneHandler& Zones() { return world.game.Get_GameZoneHandler(); }
    // Land that is neither mountain nor swamp; the tests use it both for walking between
    // settlements and for where units may stand.
    bool Enterable(const CXRowCol& t) const {
        return world.map.Is_Tile_Land(t.row, t.col) && !world.map.Is_Tile_Mountain(t.row, t.col) &&
               !world.map.Is_Tile_Swamp(t.row, t.col);
    }
    std::vector<const qv::CXGameObject*> Objects(qv::E_GAMEOBJECT_KIND kind) const {
        std::vector<const qv::CXGameObject*> out;
        // Walks every id slot, passing over empty ones and objects not ready for use, so the
        // result is in ascending id order.
        for (qv::GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
            const qv::CXGameObject* p = world.game.Get_GameObject(id);
            if (p != nullptr && p->Is_Ready_To_Use() && p->m_Kind == kind) out.push_back(p);
        }
        return out;
    }

    // Members are built in the order they are declared, and start is given world, so world has to
    // stay ahead of it.
    qv_test::HeadlessGame world;
    const qv::SXScenarioRow& row;
    qv_test::ScenarioStart start;
    qv_test::E_START_STEP step;
};

class Scenario : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(Resources() / "Worldmap")) << "build the resources target first";
        scenario = std::make_unique<StartedScenario>(GetParam());
        // NONE means that no start step failed; the tests rely on a fully started game and don't
        // run otherwise.
        ASSERT_EQ(scenario->step, qv_test::E_START_STEP::NONE);
    }
    std::unique_ptr<StartedScenario> scenario;
};

TEST_P(Scenario, BuildsWithEveryRecordAndSixLivingPlayersNamedForTheScenario) {
    const std::string log = qv_test::read_file(scenario->world.Folder() / qv::CXGameRoot::C_GameLog_Name);
    // A record left out while loading is noted in the game's log with this text, so finding none
    // shows that all were taken.
    EXPECT_EQ(log.find(" dropped - "), std::string::npos) << log;
    EXPECT_EQ(scenario->Game().Get_Numof_Players_Alive(), kPlayers);
    for (int id = 0; id < kPlayers; ++id) {
        qv::SXScenarioPlayer named{};
        ASSERT_TRUE(qv::Get_Scenario_Player(0, GetParam(), id, named));
        EXPECT_EQ(scenario->Game().Get_GamePlayer(id)->m_Name.Get_Std_String(), named.pName);
        EXPECT_TRUE(scenario->Game().Is_Player_Alive(id)) << id;
    }
    EXPECT_EQ(scenario->Game().Get_GamePlayer(0)->m_Gold, scenario->row.startGold);
    EXPECT_GE(scenario->start.Script_Data().Get_Records().size(), 1u);
}

TEST_P(Scenario, EveryProvinceHasItsSettlementAsCapitalAndANeighbour) {
    qv::CXGameZoneHandler& zones = scenario->Zones();
    EXPECT_EQ(zones.Get_Numof_Existing_Indexes(), kProvinces);
    for (int p = 0; p < kProvinces; ++p) {
        qv::GOID capital = -1;
        // Settlement ids equal province numbers in the generated data. The check runs both ways:
        // from province to capital, then from that building back to its zone.
        ASSERT_TRUE(zones.Get_CapitolBuildingID(p, capital)) << p;
        EXPECT_EQ(capital, p);
        int zone = -1;
        ASSERT_TRUE(zones.Get_Building_GameZone(p, zone));
        EXPECT_EQ(zone, p);
        EXPECT_FALSE(zones.Get_GameZone_Pointer_By_ID(p)->m_Neighbours.empty()) << p;
    }
    const auto& expected = kHumanProvinces[GetParam()].provinces;
    const qv::CXList<std::int32_t> human = zones.Get_GameZoneList(0);
    EXPECT_EQ(std::vector<int>(human.begin(), human.end()), expected);
    const qv::SXScenarioObjectiveRow& objective = scenario->row.pObjectives[0];
    const qv::CXGameBuilding* pTarget = scenario->Game().Get_GameBuilding_By_Index(objective.targetSettlement);
    ASSERT_NE(pTarget, nullptr);
    // The objective names its target twice, by settlement index and by tile, and the two must
    // agree.
    EXPECT_EQ(pTarget->m_Tile, CXRowCol(objective.targetRow, objective.targetCol));
}

// Bordering provinces (land next to land) have a distance both ways.
TEST_P(Scenario, EveryBorderingPairHasDistancesBothWays) {
    qv::CXGameZoneHandler& zones = scenario->Zones();
    int pairs = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const CXRowCol t(r, c);
            // Tiles outside any zone can't form a border between provinces.
            if (!zones.Has_GameZone_Index(t)) continue;
            for (const CXRowCol& n : scenario->world.map.Get_Surrounding_Tiles(t, 1)) {
                if (!zones.Has_GameZone_Index(n)) continue;
                const int a = zones.Get_GameZone_Index(t), b = zones.Get_GameZone_Index(n);
                if (a == b) continue;
                int d = 0;
                EXPECT_TRUE(zones.Get_Path_Between_GameZones(a, b, d) && zones.Get_Path_Between_GameZones(b, a, d))
                    << a << "-" << b;
                // Counts touching tiles, not distinct pairs of provinces, so one long border adds
                // many. The bound after the loops only makes sure that enough borders were met for
                // the checks to mean something.
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, kProvinces);
}

TEST_P(Scenario, SettlementsAreReachableByLandWithFreeLandAround) {
    const auto settlements = scenario->Objects(qv::E_GAMEOBJECT_KIND___BUILDING);
    ASSERT_EQ(settlements.size(), static_cast<std::size_t>(kProvinces));
    std::set<std::pair<int, int>> reached;
    std::queue<CXRowCol> open;
    // A flood fill from the first settlement over enterable tiles; any settlement it misses is cut
    // off by sea, mountain or swamp.
    open.push(settlements.front()->m_Tile);
    reached.insert({settlements.front()->m_Tile.row, settlements.front()->m_Tile.col});
    while (!open.empty()) {
        const CXRowCol t = open.front();
        open.pop();
        for (const CXRowCol& n : scenario->world.map.Get_Surrounding_Tiles(t, 1)) {
            // insert reports whether the tile is new, so each tile is queued at most once and the
            // fill comes to an end.
            if (scenario->Enterable(n) && reached.insert({n.row, n.col}).second) open.push(n);
        }
    }
    for (const qv::CXGameObject* s : settlements) {
        EXPECT_TRUE(reached.count({s->m_Tile.row, s->m_Tile.col})) << s->m_ID;
        int free = 0;
        // Three tiles out, at least six must be enterable and hold no settlement, which leaves
        // room for units around it.
        for (const CXRowCol& n : scenario->world.map.Get_Surrounding_Tiles(s->m_Tile, 3)) {
            if (scenario->Enterable(n) && !scenario->Game().Is_GameBuilding_Present_At_Tile(n)) ++free;
        }
        EXPECT_GE(free, 6) << s->m_ID;
        const CXRowCol& t = s->m_Tile;
        EXPECT_FALSE(scenario->world.map.Is_Tile_River(t.row, t.col) || scenario->world.map.Is_Tile_Road(t.row, t.col));
    }
}

TEST_P(Scenario, UnitsStandOnTheirOwnLandWithTheirFactionsTypes) {
    qv::CXAppDefineProvider provider;
    ASSERT_TRUE(provider.Initialize());
    std::set<std::pair<int, int>> tiles;
    const auto units = scenario->Objects(qv::E_GAMEOBJECT_KIND___UNIT);
    // Settlements and units together may take up to 180 objects, so with 70 settlements at most
    // 110 units fit.
    EXPECT_LE(units.size() + kProvinces, 180u);
    for (const qv::CXGameObject* u : units) {
        EXPECT_TRUE(scenario->Enterable(u->m_Tile)) << u->m_ID;
        // insert fails for a tile already in the set, which catches two units on one tile.
        EXPECT_TRUE(tiles.insert({u->m_Tile.row, u->m_Tile.col}).second) << u->m_ID;
        // The block is derived once from the unit's type and once from its owner's faction in this
        // scenario; a mismatch means a unit of another faction's types.
        EXPECT_EQ(qv::Get_UnitType_Faction_Block(u->m_TypeID), qv::Get_Scenario_Faction_Block(0, GetParam(), u->m_Owner))
            << u->m_ID;
        EXPECT_EQ(u->m_HealthPoints, u->m_MaxHealthPoints);
        EXPECT_EQ(static_cast<const qv::CXGameUnit*>(u)->m_Experiance, 100);
        // Garrison units are held to one exact type, the one the provider names for the owner, not
        // just to the right faction.
        if (scenario->Game().Is_GameUnit_Garrison(u->m_ID)) {
            int garrison = -1;
            ASSERT_TRUE(provider.Get_UnitType_Garrison(0, GetParam(), u->m_Owner, garrison));
            EXPECT_EQ(u->m_TypeID, garrison) << u->m_ID;
        }
    }
    // Deployment tiles must be free at the start, as the player's units are still to be placed
    // there.
    for (int i = 0; i < scenario->row.numDeploymentTiles; ++i) {
        const CXRowCol t(scenario->row.pDeploymentTiles[i].row, scenario->row.pDeploymentTiles[i].col);
        EXPECT_TRUE(scenario->Enterable(t));
        EXPECT_FALSE(scenario->Game().Is_GameUnit_Present_At_Tile(t));
    }
}

TEST_P(Scenario, WritingReadingAndWritingTheStateGivesTheSameText) {
    qv::CXGameHandler& game = scenario->Game();
    const qv::CXString first = game.Put_Current_GamestateData_Into_String(scenario->row.pMapFile, 1);
    // Reading the text and building the game from it are separate steps, and the build works on
    // what the first step retrieved.
    ASSERT_TRUE(game.Retrieve_GamestateData_From_String(first));
    ASSERT_TRUE(game.Build_Gamestate_From_Retrieved_GamestateData());
    EXPECT_EQ(game.Put_Current_GamestateData_Into_String(scenario->row.pMapFile, 1), first);
    const std::string packaged = qv_test::read_file(Resources() / "Gamestate" / scenario->row.pGameStateFile);
    // The running game must also write exactly what the generator packaged, so the generator and
    // the game's own writer can't drift apart in format.
    EXPECT_EQ(first.Get_Std_String(), packaged);
}

// The values are scenario numbers, used as indexes into both kScenarioTable and kHumanProvinces.
INSTANTIATE_TEST_SUITE_P(FirstCampaign, Scenario, ::testing::Values(0, 1, 2, 3));

// Terrain of every tile of the four maps, as the flags the rules read.
struct SMapShares {
    // One entry per tile, row by row, so the same index is the same place on every map; empty if
    // the map didn't load.
    std::vector<std::uint8_t> flags;
    double land = 0, mountain = 0, forest = 0;
};

SMapShares Load_Map(int scenario) {
    qv_test::HeadlessGame world;
    qv_test::Use_Resource_Folder(Resources());
    qv::CXFileHandler files;
    files.Setup();
    world.map.Set_File_Handler(&files);
    SMapShares out;
    // Only the tile data is needed, so no game is started. On failure the flags stay empty, and
    // the caller's size check reports it.
    if (!world.map.Load_Tile_Data_From_File(qv::kScenarioTable[scenario].pMapFile, false,
                                            qv::E_WOED_DIRECTION::RIGHT, 0)) {
        return out;
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const qv::CXwmTile tile = world.map.Get_Tile(r, c);
            out.flags.push_back(tile.m_Data.m_Flags);
            // Each yes adds 1, so the sums are tile counts until they are divided by the 3608
            // tiles below: 1804 land tiles become a share of 0.5.
            out.land += tile.m_Data.Is_Land();
            out.mountain += tile.m_Data.Is_Mountain();
            out.forest += tile.m_Data.Is_Forrest();
        }
    }
    const double n = kRows * kCols;
    out.land /= n;
    out.mountain /= n;
    out.forest /= n;
    return out;
}

TEST(ScenarioMaps, AnyTwoDifferInTerrainAndInTheirShares) {
    std::array<SMapShares, 4> maps;
    for (int s = 0; s < 4; ++s) {
        maps[s] = Load_Map(s);
        ASSERT_EQ(maps[s].flags.size(), static_cast<std::size_t>(kRows * kCols)) << s;
    }
    for (int a = 0; a < 4; ++a) {
        // Starting past a compares each pair once and never a map with itself, six pairs in all.
        for (int b = a + 1; b < 4; ++b) {
            int differ = 0;
            // A tile differs as soon as any of its flags does, however many they are.
            for (std::size_t t = 0; t < maps[a].flags.size(); ++t) differ += maps[a].flags[t] != maps[b].flags[t];
            // Fifteen percent in whole numbers: 15 * 3608 is 54120, so at least 542 tiles must
            // differ.
            EXPECT_GE(differ * 100, 15 * kRows * kCols) << a << " " << b;
            // Exact comparison is sound here, as each share is a whole count over the same 3608
            // tiles: equal counts give equal shares, and one tile more gives a different one.
            EXPECT_NE(maps[a].land, maps[b].land);
            EXPECT_NE(maps[a].mountain, maps[b].mountain);
            EXPECT_NE(maps[a].forest, maps[b].forest);
        }
    }
}

}  // namespace
}  // namespace content_test
