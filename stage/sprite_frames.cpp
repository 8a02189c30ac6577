/*
 * Reads atlas files into a table of named frames and answers lookups by name. load_atlas()
 * resolves the path, parses the XML, obtains the texture and only then collects frames, so a
 * failure on the way leaves m_frames and m_atlases untouched. put() is the one place that stores a
 * frame, for atlases and add_frame() alike. m_atlases holds resolved paths, and a frame loaded
 * from an atlas carries the same path, which is how remove_atlas() finds it.
 */
#include "stage/sprite_frames.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "stage/files.h"
#include "stage/inspect.h"
#include "stage/log.h"

namespace stage {
namespace {

// A tiny reader over "{{x,y},{w,h}}" that skips blanks between tokens.
class RectReader {
public:
    explicit RectReader(std::string_view text) : m_text(text) {}

    bool expect(char c) {
        skip_blanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
        ++m_pos;
        return true;
    }
    // std::from_chars does not skip leading blanks itself, hence the skip first. On failure m_pos
    // stays at the start of the bad token.
    bool number(float& out) {
        skip_blanks();
        const char* first = m_text.data() + m_pos;
        const char* last = m_text.data() + m_text.size();
        const auto [end, error] = std::from_chars(first, last, out);
        if (error != std::errc() || end == first) return false;
        m_pos += static_cast<std::size_t>(end - first);
        return true;
    }
    bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }
    bool at_end() {
        skip_blanks();
        return m_pos == m_text.size();
    }

private:
    void skip_blanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Touching the far edge counts as inside: in an image 128 pixels wide, x 30 with width 98 ends at
// 128 and passes, while x 31 ends at 129 and fails.
bool inside(const Rect& rect, const Texture& texture) {
    return rect.min_x() >= 0.0f && rect.min_y() >= 0.0f && rect.max_x() <= static_cast<float>(texture.width()) &&
           rect.max_y() <= static_cast<float>(texture.height());
}

std::string with_png_extension(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A dot counts only after the last slash: "ui.v2/units" becomes "ui.v2/units.png", not
    // "ui.png".
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? name.substr(0, dot) : name) + ".png";
}

// The value element that follows <key>name</key> in a dict, or an empty node.
pugi::xml_node dict_value(pugi::xml_node dict, std::string_view key) {
    // Keys and values are siblings in turn, so the value is whatever node follows the matching
    // key. The first match wins, and a null dict gives an empty node.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (key == k.text().get()) return k.next_sibling();
    }
    return {};
}

}  // namespace

std::optional<Rect> parse_frame_rect(std::string_view text) {
    RectReader reader(text);
    float x = 0, y = 0, w = 0, h = 0;
    // The chain stops at the first token that does not fit. at_end() turns away trailing text, as
    // in "{{0,0},{9,9}}x".
    if (!reader.expect('{') || !reader.pair(x, y) || !reader.expect(',') || !reader.pair(w, h) ||
        !reader.expect('}') || !reader.at_end()) {
        return std::nullopt;
    }
    if (w < 0.0f || h < 0.0f) return std::nullopt;
    return Rect{x, y, w, h};
}

std::string format_frame_rect(const Rect& rect) {
    return "{{" + format_number(rect.origin.x) + "," + format_number(rect.origin.y) + "},{" +
           format_number(rect.size.width) + "," + format_number(rect.size.height) + "}}";
}

bool SpriteFrameCache::add_atlas(const std::string& atlas_name) { return load_atlas(atlas_name, nullptr); }

bool SpriteFrameCache::add_atlas(const std::string& atlas_name, const std::string& image_name) {
    return load_atlas(atlas_name, &image_name);
}

bool SpriteFrameCache::has_atlas(const std::string& atlas_name) const {
    const std::string path = files().full_path(atlas_name);
    return !path.empty() && std::find(m_atlases.begin(), m_atlases.end(), path) != m_atlases.end();
}

