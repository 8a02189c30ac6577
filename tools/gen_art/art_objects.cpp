// Settlements, flags, status marks, markers, particles, shields and portraits.
// Flag, shield and marker colours come from the player table; what the status
// cells mean from the object-info constants.
#include <cmath>
#include <random>

#include "game/SXBuildingTypeTable.h"
#include "game/SXScenarioPlayerTable.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "painters.h"

namespace gen_art {
namespace {

// The colour of flag cell k as the player table pairs them; grey when no row names it.
bool Flag_Colour(int cell, Rgb& out) {
    // The human player is asked first, so that colour wins if a computer row names the same flag
    // cell.
    if (qv::kScenarioHumanPlayer.flagCell == cell) {
        out = From(qv::kScenarioHumanPlayer.color);
        return true;
    }
    // Among the computer rows the first match decides.
    for (const qv::SXScenarioComputerPlayerRow& row : qv::kScenarioComputerPlayerTable) {
        if (row.flagCell == cell) {
            out = From(row.color);
            return true;
        }
    }
    // The colour is set even when nothing matches, so a caller that only needs something to paint
    // with may ignore the result.
    out = pal::grey;
    return false;
}

// The colour of shield cell k: the human's or the scenario player's that names it.
bool Shield_Colour(int cell, Rgb& out) {
    // The same search order as for flags, but by shield cell. The return value matters here: the
    // shield and portrait painters use it to tell named cells from spare ones.
    if (qv::kScenarioHumanPlayer.shieldCell == cell) {
        out = From(qv::kScenarioHumanPlayer.color);
        return true;
    }
    for (const qv::SXScenarioComputerPlayerRow& row : qv::kScenarioComputerPlayerTable) {
        if (row.shieldCell == cell) {
            out = From(row.color);
            return true;
        }
    }
    out = pal::grey;
    return false;
}

// Settlement cells whose layers take the colour decrease are drawn light.
bool Tinted_City_Cell(int cell) {
    // One enabled layer of a type that takes the tint is enough to make the cell light, even if an
    // untinted type uses that cell too. Disabled layers don't count.
    for (const qv::SXBuildingTypeRow& type : qv::kBuildingTypeTable) {
        if (type.untinted) continue;
        for (const qv::SXBuildingLayerRow& layer : type.layers) {
            if (layer.enabled && layer.textureCell == cell) return true;
        }
    }
    return false;
}

// Fills a w x h box at the origin, so a caller that wants the tent elsewhere moves the origin
// first. The flag chooses between a domed outline and a triangular one; door and band are the same
// for both.
void Tent(cairo_t* cr, double w, double h, const Rgb& felt, bool round) {
    if (round) {
        cairo_move_to(cr, w * 0.1, h * 0.9);
        cairo_line_to(cr, w * 0.1, h * 0.5);
        cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.8, h * 0.1, w * 0.9, h * 0.5);
        cairo_line_to(cr, w * 0.9, h * 0.9);
    } else {
        cairo_move_to(cr, w * 0.08, h * 0.9);
        cairo_line_to(cr, w * 0.5, h * 0.1);
        cairo_line_to(cr, w * 0.92, h * 0.9);
    }
    cairo_close_path(cr);
    Fill_Outlined(cr, felt, 2);
    cairo_rectangle(cr, w * 0.42, h * 0.62, w * 0.16, h * 0.28);
    Fill_Outlined(cr, pal::leather, 1.2);
    cairo_move_to(cr, w * 0.15, h * 0.55);
    cairo_line_to(cr, w * 0.85, h * 0.55);
    Set(cr, Scale(felt, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void House(cairo_t* cr, double x, double y, double w, double h, const Rgb& wall, const Rgb& roof) {
    cairo_rectangle(cr, x, y + h * 0.4, w, h * 0.6);
    Fill_Outlined(cr, wall, 1.5);
    // The eaves stick out 2 on both sides and reach 0.42 h, slightly below the wall's top at 0.4
    // h, so no gap shows between wall and roof.
    cairo_move_to(cr, x - 2, y + h * 0.42);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w + 2, y + h * 0.42);
    cairo_close_path(cr);
    Fill_Outlined(cr, roof, 1.5);
    cairo_rectangle(cr, x + w * 0.4, y + h * 0.7, w * 0.2, h * 0.3);
    Fill(cr, pal::ink, 0.7);
}

// The cell index alone selects the picture, and the light flag only swaps the colours. Cells 21
// and those above 31 match none of the special branches and become a single house.
void City_Cell(cairo_t* cr, int i, double w, double h) {
    const bool light = Tinted_City_Cell(i);
    const Rgb wall = light ? pal::white : pal::parchment;
    const Rgb stone = light ? Rgb{225, 225, 222} : pal::rock;
    const Rgb roof = light ? Rgb{215, 215, 215} : Rgb{160, 70, 50};
    // A generator per cell keeps the random parts of one cell independent of the others. Only the
    // walled towns and the ruin draw numbers from it.
    std::mt19937 rng(static_cast<unsigned>(3000 + i));
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // The first three tests have no lower bound and rely on their order: a cell from 9 to 20
    // reaches the third only because the first two have failed.
    if (i <= 2) {
        // Town ground: a paved oval.
        Ellipse_Path(cr, w / 2, h / 2, w * 0.46, h * 0.42);
        Fill_Outlined(cr, light ? Rgb{230, 226, 216} : pal::beach, 2, pal::roadEdge);
    } else if (i <= 8) {
        // Towers and roofs.
        const double tw = w * 0.3;
        // The tower begins at 0.3 h and the roof's base lies at 0.32 h, so the roof covers the
        // tower's upper edge. It overhangs by 4 on both sides.
        cairo_rectangle(cr, w / 2 - tw / 2, h * 0.3, tw, h * 0.66);
        Fill_Outlined(cr, stone, 2);
        cairo_move_to(cr, w / 2 - tw / 2 - 4, h * 0.32);
        cairo_line_to(cr, w / 2, h * 0.04);
        cairo_line_to(cr, w / 2 + tw / 2 + 4, h * 0.32);
        cairo_close_path(cr);
        Fill_Outlined(cr, roof, 2);
        cairo_rectangle(cr, w / 2 - 3, h * 0.5, 6, 9);
        Fill(cr, pal::ink, 0.8);
    } else if (i <= 20) {
        // Walls with houses behind.
        const int houses = 2 + i % 3;
        for (int k = 0; k < houses; ++k) {
            // Two houses start near 0.1 w and 0.5 w, four near 0.1, 0.3, 0.5 and 0.7 w, plus up to
            // 4 of random shift. At 0.22 w wide, four houses partly cover one another.
            const double hx = w * (0.1 + 0.8 * k / houses) + u(rng) * 4;
            House(cr, hx, h * (0.15 + 0.1 * u(rng)), w * 0.22, h * 0.5, wall, roof);
        }
        // The houses end between 0.65 h and 0.75 h, so the wall from 0.62 h, painted after them,
        // hides their feet.
        cairo_rectangle(cr, w * 0.04, h * 0.62, w * 0.92, h * 0.32);
        Fill_Outlined(cr, stone, 2);
        // Battlements 6 wide with gaps of 4. They reach 0.63 h and so overlap the wall's top edge
        // a little.
        for (double x = w * 0.06; x < w * 0.92; x += 10) {
            cairo_rectangle(cr, x, h * 0.56, 6, h * 0.07);
            Fill_Outlined(cr, stone, 1.5);
        }
    } else if (i == 22) {
        // Ruin: broken walls.
        for (int k = 0; k < 4; ++k) {
            // Pieces 0.16 w wide at steps of 0.2 w leave narrow gaps. Each height is drawn anew
            // between 0.35 h and 0.65 h, and the uneven top points give the broken edge.
            const double x = w * (0.1 + 0.2 * k), top = h * (0.35 + 0.3 * u(rng));
            cairo_move_to(cr, x, h * 0.9);
            cairo_line_to(cr, x, top);
            cairo_line_to(cr, x + w * 0.08, top + 6);
            cairo_line_to(cr, x + w * 0.16, top - 2);
            cairo_line_to(cr, x + w * 0.16, h * 0.9);
            cairo_close_path(cr);
            Fill_Outlined(cr, light ? pal::white : pal::rock, 2);
        }
    } else if (i == 23 || i == 24) {
        // Camps: a palisade and tents.
        cairo_save(cr);
        // Tent draws at the origin, so the origin moves for it alone; the palisade below needs the
        // cell's coordinates again, hence the restore before it.
        cairo_translate(cr, w * 0.25, h * 0.2);
        Tent(cr, w * 0.5, h * 0.55, light ? pal::white : pal::felt, i == 24);
        cairo_restore(cr);
        // Stakes 6 wide every 7, painted after the tent so that they stand in front of its foot.
        for (double x = w * 0.05; x < w * 0.95; x += 7) {
            cairo_move_to(cr, x, h * 0.95);
            cairo_line_to(cr, x, h * 0.66);
            cairo_line_to(cr, x + 3, h * 0.6);
            cairo_line_to(cr, x + 6, h * 0.66);
            cairo_line_to(cr, x + 6, h * 0.95);
            cairo_close_path(cr);
            Fill_Outlined(cr, light ? Rgb{228, 226, 220} : pal::timber, 1.2);
        }
    } else if (i >= 25 && i <= 30) {
        // Cells 25 to 27 are pointed tents, 28 to 30 domed ones. The share of white follows i % 3:
        // cell 25 gets 0.2, cell 26 gets 0.4 and cell 27 plain felt. Light cells skip the shades.
        Tent(cr, w, h, light ? pal::white : Mix(pal::felt, pal::white, 0.2 * (i % 3)), i >= 28);
    } else if (i == 31) {
        // The tent village's trampled ring.
        Ellipse_Path(cr, w / 2, h / 2, w * 0.47, h * 0.4);
        Fill(cr, light ? pal::white : pal::steppeLight, 0.9);
        // The smaller oval covers the middle of the first one, which leaves a ring of the outer
        // colour visible.
        Ellipse_Path(cr, w / 2, h / 2, w * 0.3, h * 0.24);
        Fill(cr, light ? Rgb{235, 235, 235} : pal::steppe, 0.9);
    } else {
        House(cr, w * 0.3, h * 0.2, w * 0.4, h * 0.7, wall, roof);
    }
}

void Paint_City_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        City_Cell(cr, i, w, h);
    });
}

