// Large draw nodes seen in part: handed over in pieces culled whole, with only the vertices of
// the triangles kept, they draw the pixels of the whole node taken as one call.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "stage/draw_node.h"
#include "stage/frame_driver.h"
#include "stage/renderer.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"
#include "tests/stage_sdl/sdl_fixture.h"

namespace stage_sdl_test {
namespace {

// Renders one scene twice, once by the reference path and once in pieces, and keeps the pixels and
// list counts of both for comparison.
class DrawPieces : public stage_test::StageTest {
protected:
    void SetUp() override {
        use_dummy_drivers();
        StageTest::SetUp();
    }

    struct Frame {
        std::vector<std::uint8_t> pixels;
        std::size_t vertices = 0;
        std::size_t triangles = 0;
    };

    // Each call draws on a new target, so nothing from one run can show in the pixels of the
    // other.
    static Frame render(const stage::Scene& scene, bool reference) {
        stage::sdl::SoftwareTarget target(800, 480);
        stage::sdl::CanvasRenderer direct(target.renderer(), false, target.surface());
        direct.set_reference_collect(reference);
        direct.render_tree(scene);
        // SDL may hold draw commands back in a queue. Without the flush the surface could be read
        // before they are carried out.
        SDL_RenderFlush(target.renderer());
        const SDL_Surface& s = *target.surface();
        Frame out;
        out.pixels.resize(static_cast<std::size_t>(s.w * s.h * 4));
        // Copied row by row, because a surface row may be longer than its w * 4 bytes of pixels.
        // Padding would shift the later rows and bring in bytes that mean nothing.
        for (int y = 0; y < s.h; ++y) {
            std::memcpy(&out.pixels[static_cast<std::size_t>(y * s.w * 4)],
                        static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch, static_cast<std::size_t>(s.w * 4));
        }
        out.vertices = direct.last_list().vertices().size();
        out.triangles = direct.last_list().stats().triangles;
        return out;
    }

    // A hexagon grid's outline over a map four screens wide, province-like polygons, dots and
    // a thick band crossing the view, moved so that the view cuts through all of them.
    static stage::Scene* map_lines(stage::Vec2 offset) {
        stage::Scene* scene = stage::Scene::create();
        stage::driver().run_scene(scene);
        stage::Node* layer = stage::Node::create();
        layer->set_position(offset);
        scene->add_child(layer, 1);
        stage::DrawNode* grid = stage::DrawNode::create();
        for (int row = 0; row < 30; ++row) {
            for (int col = 0; col < 50; ++col) {
                // Odd columns sit half a cell lower: row 0, column 1 is centred at (122.5, 98),
                // column 0 at (49, 49).
                const float x = col * 73.5f + 49.0f, y = row * 98.0f + (col % 2) * 49.0f + 49.0f;
                // The colours are translucent, so a triangle drawn twice or in another order
                // changes the blended pixels and cannot go unnoticed.
                const stage::Color4F colour = (row + col) % 5 == 0 ? stage::Color4F{0.2f, 0.4f, 0.9f, 0.6f}
                                                                   : stage::Color4F{0.1f, 0.7f, 0.2f, 0.8f};
                // Three of the six sides are drawn per cell. The neighbours supply the other
                // three, so a shared side is not drawn twice.
                grid->add_segment({x + 24.5f, y + 49.0f}, {x + 49.0f, y}, 0.5f, colour);
                grid->add_segment({x + 49.0f, y}, {x + 24.5f, y - 49.0f}, 0.5f, colour);
                grid->add_segment({x + 24.5f, y - 49.0f}, {x - 24.5f, y - 49.0f}, 0.5f, colour);
            }
        }
        layer->add_child(grid, 1);
        stage::DrawNode* shapes = stage::DrawNode::create();
        for (int k = 0; k < 40; ++k) {
            // Eight polygons to a row: k = 10 falls in column 2 of row 1, at x 870, y 520.
            const float x = (k % 8) * 420.0f + 30.0f, y = (k / 8) * 500.0f + 20.0f;
            const stage::Vec2 ring[] = {{x, y}, {x + 300.0f, y + 40.0f}, {x + 260.0f, y + 380.0f}, {x + 20.0f, y + 300.0f}};
            shapes->add_polygon(ring, {0.9f, 0.5f, 0.1f, 0.25f}, 3.0f, {0.9f, 0.2f, 0.1f, 1.0f});
            shapes->add_dot({x + 150.0f, y + 150.0f}, 11.0f, {1.0f, 1.0f, 0.3f, 0.7f});
        }
        // One segment far longer than the view, whose ends can both lie outside while its middle
        // crosses it.
        shapes->add_segment({-200.0f, 100.0f}, {4000.0f, 1900.0f}, 9.0f, {0.8f, 0.8f, 1.0f, 0.5f});
        layer->add_child(shapes, 2);
        stage::driver().step(0.0f);
        return scene;
    }
};

TEST_F(DrawPieces, DrawTheSamePixelsAsEachNodeInOneCall) {
    // The offsets show the map's start, its middle at a fraction of a pixel, its far end, and a
    // view that begins before the map does.
    const stage::Vec2 offsets[] = {{0.0f, 0.0f}, {-1234.5f, -777.25f}, {-3100.0f, -2500.0f}, {300.0f, 200.0f}};
    for (const stage::Vec2 offset : offsets) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        const stage::Scene* scene = map_lines(offset);
        const Frame reference = render(*scene, true);
        const Frame pieces = render(*scene, false);
        ASSERT_GT(reference.triangles, 100u) << "the view holds a part of the nodes";
        // A piece is kept or culled whole, so a kept piece may bring along triangles just outside
        // the view. More triangles than the reference are allowed, fewer would mean something seen
        // was lost.
        EXPECT_GE(pieces.triangles, reference.triangles);
        EXPECT_LT(pieces.vertices * 4, reference.vertices) << "only what is seen is copied";
        // Both frames are 800 x 480, so the two byte arrays are equally long, as this form of
        // std::mismatch needs. Dividing the byte offset by 4 gives the pixel: byte 3210 is pixel
        // 802, at x 2, y 1.
        const auto [at, _] = std::mismatch(reference.pixels.begin(), reference.pixels.end(), pieces.pixels.begin());
        const auto pixel = (at - reference.pixels.begin()) / 4;
        EXPECT_TRUE(at == reference.pixels.end()) << "first difference at x " << pixel % 800 << ", y " << pixel / 800;
    }
}

}  // namespace
}  // namespace stage_sdl_test
