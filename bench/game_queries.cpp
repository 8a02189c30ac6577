// The game handler's queries, builds and start of turn on a full scenario: 309 objects (239
// units, 70 settlements; one slot is left for a build) of six players all at war, on a 44 x 82 map of 70 provinces with one
// tile in six a mountain. A list query may allocate its returned list and nothing else; an
// area or yes/no query allocates nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "bench/support/allocation_counter.h"
#include "tests/support/headless_game.h"

using bench_support::g_Allocations;

namespace {

using qv::CXGameHandler;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

constexpr qv::CXID kMapNode = 1;
constexpr int kUnits = 240;
// Object ids fall in two blocks that the set-up relies on: settlements take 0 to 69 and units 70
// to 309, so unit id minus kBuildings gives the unit's own running number.
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;
constexpr int kPlayers = 6;
constexpr POID kBusyPlayer = 0;  // owns 60 objects
constexpr int kBusyPlayerBuildings = 20;
constexpr int kProvinceCols = 8;  // provinces of 10 x 8 tiles: 7 x 10 of them

// One tile in six a mountain (never on a settlement's row), drawn in row order from a fixed seed.
qv_test::TileRule Mountains() {
    // The generator sits behind a shared pointer so that copies of the rule go on with one
    // sequence instead of each restarting it. The rule therefore has state: asking twice for the
    // same tile can give two answers, and the map depends on the order in which tiles are asked
    // for.
    auto random = std::make_shared<std::mt19937>(11u);
    return [random](const CXRowCol& at) {
        std::bernoulli_distribution mountain(1.0 / 6.0);
        qv::CXwmTile tile;
        tile.m_Data.Set_Land(true);
        // The draw stands left of the && so that every tile uses up its draw, even on a settlement
        // row, where the result is then discarded. Swapping the operands would shift the sequence
        // and change the whole map.
        tile.m_Data.Set_Mountain(mountain(*random) && (at.row % 6 != 3));
        return tile;
    };
}

// Built once; it lives until the process ends.
struct FullGame {
    FullGame()
        : world({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_game_queries",
                 .tileAt = Mountains(),
                 .mapNode = kMapNode,
                 .human = 0}) {
        for (POID p = 0; p < kPlayers; ++p) game.Create_GamePlayer("P", true, p)->m_IsAlive = true;
        game.Get_GamePlayer(0)->m_IsHuman = true;
        game.Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___WAR);
        // One settlement per province, at its centre.
        for (int i = 0; i < kBuildings; ++i) {
            // Settlement i lands in province i under the numbering of Load_Provinces. For i = 33
            // the tile is (21, 28), and 21 / 6 * 10 + 28 / 8 gives 33 again. The rows are 3, 9, up
            // to 39, the ones Mountains keeps clear.
            const CXRowCol tile((i / 10) * 6 + 3, (i % 10) * kProvinceCols + 4);
            // Settlements 0 to 19 go to player 0; the other 50 are dealt out to players 1 to 5,
            // ten each. Settlement 20 gets 1 + 20 % 5 = 1.
            const POID owner = i < kBusyPlayerBuildings ? kBusyPlayer : 1 + i % (kPlayers - 1);
            game.Create_GameObject_Building(owner, tile, 1, true, i);
        }
        // A garrison on every settlement, the rest in the field (20 of them the busy player's).
        std::mt19937 random(7u);
        int busyInField = 0;
        // Units 70 to 139 are the garrisons of settlements 0 to 69 in the same order, so the
        // settlements must already exist: their owner and tile are read here.
        for (GOID id = kBuildings; id < qv::C_Max_GameObjects; ++id) {
            const int i = id - kBuildings;
            POID owner = static_cast<POID>(i % kPlayers);
            // The counter moves only for field units whose turn falls to player 0. Those are i =
            // 72, 78, up to 234, 28 in all; the first 20 stay with player 0 and the last eight
            // pass to the others, as i = 192 does to player 3. With 20 settlements and 20
            // garrisons that makes 60 objects.
            if (i < kBuildings) owner = game.Get_GameObject(i)->m_Owner;
            else if (owner == kBusyPlayer && busyInField++ >= 20) owner = static_cast<POID>(1 + i % (kPlayers - 1));
            CXRowCol tile = i < kBuildings ? game.Get_GameObject(i)->m_Tile : CXRowCol(0, 0);
            // A null result means that the unit was not placed, so another tile is drawn until one
            // is accepted. A garrison tries its settlement's tile first and a field unit tries (0,
            // 0). The fixed seed keeps the draws the same from run to run.
            while (game.Create_GameObject_Unit(owner, tile, 0, true, id) == nullptr) {
                tile = CXRowCol(static_cast<int>(random() % qv::C_TileTable_Rows),
                                static_cast<int>(random() % qv::C_TileTable_Cols));
            }
            if (i % 5 == 0) {
                // Every fifth unit joins one of the groups 0 to 6. Group 3, which the queries ask
                // for, gets i = 10, 45, 80 and so on in steps of 35; of these, 45 and 115 belong
                // to player 1.
                game.Get_GameUnit_By_Index(id)->m_bgInGroup = true;
                game.Get_GameUnit_By_Index(id)->m_bgID = i % 7;
            }
        }
        // One slot stays free for the build benchmark.
        game.Release_GameObject(qv::C_Max_GameObjects - 1);
        // Provinces and then vision come after the last object is placed or released, so both are
        // worked out from the final positions.
        Load_Provinces(world.Folder());
        game.Get_VisionHandler().Set_Vision_Player(0, true);
        for (POID p = 0; p < kPlayers; ++p) game.Get_VisionHandler().Update_Player_Vision(p);
        game.Get_GamePlayer(1)->m_Gold = 1000000;
    }

