#pragma once
// Vector drawing: a list of primitives in the node's own space, drawn in the
// order they were added. The triangles are built once after a change and kept
// in one vertex buffer; each frame only transforms them (and not even that
// while the node's world transform, colour and opacity stay the same). Adding
// a primitive allocates nothing beyond the amortised growth of two arrays, so
// tens of thousands of segments are cheap.
//
// Shapes:
// - dot: a disc of a radius;
// - segment: a line with rounded ends, radius = half its thickness;
// - polyline and rectangle outline: segments of a line width;
// - filled rectangle;
// - polygon: filled (concave ones too), with an optional border of a width
//   centred on the outline, mitred at the corners; fill first, border above.
// Colours are floats 0..1 with alpha, multiplied by the displayed colour and
// opacity. The node draws untextured.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stage/color.h"
#include "stage/node.h"
#include "stage/render_geometry.h"

namespace stage {

enum class PrimitiveKind : std::uint8_t { Dot, Segment, Polyline, Rect, FilledRect, Polygon };

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Dot;
    bool closed = false;             // polyline: joins the last point to the first
    std::uint32_t first_point = 0;   // into DrawNode::points()
    std::uint32_t point_count = 0;
    float width = 0.0f;              // dot, segment: radius; lines: line width; polygon: border width
    Color4F color;                   // line or fill colour
    Color4F border{0, 0, 0, 0};      // polygon border
};

class DrawNode : public Node {
public:
    static DrawNode* create();

    void add_dot(Vec2 center, float radius, Color4F color);
    void add_segment(Vec2 from, Vec2 to, float radius, Color4F color);
    void add_polyline(std::span<const Vec2> points, bool closed, float line_width, Color4F color);
    // Corners at origin and destination (any two opposite corners).
    void add_rect(Vec2 origin, Vec2 destination, Color4F color, float line_width = 1.0f);
    void add_filled_rect(Vec2 origin, Vec2 destination, Color4F color);
    // Fewer than three points draws nothing; a border width of 0 draws none.
    void add_polygon(std::span<const Vec2> points, Color4F fill, float border_width, Color4F border);
    void clear();
    // Room for that many primitives and points before the arrays grow.
    void reserve(std::size_t primitives, std::size_t points);

    std::size_t primitive_count() const { return m_primitives.size(); }
    std::size_t count(PrimitiveKind kind) const;
    const std::vector<Primitive>& primitives() const { return m_primitives; }
    std::span<const Vec2> points(const Primitive& primitive) const;
    // Short text of one primitive, e.g. "segment (0,0)-(10,0) r=1 color=(1,0,0,1)".
    std::string primitive_text(std::size_t index) const;

    // The triangles in the node's own space (built now if needed).
    const std::vector<Vertex>& local_vertices() const;
    const std::vector<int>& indices() const;
    // Everything the primitives cover, in the node's own space (empty at the
    // origin when there is nothing).
    Rect bounds() const;

    void draw(GeometrySink& sink, const DrawContext& ctx) const override;

    const char* type_name() const override { return "DrawNode"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~DrawNode() override = default;

private:
    void push(PrimitiveKind kind, std::span<const Vec2> points, float width, Color4F color, Color4F border,
              bool closed);
    void build() const;
    void build_primitive(const Primitive& primitive) const;
    void build_capsule(Vec2 a, Vec2 b, float radius, Color4 color) const;
    void build_disc(Vec2 center, float radius, Color4 color) const;
    void build_polygon_fill(std::span<const Vec2> points, Color4 color) const;
    void build_polygon_border(std::span<const Vec2> points, float width, Color4 color) const;

    std::vector<Primitive> m_primitives;
    std::vector<Vec2> m_points;

    // Built lazily (draw and the accessors are const).
    mutable bool m_dirty = false;
    mutable std::vector<Vertex> m_local;
    mutable std::vector<int> m_indices;
    // Runs of whole primitives of about kPieceTriangles triangles, handed to the sink one by
    // one; their indices count from each piece's first vertex.
    struct Piece {
        std::size_t first_vertex, vertex_count, first_index, index_count;
    };
    static constexpr std::size_t kPieceTriangles = 256;
    mutable std::vector<Piece> m_pieces;
    mutable std::vector<int> m_piece_indices;
    mutable std::vector<Vec2> m_scratch_points;
    mutable std::vector<int> m_scratch_ring;
    // The last world copy and what it was made for.
    mutable std::vector<Vertex> m_world;
    mutable bool m_world_valid = false;
    mutable Affine m_world_for;
    mutable Color3 m_color_for;
    mutable std::uint8_t m_opacity_for = 0;
};

}  // namespace stage
