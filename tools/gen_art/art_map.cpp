// The map's tile sheets: ground, rivers and roads, mountains, forests and
// bridges; what each transition cell shows comes from the map-editing tables.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "painters.h"
#include "worldmap/SXwmTransitionTables.h"

namespace gen_art {
namespace {

// The ground, line and forest painters ignore the cell size handed to them and draw for a tile of
// this size.
constexpr double kTile = 98.0;
// Sits at the origin because begin_cell has already moved the origin to the cell's corner.
const Hex kCellHex{0, 0, kTile, kTile};

// Cell counts of the ground sheet's plain kinds.
enum class Ground { Grass, Sea, Steppe, Swamp, Hill };

// Cells outside the listed ranges fall through to grass. The transition cells 26 to 48 and 50 to
// 72 don't get here, since Paint_Ground_Sheet handles them first.
Ground Ground_Of(int cell) {
    if (cell >= 1 && cell <= 3) return Ground::Sea;
    if (cell >= 8 && cell <= 11) return Ground::Steppe;
    if (cell == 12 || cell == 13) return Ground::Swamp;
    if (cell == 18 || cell == 19) return Ground::Hill;
    return Ground::Grass;
}

// Scatters short blades leaning to the right. With size 5 a blade rises 2.5 to 5 units and its tip
// moves 0.4 of that sideways. Blades near the border are trimmed by the hexagon clip that
// Paint_Ground sets.
void Speckle(cairo_t* cr, std::mt19937& rng, int count, const Rgb& colour, double size, double alpha) {
    std::uniform_real_distribution<double> at(4.0, kTile - 4.0), len(0.5, 1.0);
    for (int i = 0; i < count; ++i) {
        const double x = at(rng), y = at(rng), l = size * len(rng);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l * 0.4, y - l);
        Set(cr, colour, alpha);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void Waves(cairo_t* cr, std::mt19937& rng, int count) {
    // A wave reaches 6 to the left and 8 to the right of x, so the margin of 8 keeps its curve
    // inside the tile box.
    std::uniform_real_distribution<double> at(8.0, kTile - 8.0);
    for (int i = 0; i < count; ++i) {
        const double x = at(rng), y = at(rng);
        cairo_move_to(cr, x - 6, y);
        cairo_curve_to(cr, x - 3, y - 3, x, y - 3, x + 2, y);
        cairo_curve_to(cr, x + 4, y - 3, x + 6, y - 3, x + 8, y);
        Set(cr, pal::seaWaves, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void Paint_Ground(cairo_t* cr, Ground g, int seed) {
    // The seed depends on the cell alone, so a cell gets the same pattern however many cells are
    // drawn before it. Cell 26 seeds with 26 * 7919 + 11 = 205905.
    std::mt19937 rng(static_cast<unsigned>(seed * 7919 + 11));
    // The clip takes over the path and leaves the box corners outside the hexagon transparent,
    // even though cairo_paint floods the whole clip area.
    kCellHex.path(cr);
    cairo_clip(cr);
    switch (g) {
        case Ground::Sea:
            Set(cr, pal::deepSea);
            cairo_paint(cr);
            Waves(cr, rng, 7);
            break;
        case Ground::Grass:
            Set(cr, pal::grass);
            cairo_paint(cr);
            Speckle(cr, rng, 26, pal::grassLight, 5, 0.9);
            Speckle(cr, rng, 18, pal::grassDark, 4, 0.9);
            break;
        case Ground::Steppe:
            Set(cr, pal::steppe);
            cairo_paint(cr);
            Speckle(cr, rng, 24, pal::steppeLight, 6, 0.9);
            Speckle(cr, rng, 10, pal::hillContour, 3, 0.5);
            break;
        case Ground::Swamp: {
            // A quarter of the way from swamp to pools: (96, 108, 80) becomes (89.5, 105, 84), so
            // the pools still stand out against the ground.
            Set(cr, Mix(pal::swamp, pal::pools, 0.25));
            cairo_paint(cr);
            std::uniform_real_distribution<double> at(18.0, 80.0);
            for (int i = 0; i < 4; ++i) {
                const double px = at(rng);  // drawn in a fixed order, whatever the compiler
                const double py = at(rng);
                Ellipse_Path(cr, px, py, 11, 5);
                Fill(cr, pal::pools);
            }
            // The reeds come last and grow over the pools.
            Speckle(cr, rng, 22, pal::reeds, 7, 1.0);
            break;
        }
        case Ground::Hill: {
            Set(cr, pal::hill);
            cairo_paint(cr);
            std::uniform_real_distribution<double> at(20.0, 78.0);
            for (int i = 0; i < 4; ++i) {
                const double x = at(rng), y = at(rng) + 6;
                // With y pointing down, angles from 1.1 to 1.9 pi trace the upper part of the
                // circle, a hump. The shorter, lighter arc below it stops at 1.6 pi and so
                // brightens mainly the left flank.
                cairo_arc(cr, x, y, 14, M_PI * 1.1, M_PI * 1.9);
                Set(cr, pal::hillContour);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                cairo_arc(cr, x - 2, y + 2, 9, M_PI * 1.15, M_PI * 1.6);
                Set(cr, Scale(pal::hill, 1.15));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        }
    }
    // This drops the cell's rectangle clip together with the hexagon's; end_cell brings the older
    // clip back. Whatever draws next in the same cell has to set its own clip, as Fringes does.
    cairo_reset_clip(cr);
}

// The part of the hexagon within a fraction of the way from side d to the centre.
void Side_Band(cairo_t* cr, int d, double fraction) {
    double ax, ay, bx, by;
    kCellHex.corner(d, ax, ay);
    kCellHex.corner(d + 1, bx, by);
    const double cx = kCellHex.cx(), cy = kCellHex.cy();
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    // Moves both corners towards the centre. For side 0 and a fraction of 0.46 the corner (24.5,
    // 0) goes to (35.77, 22.54).
    cairo_line_to(cr, bx + (cx - bx) * fraction, by + (cy - by) * fraction);
    cairo_line_to(cr, ax + (cx - ax) * fraction, ay + (cy - ay) * fraction);
    cairo_close_path(cr);
}

// Bit d of the set stands for side d. With an inner colour a side shows two bands, without one a
// single wider band.
void Fringes(cairo_t* cr, qv::HexSet set, const Rgb& outer, const Rgb* inner) {
    kCellHex.path(cr);
    cairo_clip(cr);
    for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
        if (!(set & (1u << d))) continue;
        // The deep inner bands go down first, because the outer bands cover their rim in the
        // second loop.
        if (inner) {
            Side_Band(cr, d, 0.46);
            Fill(cr, *inner);
        }
    }
    for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
        if (!(set & (1u << d))) continue;
        // The distance from a flat side to the centre is 49: an outer band is about 11.8 deep
        // above an inner one of 22.5, and about 16.7 deep when it stands alone.
        Side_Band(cr, d, inner ? 0.24 : 0.34);
        Fill(cr, outer);
    }
    cairo_reset_clip(cr);
}

void Paint_Ground_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double, double) {
        // Cells 26 to 48 and 50 to 72 both map to rows 0 to 22 of the same table, so the two
        // blocks must keep the table's row order. Only the first set of a row is drawn. Cell 49
        // lies between the blocks and takes the plain path below.
        if (i >= 26 && i <= 48) {
            Paint_Ground(cr, Ground::Sea, i);
            Fringes(cr, qv::kGroundTransitionTable[i - 26].sets[0], pal::beach, &pal::shallows);
        } else if (i >= 50 && i <= 72) {
            Paint_Ground(cr, Ground::Steppe, i);
            Fringes(cr, qv::kGroundTransitionTable[i - 50].sets[0], pal::grass, nullptr);
        } else {
            Paint_Ground(cr, Ground_Of(i), i);
        }
    });
}

// A course from each side of the set to the centre, drawn as a wide edge
// stroke under a narrower one.
void Course(cairo_t* cr, qv::HexSet set, const Rgb& edge, const Rgb& body, double width, bool roundEnd) {
    const double cx = kCellHex.cx(), cy = kCellHex.cy();
    std::vector<int> sides;
    for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
        if (set & (1u << d)) sides.push_back(d);
    }
    auto trace = [&]() {
        // Exactly two sides make one bend that passes near the centre; any other number makes
        // separate arms that end there. An empty set leaves no path and draws nothing.
        if (sides.size() == 2) {
            // One smooth bend from side to side.
            double ax, ay, bx, by;
            kCellHex.side_mid(sides[0], ax, ay);
            kCellHex.side_mid(sides[1], bx, by);
            cairo_move_to(cr, ax + (ax - cx) * 0.1, ay + (ay - cy) * 0.1);
            cairo_line_to(cr, ax, ay);
            // Both control points lie 70% of the way to the centre. For N and S they are (49,
            // 34.3) and (49, 63.7), so the course comes out straight.
            cairo_curve_to(cr, ax + (cx - ax) * 0.7, ay + (cy - ay) * 0.7, bx + (cx - bx) * 0.7, by + (cy - by) * 0.7, bx, by);
            cairo_line_to(cr, bx + (bx - cx) * 0.1, by + (by - cy) * 0.1);
            return;
        }
        for (int d : sides) {
            double mx, my;
            kCellHex.side_mid(d, mx, my);
            // Start a little outside so the course reaches the edge.
            cairo_move_to(cr, mx + (mx - cx) * 0.1, my + (my - cy) * 0.1);
            cairo_line_to(cr, mx, my);
            // The second control point and the end both sit on the centre, so arms from different
            // sides meet in one spot.
            cairo_curve_to(cr, mx + (cx - mx) * 0.45, my + (cy - my) * 0.45, cx, cy, cx, cy);
        }
    };
    kCellHex.path(cr);
    cairo_clip(cr);
    // Round caps close the joint where arms meet and the end of a single arm. A course with two
    // sides runs out past the hexagon at both ends, where the clip cuts it, so it can do with butt
    // caps.
    cairo_set_line_cap(cr, roundEnd || sides.size() != 2 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace();
    Set(cr, edge);
    // Half of the extra 5 shows on either side of the body: a width of 10 gets a 15 wide edge
    // stroke beneath it.
    cairo_set_line_width(cr, width + 5);
    cairo_stroke(cr);
    // The first stroke consumed the path, so it has to be traced again.
    trace();
    Set(cr, body);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
}

// Joins the sides of all rows that name the cell, so a cell shared by several rows gets an arm for
// each of their sides. A cell with no sides from the table is drawn as the straight piece.
qv::HexSet River_Cell_Sides(int cell) {
    qv::HexSet sides = 0;
    for (const qv::SXwmRiverRow& row : qv::kRiverTable) {
        if (row.cell == cell) sides |= row.set;
    }
    return sides ? sides : qv::kRiverStraightSides;
}

// Unlike the river lookup, the first row that names the cell decides, and only its first set
// counts.
qv::HexSet Road_Cell_Sides(int cell) {
    for (const qv::SXwmRoadRow& row : qv::kRoadTable) {
        if (row.cell == cell) return row.sets[0];
    }
    return qv::kRoadStraightSides;
}

void River_Mouth(cairo_t* cr, int side) {
    const double cx = kCellHex.cx(), cy = kCellHex.cy();
    double mx, my;
    kCellHex.side_mid(side, mx, my);
    // d runs from the side's middle to the centre at full length, while n is the unit vector
    // across it. For N, d is (0, 49) and n is (-1, 0).
    const double dx = cx - mx, dy = cy - my, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    kCellHex.path(cr);
    cairo_clip(cr);
    // The river widens as it reaches the open water, which stays transparent.
    auto fan = [&](double grow) {
        // The half width grows from 5 just outside the side to 20 a little past the centre. Twice
        // 5 equals the 10 that most river cells use, so the mouth meets the river at the same
        // width.
        cairo_move_to(cr, mx + nx * (5 + grow) - dx * 0.1, my + ny * (5 + grow) - dy * 0.1);
        cairo_curve_to(cr, mx + dx * 0.4 + nx * (7 + grow), my + dy * 0.4 + ny * (7 + grow), cx + nx * (14 + grow),
                       cy + ny * (14 + grow), cx + dx * 0.2 + nx * (20 + grow), cy + dy * 0.2 + ny * (20 + grow));
        cairo_line_to(cr, cx + dx * 0.2 - nx * (20 + grow), cy + dy * 0.2 - ny * (20 + grow));
        cairo_curve_to(cr, cx - nx * (14 + grow), cy - ny * (14 + grow), mx + dx * 0.4 - nx * (7 + grow),
                       my + dy * 0.4 - ny * (7 + grow), mx - nx * (5 + grow) - dx * 0.1, my - ny * (5 + grow) - dy * 0.1);
        cairo_close_path(cr);
    };
    // The wider fan in beach colour lies under the river one. Both start and end on the same
    // lines, so the 3 units of beach show only along the flanks.
    fan(3);
    Fill(cr, pal::beach, 0.9);
    fan(0);
    Fill(cr, pal::river);
    cairo_reset_clip(cr);
}

void Paint_Line_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double, double) {
        // Cells up to 11 are river pieces, 12 and 13 mouths, 14 the pond, and the rest roads. The
        // order of the tests matters, as the last branch takes whatever remains.
        if (i <= 11) {
            Course(cr, River_Cell_Sides(i), pal::bank, pal::river, i == 1 ? 9 : 10, false);
        } else if (i == 12) {
            River_Mouth(cr, qv::C_HexDir_N);
        } else if (i == 13) {
            River_Mouth(cr, qv::C_HexDir_NE);
        } else if (i == 14) {
            // Spare: a small pond.
            Ellipse_Path(cr, kCellHex.cx(), kCellHex.cy(), 16, 10);
            Fill_Outlined(cr, pal::river, 3, pal::bank);
        } else {
            // From cell 23 on, a two-sided road also gets round caps; roads with another number of
            // sides have them anyway.
            Course(cr, Road_Cell_Sides(i), pal::roadEdge, pal::road, 7, i >= 23);
        }
    });
}

