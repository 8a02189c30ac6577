#include "font_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "stroke_font.h"

namespace gen_font {
namespace {

constexpr int kCellGap = 1;        // empty pixels between cells, so filtering never bleeds
constexpr int kMaxPageHeight = 4096;
constexpr float kLeftBearingUnits = 0.75f;

struct Placement {
    float scale = 1.0f;       // pixels per grid unit
    float half_stroke = 0.5f; // pixels
    float outline = 0.0f;     // pixels
};

float distance_to_segment(float px, float py, const Segment& s) {
    const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0.0f ? ((px - s.a.x) * dx + (py - s.a.y) * dy) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (s.a.x + t * dx), py - (s.a.y + t * dy));
}

// Grid units to glyph pixels: x from the pen, y down from the line's top.
std::vector<Segment> to_pixels(const std::vector<Segment>& units, float scale) {
    std::vector<Segment> out;
    out.reserve(units.size());
    for (const Segment& s : units) {
        out.push_back({{(s.a.x + kLeftBearingUnits) * scale, (kBaselineFromTop - s.a.y) * scale},
                       {(s.b.x + kLeftBearingUnits) * scale, (kBaselineFromTop - s.b.y) * scale}});
    }
    return out;
}

// Pixel bounds (left, top, right, bottom) of the strokes with their reach.
void bounds(const std::vector<Segment>& segments, float reach, int box[4]) {
    float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
    for (const Segment& s : segments) {
        for (const Point& p : {s.a, s.b}) {
            min_x = std::min(min_x, p.x), min_y = std::min(min_y, p.y);
            max_x = std::max(max_x, p.x), max_y = std::max(max_y, p.y);
        }
    }
    box[0] = static_cast<int>(std::floor(min_x - reach));
    box[1] = static_cast<int>(std::floor(min_y - reach));
    box[2] = static_cast<int>(std::ceil(max_x + reach));
    box[3] = static_cast<int>(std::ceil(max_y + reach));
}

struct Coverage {
    float stroke = 0.0f;  // share of samples inside the stroke
    float ring = 0.0f;    // share inside the stroke or its outline
};

Coverage sample_pixel(const std::vector<Segment>& segments, float x, float y, const Placement& p, int samples) {
    Coverage c;
    const float step = 1.0f / static_cast<float>(samples);
    for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
            const float px = x + (static_cast<float>(sx) + 0.5f) * step;
            const float py = y + (static_cast<float>(sy) + 0.5f) * step;
            float nearest = 1e9f;
            for (const Segment& s : segments) nearest = std::min(nearest, distance_to_segment(px, py, s));
            if (nearest <= p.half_stroke) c.stroke += 1.0f;
            if (nearest <= p.half_stroke + p.outline) c.ring += 1.0f;
        }
    }
    const float total = static_cast<float>(samples * samples);
    c.stroke /= total;
    c.ring /= total;
    return c;
}

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// White strokes over a black outline; alpha carries the shape so labels tint.
void paint_cell(const std::vector<Segment>& segments, const int box[4], const GlyphCell& cell, const Placement& p,
                int samples, BuiltFont& font) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const Coverage c = sample_pixel(segments, static_cast<float>(box[0] + x), static_cast<float>(box[1] + y), p,
                                            samples);
            const float alpha = p.outline > 0.0f ? c.ring : c.stroke;
            const float white = alpha > 0.0f ? c.stroke / alpha : 0.0f;
            std::uint8_t* px = &font.rgba[(static_cast<std::size_t>(cell.y + y) * static_cast<std::size_t>(font.page_width) +
                                           static_cast<std::size_t>(cell.x + x)) * 4u];
            px[0] = px[1] = px[2] = to_byte(white);
            px[3] = to_byte(alpha);
        }
    }
}

bool valid(const FontOptions& o, std::string& error) {
    if (o.size < 6 || o.size > 256) error = "size must be 6..256";
    else if (o.page_width < 64 || o.page_width > 4096) error = "page width must be 64..4096";
    else if (!(o.outline >= 0.0f && o.outline <= 8.0f)) error = "outline must be 0..8";
    else if (o.supersampling < 1 || o.supersampling > 8) error = "supersampling must be 1..8";
    return error.empty();
}

