#pragma once
// Pictures in memory. A Texture keeps its decoded RGBA8 pixels (rows from the
// top, 4 bytes per pixel, R G B A) for its whole life, with or without a
// window: the size is then known headless, and the renderer and screenshots
// upload from the same bytes. The renderer keys its uploads on id() and
// generation(): a new generation means the pixels or the sampling changed.
//
// The cache loads a PNG found through the search paths once per file and keeps
// it until dropped. Sprites, fonts and batches retain the textures they use,
// so dropping a texture from the cache never pulls it from under them; the
// next request for that file loads it anew.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/color.h"
#include "stage/geometry.h"
#include "stage/ref.h"

namespace stage {

// How the renderer samples a texture. Recorded here; the renderer applies it.
struct TextureParams {
    bool linear_filter = true;  // false: nearest pixel
    bool clamp_to_edge = true;  // false: repeat (where the renderer can)
    constexpr bool operator==(const TextureParams&) const = default;
};

class Texture : public RefCounted {
public:
    // Pictures wider or taller than this are refused.
    static constexpr int kMaxSide = 8192;

    // Decodes an image file at a path (no lookup), named name (the path when
    // empty). Null and a log line when it cannot be read or decoded, or when
    // it is larger than kMaxSide on a side (a PNG's size is read from its
    // header, before decoding).
    static Texture* create_from_file(const std::string& path, const std::string& name = {});
    // Pixels made in code (generated pictures, tests). rgba must hold
    // width * height * 4 bytes; null and a log line otherwise.
    static Texture* create_from_pixels(int width, int height, std::vector<std::uint8_t> rgba,
                                       std::string name);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size pixel_size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    Rect whole_rect() const { return {0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::uint8_t* pixels() const { return m_pixels.data(); }
    std::size_t byte_size() const { return m_pixels.size(); }
    // The pixel at (x, y) from the top-left corner; transparent black outside.
    Color4 pixel_at(int x, int y) const;

    // The name it was loaded under (the name asked of the cache, or the
    // generated picture's name) and the file it came from ("" when generated).
    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }

    // Unique for the life of the process; never reused.
    std::uint64_t id() const { return m_id; }
    // Starts at 1 and grows with every change of pixels or parameters.
    std::uint32_t generation() const { return m_generation; }

    const TextureParams& params() const { return m_params; }
    void set_params(const TextureParams& params);
    bool linear_filter() const { return m_params.linear_filter; }
    bool clamp_to_edge() const { return m_params.clamp_to_edge; }
    void set_linear_filter(bool on);
    void set_clamp_to_edge(bool on);

    // Replaces the pixels with a picture of the same size; false otherwise.
    bool replace_pixels(std::vector<std::uint8_t> rgba);

    // Texture coordinates (0..1 from the top-left) of a point in pixels.
    Vec2 uv(Vec2 pixel) const;

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name, std::string path);
    bool init() { return true; }

protected:
    ~Texture() override = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    std::string m_name;
    std::string m_path;
    std::uint64_t m_id = 0;
    std::uint32_t m_generation = 1;
    TextureParams m_params;
};

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture of an image file found through the search paths (or an
    // absolute path), decoded on the first request. Names that resolve to the
    // same file (lexically: "./a.png" and "a.png") share one texture. Null and a log line when it is not found
    // or cannot be decoded.
    Texture* add_image(const std::string& name);
    // Registers a texture made in code under a name (replacing any texture of
    // that name); the cache retains it. False for null or an empty name.
    bool add_texture(const std::string& name, Texture* texture);
    // Cached only: never loads. Null when absent.
    Texture* find(const std::string& name) const;

    // Forget a texture; users that retain it keep it. False when not cached.
    bool remove(const std::string& name);
    bool remove(const Texture* texture);
    void clear();

    std::size_t size() const { return m_by_key.size(); }
    // Images decoded by add_image since the start (or the last reset).
    std::size_t decodes() const { return m_decodes; }
    void reset();

private:
    std::string key_of(const std::string& name) const;

    // Key: the lexically normal full path, or "@" + name for textures made in code.
    std::unordered_map<std::string, Ref<Texture>> m_by_key;
    std::size_t m_decodes = 0;
};

TextureCache& textures();

}  // namespace stage
