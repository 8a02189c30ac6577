/*
 * Lays out text in a bitmap font and draws it as textured quads. A change of text, alignment,
 * width or font reruns layout, which decodes the string, splits it at newlines, wraps each piece
 * with break_lines, then measures the lines and places the glyphs. draw only transforms the stored
 * quads. Layout reads the font without checking it, so create, init and set_font each turn a null
 * font away first.
 */
#include "stage/label.h"

#include <algorithm>
#include <cmath>

#include "stage/inspect.h"

namespace stage {
namespace {

const char* align_name(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return "center";
        case TextAlign::Right: return "right";
        case TextAlign::Left: break;
    }
    return "left";
}

}  // namespace

Label* Label::create(const std::string& font_name, const std::string& text, TextAlign align, float max_line_width) {
    return create(fonts().font(font_name), text, align, max_line_width);
}

Label* Label::create(BitmapFont* font, const std::string& text, TextAlign align, float max_line_width) {
    if (!font) return nullptr;
    return make<Label>(font, text, align, max_line_width);
}

Label::Label(BitmapFont* font, std::string text, TextAlign align, float max_line_width)
    : m_font(font), m_text(std::move(text)), m_align(align), m_max_width(max_line_width) {
    set_anchor({0.5f, 0.5f});
}

// The first layout waits until here, after the font check, because the constructor accepts a null
// font.
bool Label::init() {
    if (!m_font) return false;
    layout();
    return true;
}

void Label::set_string(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void Label::set_alignment(TextAlign align) {
    if (align == m_align) return;
    m_align = align;
    layout();
}

void Label::set_max_line_width(float width) {
    if (width == m_max_width) return;
    m_max_width = width;
    layout();
}

// Unlike the other setters this has no check for an equal value, so setting the same font again
// repeats the layout.
bool Label::set_font(BitmapFont* font) {
    if (!font) return false;
    m_font = font;
    layout();
    return true;
}

// Kerning is charged to the second glyph of a pair, so the first glyph of a line has none. A code
// without a glyph adds nothing, not even kerning.
float Label::advance(char32_t previous, char32_t code, bool first) const {
    const Glyph* glyph = m_font->glyph(code);
    if (!glyph) return 0.0f;
    return glyph->x_advance + (first ? 0.0f : m_font->kerning(previous, code));
}

// Sums the same steps as break_lines, so the measured width agrees with the one used for wrapping.
// Spaces inside the range count too.
float Label::line_width(const std::u32string& text, const LineRange& line) const {
    float pen = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        pen += advance(i > line.begin ? text[i - 1] : 0, text[i], i == line.begin);
    }
    return pen;
}

// Splits one newline-free piece into ranges of text. With every advance 10, no kerning and a limit
// of 50, "ab cd ef" reaches 60 after the second space; "e" would pass the limit, so the line ends
// at index 5 as "ab cd", and the next starts at 6 with "ef".
void Label::break_lines(const std::u32string& text, std::size_t begin, std::size_t end,
                        std::vector<LineRange>& out) const {
    const bool limited = m_max_width > 0.0f;
    std::size_t i = begin;
    bool after_break = false;
    for (;;) {
        // Spaces are skipped only after a wrap, so those that open a piece of text stay as
        // indentation.
        if (after_break) {
            while (i < end && text[i] == U' ') ++i;
        }
        const std::size_t start = i;
        std::size_t last_space = std::u32string::npos;  // where the latest space run begins
        float pen = 0.0f;
        std::size_t j = start;
        bool broke = false;
        for (; j < end; ++j) {
            const char32_t c = text[j];
            const float step = advance(j > start ? text[j - 1] : 0, c, j == start);
            // A space never causes a break, so trailing spaces may run past the limit. Requiring j
            // > start puts at least one code on each line, which keeps the loop moving even when a
            // single glyph is too wide.
            if (limited && c != U' ' && j > start && pen + step > m_max_width) {
                // Without a space to break at, the line ends just before the glyph that did not
                // fit.
                i = last_space != std::u32string::npos ? last_space : j;
                out.push_back({start, i});
                broke = true;
                break;
            }
            // Only the first space of a run is recorded, so the whole run is dropped at a break.
            // Spaces at the very start do not count, since breaking there would give an empty
            // line.
            if (c == U' ' && j > start && text[j - 1] != U' ') last_space = j;
            pen += step;
        }
        // The rest becomes the last line, even when it is empty, so a blank line between two
        // newlines keeps its height.
        if (!broke) {
            out.push_back({start, end});
            return;
        }
        after_break = true;
    }
}

