// Vision on a full game: 310 objects (240 units, 70 settlements) of six players on the shipped
// 44 x 82 map with one tile in six a mountain. A player update (walk of the object table, the
// shadowed ranges, the grid compare, the human's tile lists) must not allocate. The whole
// recomputation and the range queries are timed a second time with the plain scan of the tests,
// under the same name with the suffix _Plain; the tests hold both to the same tiles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "bench/support/allocation_counter.h"
#include "tests/game/vision/reference_vision.h"
#include "tests/support/headless_game.h"

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;
constexpr int kPlayers = 6;

// Unit types of vision range 1..4 beside the shipped ones.
int Define_Range_Types(qv::CXGameObjectTypeHandler& types) {
    int id = 0;
    while (types.Get_GameUnitType_Pointer_By_ID(id) != nullptr) ++id;
    for (int range = 1; range <= 4; ++range) {
        qv::CXGameUnitType type;
        type.m_VisionRange = range;
        types.Define_GameUnitType(id + range - 1, type);
    }
    return id;
}

// One tile in six a mountain, drawn in row order from a fixed seed.
qv_test::TileRule Mountains() {
    auto random = std::make_shared<std::mt19937>(11u);
    return [random](const CXRowCol&) {
        std::bernoulli_distribution mountain(1.0 / 6.0);
        qv::CXwmTile tile;
        tile.m_Data.Set_Land(true);
        tile.m_Data.Set_Mountain(mountain(*random));
        return tile;
    };
}

// Built once; it lives until the process ends.
struct FullGame {
    FullGame()
        : world({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_game_vision",
                 .tileAt = Mountains(),
                 .human = 0}) {
        const int firstRangeType = Define_Range_Types(world.types);
        for (qv::POID p = 0; p < kPlayers; ++p) game.Create_GamePlayer("P", true, p);
        for (int i = 0; i < kUnits; ++i) {
            const CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13) % qv::C_TileTable_Cols);
            game.Create_GameObject_Unit(i % kPlayers, tile, firstRangeType + i % 4, true, i);
        }
        for (int i = 0; i < kBuildings; ++i) {
            const CXRowCol tile((i * 5 + 3) % qv::C_TileTable_Rows, (i * 11 + 1) % qv::C_TileTable_Cols);
            game.Create_GameObject_Building(i % kPlayers, tile, 1, true, kUnits + i);
        }
        game.Get_VisionHandler().Set_Vision_Player(0, true);
        // A human unit that walks back and forth between two free tiles.
        for (qv::GOID id = 0; id < kUnits; id += kPlayers) {
            const qv::CXGameObject* pUnit = game.Get_GameObject(id);
            if (pUnit == nullptr) continue;
            const CXRowCol next(pUnit->m_Tile.row, pUnit->m_Tile.col + 1);
            if (game.Can_Place_Unit_At_Tile(next)) {
                walker = id;
                walkTiles[0] = pUnit->m_Tile;
                walkTiles[1] = next;
                break;
            }
        }
    }

    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
    qv::GOID walker = 0;
    CXRowCol walkTiles[2];
};

FullGame& Full_Game() {
    static FullGame game;
    return game;
}

void Report_Allocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
}

// One player's recomputation with nothing changed (the grid compare finds no difference).
void BM_Vision_Update_Player(benchmark::State& state) {
    qv::CXwmVisionHandler& vision = Full_Game().game.Get_VisionHandler();
    qv::POID player = 0;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vision.Update_Player_Vision(player));
        player = (player + 1) % kPlayers;
    }
    Report_Allocations(state, before);
}
BENCHMARK(BM_Vision_Update_Player);

// A human unit moves one tile: the move, its recomputation and the pushes of the changed tiles.
void BM_Vision_Human_Unit_Move(benchmark::State& state) {
    FullGame& full = Full_Game();
    int side = 1;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(full.game.Move_GameObject_To_Tile(full.walker, full.walkTiles[side], true, false));
        side = 1 - side;
    }
    Report_Allocations(state, before);
}
BENCHMARK(BM_Vision_Human_Unit_Move);

// Every grid from scratch, as at a scenario start.
void BM_Vision_Recalculate_All(benchmark::State& state) {
    qv::CXwmVisionHandler& vision = Full_Game().game.Get_VisionHandler();
    const std::size_t before = g_Allocations;
    for (auto _ : state) benchmark::DoNotOptimize(vision.Recalculate_All_Player_Vision());
    Report_Allocations(state, before);
}
BENCHMARK(BM_Vision_Recalculate_All);

void BM_Vision_Recalculate_All_Plain(benchmark::State& state) {
    FullGame& full = Full_Game();
    for (auto _ : state) {
        for (qv::POID p = 0; p < kPlayers; ++p) {
            benchmark::DoNotOptimize(vision_test::Reference_Grid(full.world.map, full.game, full.world.types, p, false));
        }
    }
}
BENCHMARK(BM_Vision_Recalculate_All_Plain);

// The public range query of one tile; its result list is the one allocation.
void BM_Vision_GameObject_Vision(benchmark::State& state) {
    qv::CXwmVisionHandler& vision = Full_Game().game.Get_VisionHandler();
    const int range = static_cast<int>(state.range(0));
    int cell = 0;
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        const CXRowCol tile(cell / qv::C_TileTable_Cols, cell % qv::C_TileTable_Cols);
        benchmark::DoNotOptimize(vision.Get_GameObject_Vision(tile, range));
        cell = (cell + 37) % (qv::C_TileTable_Rows * qv::C_TileTable_Cols);
    }
    Report_Allocations(state, before);
}
BENCHMARK(BM_Vision_GameObject_Vision)->DenseRange(1, 4);

void BM_Vision_GameObject_Vision_Plain(benchmark::State& state) {
    const qv::CXWorldmapHexa2D& map = Full_Game().world.map;
    const int range = static_cast<int>(state.range(0));
    int cell = 0;
    for (auto _ : state) {
        const CXRowCol tile(cell / qv::C_TileTable_Cols, cell % qv::C_TileTable_Cols);
        benchmark::DoNotOptimize(vision_test::Reference_Vision(map, tile, range));
        cell = (cell + 37) % (qv::C_TileTable_Rows * qv::C_TileTable_Cols);
    }
}
BENCHMARK(BM_Vision_GameObject_Vision_Plain)->DenseRange(1, 4);

}  // namespace
