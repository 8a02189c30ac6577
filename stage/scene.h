#pragma once
// The root of a tree the frame driver runs, and the layers placed in it. Scenes
// and layers cover the visible area (their content size), are anchored at
// (0, 0) and place their content origin at their position; the anchor is the
// pivot of their scale and rotation (what a camera layer needs).
#include "stage/node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* type_name() const override { return "Scene"; }

protected:
    ~Scene() override = default;
};

// A plain layer; subclasses override init() (calling Layer::init() first),
// and creation through make<T>() fails when it returns false.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
    const char* type_name() const override { return "Layer"; }

protected:
    ~Layer() override = default;
};

// A layer filled with one colour: the node's colour and opacity.
class ColorLayer : public Layer {
public:
    // The whole visible area, or a given size.
    static ColorLayer* create(Color4 fill);
    static ColorLayer* create(Color4 fill, Size size);
    explicit ColorLayer(Color4 fill);
    ColorLayer(Color4 fill, Size size);

    Color4 fill() const;
    void set_fill(Color4 fill);
    // The fill is the layer's own picture: it does not tint the children.
    bool passes_color_down() const override { return false; }
    void draw(GeometrySink& sink, const DrawContext& ctx) const override;
    const char* type_name() const override { return "ColorLayer"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~ColorLayer() override = default;
};

// A layer shaded from a start colour to an end colour along a direction in
// layer space; the default direction (0, -1) runs from the top to the bottom.
class GradientLayer : public Layer {
public:
    static GradientLayer* create(Color4 start, Color4 end, Vec2 direction = {0.0f, -1.0f});
    GradientLayer(Color4 start, Color4 end, Vec2 direction = {0.0f, -1.0f});

    Color4 start_color() const { return m_start; }
    Color4 end_color() const { return m_end; }
    Vec2 direction() const { return m_direction; }
    void set_colors(Color4 start, Color4 end);
    void set_direction(Vec2 direction) { m_direction = direction; }
    // Both colours times the node's colour and opacity.
    void draw(GeometrySink& sink, const DrawContext& ctx) const override;
    const char* type_name() const override { return "GradientLayer"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~GradientLayer() override = default;

private:
    Color4 m_start;
    Color4 m_end;
    Vec2 m_direction;
};

}  // namespace stage
