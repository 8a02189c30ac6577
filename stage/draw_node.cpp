/*
 * Records shapes cheaply and turns them into triangles when something asks for them. The add
 * methods append points to one shared array and a small record that refers to them, then mark the
 * node dirty. The first call that needs triangles runs build, which walks the records in order and
 * fills the local vertices, the indices and the pieces. draw makes a transformed and tinted copy
 * of those vertices and reuses it until the shapes or the context change. These buffers are
 * mutable and filled from const methods, so two threads must not draw or build one node at the
 * same time.
 */
#include "stage/draw_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/inspect.h"

namespace stage {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMiterLimit = 4.0f;
constexpr std::size_t kDescribedPrimitives = 3;

// Clamping comes first because a channel above 1 would not fit the byte: 1.2 * 255 is 306, which
// would wrap to 50. With the clamp 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t to_byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Color4 to_bytes(Color4F c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// A zero vector stays zero instead of being divided by its length. build_capsule and
// build_polygon_border compare the result with Vec2{} to notice that there is no direction.
Vec2 normalized(Vec2 v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec2{};
}

// Half-circle subdivisions of a rounded end: thin lines get a pointed end,
// thick ones a rounder one.
int cap_steps(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 0.75f)), 2, 16); }
// The radius is in the node's own units, so scaling the node up does not add sides. Radius 10
// gives 20 sides; radius 2 would give 4 and is raised to 8.
int disc_steps(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 2.0f)), 8, 64); }

// Needs a, b, c in counter-clockwise order, so that an inner point lies on the positive side of
// the three edges. A point exactly on an edge counts as inside.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

// Shoelace sum: positive for a counter-clockwise ring, negative for a clockwise one. The modulo
// adds the edge from the last point back to the first. A unit square gives 1, or -1 when walked
// the other way.
float signed_area(std::span<const Vec2> points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2.0f;
}

const char* kind_name(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Dot: return "dot";
        case PrimitiveKind::Segment: return "segment";
        case PrimitiveKind::Polyline: return "polyline";
        case PrimitiveKind::Rect: return "rect";
        case PrimitiveKind::FilledRect: return "filled_rect";
        case PrimitiveKind::Polygon: return "polygon";
    }
    return "?";
}

std::string color_text(Color4F c) {
    return "(" + format_number(c.r) + "," + format_number(c.g) + "," + format_number(c.b) + "," +
           format_number(c.a) + ")";
}

}  // namespace

DrawNode* DrawNode::create() { return make<DrawNode>(); }

// --- primitives

void DrawNode::push(PrimitiveKind kind, std::span<const Vec2> points, float width, Color4F color, Color4F border,
                    bool closed) {
    Primitive p;
    p.kind = kind;
    p.closed = closed;
    // Read before the points are appended, so it is the index of the first new one. An index stays
    // right when m_points reallocates, which a pointer would not.
    p.first_point = static_cast<std::uint32_t>(m_points.size());
    p.point_count = static_cast<std::uint32_t>(points.size());
    p.width = width;
    p.color = color;
    p.border = border;
    m_points.insert(m_points.end(), points.begin(), points.end());
    m_primitives.push_back(p);
    m_dirty = true;
}

void DrawNode::add_dot(Vec2 center, float radius, Color4F color) {
    const Vec2 points[1] = {center};
    push(PrimitiveKind::Dot, points, radius, color, {0, 0, 0, 0}, false);
}

void DrawNode::add_segment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const Vec2 points[2] = {from, to};
    push(PrimitiveKind::Segment, points, radius, color, {0, 0, 0, 0}, false);
}

void DrawNode::add_polyline(std::span<const Vec2> points, bool closed, float line_width, Color4F color) {
    push(PrimitiveKind::Polyline, points, line_width, color, {0, 0, 0, 0}, closed);
}