void Paint_Flags(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        Rgb colour;
        // The result is ignored on purpose of the fallback: a cell without a player simply becomes
        // a grey flag.
        Flag_Colour(i, colour);
        Flag_Pennant(cr, w, h, colour);
    });
}

// The fill is a share from 0 to 1 and isn't clamped. The dark backing is painted even at 0, so an
// empty bar still shows; a bar 13 wide at 0.5 has a coloured part 5 wide.
void Bar(cairo_t* cr, double w, double h, double fill, const Rgb& colour) {
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Fill(cr, pal::ink, 0.9);
    if (fill > 0) {
        cairo_rectangle(cr, 1.5, 1.5, (w - 3) * fill, h - 3);
        Fill(cr, colour);
    }
}

// The point (x, y) is the top left corner and s the height; the toe reaches 0.8 s to the right.
void Boot(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.4, y);
    cairo_line_to(cr, x + s * 0.4, y + s * 0.6);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.7);
    cairo_line_to(cr, x + s * 0.8, y + s);
    cairo_line_to(cr, x, y + s);
    cairo_close_path(cr);
    Fill_Outlined(cr, Rgb{70, 190, 80}, 1.5);
}

void Chevrons(cairo_t* cr, double x, double y, int count, double w) {
    for (int k = 0; k < count; ++k) {
        // Three chevrons take up 0.75 of the width: two steps of w / 3.2 plus the w / 8 of the
        // last one.
        const double cx = x + k * (w / 3.2);
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx + w / 8, y + 4);
        cairo_line_to(cr, cx, y + 8);
        Set(cr, pal::ink);
        cairo_set_line_width(cr, 3.5);
        // The path is kept after the wide ink stroke, so the narrower green stroke follows the
        // same line and leaves an ink rim.
        cairo_stroke_preserve(cr);
        Set(cr, Rgb{120, 230, 120});
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

void Object_Info_Cell(cairo_t* cr, int i, double w, double h) {
    using namespace qv;
    if (i >= C_GObjInfo_Cell_HP_Empty && i <= C_GObjInfo_Cell_HP_Full) {
        // The share comes from the cell index itself, not from its distance to the empty cell, so
        // cell 5 is half full and cell 10 full.
        Bar(cr, w, h, i / 10.0, pal::white);
    } else if (i == C_GObjInfo_Cell_CanAttack) {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
        Fill_Outlined(cr, Rgb{60, 110, 220}, 1.5);
        Crossed_Swords(cr, w / 2, h / 2, w * 0.8, pal::white, pal::gold);
    } else if (i == C_GObjInfo_Cell_CanMove_One) {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
        Fill_Outlined(cr, Rgb{40, 120, 50}, 1.5);
        Boot(cr, w * 0.3, h * 0.2, h * 0.6);
    } else if (i == C_GObjInfo_Cell_CanMove_Two || i == C_GObjInfo_Cell_CanMove_Three) {
        Rounded_Rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
        Fill_Outlined(cr, Rgb{40, 120, 50}, 1.2);
        Boot(cr, 2, 1.5, h - 3);
        // The marks start to the right of the boot, which sits in the square of side h at the left
        // end. In a 40 x 16 cell they begin at x = 17 with a width of 22 and are 6.875 apart.
        Chevrons(cr, h + 1, h / 2 - 4, i == C_GObjInfo_Cell_CanMove_Two ? 2 : 3, w - h - 2);
    } else if (i >= C_GObjInfo_Cell_ExpInc_First && i <= C_GObjInfo_Cell_ExpInc_Last) {
        // Each cell past the first adds a twentieth: the first is empty and the one 10 further on
        // is half full.
        Bar(cr, w, h, 0.05 * (i - C_GObjInfo_Cell_ExpInc_First), Rgb{250, 220, 60});
    } else if (i == C_GObjInfo_Cell_ExpLevel_First) {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 0.3, 0, 2 * M_PI);
        Fill(cr, pal::gold);
    } else if (i > C_GObjInfo_Cell_ExpLevel_First && i <= C_GObjInfo_Cell_ExpLevel_Last) {
        // The count is at least 1, because the cell for the first level was handled above; the
        // division by stars below relies on that.
        const int stars = i - C_GObjInfo_Cell_ExpLevel_First;
        for (int k = 0; k < stars; ++k) {
            // The star size is limited by both the width and the share of the height. In a 10 x 24
            // cell three stars get 8 each, with centres at 4, 12 and 20.
            const double s = std::min(w, h / stars);
            Star(cr, w / 2, s / 2 + k * s, s / 2 - 0.5, s / 4.5, 5);
            Fill_Outlined(cr, pal::gold, 1);
        }
    } else {
        // Cells nothing names: small gold coins (the settlements' gold mark) and neutral tokens.
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
        Fill_Outlined(cr, i == C_GObjInfo_Cell_Gold_Default ? pal::gold : pal::grey, 1);
    }
}

