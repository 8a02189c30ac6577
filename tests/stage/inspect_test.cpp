/*
 * Tests the tools that turn a node tree into text and records. One test compares a complete dump,
 * so a new, renamed or reordered property shows up as a difference. Another looks up single
 * records by node name and reads their properties, and the last fixes how numbers are printed, on
 * which a stable dump depends.
 */
#include <gtest/gtest.h>

#include "stage/inspect.h"
#include "stage/property_actions.h"
#include "stage/scene.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

class Inspection : public StageTest {};

TEST_F(Inspection, DumpShowsEveryPropertyInDrawingOrder) {
    stage::Scene* scene = stage::Scene::create();
    // The fill's alpha of 128 shows up twice in the dump, as the layer's opacity and in its fill.
    stage::ColorLayer* layer = stage::ColorLayer::create({0, 0, 0, 128}, {100.0f, 50.0f});
    scene->add_child(layer, 10, 1);
    layer->set_name("shade");
    layer->set_position(10.0f, 20.0f);
    stage::Node* dot = stage::Node::create();
    layer->add_child(dot, 3, 7);
    dot->set_name("dot");
    dot->set_position(5.5f, -2.0f);
    dot->set_scale(2.0f, 0.5f);
    dot->set_rotation(-6.0f);
    dot->set_flip_x(true);
    dot->set_visible(false);
    dot->run_action(stage::MoveBy::create(1.0, {1.0f, 0.0f}));
    // Added last but with z -1, so it is listed before the layer with z 10.
    scene->add_child(stage::Node::create(), -1);  // drawn first

    // Indentation grows by two spaces per level. The world position of the dot adds up its
    // ancestors' positions: 10 + 5.5 = 15.5 and 20 - 2 = 18. The dot's own scale and rotation do
    // not move its position.
    EXPECT_EQ(stage::dump_tree(*scene),
              "Scene z=0 tag=-1 name=\"\" visible=1 pos=(0,0) world=(0,0) anchor=(0,0) scale=(1,1) rot=0 "
              "skew=(0,0) flip=(0,0) color=(255,255,255) opacity=255 size=(800,480) update=0 actions=0\n"
              "  Node z=-1 tag=-1 name=\"\" visible=1 pos=(0,0) world=(0,0) anchor=(0,0) scale=(1,1) rot=0 "
              "skew=(0,0) flip=(0,0) color=(255,255,255) opacity=255 size=(0,0) update=0 actions=0\n"
              "  ColorLayer z=10 tag=1 name=\"shade\" visible=1 pos=(10,20) world=(10,20) anchor=(0,0) "
              "scale=(1,1) rot=0 skew=(0,0) flip=(0,0) color=(0,0,0) opacity=128 size=(100,50) update=0 "
              "actions=0 fill=(0,0,0,128)\n"
              "    Node z=3 tag=7 name=\"dot\" visible=0 pos=(5.5,-2) world=(15.5,18) anchor=(0,0) "
              "scale=(2,0.5) rot=-6 skew=(0,0) flip=(1,0) color=(255,255,255) opacity=255 size=(0,0) "
              "update=0 actions=1[MoveBy]\n");
}

TEST_F(Inspection, RecordsServeAssertions) {
    stage::Layer* root = stage::Layer::create();
    // The parent's scale applies to the child's position, so (10, 10) becomes (20, 20) in world
    // terms.
    root->set_scale(2.0f);
    stage::GradientLayer* g = stage::GradientLayer::create({1, 2, 3, 4}, {5, 6, 7, 8}, {1.0f, 0.0f});
    g->set_name("gradient");
    g->set_position(10.0f, 10.0f);
    root->add_child(g);
    const auto records = stage::inspect_tree(*root);
    // The records form a flat list that includes the root; depth, 0 for the root, keeps the
    // nesting.
    ASSERT_EQ(records.size(), 2u);
    const stage::NodeRecord* r = stage::find_record(records, "gradient");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->depth, 1);
    EXPECT_EQ(r->node, g);
    EXPECT_EQ(r->world_position, (stage::Vec2{20.0f, 20.0f}));
    EXPECT_EQ(r->property("start"), "(1,2,3,4)");
    EXPECT_EQ(r->property("direction"), "(1,0)");
    // A missing property gives an empty string, while a missing node name gives null.
    EXPECT_EQ(r->property("absent"), "");
    EXPECT_EQ(stage::find_record(records, "nobody"), nullptr);
}

TEST_F(Inspection, NumbersPrintShortAndStable) {
    // At most four decimals are printed and trailing zeros are dropped: 123456.78901 rounds to
    // 123456.7890 and prints as 123456.789. Values that round to zero lose their sign, so -0.00001
    // prints as 0.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {1.0, "1"}, {0.5, "0.5"}, {-12.25, "-12.25"}, {1.0 / 3.0, "0.3333"},
        {-0.00001, "0"}, {800.0, "800"}, {123456.78901, "123456.789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(stage::format_number(value), text) << value;
}

}  // namespace
}  // namespace stage_test
