// Window art, icons, tip pictures and the screens' backgrounds.
#include <cmath>
#include <random>

#include "game/SXScenarioPlayerTable.h"
#include "painters.h"

namespace gen_art {
namespace {

// The painters pass these by name and never use their numbers, so the order is free. A new value
// needs its own case in Icon_Shape: the switch has no default and would draw nothing.
enum class Icon {
    ArrowRight, ArrowLeft, ArrowDown, Close, Heal, Coins, Hourglass, Tent, Swords, House, Trophy, Menu, Map, Scroll,
    Laurel, Boot, Shield, Bow, Eye, Handshake
};

// Draws one symbol in the middle of a w x h box at the current origin. Sizes hang on s, the
// shorter side, so a symbol is not stretched in an oblong box; only the arrows use the longer side
// too. Many outline widths are fixed, so they look heavier on small icons.
void Icon_Shape(cairo_t* cr, Icon icon, double w, double h) {
    const double cx = w / 2, cy = h / 2, s = std::min(w, h);
    switch (icon) {
        case Icon::ArrowRight:
        case Icon::ArrowLeft:
        case Icon::ArrowDown: {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The arrow is built once, pointing right about the origin, then flipped or turned. As
            // y grows downward, a positive quarter turn points it down. In a 20 x 40 box it
            // reaches 16.8 either way along its length and 8 across.
            if (icon == Icon::ArrowLeft) cairo_scale(cr, -1, 1);
            if (icon == Icon::ArrowDown) cairo_rotate(cr, M_PI / 2);
            const double a = std::max(w, h) * 0.42, b = std::min(w, h) * 0.4;
            cairo_move_to(cr, -a, -b * 0.4);
            cairo_line_to(cr, 0, -b * 0.4);
            cairo_line_to(cr, 0, -b);
            cairo_line_to(cr, a, 0);
            cairo_line_to(cr, 0, b);
            cairo_line_to(cr, 0, b * 0.4);
            cairo_line_to(cr, -a, b * 0.4);
            cairo_close_path(cr);
            // The path is not part of the state that cairo saves, so the arrow survives the
            // restore, and its fill and outline are done in the caller's coordinates.
            cairo_restore(cr);
            Fill_Outlined(cr, pal::gold, 2);
            break;
        }
        case Icon::Close:
            // Both strokes of the cross go into one path, k = 1 being the diagonal with its y
            // flipped. Inking them together and then laying the red on top keeps dark edges out of
            // the crossing. At s = 50 the widths are 10 and 6, a rim of 2.
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28 * (k ? -1 : 1));
                cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28 * (k ? -1 : 1));
            }
            Set(cr, pal::ink);
            cairo_set_line_width(cr, s * 0.2);
            cairo_stroke_preserve(cr);
            Set(cr, Rgb{220, 70, 60});
            cairo_set_line_width(cr, s * 0.12);
            cairo_stroke(cr);
            break;
        case Icon::Heal:
            cairo_rectangle(cr, cx - s * 0.12, cy - s * 0.35, s * 0.24, s * 0.7);
            cairo_rectangle(cr, cx - s * 0.35, cy - s * 0.12, s * 0.7, s * 0.24);
            // The two bars overlap in the middle. Under the even-odd rule that square would be
            // counted twice and left as a hole.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            Fill_Outlined(cr, Rgb{220, 60, 60}, 2);
            break;
        case Icon::Coins:
            Coin_Stack(cr, cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8);
            break;
        case Icon::Hourglass:
            // The corners are ordered so that the two long sides cross in the centre, which turns
            // four points into two triangles tip to tip.
            cairo_move_to(cr, cx - s * 0.3, cy - s * 0.4);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.4);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.4);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.4);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::beach, 2);
            break;
        case Icon::Tent:
            cairo_move_to(cr, cx - s * 0.4, cy + s * 0.35);
            cairo_line_to(cr, cx, cy - s * 0.4);
            cairo_line_to(cr, cx + s * 0.4, cy + s * 0.35);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::felt, 2);
            break;
        case Icon::Swords:
            Crossed_Swords(cr, cx, cy, s * 0.95, pal::metal, pal::gold);
            break;
        case Icon::House:
            cairo_move_to(cr, cx - s * 0.38, cy);
            cairo_line_to(cr, cx, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.38, cy);
            cairo_line_to(cr, cx + s * 0.28, cy);
            cairo_line_to(cr, cx + s * 0.28, cy + s * 0.36);
            cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
            cairo_line_to(cr, cx - s * 0.28, cy);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::parchment, 2);
            break;
        case Icon::Trophy:
            cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
            cairo_curve_to(cr, cx + s * 0.3, cy, cx + s * 0.1, cy + s * 0.1, cx + s * 0.06, cy + s * 0.12);
            cairo_line_to(cr, cx + s * 0.2, cy + s * 0.38);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.38);
            cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
            // The right-hand curve run backwards: x mirrored and the two control points swapped. A
            // change to one side has to be repeated in the other.
            cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.3, cy, cx - s * 0.3, cy - s * 0.38);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::gold, 2);
            break;
        case Icon::Menu:
            // Bars lie at -1, 0 and 1 times a quarter of s from the middle. At s = 40 that is 10
            // apart with a bar height of 5.6.
            for (int k = -1; k <= 1; ++k) {
                Rounded_Rect(cr, cx - s * 0.32, cy + k * s * 0.25 - s * 0.07, s * 0.64, s * 0.14, 2);
                Fill_Outlined(cr, pal::parchment, 1.5);
            }
            break;
        case Icon::Map:
            cairo_move_to(cr, cx - s * 0.4, cy - s * 0.3);
            cairo_line_to(cr, cx - s * 0.13, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.13, cy - s * 0.3);
            cairo_line_to(cr, cx + s * 0.4, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.4, cy + s * 0.3);
            cairo_line_to(cr, cx + s * 0.13, cy + s * 0.38);
            cairo_line_to(cr, cx - s * 0.13, cy + s * 0.3);
            cairo_line_to(cr, cx - s * 0.4, cy + s * 0.38);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::parchment, 2);
            cairo_arc(cr, cx, cy, s * 0.1, 0, 2 * M_PI);
            Fill(cr, Rgb{200, 60, 50});
            break;
        case Icon::Scroll:
            Rounded_Rect(cr, cx - s * 0.3, cy - s * 0.38, s * 0.6, s * 0.76, s * 0.08);
            Fill_Outlined(cr, pal::parchment, 2);
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, cx - s * 0.18, cy - s * 0.18 + k * s * 0.16);
                cairo_line_to(cr, cx + s * 0.18, cy - s * 0.18 + k * s * 0.16);
            }
            Set(cr, pal::shadow);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case Icon::Laurel:
            for (int side = -1; side <= 1; side += 2) {
                // Two arcs of 144 degrees, left from 108 to 252 and right from -72 to 72, which
                // leaves gaps of 36 degrees at top and bottom. Each side is stroked on its own,
                // because an arc added to an unfinished path is joined to it by a straight line.
                cairo_arc(cr, cx, cy, s * 0.32, side < 0 ? M_PI * 0.6 : -M_PI * 0.4, side < 0 ? M_PI * 1.4 : M_PI * 0.4);
                Ink_Stroke(cr, s * 0.1, Rgb{110, 170, 80}, s * 0.16 - s * 0.1);
            }
            break;
        case Icon::Boot:
            cairo_move_to(cr, cx - s * 0.2, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.05, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.05, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.2);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.38);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.38);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::leather, 2);
            break;
        case Icon::Shield:
            Shield_Shape(cr, cx - s * 0.3, cy - s * 0.38, s * 0.6, s * 0.76);
            Fill_Outlined(cr, pal::metal, 2);
            break;
        case Icon::Bow:
            cairo_arc(cr, cx - s * 0.2, cy, s * 0.38, -M_PI / 2.5, M_PI / 2.5);
            Ink_Stroke(cr, s * 0.07, pal::timber, s * 0.14 - s * 0.07);
            break;
        case Icon::Eye:
            Ellipse_Path(cr, cx, cy, s * 0.4, s * 0.22);
            Fill_Outlined(cr, pal::white, 2);
            cairo_arc(cr, cx, cy, s * 0.12, 0, 2 * M_PI);
            Fill(cr, pal::ink);
            break;
        case Icon::Handshake:
            Ellipse_Path(cr, cx, cy, s * 0.4, s * 0.2);
            Fill_Outlined(cr, pal::skin, 2);
            cairo_move_to(cr, cx - s * 0.1, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.1, cy + s * 0.2);
            Set(cr, pal::ink);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
    }
}

