#pragma once
// Rasterises the stroke font at a pixel size into one page picture and the
// matching font description (BMFont text format).
#include <cstdint>
#include <string>
#include <vector>

namespace gen_font {

struct FontOptions {
    int size = 18;             // line height in pixels
    bool bold = false;         // thicker strokes
    float outline = 0.0f;      // dark ring around the strokes, in pixels (0: none)
    int page_width = 256;
    int supersampling = 4;     // samples per pixel along each axis
    std::string face = "Ironvaunt Stroke";
};

struct GlyphCell {
    int code = 0;
    int x = 0, y = 0, width = 0, height = 0;  // in the page
    int x_offset = 0, y_offset = 0, x_advance = 0;
};

struct BuiltFont {
    int page_width = 0;
    int page_height = 0;
    std::vector<std::uint8_t> rgba;  // page pixels, rows from the top
    std::vector<GlyphCell> cells;
    int line_height = 0;
    int base = 0;
};

// False when the options are out of range (size 6..256, page width 64..4096,
// outline 0..8, supersampling 1..8) or the glyphs do not fit a page of at
// most 4096 rows.
bool build_font(const FontOptions& options, BuiltFont& out, std::string& error);

// The .fnt text, naming page_file as page 0.
std::string font_description(const FontOptions& options, const BuiltFont& font, const std::string& page_file);

}  // namespace gen_font
