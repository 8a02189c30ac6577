/*
 * Builds a picture node from a texture, an image name or an atlas frame and turns it into one quad
 * for the renderer. The setters write m_texture, m_rect, m_whole_image and m_frame_name together
 * with the node's content size; quad() and draw() only read them. A texture change passes
 * allowed_texture() before a field is written, so a refusal leaves the sprite as it was. Name
 * lookups go through textures() and sprite_frames(), and a failed lookup arrives as null.
 */
#include "stage/sprite.h"

#include "stage/inspect.h"
#include "stage/log.h"
#include "stage/sprite_batch.h"
#include "stage/sprite_frames.h"

namespace stage {

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->set_texture(texture);
    return sprite;
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->set_texture(texture, rect);
    return sprite;
}

Sprite* Sprite::create(const std::string& image_name) { return create(textures().add_image(image_name)); }

Sprite* Sprite::create(const std::string& image_name, const Rect& rect) {
    return create(textures().add_image(image_name), rect);
}

Sprite* Sprite::create_from_frame(std::string_view frame_name) {
    return create_from_frame(sprite_frames().frame(frame_name));
}

Sprite* Sprite::create_from_frame(const SpriteFrame* frame) {
    if (!frame || !frame->texture) return nullptr;
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->set_frame(frame);
    return sprite;
}

Sprite::Sprite() { set_anchor({0.5f, 0.5f}); }

// Outside a batch anything goes, null included. Inside one the texture must be the batch's own,
// except while SpriteBatch::set_texture() has m_retexturing raised.
bool Sprite::allowed_texture(const Texture* texture) const {
    const auto* batch = dynamic_cast<const SpriteBatch*>(parent());
    if (!batch || batch->m_retexturing || batch->texture() == texture) return true;
    log_error("sprite refused a texture: it is in a sprite batch of another texture");
    return false;
}

bool Sprite::set_texture(Texture* texture) {
    if (!allowed_texture(texture)) return false;
    m_texture = texture;
    m_frame_name.clear();
    // m_whole_image stays true until set_texture_rect() runs. While it is true the rectangle
    // follows the new image, so going from a 64 x 64 image to a 128 x 32 one also changes the
    // content size.
    if (m_whole_image) {
        m_rect = texture ? texture->whole_rect() : Rect{};
        set_content_size(m_rect.size);
    }
    return true;
}

bool Sprite::set_texture(Texture* texture, const Rect& rect) {
    if (!allowed_texture(texture)) return false;
    m_texture = texture;
    set_texture_rect(rect);
    return true;
}

void Sprite::set_texture_rect(const Rect& rect) {
    m_rect = rect;
    m_whole_image = false;
    m_frame_name.clear();
    set_content_size(rect.size);
}

bool Sprite::set_frame(std::string_view frame_name) { return set_frame(sprite_frames().frame(frame_name)); }

bool Sprite::set_frame(const SpriteFrame* frame) {
    if (!frame || !frame->texture) return false;
    if (!set_texture(frame->texture.get(), frame->rect)) return false;
    // Set last, because set_texture() ends in set_texture_rect(), which clears m_frame_name.
    m_frame_name = frame->name;
    return true;
}

void Sprite::quad(const DrawContext& ctx, Vertex out[4]) const {
    const Size size = content_size();
    const Vec2 corners[4] = {{0.0f, 0.0f}, {size.width, 0.0f}, {size.width, size.height}, {0.0f, size.height}};
    float u0 = 0.0f, u1 = 1.0f, v_top = 0.0f, v_bottom = 1.0f;
    if (m_texture) {
        const Vec2 top_left = m_texture->uv(m_rect.origin);
        const Vec2 bottom_right = m_texture->uv({m_rect.max_x(), m_rect.max_y()});
        u0 = top_left.x;
        v_top = top_left.y;
        u1 = bottom_right.x;
        v_bottom = bottom_right.y;
    }
    if (flip_x()) std::swap(u0, u1);
    if (flip_y()) std::swap(v_top, v_bottom);
    // Corners run upwards from the bottom left while v runs down from the top, so the first corner
    // takes v_bottom. For the rectangle {{0,0},{98,98}} of a 196 x 196 texture it gets (0, 0.5),
    // or (0.5, 0.5) with flip_x().
    const Vec2 uvs[4] = {{u0, v_bottom}, {u1, v_bottom}, {u1, v_top}, {u0, v_top}};
    const Color4 color{ctx.color.r, ctx.color.g, ctx.color.b, ctx.opacity};
    for (int i = 0; i < 4; ++i) out[i] = Vertex{ctx.world.apply(corners[i]), color, uvs[i]};
}

void Sprite::draw(GeometrySink& sink, const DrawContext& ctx) const {
    if (!m_texture || ctx.opacity == 0) return;
    const Size size = content_size();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    Vertex vertices[4];
    quad(ctx, vertices);
    sink.add_triangles(m_texture.get(), vertices, 4, kQuadIndices, 6);
}

void Sprite::describe(std::vector<Property>& out) const {
    out.push_back({"texture", m_texture ? m_texture->name() : std::string()});
    out.push_back({"rect", format_frame_rect(m_rect)});
    if (!m_frame_name.empty()) out.push_back({"frame", m_frame_name});
}

}  // namespace stage
