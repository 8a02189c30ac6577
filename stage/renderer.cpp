/*
 * Turns a node tree into batches of triangles for one view. collect_drawing resets the list and
 * sends a Walker down the tree, which combines transform, colour and opacity on the way and lets
 * each node that passes the box test draw into the DrawList. The list culls whole calls or single
 * triangles and joins neighbouring calls that share a texture. Indices are stored relative to
 * their batch's first vertex, so the vertex and index arrays and the batch counts must grow in
 * step.
 */
#include "stage/renderer.h"

#include <algorithm>

#include "stage/frame_driver.h"

namespace stage {
namespace {

struct Bounds {
    float min_x, min_y, max_x, max_y;
};

// Needs at least one vertex, as it starts from v[0]; add_triangles returns early on an empty call.
Bounds bounds_of(const Vertex* v, std::size_t count) {
    Bounds b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (std::size_t i = 1; i < count; ++i) {
        b.min_x = std::min(b.min_x, v[i].position.x);
        b.max_x = std::max(b.max_x, v[i].position.x);
        b.min_y = std::min(b.min_y, v[i].position.y);
        b.max_y = std::max(b.max_y, v[i].position.y);
    }
    return b;
}

// Strict comparisons keep a box that only touches the view's edge. The test is conservative: a
// slanted triangle may miss the view while its box overlaps it, and is kept.
bool outside(const Bounds& b, const Rect& view) {
    return b.max_x < view.min_x() || b.min_x > view.max_x() || b.max_y < view.min_y() || b.min_y > view.max_y();
}

// Not the opposite of outside: a box crossing the edge is neither, and that is the case where
// testing single triangles pays off.
bool inside(const Bounds& b, const Rect& view) {
    return b.min_x >= view.min_x() && b.max_x <= view.max_x() && b.min_y >= view.min_y() && b.max_y <= view.max_y();
}

bool triangle_outside(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& view) {
    const Bounds t{std::min({a.position.x, b.position.x, c.position.x}), std::min({a.position.y, b.position.y, c.position.y}),
                   std::max({a.position.x, b.position.x, c.position.x}), std::max({a.position.y, b.position.y, c.position.y})};
    return outside(t, view);
}

class Walker {
public:
    Walker(const Rect& view, DrawList& out) : m_view(view), m_out(out) {}

    // An invisible node ends the walk for its whole subtree, and neither it nor its children are
    // counted as visited.
    void walk(const Node& node, const Affine& parent_world, Color3 parent_color, std::uint8_t parent_opacity) {
        if (!node.visible()) return;
        ++m_out.stats().nodes_visited;
        DrawContext ctx;
        ctx.world = parent_world * node.local_transform();
        ctx.color = multiply(node.color(), parent_color);
        ctx.opacity = multiply_channel(node.opacity(), parent_opacity);
        // The node's own drawing uses ctx in either case. If it does not pass its colour down, the
        // children get what it inherited, as though it had no colour or opacity of its own.
        const bool passes = node.passes_color_down();
        const Color3 down_color = passes ? ctx.color : parent_color;
        const std::uint8_t down_opacity = passes ? ctx.opacity : parent_opacity;

        const std::vector<Node*>& children = node.children();
        std::size_t i = 0;
        // Relies on children being in ascending local_z order, since it stops at the first value
        // that is not negative. With z values -1, 0 and 2, the first child is drawn, then the node
        // itself, then the other two on top.
        for (; i < children.size() && children[i]->local_z() < 0; ++i) {
            walk(*children[i], ctx.world, down_color, down_opacity);
        }
        draw_own(node, ctx);
        for (; i < children.size(); ++i) walk(*children[i], ctx.world, down_color, down_opacity);
    }

private:
    void draw_own(const Node& node, const DrawContext& ctx) {
        const Size size = node.content_size();
        // A node without a positive size has no box to test, so it draws and leaves culling to
        // add_triangles. A culled node still has its children walked, as they may lie outside its
        // box.
        if (size.width > 0.0f && size.height > 0.0f) {
            const Rect box = ctx.world.apply(Rect{0.0f, 0.0f, size.width, size.height});
            if (!box.intersects(m_view)) {
                ++m_out.stats().nodes_culled;
                return;
            }
        }
        node.draw(m_out, ctx);
    }

