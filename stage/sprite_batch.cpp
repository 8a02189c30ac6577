/*
 * Holds sprites to one shared texture. accept_child() checks type and texture when a child is
 * offered, and Sprite::allowed_texture() guards later changes made on the sprite itself.
 * set_texture() moves the batch and its children together.
 */
#include "stage/sprite_batch.h"

#include "stage/log.h"
#include "stage/sprite.h"

namespace stage {

SpriteBatch* SpriteBatch::create(Texture* texture, std::size_t capacity) {
    if (!texture) {
        log_error("sprite batch: no texture");
        return nullptr;
    }
    return make<SpriteBatch>(texture, capacity);
}

SpriteBatch* SpriteBatch::create(const std::string& image_name, std::size_t capacity) {
    return create(textures().add_image(image_name), capacity);
}

// Zero becomes 1, since doubling 0 in accept_child() would leave it at 0.
SpriteBatch::SpriteBatch(Texture* texture, std::size_t capacity)
    : m_texture(texture), m_capacity(capacity > 0 ? capacity : 1) {}

bool SpriteBatch::set_texture(Texture* texture) {
    if (!texture) return false;
    m_texture = texture;
    m_retexturing = true;
    // m_texture already holds the new texture here, so the children's own check agrees with it.
    // The cast relies on accept_child() admitting only sprites.
    for (Node* child : children()) static_cast<Sprite*>(child)->set_texture(texture);
    m_retexturing = false;
    return true;
}

bool SpriteBatch::accept_child(Node& child) {
    const auto* sprite = dynamic_cast<const Sprite*>(&child);
    if (!sprite) {
        log_error(std::string("sprite batch refused a child: a ") + child.type_name() + " is not a sprite");
        return false;
    }
    if (sprite->texture() != m_texture.get()) {
        const std::string theirs = sprite->texture() ? sprite->texture()->name() : std::string("no texture");
        log_error("sprite batch refused a child: its texture \"" + theirs + "\" is not the batch's \"" +
                  m_texture->name() + "\"");
        return false;
    }
    // With capacity 29 and 29 children, the next one raises it to 58.
    if (child_count() >= m_capacity) {
        m_capacity *= 2;
        log_info("sprite batch capacity grew to " + std::to_string(m_capacity));
    }
    return true;
}

void SpriteBatch::describe(std::vector<Property>& out) const {
    out.push_back({"texture", m_texture->name()});
    out.push_back({"capacity", std::to_string(m_capacity)});
}

}  // namespace stage
