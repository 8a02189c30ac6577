/*
 * Checks how position, anchor, scale, rotation and skew turn a point of a node into a world point
 * and back. The tests build small trees, set the properties, and compare node_to_world(),
 * world_to_node() and world_position() with points worked out by hand through expect_near().
 * Layers and plain nodes follow different rules for the anchor, so they are tested apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stage/scene.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::Layer;
using stage::Node;
using stage::Vec2;

// The tolerance is absolute and applies to each axis, leaving room for float rounding in the
// matrix products.
void expect_near(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class Transforms : public StageTest {};

TEST_F(Transforms, ChildUnderAScaledAnchoredLayer) {
    // A layer's position places its content origin; the anchor is its pivot.
    Layer* layer = Layer::create();  // 800 x 480
    layer->set_anchor({0.25f, 0.5f});  // pivot (200, 240)
    layer->set_position(200.0f, 0.0f);
    layer->set_scale(2.0f);
    Node* child = Node::create();
    child->set_position(300.0f, 240.0f);
    layer->add_child(child);

    // pivot lands at position + pivot = (400, 240); the child is 100 right of it, doubled.
    expect_near(child->world_position(), {600.0f, 240.0f}, "world position");
    expect_near(layer->node_to_world({200.0f, 240.0f}), {400.0f, 240.0f}, "pivot");
    // The inverse undoes the doubling about the pivot: (600 - 400) / 2 + 200 = 300.
    expect_near(layer->world_to_node({600.0f, 240.0f}), {300.0f, 240.0f}, "back to layer space");

    // At scale 1 the pivot drops out, leaving just 300 + 200 = 500.
    layer->set_scale(1.0f);
    expect_near(child->world_position(), {500.0f, 240.0f}, "unscaled: position is the origin");
}

TEST_F(Transforms, CameraLayerKeepsItsCameraPointCentredAtEveryScale) {
    const float vw = 800.0f, vh = 480.0f;
    const Vec2 camera{1234.0f, 567.0f};
    Layer* layer = Layer::create();
    // Anchors may lie outside 0 to 1: here they are 1234 / 800 = 1.5425 and 567 / 480 = 1.18125,
    // which puts the pivot on the camera point.
    layer->set_anchor({camera.x / vw, camera.y / vh});
    // The position is (400 - 1234, 240 - 567) = (-834, -327). Adding the pivot gives (400, 240),
    // the centre of the view, and scaling about the pivot cannot move it.
    layer->set_position(vw / 2 - camera.x, vh / 2 - camera.y);
    for (const float scale : {0.3f, 0.75f, 1.0f, 1.1f}) {
        layer->set_scale(scale);
        expect_near(layer->node_to_world(camera), {vw / 2, vh / 2}, "camera point");
        // A point 100 units right of the camera is 100 * scale right of the centre.
        expect_near(layer->node_to_world(camera + Vec2{100.0f, 0.0f}), {vw / 2 + 100.0f * scale, vh / 2}, "offset");
    }
}

TEST_F(Transforms, AnchorPositionsAPlainNode) {
    Node* node = Node::create();
    node->set_content_size({100.0f, 50.0f});
    node->set_anchor({0.5f, 0.5f});
    node->set_position(200.0f, 100.0f);
    // For a plain node the position places the anchor, not the origin. The anchor is at (50, 25)
    // inside the node, so the origin falls at (200 - 50, 100 - 25).
    expect_near(node->node_to_world({0.0f, 0.0f}), {150.0f, 75.0f}, "content origin");
    node->set_scale(2.0f, 3.0f);
    // The distances from the anchor are scaled: 200 - 50 * 2 = 100 and 100 - 25 * 3 = 25.
    expect_near(node->node_to_world({0.0f, 0.0f}), {100.0f, 25.0f}, "scaled about the anchor");
    expect_near(node->node_to_world({50.0f, 25.0f}), {200.0f, 100.0f}, "anchor stays on the position");
    // The box uses the scaled size: it runs from 25 to 25 + 50 * 3 = 175 in y.
    const stage::Rect box = node->bounding_box();
    EXPECT_NEAR(box.min_x(), 100.0f, 1e-3f);
    EXPECT_NEAR(box.max_y(), 175.0f, 1e-3f);
}

TEST_F(Transforms, RotationIsClockwiseInDegrees) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->add_child(child);
    child->set_position(10.0f, 0.0f);
    parent->set_rotation(90.0f);
    // With y pointing up, a clockwise quarter turn takes (10, 0) to (0, -10).
    expect_near(child->world_position(), {0.0f, -10.0f}, "east turns south");
    parent->set_rotation(-90.0f);
    expect_near(child->world_position(), {0.0f, 10.0f}, "negative turns north");
}

TEST_F(Transforms, SkewShearsAlongTheAxes) {
    Node* node = Node::create();
    node->set_skew(45.0f, 0.0f);
    // Skew x moves a point along x by y * tan(45°), so a height of 10 gives a shift of 10; skew y
    // does the same with the axes swapped.
    expect_near(node->node_to_world({0.0f, 10.0f}), {10.0f, 10.0f}, "skew x");
    node->set_skew(0.0f, 45.0f);
    expect_near(node->node_to_world({10.0f, 0.0f}), {10.0f, 10.0f}, "skew y");
}

TEST_F(Transforms, NestedTransformsComposeAndInvert) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->add_child(b);
    b->add_child(c);
    a->set_position(10.0f, 20.0f);
    // Rotation, uneven scale and skew do not commute, so a product taken in the wrong order would
    // miss the expected point.
    a->set_rotation(30.0f);
    b->set_scale(1.5f, 0.5f);
    b->set_position(-5.0f, 7.0f);
    c->set_skew(10.0f, -20.0f);
    c->set_position(3.0f, 4.0f);
    const Vec2 p{12.0f, -8.0f};
    expect_near(c->world_to_node(c->node_to_world(p)), p, "round trip");
    // The innermost transform applies first: c, then b, then a. As a has no parent, its
    // node_to_world() is its local transform alone.
    expect_near(c->node_to_world(p), a->node_to_world(b->local_transform().apply(c->local_transform().apply(p))),
                "world is the product of the locals");
}

TEST_F(Transforms, ZeroScaleHasNoInverseButNoGarbageEither) {
    Node* node = Node::create();
    node->set_scale(0.0f);
    // A scale of 0 cannot be inverted, and dividing by it would give infinity or NaN. The test
    // asks for finite numbers and leaves open which ones.
    const Vec2 back = node->world_to_node({5.0f, 5.0f});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
}

}  // namespace
}  // namespace stage_test