void Paint_Object_Info(Sheet& sheet, const qv::CXRectList& cells) {
    // 11 and 12 win over 13 and 14, 48 over 15.
    Each_Cell(sheet, cells, [](cairo_t* cr, int i, double w, double h) { Object_Info_Cell(cr, i, w, h); }, {13, 14, 15});
}

void Paint_Tile_Markers(Sheet& sheet, const qv::CXRectList& cells) {
    // The three colours repeat along the sheet: cells 0, 3, 6 and so on share the first one.
    const Rgb colours[] = {{150, 240, 150}, {240, 70, 60}, {220, 220, 220}};
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        // The hexagon follows the cell's own size here rather than the fixed map tile.
        const Hex hex{0, 0, w, h};
        hex.path(cr, 1.0);
        Fill_Outlined(cr, colours[i % 3], 1.5, Scale(colours[i % 3], 0.6));
    });
}

void Paint_Move_Icons(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        if (i == 0) {
            // The size may exceed the cell's height because the swords lie diagonally: a blade tip
            // is only about 0.37 h away from the centre along each axis.
            Crossed_Swords(cr, w / 2, h / 2, h * 1.05, pal::metal, pal::gold);
        } else if (i == 1) {
            cairo_move_to(cr, w * 0.3, h * 0.95);
            cairo_line_to(cr, w * 0.3, h * 0.45);
            cairo_line_to(cr, w * 0.55, h * 0.35);
            cairo_line_to(cr, w * 0.7, h * 0.45);
            cairo_line_to(cr, w * 0.7, h * 0.95);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::metal, 1.5);
            cairo_rectangle(cr, w * 0.1, h * 0.05, w * 0.8, h * 0.12);
            Fill_Outlined(cr, Rgb{200, 60, 50}, 1);
        } else {
            cairo_move_to(cr, w * 0.15, h * 0.38);
            cairo_line_to(cr, w * 0.55, h * 0.38);
            cairo_line_to(cr, w * 0.55, h * 0.15);
            cairo_line_to(cr, w * 0.9, h * 0.5);
            cairo_line_to(cr, w * 0.55, h * 0.85);
            cairo_line_to(cr, w * 0.55, h * 0.62);
            cairo_line_to(cr, w * 0.15, h * 0.62);
            cairo_close_path(cr);
            // The outline is light grey instead of the usual ink.
            Fill_Outlined(cr, pal::white, 1.0, Rgb{190, 190, 190});
        }
    });
}

