// The hex-grid outline of a full map: 10,824 segments in one draw node.
#include <benchmark/benchmark.h>

#include "stage/draw_node.h"
#include "stage/reset.h"

namespace {

constexpr int kSegments = 10824;

class NullSink : public stage::GeometrySink {
public:
    void add_triangles(const stage::Texture*, const stage::Vertex* vertices, std::size_t vertex_count, const int*,
                       std::size_t index_count) override {
        benchmark::DoNotOptimize(vertices);
        benchmark::DoNotOptimize(vertex_count + index_count);
    }
};

void add_outline(stage::DrawNode& node) {
    for (int i = 0; i < kSegments; ++i) {
        const float x = static_cast<float>(i % 246) * 24.0f, y = static_cast<float>(i / 246) * 42.0f;
        node.add_segment({x, y}, {x + 24.0f, y + 21.0f}, 1.0f, {0.65f, 0.75f, 0.65f, 0.5f});
    }
}

// Clearing, adding every segment and building the triangles (a map load).
void BM_DrawNodeRebuildOutline(benchmark::State& state) {
    stage::Ref<stage::DrawNode> node(stage::DrawNode::create());
    for (auto _ : state) {
        node->clear();
        add_outline(*node);
        benchmark::DoNotOptimize(node->local_vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
    node.reset();
    stage::reset_for_tests();
}
BENCHMARK(BM_DrawNodeRebuildOutline)->Unit(benchmark::kMillisecond);

// One frame while the camera moves: every vertex transformed anew.
void BM_DrawNodeDrawMovingCamera(benchmark::State& state) {
    stage::Ref<stage::DrawNode> node(stage::DrawNode::create());
    add_outline(*node);
    NullSink sink;
    stage::DrawContext ctx{stage::Affine::identity(), stage::kWhite, 255};
    float shift = 0.0f;
    for (auto _ : state) {
        shift += 1.0f;
        ctx.world = stage::Affine::translation({shift, 0.0f});
        node->draw(sink, ctx);
    }
    node.reset();
    stage::reset_for_tests();
}
BENCHMARK(BM_DrawNodeDrawMovingCamera)->Unit(benchmark::kMicrosecond);

// One frame with the camera still: the world copy is reused.
void BM_DrawNodeDrawStill(benchmark::State& state) {
    stage::Ref<stage::DrawNode> node(stage::DrawNode::create());
    add_outline(*node);
    NullSink sink;
    const stage::DrawContext ctx{stage::Affine::identity(), stage::kWhite, 255};
    for (auto _ : state) node->draw(sink, ctx);
    node.reset();
    stage::reset_for_tests();
}
BENCHMARK(BM_DrawNodeDrawStill)->Unit(benchmark::kMicrosecond);

}  // namespace
