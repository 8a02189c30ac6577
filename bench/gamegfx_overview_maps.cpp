// The overview maps in a full game of 310 objects (240 units, all in vision, and 70 settlements)
// on the shipped 44 x 82 map, on a headless engine with small pictures written here: the
// minimap's per-frame update (part of the gameplay update budget; no allocation once its dots
// exist) and the scenario map's build when a window shows it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXIngameScenarioMap.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/ref.h"
#include "stage/sprite_frames.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "bench/support/allocation_counter.h"
#include "tests/support/headless_game.h"

using bench_support::g_Allocations;

namespace {

using qv::CXPoint;
using qv::CXRowCol;
using qv::CXSize;

// Used for the game's Initialize call and for the hooks' map node id, which have to name the same
// node.
constexpr qv::CXID kMapNode = 1;

// The game receives a pointer to the display member, so the hooks must live as long as the game.
// Its player colours are set in Build_Game before the maps are initialized.
class OverviewHooks : public qv_test::HeadlessHooks {
public:
    qv::SGamePlay_ss4_Data Get_GamePlay_Data() const override { return {0, 0, 0}; }
    const qv::CXAppPlayerDisplayData* Get_Player_Display_Data() const override { return &display; }
    qv::CXAppPlayerDisplayData display;
};

// Both calls report success without doing anything, so the engine can launch without application
// work.
class IdleApplication : public qv::CXApplication {
public:
    bool Initialize() override { return true; }
    bool Update(float) override { return true; }
};

constexpr int kUnits = 240;
constexpr int kBuildings = qv::C_Max_GameObjects - kUnits;

// Six players with 240 units and 70 settlements spread over the whole 44 x 82 grid.
void Add_Full_Object_Table(qv::CXGameHandler& game) {
    // Players come first because the objects below name owners 0 to 5.
    for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("P", true, p);
    for (int i = 0; i < kUnits; ++i) {
        // The row and column pattern repeats after 1804 steps, so the 240 units get different
        // tiles. Unit 41 goes to row 287 % 44 = 23 and column 533 % 82 = 41 and belongs to player
        // 5.
        const CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13) % qv::C_TileTable_Cols);
        game.Create_GameObject_Unit(i % 6, tile, 0, true, i);
    }
    for (int i = 0; i < kBuildings; ++i) {
        const CXRowCol tile((i * 5 + 3) % qv::C_TileTable_Rows, (i * 11 + 1) % qv::C_TileTable_Cols);
        // Settlement ids continue behind the units: the last, i = 69, gets id 309 at row 40 and
        // column 22, the final slot of the table.
        game.Create_GameObject_Building(i % 6, tile, 1, true, kUnits + i);
    }
}

void Write_Png(const std::filesystem::path& path, int width, int height) {
    // The value fills alpha as well, so the pictures are light grey and slightly see-through: 200
    // of 255, about 78 percent.
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
    stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
}

void Write_Text(const std::filesystem::path& path, const std::string& text) {
    // Binary mode writes the line ends exactly as they stand in the text.
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    if (pFile == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), pFile);
    std::fclose(pFile);
}

// Registers a picture already written to disk, with its cells in one row from the left edge. The
// info sheet's 12 cells of 8 x 8 use up its 96 x 8 picture. With cells = 0 the list stays empty,
// as for the frame picture.
qv::CXID Register(const std::string& name, int cellWidth, int cellHeight, int cells) {
    qv::CXRectList list;
    for (int i = 0; i < cells; ++i) {
        list.Add_Child(qv::CXRect(static_cast<float>(i * cellWidth), 0.0f, static_cast<float>(cellWidth),
                                  static_cast<float>(cellHeight)));
    }
    qv::CXID id = -1;
    qv::rootInternal.Get_TextureHandler().Create_Texture(id, name, list);
    return id;
}

// Built once; it lives until the process ends.
struct OverviewGame {
    OverviewGame() {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_overview_maps";
        std::filesystem::create_directories(folder);
        stage::files().set_writable_path(folder.string() + "/");
        // The pictures are written before the atlas and the textures below are registered by name.
        Write_Pictures(folder);
        qv::ZorvekRun(&application);
        delegate.on_launch();
        stage::sprite_frames().add_atlas("gz_bench.plist");
        // One cell covers the whole picture, and its 114 x 82 is the size later passed to both
        // maps as their map size.
        const qv::CXID mapSheet = Register("ovmap_bench.png", 114, 82, 1);
        const qv::CXID infoSheet = Register("game_info_001.png", 8, 8, 12);
        const qv::CXID frame = Register("frame_bench.png", 0, 0, 0);
        // The minimap is given the game afterwards, when players, objects and vision are complete.
        Build_Game();
        minimap.Set_GameHandler(&game);
        minimap.Initialize(CXPoint(736.0f, 0.0f), CXSize(64.0f, 64.0f), infoSheet, frame, frame, mapSheet, 0);
        minimap.Set_Updated_Data(0, CXSize(114.0f, 82.0f));
        minimap.Rebuild_GZ_Data();
        minimap.Set_Visible(true);
        // One update ahead of the measurement creates the dots, so that BM_Minimap_Update counts a
        // running frame and not the first one.
        minimap.Update(1.0f / 60.0f);
        scenarioMap.Set_GameHandler(&game);
        // The scenario map works with the minimap, so it is linked after the minimap has its data.
        scenarioMap.Set_Minimap(&minimap);
        scenarioMap.Initialize(CXPoint(20.0f, 20.0f), CXSize(217.6f, 217.6f), mapSheet, 0, infoSheet);
        scenarioMap.Set_Updated_Data(0, CXSize(114.0f, 82.0f));
        // Frees what the setup released, so that this cost does not fall into the first measured
        // showing.
        stage::drain_pending_releases();
    }

