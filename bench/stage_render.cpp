// One rendered frame of a full map: a 44 x 82 hex map in four sprite layers
// (about 12,000 sprites), 300 object sprites and 10,000 grid segments, drawn
// with the software renderer into an 800 x 480 surface. "MapView" shows the
// part a player sees (about 1,000 sprites), "WholeMap" zooms out until
// everything is in view. The Collect benchmarks time the tree walk alone; the
// FastPath ones draw the sprites straight into the surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "stage/draw_node.h"
#include "stage/frame_driver.h"
#include "stage/renderer.h"
#include "stage/reset.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"
#include "stage/texture.h"

namespace {

// Builds a synthetic hex map as a scene tree under one camera layer, then times drawing it or only
// collecting its triangles. The layer's scale and position alone decide how much is in view, so
// the same map serves both zooms. Each run resets the stage, builds the map and places the camera
// before the loop, and resets again after the counters are read. No driver step happens inside the
// loops, so the tree stays unchanged from frame to frame.
constexpr int kRows = 44;
constexpr int kColumns = 82;
constexpr int kLayers = 4;
constexpr int kObjects = 300;
constexpr int kSegments = 10'000;
// Columns are three quarters of a tile apart, so neighbouring hexagons interlock.
constexpr float kTileW = 64.0f, kTileH = 56.0f, kColumnStep = 48.0f;
constexpr float kMapW = kColumns * kColumnStep + kTileW / 3.0f;
constexpr float kMapH = kRows * kTileH + kTileH / 2.0f;
constexpr float kMapViewScale = 0.7f;
// Small enough for the whole map to fit: about 3957 * 0.19 = 752 of 800 pixels across and 2492 *
// 0.19 = 473 of 480 down.
constexpr float kWholeMapScale = 0.19f;

// A sheet of four hexagon-sized cells in different colours, edges transparent.
stage::Texture* sheet(const char* name, std::uint8_t shade) {
    const int w = 256, h = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            const int cell = x / 64, cx = x % 64;
            // The hexagon is widest at y = 28, where columns 9 to 55 of the cell are opaque, and
            // narrows to 23 to 41 at y = 0. Rows 56 and below stay transparent.
            const bool inside = y < 56 && cx > 8 + (y < 28 ? 28 - y : y - 28) / 2 && cx < 56 - (y < 28 ? 28 - y : y - 28) / 2;
            // The cast wraps above 255. With shade 200 the four cells get red values 200, 4, 64
            // and 124, which still differ.
            p[0] = static_cast<std::uint8_t>(60 * cell + shade);
            p[1] = static_cast<std::uint8_t>(200 - 40 * cell);
            p[2] = shade;
            p[3] = inside ? 255 : 0;
        }
    }
    return stage::Texture::create_from_pixels(w, h, std::move(rgba), name);
}

// Row 0 is at the top and y grows upwards, with odd columns half a tile lower. Column 0, row 0 is
// centred at (32, 2464) and column 1, row 0 at (80, 2436).
stage::Vec2 tile_centre(int column, int row) {
    const float odd = (column % 2) ? kTileH / 2.0f : 0.0f;
    return {kTileW / 2.0f + column * kColumnStep, kMapH - kTileH / 2.0f - row * kTileH - odd};
}

// Layer 1 covers every tile; the upper layers about four tiles in five.
bool has_cell(int layer, int column, int row) {
    if (layer == 0) return true;
    // A fixed hash of the position instead of random numbers, so every run draws the same map. The
    // unsigned arithmetic wraps without harm, and about 78 of 100 values pass.
    const unsigned h = static_cast<unsigned>(column) * 73856093u ^ static_cast<unsigned>(row) * 19349663u ^
                       static_cast<unsigned>(layer) * 83492791u;
    return (h % 100) < 78;
}

// Holds plain pointers into the tree, which must not be used after stage::reset_for_tests().
struct Map {
    stage::Scene* scene = nullptr;
    stage::Layer* camera = nullptr;
    int sprites = 0;
};

