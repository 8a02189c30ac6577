/*
 * Renders the printable ASCII glyphs of one face through FreeType and packs them into a single
 * RGBA page. build_font picks a pixel size, turns each code into a Raster of fill and ring
 * coverage, places the rasters on shelves and blends them into the page while recording a cell for
 * each. font_description prints those cells as text, so it needs a BuiltFont that build_font has
 * completed. The face carries state between the steps: the size Fit_Pixel_Size leaves set governs
 * both the rendering and the ascent used for the baseline.
 */
#include "font_builder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace gen_font {
namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;
constexpr int kCellGap = 1;
// Page heights double from 16, so this limit is itself a height the doubling reaches, and a page
// of exactly 1024 rows is accepted.
constexpr int kMaxPageHeight = 1024;
constexpr std::uint8_t kInk[3] = {28, 24, 20};

// FT_Library and FT_Face are pointer types themselves, so the unique_ptr aliases below strip the
// pointer first; a null handle never reaches these functors.
struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// One rendered glyph: coverage of the fill and of the ring, both w x h.
struct Raster {
    int code = 0;
    int width = 0, height = 0;
    // left and top describe the padded cell, not the bare bitmap: both already include the margin
    // for the ring.
    int left = 0, top = 0, advance = 0;  // top: rows above the baseline
    std::vector<float> fill, ring;
};

int Ascent(FT_Face face) { return static_cast<int>(face->size->metrics.ascender >> 6); }
// FreeType gives the descender as a negative number of 1/64 pixels; negated before the shift, -192
// becomes 3 rows below the baseline.
int Descent(FT_Face face) { return static_cast<int>(-(face->size->metrics.descender >> 6)); }

// The largest pixel size whose ascent, descent and ring fit the line height.
int Fit_Pixel_Size(FT_Face face, int lineHeight, int outline) {
    // Sizes are tried downward, so the first that fits is the largest. The face stays set to it on
    // return, which Render and the baseline rely on. The smallest size tried is 5; 0 means that
    // none fitted.
    for (int size = lineHeight; size > 4; --size) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) continue;
        if (Ascent(face) + Descent(face) + 2 * outline <= lineHeight) return size;
    }
    return 0;
}

// The ring: the fill dilated by a disc of the outline's radius.
void Make_Ring(Raster& r, int outline) {
    r.ring.assign(r.fill.size(), 0.0f);
    // With an outline of 1 the weight is 1 for the tile itself and its direct neighbours and about
    // 0.59 for diagonals (2 - 1.414); the doubling below lifts a diagonal beside full coverage to
    // a solid 1.
    const float radius = static_cast<float>(outline) + 0.5f;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            float best = 0.0f;
            for (int dy = -outline; dy <= outline; ++dy) {
                for (int dx = -outline; dx <= outline; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= r.width || sy >= r.height) continue;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    const float weight = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
                    best = std::max(best, weight * r.fill[static_cast<std::size_t>(sy * r.width + sx)]);
                }
            }
            // Solid wherever a stroke is near, so the ring stays dark after smoothing.
            r.ring[static_cast<std::size_t>(y * r.width + x)] = std::min(1.0f, 2.0f * best);
        }
    }
}

// Strokes thickened by a fraction of a pixel so that small sizes keep a white
// core inside their ring.
bool Render(FT_Face face, int code, int outline, int pixelSize, Raster& r) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_TARGET_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    // In 1/64 pixel: 40 adds 0.625 of a pixel, 24 adds 0.375. It has to be applied before
    // FT_Render_Glyph, which turns the outline into a bitmap.
    const FT_Pos embolden = pixelSize < 16 ? 40 : 24;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, embolden);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    r.code = code;
    r.advance = static_cast<int>((slot->advance.x + embolden) >> 6);
    // The margin gives Make_Ring room on all four sides. A blank glyph such as the space becomes a
    // transparent square of twice the outline.
    const int pad = outline;
    r.width = static_cast<int>(bitmap.width) + 2 * pad;
    r.height = static_cast<int>(bitmap.rows) + 2 * pad;
    r.left = slot->bitmap_left - pad;
    r.top = slot->bitmap_top + pad;
    r.fill.assign(static_cast<std::size_t>(r.width * r.height), 0.0f);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Bitmap rows lie pitch bytes apart, which can be more than the width.
            const std::uint8_t v = bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x];
            r.fill[static_cast<std::size_t>((static_cast<int>(y) + pad) * r.width + static_cast<int>(x) + pad)] =
                static_cast<float>(v) / 255.0f;
        }
    }
    Make_Ring(r, outline);
    return true;
}