// A button back: timber and leather with a light rim.
void Button_Back(cairo_t* cr, double w, double h, bool active = false) {
    Rounded_Rect(cr, 2, 2, w - 4, h - 4, std::min(w, h) * 0.22);
    Fill_Outlined(cr, active ? pal::planks : pal::timber, 3, pal::ink);
    Rounded_Rect(cr, 6, 6, w - 12, h - 12, std::min(w, h) * 0.16);
    Set(cr, pal::parchment, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Icon_Button(cairo_t* cr, Icon icon, double w, double h) {
    Button_Back(cr, w, h);
    cairo_save(cr);
    // Leaves a margin of 12 percent on each side: a 50 x 50 button gets a 38 x 38 symbol that
    // starts at (6, 6).
    cairo_translate(cr, w * 0.12, h * 0.12);
    Icon_Shape(cr, icon, w * 0.76, h * 0.76);
    cairo_restore(cr);
}

// Window looks: fill, horizontal and vertical edge, drawn light for the tint.
void Window_Part(cairo_t* cr, double w, double h) {
    // The shading runs across the short side: top to bottom for a horizontal edge, left to right
    // for a vertical one. A square part counts as horizontal.
    cairo_pattern_t* p = w >= h ? cairo_pattern_create_linear(0, 0, 0, h) : cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.96, 0.96);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.86, 0.86);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context took its own reference when the pattern was set as source; this gives up the one
    // held here, without which the pattern would leak.
    cairo_pattern_destroy(p);
}

