// The fast software path against SDL's own drawing of the same frame.
//
// Tolerance: SDL truncates a quad's edges and steps its texels in 16.16 fixed
// point, the fast path takes the pixels whose centres lie inside the quad and
// samples at pixel centres, for quads and triangles alike; so along quad
// edges, texel seams and the edges of lines the picture may sit up to two
// pixels apart (a texel of phase at a scale of 2.5). Allowed: every pixel
// within 2 levels per channel of an SDL pixel at most two pixels away (but
// for one in a thousand), and at most 8% of the pixels moved at all (the
// twenty slanted lines of the frame account for about half of that). Textures with linear
// filtering are sampled nearest by the fast path: there one in a hundred may
// match no neighbour.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "stage/draw_node.h"
#include "stage/frame_driver.h"
#include "stage/renderer.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"
#include "stage/texture.h"
#include "tests/stage_sdl/sdl_fixture.h"

namespace stage_sdl_test {
namespace {

// A 64 x 64 picture of four 32 x 32 cells: opaque hexagon-ish shapes of one
// colour each with an asymmetric mark, soft (half-transparent) rims,
// transparent elsewhere.
stage::Texture* cells(bool linear) {
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int cell = (y / 32) * 2 + x / 32;
            const int cx = x % 32 - 16, cy = y % 32 - 16;
            const int edge = std::abs(cx) + std::abs(cy) / 2;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 64 + x) * 4)];
            if (edge > 15) continue;
            p[0] = static_cast<std::uint8_t>(60 * cell + 40);
            p[1] = static_cast<std::uint8_t>(100 + 30 * cell);
            p[2] = static_cast<std::uint8_t>(220 - 50 * cell);
            p[3] = edge > 12 ? 128 : 255;
            if (cx < -6 && cx > -11 && cy > -3 && cy < 3) p[0] = p[1] = p[2] = 10;
        }
    }
    stage::Texture* t = stage::Texture::create_from_pixels(64, 64, std::move(rgba), linear ? "linear" : "nearest");
    t->set_linear_filter(linear);
    return t;
}

stage::Scene* frame(bool linear) {
    stage::Scene* scene = stage::Scene::create();
    stage::driver().run_scene(scene);
    stage::Texture* texture = cells(linear);
    stage::SpriteBatch* batch = stage::SpriteBatch::create(texture, 64);
    scene->add_child(batch, 1);
    const float scales[] = {1.0f, 0.85f, 1.02f, 0.3f, 2.5f};
    int i = 0;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 15; ++col, ++i) {
            stage::Sprite* s = stage::Sprite::create(texture, {static_cast<float>((i % 2) * 32),
                                                              static_cast<float>(((i / 2) % 2) * 32), 32, 32});
            s->set_position(-20.0f + col * 58.3f, -10.0f + row * 57.1f);
            s->set_scale(scales[i % 5]);
            s->set_flip_x(i % 3 == 0);
            if (i % 7 == 0) s->set_rotation(180.0f);
            if (i % 11 == 0) s->set_rotation(30.0f);  // not axis-aligned: SDL draws it
            if (i % 4 == 1) s->set_color({200, 150, 255});
            if (i % 6 == 2) s->set_opacity(140);
            batch->add_child(s, i % 5);
        }
    }
    stage::DrawNode* lines = stage::DrawNode::create();
    for (int k = 0; k < 20; ++k) lines->add_segment({0.0f, k * 25.0f}, {800.0f, k * 25.0f + 40.0f}, 1.0f, {0.7f, 0.7f, 0.8f, 0.5f});
    scene->add_child(lines, 2);
    // Above the lines again: the fast path must keep SDL's drawing order.
    stage::Sprite* top = stage::Sprite::create(texture, {0, 0, 32, 32});
    top->set_position(400.0f, 240.0f);
    top->set_scale(3.0f);
    scene->add_child(top, 3);
    return scene;
}

// Seeded texels of every kind: transparent, opaque and in between, in runs
// and alone, so that four-pixel groups of the fast blend mix them.
stage::Texture* noise(int w, int h, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    int kind = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (byte(random) < 40) kind = byte(random) % 3;
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>(byte(random));
        rgba[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(byte(random));
    }
    return stage::Texture::create_from_pixels(w, h, std::move(rgba), "noise");
}

stage::Texture* flat(std::uint8_t value) {
    return stage::Texture::create_from_pixels(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, value), "flat");
}

stage::Sprite* add_sprite(stage::Node* parent, stage::Texture* texture, stage::Vec2 at, float sx, float sy) {
    stage::Sprite* s = stage::Sprite::create(texture);
    s->set_anchor({0.0f, 0.0f});
    s->set_position(at);
    s->set_scale(sx, sy);
    parent->add_child(s);
    return s;
}