    void Load_Provinces(const std::filesystem::path& folder) {
        // The size in this header is plain text and does not follow C_TileTable_Rows and
        // C_TileTable_Cols, which drive the loops below; a change of map size must be made here
        // too.
        std::string text = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
        for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
            for (int c = 0; c < qv::C_TileTable_Cols; ++c) {
                // The caps fold the leftover rows and columns into the last band, which keeps the
                // numbers within 0 to 69. Tile (43, 81) would be band 7 and column 10, but becomes
                // 6 * 10 + 9 = 69.
                const int zone = std::min(r / 6, 6) * 10 + std::min(c / kProvinceCols, 9);
                text += "#" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(zone) + ",";
            }
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the next one loads it.
        std::ofstream(folder / "bench.gzx") << text;
        game.Get_GameZoneHandler().Load_From_File_And_Rebuild("bench.gzx");
        game.Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
    }

    qv_test::HeadlessGame world;
    // Bound to a member of world, so world must stay declared above it: members are initialised in
    // order of declaration.
    CXGameHandler& game = world.game;
};

FullGame& Full_Game() {
    static FullGame game;
    return game;
}

void Report(benchmark::State& state, std::size_t before, std::size_t items) {
    // The right side of the assignment is evaluated first, so the difference is taken before the
    // counter map allocates an entry for the new name. The library then divides it by the number
    // of iterations.
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["result"] = static_cast<double>(items);
}

// ---- List queries: the returned list is the one allocation ----

const qv::CXTileList& Human_Unit_Tiles() { return Full_Game().game.Get_VisionHandler().Get_HumanUnit_Tiles(); }

const qv::CXList<GOID>& Some_Units() {
    // Cut once to at most 20 of player 1's units and then shared, so that the queries that filter
    // a list do not pay for building their input on each call.
    static const qv::CXList<GOID> units = [] {
        qv::CXList<GOID> ids = Full_Game().game.Get_UnitList(1);
        ids.resize(std::min<std::size_t>(ids.size(), 20));
        return ids;
    }();
    return units;
}

struct SXListQuery {
    const char* name;
    std::size_t (*run)(const CXGameHandler&);
};

// The expression names the lambda's parameter g. The list is a local, so each call also pays for
// freeing it. A query that returned a reference would be copied here, and the copy would count as
// its allocation.
#define QV_LIST(name, expr) {name, [](const CXGameHandler& g) { const auto list = (expr); benchmark::DoNotOptimize(list.data()); return list.size(); }}

