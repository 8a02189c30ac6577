// Time and heap allocations per call of the pathfinder's searches on a full 44 x 82 map with mixed
// terrain and 60 units: movable tiles, the steps to a far movable tile, whole-map long paths
// (four passes), whole-map searches that find no path (on this map and on an all-plain one) and
// this turn's steps toward a far tile. Only the returned list may allocate. Every case is timed a
// second time with the plain search of the tests, under the same name with the suffix _Plain, so
// that the two medians of one run give the ratio; the tests hold both to the same results.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/CXGPathfindHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "platform/AppGameLayer.h"
#include "stage/ref.h"
#include "bench/support/allocation_counter.h"
#include "tests/game/pathfind/reference_search.h"
#include "tests/support/headless_game.h"

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

constexpr qv::CXID kMapNode = 1;
constexpr int kUnits = 60;
constexpr qv::GOID kMover = 0;

// Forest and hill patches, river lines with a few roads, some mountains.
qv::CXwmTile Tile_At(const CXRowCol& at) {
    const int r = at.row;
    const int c = at.col;
    qv::CXwmTile tile;
    tile.m_Data.Set_Land(true);
    const int v = (r * 31 + c * 17) % 23;
    tile.m_Data.Set_Forrest(v == 1 || v == 2);
    tile.m_Data.Set_Hill(v == 3);
    tile.m_Data.Set_Mountain(v == 4 && c % 9 != 0);
    tile.m_Data.Set_River(c % 20 == 10);
    tile.m_Data.Set_Road(c % 20 == 10 && r % 8 == 0);
    return tile;
}

// Built once; the pathfinder's debug node needs the map layer.
struct PathGame {
    PathGame()
        : layer(stage::make<AppGameLayer>()),
          world({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_pathfind",
                 .tileAt = Tile_At,
                 .mapNode = kMapNode}) {
        pAppGameLayer = layer.get();
        for (qv::POID p = 0; p < 3; ++p) game.Create_GamePlayer("P", true, p);
        game.Create_GameObject_Unit(0, CXRowCol(22, 5), 0, true, kMover);
        for (int i = 1; i < kUnits; ++i) {
            const CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13 + 20) % qv::C_TileTable_Cols);
            game.Create_GameObject_Unit(i % 3, tile, 0, true, i);
        }
        path.Set_GameHandler(&game);
        path.Initialize();
    }

    stage::Ref<AppGameLayer> layer;
    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
    qv::CXGPathfindHandler path;
};

PathGame& Game() {
    static PathGame game;
    return game;
}

qv::CXGameUnit& Mover() { return *Game().game.Get_GameUnit_By_Index(kMover); }

pf_test::ReferenceSearch& Plain() {
    static pf_test::ReferenceSearch search(Game().world.map, Game().game);
    return search;
}

// A mountain far from the mover: never entered, so every pass runs to its limit.
CXRowCol No_Path_Goal() {
    for (int r = qv::C_TileTable_Rows - 1; r >= 0; --r) {
        for (int c = qv::C_TileTable_Cols - 1; c >= 0; --c) {
            if (Game().world.map.Is_Tile_Mountain(r, c)) return CXRowCol(r, c);
        }
    }
    return CXRowCol(0, 0);
}

// Argument 1 of the no-path cases: the map painted plain land but for the goal, for the run of
// one case only.
class PlainMapScope {
public:
    PlainMapScope(bool plain, const CXRowCol& goal) : m_Plain(plain) {
        if (!m_Plain) return;
        qv::CXwmTile land;
        land.m_Data.Set_Land(true);
        qv::CXwmTile mountain = land;
        mountain.m_Data.Set_Mountain(true);
        for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
            for (int c = 0; c < qv::C_TileTable_Cols; ++c) Game().world.map.Set_Tile(r, c, CXRowCol(r, c) == goal ? mountain : land);
        }
    }
    ~PlainMapScope() {
        if (!m_Plain) return;
        for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
            for (int c = 0; c < qv::C_TileTable_Cols; ++c) Game().world.map.Set_Tile(r, c, Tile_At(CXRowCol(r, c)));
        }
    }
    PlainMapScope(const PlainMapScope&) = delete;
    PlainMapScope& operator=(const PlainMapScope&) = delete;

private:
    bool m_Plain;
};

void Set_Move_Points(int movePoints) {
    Game().game.Get_GameUnit_By_Index(kMover)->m_MovePoints = static_cast<std::uint8_t>(movePoints);
}

void Report(benchmark::State& state, std::size_t before, std::size_t items) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["result"] = static_cast<double>(items);
}

