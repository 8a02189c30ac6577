// One gameplay frame of the map: a seeded 44 x 82 map built through the map
// node's creation and map load on generated sheets (layer 1 opaque inside the
// hexagon, layers 2-4 a small disc on most land tiles), outline shown, marker
// pulsing. A frame is the frame step (with the world-map handler) plus the
// software render at 800 x 480, at scales 0.85 and 0.3, with the camera still
// or moving every frame as a drag does. The floor is four unscaled
// alpha-blended copies of a whole 800 x 480 picture onto the frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/support/launched_map.h"
#include "platform/AppGameLayer.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/reset.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"
#include "tests/support/map_sheets.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace {

constexpr int kRows = 44;
constexpr int kCols = 82;
constexpr float kDt = 1.0f / 60.0f;

// Seeded terrain: a third water, land with rivers, roads, mountains and forests.
qv::CXwmTile Seeded_Tile(std::mt19937& random) {
    using D = qv::WXWMTileBaseData;
    // All choices come from this one draw of 0 to 99, taken in a fixed order. Adding or removing a
    // draw shifts every later tile and makes results incomparable with earlier runs.
    std::uniform_int_distribution<int> percent(0, 99);
    std::uint8_t flags = 0;
    if (percent(random) < 67) {
        flags = D::C_Land;
        // The ranges overlap on purpose of mixing: 15 to 24 gives river and road together, 60 to
        // 64 mountain and forest, and 92 to 99 leaves plain land. A kind of 20, for example, sets
        // both C_River and C_Road.
        const int kind = percent(random);
        if (kind < 25) flags |= D::C_River;
        if (kind >= 15 && kind < 40) flags |= D::C_Road;
        if (kind >= 40 && kind < 65) flags |= D::C_Mountain;
        if (kind >= 60 && kind < 92) flags |= D::C_Forrest;
    }
    qv::CXwmTile tile = qv_test::Map_Tile(flags);
    // Upper bounds for the cell index of each layer: a draw of 57 becomes cell 57 on the first
    // layer, 7 on the second and 1 on the third. Orientations take the even values 0 to 8.
    const int cells[4] = {100, 25, 8, 25};
    for (int layer = 0; layer < 4; ++layer) {
        tile.m_LayerCell[static_cast<std::size_t>(layer)].m_Cell = static_cast<std::uint8_t>(percent(random) % cells[layer]);
        tile.m_LayerCell[static_cast<std::size_t>(layer)].m_Orientation = static_cast<std::uint8_t>((percent(random) % 5) * 2);
    }
    return tile;
}

// The program is declared first because the constructor needs its folder and sheets, and so that
// it is destroyed last. Each failed step returns early with ready still false, so callers must
// check ready before they use pNode.
struct MapWorld {
    bench_support::LaunchedMapProgram program{"ironvaunt_bench_map"};
    qv::CXWorldmapNode* pNode = nullptr;
    std::size_t mapBytes = 0;
    std::size_t sheetBytes = 0;
    bool ready = false;

    MapWorld() {
        if (!program.launched) return;
        // Captured by reference below, so the generator advances from tile to tile, and the fixed
        // seed gives the same map on every run.
        std::mt19937 random(20);
        if (!qv_test::Write_Map_File(program.folder.path / "bench_map.mpx", kRows, kCols,
                                     [&](int, int) { return Seeded_Tile(random); })) {
            return;
        }
        // The map file was written after the launch, so cached lookups are dropped before it is
        // loaded by name.
        stage::files().clear_lookup_cache();
        for (const qv_test::SXMapSheet& sheet : qv_test::C_Map_Sheets) {
            // Computed from the sheet sizes at four bytes a pixel, not measured.
            sheetBytes += static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4u;
        }
        // Heap bytes in use, read after the file is written and before the node exists. The
        // difference taken below therefore covers the node, the loaded map, the marker, the
        // outline and whatever the first step keeps.
        const std::size_t before = mallinfo2().uordblks;
        pNode = program.Create_Node();
        if (pNode == nullptr || !pNode->Load_And_Build_From_File("bench_map.mpx", false, qv::E_WOED_DIRECTION::RIGHT, 0)) {
            return;
        }
        // Index 5 is the marker, the last of the registered sheets; the node's creation took
        // indices 0 to 4.
        pNode->Set_Active_Tile_Marker_Texture(program.ids[5]);
        pNode->Set_Active_Tile_Marker_Position(pNode->Get_Tile_Mid_Position_LUP(qv::CXRowCol(20, 40)));
        pNode->Get_Renderer()->Show_Layer_Hexagon_Outline();
        // One step before measuring, so first-frame work counts towards the map's memory and not
        // towards the timed frames.
        stage::driver().step(kDt);
        mapBytes = mallinfo2().uordblks - before;
        ready = true;
    }
};

// Two triangles of three indices make a quad, so a batch of 600 indices counts as 100 sprites.
// Batches without a texture are left out.
std::size_t Sprites_Drawn(const stage::DrawList& list) {
    std::size_t quads = 0;
    for (const stage::DrawBatch& batch : list.batches()) {
        if (batch.texture) quads += batch.index_count / 6;
    }
    return quads;
}