void Paint_Stars(Sheet& sheet, const qv::CXRectList&) {
    // Half the width serves as centre for both axes, so the picture is expected to be square.
    const double c = sheet.width() / 2.0;
    Star(sheet.cr(), c, c, c - 1, c * 0.28, 4);
    Fill(sheet.cr(), pal::white);
}

void Paint_Particle(Sheet& sheet, const qv::CXRectList&) {
    const double c = sheet.width() / 2.0;
    // Opacity falls from 1 at the centre to 0.5 at half the radius and 0 at the rim; in a picture
    // 64 wide that is 0.5 at 16 from the centre. Past the last stop the gradient keeps its end
    // value, so the corners stay transparent.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(sheet.cr(), p);
    cairo_paint(sheet.cr());
    // The context holds its own reference to the pattern while it is the source, so this only
    // gives up ours.
    cairo_pattern_destroy(p);
}

// A faction emblem of its own for each shield: a few simple charges.
void Emblem(cairo_t* cr, int index, double w, double h) {
    // Colour goes by the index modulo 2 and shape by modulo 5, which gives ten different emblems
    // before they repeat: 0 is a white star, 5 a gold one.
    const Rgb c = index % 2 ? pal::gold : pal::white;
    switch (index % 5) {
        case 0:
            Star(cr, w / 2, h * 0.45, w * 0.22, w * 0.09, 5);
            break;
        case 1:
            cairo_arc(cr, w / 2, h * 0.45, w * 0.17, 0, 2 * M_PI);
            break;
        case 2:
            cairo_move_to(cr, w / 2, h * 0.22);
            cairo_line_to(cr, w * 0.7, h * 0.62);
            cairo_line_to(cr, w * 0.3, h * 0.62);
            cairo_close_path(cr);
            break;
        case 3:
            // Both bars go into one path, so the common fill joins them into a cross, while the
            // outline still follows each bar.
            cairo_rectangle(cr, w * 0.44, h * 0.2, w * 0.12, h * 0.5);
            cairo_rectangle(cr, w * 0.28, h * 0.36, w * 0.44, h * 0.12);
            break;
        default:
            cairo_move_to(cr, w * 0.3, h * 0.25);
            cairo_line_to(cr, w * 0.7, h * 0.25);
            cairo_line_to(cr, w / 2, h * 0.65);
            cairo_close_path(cr);
            break;
    }
    // The cases above only build a path; it is filled and outlined here for all of them.
    Fill_Outlined(cr, c, 1.5);
}

