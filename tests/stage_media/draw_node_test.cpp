/*
 * Checks the triangles that DrawNode builds from segments, dots, polygons and rectangles, and what
 * it passes on when drawn. The tests add primitives to a fresh node, then either read its local
 * vertices and indices or call draw() with a RecordingSink that keeps the calls. Local vertices
 * are free of the context: world transform, tint and opacity come in at draw(). Covered area and
 * index counts stand in for looking at the picture, and the last test reads the node's description
 * through inspect_tree().
 */
#include "stage/draw_node.h"

#include <cmath>
#include <numbers>

#include "stage/inspect.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using media_test::plain_context;
using media_test::RecordingSink;
using stage::Color4F;
using stage::Vec2;

class DrawNodeTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        m_node = stage::DrawNode::create();
        ASSERT_NE(m_node, nullptr);
    }
    // Not retained: a node nobody keeps goes at the end of the frame, and no test here steps one.
    stage::DrawNode* m_node = nullptr;
};

// Half the cross product of two sides: positive for counter-clockwise corners, negative for
// clockwise ones.
float triangle_area(Vec2 a, Vec2 b, Vec2 c) { return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f; }

// Covered area of the triangles whose first vertex has the colour (any when null).
float covered_area(const stage::DrawNode& node, const stage::Color4* color = nullptr) {
    // Areas are added without regard to overlap, so a spot covered by two triangles counts twice.
    // An exact match with the expected area therefore also speaks against overlaps.
    const auto& v = node.local_vertices();
    const auto& idx = node.indices();
    float area = 0.0f;
    // Writing i + 2 < size, not i < size - 2, keeps an empty index list from wrapping the unsigned
    // size round.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const stage::Vertex& a = v[static_cast<std::size_t>(idx[i])];
        // Just the first corner's colour is looked at, which is enough while a triangle has one
        // colour.
        if (color && !(a.color == *color)) continue;
        area += std::abs(triangle_area(a.position, v[static_cast<std::size_t>(idx[i + 1])].position,
                                       v[static_cast<std::size_t>(idx[i + 2])].position));
    }
    return area;
}

TEST_F(DrawNodeTest, ASegmentIsAThickLineWithPointedRoundEnds) {
    m_node->add_segment({0, 0}, {10, 0}, 1.0f, {1, 0, 0, 0.5f});
    const auto& v = m_node->local_vertices();
    // Four corners of the body and one tip for each cap make six vertices. Two triangles for the
    // body and one for each cap make twelve indices; the area is 20 + 1 + 1 = 22.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(m_node->indices().size(), 12u);
    // A 10 x 2 body and two caps reaching one radius past the ends.
    EXPECT_NEAR(covered_area(*m_node), 22.0f, 1e-3);
    float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
    for (const stage::Vertex& vertex : v) {
        min_x = std::min(min_x, vertex.position.x), max_x = std::max(max_x, vertex.position.x);
        min_y = std::min(min_y, vertex.position.y), max_y = std::max(max_y, vertex.position.y);
        // Colour parts are rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 128.
        EXPECT_EQ(vertex.color, (stage::Color4{255, 0, 0, 128}));
    }
    EXPECT_NEAR(min_x, -1.0f, 1e-5);
    EXPECT_NEAR(max_x, 11.0f, 1e-5);
    EXPECT_NEAR(min_y, -1.0f, 1e-5);
    EXPECT_NEAR(max_y, 1.0f, 1e-5);
    // The last two numbers of the Rect are its width and height: from -1 to 11 is 12, from -1 to 1
    // is 2.
    EXPECT_EQ(m_node->bounds(), (stage::Rect{-1, -1, 12, 2}));
}

