// Time per frame of the game handler's Update: the object tile lookup rebuilt from a full table
// of 310 objects (240 units, 70 settlements) on the shipped 44 x 82 map, with the heap
// allocations per frame (there should be none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/CXAppDefineProvider.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/single_map_hooks.h"

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

constexpr qv::CXID kMapNode = 1;
constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;

using BenchHooks = bench_support::SingleMapHooks;

// A full game, built once; it lives until the process ends.
struct FullGame {
    FullGame() : hooks(map, kMapNode) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_game_handler";
        std::filesystem::create_directories(folder);
        stage::files().set_writable_path(folder.string() + "/");
        qv::rootGame.Setup();
        map.Setup(0, 0, 0, 0, 0, qv::CXSize(98, 98), qv::CXPoint(0, 0));
        map.Allocate_Memory(qv::CXRowsCols(qv::C_TileTable_Rows, qv::C_TileTable_Cols));
        qv::CXwmTile land;
        land.m_Data.Set_Land(true);
        for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
            for (int c = 0; c < qv::C_TileTable_Cols; ++c) map.Set_Tile(r, c, land);
        }
        provider.Initialize();
        types.Initialize();
        provider.Build_UnitTypes(types);
        provider.Build_BuildingTypes(types);
        game.Set_AppHooks(&hooks);
        game.Set_GameObjectTypeHandler(&types);
        game.Initialize(kMapNode);
        for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("P", true, p);
        // Spread over the whole grid so that the rebuild touches cells all over the table.
        for (int i = 0; i < kUnits; ++i) {
            const CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13) % qv::C_TileTable_Cols);
            game.Create_GameObject_Unit(i % 6, tile, 0, true, i);
        }
        for (int i = 0; i < kBuildings; ++i) {
            const CXRowCol tile((i * 5 + 3) % qv::C_TileTable_Rows, (i * 11 + 1) % qv::C_TileTable_Cols);
            game.Create_GameObject_Building(i % 6, tile, 1, true, kUnits + i);
        }
    }

    qv::CXWorldmapHexa2D map;
    BenchHooks hooks;
    qv::CXAppDefineProvider provider;
    qv::CXGameObjectTypeHandler types;
    qv::CXGameHandler game;
};

FullGame& Full_Game() {
    static FullGame game;
    return game;
}

int Count_Objects(const qv::CXGameHandler& game) {
    int count = 0;
    for (qv::GOID id = 0; id < qv::C_Max_GameObjects; ++id) count += game.Get_GameObject(id) != nullptr ? 1 : 0;
    return count;
}

void BM_GameHandler_Update(benchmark::State& state) {
    qv::CXGameHandler& game = Full_Game().game;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Update(1.0f / 60.0f));
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = Count_Objects(game);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameHandler_Update);

}  // namespace