void Paint_Shields(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        Rgb colour;
        const bool named = Shield_Colour(i, colour);
        Shield_Shape(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.84);
        Fill_Outlined(cr, colour, 2.5);
        // A shield no player names stays plain grey without an emblem.
        if (named) Emblem(cr, i, w, h);
    });
}

void Paint_Avatars(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        Rgb colour;
        // Portraits have no cell number of their own in the lookup: portrait i takes the colour of
        // the player whose shield cell is i.
        const bool named = Shield_Colour(i, colour);
        Rounded_Rect(cr, 1, 1, w - 2, h - 2, 5);
        Fill_Outlined(cr, colour, 2);
        // A bust: shoulders, head, a cap or helmet.
        cairo_move_to(cr, w * 0.15, h - 2);
        cairo_curve_to(cr, w * 0.2, h * 0.65, w * 0.8, h * 0.65, w * 0.85, h - 2);
        cairo_close_path(cr);
        // The shoulders use a darker shade of the player's colour to stand out from the panel
        // behind; an unnamed portrait gets a fixed dark tone on grey.
        Fill_Outlined(cr, named ? Scale(colour, 0.6) : pal::shadow, 1.5);
        cairo_arc(cr, w / 2, h * 0.47, w * 0.17, 0, 2 * M_PI);
        Fill_Outlined(cr, pal::skin, 1.5);
        cairo_move_to(cr, w * 0.32, h * 0.42);
        cairo_curve_to(cr, w * 0.34, h * 0.18, w * 0.66, h * 0.18, w * 0.68, h * 0.42);
        cairo_close_path(cr);
        // Drawn last, so that the cap covers the top of the head; odd cells get metal, even ones
        // felt.
        Fill_Outlined(cr, i % 2 ? pal::metal : pal::felt, 1.5);
    });
}