// Like the widget screens: tinted, translucent panels stretched from small
// cells over most of the screen, text-sized quads, pictures and badges above.
stage::Scene* window_screen() {
    stage::Scene* scene = stage::Scene::create();
    stage::driver().run_scene(scene);
    stage::Texture* white = flat(255);
    stage::Texture* grain = noise(32, 32, 7);
    for (int w = 0; w < 12; ++w) {
        const stage::Vec2 at{w == 0 ? 0.0f : 200.0f + (w - 1) % 3 * 200.0f, w == 0 ? 5.0f : 5.0f + (w - 1) / 3 * 118.0f};
        stage::Sprite* panel = add_sprite(scene, w % 3 == 0 ? grain : white, at, 190.0f / 16.0f, (w == 0 ? 470.0f : 110.0f) / 16.0f);
        if (w % 3 == 0) panel->set_scale(190.0f / 32.0f, (w == 0 ? 470.0f : 110.0f) / 32.0f);
        panel->set_color({120, 90, 60});
        panel->set_opacity(200);
        for (int k = 0; k < 30; ++k) {
            stage::Sprite* glyph = add_sprite(scene, grain, {at.x + 5.3f + k % 10 * 6.0f, at.y + 8.0f + k / 10 * 11.0f}, 0.17f, 0.33f);
            glyph->set_color({220, 200, 160});
        }
        add_sprite(scene, grain, {at.x + 150.0f, at.y + 45.0f}, 1.0f, 1.0f);
        add_sprite(scene, white, {at.x + 160.25f, at.y + 85.5f}, 1.0f, 1.0f)->set_opacity(128);
    }
    return scene;
}

// Like the map: layers of hexagon cells, unscaled and scaled down, some
// turned half round, with grid lines over them.
stage::Scene* map_screen(float scale) {
    stage::Scene* scene = stage::Scene::create();
    stage::driver().run_scene(scene);
    stage::Texture* texture = cells(false);
    stage::Texture* grain = noise(64, 64, 11);
    for (int layer = 0; layer < 3; ++layer) {
        for (int row = 0; row < 30; ++row) {
            for (int col = 0; col < 40; ++col) {
                const int i = row * 40 + col + layer;
                stage::Sprite* s = stage::Sprite::create(layer == 2 ? grain : texture,
                                                         {static_cast<float>(i % 2 * 32), static_cast<float>(i / 2 % 2 * 32), 32, 32});
                s->set_position((3.0f + col * 24.0f) * scale / 0.85f, (7.0f + row * 28.0f + col % 2 * 14.0f) * scale / 0.85f);
                s->set_scale(layer == 2 ? scale * 0.5f : scale);
                if (i % 5 == 0) s->set_rotation(180.0f);
                if (layer == 1 && i % 3 != 0) s->set_visible(false);
                if (layer == 2 && i % 4 == 1) s->set_opacity(170);
                scene->add_child(s, layer);
            }
        }
    }
    stage::DrawNode* grid = stage::DrawNode::create();
    for (int k = 0; k < 30; ++k) grid->add_segment({0.0f, k * 17.0f}, {800.0f, k * 17.0f + 9.0f}, 0.5f, {0.1f, 0.1f, 0.1f, 0.6f});
    grid->add_filled_rect({100.0f, 100.0f}, {300.0f, 180.0f}, {0.2f, 0.5f, 0.9f, 0.3f});
    scene->add_child(grid, 5);
    return scene;
}

struct Difference {
    double moved = 0.0;     // share of pixels off by more than 2 levels in a channel
    double unmatched = 0.0; // share of those matching no SDL pixel within kReach pixels either
};

// A texel of a sprite scaled 2.5 times spans 2.5 pixels: one texel of phase
// moves an edge by up to two.
constexpr int kReach = 2;

bool close(const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(a[c] - b[c]) > 2) return false;
    }
    return true;
}

Difference compare(const SDL_Surface& sdl, const SDL_Surface& fast) {
    long long moved = 0;
    long long unmatched = 0;
    const auto pixel = [](const SDL_Surface& s, int x, int y) {
        x = std::clamp(x, 0, s.w - 1);
        y = std::clamp(y, 0, s.h - 1);
        return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    };
    for (int y = 0; y < sdl.h; ++y) {
        for (int x = 0; x < sdl.w; ++x) {
            const std::uint8_t* f = pixel(fast, x, y);
            if (close(pixel(sdl, x, y), f)) continue;
            ++moved;
            bool near = false;
            for (int dy = -kReach; dy <= kReach && !near; ++dy)
                for (int dx = -kReach; dx <= kReach && !near; ++dx) near = close(pixel(sdl, x + dx, y + dy), f);
            unmatched += near ? 0 : 1;
        }
    }
    const double pixels = static_cast<double>(sdl.w) * sdl.h;
    return {static_cast<double>(moved) / pixels, static_cast<double>(unmatched) / pixels};
}

