// A gameplay frame of the launched application on the generated resources, headless: the first
// campaign's first scenario on the application's game and map (shipped map, provinces, every
// object with its sprites, borders, minimap, the two bars), a unit of the human in movement
// mode with its markers and a few floating texts over the map.
//
// BM_Gameplay_Frame: the frame step (engine root, world-map handler, CAppSys::Update) and the
// software render of the whole scene into 800 x 480 (goal: 4 ms median); the median frame and
// the medians of its two parts are reported apart.
// BM_Gameplay_Update: CAppSys::Update alone on that game (goal: 0.2 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVWindowBuild.h"
#include "app/QVWindowLayout.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameHandler.h"
#include "game/SXCampaignTable.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"
#include "tests/support/scenario_start.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

AppDelegate& Delegate() {
    static AppDelegate* pDelegate = new AppDelegate();
    return *pDelegate;
}

// Launched once: the benchmark library calls the functions more than once.
const char* Start_Scenario() {
    static stage::LogCapture platformLog;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_gameplay_frame";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    stage::files().set_resource_root(std::string(IRONVAUNT_BUILD_DIR) + "/Resources/");
    if (!stage::files().set_writable_path(folder.string() + "/")) return "no writable folder";
    Delegate().on_launch();
    if (qv::APP.worldmapHexa001 == nullptr) return "no map node (build the resources first)";
    qv::CAppSys& app = qv::APP;
    app.m_HumanPlayer = 0;
    app.m_PlayerInTurn = 0;
    qv::rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&qv::ss4gameplay);
    qv_test::Use_Resource_Folder(std::filesystem::path(IRONVAUNT_BUILD_DIR) / "Resources");
    qv_test::ScenarioStart start(qv::root.GameHandler, *app.worldmapHexa001, app.m_HumanPlayer);
    if (start.Run(qv::kScenarioTable[0]) != qv_test::E_START_STEP::NONE) return "the scenario did not start";
    qv::CXGameHandler& game = qv::root.GameHandler;
    game.Get_VisionHandler().Set_Vision_Player(app.m_HumanPlayer, true);
    app.m_PlayerDisplay.Set_Player_Colors_For_Scenario(0, 0);
    app.m_PlayerDisplay.Set_Player_Names_For_Scenario(0, 0);
    app.m_IngameMinimap.Rebuild_GZ_Data();
    qv::root.GameZoneBorderHandler.Build_GFX();
    // The overlays: a unit of the human in movement mode, texts over it.
    for (qv::GOID id : game.Get_UnitList(qv::APP.m_HumanPlayer)) {
        const qv::CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit == nullptr) continue;
        qv::APP.Activate_Tile(pUnit->m_Tile, true, qv::CXPoint(0.0f, 0.0f));
        qv::APP.Enter_MovementMode(id);
        const qv::CXPoint at = qv::APP.worldmapHexa001->Get_Tile_Mid_Position_LUP(pUnit->m_Tile);
        qv::APP.Create_Battle_Text(qv::E_AI_BATTLE_TEXT___EXPERIENCE, at, "+12 xp");
        qv::APP.Create_Battle_Text(qv::E_AI_BATTLE_TEXT___ATTACKER_DAMAGE, at, "-3 hp");
        break;
    }
    if (!qv::APP.m_MovementMode) return "no unit of the human to select";
    // Between two actions only the two bars are open.
    if (!qv::win_S4_WMainTop.Is_Ready_To_Use()) qv::Build_Windows_ss4gameplay();
    for (const qv::SXLayoutWindow& row : qv::kLayoutWindows) {
        const bool bar = row.pWindow == &qv::win_S4_WMainTop || row.pWindow == &qv::win_S4_WMainBottom;
        if (row.screen == qv::E_LayoutScreen::ss4gameplay) row.pWindow->Set_Visible(bar);
    }
    stage::driver().step(kDt);
    return nullptr;
}

double Median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

const char* Started() {
    static const char* const pError = Start_Scenario();
    return pError;
}

void BM_Gameplay_Frame(benchmark::State& state) {
    const char* const pError = Started();
    if (pError != nullptr) {
        state.SkipWithError(pError);
        return;
    }
    stage::sdl::SoftwareTarget target(800, 480);
    stage::sdl::CanvasRenderer canvas(target.renderer(), false, target.surface());
    const stage::Scene& scene = *stage::driver().running_scene();
    std::vector<double> frames, updates, renders;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage::driver().step(kDt);
        const auto updated = std::chrono::steady_clock::now();
        canvas.render_tree(scene);
        SDL_RenderFlush(target.renderer());
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        updates.push_back(std::chrono::duration<double, std::micro>(updated - start).count());
        renders.push_back(std::chrono::duration<double, std::micro>(end - updated).count());
    }
    state.counters["frame_median_ms"] = Median(frames);
    state.counters["update_median_us"] = Median(updates);
    state.counters["render_median_us"] = Median(renders);
    state.counters["quads_filled"] = static_cast<double>(canvas.canvas().last_filled_quads());
    state.counters["sdl_calls"] = static_cast<double>(canvas.canvas().last_calls());
    const stage::DrawStats& drawn = canvas.last_list().stats();
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    state.counters["triangles_culled"] = static_cast<double>(drawn.triangles_culled);
    state.counters["vertices"] = static_cast<double>(canvas.last_list().vertices().size());
    // The last frame, to look at.
    stage::sdl::save_png(*target.surface(),
                         (std::filesystem::temp_directory_path() / "ironvaunt_bench_gameplay_frame.png").string());
}
BENCHMARK(BM_Gameplay_Frame)->Unit(benchmark::kMillisecond);

void BM_Gameplay_Update(benchmark::State& state) {
    const char* const pError = Started();
    if (pError != nullptr) {
        state.SkipWithError(pError);
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(qv::APP.Update(kDt));
}
BENCHMARK(BM_Gameplay_Update)->Unit(benchmark::kMicrosecond);

}  // namespace