// What a cell shows depends on its number alone. The icon table is asked first, then the number
// ranges, and a cell that neither knows gets a neutral panel. The numbers must therefore follow
// the order of the sheet's cell list.
void Paint_Gui_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    struct Role {
        int cell;
        Icon icon;
    };
    // Cells that are a button with a symbol. An entry here takes precedence over the ranges below,
    // so giving one of their cells a symbol only takes a new line. A cell entered twice would be
    // painted twice.
    const Role icons[] = {{3, Icon::Handshake}, {25, Icon::Menu},   {26, Icon::Map},        {27, Icon::Hourglass},
                          {28, Icon::ArrowRight}, {29, Icon::Heal}, {30, Icon::Heal},       {37, Icon::ArrowLeft},
                          {38, Icon::ArrowRight}, {42, Icon::Close}, {43, Icon::Coins},     {44, Icon::Tent},
                          {45, Icon::ArrowRight}, {47, Icon::Swords}, {50, Icon::House},    {51, Icon::Trophy}};
    auto paint = [&](cairo_t* cr, int i, double w, double h) {
        bool done = false;
        for (const Role& role : icons) {
            if (role.cell == i) {
                Icon_Button(cr, role.icon, w, h);
                done = true;
            }
        }
        if (!done) {
            // Cells 10 to 18 and 31 to 33 are window parts. They come out nearly white, since a
            // dark base would leave little room for the tint.
            if ((i >= 10 && i <= 18) || (i >= 31 && i <= 33)) {
                Window_Part(cr, w, h);
            } else if (i == 0 || i == 1 || i == 2 || i == 21 || i == 22) {
                Button_Back(cr, w, h);
            } else if (i == 19 || i == 20) {
                // The choice's lamp runs along the bottom edge: the choice texts are centred and
                // would cover a lamp at the side.
                Button_Back(cr, w, h, i == 20);
                cairo_rectangle(cr, w * 0.2, h * 0.76, w * 0.6, h * 0.1);
                Fill_Outlined(cr, i == 20 ? pal::gold : pal::parchment, 1.5);
            } else if (i == 35 || i == 36) {
                // The radius follows the width only, so these cells are expected to be square. The
                // 1.5 taken off keeps the outline inside the cell.
                cairo_arc(cr, w / 2, h / 2, w / 2 - 1.5, 0, 2 * M_PI);
                Fill_Outlined(cr, i == 35 ? pal::gold : pal::grey, 1.5);
            } else {
                Neutral_Panel(cr, w, h);
            }
        }
    };
    // 34 lies under 3.
    Each_Cell(sheet, cells, paint, {34});
}

