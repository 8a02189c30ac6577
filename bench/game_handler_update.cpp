// Time per frame of the game handler's Update: the object tile lookup rebuilt from a full table
// of 310 objects (240 units, 70 settlements) on the shipped 44 x 82 map, with the heap
// allocations per frame (there should be none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/CXGameHandler.h"
#include "bench/support/allocation_counter.h"
#include "tests/support/headless_game.h"

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;

// A full game, built once; it lives until the process ends.
struct FullGame {
    FullGame() : world({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_game_handler"}) {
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

    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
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