    const Rect& m_view;
    DrawList& m_out;
};

}  // namespace

void DrawList::reset(const Rect& view) {
    m_view = view;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_stats = {};
}

std::size_t DrawList::add_culled_compact(DrawBatch& batch, const Vertex* vertices, std::size_t vertex_count,
                                         const int* indices, std::size_t index_count) {
    // Maps each source vertex to its place in the batch, -1 meaning not copied yet, so shared
    // corners are stored once and unused vertices not at all. If only triangle 2, 3, 0 survives in
    // an empty batch, those vertices become 0, 1 and 2.
    m_remap.assign(vertex_count, -1);
    const std::size_t indices_before = m_indices.size();
    const std::size_t vertices_before = m_vertices.size();
    const auto limit = static_cast<int>(vertex_count);
    for (std::size_t i = 0; i < index_count; i += 3) {
        const int corners[3] = {indices[i], indices[i + 1], indices[i + 2]};
        // Must come before the corners are used to read vertices; one bad index drops the whole
        // triangle.
        if (std::any_of(corners, corners + 3, [limit](int v) { return v < 0 || v >= limit; })) {
            ++m_stats.bad_indices;
            continue;
        }
        if (triangle_outside(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]], m_view)) {
            ++m_stats.triangles_culled;
            continue;
        }
        for (const int v : corners) {
            int& slot = m_remap[static_cast<std::size_t>(v)];
            if (slot < 0) {
                slot = static_cast<int>(m_vertices.size() - batch.first_vertex);
                m_vertices.push_back(vertices[v]);
            }
            m_indices.push_back(slot);
        }
    }
    const std::size_t added = m_indices.size() - indices_before;
    batch.vertex_count += m_vertices.size() - vertices_before;
    batch.index_count += added;
    m_stats.triangles += added / 3;
    return added;
}

DrawBatch& DrawList::batch_for(const Texture* texture) {
    // Only the last batch is considered, which preserves drawing order: textures A, B, A make
    // three batches.
    if (m_batches.empty() || m_batches.back().texture != texture) {
        DrawBatch b;
        b.texture = texture;
        b.first_vertex = m_vertices.size();
        b.first_index = m_indices.size();
        m_batches.push_back(b);
    }
    return m_batches.back();
}

void DrawList::add_triangles(const Texture* texture, const Vertex* vertices, std::size_t vertex_count,
                             const int* indices, std::size_t index_count) {
    ++m_stats.calls;
    // Drops a trailing incomplete triangle, so 8 indices count as 6 and the loops can read three
    // at a time.
    index_count -= index_count % 3;
    if (!vertices || !indices || vertex_count == 0 || index_count == 0) return;
    const Bounds b = bounds_of(vertices, vertex_count);
    if (outside(b, m_view)) {
        ++m_stats.calls_culled;
        m_stats.triangles_culled += index_count / 3;
        return;
    }
    // Single triangles are tested only for calls with enough indices whose bounds cross the view's
    // edge.
    const bool per_triangle = index_count >= kCullTrianglesFrom && !inside(b, m_view);
    DrawBatch& batch = batch_for(texture);
    // With m_reference set, the loop below culls the same triangles but copies the full vertex
    // array.
    if (per_triangle && !m_reference) {
        const std::size_t added = add_culled_compact(batch, vertices, vertex_count, indices, index_count);
        // Removes a batch that batch_for just opened for nothing; one that already holds indices
        // stays.
        if (added == 0 && batch.index_count == 0) m_batches.pop_back();
        return;
    }
    // Taken before the new vertices are appended: if the batch holds 4 vertices, source index 2
    // becomes 6.
    const std::size_t base = m_vertices.size() - batch.first_vertex;
    const std::size_t indices_before = m_indices.size();
    const auto limit = static_cast<int>(vertex_count);
    for (std::size_t i = 0; i < index_count; i += 3) {
        const int a = indices[i], c = indices[i + 1], d = indices[i + 2];
        if (a < 0 || c < 0 || d < 0 || a >= limit || c >= limit || d >= limit) {
            ++m_stats.bad_indices;
            continue;
        }
        if (per_triangle && triangle_outside(vertices[a], vertices[c], vertices[d], m_view)) {
            ++m_stats.triangles_culled;
            continue;
        }
        m_indices.push_back(static_cast<int>(base) + a);
        m_indices.push_back(static_cast<int>(base) + c);
        m_indices.push_back(static_cast<int>(base) + d);
    }
    const std::size_t added = m_indices.size() - indices_before;
    if (added == 0) {
        if (batch.index_count == 0) m_batches.pop_back();
        return;
    }
    // The vertices go in whole and in order, even those no kept triangle uses, because the indices
    // above were only shifted by base.
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertex_count);
    batch.vertex_count += vertex_count;
    batch.index_count += added;
    m_stats.triangles += added / 3;
}

void collect_drawing(const Node& root, const Rect& view, DrawList& out) {
    // Has to precede the walk: it drops the previous contents and sets the view that the walker
    // and the list both cull against.
    out.reset(view);
    Walker walker(out.view(), out);
    walker.walk(root, Affine::identity(), kWhite, 255);
}

Rect visible_view() {
    const FrameDriver& d = driver();
    const Vec2 origin = d.visible_origin();
    const Size size = d.visible_size();
    return {origin.x, origin.y, size.width, size.height};
}

}  // namespace stage