bool SpriteFrameCache::load_atlas(const std::string& atlas_name, const std::string* image_name) {
    const std::string fail = "sprite frames: atlas \"" + atlas_name + "\" ";
    const std::string path = files().full_path(atlas_name);
    if (path.empty()) {
        log_error(fail + "not found");
        return false;
    }
    // Checked before reading, so a repeated load costs no parsing; an image name given with the
    // repeat is ignored.
    if (std::find(m_atlases.begin(), m_atlases.end(), path) != m_atlases.end()) return true;

    std::string bytes;
    if (!read_file_at(path, bytes)) {
        log_error(fail + "cannot be read");
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) {
        log_error(fail + "is not well-formed XML");
        return false;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = dict_value(root, "frames");
    if (!root || std::string_view(frames.name()) != "dict") {
        log_error(fail + "has no frames dict");
        return false;
    }

    Texture* texture = nullptr;
    if (image_name) {
        texture = textures().add_image(*image_name);
    } else {
        const pugi::xml_node image = dict_value(root, "image");
        const std::string picture = image ? image.text().get() : with_png_extension(atlas_name);
        if (!is_safe_relative_name(picture)) {
            log_error(fail + "names an unsafe picture \"" + picture + "\"");
            return false;
        }
        const std::string beside = folder_of(atlas_name) + picture;
        // The path beside the atlas is probed first because add_image() logs an error for a name
        // it cannot find, and falling back to the search paths is no error.
        texture = files().full_path(beside).empty() ? textures().add_image(picture) : textures().add_image(beside);
    }
    if (!texture) {
        log_error(fail + "has no picture");
        return false;
    }

    std::vector<std::unique_ptr<SpriteFrame>> loaded;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        // A missing rect yields empty text, which parse_frame_rect() refuses, so this frame is
        // skipped below and the others still load.
        const std::optional<Rect> rect = parse_frame_rect(dict_value(key.next_sibling(), "rect").text().get());
        if (name.empty() || std::string_view(key.next_sibling().name()) != "dict" || !rect || !inside(*rect, *texture)) {
            log_warning(fail + "skips frame \"" + name + "\": no rectangle inside the picture");
            continue;
        }
        loaded.push_back(std::make_unique<SpriteFrame>(SpriteFrame{name, Ref<Texture>(texture), *rect, path}));
    }
    for (auto& frame : loaded) put(std::move(frame));
    m_atlases.push_back(path);
    return true;
}

bool SpriteFrameCache::add_frame(const std::string& name, Texture* texture, const Rect& rect) {
    if (name.empty() || !texture || rect.size.width < 0.0f || rect.size.height < 0.0f || !inside(rect, *texture)) {
        return false;
    }
    // The empty atlas path keeps the frame out of reach of remove_atlas(), which stops on an empty
    // path.
    put(std::make_unique<SpriteFrame>(SpriteFrame{name, Ref<Texture>(texture), rect, std::string()}));
    return true;
}

void SpriteFrameCache::put(std::unique_ptr<SpriteFrame> frame) {
    // A new name gets an empty slot first. The key and the warning both read the frame's name, so
    // the move has to come last. Assigning over an old frame destroys it, and pointers to it
    // obtained from frame() go stale.
    auto [it, added] = m_frames.try_emplace(frame->name);
    if (!added) log_warning("sprite frames: frame \"" + frame->name + "\" replaced");
    it->second = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::frame(std::string_view name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::remove_frame(std::string_view name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return false;
    // The atlas stays listed in m_atlases, so add_atlas() does not bring the frame back until
    // remove_atlas() or clear() has run.
    m_frames.erase(it);
    return true;
}

bool SpriteFrameCache::remove_atlas(const std::string& atlas_name) {
    const std::string path = files().full_path(atlas_name);
    auto atlas = std::find(m_atlases.begin(), m_atlases.end(), path);
    if (path.empty() || atlas == m_atlases.end()) return false;
    // A frame since replaced from elsewhere carries another path and stays. Dropping the path
    // afterwards lets add_atlas() read the file again.
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second->atlas == path; });
    m_atlases.erase(atlas);
    return true;
}

void SpriteFrameCache::clear() {
    m_frames.clear();
    m_atlases.clear();
}

SpriteFrameCache& sprite_frames() {
    static SpriteFrameCache cache;
    return cache;
}

}  // namespace stage