Map build_map() {
    Map map;
    map.scene = stage::Scene::create();
    stage::driver().run_scene(map.scene);
    map.camera = stage::Layer::create();
    map.scene->add_child(map.camera);
    stage::Texture* tiles = sheet("bench_tiles", 40);
    for (int layer = 0; layer < kLayers; ++layer) {
        stage::SpriteBatch* batch = stage::SpriteBatch::create(tiles, kRows * kColumns);
        // The layers get z 3, 6, 9 and 12. The grid at 10 therefore lies between the third and
        // fourth layer, and the objects at 20 lie above everything.
        map.camera->add_child(batch, 3 * (layer + 1));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (!has_cell(layer, column, row)) continue;
                // Neighbours along a row or column take different cells of the sheet.
                const float cell = static_cast<float>((column + row + layer) % 4) * 64.0f;
                stage::Sprite* s = stage::Sprite::create(tiles, {cell, 0, 64, 56});
                s->set_position(tile_centre(column, row));
                s->set_flip_x((column + layer) % 3 == 0);
                batch->add_child(s);
                ++map.sprites;
            }
        }
    }
    stage::DrawNode* grid = stage::DrawNode::create();
    grid->reserve(kSegments, 2 * kSegments);
    for (int i = 0; i < kSegments; ++i) {
        // Three segments for each tile: its upper left, top and upper right edges. The lower edges
        // are the upper ones of neighbouring tiles, so they are not added twice. Segment 5 is edge
        // 2 of tile 1, centred at (80, 2436), and runs from (96, 2464) to (112, 2436).
        const int tile = i / 3, edge = i % 3;
        const stage::Vec2 c = tile_centre(tile % kColumns, tile / kColumns);
        const stage::Vec2 corners[4] = {{c.x - 32, c.y}, {c.x - 16, c.y + 28}, {c.x + 16, c.y + 28}, {c.x + 32, c.y}};
        grid->add_segment(corners[edge], corners[edge + 1], 0.5f, {0, 0, 0, 0.4f});
    }
    map.camera->add_child(grid, 10);
    stage::Texture* units = sheet("bench_units", 200);
    stage::SpriteBatch* objects = stage::SpriteBatch::create(units, kObjects);
    for (int i = 0; i < kObjects; ++i) {
        stage::Sprite* s = stage::Sprite::create(units, {static_cast<float>(i % 4) * 64.0f, 0, 48, 48});
        // The places repeat after 164 objects, so object 164 lies on the tile of object 0 and some
        // tiles carry two sprites.
        s->set_position(tile_centre((i * 7) % kColumns, (i * 11) % kRows));
        s->set_color({255, static_cast<std::uint8_t>(i % 255), 128});
        objects->add_child(s);
        ++map.sprites;
    }
    map.camera->add_child(objects, 20);
    stage::driver().step(0.0f);  // settle the end-of-frame release
    return map;
}

// Centre the map's middle in the view at a zoom.
void place_camera(Map& map, float scale) {
    // With the anchor at the origin, a map point p lands at position + p * scale, which the
    // formula below relies on. At 0.7 the position is about (-985, -632), which puts the map's
    // middle at (400, 240).
    map.camera->set_anchor({0, 0});
    map.camera->set_scale(scale);
    map.camera->set_position(400.0f - kMapW / 2.0f * scale, 240.0f - kMapH / 2.0f * scale);
}

void report(benchmark::State& state, const stage::DrawList& list, const Map& map) {
    std::size_t quads = 0;
    for (const stage::DrawBatch& b : list.batches()) {
        // A sprite is two triangles, so 18 indices count as three sprites. Batches without a
        // texture, such as the grid lines, are left out.
        if (b.texture) quads += b.index_count / 6;
    }
    state.counters["sprites"] = map.sprites;
    state.counters["sprites_drawn"] = static_cast<double>(quads);
    state.counters["triangles_drawn"] = static_cast<double>(list.stats().triangles);
    state.counters["nodes_culled"] = static_cast<double>(list.stats().nodes_culled);
    state.counters["batches"] = static_cast<double>(list.batches().size());
}

// With fast set, the renderer is also given the target's surface, and with a null pointer it has
// to go through SDL.
void render_frame(benchmark::State& state, float scale, bool fast = false) {
    stage::reset_for_tests();
    Map map = build_map();
    place_camera(map, scale);
    {
        // The inner block destroys the renderer and its target before the stage is reset. The
        // report stays inside it because the draw list belongs to the renderer.
        stage::sdl::SoftwareTarget target(800, 480);
        stage::sdl::CanvasRenderer renderer(target.renderer(), false, fast ? target.surface() : nullptr);
        for (auto _ : state) {
            renderer.render_tree(*map.scene);
            SDL_RenderFlush(target.renderer());
            benchmark::ClobberMemory();
        }
        report(state, renderer.last_list(), map);
        state.counters["sdl_calls"] = static_cast<double>(renderer.canvas().last_calls());
    }
    stage::reset_for_tests();
}

void collect_frame(benchmark::State& state, float scale) {
    stage::reset_for_tests();
    Map map = build_map();
    place_camera(map, scale);
    // Kept outside the loop, so one list object is reused for every frame. DoNotOptimize keeps the
    // compiler from dropping the work as unused.
    stage::DrawList list;
    for (auto _ : state) {
        stage::collect_drawing(*map.scene, stage::visible_view(), list);
        benchmark::DoNotOptimize(list.indices().data());
    }
    report(state, list, map);
    stage::reset_for_tests();
}

// The benchmark library may call these several times while it looks for an iteration count. Each
// call builds a fresh map, outside the timed loop.
void BM_RenderMapView(benchmark::State& state) { render_frame(state, kMapViewScale); }
void BM_RenderWholeMap(benchmark::State& state) { render_frame(state, kWholeMapScale); }
void BM_RenderMapView_FastPath(benchmark::State& state) { render_frame(state, kMapViewScale, true); }
void BM_RenderWholeMap_FastPath(benchmark::State& state) { render_frame(state, kWholeMapScale, true); }
void BM_CollectMapView(benchmark::State& state) { collect_frame(state, kMapViewScale); }
void BM_CollectWholeMap(benchmark::State& state) { collect_frame(state, kWholeMapScale); }

}  // namespace

BENCHMARK(BM_RenderMapView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMapView_FastPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWholeMap_FastPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectMapView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectWholeMap)->Unit(benchmark::kMillisecond);