std::size_t Result_Size(const qv::CXTileList& tiles) { return tiles.size(); }
std::size_t Result_Size(const qv::CPathFindReturnData& way) { return way.m_Path.size(); }

// One call per iteration; the counters say what it allocated and how long its list was.
template <typename Call>
void Time_Calls(benchmark::State& state, const Call& call) {
    std::size_t items = 0;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        const auto result = call();
        items = Result_Size(result);
        benchmark::DoNotOptimize(&result);
    }
    Report(state, before, items);
}

const CXRowCol kFrom(22, 5);
const CXRowCol kFarTile(5, 78);

CXRowCol Goal_Of(const benchmark::State& state) {
    return CXRowCol(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_Movable_Tiles(benchmark::State& state) {
    Set_Move_Points(static_cast<int>(state.range(0)));
    Time_Calls(state, [] { return Game().path.F1__Get_Movable_Tiles(kMover, kMapNode); });
}
BENCHMARK(BM_Movable_Tiles)->Arg(8)->Arg(24);

void BM_Movable_Tiles_Plain(benchmark::State& state) {
    Set_Move_Points(static_cast<int>(state.range(0)));
    Time_Calls(state, [] { return Plain().Movable_Tiles(Mover()); });
}
BENCHMARK(BM_Movable_Tiles_Plain)->Arg(8)->Arg(24);

void BM_Steps_To_Movable_Tile(benchmark::State& state) {
    Set_Move_Points(24);
    const CXRowCol target = Game().path.F1__Get_Movable_Tiles(kMover, kMapNode).back();
    Time_Calls(state, [&] { return Game().path.F1__Build__From_Movable_Tiles(kMover, target, kMapNode); });
}
BENCHMARK(BM_Steps_To_Movable_Tile);

void BM_Steps_To_Movable_Tile_Plain(benchmark::State& state) {
    Set_Move_Points(24);
    const CXRowCol target = Plain().Movable_Tiles(Mover()).back();
    Time_Calls(state, [&] { return Plain().Steps_To_Movable(Mover(), target); });
}
BENCHMARK(BM_Steps_To_Movable_Tile_Plain);

void BM_Whole_Map_Long_Path(benchmark::State& state) {
    const CXRowCol to = Goal_Of(state);
    Time_Calls(state, [&] { return Game().path.F2__Build_Entire_Shortest_Path(0, 9999, kMapNode, kFrom, to, false); });
}
BENCHMARK(BM_Whole_Map_Long_Path)->Args({20, 40})->Args({5, 78})->Args({40, 75});

void BM_Whole_Map_Long_Path_Plain(benchmark::State& state) {
    const CXRowCol to = Goal_Of(state);
    Time_Calls(state, [&] { return Plain().Long_Path(0, 9999, kFrom, to, false); });
}
BENCHMARK(BM_Whole_Map_Long_Path_Plain)->Args({20, 40})->Args({5, 78})->Args({40, 75});

// Argument 0: this map; 1: all plain land.
void BM_Whole_Map_No_Path(benchmark::State& state) {
    const CXRowCol goal = No_Path_Goal();
    const PlainMapScope scope(state.range(0) == 1, goal);
    Time_Calls(state, [&] { return Game().path.F2__Build_Entire_Shortest_Path(0, 9999, kMapNode, kFrom, goal, false); });
}
BENCHMARK(BM_Whole_Map_No_Path)->Arg(0)->Arg(1);

void BM_Whole_Map_No_Path_Plain(benchmark::State& state) {
    const CXRowCol goal = No_Path_Goal();
    const PlainMapScope scope(state.range(0) == 1, goal);
    Time_Calls(state, [&] { return Plain().Long_Path(0, 9999, kFrom, goal, false); });
}
BENCHMARK(BM_Whole_Map_No_Path_Plain)->Arg(0)->Arg(1);

void BM_This_Turn_Toward_Far_Tile(benchmark::State& state) {
    Set_Move_Points(8);
    Time_Calls(state, [] { return Game().path.F3__Build__From_Movable_Tiles_And_F2(kMover, kFarTile, kMapNode, false); });
}
BENCHMARK(BM_This_Turn_Toward_Far_Tile);

void BM_This_Turn_Toward_Far_Tile_Plain(benchmark::State& state) {
    Set_Move_Points(8);
    Time_Calls(state, [] { return Plain().This_Turn_Toward(Mover(), kFarTile, false); });
}
BENCHMARK(BM_This_Turn_Toward_Far_Tile_Plain);

}  // namespace