void Paint_Mountain_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        // Each cell has its own generator, so changing one cell's drawing leaves the others alone.
        // Within a cell an extra jitter call would shift the later peaks.
        std::mt19937 rng(static_cast<unsigned>(1000 + i));
        std::uniform_real_distribution<double> jitter(-1.0, 1.0);
        const int peaks = 2 + i % 3;
        for (int p = 0; p < peaks; ++p) {
            // Spreads the peaks evenly: two of them get t = 0.25 and 0.75 and stand at 0.35 w and
            // 0.65 w before the jitter.
            const double t = (p + 0.5) / peaks;
            const double px = w * (0.2 + 0.6 * t) + jitter(rng) * 6;
            // Neighbouring peaks alternate between tops at about 0.3 h and 0.42 h, and p + i makes
            // the next cell start with the other height.
            const double top = h * (0.3 + 0.12 * ((p + i) % 2)) + jitter(rng) * 5;
            const double half = w * (0.22 + 0.05 * jitter(rng));
            const double base = h * 0.9;
            cairo_move_to(cr, px - half, base);
            cairo_line_to(cr, px, top);
            cairo_line_to(cr, px + half, base);
            cairo_close_path(cr);
            Fill_Outlined(cr, pal::rock, 2);
            // The shadowed right face.
            cairo_move_to(cr, px, top);
            cairo_line_to(cr, px + half, base);
            cairo_line_to(cr, px + half * 0.15, base);
            cairo_close_path(cr);
            Fill(cr, pal::shadow);
            // Snow cap.
            const double capY = top + (base - top) * 0.28;
            cairo_move_to(cr, px, top);
            // The cap ends at 0.28 of the way down, where the slopes are 0.28 of the half width
            // from the middle, so its outer corners lie exactly on the slopes.
            cairo_line_to(cr, px + half * 0.28, capY);
            cairo_line_to(cr, px + half * 0.08, capY - 3);
            cairo_line_to(cr, px - half * 0.1, capY + 2);
            cairo_line_to(cr, px - half * 0.28, capY);
            cairo_close_path(cr);
            Fill(cr, pal::snow);
            // Shadow and snow were painted over the inner half of the first outline, so the two
            // slopes are inked once more.
            cairo_move_to(cr, px - half, base);
            cairo_line_to(cr, px, top);
            cairo_line_to(cr, px + half, base);
            Set(cr, pal::ink);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    });
}

