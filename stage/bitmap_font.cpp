/*
 * Turns the text of a .fnt file into a font in two passes and keeps loaded fonts for reuse. The
 * first pass splits the text into tagged lines of key=value pairs and collects raw numbers without
 * judging them. The second checks those numbers, loads the page textures, and only then accepts
 * glyphs, since each rectangle is measured against its page's size. A missing page or line height
 * fails the whole font, while a bad glyph or kerning pair is just left out. A separate decoder
 * turns UTF-8 into the code points by which glyphs and kerning are looked up.
 */
#include "stage/bitmap_font.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "stage/files.h"
#include "stage/log.h"

namespace stage {
namespace {

constexpr int kMaxPages = 64;

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// One line: a tag, then key=value pairs; a value is a quoted text or runs to
// the next blank.
class LineReader {
public:
    // Views the line without copying it, so the text must outlive the reader and every key or
    // value it hands out.
    explicit LineReader(std::string_view line) : m_line(line) {}

    std::string_view tag() {
        skip_blanks();
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() && !blank(m_line[m_pos])) ++m_pos;
        return m_line.substr(start, m_pos - start);
    }

    // Gives false only when nothing but blanks is left. Each true result moves m_pos by at least
    // one character, even for a stray '=', so loops over it end. For face="My Font" size=20 the
    // first call gives face with My Font and the second gives size with 20.
    bool next(KeyValue& out) {
        skip_blanks();
        if (m_pos >= m_line.size()) return false;
        const std::size_t key_start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != '=' && !blank(m_line[m_pos])) ++m_pos;
        out.key = m_line.substr(key_start, m_pos - key_start);
        out.value = {};
        if (m_pos >= m_line.size() || m_line[m_pos] != '=') return true;
        ++m_pos;
        if (m_pos < m_line.size() && m_line[m_pos] == '"') {
            // Blanks count as text inside quotes. Without a closing quote the value runs to the
            // end of the line, and the check below keeps m_pos from passing it.
            const std::size_t start = ++m_pos;
            while (m_pos < m_line.size() && m_line[m_pos] != '"') ++m_pos;
            out.value = m_line.substr(start, m_pos - start);
            if (m_pos < m_line.size()) ++m_pos;
            return true;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() && !blank(m_line[m_pos])) ++m_pos;
        out.value = m_line.substr(start, m_pos - start);
        return true;
    }

private:
    // '\r' is a blank because parse() splits at '\n' only; lines ending in CRLF would otherwise
    // carry it into their last unquoted value.
    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    void skip_blanks() {
        while (m_pos < m_line.size() && blank(m_line[m_pos])) ++m_pos;
    }
    std::string_view m_line;
    std::size_t m_pos = 0;
};

// The leading integer of a value ("0,0,0,0" reads 0); fallback when none.
long long to_int(std::string_view value, long long fallback = 0) {
    long long out = fallback;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    (void)end;
    // The error is checked so that a number too large for long long gives the fallback, just as a
    // value without digits does. Trailing text is ignored: "12px" reads 12.
    return error == std::errc() ? out : fallback;
}

constexpr std::uint64_t pair_key(char32_t first, char32_t second) {
    // The first code fills the upper 32 bits, so order matters: 65 then 86 gives 65 * 2^32 + 86, a
    // different key from 86 then 65.
    return (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint64_t>(second);
}

}  // namespace

// Holds what the lines say before any range checks. Numbers stay long long so that extreme values
// reach build() intact, to be rejected or clamped there instead of being cut to a smaller type.
struct BitmapFont::Parsed {
    struct RawGlyph {
        long long id, x, y, width, height, x_offset, y_offset, x_advance, page;
    };
    struct RawKerning {
        long long first, second, amount;
    };
    std::string face;
    long long size = 0;
    bool has_common = false;
    long long line_height = 0;
    long long base = 0;
    long long pages = 0;
    std::vector<std::pair<long long, std::string>> page_files;
    long long declared_glyphs = -1;  // the chars line's count; -1 without one
    std::vector<RawGlyph> glyphs;
    std::vector<RawKerning> kernings;
};

BitmapFont* BitmapFont::load(const std::string& name) {
    const std::string path = files().full_path(name);
    std::string text;
    if (path.empty() || !read_file_at(path, text)) {
        log_error("bitmap font: \"" + name + "\" not found");
        return nullptr;
    }
    return parse(text, folder_of(name), name);
}

