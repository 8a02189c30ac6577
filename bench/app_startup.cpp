// The application on the generated resources, headless, in a fresh writable folder.
//
// BM_App_Startup_To_MainMenu: from the launch (the engine root's set-up and APP.Initialize) to
// the end of the frame, drawn offscreen, on which the main menu is active after a touch ended
// in the first frame; one launch per process, so scripts/bench-startup runs it ten times and
// reports the median and the peak resident memory (goals: 250 ms, 100 MiB).
//
// BM_App_Update_Gameplay: CAppSys::Update on the gameplay screen with a full game of 310
// objects (240 units, 70 settlements, six players) on a 44 x 82 land map, built through the
// rules' own game-state reader (goal: 0.2 ms median).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameHandler.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/input.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/support/headless_game.h"
#include "worldmap/QVGridLimits.h"

namespace {

using qv::CXRowCol;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;

double Peak_Resident_MiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh writable folder and the generated resources; the platform's lines are dropped.
bool Prepare_Folders(const char* pName) {
    static stage::LogCapture platformLog;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / pName;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    stage::files().set_resource_root(std::string(IRONVAUNT_BUILD_DIR) + "/Resources/");
    return stage::files().set_writable_path(folder.string() + "/");
}

AppDelegate& Delegate() {
    static AppDelegate* pDelegate = new AppDelegate();
    return *pDelegate;
}

void BM_App_Startup_To_MainMenu(benchmark::State& state) {
    for (auto _ : state) {
        if (!Prepare_Folders("ironvaunt_bench_app_startup")) {
            state.SkipWithError("no writable folder");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        Delegate().on_launch();
        stage::input().inject_touches_began({{1, {400.0f, 240.0f}}});
        stage::input().inject_touches_ended({{1, {400.0f, 240.0f}}});
        stage::driver().step(kDt);
        stage::sdl::SurfacePtr pFrame = stage::sdl::render_offscreen(*stage::driver().running_scene());
        const auto end = std::chrono::steady_clock::now();
        if (!qv::ss2mainmenu.Is_Active() || pFrame == nullptr) {
            state.SkipWithError("the main menu is not active after the first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["peak_MiB"] = Peak_Resident_MiB();
}
BENCHMARK(BM_App_Startup_To_MainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Land everywhere, then 310 objects written as game-state text and read back by the rules.
bool Build_Full_Game() {
    if (!qv_test::Fill_Map(*qv::APP.worldmapHexa001, {qv::C_TileTable_Rows, qv::C_TileTable_Cols})) return false;
    qv::CXGameHandler& game = qv::root.GameHandler;
    for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("Player", p == 0, p);
    for (int i = 0; i < kUnits; ++i) {
        game.Create_GameObject_Unit(i % 6, CXRowCol((i / 41) * 2, (i % 41) * 2), i % 2, true, i);
    }
    for (int i = 0; i < kBuildings; ++i) {
        game.Create_GameObject_Building(i % 6, CXRowCol(20 + (i / 35) * 3, (i % 35) * 2 + 1), 1 + i % 16, true,
                                        kUnits + i);
    }
    const qv::CXString text = game.Put_Current_GamestateData_Into_String("worldmap_c1_s1.mpx", 1);
    return game.Retrieve_GamestateData_From_String(text) && game.Build_Gamestate_From_Retrieved_GamestateData();
}

// Launched once: the benchmark library calls the function more than once.
const char* Launch_Full_Game() {
    if (!Prepare_Folders("ironvaunt_bench_app_update")) return "no writable folder";
    Delegate().on_launch();
    if (qv::APP.worldmapHexa001 == nullptr) return "no map node";
    if (!Build_Full_Game()) return "the full game was not read back";
    if (!qv::rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&qv::ss4gameplay)) return "no gameplay screen";
    qv::APP.m_HumanPlayer = 0;
    qv::APP.m_PlayerInTurn = 0;
    qv::root.AmbientSFXSystem.BaseGroup_Start();
    qv::root.GameHandler.Activate_GameObject(0, false);
    return nullptr;
}

void BM_App_Update_Gameplay(benchmark::State& state) {
    static const char* const pError = Launch_Full_Game();
    if (pError != nullptr) {
        state.SkipWithError(pError);
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(qv::APP.Update(kDt));
    state.counters["objects"] = kUnits + kBuildings;
}
BENCHMARK(BM_App_Update_Gameplay)->Unit(benchmark::kMicrosecond);

}  // namespace
