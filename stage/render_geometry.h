#pragma once
// What a drawable node hands the renderer: textured, coloured triangles in
// world (design) coordinates. Node kinds that draw (sprites, labels, draw
// nodes, particles, colour layers) fill a sink; the renderer batches what it
// receives by texture and culls against the view. Nothing here depends on a
// window, so drawable output can be inspected headless.
#include <cstddef>
#include <cstdint>

#include "stage/color.h"
#include "stage/geometry.h"

namespace stage {

class Texture;

struct Vertex {
    Vec2 position;  // world design units, origin bottom left, y up
    Color4 color;   // already multiplied by the displayed colour and opacity
    Vec2 uv;        // texture coordinates 0..1 from the image's top-left corner
};

// What a node needs to emit its geometry.
struct DrawContext {
    Affine world;      // node-to-world transform
    Color3 color;      // displayed colour (own times ancestors')
    std::uint8_t opacity = 255;  // displayed opacity
};

class GeometrySink {
public:
    virtual ~GeometrySink() = default;
    // texture null = untextured (uv ignored). indices index into vertices.
    virtual void add_triangles(const Texture* texture, const Vertex* vertices,
                               std::size_t vertex_count, const int* indices,
                               std::size_t index_count) = 0;
    // A node with many triangles may hand them over in pieces that can be
    // culled whole; a sink that wants each node's drawing as one call says so.
    virtual bool takes_whole_calls() const { return false; }
};

}  // namespace stage