void Paint_Game_Info(Sheet& sheet, const qv::CXRectList& cells) {
    const Rgb dots[] = {{80, 220, 80}, {230, 60, 50}, {240, 220, 60}};
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        // Cells 0 to 5 take the flag colour of the same number, and cell 11 that of flag 6.
        // Testing 11 here keeps it out of the grey branch at the end.
        if (i <= 5 || i == 11) {
            Rgb colour;
            Flag_Colour(i == 11 ? 6 : i, colour);
            cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
            Fill_Outlined(cr, colour, 1.5);
            cairo_rectangle(cr, w * 0.35, h * 0.35, w * 0.3, h * 0.3);
            Fill(cr, pal::white);
        } else if (i <= 8) {
            cairo_rectangle(cr, 0, 0, w, h);
            Fill(cr, pal::ink);
            cairo_rectangle(cr, 1, 1, w - 2, h - 2);
            // The tests above leave only 6 to 8 for this branch, so the index stays within the
            // three colours.
            Fill(cr, dots[i - 6]);
        } else {
            cairo_rectangle(cr, 0, 0, w, h);
            Fill(cr, pal::grey);
        }
    });
}

void Paint_Frame_Strip(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    Set(cr, Scale(pal::timber, 0.6));
    cairo_paint(cr);
    cairo_rectangle(cr, 0.5, 0.5, sheet.width() - 1, sheet.height() - 1);
    Set(cr, pal::planks);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// Both overview strips share a painter, which works because it reads its measures from the sheet
// and not from fixed numbers.
void Register_Object_Painters(Painters& p) {
    p["city_sheet_001.png"] = Paint_City_Sheet;
    p["player_flag_001.png"] = Paint_Flags;
    p["gobj_info_01.png"] = Paint_Object_Info;
    p["tileMarker_001.png"] = Paint_Tile_Markers;
    p["moveIcon_001.png"] = Paint_Move_Icons;
    p["stars.png"] = Paint_Stars;
    p["particle_fire_01.png"] = Paint_Particle;
    p["player_symbol_sheet_001.png"] = Paint_Shields;
    p["player_avatar.png"] = Paint_Avatars;
    p["game_info_001.png"] = Paint_Game_Info;
    p["overviewmap_back_top.png"] = Paint_Frame_Strip;
    p["overviewmap_back_left.png"] = Paint_Frame_Strip;
}

}  // namespace gen_art
