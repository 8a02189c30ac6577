#pragma once
// Bitmap fonts in the AngelCode BMFont text format: a .fnt file of lines
//   info face="..." size=20 ...
//   common lineHeight=24 base=19 scaleW=256 scaleH=128 pages=1 ...
//   page id=0 file="ui_20.png"
//   chars count=95
//   char id=65 x=10 y=0 width=12 height=14 xoffset=0 yoffset=5 xadvance=13 page=0 chnl=15
//   kernings count=1
//   kerning first=65 second=86 amount=-1
// plus its page pictures. Values are numbers or quoted texts; unknown lines
// and keys are ignored. Page files are looked up in the font file's folder
// first, then through the search paths; a page name that is absolute or
// climbs out with ".." is refused. A glyph whose page does not exist or whose
// rectangle leaves its page is skipped with a log line. Fewer glyph lines
// than the chars line counts (a file cut short) give a warning; the glyphs
// read are kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/geometry.h"
#include "stage/ref.h"
#include "stage/texture.h"

namespace stage {

struct Glyph {
    char32_t code = 0;
    Rect rect;             // in the page, pixels from the top-left corner
    float x_offset = 0;    // from the pen to the glyph's left edge
    float y_offset = 0;    // from the line's top down to the glyph's top edge
    float x_advance = 0;   // pen movement after the glyph
    int page = 0;
};

class BitmapFont : public RefCounted {
public:
    // A font file found through the search paths with all its pages. Null and
    // a log line when the file, a page or the common line is missing.
    static BitmapFont* load(const std::string& name);
    // The same from text already read; pages are resolved from folder (ending
    // in a separator, or "") first. name is what the font reports.
    static BitmapFont* parse(std::string_view text, const std::string& folder, const std::string& name);

    const std::string& name() const { return m_name; }
    const std::string& face() const { return m_face; }
    int size() const { return m_size; }
    float line_height() const { return m_line_height; }
    // From the line's top to the baseline.
    float base() const { return m_base; }

    // Null when the font has no glyph for the code.
    const Glyph* glyph(char32_t code) const;
    std::size_t glyph_count() const { return m_glyphs.size(); }
    // Extra pen movement between two glyphs (0 when none is defined).
    float kerning(char32_t first, char32_t second) const;
    int page_count() const { return static_cast<int>(m_pages.size()); }
    Texture* page(int index) const;

    BitmapFont() = default;
    bool init() { return true; }

protected:
    ~BitmapFont() override = default;

private:
    struct Parsed;
    bool build(const Parsed& parsed, const std::string& folder);

    std::string m_name;
    std::string m_face;
    int m_size = 0;
    float m_line_height = 0;
    float m_base = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, float> m_kerning;
    std::vector<Ref<Texture>> m_pages;
};

// Fonts by file, parsed once; labels of the same file share one font.
class FontCache {
public:
    // Null (and a log line) when the font cannot be loaded; a failure is
    // not remembered, so a file that appears later loads.
    BitmapFont* font(const std::string& name);
    bool remove(const std::string& name);
    void clear() { m_fonts.clear(); }
    std::size_t size() const { return m_fonts.size(); }

private:
    std::unordered_map<std::string, Ref<BitmapFont>> m_fonts;  // by resolved path
};

FontCache& fonts();

// UTF-8 to code points; a byte that starts no valid sequence counts as U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace stage
