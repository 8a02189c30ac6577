// The walk from a tree to batches: order, culling, batching, colour.
#include <string>
#include <vector>

#include "stage/draw_node.h"
#include "stage/renderer.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "stage/texture.h"
#include "tests/stage_sdl/sdl_fixture.h"

namespace stage_sdl_test {
namespace {

using stage::Color4;
using stage::DrawList;
using stage::Rect;
using stage::Vec2;

// The view that nodes are culled against: x from 0 to 800, y from 0 to 480.
const Rect kView{0, 0, 800, 480};

// Draws its content box in one colour, its red channel naming it.
class Marker : public stage::Node {
public:
    // The box is small, so a test can place a marker wholly inside, across or outside the view
    // edge by its position alone.
    explicit Marker(std::uint8_t id) : m_id(id) { set_content_size({10, 10}); }
    void draw(stage::GeometrySink& sink, const stage::DrawContext& ctx) const override {
        const stage::Size s = content_size();
        const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
        stage::Vertex v[4];
        // Corners pass through the world transform, so the vertices are in view units. Red is
        // replaced by the id, while green, blue and opacity keep what came down the tree; the
        // colour test reads those three.
        for (int i = 0; i < 4; ++i) v[i] = {ctx.world.apply(corners[i]), {m_id, ctx.color.g, ctx.color.b, ctx.opacity}, {}};
        sink.add_triangles(nullptr, v, 4, stage::kQuadIndices, 6);
    }

private:
    std::uint8_t m_id;
};

// The default place is well inside the view even for nested markers: a child of a marker at (100,
// 100) lands at (200, 200). Tests about order therefore lose nothing to culling.
Marker* marker(std::uint8_t id, Vec2 at = {100, 100}) {
    Marker* m = stage::make<Marker>(id);
    m->set_position(at);
    return m;
}

// The ids in the order drawn.
std::string drawn(const DrawList& list) {
    std::string out;
    // A marker is one quad of six indices, so each step lands on the first index of the next
    // marker.
    for (std::size_t i = 0; i < list.indices().size(); i += 6) {
        const stage::DrawBatch* batch = nullptr;
        for (const auto& b : list.batches()) {
            // Finds the batch whose index range holds i. It is needed because indices count from
            // the first vertex of their batch, not of the list: index 0 in a batch that starts at
            // vertex 12 means vertex 12.
            if (i >= b.first_index && i < b.first_index + b.index_count) batch = &b;
        }
        const auto& v = list.vertices()[batch->first_vertex + static_cast<std::size_t>(list.indices()[i])];
        out += std::to_string(v.color.r) + " ";
    }
    return out;
}

stage::Texture* solid_texture(const char* name) {
    // 4 x 4 pixels of 4 bytes make the 64 bytes that the call needs.
    return stage::Texture::create_from_pixels(4, 4, std::vector<std::uint8_t>(64, 255), name);
}

class Walk : public stage_test::StageTest {
protected:
    DrawList list;
};

TEST_F(Walk, NegativeZBeforeTheParentThenTheRestByZAndArrival) {
    Marker* root = marker(1);
    root->add_child(marker(2), 5);
    root->add_child(marker(3), -1);
    root->add_child(marker(4), 0);
    root->add_child(marker(5), -3);
    root->add_child(marker(6), 0);
    // Children with negative z come first, lowest first: 5 (z -3), then 3 (z -1). The parent 1
    // follows, then 4 and 6, both at z 0, in the order they were added, and last 2 at z 5.
    stage::collect_drawing(*root, kView, list);
    EXPECT_EQ(drawn(list), "5 3 1 4 6 2 ");
}

TEST_F(Walk, InvisibleNodeHidesItsSubtree) {
    Marker* root = marker(1);
    Marker* hidden = marker(2);
    hidden->add_child(marker(3));
    root->add_child(hidden);
    root->add_child(marker(4));
    // Marker 3 stays visible in itself; it is left out because the walk does not go below a hidden
    // node.
    hidden->set_visible(false);
    stage::collect_drawing(*root, kView, list);
    EXPECT_EQ(drawn(list), "1 4 ");
}

TEST_F(Walk, NodesOutsideTheViewAreNotAskedToDrawButTheirChildrenAre) {
    stage::Node* root = stage::Node::create();
    // This box lies at x -500 and is culled, but its child lands at -500 + 550 = 50 and must still
    // be drawn. Skipping the whole subtree would lose it.
    Marker* away = marker(1, {-500, 100});
    away->add_child(marker(2, {550, 0}));  // back inside the view
    root->add_child(away);
    root->add_child(marker(3, {795, 475}));  // partly inside
    root->add_child(marker(4, {900, 100}));
    stage::collect_drawing(*root, kView, list);
    EXPECT_EQ(drawn(list), "2 3 ");
    // Markers 1 and 4 make up this count. Marker 3 reaches from 795 to 805, across the edge at
    // 800, and is kept.
    EXPECT_EQ(list.stats().nodes_culled, 2u);
}

TEST_F(Walk, CullingFollowsTheWorldTransform) {
    stage::Layer* camera = stage::Layer::create();
    camera->add_child(marker(1, {1500, 100}));
    camera->set_scale(0.5f);  // 1500 lands at 750
    stage::collect_drawing(*camera, kView, list);
    EXPECT_EQ(drawn(list), "1 ");
    camera->set_position(-200, 0);
    // The list starts over with each walk; if it did not, this would read "1 1 ". The marker is
    // now at 750 - 200 = 550, still in view, and in the next walk at 750 + 200 = 950, past the
    // right edge.
    stage::collect_drawing(*camera, kView, list);
    EXPECT_EQ(drawn(list), "1 ");
    camera->set_position(200, 0);
    stage::collect_drawing(*camera, kView, list);
    EXPECT_EQ(drawn(list), "");
}

TEST_F(Walk, ConsecutiveTrianglesOfOneTextureShareABatch) {
    stage::Texture* a = solid_texture("a");
    stage::Texture* b = solid_texture("b");
    stage::Node* root = stage::Node::create();
    struct Case {
        stage::Texture* texture;
        int z;
    };
    // The z values keep the table's order when drawn. That gives runs of three a, two b, one a and
    // two without a texture. The last a cannot join the first three, because b is drawn in
    // between.
    const Case sprites[] = {{a, 0}, {a, 0}, {a, 0}, {b, 1}, {b, 1}, {a, 2}, {nullptr, 3}, {nullptr, 3}};
    for (const Case& c : sprites) {
        stage::Node* n = c.texture ? static_cast<stage::Node*>(stage::Sprite::create(c.texture)) : marker(9);
        n->set_position(50, 50);
        root->add_child(n, c.z);
    }
    stage::collect_drawing(*root, kView, list);
    ASSERT_EQ(list.batches().size(), 4u);
    // A quad has six indices and four vertices, so the first batch holds 18 and 12.
    const std::size_t quads[] = {3, 2, 1, 2};
    const stage::Texture* textures[] = {a, b, a, nullptr};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.batches()[i].texture, textures[i]) << "batch " << i;
        EXPECT_EQ(list.batches()[i].index_count, quads[i] * 6) << "batch " << i;
        EXPECT_EQ(list.batches()[i].vertex_count, quads[i] * 4) << "batch " << i;
    }
    // Indices count from the batch's first vertex.
    EXPECT_EQ(list.indices()[list.batches()[1].first_index], 0);
}

