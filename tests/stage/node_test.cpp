/*
 * Tests the rules of the node tree: drawing order, adding and removing children, lookup, and how
 * visibility, colour and opacity pass from parent to child. Nodes made with create() and held by
 * nobody are freed when a frame ends, so tests that step frames keep a Ref to the node they read
 * afterwards. Removal is checked both with cleanup, which stops actions and updates, and without
 * it, where they carry on. The end covers the defaults of the node kinds and a node whose init
 * fails.
 */
#include <gtest/gtest.h>

#include "stage/log.h"
#include "stage/property_actions.h"
#include "stage/scene.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::Node;

class NodeTree : public StageTest {};

TEST_F(NodeTree, ChildrenDrawInZOrderTiesByArrival) {
    Node* parent = Node::create();
    parent->add_child(named("a"), 1);
    parent->add_child(named("b"), 0);
    parent->add_child(named("c"), 1);
    parent->add_child(named("d"), -1);
    parent->add_child(named("e"), 0);
    // Sorted by z as -1, 0, 0, 1, 1; b was added before e and a before c, so equal values keep
    // that order.
    EXPECT_EQ(order(*parent), "d b e a c");

    // A new z puts the node behind the siblings that already have it.
    parent->child_by_name("c")->set_local_z(0);
    // Now c shares z 0 with b and e and goes behind both, although it was added before e.
    EXPECT_EQ(order(*parent), "d b e c a");
    // Treating this as a new arrival would give "d e c b a".
    parent->child_by_name("b")->set_local_z(0);  // unchanged z: stays where it is
    EXPECT_EQ(order(*parent), "d b e c a");
    parent->child_by_name("d")->set_local_z(5);
    EXPECT_EQ(order(*parent), "b e c a d");
}

TEST_F(NodeTree, AddChildKeepsTheChildsOwnZAndTagWhenNotGiven) {
    Node* parent = Node::create();
    Node* child = named("x");
    child->set_local_z(7);
    child->set_tag(3);
    // The short form leaves z and tag alone, whereas the longer forms below set z together with a
    // tag or a name.
    ASSERT_TRUE(parent->add_child(child));
    EXPECT_EQ(child->local_z(), 7);
    EXPECT_EQ(child->tag(), 3);
    Node* other = Node::create();
    ASSERT_TRUE(parent->add_child(other, 2, 9));
    EXPECT_EQ(other->tag(), 9);
    Node* third = Node::create();
    ASSERT_TRUE(parent->add_child(third, 4, std::string("third")));
    EXPECT_EQ(parent->child_by_name("third"), third);
}

TEST_F(NodeTree, AddChildRefusesWhatWouldBreakTheTree) {
    Node* root = named("root");
    Node* mid = named("mid");
    Node* leaf = named("leaf");
    root->add_child(mid);
    mid->add_child(leaf);
    Node* elsewhere = Node::create();

    // Four refused calls and four errors: a refusal is reported through the return value and the
    // log, and the tree stays as it was.
    stage::LogCapture log;
    EXPECT_FALSE(root->add_child(nullptr));
    // A node must leave its old parent before it can join another; it is not moved silently.
    EXPECT_FALSE(elsewhere->add_child(leaf)) << "a child with a parent";
    EXPECT_FALSE(leaf->add_child(leaf)) << "itself";
    // Accepting this would close the loop root, mid, leaf, root, and a walk through the tree would
    // never end.
    EXPECT_FALSE(leaf->add_child(root)) << "its own ancestor";
    EXPECT_EQ(log.count(stage::LogLevel::Error), 4u);
    EXPECT_EQ(leaf->parent(), mid);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(leaf->child_count(), 0u);
}

TEST_F(NodeTree, LookupByTagAndNameFindsTheFirstInDrawingOrder) {
    Node* parent = Node::create();
    Node* late = named("twin");
    Node* early = named("twin");
    // Added first but with the higher z, so the other twin comes first in drawing order and is the
    // one found.
    parent->add_child(late, 5, 1);
    parent->add_child(early, 2, 1);
    parent->add_child(Node::create());  // untagged, unnamed
    EXPECT_EQ(parent->child_by_tag(1), early);
    EXPECT_EQ(parent->child_by_name("twin"), early);
    // An untagged child is present, yet searching for the "no tag" value finds nothing; the empty
    // name works the same way.
    EXPECT_EQ(parent->child_by_tag(stage::kNoTag), nullptr);
    EXPECT_EQ(parent->child_by_name(""), nullptr);
    EXPECT_EQ(parent->child_by_tag(42), nullptr);
}

TEST_F(NodeTree, RemovingWithCleanupStopsActionsAndUpdatesOfTheSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    // Once removed, the child has no parent to hold it and the step below would free it. This
    // reference keeps the child, and through it the grandchild, readable to the end.
    stage::Ref<Node> keep_child(child);
    parent->add_child(child);
    child->add_child(grandchild);
    int updates = 0;
    grandchild->schedule_update([&](float) { ++updates; });
    grandchild->run_action(stage::MoveBy::create(1.0, {10.0f, 0.0f}));
    child->run_action(stage::MoveBy::create(1.0, {10.0f, 0.0f}));

    // Cleanup goes down the whole subtree, so the grandchild's update and action stop too.
    child->remove_from_parent(true);
    EXPECT_EQ(child->running_actions(), 0u);
    EXPECT_EQ(grandchild->running_actions(), 0u);
    EXPECT_FALSE(grandchild->update_scheduled());
    step(0.5f);
    EXPECT_EQ(updates, 0);
    // An action still running would have moved it to 5 after half a second.
    EXPECT_EQ(grandchild->position().x, 0.0f);
}