// Player 1 does most of the asking; the two visibility queries ask as player 0, for whom the
// vision was set up.
const SXListQuery kListQueries[] = {
    QV_LIST("BuildingList_All", g.Get_BuildingList_All()),
    QV_LIST("UnitList_All", g.Get_UnitList_All()),
    QV_LIST("BuildingList", g.Get_BuildingList(1)),
    QV_LIST("BuildingList_Not_Ruins", g.Get_BuildingList_Not_Ruins(1)),
    QV_LIST("BuildingList_Ruins", g.Get_BuildingList_Ruins(1)),
    QV_LIST("UnitList", g.Get_UnitList(1)),
    QV_LIST("UnitList_By_bgID", g.Get_UnitList_By_bgID(1, 3)),
    QV_LIST("Battlegroup_TilePosition", g.Get_List_By_Battlegroup_ID___TilePosition(1, 3)),
    QV_LIST("Battlegroup_ExistID", g.Get_List_By_Battlegroup_ID___ExistID(1)),
    QV_LIST("GameZone_Index_List", g.Get_GameZone_Index_List_By_Poid(1)),
    QV_LIST("All_Enemy_UnitList", g.Get_All_Enemy_UnitList(1, false, 0)),
    QV_LIST("All_Enemy_UnitList_Weak", g.Get_All_Enemy_UnitList(1, true, 10)),
    QV_LIST("All_Enemy_BuildingList", g.Get_All_Enemy_BuildingList(1)),
    QV_LIST("All_Enemy_Unguarded", g.Get_All_Enemy_Unguarded_BuildingList(1)),
    QV_LIST("All_Unguarded", g.Get_All_Unguarded_Building_ID(1)),
    QV_LIST("None_Inf_Garrison", g.Get_All_None_Inf_Garrison_Building_ID(1)),
    QV_LIST("Besieged", g.Get_All_Besieged_Building_ID(1)),
    QV_LIST("UnitList_In_GameZone", g.Get_UnitList_In_GameZone_By_Poid(1, 33)),
    QV_LIST("Enemy_UnitList_In_GameZone", g.Get_Enemy_UnitList_In_GameZone_By_Poid(1, 33)),
    QV_LIST("UnitList_All_In_Vision", g.Get_UnitList_All_In_Vision(0)),
    QV_LIST("TileList_UnitUnknownVisibility", g.Get_TileList_UnitUnknownVisibility(0, Human_Unit_Tiles(), 7.0f)),
    QV_LIST("Remove_UnitTypes", g.UnitID_List__Remove_UnitTypes(Some_Units(), true, false, false, false, false, false)),
    QV_LIST("UnitID_List_By_BG_ID", g.UnitID_List__Get_By_BG_ID(Some_Units(), 3)),
    QV_LIST("PlayerUnitsInfo", g.Get_PlayerUnitsInfo_Excluding_Garrisons(1).m_UnitIDs),
    QV_LIST("Enemy_PlayerUnitsInfo", g.Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(1, true).m_UnitIDs),
};

#undef QV_LIST

void Run_List_Query(benchmark::State& state, const SXListQuery& query) {
    const CXGameHandler& game = Full_Game().game;
    std::size_t items = 0;
    const std::size_t before = g_Allocations;
    for (auto _ : state) items = query.run(game);
    Report(state, before, items);
}

// ---- Area and yes/no queries: no allocation ----

struct SXAreaQuery {
    const char* name;
    std::size_t (*run)(const CXGameHandler&, const CXRowCol&, int steps);
};

// Yes/no answers are cast to 0 or 1 so that they add up like the counts. The last four entries
// ignore the step count.
const SXAreaQuery kAreaQueries[] = {
    {"Friendly_Units_In_Area", [](const CXGameHandler& g, const CXRowCol& t, int n) {
         return static_cast<std::size_t>(g.Get_Numof_Friendly_Units_In_Area(1, t, n, false));
     }},
    {"Enemy_Units_In_Area", [](const CXGameHandler& g, const CXRowCol& t, int n) {
         return static_cast<std::size_t>(g.Get_Numof_Enemy_Units_In_Area(1, t, n, false));
     }},
    {"Enemy_GameUnit_Close_By", [](const CXGameHandler& g, const CXRowCol& t, int n) {
         return static_cast<std::size_t>(g.Is_Enemy_GameUnit_Close_By(t, n, 1, true));
     }},
    {"Archer_Close_By", [](const CXGameHandler& g, const CXRowCol& t, int n) {
         return static_cast<std::size_t>(g.Is_Friendly_GameUnit_Of_Type_Archer_Close_By(t, 1, n));
     }},
    {"Healer_Close_By", [](const CXGameHandler& g, const CXRowCol& t, int n) {
         return static_cast<std::size_t>(g.Is_Friendly_GameUnit_Of_Type_Healer_Close_By(t, 1, n));
     }},
    {"Adjacent_To_Enemy", [](const CXGameHandler& g, const CXRowCol& t, int) {
         return static_cast<std::size_t>(g.Is_Tile_Adjacent_To_Enemy_GameUnit(t, 1));
     }},
    {"Adjacent_To_Friendly", [](const CXGameHandler& g, const CXRowCol& t, int) {
         return static_cast<std::size_t>(g.Is_Tile_Adjacent_To_Friendly_GameUnit(t, 1));
     }},
    {"Surrounded", [](const CXGameHandler& g, const CXRowCol& t, int) {
         return static_cast<std::size_t>(g.Is_Tile_Surrounded_By_GameUnits(t));
     }},
    {"Adjacent_Friendly_Building", [](const CXGameHandler& g, const CXRowCol& t, int) {
         GOID settlement = 0;
         return static_cast<std::size_t>(g.Get_Adjacent_Friendly_GameBuilding(t, 1, settlement, true));
     }},
};