void Label::layout() {
    m_line_widths.clear();
    m_glyphs.clear();
    const std::u32string text = decode_utf8(m_text);
    std::vector<LineRange> lines;
    if (!text.empty()) {
        std::size_t start = 0;
        for (;;) {
            // With no newline left, find gives npos and min turns it into the text size, which
            // ends the loop. Text ending in a newline gets one more, empty line.
            const std::size_t stop = std::min(text.find(U'\n', start), text.size());
            break_lines(text, start, stop, lines);
            if (stop == text.size()) break;
            start = stop + 1;
        }
    }
    float widest = 0.0f;
    for (const LineRange& line : lines) {
        m_line_widths.push_back(line_width(text, line));
        widest = std::max(widest, m_line_widths.back());
    }
    // Taking the larger width keeps spare below from going negative when a line is wider than the
    // limit.
    const float box_width = m_max_width > 0.0f ? std::max(m_max_width, widest) : widest;
    const float line_height = m_font->line_height();
    const float height = line_height * static_cast<float>(lines.size());

    for (std::size_t k = 0; k < lines.size(); ++k) {
        const float spare = box_width - m_line_widths[k];
        // In a box of 100 a line of 75 leaves 25 spare: it starts at 25 when right aligned and at
        // 12 when centred.
        float pen = m_align == TextAlign::Right    ? spare
                    : m_align == TextAlign::Center ? std::floor(spare / 2.0f)
                                                   : 0.0f;
        // The y axis points up, so the first line has the highest top: three lines of height 20
        // have tops at 60, 40 and 20.
        const float top = height - line_height * static_cast<float>(k);
        for (std::size_t i = lines[k].begin; i < lines[k].end; ++i) {
            const Glyph* glyph = m_font->glyph(text[i]);
            if (!glyph) continue;
            if (i > lines[k].begin) pen += m_font->kerning(text[i - 1], text[i]);
            // A glyph with an empty rectangle gets no quad but still moves the pen.
            if (glyph->rect.size.width > 0.0f && glyph->rect.size.height > 0.0f) {
                PlacedGlyph placed;
                placed.code = text[i];
                // The offset runs down from the line top, while the quad starts at its lower edge:
                // top 60, offset 4 and glyph height 10 give y 46.
                placed.quad = Rect{pen + glyph->x_offset, top - glyph->y_offset - glyph->rect.size.height,
                                   glyph->rect.size.width, glyph->rect.size.height};
                placed.source = glyph->rect;
                placed.page = glyph->page;
                placed.line = static_cast<int>(k);
                m_glyphs.push_back(placed);
            }
            pen += glyph->x_advance;
        }
    }
    set_content_size({box_width, height});
    // Needed when a maximum width is set, as the box would otherwise keep that width for empty
    // text.
    if (lines.empty()) set_content_size({0.0f, 0.0f});
}

void Label::draw(GeometrySink& sink, const DrawContext& ctx) const {
    if (m_glyphs.empty() || ctx.opacity == 0) return;
    const Color4 color{ctx.color.r, ctx.color.g, ctx.color.b, ctx.opacity};
    // Each page is its own texture, so its glyphs go out as one batch. The two buffers are reused
    // from page to page, and a page without glyphs adds nothing.
    for (int p = 0; p < m_font->page_count(); ++p) {
        const Texture* page = m_font->page(p);
        m_vertices.clear();
        m_indices.clear();
        for (const PlacedGlyph& g : m_glyphs) {
            if (g.page != p) continue;
            const Vec2 uv0 = page->uv(g.source.origin);
            const Vec2 uv1 = page->uv({g.source.max_x(), g.source.max_y()});
            const int base = static_cast<int>(m_vertices.size());
            // Source rectangles count down from the top of the page while quads count up, so the
            // lower corners take uv1.y.
            m_vertices.push_back({ctx.world.apply({g.quad.min_x(), g.quad.min_y()}), color, {uv0.x, uv1.y}});
            m_vertices.push_back({ctx.world.apply({g.quad.max_x(), g.quad.min_y()}), color, {uv1.x, uv1.y}});
            m_vertices.push_back({ctx.world.apply({g.quad.max_x(), g.quad.max_y()}), color, {uv1.x, uv0.y}});
            m_vertices.push_back({ctx.world.apply({g.quad.min_x(), g.quad.max_y()}), color, {uv0.x, uv0.y}});
            // Two triangles share four vertices; the second glyph of a batch has base 4 and gives
            // 4, 5, 6, 4, 6, 7.
            for (int index : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + index);
        }
        if (!m_vertices.empty()) {
            sink.add_triangles(page, m_vertices.data(), m_vertices.size(), m_indices.data(), m_indices.size());
        }
    }
}

void Label::describe(std::vector<Property>& out) const {
    std::string shown;
    // A newline is written as a backslash and an n, so it does not split the node's line in a
    // dump.
    for (char c : m_text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    out.push_back({"text", "\"" + shown + "\""});
    out.push_back({"font", m_font->name()});
    out.push_back({"align", align_name(m_align)});
    if (m_max_width > 0.0f) out.push_back({"max_width", format_number(m_max_width)});
    out.push_back({"lines", std::to_string(line_count())});
}

}  // namespace stage