TEST_F(NodeTree, RemovingWithoutCleanupKeepsThemRunning) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // Keeps the child alive while it has no parent, and again after the second step, when its new
    // parent may be freed.
    stage::Ref<Node> keep(child);
    parent->add_child(child);
    int updates = 0;
    child->schedule_update([&](float) { ++updates; });
    child->run_action(stage::MoveBy::create(1.0, {10.0f, 0.0f}));
    child->remove_from_parent(false);
    step(0.5f);
    // Updates and actions belong to the node, not to its place in a tree: half of the 1 s move
    // gives 5 even without a parent.
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(child->position().x, 5.0f);
    // Moved to another parent, it carries on.
    Node* other = Node::create();
    ASSERT_TRUE(other->add_child(child));
    step(0.5f);
    EXPECT_FLOAT_EQ(child->position().x, 10.0f);
}

TEST_F(NodeTree, RemoveAllChildren) {
    Node* parent = Node::create();
    parent->add_child(named("a"));
    parent->add_child(named("b"));
    Node* c = named("c");
    parent->add_child(c);
    parent->remove_all_children();
    EXPECT_EQ(parent->child_count(), 0u);
    EXPECT_EQ(c->parent(), nullptr);
    // The node is no longer a child, so a second removal returns false.
    EXPECT_FALSE(parent->remove_child(c));
    EXPECT_TRUE(parent->add_child(c)) << "a removed child can be added again in the same frame";
}

TEST_F(NodeTree, HiddenParentHidesTheSubtree) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->add_child(mid);
    mid->add_child(leaf);
    EXPECT_TRUE(leaf->visible_in_tree());
    mid->set_visible(false);
    // Each node keeps its own flag; hiding the middle node changes just what visible_in_tree()
    // reports below it.
    EXPECT_TRUE(leaf->visible());
    EXPECT_FALSE(leaf->visible_in_tree());
    EXPECT_TRUE(root->visible_in_tree());
}

TEST_F(NodeTree, ColourAndOpacityMultiplyDownTheTree) {
    Node* root = Node::create();
    Node* leaf = Node::create();
    root->add_child(leaf);
    root->set_color({255, 128, 0});
    root->set_opacity(128);
    leaf->set_color({128, 255, 255});
    leaf->set_opacity(255);
    // Each channel is the product divided by 255: 255 * 128 / 255 = 128 for red, 128 * 255 / 255 =
    // 128 for green and 0 for blue. The opacity follows the same rule.
    EXPECT_EQ(leaf->displayed_color(), (stage::Color3{128, 128, 0}));
    EXPECT_EQ(leaf->displayed_opacity(), 128);
    EXPECT_EQ(root->displayed_color(), (stage::Color3{255, 128, 0}));
}

TEST_F(NodeTree, DefaultsOfTheKinds) {
    Node* node = Node::create();
    EXPECT_EQ(node->anchor(), (stage::Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(node->anchor_positions());
    EXPECT_EQ(node->tag(), stage::kNoTag);
    stage::Layer* layer = stage::Layer::create();
    EXPECT_FALSE(layer->anchor_positions());
    // A layer takes the visible size of the driver as its own unless a size is given, as for the
    // colour layer below.
    EXPECT_EQ(layer->content_size(), stage::driver().visible_size());
    stage::ColorLayer* fill = stage::ColorLayer::create({10, 20, 30, 40}, {50.0f, 60.0f});
    EXPECT_EQ(fill->fill(), (stage::Color4{10, 20, 30, 40}));
    EXPECT_EQ(fill->content_size(), (stage::Size{50.0f, 60.0f}));
    stage::GradientLayer* gradient = stage::GradientLayer::create({1, 2, 3, 4}, {5, 6, 7, 8});
    // Without a direction the gradient runs straight down, since y grows upwards in the tree's
    // space.
    EXPECT_EQ(gradient->direction(), (stage::Vec2{0.0f, -1.0f}));
    EXPECT_EQ(gradient->end_color(), (stage::Color4{5, 6, 7, 8}));
}

class FailingLayer : public stage::Layer {
public:
    // The base init runs first and the result is then forced to false, so the failure comes after
    // the layer has been set up.
    bool init() override { return Layer::init() && false; }
};

TEST_F(NodeTree, FailedInitGivesNullAndFreesTheNode) {
    EXPECT_EQ(stage::make<FailingLayer>(), nullptr);
    // Checked without a step: the failed node is freed at once and is not left waiting for the end
    // of a frame.
    EXPECT_EQ(stage::RefCounted::live_objects(), 0u);
    EXPECT_EQ(stage::pending_releases(), 0u);
}

}  // namespace
}  // namespace stage_test