TEST_F(DrawNodeTest, ABorderedPolygonIsFillThenABandCentredOnTheOutline) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    m_node->add_polygon(square, {0, 0, 1, 1}, 2.0f, {1, 1, 1, 1});
    const stage::Color4 fill{0, 0, 255, 255};
    const stage::Color4 border{255, 255, 255, 255};
    // The fill reaches the outline itself, so its area is the full 10 x 10, with the inner half of
    // the border lying over it.
    EXPECT_NEAR(covered_area(*m_node, &fill), 100.0f, 1e-3);
    // A border of width 2 reaches 1 to either side: the outer square is 12 wide, the inner one 8,
    // and the band is 144 - 64 = 80.
    EXPECT_NEAR(covered_area(*m_node, &border), 12.0f * 12.0f - 8.0f * 8.0f, 1e-3) << "from 1 outside to 1 inside";
    // The border has an outer and an inner vertex for each of the four corners, and two triangles
    // for each side: 4 * 2 * 3 = 24 indices.
    EXPECT_EQ(m_node->local_vertices().size(), 4u + 8u);
    EXPECT_EQ(m_node->indices().size(), 6u + 24u);
    // Fill triangles come first, so the border lies above.
    EXPECT_EQ(m_node->local_vertices()[static_cast<std::size_t>(m_node->indices().front())].color, fill);
    EXPECT_EQ(m_node->local_vertices()[static_cast<std::size_t>(m_node->indices().back())].color, border);
}

TEST_F(DrawNodeTest, ConcavePolygonsFillExactlyTheirAreaInEitherWinding) {
    // An L: 3 x 3 square missing its top-right 2 x 2 corner.
    std::vector<Vec2> shape = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (int winding = 0; winding < 2; ++winding) {
        // Primitives pile up until cleared; without this the second round would measure 10, not 5.
        m_node->clear();
        // A border of width 0 adds no triangles, so the twelve indices are the four fill triangles
        // of a six-cornered shape.
        m_node->add_polygon(shape, {1, 1, 1, 1}, 0.0f, {0, 0, 0, 1});
        EXPECT_NEAR(covered_area(*m_node), 5.0f, 1e-4) << "winding " << winding;
        EXPECT_EQ(m_node->indices().size(), 12u) << "n - 2 triangles";
        std::reverse(shape.begin(), shape.end());
    }
    // A window outline as the GUI draws it: fill at partial opacity, thin border.
    m_node->clear();
    const Vec2 window[] = {{1, 99}, {199, 99}, {199, 1}, {1, 1}};
    m_node->add_polygon(window, {0.1f, 0.1f, 0.2f, 0.5f}, 0.5f, {1, 1, 1, 1});
    // 0.1 * 255 = 25.5 rounds to 26, 0.2 * 255 is 51, and 0.5 gives 128.
    const stage::Color4 fill{26, 26, 51, 128};
    // The area is 19404, where float steps are coarser, so the tolerance is wider than in the
    // smaller shapes.
    EXPECT_NEAR(covered_area(*m_node, &fill), 198.0f * 98.0f, 1e-1);
}

