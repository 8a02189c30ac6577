// Map editing on a 44 x 82 map as the content tool runs it at build time,
// headless with the real renderer on generated sheets: painting every tile
// once with a seeded plan of our terrain definitions, and the full
// recalculation of the painted map (outline included).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/launched_map.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "worldmap/QVTerrainDefinitions.h"

namespace {

constexpr int kRows = 44;
constexpr int kCols = 82;

// Rows of our terrain table, a third of them sea.
constexpr int kPlan[] = {0, 0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 8, 9, 9};
constexpr int kNumPlan = static_cast<int>(sizeof(kPlan) / sizeof(kPlan[0]));

struct EditWorld {
    bench_support::LaunchedMapProgram program{"ironvaunt_bench_edit"};
    qv::CXWorldmapNode* pNode = nullptr;
    std::vector<int> plan;
    bool ready = false;

    EditWorld() {
        if (!program.launched) return;
        pNode = program.Create_Node();
        if (pNode == nullptr || !qv::Define_Terrain_Table_Definitions(*pNode)) return;
        qv::RandomNumberGenerator.Set_Seed(24);
        if (!pNode->Build_As_Ocean(qv::CXRowsCols(kRows, kCols))) return;
        for (int i = 0; i < kRows * kCols; ++i) plan.push_back(kPlan[qv::RandomNumberGenerator.Get_Random_Int(0, kNumPlan - 1)]);
        ready = true;
    }

    void Paint_Every_Tile() {
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                pNode->Set_Defined_Object_At_Tile(qv::CXRowCol(row, col), plan[static_cast<std::size_t>(row * kCols + col)]);
            }
        }
    }
};

void BM_Paint_Every_Tile(benchmark::State& state) {
    EditWorld world;
    if (!world.ready) {
        state.SkipWithError("the map could not be built");
        return;
    }
    for (auto _ : state) world.Paint_Every_Tile();
}

void BM_Recalculations_On_Map(benchmark::State& state) {
    EditWorld world;
    if (!world.ready) {
        state.SkipWithError("the map could not be built");
        return;
    }
    world.Paint_Every_Tile();
    for (auto _ : state) world.pNode->Recalculations_On_Map();
}

}  // namespace

BENCHMARK(BM_Paint_Every_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalculations_On_Map)->Unit(benchmark::kMillisecond);
