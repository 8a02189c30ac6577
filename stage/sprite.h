#pragma once
// A picture: a rectangle of a texture drawn as one quad over the content size
// (the rectangle's size unless set otherwise). Anchored at the centre.
// Flips mirror the picture only; rotation, skew, colour and opacity are the
// node's.
#include <string>
#include <string_view>

#include "stage/node.h"
#include "stage/render_geometry.h"
#include "stage/texture.h"

namespace stage {

struct SpriteFrame;

class Sprite : public Node {
public:
    // No texture: draws nothing until one is set.
    static Sprite* create();
    // The whole image; null when the texture is null.
    static Sprite* create(Texture* texture);
    // A rectangle in image pixels from the top-left corner.
    static Sprite* create(Texture* texture, const Rect& rect);
    // An image through the texture cache; null when it cannot be loaded.
    static Sprite* create(const std::string& image_name);
    static Sprite* create(const std::string& image_name, const Rect& rect);
    // A named frame of a loaded atlas; null when there is no such frame.
    static Sprite* create_from_frame(std::string_view frame_name);
    static Sprite* create_from_frame(const SpriteFrame* frame);

    Sprite();

    Texture* texture() const { return m_texture.get(); }
    // A new texture keeps the rectangle that was chosen (a rectangle or a
    // frame); a sprite showing a whole image shows the whole new image. A
    // sprite inside a batch refuses a texture other than the batch's (false
    // and a log line).
    bool set_texture(Texture* texture);
    bool set_texture(Texture* texture, const Rect& rect);

    Rect texture_rect() const { return m_rect; }
    // Also makes the content size the rectangle's size.
    void set_texture_rect(const Rect& rect);

    // The texture and rectangle of a frame; false (nothing changes) for a
    // missing frame or, inside a batch, a frame of another texture.
    bool set_frame(std::string_view frame_name);
    bool set_frame(const SpriteFrame* frame);
    // The frame last set; "" when none (a texture or rectangle set later clears it).
    const std::string& frame_name() const { return m_frame_name; }

    // The quad the sprite draws, in world coordinates: bottom left, bottom
    // right, top right, top left; indices 0 1 2, 0 2 3.
    void quad(const DrawContext& ctx, Vertex out[4]) const;
    void draw(GeometrySink& sink, const DrawContext& ctx) const override;

    const char* type_name() const override { return "Sprite"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~Sprite() override = default;

private:
    bool allowed_texture(const Texture* texture) const;

    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_whole_image = true;
    std::string m_frame_name;
};

// The indices of one quad (two triangles).
inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace stage