void Paint_Icon_Sheet_001(Sheet& sheet, const qv::CXRectList& cells) {
    const Icon emblems[] = {Icon::Shield, Icon::Swords, Icon::Boot, Icon::Eye};
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        if (i <= 4) {
            // The half-unit inset puts a line of width 1 exactly on one row of pixels. On whole
            // coordinates it would be smeared over two.
            Rounded_Rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
            Fill_Outlined(cr, Rgb{44, 38, 32}, 1, Rgb{90, 80, 64});
        } else if (i == 5) {
            Icon_Shape(cr, Icon::Coins, w, h);
        } else if (i == 6) {
            Icon_Shape(cr, Icon::Hourglass, w, h);
        } else if (i == 11) {
            Icon_Shape(cr, Icon::ArrowDown, w, h);
        } else if (i == 12) {
            Icon_Shape(cr, Icon::Laurel, h, h);
            // Icon_Shape centres its symbol, so a box of width 2w - h puts this laurel's centre at
            // w - h / 2, the mirror place of the first. For a 100 x 30 cell the box is 170 wide
            // and the centres are 15 and 85. This holds while the cell is at least as wide as
            // high.
            Icon_Shape(cr, Icon::Laurel, w * 2 - h, h);
        } else {
            // The emblems repeat in fours from cell 7: cells 7 to 10 show shield, swords, boot and
            // eye. Cells 11 and 12 are taken above but still count, so 13 gives 6 % 4 = 2, the
            // boot.
            Icon_Shape(cr, emblems[(i - 7) % 4], w, h);
        }
    });
}

// Icons at the label places of a strip.
void Strip(cairo_t* cr, double w, double h, const std::vector<Icon>& icons) {
    Rounded_Rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
    Fill_Outlined(cr, Rgb{44, 38, 32}, 1, Rgb{90, 80, 64});
    // Each symbol stands at the left end of an equal share of the width, and the rest of the share
    // stays free for its label. Four symbols on a 200 x 28 strip start at 2, 52, 102 and 152 and
    // are 24 high.
    const double step = w / icons.size();
    for (std::size_t k = 0; k < icons.size(); ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * step + 2, 2);
        Icon_Shape(cr, icons[k], h - 4, h - 4);
        cairo_restore(cr);
    }
}

void Paint_Icon_Sheet_003(Sheet& sheet, const qv::CXRectList& cells) {
    // Indexed directly by cell number, so the sheet may have no more cells than there are rows
    // here. The first two rows are drawn with a dark strip behind them, the others as bare
    // symbols.
    const std::vector<Icon> strips[] = {{Icon::Swords, Icon::Shield, Icon::Bow, Icon::Boot},
                                        {Icon::Coins, Icon::Shield},
                                        {Icon::Swords, Icon::Shield},
                                        {Icon::Boot, Icon::Eye},
                                        {Icon::Bow}};
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        if (i <= 1) {
            Strip(cr, w, h, strips[i]);
        } else {
            const auto& icons = strips[i];
                // The symbol has to fit both the height and its share of the width, with 4 to
                // spare. Two symbols in a 60 x 40 cell get min(36, 26) = 26, start at x = 2 and
                // 32, and sit 7 from the top.
                const double size = std::min(h - 4, w / icons.size() - 4);
            for (std::size_t k = 0; k < icons.size(); ++k) {
                cairo_save(cr);
                cairo_translate(cr, 2 + k * (w / icons.size()), (h - size) / 2);
                Icon_Shape(cr, icons[k], size, size);
                cairo_restore(cr);
            }
        }
    });
}