int next_power_of_two(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

bool build_font(const FontOptions& options, BuiltFont& out, std::string& error) {
    error.clear();
    if (!valid(options, error)) return false;
    Placement p;
    p.scale = static_cast<float>(options.size) / kLineUnits;
    p.half_stroke = std::max(0.5f, p.scale * (options.bold ? 1.1f : 0.7f) / 2.0f);
    p.outline = options.outline;
    const float reach = p.half_stroke + p.outline + 0.5f;

    out = BuiltFont{};
    out.page_width = options.page_width;
    out.line_height = options.size + static_cast<int>(std::ceil(2.0f * p.outline));
    out.base = static_cast<int>(std::lround(kBaselineFromTop * p.scale + p.outline));

    // Shelf packing in code order.
    std::vector<std::vector<Segment>> shapes;
    std::vector<std::array<int, 4>> boxes;
    int pen_x = kCellGap, pen_y = kCellGap, shelf = 0;
    for (const StrokeGlyph& g : stroke_glyphs()) {
        std::vector<Segment> units;
        if (!parse_strokes(g.strokes, units)) {
            error = std::string("glyph '") + g.code + "' does not parse";
            return false;
        }
        GlyphCell cell;
        cell.code = static_cast<unsigned char>(g.code);
        cell.x_advance = static_cast<int>(std::lround((g.width + kSpacingUnits) * p.scale + 2.0f * p.outline));
        std::array<int, 4> box{0, 0, 0, 0};
        std::vector<Segment> pixels = to_pixels(units, p.scale);
        if (!pixels.empty()) {
            // The outline pushes the whole line right and down by its width.
            for (Segment& s : pixels) {
                s.a.x += p.outline, s.b.x += p.outline, s.a.y += p.outline, s.b.y += p.outline;
            }
            bounds(pixels, reach, box.data());
            cell.width = box[2] - box[0];
            cell.height = box[3] - box[1];
            cell.x_offset = box[0];
            cell.y_offset = box[1];
            if (pen_x + cell.width + kCellGap > options.page_width) {
                pen_x = kCellGap;
                pen_y += shelf + kCellGap;
                shelf = 0;
            }
            if (cell.width + 2 * kCellGap > options.page_width) {
                error = "page too narrow for the glyphs";
                return false;
            }
            cell.x = pen_x;
            cell.y = pen_y;
            pen_x += cell.width + kCellGap;
            shelf = std::max(shelf, cell.height);
        }
        out.cells.push_back(cell);
        shapes.push_back(std::move(pixels));
        boxes.push_back(box);
    }
    out.page_height = next_power_of_two(pen_y + shelf + kCellGap);
    if (out.page_height > kMaxPageHeight) {
        error = "the glyphs do not fit one page";
        return false;
    }
    out.rgba.assign(static_cast<std::size_t>(out.page_width) * static_cast<std::size_t>(out.page_height) * 4u, 0);
    for (std::size_t i = 0; i < out.cells.size(); ++i) {
        if (out.cells[i].width > 0) paint_cell(shapes[i], boxes[i].data(), out.cells[i], p, options.supersampling, out);
    }
    return true;
}

std::string font_description(const FontOptions& options, const BuiltFont& font, const std::string& page_file) {
    std::ostringstream text;
    text << "info face=\"" << options.face << "\" size=" << options.size << " bold=" << (options.bold ? 1 : 0)
         << " italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=" << options.supersampling
         << " padding=0,0,0,0 spacing=" << kCellGap << "," << kCellGap << " outline=" << options.outline << "\n";
    text << "common lineHeight=" << font.line_height << " base=" << font.base << " scaleW=" << font.page_width
         << " scaleH=" << font.page_height << " pages=1 packed=0\n";
    text << "page id=0 file=\"" << page_file << "\"\n";
    text << "chars count=" << font.cells.size() << "\n";
    for (const GlyphCell& c : font.cells) {
        text << "char id=" << c.code << " x=" << c.x << " y=" << c.y << " width=" << c.width << " height=" << c.height
             << " xoffset=" << c.x_offset << " yoffset=" << c.y_offset << " xadvance=" << c.x_advance
             << " page=0 chnl=15\n";
    }
    return text.str();
}

}  // namespace gen_font