BitmapFont* BitmapFont::parse(std::string_view text, const std::string& folder, const std::string& name) {
    Parsed parsed;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        LineReader line(text.substr(start, end - start));
        start = end + 1;
        const std::string_view tag = line.tag();
        KeyValue kv;
        if (tag == "info") {
            while (line.next(kv)) {
                if (kv.key == "face") parsed.face = std::string(kv.value);
                if (kv.key == "size") {
                    // The most negative value has no positive counterpart.
                    parsed.size = std::llabs(std::max(to_int(kv.value), -std::numeric_limits<long long>::max()));
                }
            }
        } else if (tag == "common") {
            parsed.has_common = true;
            while (line.next(kv)) {
                if (kv.key == "lineHeight") parsed.line_height = to_int(kv.value);
                if (kv.key == "base") parsed.base = to_int(kv.value);
                if (kv.key == "pages") parsed.pages = to_int(kv.value);
            }
        } else if (tag == "page") {
            long long id = -1;
            std::string file;
            while (line.next(kv)) {
                if (kv.key == "id") id = to_int(kv.value, -1);
                if (kv.key == "file") file = std::string(kv.value);
            }
            parsed.page_files.emplace_back(id, std::move(file));
        } else if (tag == "chars") {
            while (line.next(kv)) {
                if (kv.key == "count") parsed.declared_glyphs = to_int(kv.value, -1);
            }
        } else if (tag == "char") {
            // The id starts at -1 so that a line without one is skipped later, while a missing
            // page key means page 0. A page value that cannot be read becomes -1 and fails the
            // page check.
            Parsed::RawGlyph g{-1, 0, 0, 0, 0, 0, 0, 0, 0};
            while (line.next(kv)) {
                if (kv.key == "id") g.id = to_int(kv.value, -1);
                else if (kv.key == "x") g.x = to_int(kv.value);
                else if (kv.key == "y") g.y = to_int(kv.value);
                else if (kv.key == "width") g.width = to_int(kv.value);
                else if (kv.key == "height") g.height = to_int(kv.value);
                else if (kv.key == "xoffset") g.x_offset = to_int(kv.value);
                else if (kv.key == "yoffset") g.y_offset = to_int(kv.value);
                else if (kv.key == "xadvance") g.x_advance = to_int(kv.value);
                else if (kv.key == "page") g.page = to_int(kv.value, -1);
            }
            parsed.glyphs.push_back(g);
        } else if (tag == "kerning") {
            Parsed::RawKerning k{-1, -1, 0};
            while (line.next(kv)) {
                if (kv.key == "first") k.first = to_int(kv.value, -1);
                if (kv.key == "second") k.second = to_int(kv.value, -1);
                if (kv.key == "amount") k.amount = to_int(kv.value);
            }
            parsed.kernings.push_back(k);
        }
    }

    BitmapFont* font = make<BitmapFont>();
    if (!font) return nullptr;
    font->m_name = name;
    // A failed font goes with the end-of-frame release that make() set up.
    return font->build(parsed, folder) ? font : nullptr;
}