void Paint_Build_Backs(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        // Cell 2 is a white frame with nothing filled in, so whatever lies beneath it shows
        // through. Of the filled backs, cell 0 is parchment and the others a dull red-brown.
        if (i == 2) {
            Rounded_Rect(cr, 2, 2, w - 4, h - 4, 8);
            Set(cr, pal::white);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            Rounded_Rect(cr, 1, 1, w - 2, h - 2, 8);
            Fill_Outlined(cr, i == 0 ? pal::parchment : Rgb{150, 120, 110}, 2, pal::timber);
        }
    });
}

void Paint_Diplomatic_Status(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        if (i == 0) {
            Flag_Pennant(cr, w, h, pal::white);
        } else {
            // Three units less than half the width, so that the outline is not cut off at the
            // cell's edge. The swords follow the disc because it would cover them.
            cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
            Fill_Outlined(cr, Rgb{200, 50, 40}, 2);
            Crossed_Swords(cr, w / 2, h / 2, w * 0.75, pal::metal, pal::gold);
        }
    });
}

// The rim is the patch's own colour at 0.7 strength, which keeps neighbouring patches of one
// colour apart without a black grid.
void Hex_Patch(cairo_t* cr, double x, double y, double s, const Rgb& c) {
    const Hex hex{x, y, s, s};
    hex.path(cr);
    Fill_Outlined(cr, c, 1, Scale(c, 0.7));
}

void Paint_Tutor_Tips(Sheet& sheet, const qv::CXRectList& cells) {
    // One row for each of the cells 0 to 2: the symbol left of the arrow, then the one right of
    // it. The row is picked by cell number, so the order of the rows is the order of the tips.
    const Icon matchups[3][2] = {{Icon::Boot, Icon::Swords}, {Icon::Swords, Icon::Boot}, {Icon::Swords, Icon::Shield}};
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        Rounded_Rect(cr, 1, 1, w - 2, h - 2, 4);
        Fill_Outlined(cr, pal::parchment, 1.5, pal::timber);
        if (i <= 2) {
            cairo_save(cr);
            cairo_translate(cr, 4, 4);
            Icon_Shape(cr, matchups[i][0], h - 8, h - 8);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, w / 2 - 10, h / 2 - 10);
            Icon_Shape(cr, Icon::ArrowRight, 20, 20);
            cairo_restore(cr);
            cairo_save(cr);
            // Places the right-hand square so that it ends 4 before the edge, like the left one.
            // In a 100 x 40 cell the squares cover 4 to 36 and 64 to 96, with the arrow from 40 to
            // 60 between them.
            cairo_translate(cr, w - h + 4, 4);
            Icon_Shape(cr, matchups[i][1], h - 8, h - 8);
            cairo_restore(cr);
        } else if (i == 3) {
            Hex_Patch(cr, 5, 5, w - 10, pal::grass);
            cairo_save(cr);
            cairo_translate(cr, w * 0.25, h * 0.25);
            Icon_Shape(cr, Icon::House, w * 0.5, h * 0.5);
            cairo_restore(cr);
        } else if (i == 4) {
            // The fixed seed makes the patches come out in the same colours on each run with the
            // same standard library, so the generated picture does not change by itself.
            std::mt19937 rng(77);
            // Both ends of the range are included, hence the - 1; without it the last draw could
            // read past the table.
            std::uniform_int_distribution<int> pick(0, qv::kNumScenarioComputerPlayerRows - 1);
            for (double y = 6; y < h - 16; y += 14) {
                for (double x = 6 + (static_cast<int>(y) % 28 ? 7 : 0); x < w - 16; x += 16) {
                    Hex_Patch(cr, x, y, 15, From(qv::kScenarioComputerPlayerTable[pick(rng)].color));
                }
            }
        } else {
            Hex_Patch(cr, 4, 8, w - 8, pal::grass);
            cairo_save(cr);
            cairo_translate(cr, 6, 4);
            Icon_Shape(cr, Icon::Swords, 24, 24);
            cairo_restore(cr);
            cairo_save(cr);
            // A 24-wide symbol that starts at w - 30 ends 6 before the edge, matching the 6 on the
            // left.
            cairo_translate(cr, w - 30, 4);
            Icon_Shape(cr, Icon::Boot, 24, 24);
            cairo_restore(cr);
        }
    });
}

