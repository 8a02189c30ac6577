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

    // Such a call keeps only the vertices its kept triangles use, and large draw nodes come in
    // pieces culled whole, so a large node seen in part costs what is seen. The reference form
    // takes each node as one call and copies every vertex; both draw the same pixels.
    void set_reference(bool on) { m_reference = on; }
    bool reference() const { return m_reference; }
    bool takes_whole_calls() const override { return m_reference; }

private:
    DrawBatch& batch_for(const Texture* texture);
    // The kept triangles of a call culled triangle by triangle, with their vertices only.
    std::size_t add_culled_compact(DrawBatch& batch, const Vertex* vertices, std::size_t vertex_count,
                                   const int* indices, std::size_t index_count);

    Rect m_view;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawBatch> m_batches;
    DrawStats m_stats;
    bool m_reference = false;
    // Per vertex of the call: its index in the batch once copied, -1 before.
    std::vector<int> m_remap;
};

// Resets out for view and fills it with the drawing of root's visible tree.
void collect_drawing(const Node& root, const Rect& view, DrawList& out);

// The view of the running frame driver: the visible area in design units.
Rect visible_view();

}  // namespace stage