// The trunk spans from 0.1 of the size above y to 0.4 below it. The crown is drawn afterwards and
// hides its top; the small light disc sits up and to the left.
void Tree(cairo_t* cr, double x, double y, double size) {
    cairo_rectangle(cr, x - size * 0.12, y - size * 0.1, size * 0.24, size * 0.5);
    Fill_Outlined(cr, pal::trunk, 1.2);
    cairo_arc(cr, x, y - size * 0.45, size * 0.5, 0, 2 * M_PI);
    Fill_Outlined(cr, pal::canopy, 1.5);
    cairo_arc(cr, x - size * 0.15, y - size * 0.6, size * 0.2, 0, 2 * M_PI);
    Fill(cr, pal::canopyLight);
}

void Bridge(cairo_t* cr, int cell) {
    // The deck runs along the road's axis: 20 N-S, 21 NE-SW, 22 SE-NW.
    const int side = cell == 20 ? qv::C_HexDir_N : (cell == 21 ? qv::C_HexDir_NE : qv::C_HexDir_SE);
    double mx, my;
    kCellHex.side_mid(side, mx, my);
    const double cx = kCellHex.cx(), cy = kCellHex.cy();
    const double angle = std::atan2(my - cy, mx - cx);
    // The deck covers 62% of the way to the side in both directions, so naming one of two opposite
    // sides is enough. For cell 20 that is 49 * 0.62 = 30.38 each way.
    const double half = std::hypot(mx - cx, my - cy) * 0.62;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -half, -9, 2 * half, 18);
    Fill_Outlined(cr, pal::planks, 2);
    // The plank joints gather in one path and are stroked together, before the rails cover their
    // ends at -9 and 9.
    for (double x = -half + 4; x < half; x += 5) {
        cairo_move_to(cr, x, -9);
        cairo_line_to(cr, x, 9);
    }
    Set(cr, pal::timber);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, -half, s * 9 - 1.5, 2 * half, 3);
        Fill_Outlined(cr, pal::timber, 1);
    }
    cairo_restore(cr);
}