// The point (x, y) is the left end of the baseline, not the upper corner. The outline goes down
// first, 2 wide and centred on the letter's edge, and the white fill then covers its inner half.
// One unit of ink stays outside and the digit keeps its full weight; in reverse order the ink
// would eat into it.
void Outlined_Text(cairo_t* cr, const char* text, double x, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    Set(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    Fill(cr, pal::white);
}

void Paint_Number_Font(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double, double h) {
        // The cell number is the digit, so the cells must run from 0 to 9 in order; cell 7 gives
        // the character 7. The second element ends the string, which cairo reads up to its zero.
        const char digit[2] = {static_cast<char>('0' + i), 0};
        Outlined_Text(cr, digit, 1, h - 2, 12);
    });
}

// For pictures that are one symbol and have no cells: the whole sheet serves as the box.
void Whole_Icon(Sheet& sheet, Icon icon) { Icon_Shape(sheet.cr(), icon, sheet.width(), sheet.height()); }

void Paint_Diplomacy_Back(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    // All measures are shares of the sheet, so the size can change freely. The shield covers 15 to
    // 85 percent across and 25 to 75 down, and the handshake's box is centred on it sideways. At
    // 0.6 opacity the shield stays a faint backdrop.
    Shield_Shape(cr, w * 0.15, h * 0.25, w * 0.7, h * 0.5);
    Fill(cr, pal::parchment, 0.6);
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, h * 0.33);
    Icon_Shape(cr, Icon::Handshake, w * 0.6, h * 0.3);
    cairo_restore(cr);
}

void Paint_Leaderboard(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    Rounded_Rect(cr, 8, 6, w - 16, h - 12, 10);
    Fill_Outlined(cr, pal::parchment, 3, pal::timber);
    for (int k = 0; k < 5; ++k) {
        // Rows are a fixed 30 apart and do not follow the height: the last one starts at 144 and
        // its disc reaches 160, so the panel has to be taller than that.
        const double y = 24 + k * 30;
        cairo_arc(cr, 30, y + 8, 8, 0, 2 * M_PI);
        Fill_Outlined(cr, k == 0 ? pal::gold : (k == 1 ? pal::metal : pal::planks), 1.5);
        // Each bar is 15 percent of the full length shorter than the one above. On a sheet 280
        // wide they measure 200, 170, 140, 110 and 80.
        Rounded_Rect(cr, 48, y + 2, (w - 80) * (1.0 - k * 0.15), 12, 4);
        Fill(cr, pal::shadow, 0.7);
    }
}

// Paints a brown bar that darkens downward, with a gold outline. With plate set it is a rounded
// shape inset by 2 that leaves the corners clear; otherwise it fills the sheet to its edges, where
// half of the outline falls outside.
void Band(Sheet& sheet, bool plate) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.29, 0.17);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.17, 0.10);
    if (plate) Rounded_Rect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    else cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    // The path is kept so that the gold stroke below follows the very shape just filled, whichever
    // of the two it was.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, h - 3);
    cairo_line_to(cr, w, h - 3);
    Set(cr, pal::planks);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Landscapes: sky, ground, optional riders on the skyline.
