#pragma once
// Rasterises a TrueType face at a line height into one page picture and the
// matching font description (BMFont text format): codes 32..126, white fill
// with an ink ring.
#include <cstdint>
#include <string>
#include <vector>

namespace gen_font {

struct FontOptions {
    std::string face_path;  // the .ttf file
    std::string face_name;  // written into the description
    int line_height = 18;   // in pixels, the ring included
    int outline = 1;        // ink ring width in pixels
    int page_width = 512;
};

struct GlyphCell {
    int code = 0;
    int x = 0, y = 0, width = 0, height = 0;  // in the page
    int x_offset = 0, y_offset = 0, x_advance = 0;
};

struct BuiltFont {
    int page_width = 0;
    int page_height = 0;
    int pixel_size = 0;
    std::vector<std::uint8_t> rgba;  // page pixels, rows from the top
    std::vector<GlyphCell> cells;
    int line_height = 0;
    int base = 0;
};

// False with one line in error when the face cannot be read or the glyphs do
// not fit a page of at most 1024 rows.
bool build_font(const FontOptions& options, BuiltFont& out, std::string& error);

// The .fnt text, naming page_file as page 0.
std::string font_description(const FontOptions& options, const BuiltFont& font, const std::string& page_file);

}  // namespace gen_font