TEST_F(DrawNodeTest, OtherShapesAndWhatDrawsNothing) {
    m_node->add_dot({0, 0}, 10.0f, {1, 1, 1, 1});
    // The dot is made of triangles and only comes near a circle, so its area may differ from 314
    // by 3 percent.
    EXPECT_NEAR(covered_area(*m_node), std::numbers::pi_v<float> * 100.0f, 0.03f * 314.0f);
    m_node->clear();
    EXPECT_TRUE(m_node->local_vertices().empty());
    EXPECT_EQ(m_node->primitive_count(), 0u);

    m_node->add_filled_rect({2, 2}, {6, 5}, {1, 1, 1, 1});
    EXPECT_NEAR(covered_area(*m_node), 12.0f, 1e-4);
    m_node->clear();
    m_node->add_rect({0, 0}, {10, 10}, {1, 1, 1, 1}, 2.0f);
    EXPECT_EQ(m_node->indices().size(), 4u * 12u) << "four sides";
    m_node->clear();
    const Vec2 zigzag[] = {{0, 0}, {5, 5}, {10, 0}};
    // An open line through three points has two segments. The closed one below adds three more
    // without a clear between, giving five.
    m_node->add_polyline(zigzag, false, 1.0f, {1, 1, 1, 1});
    EXPECT_EQ(m_node->indices().size(), 2u * 12u);
    m_node->add_polyline(zigzag, true, 1.0f, {1, 1, 1, 1});
    EXPECT_EQ(m_node->indices().size(), 5u * 12u);

    // Kept as primitives, but nothing to draw.
    m_node->clear();
    const Vec2 two[] = {{0, 0}, {1, 1}};
    const Vec2 repeated[] = {{0, 0}, {0, 0}, {4, 4}, {4, 4}, {0, 0}};
    // Four ways to draw nothing: zero radius, zero alpha, a polygon of two points, and one whose
    // five points shrink to two once repeats are dropped.
    m_node->add_segment({0, 0}, {5, 5}, 0.0f, {1, 1, 1, 1});
    m_node->add_segment({0, 0}, {5, 5}, 1.0f, {1, 1, 1, 0});
    m_node->add_polygon(two, {1, 1, 1, 1}, 1.0f, {1, 1, 1, 1});
    m_node->add_polygon(repeated, {1, 1, 1, 1}, 1.0f, {1, 1, 1, 1});
    EXPECT_EQ(m_node->primitive_count(), 4u);
    EXPECT_TRUE(m_node->indices().empty());
    RecordingSink sink;
    m_node->draw(sink, plain_context());
    // With no triangles, draw() leaves the sink alone and does not send an empty call.
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(DrawNodeTest, DrawingTransformsAndTintsOneBuffer) {
    // The segment goes in first, so vertices[0] belongs to it and vertices.back() to the grey dot.
    m_node->add_segment({0, 0}, {10, 0}, 1.0f, {1, 1, 1, 1});
    m_node->add_dot({5, 5}, 2.0f, {0.5f, 0.5f, 0.5f, 1});
    stage::DrawContext ctx = plain_context();
    ctx.world = stage::Affine::translation({100, 50});
    ctx.color = {255, 0, 255};
    ctx.opacity = 128;
    RecordingSink sink;
    m_node->draw(sink, ctx);
    ASSERT_EQ(sink.calls.size(), 1u) << "every primitive in one call";
    const media_test::DrawCall call = sink.calls[0];  // a copy: more calls follow
    EXPECT_EQ(call.texture, nullptr);
    EXPECT_EQ(call.vertices.size(), m_node->local_vertices().size());
    EXPECT_EQ(call.vertices[0].position, (m_node->local_vertices()[0].position + Vec2{100, 50}));
    EXPECT_EQ(call.vertices[0].color, (stage::Color4{255, 0, 255, 128}));
    // The tint multiplies: grey 128 times 255 stays 128, times 0 gives 0. Alpha 255 times the
    // opacity 128 gives 128.
    EXPECT_EQ(call.vertices.back().color, (stage::Color4{128, 0, 128, 128}));

    // The same context again gives the same vertices; a new one moves them.
    m_node->draw(sink, ctx);
    EXPECT_EQ(sink.calls[1].vertices[0].position, call.vertices[0].position);
    ctx.world = stage::Affine::identity();
    m_node->draw(sink, ctx);
    EXPECT_EQ(sink.calls[2].vertices[0].position, m_node->local_vertices()[0].position);
    // A change of primitives rebuilds.
    m_node->add_segment({0, 20}, {10, 20}, 1.0f, {1, 1, 1, 1});
    m_node->draw(sink, ctx);
    // The new segment adds its six vertices to those already there, which shows that the earlier
    // buffer was not reused.
    EXPECT_EQ(sink.calls[3].vertices.size(), call.vertices.size() + 6u);
}

TEST_F(DrawNodeTest, TheHexOutlineOfAFullMapComesInPiecesOfWholeSegments) {
    constexpr std::size_t kSegments = 10824;
    m_node->reserve(kSegments, 2 * kSegments);
    for (std::size_t i = 0; i < kSegments; ++i) {
        // Lays the segments out in 246 columns and 10824 / 246 = 44 rows, so that no two have the
        // same position and a swapped order would show.
        const float x = static_cast<float>(i % 246) * 10.0f, y = static_cast<float>(i / 246) * 10.0f;
        m_node->add_segment({x, y}, {x + 7, y + 5}, 1.0f, {0.65f, 0.75f, 0.65f, 0.5f});
    }
    EXPECT_EQ(m_node->count(stage::PrimitiveKind::Segment), kSegments);
    RecordingSink whole;
    // With this flag set the sink receives everything in one call; the sink further down leaves it
    // unset and gets pieces.
    whole.whole = true;
    m_node->draw(whole, plain_context());
    ASSERT_EQ(whole.calls.size(), 1u);
    EXPECT_EQ(whole.calls[0].vertices.size(), kSegments * 6u);
    EXPECT_EQ(whole.calls[0].indices.size(), kSegments * 12u);

    // The pieces, put back together, are that one call: the same vertices and triangles in order.
    RecordingSink pieces;
    m_node->draw(pieces, plain_context());
    EXPECT_GT(pieces.calls.size(), 40u);
    std::vector<stage::Vertex> vertices;
    std::vector<int> indices;
    for (const auto& call : pieces.calls) {
        // A segment is twelve indices, so a remainder would mean that one was cut across two
        // calls.
        EXPECT_EQ(call.indices.size() % 12, 0u) << "a piece holds whole segments";
        // Indices in a piece count from that piece's own first vertex. The base has to be taken
        // before the piece's vertices are appended: after a piece of 60 vertices, index 3 of the
        // next becomes 63.
        const int base = static_cast<int>(vertices.size());
        for (const int index : call.indices) {
            ASSERT_LT(static_cast<std::size_t>(index), call.vertices.size());
            indices.push_back(base + index);
        }
        vertices.insert(vertices.end(), call.vertices.begin(), call.vertices.end());
    }
    EXPECT_EQ(indices, whole.calls[0].indices);
    ASSERT_EQ(vertices.size(), whole.calls[0].vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Stops at the first difference, because a shifted order would otherwise report tens of
        // thousands of vertices.
        ASSERT_EQ(vertices[i].position, whole.calls[0].vertices[i].position) << i;
    }
}

TEST_F(DrawNodeTest, InspectionListsCountsAndTheFirstPrimitives) {
    const Vec2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    m_node->add_polygon(square, {0.7f, 0.7f, 0.8f, 1}, 1.0f, {0, 0, 0, 1});
    m_node->add_segment({0, 0}, {10, 0}, 1.0f, {1, 0, 0, 1});
    m_node->add_segment({1, 1}, {2, 2}, 1.0f, {1, 0, 0, 1});
    m_node->add_dot({3, 3}, 2.0f, {1, 1, 0, 1});
    // Entry 0 of the inspected tree is the node that was passed in.
    const auto record = stage::inspect_tree(*m_node)[0];
    EXPECT_EQ(record.type, "DrawNode");
    EXPECT_EQ(record.property("primitives"), "4");
    EXPECT_EQ(record.property("segments"), "2");
    EXPECT_EQ(record.property("polygons"), "1");
    EXPECT_EQ(record.property("dots"), "1");
    EXPECT_EQ(record.property("primitive0"),
              "\"polygon (0,0)-(4,0)-(4,4)-(0,4) border=1 border_color=(0,0,0,1) color=(0.7,0.7,0.8,1)\"");
    EXPECT_EQ(record.property("primitive1"), "\"segment (0,0)-(10,0) r=1 color=(1,0,0,1)\"");
    // Asking for a property that is not there gives an empty string. The fourth primitive, the
    // dot, is still counted above.
    EXPECT_EQ(record.property("primitive3"), "") << "only the first three are listed";
}

}  // namespace