void Landscape(Sheet& sheet, const Rgb& skyTop, const Rgb& skyLow, const Rgb& ground, int riders, unsigned seed) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.65);
    // Colours are kept as 0 to 255 while cairo expects 0 to 1.
    cairo_pattern_add_color_stop_rgb(sky, 0, skyTop.r / 255, skyTop.g / 255, skyTop.b / 255);
    cairo_pattern_add_color_stop_rgb(sky, 1, skyLow.r / 255, skyLow.g / 255, skyLow.b / 255);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    const double horizon = h * 0.62;
    cairo_move_to(cr, 0, horizon);
    // The skyline gets a point at each twelfth of the width, up to 4 percent of the height above
    // or below the horizon. The path is then closed through the two lower corners, so the ground
    // fills everything beneath it.
    for (double x = 0; x <= w; x += w / 12) cairo_line_to(cr, x, horizon + u(rng) * h * 0.04);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    Fill(cr, ground);
    for (int k = 0; k < riders; ++k) {
        const double s = h * 0.06;
        cairo_save(cr);
        // The origin moves to the ground under the horse, so heights below are negative and all
        // lengths are multiples of s. Riders stand 12 percent of the width apart from the middle
        // on: four of them are at 0.50, 0.62, 0.74 and 0.86, and a fifth would be at the very
        // edge.
        cairo_translate(cr, w * (0.5 + 0.12 * k), horizon - 1 + u(rng) * 2);
        // Horse: body, neck and head, four legs; rider with a lance.
        cairo_move_to(cr, -s * 1.1, -s * 1.4);
        cairo_line_to(cr, s * 0.8, -s * 1.4);
        cairo_line_to(cr, s * 1.4, -s * 2.2);
        cairo_line_to(cr, s * 1.7, -s * 1.9);
        cairo_line_to(cr, s * 1.0, -s * 0.8);
        cairo_line_to(cr, -s * 1.1, -s * 0.8);
        cairo_close_path(cr);
        Fill(cr, pal::ink);
        for (double lx : {-1.0, -0.6, 0.5, 0.9}) {
            cairo_move_to(cr, s * lx, -s * 0.9);
            // Odd riders swing their hooves forward and even ones back, which keeps the row from
            // looking like copies. Legs and tail gather in one path for the single stroke below.
            cairo_line_to(cr, s * (lx + (k % 2 ? 0.2 : -0.2)), 0);
        }
        cairo_move_to(cr, -s * 1.1, -s * 1.3);
        cairo_line_to(cr, -s * 1.6, -s * 0.6);
        Set(cr, pal::ink);
        cairo_set_line_width(cr, s * 0.22);
        cairo_stroke(cr);
        cairo_rectangle(cr, -s * 0.3, -s * 2.5, s * 0.5, s * 1.2);
        cairo_arc(cr, -s * 0.05, -s * 2.75, s * 0.3, 0, 2 * M_PI);
        Fill(cr, pal::ink);
        cairo_move_to(cr, s * 0.1, -s * 1.6);
        cairo_line_to(cr, s * 1.2, -s * 4.0);
        Set(cr, pal::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void Paint_Intro_Back(Sheet& sheet, const qv::CXRectList&) {
    // The ground is steppe at half strength, so that it suits the dusky sky. Four is the number of
    // riders, 5 the seed.
    Landscape(sheet, {40, 40, 90}, {230, 140, 80}, Scale(pal::steppe, 0.5), 4, 5);
}

// The campaign's world: seas round the edges, steppe, deserts and mountain chains;
// land under every menu province map and scenario point.
void Paint_World_Map(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    Set(cr, pal::deepSea);
    cairo_paint(cr);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(-1, 1);
    const int n = 24;
    // Walks once round an ellipse with a random radius at each step, which gives the ragged coast.
    // The first cairo_line_to has no current point and acts as a move, so no path may be left over
    // from before. The radii stay within 0.42 to 0.46 of the width and 0.39 to 0.45 of the height,
    // which keeps sea on all four sides.
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * M_PI * k / n;
        const double rx = w * 0.44 + u(rng) * w * 0.02, ry = h * 0.42 + u(rng) * h * 0.03;
        cairo_line_to(cr, w * 0.52 + rx * std::cos(a), h * 0.5 + ry * std::sin(a));
    }
    cairo_close_path(cr);
    Fill_Outlined(cr, pal::grass, 2, pal::bank);
    // Steppe and desert are laid over the finished land. Moved before the coast's fill, they would
    // vanish under the grass.
    Ellipse_Path(cr, w * 0.35, h * 0.4, w * 0.2, h * 0.2);
    Fill(cr, pal::steppe);
    Ellipse_Path(cr, w * 0.72, h * 0.55, w * 0.14, h * 0.16);
    Fill(cr, pal::steppeLight);
    for (int k = 0; k < 14; ++k) {
        // The peaks form a chain from 0.30 to 0.69 of the width, wavering between 0.60 and 0.64 of
        // the height. Their size is fixed at 12 by 11 units whatever the sheet measures.
        const double x = w * (0.3 + 0.03 * k), y = h * (0.62 + 0.02 * u(rng));
        cairo_move_to(cr, x - 6, y + 5);
        cairo_line_to(cr, x, y - 6);
        cairo_line_to(cr, x + 6, y + 5);
        cairo_close_path(cr);
        Fill_Outlined(cr, pal::rock, 1, pal::shadow);
    }
}

void Paint_Campaign_Done(Sheet& sheet, const qv::CXRectList&) {
    // Must come first, since it paints over the entire sheet. No riders are asked for.
    Landscape(sheet, {90, 140, 210}, {230, 210, 170}, pal::grass, 0, 6);
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    for (int k = 0; k < 4; ++k) {
        // Blocks a tenth of the width wide with gaps of 0.03, every other one set 0.05 lower.
        // Their feet lie at 0.68 or 0.73 of the height, below the lowest the skyline can reach,
        // 0.66, so none floats in the sky.
        cairo_rectangle(cr, w * (0.25 + 0.13 * k), h * (0.38 + 0.05 * (k % 2)), w * 0.1, h * 0.3);
        Fill_Outlined(cr, pal::parchment, 1.5);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.45, h * 0.02);
    Flag_Pennant(cr, w * 0.12, h * 0.42, From(qv::kScenarioHumanPlayer.color));
    cairo_restore(cr);
}

void Paint_Intro_Cloud(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    const double w = sheet.width(), h = sheet.height();
    // The dust fades from 0.9 opacity near the centre to nothing at half the width. Both stops
    // have the same colour, so only the opacity changes on the way, and beyond the outer circle
    // the sheet stays transparent.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.7, 2, w / 2, h * 0.7, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.82, 0.7, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.82, 0.7, 0.5, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 3; ++k) {
        // Three small upright marks, drawn after the dust so that they stand in front of it. They
        // keep their 4 x 8 size on any sheet.
        cairo_rectangle(cr, w * (0.3 + 0.15 * k), h * 0.45, 4, 8);
        Fill(cr, pal::ink, 0.8);
    }
}

}  // namespace