    static void Write_Pictures(const std::filesystem::path& folder) {
        Write_Png(folder / "ovmap_bench.png", 114, 82);
        Write_Png(folder / "ovmap_water.png", 114, 82);
        Write_Png(folder / "game_info_001.png", 96, 8);
        Write_Png(folder / "frame_bench.png", 8, 128);
        Write_Png(folder / "gz_bench.png", 120, 84);
        // The atlas text places 70 frames of 12 x 12 in rows of ten, numbered from 1. Index 23
        // becomes gz_24.png at x = 36, y = 24; index 69 ends at 120, 84, the exact size of
        // gz_bench.png.
        std::string plist = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        for (int i = 0; i < 70; ++i) {
            plist += "<key>gz_" + std::to_string(i + 1) + ".png</key><dict><key>rect</key><string>{{" +
                     std::to_string((i % 10) * 12) + "," + std::to_string((i / 10) * 12) + "},{12,12}}</string></dict>\n";
        }
        Write_Text(folder / "gz_bench.plist", plist + "</dict>\n</dict>\n</plist>\n");
    }

    void Build_Game() {
        qv_test::Build_Map(map, qv::CXRowsCols(qv::C_TileTable_Rows, qv::C_TileTable_Cols), qv_test::Land_Tile,
                           CXSize(16, 16));
        // The map takes ownership of the renderer, which is attached before the camera is
        // positioned.
        map.Attach_Renderer(std::make_unique<qv::CXWorldmap2DRendererHexa>());
        map.Set_Camera_Position(CXPoint(494.0f, 300.0f));
        hooks.display.Set_Player_Colors_For_Scenario(0, 0);
        hooks.m_pMap = &map;
        hooks.m_MapNodeID = kMapNode;
        hooks.m_Human = 0;
        qv_test::Load_Shipped_Types(types);
        // As with the types, the hooks are set before Initialize, and the map they point to is
        // already built by then.
        game.Set_AppHooks(&hooks);
        game.Set_GameObjectTypeHandler(&types);
        game.Initialize(kMapNode);
        Add_Full_Object_Table(game);
        // Done after the objects exist. Without it, player 0's vision would decide which foreign
        // units the minimap shows, and the dot count would fall.
        game.Get_VisionHandler().Enable_All_In_Vision();
    }

    // The game is given the addresses of hooks and types, and both overview maps that of the game,
    // so the pointed-to members are declared first.
    IdleApplication application;
    AppDelegate delegate;
    qv::CXWorldmapHexa2D map;
    OverviewHooks hooks;
    qv::CXGameObjectTypeHandler types;
    qv::CXGameHandler game;
    qv::CXIngameMinimap minimap;
    qv::CXIngameScenarioMap scenarioMap;
};

OverviewGame& Overview_Game() {
    static OverviewGame* pGame = new OverviewGame();  // never torn down: the engine outlives main
    return *pGame;
}

void BM_Minimap_Update(benchmark::State& state) {
    qv::CXIngameMinimap& minimap = Overview_Game().minimap;
    // Read after Overview_Game has returned, so the allocations of the setup are not charged to
    // the frames.
    const std::size_t before = g_Allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(minimap.Update(1.0f / 60.0f));
        benchmark::ClobberMemory();
    }
    // Reported so that a run shows how many dots the timing stands for; a change in this number
    // makes timings hard to compare.
    state.counters["dots"] = minimap.Get_Numof_Dots_Shown();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Minimap_Update);

// Each iteration is a complete showing: the event rebuilds the markers, and the drain then frees
// those of the showing before. Leaving the drain out would let released markers pile up and keep
// their cost out of the time.
void BM_ScenarioMap_On_Show_Event(benchmark::State& state) {
    OverviewGame& overview = Overview_Game();
    for (auto _ : state) {
        overview.scenarioMap.On_Show_Event(CXPoint(10.0f, 10.0f), overview.minimap.Get_Viewport_Rect(), 0.9f);
        // The markers of the previous showing go with the end of the frame.
        stage::drain_pending_releases();
    }
    // Counts the markers of the last showing, outside the timed loop.
    state.counters["markers"] = static_cast<double>(overview.scenarioMap.Get_MarkerLayer()->child_count());
}
BENCHMARK(BM_ScenarioMap_On_Show_Event);

}  // namespace
