#pragma once
// Text in a bitmap font. Anchored at the centre. Text is UTF-8; a code the
// font has no glyph for takes no room. "\n" starts a new line.
//
// Layout, in font pixels (one design unit at scale 1):
// - a line is as wide as the advances of its glyphs plus their kerning;
// - with a maximum line width above 0, lines break at the last space before
//   the glyph that would pass the width (the spaces at the break are dropped);
//   a word longer than the width breaks between glyphs, at least one per line;
// - content width = the maximum line width when set (or the widest line
//   when a single glyph is wider), else the widest line;
//   content height = lines x line height; the empty text has no lines and
//   a height of 0;
// - each line is aligned inside the content width (a centred line starts on a
//   whole pixel).
// The content size follows every change of text, width, alignment or font.
#include <cstddef>
#include <string>
#include <vector>

#include "stage/bitmap_font.h"
#include "stage/node.h"
#include "stage/render_geometry.h"

namespace stage {

enum class TextAlign { Left, Center, Right };

// One glyph as laid out: its quad in the label's space (y up) and its source.
struct PlacedGlyph {
    char32_t code = 0;
    Rect quad;
    Rect source;  // page pixels from the top-left corner
    int page = 0;
    int line = 0;
};

class Label : public Node {
public:
    // Null when the font file or one of its pages cannot be loaded.
    static Label* create(const std::string& font_name, const std::string& text,
                         TextAlign align = TextAlign::Left, float max_line_width = 0.0f);
    // Null for a null font.
    static Label* create(BitmapFont* font, const std::string& text, TextAlign align = TextAlign::Left,
                         float max_line_width = 0.0f);

    Label(BitmapFont* font, std::string text, TextAlign align, float max_line_width);
    bool init() override;

    const std::string& string() const { return m_text; }
    void set_string(const std::string& text);
    TextAlign alignment() const { return m_align; }
    void set_alignment(TextAlign align);
    // 0 or less: no limit.
    float max_line_width() const { return m_max_width; }
    void set_max_line_width(float width);
    BitmapFont* font() const { return m_font.get(); }
    // False (nothing changes) for a null font.
    bool set_font(BitmapFont* font);

    std::size_t line_count() const { return m_line_widths.size(); }
    const std::vector<float>& line_widths() const { return m_line_widths; }
    const std::vector<PlacedGlyph>& glyphs() const { return m_glyphs; }

    void draw(GeometrySink& sink, const DrawContext& ctx) const override;

    const char* type_name() const override { return "Label"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~Label() override = default;

private:
    struct LineRange {
        std::size_t begin, end;
    };
    void layout();
    void break_lines(const std::u32string& text, std::size_t begin, std::size_t end,
                     std::vector<LineRange>& out) const;
    float advance(char32_t previous, char32_t code, bool first) const;
    float line_width(const std::u32string& text, const LineRange& line) const;

    Ref<BitmapFont> m_font;
    std::string m_text;
    TextAlign m_align = TextAlign::Left;
    float m_max_width = 0.0f;
    std::vector<float> m_line_widths;
    std::vector<PlacedGlyph> m_glyphs;
    mutable std::vector<Vertex> m_vertices;
    mutable std::vector<int> m_indices;
};

}  // namespace stage
