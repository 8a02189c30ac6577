#pragma once
// Shared drawing helpers of the picture generator: the palette, hexagon
// paths, outlined shapes and the sheet a painter draws into.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/QVAppCellLists.h"
#include "game/QVContentTypes.h"

namespace gen_art {

struct Rgb {
    double r, g, b;  // 0..255
};

namespace pal {
inline constexpr Rgb ink{28, 24, 20}, deepSea{40, 84, 140}, seaWaves{64, 112, 170}, shallows{120, 170, 200},
    beach{222, 204, 150}, grass{104, 150, 70}, grassLight{124, 170, 84}, grassDark{84, 126, 56},
    steppe{190, 170, 108}, steppeLight{210, 192, 130}, hill{150, 130, 80}, hillContour{110, 96, 58},
    swamp{96, 108, 80}, pools{70, 96, 96}, reeds{60, 80, 40}, rock{128, 122, 116}, shadow{86, 80, 76},
    snow{240, 242, 246}, canopy{48, 98, 50}, canopyLight{72, 130, 64}, trunk{86, 60, 36}, river{62, 126, 196},
    bank{44, 96, 150}, road{150, 112, 72}, roadEdge{118, 86, 54}, timber{124, 86, 50}, planks{150, 110, 66},
    parchment{232, 220, 190}, gold{230, 190, 80}, white{245, 245, 245}, grey{150, 150, 150}, felt{214, 200, 170},
    metal{170, 174, 180}, skin{214, 170, 130}, leather{120, 80, 50};
}  // namespace pal

Rgb From(const qv::SXContentColor& c);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
Rgb Scale(const Rgb& c, double f);

void Set(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void Fill(cairo_t* cr, const Rgb& c, double alpha = 1.0);
// An ellipse about (cx, cy) with radii rx, ry as the current path.
void Ellipse_Path(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path and strokes it in ink.
void Fill_Outlined(cairo_t* cr, const Rgb& c, double line = 2.0, const Rgb& outline = pal::ink);
// Strokes the current path in ink, then again narrower in the colour: a line
// with an ink outline. The path is consumed.
void Ink_Stroke(cairo_t* cr, double width, const Rgb& colour, double outline = 2.5);
void Rounded_Rect(cairo_t* cr, double x, double y, double w, double h, double r);

// A flat-topped hexagon filling a w x h box at (x, y); corner i as in the
// map's cells: side d lies between corners d and d + 1 (N, NE, SE, S, SW, NW).
struct Hex {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    void corner(int i, double& px, double& py) const;
    void side_mid(int d, double& px, double& py) const;
    void path(cairo_t* cr, double inset = 0.0) const;
};

// A frame of a sprite atlas and the property list that names the frames of a picture.
struct AtlasFrame {
    std::string name;
    int x, y, w, h;
};
std::string Atlas_Plist_Text(const std::string& picture, const std::vector<AtlasFrame>& frames);

// A sheet being drawn: a Cairo image surface of the texture's size and its cells.
class Sheet {
public:
    Sheet(int width, int height);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    cairo_t* cr() const { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool write(const std::string& path);
    // Clipped to the rectangle, origin moved to its top-left corner.
    void begin_cell(const qv::CXRect& r);
    void end_cell();

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    int m_width, m_height;
};

// Draws every cell clipped to its rectangle, the origin at its top-left
// corner. Cells listed in first are drawn before all others, so that the
// others win where rectangles overlap; the rest follow in index order.
template <class Draw>
void Each_Cell(Sheet& sheet, const qv::CXRectList& cells, Draw draw, std::initializer_list<int> first = {}) {
    auto one = [&](int i) {
        const qv::CXRect r = cells.Get_Child_By_Index(i);
        sheet.begin_cell(r);
        draw(sheet.cr(), i, double(r.size.width), double(r.size.height));
        sheet.end_cell();
    };
    for (int i : first) one(i);
    for (int i = 0; i < cells.Get_Count(); ++i) {
        if (std::find(first.begin(), first.end(), i) == first.end()) one(i);
    }
}

// A framed neutral panel for cells nothing names yet.
void Neutral_Panel(cairo_t* cr, double w, double h, const Rgb& fill = pal::parchment);

// Figure parts used by several sheets.
void Crossed_Swords(cairo_t* cr, double cx, double cy, double size, const Rgb& blade, const Rgb& hilt);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void Coin_Stack(cairo_t* cr, double x, double y, double w, double h);
void Flag_Pennant(cairo_t* cr, double w, double h, const Rgb& colour);
void Shield_Shape(cairo_t* cr, double x, double y, double w, double h);

}  // namespace gen_art
