/*
 * Decodes images to RGBA pixels held in memory and shares one texture per file.
 * TextureCache::add_image() turns a name into a key, returns the cached texture on a hit, and
 * otherwise calls Texture::create_from_file(), which checks the size, decodes through SDL_image
 * and converts. Textures made in code come from create_from_pixels() and, if they are to be found
 * by name, go through add_texture(). set_params() and replace_pixels() raise m_generation, so a
 * reader can tell that its copy is out of date.
 */
#include "stage/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "stage/files.h"
#include "stage/log.h"

namespace stage {
namespace {

std::uint64_t g_next_texture_id = 0;

constexpr std::size_t byte_count(int width, int height) {
    // The casts come first so the product is not formed in int, where 32768 x 32768 x 4 would
    // overflow.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// Any decoded format into tightly packed R G B A bytes.
bool surface_to_rgba(SDL_Surface* surface, int& width, int& height, std::vector<std::uint8_t>& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    out.resize(byte_count(width, height));
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 4u;
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because pitch may include padding. With width 3 and a pitch of 16, row 1
    // is read at byte 16 and written at byte 12.
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.data() + static_cast<std::size_t>(y) * row_bytes,
                    source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row_bytes);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// The size a PNG file's header declares; false when it is no PNG.
bool png_header_size(const std::string& path, std::uint32_t& width, std::uint32_t& height) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the first chunk's length and type ("IHDR"), then the size.
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    // A file too short for the header counts as no PNG; IMG_Load then has the final word.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores integers high byte first: 00 00 20 00 gives 8192. Each byte is widened before the
    // shift so the top one cannot run into a sign bit.
    const auto big_endian = [&](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    width = big_endian(16);
    height = big_endian(20);
    return true;
}

bool within_size_limit(const std::string& path, std::uint64_t width, std::uint64_t height) {
    constexpr auto limit = static_cast<std::uint64_t>(Texture::kMaxSide);
    if (width <= limit && height <= limit) return true;
    log_error("texture: \"" + path + "\" is " + std::to_string(width) + " x " + std::to_string(height) +
              " pixels, more than " + std::to_string(limit) + " on a side; refused");
    return false;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name, std::string path)
    : m_width(width),
      m_height(height),
      m_pixels(std::move(rgba)),
      m_name(std::move(name)),
      m_path(std::move(path)),
      m_id(++g_next_texture_id) {}

Texture* Texture::create_from_file(const std::string& path, const std::string& name) {
    std::uint32_t declared_width = 0;
    std::uint32_t declared_height = 0;
    // Refusing on the declared size avoids allocating the decoded picture. A file that is not a
    // PNG goes on and is measured after decoding.
    if (png_header_size(path, declared_width, declared_height) &&
        !within_size_limit(path, declared_width, declared_height)) {
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log_error("texture: cannot decode \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    // Other formats are only measured once decoded.
    if (!within_size_limit(path, static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h))) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    const bool converted = surface_to_rgba(surface, width, height, rgba);
    // Freed before the result is tested, so success and failure both release it.
    SDL_FreeSurface(surface);
    if (!converted || width <= 0 || height <= 0) {
        log_error("texture: cannot convert \"" + path + "\" to RGBA");
        return nullptr;
    }
    return make<Texture>(width, height, std::move(rgba), name.empty() ? path : name, path);
}

Texture* Texture::create_from_pixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name) {
    // The sign tests must come first: byte_count() casts to std::size_t, where a negative side
    // would become a huge number.
    if (width <= 0 || height <= 0 || rgba.size() != byte_count(width, height)) {
        log_error("texture: generated picture \"" + name + "\" has a wrong size");
        return nullptr;
    }
    return make<Texture>(width, height, std::move(rgba), std::move(name), std::string());
}

Color4 Texture::pixel_at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // In a picture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                               static_cast<std::size_t>(x)) * 4u;
    return {p[0], p[1], p[2], p[3]};
}

void Texture::set_params(const TextureParams& params) {
    // Equal parameters leave the generation alone, so the renderer has no reason to upload again.
    if (params == m_params) return;
    m_params = params;
    ++m_generation;
}

void Texture::set_linear_filter(bool on) {
    TextureParams p = m_params;
    p.linear_filter = on;
    set_params(p);
}

void Texture::set_clamp_to_edge(bool on) {
    TextureParams p = m_params;
    p.clamp_to_edge = on;
    set_params(p);
}

bool Texture::replace_pixels(std::vector<std::uint8_t> rgba) {
    // Only the byte count is compared; width and height stay as they were, so the rows of the new
    // picture must have the old width.
    if (rgba.size() != m_pixels.size()) return false;
    m_pixels = std::move(rgba);
    ++m_generation;
    return true;
}

Vec2 Texture::uv(Vec2 pixel) const {
    return {pixel.x / static_cast<float>(m_width), pixel.y / static_cast<float>(m_height)};
}

// --- cache

TextureCache::~TextureCache() = default;

// An empty result stands for both an empty name and a file not found; callers treat it as absent.
std::string TextureCache::key_of(const std::string& name) const {
    if (name.empty()) return {};
    const std::string path = files().full_path(name);
    return path.empty() ? path : std::filesystem::path(path).lexically_normal().string();
}

Texture* TextureCache::add_image(const std::string& name) {
    const std::string key = key_of(name);
    if (key.empty()) {
        log_error("texture: image \"" + name + "\" not found");
        return nullptr;
    }
    if (auto it = m_by_key.find(key); it != m_by_key.end()) return it->second.get();
    // The texture keeps the first name it was asked by; later names for the same file get it
    // unchanged. A failed load is not remembered, so the next request tries again.
    Texture* texture = Texture::create_from_file(key, name);
    if (!texture) return nullptr;
    ++m_decodes;
    m_by_key.emplace(key, Ref<Texture>(texture));
    return texture;
}

bool TextureCache::add_texture(const std::string& name, Texture* texture) {
    if (!texture || name.empty()) return false;
    m_by_key["@" + name] = Ref<Texture>(texture);
    return true;
}

Texture* TextureCache::find(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Textures made in code come first, so one registered as "a.png" hides a file of that name
    // here; add_image() looks only at file keys.
    if (auto it = m_by_key.find("@" + name); it != m_by_key.end()) return it->second.get();
    const std::string key = key_of(name);
    if (key.empty()) return nullptr;
    auto it = m_by_key.find(key);
    return it == m_by_key.end() ? nullptr : it->second.get();
}

bool TextureCache::remove(const std::string& name) {
    return remove(find(name));
}

bool TextureCache::remove(const Texture* texture) {
    if (!texture) return false;
    for (auto it = m_by_key.begin(); it != m_by_key.end(); ++it) {
        if (it->second.get() == texture) {
            // Erasing invalidates the iterator, so the loop must end here.
            m_by_key.erase(it);
            return true;
        }
    }
    return false;
}

void TextureCache::clear() { m_by_key.clear(); }

// Unlike clear(), this also restarts the decode count.
void TextureCache::reset() {
    clear();
    m_decodes = 0;
}

TextureCache& textures() {
    static TextureCache cache;
    return cache;
}

}  // namespace stage
