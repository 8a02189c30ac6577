// The map overlays of a full scenario: 310 objects (240 units, 70 settlements) on the shipped
// 44 x 82 map with 70 provinces, each with its sprites, plus move markers, borders and a few
// floating texts, on a launched engine without a window.
// - OverlayFrameUpdate: one frame of the overlays' own work (object sprites' Update and
//   vision pass, the markers' and floating texts' updates), with heap allocations per frame;
// - BorderBuild: Build_GFX of all 70 provinces;
// - OverlayRender: the game layer with the overlays (no map tiles) drawn by the software
//   renderer into 800 x 480; compare with stage_render's MapView for the map's own share.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "gamegfx/CXGFXGameZoneBorderHandler.h"
#include "gamegfx/CXGFXTempSpawnHandler.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "gamegfx/CXGameGFXItemHandler.h"
#include "platform/AppDelegate.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "stage/files.h"
#include "stage/sdl/sdl_canvas.h"
#include "stage/sprite_frames.h"
#include "stage/texture.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "bench/support/allocation_counter.h"
#include "tests/support/headless_game.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using bench_support::g_Allocations;

namespace {

using qv::CXRowCol;

// One id ties the parts together: the game is initialized with it, the hooks return the map node
// registered under it, and the sprite and marker calls pass it. A different value in one place
// would make them address another node.
constexpr qv::CXID kMapNode = 1;
// Units take object ids 0 to 239 and settlements 240 to 309, so the two groups together fill the
// object table exactly.
constexpr int kUnits = 240;
constexpr int kUnitType = 11;  // a free slot of the shipped catalogue
// Province_Of yields 0 to 69 and the settlement loop creates one object per province from id 240,
// so both rely on this being 70.
constexpr int kProvinces = qv::C_Max_GameZones;
constexpr int kRows = qv::C_TileTable_Rows;
constexpr int kCols = qv::C_TileTable_Cols;

// Launching needs an application object; this one reports success and adds no work of its own to
// the measured frames.
class QuietApplication : public qv::CXApplication {
public:
    bool Initialize() override { return true; }
    bool Update(float) override { return true; }
};

// Player 0 is in turn and is also set as the human in Build_Game, so vision and markers are worked
// out for the same player.
class OverlayHooks : public qv_test::HeadlessHooks {
public:
    qv::POID Get_Player_In_Turn_ID() const override { return 0; }
    qv::CXWorldmapNode* Get_App_Worldmap_Node() const override { return Get_Worldmap_Node(kMapNode); }
};

// Seven bands of rows by ten bands of columns.
int Province_Of(int r, int c) { return (r * 7 / kRows) * 10 + c * 10 / kCols; }

void Write_Png(const std::filesystem::path& path, int w, int h, unsigned char shade) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4), 255);
    // Just the first byte of each RGBA pixel, red, takes the shade. Green, blue and alpha keep
    // 255, so the picture is fully opaque.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = shade;
    stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4);
}

struct Overlays {
    Overlays() {
        // The last argument 0 keeps a driver already chosen in the environment. Both variables
        // have to be set before the launch, because SDL reads them when it starts video and audio.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_overlays";
        std::filesystem::create_directories(folder);
        stage::files().set_writable_path(folder.string() + "/");
        // The application is handed over before on_launch, which starts the engine; the texture
        // and frame registrations below need it running.
        qv::ZorvekRun(&app);
        delegate.on_launch();
        std::vector<std::string> paths = stage::files().search_paths();
        // Added behind the existing paths, so that bare names such as "bench.gzx" can be found in
        // the temporary folder while the shipped files keep their precedence.
        paths.push_back(folder.string() + "/");
        stage::files().set_search_paths(paths);
        // Drops lookup results remembered from before the folder was on the list.
        stage::files().clear_lookup_cache();
        // The game comes first: the overlays read the position of unit 0, the zones and the map
        // that it fills.
        Build_Game(folder);
        Build_Overlays(folder);
    }

    // Writes a picture of equal cells side by side and registers one rectangle per cell. With 4
    // cells of 40 x 40 the file is 160 x 40 and the cells start at x = 0, 40, 80 and 120. The file
    // has to exist before Create_Texture is given its name.
    qv::CXID Texture(const std::filesystem::path& folder, const std::string& name, int cells, int w, int h) {
        Write_Png(folder / name, cells * w, h, 180);
        qv::CXRectList list;
        for (int i = 0; i < cells; ++i) list.Add_Child(qv::CXRect(static_cast<float>(i * w), 0, static_cast<float>(w), static_cast<float>(h)));
        qv::CXID id = -1;
        qv::rootInternal.Get_TextureHandler().Create_Texture(id, name, list);
        return id;
    }