bool BitmapFont::build(const Parsed& parsed, const std::string& folder) {
    const std::string fail = "bitmap font: \"" + m_name + "\" ";
    if (!parsed.has_common || parsed.line_height <= 0) {
        log_error(fail + "has no common line with a line height");
        return false;
    }
    if (parsed.pages < 1 || parsed.pages > kMaxPages) {
        log_error(fail + "has a page count out of range");
        return false;
    }
    m_face = parsed.face;
    m_size = static_cast<int>(std::min<long long>(parsed.size, 1 << 16));
    m_line_height = static_cast<float>(std::min<long long>(parsed.line_height, 1 << 16));
    // clamp needs a lower bound that is not above the upper one; the earlier check that the line
    // height is positive ensures this.
    m_base = static_cast<float>(std::clamp<long long>(parsed.base, 0, parsed.line_height));

    m_pages.assign(static_cast<std::size_t>(parsed.pages), Ref<Texture>());
    for (const auto& [id, file] : parsed.page_files) {
        // Ids outside the declared count are ignored. When an id repeats, the last line wins.
        if (id < 0 || id >= parsed.pages) continue;
        if (!is_safe_relative_name(file)) {
            log_error(fail + "names an unsafe page \"" + file + "\"");
            return false;
        }
        const std::string beside = folder + file;
        // The font's own folder is probed first, so a page there wins over one of the same name
        // elsewhere. An empty folder goes straight to the search paths.
        Texture* page = !folder.empty() && !files().full_path(beside).empty() ? textures().add_image(beside)
                                                                              : textures().add_image(file);
        if (!page) {
            log_error(fail + "misses its page \"" + file + "\"");
            return false;
        }
        m_pages[static_cast<std::size_t>(id)] = page;
    }
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        // With pages=2 and a line for page 0 only, slot 1 is still empty and the font fails here.
        // Past this loop every slot holds a texture.
        if (!m_pages[i]) {
            log_error(fail + "names no file for page " + std::to_string(i));
            return false;
        }
    }

    if (parsed.declared_glyphs > static_cast<long long>(parsed.glyphs.size())) {
        log_warning(fail + "lists " + std::to_string(parsed.declared_glyphs) + " glyphs but holds " +
                    std::to_string(parsed.glyphs.size()) + "; the file may be cut short");
    }
    for (const Parsed::RawGlyph& g : parsed.glyphs) {
        const bool page_ok = g.page >= 0 && g.page < parsed.pages;
        const Texture* page = page_ok ? m_pages[static_cast<std::size_t>(g.page)].get() : nullptr;
        // Compared as differences: a damaged file's values may sit at the limits of long long.
        const bool rect_ok = page && g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 &&
                             g.width <= page->width() - g.x && g.height <= page->height() - g.y;
        if (g.id < 0 || g.id > 0x10FFFF || !rect_ok) {
            log_warning(fail + "skips glyph " + std::to_string(g.id) + ": outside its page");
            continue;
        }
        Glyph glyph;
        glyph.code = static_cast<char32_t>(g.id);
        glyph.rect = Rect{static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.width),
                          static_cast<float>(g.height)};
        // The limits also keep the conversion exact: float holds every whole number up to 2^24,
        // and these stop at 65536.
        glyph.x_offset = static_cast<float>(std::clamp<long long>(g.x_offset, -(1 << 16), 1 << 16));
        glyph.y_offset = static_cast<float>(std::clamp<long long>(g.y_offset, -(1 << 16), 1 << 16));
        glyph.x_advance = static_cast<float>(std::clamp<long long>(g.x_advance, -(1 << 16), 1 << 16));
        glyph.page = static_cast<int>(g.page);
        // A repeated id overwrites the earlier glyph, so glyph_count() can be lower than the
        // number of accepted lines.
        m_glyphs[glyph.code] = glyph;
    }
    for (const Parsed::RawKerning& k : parsed.kernings) {
        if (k.first < 0 || k.second < 0 || k.first > 0x10FFFF || k.second > 0x10FFFF) continue;
        m_kerning[pair_key(static_cast<char32_t>(k.first), static_cast<char32_t>(k.second))] =
            static_cast<float>(std::clamp<long long>(k.amount, -(1 << 16), 1 << 16));
    }
    return true;
}

const Glyph* BitmapFont::glyph(char32_t code) const {
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (m_kerning.empty()) return 0.0f;
    auto it = m_kerning.find(pair_key(first, second));
    return it == m_kerning.end() ? 0.0f : it->second;
}

Texture* BitmapFont::page(int index) const {
    if (index < 0 || index >= page_count()) return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

// --- cache

BitmapFont* FontCache::font(const std::string& name) {
    const std::string path = files().full_path(name);
    if (!path.empty()) {
        if (auto it = m_fonts.find(path); it != m_fonts.end()) return it->second.get();
    }
    BitmapFont* font = BitmapFont::load(name);
    // The Ref keeps the font alive past the end-of-frame release that make() set up.
    if (font) m_fonts.emplace(path, Ref<BitmapFont>(font));
    return font;
}

bool FontCache::remove(const std::string& name) {
    const std::string path = files().full_path(name);
    return !path.empty() && m_fonts.erase(path) > 0;
}

FontCache& fonts() {
    static FontCache cache;
    return cache;
}

// --- text

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        // The smallest code that needs this sequence length. A lower result is an overlong form
        // and is refused, as with C0 80, which would decode to 0.
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text, so the loop below can index
        // without its own check.
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still read. Leftover continuation bytes then give one U+FFFD each.
            ++i;
            continue;
        }
        // C3 A9 gives lead bits 3, then (3 << 6) | 0x29 = 0xE9, and i moves on by 2.
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace stage
