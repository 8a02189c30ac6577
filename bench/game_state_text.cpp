// Time to write and read the game-state text of a full game: 310 objects (240 units with tasks
// and battle groups, 70 named settlements) of six players on the shipped 44 x 82 map. Reading
// includes releasing the game before and the game-event lines that creation writes. Saving the
// text to a file (written whole beside it, then moved over the old one) is timed apart, and so
// is the settings store's flush of the autosave text at the end of a game turn: the round trip
// is the end of turn's text and the continue's read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "stage/files.h"
#include "stage/settings.h"
#include "tests/support/headless_game.h"

namespace {

using qv::CXRowCol;

constexpr int kPlayers = 6;
constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;
constexpr const char* kMapName = "worldmap_c1_s1.mpx";

// A full game, built once; it lives until the process ends.
struct FullGame {
    FullGame()
        : world({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_game_state_text",
                 .diplomacyModule = true}) {
        Build_Game();
        text = game.Put_Current_GamestateData_Into_String(kMapName, game.Get_Turn()).Get_Std_String();
    }

    void Build_Game() {
        game.Set_Turn(42);
        for (qv::POID p = 0; p < kPlayers; ++p) {
            qv::CXGamePlayer* pPlayer = game.Create_GamePlayer("Player", true, p);
            pPlayer->m_Gold = 1000 + p * 37;
            pPlayer->m_UnitBuildIndex = p;
        }
        game.Get_DiplomacyHandler().Set_Diplomatic_Status(1, 2, qv::E_DIPLOMACY_STATUS___WAR, false);
        for (int i = 0; i < kUnits; ++i) {
            const CXRowCol tile((i / 41) * 2, (i % 41) * 2);
            qv::CXGameUnit* pUnit = game.Create_GameObject_Unit(i % kPlayers, tile, i % 2, true, i);
            pUnit->Set_Experiance(100 + i * 7);
            pUnit->m_aiTask = {5, 2, i, 0, tile.row + 1, tile.col};
            pUnit->m_bgInGroup = i % 3 == 0;
            pUnit->m_bgID = i % 64;
        }
        for (int i = 0; i < kBuildings; ++i) {
            const CXRowCol tile(20 + (i / 35) * 3, (i % 35) * 2 + 1);
            qv::CXGameBuilding* pBuilding = game.Create_GameObject_Building(i % kPlayers, tile, 1 + i % 16, true, kUnits + i);
            pBuilding->m_Name = "Settlement";
        }
    }

    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
    std::string text;
};

FullGame& Full_Game() {
    static FullGame* pGame = new FullGame();
    return *pGame;
}

int Count_Objects(const qv::CXGameHandler& game) {
    int count = 0;
    for (qv::GOID id = 0; id < qv::C_Max_GameObjects; ++id) count += game.Get_GameObject(id) != nullptr ? 1 : 0;
    return count;
}

bool Read(qv::CXGameHandler& game, const qv::CXString& text) {
    return game.Retrieve_GamestateData_From_String(text) && game.Build_Gamestate_From_Retrieved_GamestateData();
}

void BM_GamestateText_Write(benchmark::State& state) {
    qv::CXGameHandler& game = Full_Game().game;
    for (auto _ : state) benchmark::DoNotOptimize(game.Put_Current_GamestateData_Into_String(kMapName, 42));
    state.counters["objects"] = Count_Objects(game);
    state.counters["bytes"] = static_cast<double>(Full_Game().text.size());
}
BENCHMARK(BM_GamestateText_Write)->Unit(benchmark::kMicrosecond);

void BM_GamestateText_Read(benchmark::State& state) {
    qv::CXGameHandler& game = Full_Game().game;
    const qv::CXString text(Full_Game().text);
    for (auto _ : state) benchmark::DoNotOptimize(Read(game, text));
    state.counters["objects"] = Count_Objects(game);
}
BENCHMARK(BM_GamestateText_Read)->Unit(benchmark::kMicrosecond);

void BM_GamestateText_RoundTrip(benchmark::State& state) {
    qv::CXGameHandler& game = Full_Game().game;
    bool identical = true;
    for (auto _ : state) {
        const qv::CXString text = game.Put_Current_GamestateData_Into_String(kMapName, game.Get_Turn());
        benchmark::DoNotOptimize(Read(game, text));
        identical = identical && text.Get_Std_String() == Full_Game().text;
    }
    state.counters["objects"] = Count_Objects(game);
    state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(BM_GamestateText_RoundTrip)->Unit(benchmark::kMicrosecond);

void BM_GamestateText_Save_File(benchmark::State& state) {
    qv::CXGameHandler& game = Full_Game().game;
    bool saved = true;
    for (auto _ : state) saved = game.Save_Current_GamestateData_To_File("bench_autosave.stx", kMapName, 42) && saved;
    state.counters["saved"] = saved ? 1 : 0;
}
BENCHMARK(BM_GamestateText_Save_File)->Unit(benchmark::kMicrosecond);

// The file part of the save alone: the text as the save writes it, without building it.
void BM_GamestateText_Atomic_File_Write(benchmark::State& state) {
    const std::string& text = Full_Game().text;
    const std::string path = stage::files().writable_path() + "bench_autosave.stx";
    bool written = true;
    for (auto _ : state) written = stage::write_file_atomically(path, text) && written;
    state.counters["written"] = written ? 1 : 0;
}
BENCHMARK(BM_GamestateText_Atomic_File_Write)->Unit(benchmark::kMicrosecond);

// What the end of a game turn adds to the text: the store takes it as autosave and flushes.
void BM_GamestateText_Autosave_Store_Flush(benchmark::State& state) {
    const std::string& text = Full_Game().text;
    stage::SettingsStore& store = stage::settings();
    bool flushed = true;
    for (auto _ : state) {
        store.set("autosave", text);
        flushed = store.flush() && flushed;
    }
    state.counters["flushed"] = flushed ? 1 : 0;
}
BENCHMARK(BM_GamestateText_Autosave_Store_Flush)->Unit(benchmark::kMicrosecond);

}  // namespace