    void Build_Game(const std::filesystem::path& folder) {
        qv_test::Build_Map(map, qv::CXRowsCols(kRows, kCols));
        hooks.m_pMap = &map;
        hooks.m_MapNodeID = kMapNode;
        hooks.m_Human = 0;
        qv_test::Load_Shipped_Types(types);
        // A copy of type 0, so the changes below leave the shipped entry as it is;
        // Define_GameUnitType then stores the copy under kUnitType.
        qv::CXGameUnitType unit = *types.Get_GameUnitType_Pointer_By_ID(0);
        unit.Set_UnitType_LTData(0, 0, qv::CXPoint(2, 0), qv::CXPoint(-2, 0), 1.0f);
        unit.Set_UnitType_LTData(1, 0, qv::CXPoint(1, 4), qv::CXPoint(-1, 4), 1.0f);
        // These two names must match the frames that Build_Overlays adds to the sprite frame
        // cache, or the units have no picture to show.
        unit.m_FrameFacingLeft = "bench_left";
        unit.m_FrameFacingRight = "bench_right";
        types.Define_GameUnitType(kUnitType, unit);
        game.Set_AppHooks(&hooks);
        game.Set_GameObjectTypeHandler(&types);
        // Hooks and types are set before Initialize, so that the game can reach the map and the
        // catalogue from its first step.
        game.Initialize(kMapNode);
        for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("P", true, p)->m_IsAlive = true;
        game.Get_DiplomacyHandler().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, false);
        // One settlement in the middle of every province, the units spread over the map.
        for (int z = 0; z < kProvinces; ++z) {
            // Integer division gives the first row and column of the band, and the offset moves
            // inside it. Province 15 gets row 44 / 7 + 3 = 9 and column 5 * 82 / 10 + 4 = 45, and
            // Province_Of(9, 45) is 15 again.
            const CXRowCol tile((z / 10) * kRows / 7 + 3, (z % 10) * kCols / 10 + 4);
            game.Create_GameObject_Building(z % 6, tile, 1, true, kUnits + z);
        }
        // A refused tile advances i but not placed, so ids and owners stay without gaps and the
        // loop ends once 240 units stand. The i / kRows term shifts the column after each 44
        // tries; without it the walk would repeat after 1804 tiles, half the map, while with it
        // 3608 tries visit each tile once.
        for (int i = 0, placed = 0; placed < kUnits; ++i) {
            const CXRowCol tile((i * 7) % kRows, (i * 13 + i / kRows) % kCols);
            if (game.Create_GameObject_Unit(placed % 6, tile, kUnitType, true, placed) != nullptr) ++placed;
        }
        game.Update(0.0f);
        // The 44,82 in the header is literal text and has to agree with kRows and kCols. One line
        // per tile follows as row, column, province: tile (9, 45) gives "#9,45,15,".
        std::string text = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                text += '#';
                text += std::to_string(r) + ',' + std::to_string(c) + ',' + std::to_string(Province_Of(r, c)) + ",\n";
            }
        }
        const std::filesystem::path gzx = folder / "bench.gzx";
        std::FILE* pFile = std::fopen(gzx.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), pFile);
        // Closing pushes the buffered text to disk before the zone handler opens the file by name.
        std::fclose(pFile);
        game.Get_GameZoneHandler().Load_From_File_And_Rebuild("bench.gzx");
        // Owners are worked out once the zones are loaded and the settlements stand, and before
        // the borders are built from them.
        game.Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        game.Get_VisionHandler().Update_Player_Vision(0);
    }

    void Build_Overlays(const std::filesystem::path& folder) {
        // These four share a base class through which they receive the game, and they need it
        // before their Initialize calls. The floating texts are not among them and take no game.
        for (qv::CXGameGFXGameAccess* pAccess :
             std::initializer_list<qv::CXGameGFXGameAccess*>{&cells, &items, &extras, &borders}) {
            pAccess->Set_GameHandler(&game);
        }
        // The sprite handler asks this provider for its texture cells, so the link is made before
        // sprites are created.
        items.Set_ObjTexInfoProvider(&cells);
        cells.Initialize();
        items.Initialize();
        extras.Initialize();
        borders.Initialize();
        texts.Initialize();
        items.Create_BatchSystem(0, Texture(folder, "b_city.png", 4, 40, 40), 11);
        items.Create_BatchSystem(8, Texture(folder, "b_flag.png", 8, 12, 10), 12);
        items.Create_BatchSystem(1, Texture(folder, "b_mount.png", 2, 40, 24), 13);
        // One 64 x 32 picture holds both facings: the left frame is the half from x = 0, the right
        // one the half from x = 32.
        Write_Png(folder / "b_units.png", 64, 32, 60);
        stage::Texture* pUnits = stage::textures().add_image("b_units.png");
        stage::sprite_frames().add_frame("bench_left", pUnits, stage::Rect{0, 0, 32, 32});
        stage::sprite_frames().add_frame("bench_right", pUnits, stage::Rect{32, 0, 32, 32});
        // The main sheet and the four scenario sheets share one test picture.
        for (int group = 2; group <= 6; ++group) items.Create_BatchSystem_By_File(group, "b_units.png", 12 + group);
        items.Create_BatchSystem(7, Texture(folder, "b_info.png", 51, 36, 6), 20);
        const qv::CXID floor = Texture(folder, "b_floor.png", 2, 30, 26);
        const qv::CXID icon = Texture(folder, "b_icon.png", 3, 16, 16);
        extras.Init_MoveAttack_HexagonMarkers(floor, icon);
        extras.Init_Player_Attacking_HexagonMarkers(icon);
        extras.Init_RetreatPathOutline();
        extras.Init_HealerTileAreaOutline();
        // Every object gets its sprites once; the frames after that only refresh them.
        for (int frame = 0; frame < 13; ++frame) items.Update(0, 0, kMapNode, 0.016f);
        qv::CXList<qv::SXMoveAttackHexagonMark> marks;
        // Build_Game does not finish until ids 0 to 239 hold units, so object 0 exists here and
        // the pointer needs no check.
        const CXRowCol centre = game.Get_GameObject(0)->m_Tile;
        for (const CXRowCol& tile : map.Get_Surrounding_Tiles(centre, 2)) {
            marks.push_back({tile, qv::CXColor4f(0.3f, 1, 0.3f, 1), false});
        }
        extras.Add_To_MoveAttack_HexagonMarkers(0, marks, kMapNode, 2.0f, true);
        borders.Build_GFX();
        // The camera goes to the unit that the markers surround, so that OverlayRender has them in
        // view.
        const qv::CXPoint at = game.Get_GameObject(0)->m_MapPosition;
        pAppGameLayer->Set_Camera_Position(at.x, at.y);
    }

    // Members are constructed in this order and would be destroyed in reverse. The overlay
    // handlers are given the address of game, and game those of hooks and types, so each user
    // stands below what it points to.
    QuietApplication app;
    AppDelegate delegate;
    qv::CXWorldmapHexa2D map;
    OverlayHooks hooks;
    qv::CXGameObjectTypeHandler types;
    qv::CXGameHandler game;
    qv::CXGObjTexInfoProvider cells;
    qv::CXGameGFXItemHandler items;
    qv::CXGameGFXExtrasHandler extras;
    qv::CXGFXGameZoneBorderHandler borders;
    qv::CXGFXTempSpawnHandler texts;
};

