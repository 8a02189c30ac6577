// Cost of one frame step over a map-sized tree: 20,000 nodes, 1,000 of them
// running actions (and optionally 1,000 per-frame updates).
#include <benchmark/benchmark.h>

#include "stage/compound_actions.h"
#include "stage/frame_driver.h"
#include "stage/property_actions.h"
#include "stage/reset.h"
#include "stage/scene.h"

namespace {

// Each layer counts as a node itself, so it gets 20,000 / 20 - 1 = 999 children, and 20 x (1 +
// 999) makes 20,000 in all.
constexpr int kLayers = 20;
constexpr int kNodes = 20'000;
constexpr int kActions = 1'000;

std::unique_ptr<stage::Action> wander(int i) {
    // i % 7 spreads the move over seven durations from 0.5 to 1.1, so the actions do not all end
    // on the same frame.
    auto there = stage::MoveBy::create(0.5 + (i % 7) * 0.1, {10.0f, 5.0f});
    // The reverse is made while the forward action is still held here; the std::move calls below
    // leave both pointers empty. Playing each action and then its reverse keeps a node from
    // drifting or growing as the loop repeats.
    auto back = there->reverse();
    auto pulse = stage::ScaleBy::create(0.3, 1.2f);
    auto unpulse = pulse->reverse();
    return stage::RepeatForever::create(stage::Spawn::of(stage::Sequence::of(std::move(there), std::move(back)),
                                                         stage::Sequence::of(std::move(pulse), std::move(unpulse))));
}

// Builds the tree in a running scene; returns the number of nodes made.
int build_tree(int updates) {
    stage::Scene* scene = stage::Scene::create();
    stage::driver().run_scene(scene);
    int made = 0;
    const int per_layer = kNodes / kLayers - 1;
    const int action_every = kNodes / kActions;
    for (int l = 0; l < kLayers; ++l) {
        stage::Layer* layer = stage::Layer::create();
        scene->add_child(layer, l, l);
        ++made;
        for (int n = 0; n < per_layer; ++n, ++made) {
            stage::Node* node = stage::Node::create();
            // A grid of 100 columns, 8 units apart: n = 998, the last child, lands at (784, 72).
            node->set_position(static_cast<float>(n % 100) * 8.0f, static_cast<float>(n / 100) * 8.0f);
            layer->add_child(node, n % 5);
            if (made % action_every == 0) node->run_action(wander(made));
            // The && lets updates count down only at nodes 1, 21, 41 and so on, which are never
            // the action nodes. An argument of 0 schedules none.
            if (made % action_every == 1 && updates-- > 0) {
                node->schedule_update([node](float dt) { node->set_rotation(node->rotation() + dt); });
            }
        }
    }
    stage::driver().step(0.0f);  // the end-of-frame release settles the references
    return made;
}

void BM_StepTree(benchmark::State& state) {
    // The tree lives in the global driver, so it is reset before and after; otherwise the next
    // benchmark would also step these nodes.
    stage::reset_for_tests();
    const int nodes = build_tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage::driver().step(1.0f / 60.0f);
    }
    state.counters["nodes"] = nodes;
    state.SetLabel("time per frame");
    stage::reset_for_tests();
}
BENCHMARK(BM_StepTree)->Arg(0)->Arg(kActions)->ArgName("updates")->Unit(benchmark::kMicrosecond);

// What a renderer will pay at least: every node's world transform once.
void BM_WorldTransformsOfTree(benchmark::State& state) {
    stage::reset_for_tests();
    build_tree(0);
    const stage::Scene* scene = stage::driver().running_scene();
    for (auto _ : state) {
        float sum = 0.0f;
        for (const stage::Node* layer : scene->children()) {
            // The layer's transform is worked out once and combined with each child's local one,
            // which costs one product per node instead of a walk up the parents.
            const stage::Affine base = layer->world_transform();
            for (const stage::Node* node : layer->children()) sum += (base * node->local_transform()).tx;
        }
        benchmark::DoNotOptimize(sum);
    }
    stage::reset_for_tests();
}
BENCHMARK(BM_WorldTransformsOfTree)->Unit(benchmark::kMicrosecond);

}  // namespace