void DrawNode::add_rect(Vec2 origin, Vec2 destination, Color4F color, float line_width) {
    const Vec2 points[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    push(PrimitiveKind::Rect, points, line_width, color, {0, 0, 0, 0}, true);
}

void DrawNode::add_filled_rect(Vec2 origin, Vec2 destination, Color4F color) {
    // If exactly one axis runs backwards from origin to destination, this ring is clockwise;
    // build_polygon_fill reverses such rings, so the corners need no sorting here.
    const Vec2 points[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    push(PrimitiveKind::FilledRect, points, 0.0f, color, {0, 0, 0, 0}, true);
}

void DrawNode::add_polygon(std::span<const Vec2> points, Color4F fill, float border_width, Color4F border) {
    push(PrimitiveKind::Polygon, points, border_width, fill, border, true);
}

void DrawNode::clear() {
    // Records hold offsets into m_points, so both arrays must be emptied together. The dirty flag
    // makes the next build drop the old triangles too.
    m_primitives.clear();
    m_points.clear();
    m_dirty = true;
}

void DrawNode::reserve(std::size_t primitives, std::size_t points) {
    m_primitives.reserve(primitives);
    m_points.reserve(points);
}

std::size_t DrawNode::count(PrimitiveKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(m_primitives.begin(), m_primitives.end(), [kind](const Primitive& p) { return p.kind == kind; }));
}

// The span looks straight into m_points, so it is good only until the next add or clear, and the
// primitive must be one of this node's own.
std::span<const Vec2> DrawNode::points(const Primitive& primitive) const {
    return std::span<const Vec2>(m_points).subspan(primitive.first_point, primitive.point_count);
}

std::string DrawNode::primitive_text(std::size_t index) const {
    if (index >= m_primitives.size()) return {};
    const Primitive& p = m_primitives[index];
    std::string text = kind_name(p.kind);
    text += " ";
    const auto pts = points(p);
    for (std::size_t i = 0; i < pts.size(); ++i) text += (i ? "-" : "") + format_vec(pts[i]);
    switch (p.kind) {
        case PrimitiveKind::Dot:
        case PrimitiveKind::Segment: text += " r=" + format_number(p.width); break;
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Rect: text += " w=" + format_number(p.width); break;
        case PrimitiveKind::FilledRect: break;
        case PrimitiveKind::Polygon:
            text += " border=" + format_number(p.width) + " border_color=" + color_text(p.border);
            break;
    }
    // Rects and polygons are stored as closed as well, but for them it goes without saying; a
    // polyline can be either.
    if (p.kind == PrimitiveKind::Polyline && p.closed) text += " closed";
    text += " color=" + color_text(p.color);
    return text;
}

Rect DrawNode::bounds() const {
    if (m_primitives.empty()) return {};
    float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (const Primitive& p : m_primitives) {
        // Dots and segments store a radius, the others a full width centred on the line, hence the
        // half. A dot of radius 3 at (5,5) gives the rectangle (2,2) with size 6 by 6. Transparent
        // primitives count too, since colour is not looked at.
        const float grow = p.kind == PrimitiveKind::Dot || p.kind == PrimitiveKind::Segment ? p.width : p.width / 2.0f;
        for (Vec2 v : points(p)) {
            min_x = std::min(min_x, v.x - grow);
            min_y = std::min(min_y, v.y - grow);
            max_x = std::max(max_x, v.x + grow);
            max_y = std::max(max_y, v.y + grow);
        }
    }
    // Reached with primitives that hold no points, such as an empty polyline: the limits are still
    // infinite and would give a meaningless size.
    if (min_x > max_x) return {};
    return {min_x, min_y, max_x - min_x, max_y - min_y};
}

// --- triangles

const std::vector<Vertex>& DrawNode::local_vertices() const {
    build();
    return m_local;
}

const std::vector<int>& DrawNode::indices() const {
    build();
    return m_indices;
}

void DrawNode::build() const {
    if (!m_dirty) return;
    m_dirty = false;
    // m_world is a copy made from m_local, so it is stale even if the transform, colour and
    // opacity are unchanged.
    m_world_valid = false;
    m_local.clear();
    m_indices.clear();
    m_pieces.clear();
    Piece piece{0, 0, 0, 0};
    // Ends the current run at the present buffer ends and starts the next one there. A run without
    // indices is dropped, which happens when the last primitive already closed its piece or when
    // nothing visible was built.
    const auto close_piece = [this, &piece] {
        piece.vertex_count = m_local.size() - piece.first_vertex;
        piece.index_count = m_indices.size() - piece.first_index;
        if (piece.index_count > 0) m_pieces.push_back(piece);
        piece = Piece{m_local.size(), 0, m_indices.size(), 0};
    };
    for (const Primitive& p : m_primitives) {
        build_primitive(p);
        // Tested after a whole primitive, so a piece can exceed the limit but does not split a
        // shape. A segment of radius 1 makes 4 triangles, 12 indices, so the 64th one reaches 768
        // and closes the piece.
        if (m_indices.size() - piece.first_index >= kPieceTriangles * 3) close_piece();
    }
    close_piece();
    // Every primitive indexes only its own vertices, so a piece stands on its own.
    m_piece_indices.resize(m_indices.size());
    for (const Piece& each : m_pieces) {
        // Shifts absolute indices to the piece's own start: in a piece whose first vertex is 384,
        // index 385 becomes 1. m_indices keeps the absolute values for drawing in one call.
        for (std::size_t i = each.first_index; i < each.first_index + each.index_count; ++i) {
            m_piece_indices[i] = m_indices[i] - static_cast<int>(each.first_vertex);
        }
    }
}

void DrawNode::build_primitive(const Primitive& p) const {
    const auto pts = points(p);
    const Color4 color = to_bytes(p.color);
    switch (p.kind) {
        case PrimitiveKind::Dot:
            // Alpha is tested after conversion to a byte, so 0.001 rounds to 0 and builds no
            // triangles.
            if (color.a > 0 && p.width > 0.0f) build_disc(pts[0], p.width, color);
            break;
        case PrimitiveKind::Segment:
            if (color.a > 0 && p.width > 0.0f) build_capsule(pts[0], pts[1], p.width, color);
            break;
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Rect: {
            if (color.a == 0 || p.width <= 0.0f || pts.size() < 2) break;
            // Neighbouring capsules share an end point, and their round caps fill the gap at the
            // corner, so lines need no mitre.
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) build_capsule(pts[i], pts[i + 1], p.width / 2.0f, color);
            // With two points the closing edge would run back over the one already drawn.
            if (p.closed && pts.size() > 2) build_capsule(pts.back(), pts.front(), p.width / 2.0f, color);
            break;
        }
        case PrimitiveKind::FilledRect:
        case PrimitiveKind::Polygon: {
            // Repeated points would make zero-length edges.
            m_scratch_points.clear();
            for (Vec2 v : pts) {
                if (m_scratch_points.empty() || !(m_scratch_points.back() == v)) m_scratch_points.push_back(v);
            }
            // The ring closes by itself, so a last point equal to the first is a repeat as well.
            // The size test keeps one point when all are equal.
            while (m_scratch_points.size() > 1 && m_scratch_points.back() == m_scratch_points.front()) {
                m_scratch_points.pop_back();
            }
            // A filled rectangle of no width ends here: corners (0,0), (0,0), (0,5), (0,5) shrink
            // to two points.
            if (m_scratch_points.size() < 3) break;
            // Both polygon builders read m_scratch_points through a span, so they must not change
            // that vector; the fill keeps its own working data in m_scratch_ring.
            if (color.a > 0) build_polygon_fill(m_scratch_points, color);
            const Color4 border = to_bytes(p.border);
            if (p.kind == PrimitiveKind::Polygon && p.width > 0.0f && border.a > 0) {
                build_polygon_border(m_scratch_points, p.width, border);
            }
            break;
        }
    }
}