void Paint_Forest_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double, double) {
        if (i >= 20 && i <= 22) {
            Bridge(cr, i);
        } else {
            std::mt19937 rng(static_cast<unsigned>(2000 + i));
            // With sizes up to 19 a crown stays between 12.5 and 85.5 across and a trunk ends by
            // 91.6, so the trees fit the 98 box without a hexagon clip.
            std::uniform_real_distribution<double> ax(22.0, 76.0), ay(30.0, 84.0), sz(13.0, 19.0);
            struct T {
                double x, y, s;
            };
            // Gives 3, 5, 7, 9 or 11 trees, repeating every five cells.
            std::vector<T> trees(static_cast<std::size_t>(3 + (i % 5) * 2));
            for (T& t : trees) t = {ax(rng), ay(rng), sz(rng)};
            // Trees lower in the picture stand nearer, so they are drawn later and overlap those
            // behind.
            std::sort(trees.begin(), trees.end(), [](const T& a, const T& b) { return a.y < b.y; });
            for (const T& t : trees) Tree(cr, t.x, t.y, t.s);
        }
    });
}

// Paints the sheet as one picture, without cells, so it works on the sheet's context directly and
// takes its size from the sheet.
void Paint_Surround(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    Set(cr, Scale(pal::timber, 0.6));
    cairo_paint(cr);
    for (int y = 4; y < sheet.height(); y += 8) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, sheet.width(), y + 2);
        Set(cr, Scale(pal::timber, 0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 1.5, 1.5, sheet.width() - 3, sheet.height() - 3);
    Set(cr, pal::planks, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Paint_Hover(Sheet& sheet, const qv::CXRectList&) {
    cairo_t* cr = sheet.cr();
    const Hex hex{0, 0, double(sheet.width()), double(sheet.height())};
    // On the flat sides each glow stroke has its outer edge at 1, because 2.5 + glow less half of
    // 3 + glow * 2 is always 1. The strokes therefore differ only in how far they reach inwards,
    // and the faint layers add up towards the rim.
    for (int glow = 4; glow >= 1; --glow) {
        hex.path(cr, 2.5 + glow);
        Set(cr, pal::gold, 0.12);
        cairo_set_line_width(cr, 3 + glow * 2);
        cairo_stroke(cr);
    }
    hex.path(cr, 2.5);
    Set(cr, pal::gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

// Ties picture names to painters. The painters for whole pictures also accept a cell list, which
// keeps one signature for all entries.
void Register_Map_Painters(Painters& p) {
    p["worldmap_hex_sheet_001.png"] = Paint_Ground_Sheet;
    p["worldmap_hex_sheet_002.png"] = Paint_Line_Sheet;
    p["worldmap_hex_sheet_003.png"] = Paint_Mountain_Sheet;
    p["worldmap_hex_sheet_004.png"] = Paint_Forest_Sheet;
    p["world_board_surround_001.png"] = Paint_Surround;
    p["hover-hex-yours.png"] = Paint_Hover;
}

}  // namespace gen_art