// Whichever benchmark runs first builds the scene here, ahead of its timed loop. The later ones
// share that scene with whatever state the earlier ones left in it.
Overlays& The_Overlays() {
    static Overlays* pOverlays = new Overlays();  // lives until the process ends
    return *pOverlays;
}

void BM_OverlayFrameUpdate(benchmark::State& state) {
    Overlays& o = The_Overlays();
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The counter is read around the four updates, so allocations elsewhere do not enter the
        // sum; kAvgIterations then divides it by the number of frames.
        const std::size_t before = g_Allocations;
        o.items.Update(0, 0, kMapNode, 0.016f);
        o.items.Update_For_Vision(0, kMapNode);
        o.extras.Update(0.016f);
        o.texts.Update();
        allocations += g_Allocations - before;
    }
    // This is the table's capacity, not a count of live objects.
    state.counters["objects"] = qv::C_Max_GameObjects;
    state.counters["sprites"] = o.items.Get_Numof_Items();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlayFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_BorderBuild(benchmark::State& state) {
    Overlays& o = The_Overlays();
    for (auto _ : state) benchmark::DoNotOptimize(o.borders.Build_GFX());
    // Summed after the timed loop, so the walk over the provinces costs no measured time. The
    // figure describes the nodes as the last build left them.
    std::size_t segments = 0;
    for (int z = 0; z < kProvinces; ++z) segments += o.borders.Get_DrawNode(z)->primitive_count();
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_BorderBuild)->Unit(benchmark::kMicrosecond);

void BM_OverlayRender(benchmark::State& state) {
    // Called for its effect: it launches the engine and fills the scene that pAppMainScene points
    // to.
    Overlays& o = The_Overlays();
    SDL_Surface* pSurface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    // A software renderer draws straight into the surface's memory, so no window is needed, and
    // the surface has to outlive it.
    SDL_Renderer* pRenderer = SDL_CreateSoftwareRenderer(pSurface);
    {
        // The inner block ends the canvas renderer's life before the SDL renderer it was given is
        // destroyed.
        stage::sdl::CanvasRenderer renderer(pRenderer, false);
        for (auto _ : state) {
            renderer.render_tree(*pAppMainScene);
            // SDL may queue draw commands; flushing makes the pixel work happen inside the
            // iteration that asked for it.
            SDL_RenderFlush(pRenderer);
            benchmark::ClobberMemory();
        }
        // Both figures come from the last frame drawn, and they are read while the renderer still
        // exists.
        state.counters["triangles_drawn"] = static_cast<double>(renderer.last_list().stats().triangles);
        state.counters["batches"] = static_cast<double>(renderer.last_list().batches().size());
    }
    SDL_DestroyRenderer(pRenderer);
    SDL_FreeSurface(pSurface);
    (void)o;
}
BENCHMARK(BM_OverlayRender)->Unit(benchmark::kMicrosecond);

}  // namespace