// A convex outline around both ends; a zero-length segment is a disc.
void DrawNode::build_capsule(Vec2 a, Vec2 b, float radius, Color4 color) const {
    const Vec2 dir = normalized(b - a);
    if (dir == Vec2{}) {
        build_disc(a, radius, color);
        return;
    }
    const Vec2 normal{-dir.y, dir.x};
    const int steps = cap_steps(radius);
    const int base = static_cast<int>(m_local.size());
    // The cap at b sweeps from +90 to -90 degrees relative to the direction, and the cap at a goes
    // on from there to -270. Together they trace one outline; the straight sides are the jumps
    // between caps. From (0,0) to (10,0) with radius 1 and 2 steps this gives (10,1), (11,0),
    // (10,-1), (0,-1), (-1,0), (0,1).
    for (int end = 0; end < 2; ++end) {
        const Vec2 center = end == 0 ? b : a;
        const float start = end == 0 ? kPi / 2.0f : -kPi / 2.0f;
        for (int k = 0; k <= steps; ++k) {
            const float angle = start - kPi * static_cast<float>(k) / static_cast<float>(steps);
            const Vec2 offset = dir * std::cos(angle) + normal * std::sin(angle);
            m_local.push_back({center + offset * radius, color, {}});
        }
    }
    // Both caps include their two end angles, hence steps + 1 points for each. The outline is
    // convex, so a fan from its first vertex covers it: 6 vertices give 4 triangles.
    const int count = 2 * (steps + 1);
    for (int i = 1; i + 1 < count; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
}

void DrawNode::build_disc(Vec2 center, float radius, Color4 color) const {
    const int steps = disc_steps(radius);
    const int base = static_cast<int>(m_local.size());
    m_local.push_back({center, color, {}});
    for (int k = 0; k < steps; ++k) {
        const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(steps);
        m_local.push_back({center + Vec2{std::cos(angle), std::sin(angle)} * radius, color, {}});
    }
    for (int k = 0; k < steps; ++k) {
        m_indices.push_back(base);
        m_indices.push_back(base + 1 + k);
        // The modulo joins the last rim vertex to the first: with 8 steps the last triangle uses
        // rim vertices 8 and 1 around the centre.
        m_indices.push_back(base + 1 + (k + 1) % steps);
    }
}

// Ear clipping over a counter-clockwise ring; a convex ring is a fan.
void DrawNode::build_polygon_fill(std::span<const Vec2> pts, Color4 color) const {
    const int base = static_cast<int>(m_local.size());
    for (Vec2 v : pts) m_local.push_back({v, color, {}});
    const int n = static_cast<int>(pts.size());
    const bool counter_clockwise = signed_area(pts) >= 0.0f;
    m_scratch_ring.clear();
    // The ring holds vertex numbers, not positions. A clockwise outline is listed backwards, since
    // the corner test and in_triangle below assume counter-clockwise order.
    for (int i = 0; i < n; ++i) m_scratch_ring.push_back(counter_clockwise ? i : n - 1 - i);
    auto at = [&](std::size_t i) { return pts[static_cast<std::size_t>(m_scratch_ring[i])]; };
    auto emit = [&](int a, int b, int c) {
        m_indices.push_back(base + a);
        m_indices.push_back(base + b);
        m_indices.push_back(base + c);
    };
    // Clipping removes one corner for one triangle, so n points end as n - 2 triangles, also when
    // the loop stops early and the rest is fanned. A convex square 0, 1, 2, 3 emits (3,0,1) and
    // leaves 1, 2, 3 for the last loop.
    while (m_scratch_ring.size() > 3) {
        const std::size_t size = m_scratch_ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < size && !clipped; ++i) {
            const std::size_t prev = (i + size - 1) % size, next = (i + 1) % size;
            const Vec2 a = at(prev), b = at(i), c = at(next);
            // Zero or negative means a straight or inward corner, which cannot be an ear.
            if (cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            for (std::size_t k = 0; k < size && empty; ++k) {
                if (k == prev || k == i || k == next) continue;
                const Vec2 p = at(k);
                // An outline may pass through the same position twice. Such a copy lies on a
                // corner of the triangle and would count as inside, blocking a valid ear, so equal
                // positions are ignored.
                if (!(p == a) && !(p == b) && !(p == c) && in_triangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            emit(m_scratch_ring[prev], m_scratch_ring[i], m_scratch_ring[next]);
            m_scratch_ring.erase(m_scratch_ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-intersecting or degenerate: fan what is left
    }
    for (std::size_t i = 1; i + 1 < m_scratch_ring.size(); ++i) {
        emit(m_scratch_ring[0], m_scratch_ring[i], m_scratch_ring[i + 1]);
    }
}

// A band of the width centred on the closed outline, one quad per edge.
void DrawNode::build_polygon_border(std::span<const Vec2> pts, float width, Color4 color) const {
    const std::size_t n = pts.size();
    const int base = static_cast<int>(m_local.size());
    const float half = width / 2.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
        // Neither direction is zero, because build_primitive has removed equal neighbours,
        // including last against first.
        const Vec2 d1 = normalized(here - prev), d2 = normalized(next - here);
        const Vec2 n1{-d1.y, d1.x}, n2{-d2.y, d2.x};
        Vec2 miter = normalized(n1 + n2);
        // When the outline turns straight back the two normals cancel out; the first one then
        // serves as the offset direction.
        if (miter == Vec2{}) miter = n1;
        const float along = dot(miter, n1);
        // Dividing by the cosine keeps the band at full width through a corner. For a right angle
        // at (10,0) between (1,0) and (0,1), along is about 0.707 and scale 1.414, so a width of 2
        // puts the vertices at (9,1) and (11,-1). The limit applies at corners sharper than about
        // 29 degrees, which would otherwise grow long spikes.
        const float scale = std::min(along > 0.0f ? 1.0f / along : kMiterLimit, kMiterLimit);
        const Vec2 offset = miter * (half * scale);
        m_local.push_back({here + offset, color, {}});
        m_local.push_back({here - offset, color, {}});
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The vertex called outer is the one at +offset, which lies towards the interior when the
        // ring is counter-clockwise. Adjacent quads share the corner pair, so the band has no
        // gaps.
        const int outer = base + static_cast<int>(2 * i), inner = outer + 1;
        const int next_outer = base + static_cast<int>(2 * ((i + 1) % n)), next_inner = next_outer + 1;
        for (int index : {outer, next_outer, next_inner, outer, next_inner, inner}) m_indices.push_back(index);
    }
}

void DrawNode::draw(GeometrySink& sink, const DrawContext& ctx) const {
    build();
    if (m_indices.empty() || ctx.opacity == 0) return;
    // build has already run, so a change of shapes shows up here as m_world_valid being false.
    const bool same = m_world_valid && m_world_for == ctx.world && m_color_for == ctx.color &&
                      m_opacity_for == ctx.opacity;
    if (!same) {
        m_world.resize(m_local.size());
        for (std::size_t i = 0; i < m_local.size(); ++i) {
            const Vertex& v = m_local[i];
            // Colour scales red, green and blue, while opacity scales alpha alone.
            const Color4 c{multiply_channel(v.color.r, ctx.color.r), multiply_channel(v.color.g, ctx.color.g),
                           multiply_channel(v.color.b, ctx.color.b), multiply_channel(v.color.a, ctx.opacity)};
            m_world[i] = Vertex{ctx.world.apply(v.position), c, {}};
        }
        m_world_valid = true;
        m_world_for = ctx.world;
        m_color_for = ctx.color;
        m_opacity_for = ctx.opacity;
    }
    // The two index arrays are not interchangeable: m_indices goes with the start of m_world,
    // m_piece_indices with the first vertex of a piece. Both ways send the triangles in the same
    // order, so the overlap of shapes does not change.
    if (m_pieces.size() < 2 || sink.takes_whole_calls()) {
        sink.add_triangles(nullptr, m_world.data(), m_world.size(), m_indices.data(), m_indices.size());
        return;
    }
    for (const Piece& piece : m_pieces) {
        sink.add_triangles(nullptr, m_world.data() + piece.first_vertex, piece.vertex_count,
                           m_piece_indices.data() + piece.first_index, piece.index_count);
    }
}

void DrawNode::describe(std::vector<Property>& out) const {
    out.push_back({"primitives", std::to_string(m_primitives.size())});
    static constexpr PrimitiveKind kKinds[] = {PrimitiveKind::Dot,  PrimitiveKind::Segment,    PrimitiveKind::Polyline,
                                               PrimitiveKind::Rect, PrimitiveKind::FilledRect, PrimitiveKind::Polygon};
    for (PrimitiveKind kind : kKinds) {
        // Kinds that do not occur are left out.
        if (const std::size_t n = count(kind)) out.push_back({std::string(kind_name(kind)) + "s", std::to_string(n)});
    }
    // Keeps the description short however many primitives there are; the total above still tells
    // the full number.
    for (std::size_t i = 0; i < std::min(m_primitives.size(), kDescribedPrimitives); ++i) {
        out.push_back({"primitive" + std::to_string(i), "\"" + primitive_text(i) + "\""});
    }
}

}  // namespace stage
