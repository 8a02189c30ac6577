/*
 * Builds scenes and layers and turns the two coloured layer kinds into triangles. The constructors
 * take their size from the driver's visible area, so that area has to be settled before a scene or
 * layer is made. When drawn, the colour and gradient layers work out four corner colours from the
 * draw context and hand them to one shared routine, which sends the content box to the sink as two
 * untextured triangles.
 */
#include "stage/scene.h"

#include <cmath>

#include "stage/frame_driver.h"
#include "stage/inspect.h"
#include "stage/render_geometry.h"

namespace stage {
namespace {

// Scenes and layers cover the visible area and place their origin.
void make_area_node(Node& node) {
    node.set_anchor_positions(false);
    // Read once, at construction: nothing here follows a later change of the visible area.
    node.set_content_size(driver().visible_size());
}

// The content box as a quad (bottom left, bottom right, top right, top left)
// with one colour per corner.
void fill_box(const Node& node, GeometrySink& sink, const DrawContext& ctx, const Color4 (&corner)[4]) {
    const Size s = node.content_size();
    const Vec2 local[4] = {{0.0f, 0.0f}, {s.width, 0.0f}, {s.width, s.height}, {0.0f, s.height}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {ctx.world.apply(local[i]), corner[i], {}};
    // The corners split along the diagonal 0-2, both triangles starting at corner 0. The indices
    // count from the first of the four vertices passed in this call.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    sink.add_triangles(nullptr, v, 4, kIndices, 6);
}

// Opacity scales the alpha, while the context's colour touches the other three channels.
Color4 tinted(Color4 c, const DrawContext& ctx) {
    return {multiply_channel(c.r, ctx.color.r), multiply_channel(c.g, ctx.color.g), multiply_channel(c.b, ctx.color.b),
            multiply_channel(c.a, ctx.opacity)};
}

// Works in float so that a falling channel does not wrap, and rounds to the nearest value: 200 to
// 100 at t = 0.25 gives 175. t must stay within 0 to 1.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

Color4 mix(Color4 a, Color4 b, float t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)}; }

}  // namespace

Scene* Scene::create() { return make<Scene>(); }
Scene::Scene() { make_area_node(*this); }

Layer* Layer::create() { return make<Layer>(); }
Layer::Layer() { make_area_node(*this); }

ColorLayer* ColorLayer::create(Color4 fill) { return make<ColorLayer>(fill); }
ColorLayer* ColorLayer::create(Color4 fill, Size size) { return make<ColorLayer>(fill, size); }

ColorLayer::ColorLayer(Color4 fill) { set_fill(fill); }

ColorLayer::ColorLayer(Color4 fill, Size size) {
    // The Layer constructor has already set the visible area as the size; the given size replaces
    // it.
    set_fill(fill);
    set_content_size(size);
}

// Reads back the node's own colour and opacity, without what its ancestors contribute; draw()
// takes the accumulated values from the context instead.
Color4 ColorLayer::fill() const {
    const Color3 c = color();
    return {c.r, c.g, c.b, opacity()};
}

void ColorLayer::set_fill(Color4 fill) {
    set_color(fill.rgb());
    set_opacity(fill.a);
}

void ColorLayer::draw(GeometrySink& sink, const DrawContext& ctx) const {
    const Color4 c{ctx.color.r, ctx.color.g, ctx.color.b, ctx.opacity};
    fill_box(*this, sink, ctx, {c, c, c, c});
}

void ColorLayer::describe(std::vector<Property>& out) const { out.push_back({"fill", format_color(fill())}); }

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 direction) {
    return make<GradientLayer>(start, end, direction);
}

GradientLayer::GradientLayer(Color4 start, Color4 end, Vec2 direction)
    : m_start(start), m_end(end), m_direction(direction) {}

void GradientLayer::set_colors(Color4 start, Color4 end) {
    m_start = start;
    m_end = end;
}

void GradientLayer::draw(GeometrySink& sink, const DrawContext& ctx) const {
    const Size s = content_size();
    const float length = m_direction.length();
    // Scaled to unit length, so only the heading of the direction counts. A zero direction falls
    // back to top to bottom.
    const Vec2 u = length > 0.0f ? m_direction * (1.0f / length) : Vec2{0.0f, -1.0f};
    // Colour is affine in position, so four corners shade the box exactly.
    const float reach = (std::fabs(u.x) * s.width + std::fabs(u.y) * s.height) / 2.0f;
    const Vec2 corners[4] = {{0.0f, 0.0f}, {s.width, 0.0f}, {s.width, s.height}, {0.0f, s.height}};
    const Color4 start = tinted(m_start, ctx), end = tinted(m_end, ctx);
    Color4 shade[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 from_centre = corners[i] - Vec2{s.width / 2.0f, s.height / 2.0f};
        const float along = from_centre.x * u.x + from_centre.y * u.y;
        // Projections on u run from -reach to +reach and map to 0 to 1. In a 100 by 200 box with u
        // = (0, -1), reach is 100: the top corners project to -100 and get the start colour, the
        // bottom ones to +100 and get the end colour. An empty box has reach 0 and skips the
        // division.
        shade[i] = reach > 0.0f ? mix(start, end, (along + reach) / (2.0f * reach)) : start;
    }
    fill_box(*this, sink, ctx, shade);
}

void GradientLayer::describe(std::vector<Property>& out) const {
    out.push_back({"start", format_color(m_start)});
    out.push_back({"end", format_color(m_end)});
    out.push_back({"direction", format_vec(m_direction)});
}

}  // namespace stage