// Ties each picture's file name to the function that paints it. All of them share one signature,
// so painters of whole pictures take the cell list and ignore it.
void Register_Window_Painters(Painters& p) {
    p["gui_sheet_01.png"] = Paint_Gui_Sheet;
    p["icon_sheet_001.png"] = Paint_Icon_Sheet_001;
    p["icon_sheet_003.png"] = Paint_Icon_Sheet_003;
    p["build_unit_back_001.png"] = Paint_Build_Backs;
    p["diplomatic_status_001.png"] = Paint_Diplomatic_Status;
    p["tutortip_sheet_001.png"] = Paint_Tutor_Tips;
    p["font_numbers_system_12.png"] = Paint_Number_Font;
    // Whole_Icon and Band take a further argument that the common signature has no room for; these
    // small lambdas supply it. They capture nothing, so they depend on no object's lifetime.
    p["battleIcon_001.png"] = [](Sheet& s, const qv::CXRectList&) { Whole_Icon(s, Icon::Swords); };
    p["goldIcon_001.png"] = [](Sheet& s, const qv::CXRectList&) { Whole_Icon(s, Icon::Coins); };
    p["ico_game_services.png"] = [](Sheet& s, const qv::CXRectList&) { Whole_Icon(s, Icon::Trophy); };
    p["ico_game_center.png"] = [](Sheet& s, const qv::CXRectList&) { Whole_Icon(s, Icon::Laurel); };
    p["diplomacy_back_001.png"] = Paint_Diplomacy_Back;
    p["lead_03.png"] = Paint_Leaderboard;
    p["topbar_003.png"] = [](Sheet& s, const qv::CXRectList&) { Band(s, false); };
    p["ss2_topbar_01.png"] = [](Sheet& s, const qv::CXRectList&) { Band(s, true); };
    p["ss2_topbar_02.png"] = [](Sheet& s, const qv::CXRectList&) { Band(s, true); };
    p["ss2_topbar_03.png"] = [](Sheet& s, const qv::CXRectList&) { Band(s, false); };
    p["velquin_01.png"] = Paint_Intro_Back;
    p["mainmenu.png"] = Paint_World_Map;
    p["campaign_1_done.png"] = Paint_Campaign_Done;
    p["intro_img_001.png"] = Paint_Intro_Cloud;
}

}  // namespace gen_art