void Run_Area_Query(benchmark::State& state, const SXAreaQuery& query) {
    const CXGameHandler& game = Full_Game().game;
    const int steps = static_cast<int>(state.range(0));
    // The stride of 37 shares no factor with the 3608 tiles, so every tile is visited once before
    // any repeats: (0, 0), (0, 37), (0, 74), (1, 29) and so on. Here the reported result is the
    // sum over all iterations, not the answer of one call.
    int cell = 0;
    std::size_t items = 0;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        const CXRowCol tile(cell / qv::C_TileTable_Cols, cell % qv::C_TileTable_Cols);
        items += query.run(game, tile, steps);
        cell = (cell + 37) % (qv::C_TileTable_Rows * qv::C_TileTable_Cols);
    }
    benchmark::DoNotOptimize(items);
    Report(state, before, items);
}

// Must stay below both tables, since the registered lambdas keep references to their elements. It
// also stands above the two benchmarks that change the shared game, so the queries are registered
// ahead of them.
const bool kRegistered = [] {
    for (const SXListQuery& query : kListQueries) {
        benchmark::RegisterBenchmark((std::string("BM_List_") + query.name).c_str(),
                                     [&query](benchmark::State& state) { Run_List_Query(state, query); });
    }
    for (const SXAreaQuery& query : kAreaQueries) {
        benchmark::RegisterBenchmark((std::string("BM_Area_") + query.name).c_str(),
                                     [&query](benchmark::State& state) { Run_Area_Query(state, query); })
            ->DenseRange(1, 3);
    }
    return true;
}();

// ---- Building a unit and the start of a turn ----

// A computer player's free build at a settlement with its garrison, vision update included; the
// built unit is released outside the timing.
void BM_Build_New_Unit(benchmark::State& state) {
    CXGameHandler& game = Full_Game().game;
    const GOID settlement = kBusyPlayerBuildings;  // player 1's, garrisoned
    const std::size_t before = g_Allocations;
    std::size_t built = 0;
    for (auto _ : state) {
        qv::CXGameUnit* pUnit = game.Build_New_Unit(1, settlement, 0, qv::E_BUILDUNIT__WHO___AI, true);
        state.PauseTiming();
        if (pUnit != nullptr) {
            ++built;
            // The new unit takes the single free slot, so without this release the next iteration
            // would have none. Pausing stops the clock but not g_Allocations: whatever the release
            // allocates is counted in allocs/call.
            game.Release_GameObject(pUnit->m_ID);
        }
        state.ResumeTiming();
    }
    Report(state, before, built);
}
BENCHMARK(BM_Build_New_Unit);

void BM_Update_Player_Start_Turn(benchmark::State& state) {
    CXGameHandler& game = Full_Game().game;
    std::size_t objects = 0;
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
        const qv::CXGameObject* pObject = game.Get_GameObject(id);
        if (pObject != nullptr && pObject->m_Owner == kBusyPlayer) ++objects;
    }
    const std::size_t before = g_Allocations;
    // Every iteration starts the turn again on the same game, so what one call changes is the next
    // call's input. The object count above is taken beforehand and stays out of both time and
    // allocations.
    for (auto _ : state) benchmark::DoNotOptimize(game.Update_Player_Start_Turn(kBusyPlayer));
    Report(state, before, objects);
}
BENCHMARK(BM_Update_Player_Start_Turn);

}  // namespace
