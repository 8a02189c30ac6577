/*
 * Lays down the drawing vocabulary the painters build on: colour arithmetic on 0..255 channels,
 * path builders, fill and stroke steps, and the sheet that holds the pixels. A shape usually
 * starts as a path on the Cairo context, and a fill or stroke then consumes it, so a path left
 * unpainted would run into the next shape. Sheet owns the surface and its context; begin_cell and
 * end_cell bracket the drawing of one cell in the cell's own coordinates, and write stores the
 * picture as PNG. Atlas_Plist_Text stands apart and only builds text.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

namespace gen_art {

Rgb From(const qv::SXContentColor& c) { return {double(c.r), double(c.g), double(c.b)}; }
// Linear and not clamped: t = 0 gives a, t = 1 gives b. Mixing 96 towards 70 with t = 0.25 gives
// 89.5.
Rgb Mix(const Rgb& a, const Rgb& b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(const Rgb& c, double f) {
    return {std::min(255.0, c.r * f), std::min(255.0, c.g * f), std::min(255.0, c.b * f)};
}

// Cairo wants channels in 0..1, hence the division. The source stays set on the context until
// something replaces it.
void Set(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r / 255, c.g / 255, c.b / 255, alpha); }
// Draws a unit circle under a scaled matrix. The restore comes before any stroke, so the pen keeps
// an even width; the path itself survives the restore. A zero radius would put the context into an
// error state.
void Ellipse_Path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Fill(cairo_t* cr, const Rgb& c, double alpha) {
    Set(cr, c, alpha);
    cairo_fill(cr);
}
// The preserving fill keeps the path for the stroke. The outline is centred on the path, so half
// of the line width falls outside the shape.
void Fill_Outlined(cairo_t* cr, const Rgb& c, double line, const Rgb& outline) {
    Set(cr, c);
    cairo_fill_preserve(cr);
    Set(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The outline value is the total extra width: at 2.5 the ink shows 1.25 on either side of the
// coloured line.
void Ink_Stroke(cairo_t* cr, double width, const Rgb& colour, double outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Set(cr, pal::ink);
    cairo_set_line_width(cr, width + outline);
    cairo_stroke_preserve(cr);
    Set(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Rounded_Rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corner arcs cross, so it is cut down; a 40 x 10
    // box gets at most 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path the first arc would be joined by a line to any point left over on the
    // context.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Corners run clockwise from the top left one. The modulo lets callers pass d + 1 for side 5,
// which wraps to corner 0; i must not be negative.
void Hex::corner(int i, double& px, double& py) const {
    static constexpr double kx[6] = {0.25, 0.75, 1.0, 0.75, 0.25, 0.0};
    static constexpr double ky[6] = {0.0, 0.0, 0.5, 1.0, 1.0, 0.5};
    px = x + kx[i % 6] * w;
    py = y + ky[i % 6] * h;
}

// In a 98 x 98 box side 0 has its middle at (49, 0) and side 1 at (85.75, 24.5).
void Hex::side_mid(int d, double& px, double& py) const {
    double ax, ay, bx, by;
    corner(d, ax, ay);
    corner(d + 1, bx, by);
    px = (ax + bx) / 2;
    py = (ay + by) / 2;
}

// The inset shrinks the surrounding box, so the slanted sides move in by a different distance than
// the flat ones.
void Hex::path(cairo_t* cr, double inset) const {
    const Hex in{x + inset, y + inset, w - 2 * inset, h - 2 * inset};
    for (int i = 0; i < 6; ++i) {
        double px, py;
        in.corner(i, px, py);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// The surface must exist before the context, which the order of the member declarations ensures. A
// new ARGB32 surface is fully transparent, and a failed creation shows up as false from write.
Sheet::Sheet(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_cr(cairo_create(m_surface)),
      m_width(width), m_height(height) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Sheet::~Sheet() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool Sheet::write(const std::string& path) {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Sheet::begin_cell(const qv::CXRect& r) {
    // Saved before the clip and the move so that end_cell can undo both. The rectangle is in sheet
    // coordinates and has to be clipped before the origin shifts.
    cairo_save(m_cr);
    cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_clip(m_cr);
    cairo_translate(m_cr, r.origin.x, r.origin.y);
    // Whatever lay under the cell before (a neutral panel) gives way.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(m_cr);
    // The operator would otherwise stay on clear and the painter's drawing would erase instead of
    // paint.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
}

// Brings back the clip, origin, source and line settings. The current path is not part of the
// saved state.
void Sheet::end_cell() { cairo_restore(m_cr); }

void Neutral_Panel(cairo_t* cr, double w, double h, const Rgb& fill) {
    Rounded_Rect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.15);
    Fill_Outlined(cr, fill, std::max(1.0, std::min(w, h) / 20.0), Scale(fill, 0.55));
}

void Crossed_Swords(cairo_t* cr, double cx, double cy, double size, const Rgb& blade, const Rgb& hilt) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The two passes turn an upright sword by -45 and +45 degrees about the centre; the second
        // lies on top.
        cairo_rotate(cr, s * M_PI / 4);
        const double len = size * 0.5, wid = size * 0.08;
        cairo_move_to(cr, -wid, len * 0.55);
        cairo_line_to(cr, -wid, -len * 0.8);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, wid, -len * 0.8);
        cairo_line_to(cr, wid, len * 0.55);
        cairo_close_path(cr);
        Fill_Outlined(cr, blade, std::max(1.0, size / 30));
        // The guard starts at 0.5 of the length and so covers the blade's foot at 0.55.
        cairo_rectangle(cr, -wid * 3, len * 0.5, wid * 6, wid * 1.4);
        Fill_Outlined(cr, hilt, std::max(1.0, size / 30));
        cairo_rectangle(cr, -wid * 0.8, len * 0.62, wid * 1.6, len * 0.35);
        Fill_Outlined(cr, hilt, std::max(1.0, size / 30));
        cairo_restore(cr);
    }
}

// Leaves a closed path for the caller to paint. Outer and inner corners alternate from the top: 5
// points make 10 corners, 36 degrees apart.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Coin_Stack(cairo_t* cr, double x, double y, double w, double h) {
    const int coins = 4;
    // With h = 55 a coin's half height is 10 and the centres lie at 43, 33, 23 and 13, so the
    // coins overlap, drawn from the bottom up.
    const double ch = h / (coins + 1.5);
    for (int i = 0; i < coins; ++i) {
        const double cy = y + h - ch * (i + 1.2);
        Ellipse_Path(cr, x + w / 2 + (i % 2 ? 1.0 : -1.0) * w * 0.04, cy, w / 2 - 1, ch);
        Fill_Outlined(cr, i == coins - 1 ? Scale(pal::gold, 1.08) : pal::gold, std::max(1.0, w / 16));
    }
}

void Flag_Pennant(cairo_t* cr, double w, double h, const Rgb& colour) {
    // A banner on a crossbar, the pole's foot at the bottom centre.
    const double pole = w / 2;
    cairo_rectangle(cr, pole - 1, h * 0.05, 2, h * 0.95);
    Fill(cr, pal::timber);
    cairo_move_to(cr, 2, h * 0.09);
    cairo_line_to(cr, w - 2, h * 0.09);
    cairo_curve_to(cr, w - 3, h * 0.3, w - 1, h * 0.45, w - 2, h * 0.62);
    // The lower edge rises to 0.52 h at the pole and hangs to 0.62 h at both ends, which gives the
    // cloth two tails.
    cairo_line_to(cr, pole, h * 0.52);
    cairo_line_to(cr, 2, h * 0.62);
    cairo_curve_to(cr, 3, h * 0.45, 1, h * 0.3, 2, h * 0.09);
    cairo_close_path(cr);
    Fill_Outlined(cr, colour, 1.5);
    cairo_rectangle(cr, 1, h * 0.05, w - 2, 2.5);
    Fill_Outlined(cr, pal::timber, 1.0);
}

// Only builds the path: straight flanks down to 45% of the height, then two mirrored curves that
// meet in the bottom point.
void Shield_Shape(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h * 0.45);
    cairo_curve_to(cr, x + w, y + h * 0.8, x + w * 0.6, y + h * 0.92, x + w / 2, y + h);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.92, x, y + h * 0.8, x, y + h * 0.45);
    cairo_close_path(cr);
}

}  // namespace gen_art

namespace gen_art {

// Frames appear in list order, and an empty list gives an empty dict. A frame at (2, 4) of 10 x 12
// is written as {{2,4},{10,12}}. Names go in as they are, so they must not contain characters
// reserved in XML.
std::string Atlas_Plist_Text(const std::string& picture, const std::vector<AtlasFrame>& frames) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>image</key><string>";
    text += picture + "</string>\n  <key>frames</key>\n  <dict>\n";
    for (const AtlasFrame& f : frames) {
        text += "    <key>" + f.name + "</key>\n    <dict><key>rect</key><string>{{" + std::to_string(f.x) + "," +
                std::to_string(f.y) + "},{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}}</string></dict>\n";
    }
    text += "  </dict>\n</dict>\n</plist>\n";
    return text;
}

}  // namespace gen_art