class FastPath : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        use_dummy_drivers();
    }

    Difference render_both(bool linear) {
        stage::Scene* scene = frame(linear);
        stage::driver().step(0.0f);
        stage::sdl::SoftwareTarget plain(800, 480), fast(800, 480);
        {
            stage::sdl::CanvasRenderer sdl(plain.renderer(), false);
            sdl.render_tree(*scene);
            SDL_RenderFlush(plain.renderer());
            EXPECT_FALSE(sdl.canvas().fast_path());
        }
        {
            stage::sdl::CanvasRenderer direct(fast.renderer(), false, fast.surface());
            direct.render_tree(*scene);
            SDL_RenderFlush(fast.renderer());
            filled = direct.canvas().last_filled_quads();
        }
        return compare(*plain.surface(), *fast.surface());
    }

    std::size_t filled = 0;
};

TEST_F(FastPath, GivesSDLsPixelsUpToEdgeRounding) {
    const Difference d = render_both(false);
    EXPECT_GT(filled, 100u) << "the sprites took the fast path";
    EXPECT_LE(d.moved, 0.08);
    EXPECT_LE(d.unmatched, 0.001) << "moved " << d.moved;
}

TEST_F(FastPath, SamplesLinearTexturesNearestCloseToSDLsFilter) {
    const Difference d = render_both(true);
    EXPECT_LE(d.unmatched, 0.01) << "moved " << d.moved;
}

// The fast path and its pixel-by-pixel form must agree to the last bit:
// SDL's tolerance above then holds for both.
class FastPathForms : public FastPath {
protected:
    std::vector<std::uint8_t> render(const stage::Scene& scene, bool reference) {
        stage::sdl::SoftwareTarget target(800, 480);
        stage::sdl::CanvasRenderer direct(target.renderer(), false, target.surface());
        direct.canvas().set_reference_fill(reference);
        direct.render_tree(scene);
        SDL_RenderFlush(target.renderer());
        EXPECT_GT(direct.canvas().last_filled_quads(), 0u);
        const SDL_Surface& s = *target.surface();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(s.w * s.h * 4));
        for (int y = 0; y < s.h; ++y) {
            std::memcpy(&pixels[static_cast<std::size_t>(y * s.w * 4)], static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch,
                        static_cast<std::size_t>(s.w * 4));
        }
        return pixels;
    }

    void expect_same(stage::Scene* scene, const char* what) {
        stage::driver().step(0.0f);
        const std::vector<std::uint8_t> reference = render(*scene, true);
        const std::vector<std::uint8_t> fast = render(*scene, false);
        const auto [at, _] = std::mismatch(reference.begin(), reference.end(), fast.begin());
        const auto pixel = (at - reference.begin()) / 4;
        EXPECT_TRUE(at == reference.end()) << what << ": first difference at x " << pixel % 800 << ", y " << pixel / 800;
    }
};

TEST_F(FastPathForms, GivePixelIdenticalFrames) {
    expect_same(window_screen(), "windows");
    expect_same(map_screen(0.85f), "map at 0.85");
    expect_same(map_screen(0.3f), "map at 0.3");
    expect_same(map_screen(1.0f), "map unscaled");
    expect_same(frame(false), "mixed frame");
    expect_same(frame(true), "mixed frame, linear textures");
}

TEST_F(FastPath, QuadsSharingAnEdgeLeaveNoGap) {
    std::vector<std::uint8_t> white(16 * 16 * 4, 255);
    stage::Texture* t = stage::Texture::create_from_pixels(16, 16, std::move(white), "white");
    stage::Scene* scene = stage::Scene::create();
    stage::driver().run_scene(scene);
    // Widths of 13.37 units side by side from 10.3: edges at every fraction.
    for (int i = 0; i < 40; ++i) {
        stage::Sprite* s = stage::Sprite::create(t);
        s->set_anchor({0.0f, 0.0f});
        s->set_scale(13.37f / 16.0f, 2.0f);
        s->set_position(10.3f + i * 13.37f, 100.0f);
        scene->add_child(s);
    }
    stage::driver().step(0.0f);
    stage::sdl::SoftwareTarget target(800, 480);
    stage::sdl::CanvasRenderer direct(target.renderer(), false, target.surface());
    direct.render_tree(*scene);
    SDL_RenderFlush(target.renderer());
    const auto* row = static_cast<const std::uint8_t*>(target.surface()->pixels) + (480 - 110) * target.surface()->pitch;
    // Pixel centres from 10.5 to 544.5 lie inside [10.3, 545.1).
    for (int x = 10; x < 545; ++x) ASSERT_EQ(row[x * 4], 255) << "column " << x;
    EXPECT_EQ(row[9 * 4], 0);
    EXPECT_EQ(row[545 * 4], 0);
}

}  // namespace
}  // namespace stage_sdl_test
