#pragma once
// From a node tree to batches of triangles, without a window.
//
// The walk goes in drawing order: a node's children with a negative z, the
// node's own picture, then the other children. An invisible node hides its
// subtree. Transforms, colour and opacity accumulate down the tree (a fill
// layer's fill stays its own, see Node::passes_color_down).
//
// Culling: a node whose content box lands wholly outside the view is not
// asked to draw (its children still are); a node with an empty content box
// (draw nodes, particles) is always asked, and then every call of the sink is
// culled by the bounds of its vertices, a large call triangle by triangle.
//
// Batching: consecutive triangles of one texture form one batch, which a
// backend draws with one call. Indices of a batch count from its first vertex.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/geometry.h"
#include "stage/node.h"
#include "stage/render_geometry.h"

namespace stage {

struct DrawBatch {
    const Texture* texture = nullptr;  // null: untextured
    std::size_t first_vertex = 0;
    std::size_t vertex_count = 0;
    std::size_t first_index = 0;
    std::size_t index_count = 0;
};

struct DrawStats {
    std::size_t nodes_visited = 0;   // visible nodes walked
    std::size_t nodes_culled = 0;    // not asked to draw: outside the view
    std::size_t calls = 0;           // sink calls received
    std::size_t calls_culled = 0;    // dropped whole
    std::size_t triangles = 0;       // kept
    std::size_t triangles_culled = 0;
    std::size_t bad_indices = 0;     // triangles dropped for an index out of range
};

class DrawList final : public GeometrySink {
public:
    // Empties the list (keeping its memory) for a new frame seen through view.
    void reset(const Rect& view);
    const Rect& view() const { return m_view; }

    void add_triangles(const Texture* texture, const Vertex* vertices, std::size_t vertex_count,
                       const int* indices, std::size_t index_count) override;

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    DrawStats& stats() { return m_stats; }
    const DrawStats& stats() const { return m_stats; }

    // A call with at least this many indices is culled triangle by triangle.
    static constexpr std::size_t kCullTrianglesFrom = 24;

private:
    DrawBatch& batch_for(const Texture* texture);

    Rect m_view;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawBatch> m_batches;
    DrawStats m_stats;
};

// Resets out for view and fills it with the drawing of root's visible tree.
void collect_drawing(const Node& root, const Rect& view, DrawList& out);

// The view of the running frame driver: the visible area in design units.
Rect visible_view();

}  // namespace stage