void Paint(const Raster& r, int atX, int atY, BuiltFont& out) {
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * r.width + x);
            const float fill = r.fill[i];
            // The fill lies over the ring. Colour is stored without the alpha factor, hence the
            // division below: fill 0.5 over ring 1 gives alpha 1 and red 127.5 + 14, rounded to
            // 142.
            const float alpha = fill + r.ring[i] * (1.0f - fill);
            std::uint8_t* px = &out.rgba[static_cast<std::size_t>(((atY + y) * out.page_width + atX + x) * 4)];
            // Skipping keeps the division by alpha defined and leaves the page's transparent zeros
            // in place.
            if (alpha <= 0.0f) continue;
            for (int c = 0; c < 3; ++c) {
                const float ink = static_cast<float>(kInk[c]) * r.ring[i] * (1.0f - fill);
                px[c] = static_cast<std::uint8_t>(std::lround((255.0f * fill + ink) / alpha));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
}

}  // namespace

bool build_font(const FontOptions& options, BuiltFont& out, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    // Declared before the face so that it is destroyed after it; closing the library first would
    // already destroy the face.
    const Library library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(rawLibrary, options.face_path.c_str(), 0, &rawFace) != 0) {
        error = "cannot read the font face " + options.face_path + " (install fonts-dejavu-core)";
        return false;
    }
    const Face face(rawFace);
    // Failures above leave the caller's font untouched; from here on a failure leaves it partly
    // filled.
    out = BuiltFont{};
    out.pixel_size = Fit_Pixel_Size(rawFace, options.line_height, options.outline);
    if (out.pixel_size == 0) {
        error = "no pixel size fits the line height";
        return false;
    }
    std::vector<Raster> rasters;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        Raster r;
        if (!Render(rawFace, code, options.outline, out.pixel_size, r)) {
            error = "the face has no glyph " + std::to_string(code);
            return false;
        }
        rasters.push_back(std::move(r));
    }
    out.page_width = options.page_width;
    out.line_height = options.line_height;
    // Rows from the top of a line to the baseline, with the ring above the tallest letters
    // included.
    out.base = options.outline + Ascent(rawFace);
    // Shelf packing in code order.
    int x = kCellGap, y = kCellGap, shelf = 0;
    std::vector<std::pair<int, int>> places;
    for (const Raster& r : rasters) {
        // The gap is kept at the right edge too: on a page 512 wide, a glyph of 12 at x = 500
        // needs 513 and starts a new shelf.
        if (x + r.width + kCellGap > out.page_width) {
            x = kCellGap;
            y += shelf + kCellGap;
            shelf = 0;
        }
        places.emplace_back(x, y);
        // A glyph of width 0, possible without an outline, still advances so that no two glyphs
        // share a place.
        x += std::max(r.width, 1) + kCellGap;
        shelf = std::max(shelf, r.height);
    }
    int height = 16;
    while (height < y + shelf + kCellGap) height *= 2;
    if (height > kMaxPageHeight) {
        error = "the glyphs do not fit one page";
        return false;
    }
    out.page_height = height;
    out.rgba.assign(static_cast<std::size_t>(out.page_width * out.page_height * 4), 0);
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        const Raster& r = rasters[i];
        Paint(r, places[i].first, places[i].second, out);
        GlyphCell cell;
        cell.code = r.code;
        cell.x = places[i].first;
        cell.y = places[i].second;
        cell.width = r.width;
        cell.height = r.height;
        // The ring reaches past the pen position; one extra pixel keeps neighbours apart.
        cell.x_offset = r.left + options.outline;
        // The outline is in both terms and cancels out: with ascent 14, bitmap top 11 and outline
        // 1 this is 15 - 12 = 3 rows below the line's top.
        cell.y_offset = out.base - r.top;
        cell.x_advance = r.advance + 1;
        out.cells.push_back(cell);
    }
    return true;
}

std::string font_description(const FontOptions& options, const BuiltFont& font, const std::string& page_file) {
    std::ostringstream text;
    text << "info face=\"" << options.face_name << "\" size=" << font.pixel_size
         << " bold=0 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << kCellGap
         << "," << kCellGap << " outline=" << options.outline << "\n";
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
