#include "stage/scene.h"

#include "stage/frame_driver.h"
#include "stage/inspect.h"

namespace stage {
namespace {

// Scenes and layers cover the visible area and place their origin.
void make_area_node(Node& node) {
    node.set_anchor_positions(false);
    node.set_content_size(driver().visible_size());
}

}  // namespace

Scene* Scene::create() { return make<Scene>(); }
Scene::Scene() { make_area_node(*this); }

Layer* Layer::create() { return make<Layer>(); }
Layer::Layer() { make_area_node(*this); }

ColorLayer* ColorLayer::create(Color4 fill) { return make<ColorLayer>(fill); }
ColorLayer* ColorLayer::create(Color4 fill, Size size) { return make<ColorLayer>(fill, size); }

ColorLayer::ColorLayer(Color4 fill) { set_fill(fill); }

ColorLayer::ColorLayer(Color4 fill, Size size) {
    set_fill(fill);
    set_content_size(size);
}

Color4 ColorLayer::fill() const {
    const Color3 c = color();
    return {c.r, c.g, c.b, opacity()};
}

void ColorLayer::set_fill(Color4 fill) {
    set_color(fill.rgb());
    set_opacity(fill.a);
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

void GradientLayer::describe(std::vector<Property>& out) const {
    out.push_back({"start", format_color(m_start)});
    out.push_back({"end", format_color(m_end)});
    out.push_back({"direction", format_vec(m_direction)});
}

}  // namespace stage