// Shared body of the four frame benchmarks. Each call builds its own world, so the camera and
// scale of one run do not reach the next.
void Map_Frame(benchmark::State& state, float scale, bool moving) {
    MapWorld world;
    if (!world.ready) {
        state.SkipWithError("the map could not be built");
        return;
    }
    qv::CXWorldmap2DRendererBase& renderer = *world.pNode->Get_Renderer();
    renderer.Set_GameLayer_Scale(scale);
    const qv::CXSize map = world.pNode->Get_Map_Pixel_Size();
    const qv::CXPoint centre(map.width / 2.0f, map.height / 2.0f);
    renderer.Set_Camera_Position(centre.x, centre.y);
    stage::sdl::SoftwareTarget target(800, 480);
    // The canvas draws through the target's renderer and surface, so the target is declared first
    // and outlives it.
    stage::sdl::CanvasRenderer canvas(target.renderer(), false, target.surface());
    stage::Scene& scene = *stage::driver().running_scene();
    double worst = 0.0;
    double updateTotal = 0.0;
    int frame = 0;
    for (auto _ : state) {
        // The library reports only the mean time, so the loop keeps its own clock to find the
        // slowest frame and to separate the update from the render.
        const auto start = std::chrono::steady_clock::now();
        if (moving) {
            // A drag of 7 units a frame, back and forth across 700 units.
            const float step = static_cast<float>((frame / 100) % 2 == 0 ? 7 : -7);
            // The step is added to the position the renderer reports. Over 100 frames the camera
            // goes 700 units across and 350 down, then the same way back.
            const qv::CXPoint camera = renderer.Get_Camera_Position();
            renderer.Set_Camera_Position(camera.x + step, camera.y + step * 0.5f);
        }
        stage::driver().step(kDt);
        const auto updated = std::chrono::steady_clock::now();
        canvas.render_tree(scene);
        // SDL may queue draw commands; flushing them here puts their execution inside the timed
        // frame.
        SDL_RenderFlush(target.renderer());
        const auto end = std::chrono::steady_clock::now();
        // The worst frame is kept in milliseconds, the update total in microseconds, matching the
        // counter names below.
        worst = std::max(worst, std::chrono::duration<double, std::milli>(end - start).count());
        updateTotal += std::chrono::duration<double, std::micro>(updated - start).count();
        ++frame;
    }
    state.counters["worst_frame_ms"] = worst;
    // The check avoids a division by zero when no frame ran.
    state.counters["update_us_mean"] = frame > 0 ? updateTotal / frame : 0.0;
    // Taken from the last frame drawn, not averaged, so in the moving runs it depends on where the
    // camera stopped.
    state.counters["sprites_drawn"] = static_cast<double>(Sprites_Drawn(canvas.last_list()));
    state.counters["quads_filled"] = static_cast<double>(canvas.canvas().last_filled_quads());
    state.counters["map_bytes"] = static_cast<double>(world.mapBytes);
    state.counters["sheet_bytes"] = static_cast<double>(world.sheetBytes);
}

// The frame step alone: actions, the engine root and the world-map handler.
void BM_Map_Update(benchmark::State& state) {
    // Uses the world as built, without setting scale or camera, and creates no canvas, so nothing
    // is drawn.
    MapWorld world;
    if (!world.ready) {
        state.SkipWithError("the map could not be built");
        return;
    }
    for (auto _ : state) stage::driver().step(kDt);
}

void BM_Map_Frame_Scale085_Still(benchmark::State& state) { Map_Frame(state, 0.85f, false); }
void BM_Map_Frame_Scale085_Moving(benchmark::State& state) { Map_Frame(state, 0.85f, true); }
void BM_Map_Frame_Scale03_Still(benchmark::State& state) { Map_Frame(state, 0.3f, false); }
void BM_Map_Frame_Scale03_Moving(benchmark::State& state) { Map_Frame(state, 0.3f, true); }

// Four copies of a whole picture, unscaled, blended: partly opaque, partly translucent.
void BM_Render_Floor_Four_Layers(benchmark::State& state) {
    stage::sdl::SoftwareTarget target(800, 480);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 480; ++y) {
        // Rows are found by pitch, which counts bytes and may be larger than 800 x 4.
        auto* row = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < 800; ++x) {
            // The cast keeps the low byte, so the gradient repeats every 256 pixels: x = 300
            // stores 44.
            row[x * 4 + 0] = static_cast<std::uint8_t>(x);
            row[x * 4 + 1] = static_cast<std::uint8_t>(y);
            row[x * 4 + 2] = 90;
            // Blocks of 49 x 49 pixels, every third one along a row at alpha 128: x = 0 to 48 in
            // the top row is translucent, 49 to 146 opaque.
            row[x * 4 + 3] = ((x / 49 + y / 49) % 3 == 0) ? 128 : 255;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer(), picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        // Each frame starts from opaque black, so the blending never builds on the previous
        // frame's picture.
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target.renderer());
        // Null rectangles mean the whole texture onto the whole target; both are 800 x 480, so
        // nothing is scaled.
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(target.renderer(), texture, nullptr, nullptr);
        SDL_RenderFlush(target.renderer());
        benchmark::ClobberMemory();
    }
    // Freed before the function ends, because the target's renderer, which owns the texture, goes
    // away with the target.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}

}  // namespace

// The update alone is shown in microseconds, the full frames and the floor in milliseconds.
BENCHMARK(BM_Map_Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Map_Frame_Scale085_Still)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Frame_Scale085_Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Frame_Scale03_Still)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Frame_Scale03_Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render_Floor_Four_Layers)->Unit(benchmark::kMillisecond);