TEST_F(Walk, ColourAndOpacityMultiplyDownExceptUnderAFillLayer) {
    Marker* root = marker(1);
    root->set_color({255, 128, 64});
    root->set_opacity(128);
    Marker* child = marker(2);
    child->set_color({255, 128, 255});
    root->add_child(child);
    // Black at opacity 100 would show at once if it were passed on: the marker on it would turn
    // black and its opacity would fall to about 128 * 100 / 255 = 50.
    stage::ColorLayer* fill = stage::ColorLayer::create({0, 0, 0, 100}, {50, 50});
    Marker* on_fill = marker(3);
    fill->add_child(on_fill);
    root->add_child(fill);
    stage::collect_drawing(*root, kView, list);

    const auto colour_of = [this](std::uint8_t id) {
        for (const auto& v : list.vertices()) {
            // Red works as the key because markers write their id there, and the black fill has
            // red 0.
            if (v.color.r == id) return v.color;
        }
        return Color4{};
    };
    // Green is 128 * 128 / 255, about 64, and blue is 64 * 255 / 255 = 64. Opacity is the root's
    // 128, since the child has full opacity of its own.
    EXPECT_EQ(colour_of(2), (Color4{2, 64, 64, 128}));
    EXPECT_EQ(colour_of(3), (Color4{3, 128, 64, 128})) << "the fill layer passes on only what it received";
    EXPECT_EQ(on_fill->displayed_color(), (stage::Color3{255, 128, 64}));
    EXPECT_EQ(on_fill->displayed_opacity(), 128);
}

TEST_F(Walk, LargeCallsAreCulledTriangleByTriangle) {
    stage::DrawNode* lines = stage::DrawNode::create();
    for (int i = 0; i < 100; ++i) {
        // Segments of length 20 start at x -1000, -970 and so on up to 1970. Fewer than 30 of the
        // 100 reach the view, so well under half of the triangles should be kept.
        const float x = -1000.0f + 30.0f * static_cast<float>(i);
        lines->add_segment({x, 100}, {x + 20, 100}, 2.0f, {1, 1, 1, 1});
    }
    stage::collect_drawing(*lines, kView, list);
    const std::size_t total = lines->indices().size() / 3;
    EXPECT_GT(list.stats().triangles, 0u);
    EXPECT_LT(list.stats().triangles, total / 2);
    // No triangle may vanish uncounted: it is either kept or culled.
    EXPECT_EQ(list.stats().triangles + list.stats().triangles_culled, total);
}

TEST_F(Walk, TrianglesWithIndicesOutOfRangeAreDropped) {
    // The list is filled by hand here, without collect_drawing, so the view has to be set first.
    list.reset(kView);
    const stage::Vertex v[3] = {{{10, 10}, {}, {}}, {{20, 10}, {}, {}}, {{20, 20}, {}, {}}};
    const int indices[] = {0, 1, 2, 0, 1, 3, -1, 1, 2, 2, 1};  // two bad triangles and a stray index
    // With three vertices the valid indices are 0 to 2, so 3 and -1 each spoil one triangle. The
    // two indices left at the end form no triangle and are not counted as bad.
    list.add_triangles(nullptr, v, 3, indices, 11);
    EXPECT_EQ(list.indices().size(), 3u);
    EXPECT_EQ(list.stats().bad_indices, 2u);
}

}  // namespace
}  // namespace stage_sdl_test
