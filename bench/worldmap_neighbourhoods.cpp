// Time per call of the neighbourhood queries the rules ask most (pathfinding:
// ring of one; vision and the opponent: tiles within 2 and 3 steps and the hex
// areas), on the shipped 44 x 82 map, with the heap allocations per call.
#include <benchmark/benchmark.h>


#include "worldmap/CXWorldmapHexa2D.h"
#include "bench/support/allocation_counter.h"

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

// The map is built on the first call and then shared by all benchmarks here. The queries get it as
// const, so no run can change the map that the next one measures.
const qv::CXWorldmapHexa2D& Shipped_Map() {
    static qv::CXWorldmapHexa2D* map = [] {
        static qv::CXWorldmapHexa2D m;
        m.Setup(0, 0, 0, 0, 0, qv::CXSize(98, 98), qv::CXPoint(0, 0));
        m.Allocate_Memory(qv::CXRowsCols(44, 82));
        return &m;
    }();
    return *map;
}

// Walks every tile of the map in turn, edges included.
class CentreCycle {
public:
    // The index runs row by row: 81 gives (0, 81), 82 gives (1, 0), and after 3607, which is (43,
    // 81), it wraps to 0.
    CXRowCol Next() {
        const CXRowCol tile(m_Index / 82, m_Index % 82);
        m_Index = (m_Index + 1) % (44 * 82);
        return tile;
    }

private:
    int m_Index = 0;
};

// The query is a template parameter, so the lambda can be inlined and no type-erased call adds to
// the time measured.
template <typename Query>
void Run(benchmark::State& state, Query query, bool mustNotAllocate) {
    // Fetched before the counter is read, so that building the map on the first call is not
    // charged to the query.
    const qv::CXWorldmapHexa2D& map = Shipped_Map();
    CentreCycle centres;
    const std::size_t before = g_Allocations;
    for (auto _ : state) benchmark::DoNotOptimize(query(map, centres.Next()));
    // An average over all iterations: 500 allocations in 1,000 calls give 0.5. Even a single
    // allocation leaves it above zero, which is enough to fail a query that must not allocate.
    const double perCall = static_cast<double>(g_Allocations - before) / static_cast<double>(state.iterations());
    state.counters["heap_allocs_per_call"] = perCall;
    if (mustNotAllocate && perCall > 0.0) state.SkipWithError("the query allocated on the heap");
}

// The output list sits outside the timed loop and is captured by reference, so every call reuses
// the same storage and its construction is not timed.
void BM_Within_1_Step(benchmark::State& state) {
    qv::CXTileListFixed out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles(t, 1, out); }, true);
}
void BM_Within_2_Steps(benchmark::State& state) {
    qv::CXTileListFixed out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles(t, 2, out); }, true);
}
void BM_Within_3_Steps(benchmark::State& state) {
    qv::CXTileListFixed out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles(t, 3, out); }, true);
}
void BM_Ring_2(benchmark::State& state) {
    qv::CXTileListFixed out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles_One_Tile_Thick(t, 2, out); },
        true);
}
// As with the lists, one area object serves all calls of the run.
void BM_Area_3x3(benchmark::State& state) {
    qv::CXTileArea3x3 out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles_3x3(t, out); }, true);
}
void BM_Area_5x5(benchmark::State& state) {
    qv::CXTileArea5x5 out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles_5x5(t, out); }, true);
}
void BM_Area_7x7(benchmark::State& state) {
    qv::CXTileArea7x7 out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles_7x7(t, out); }, true);
}
void BM_Area_9x9(benchmark::State& state) {
    qv::CXTileArea9x9 out;
    Run(state, [&](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles_9x9(t, out); }, true);
}
void BM_Adjacency_With_Direction(benchmark::State& state) {
    Run(state,
        [](const auto& map, CXRowCol t) {
            // Set anew on each call, so no result carries over from the previous tile. At column
            // 81 the second tile has column 82, one past the map, so such pairs are timed too.
            qv::E_WOED_DIR dir = qv::E_WOED_DIR::N;
            return map.Is_Neighbour_Tiles(t, CXRowCol(t.row, t.col + 1), dir);
        },
        true);
}
// The list-returning form, for comparison: one allocation per call.
void BM_Within_2_Steps_As_TileList(benchmark::State& state) {
    // Only the size leaves the lambda; the list is destroyed inside the timed call, so freeing it
    // is part of the cost. Passing false reports the allocations without failing the run.
    Run(state, [](const auto& map, CXRowCol t) { return map.Get_Surrounding_Tiles(t, 2).size(); }, false);
}

}  // namespace

// No unit is set for these, so times appear in nanoseconds, the library's default.
BENCHMARK(BM_Within_1_Step);
BENCHMARK(BM_Within_2_Steps);
BENCHMARK(BM_Within_3_Steps);
BENCHMARK(BM_Ring_2);
BENCHMARK(BM_Area_3x3);
BENCHMARK(BM_Area_5x5);
BENCHMARK(BM_Area_7x7);
BENCHMARK(BM_Area_9x9);
BENCHMARK(BM_Adjacency_With_Direction);
BENCHMARK(BM_Within_2_Steps_As_TileList);
