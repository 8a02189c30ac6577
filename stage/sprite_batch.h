#pragma once
// A node whose children are sprites of one texture, so that the renderer,
// which merges consecutive geometry of one texture, draws them in one go.
// Children keep their own z, colour, visibility and everything else; the batch
// itself draws nothing.
//
// A child that is not a sprite, or a sprite of another texture, is refused
// (add_child answers false and logs "sprite batch refused a child: ...").
// The capacity is a hint for the expected number of children; adding beyond
// it doubles the capacity and logs "sprite batch capacity grew to N".
#include <cstddef>
#include <string>

#include "stage/node.h"
#include "stage/texture.h"

namespace stage {

class SpriteBatch : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null when the texture is null or cannot be loaded.
    static SpriteBatch* create(Texture* texture, std::size_t capacity = kDefaultCapacity);
    static SpriteBatch* create(const std::string& image_name, std::size_t capacity = kDefaultCapacity);

    SpriteBatch(Texture* texture, std::size_t capacity);

    Texture* texture() const { return m_texture.get(); }
    // Gives the batch and every child sprite the new texture (rectangles kept).
    bool set_texture(Texture* texture);
    std::size_t capacity() const { return m_capacity; }

    bool accept_child(Node& child) override;

    const char* type_name() const override { return "SpriteBatch"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~SpriteBatch() override = default;

private:
    friend class Sprite;
    Ref<Texture> m_texture;
    std::size_t m_capacity = kDefaultCapacity;
    bool m_retexturing = false;
};

}  // namespace stage
