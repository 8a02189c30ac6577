// Units: the mounts, the figure atlases of every faction and the hire
// window's icons. Which figure a frame shows comes from the unit catalogue;
// its colour from the player that fields the faction.
#include <algorithm>
#include <cmath>
#include <set>

#include "game/QVUnitTypeCatalogue.h"
#include "game/SXScenarioPlayerTable.h"
#include "painters.h"

namespace gen_art {
namespace {

// Everything Figure needs to know about a unit, filled in by Look_Of. The flags are not exclusive:
// pike is drawn besides the others, archer wins over sword and axe, and axe wins over sword. A
// weight of 2 or more adds the metal bands and the metal helmet.
struct Look {
    bool mounted, archer, pike, sword, axe, steppe;
    int weight;
    Rgb colour;
};

// Fills Look by position, so the order here must follow the order of its fields. Six of them are
// bool, and two that changed places would still compile.
Look Look_Of(const qv::SXUnitTemplateRow& t, bool steppe, const Rgb& colour) {
    return {t.kinds.cavalry, t.kinds.archer, t.kinds.pike, t.kinds.sword, t.kinds.axe, steppe, t.weightClass, colour};
}

// The upper body of a figure facing right, centred in a size x size box;
// the legs or the horse are separate pictures.
void Figure(cairo_t* cr, double size, const Look& look) {
    cairo_save(cr);
    // All coordinates below are in a 64-unit design box, and line widths set under this scale
    // shrink with it. At size 37 a width of 2 comes out at about 1.16.
    cairo_scale(cr, size / 64.0, size / 64.0);
    const Rgb metal = pal::metal;
    // A lance or pike behind the body, longer than the figure.
    if (look.pike) {
        // Drawn first because each later shape paints over what is already there. Moved further
        // down, the shaft would cross the face and the tunic.
        cairo_move_to(cr, 10, 60);
        cairo_line_to(cr, 58, 3);
        Ink_Stroke(cr, 2, pal::timber, 2.5);
        cairo_move_to(cr, 58, 3);
        cairo_line_to(cr, 52, 7);
        cairo_line_to(cr, 56, 11);
        cairo_close_path(cr);
        Fill_Outlined(cr, metal, 1.5);
    }
    // Torso: tunic or coat in the faction's colour, lamellar for the heavy.
    cairo_move_to(cr, 23, 28);
    cairo_line_to(cr, 41, 28);
    cairo_line_to(cr, 43, 50);
    cairo_line_to(cr, 21, 50);
    cairo_close_path(cr);
    Fill_Outlined(cr, look.colour, 2);
    if (look.weight >= 2) {
        // Gives two bands, at 32 and 37; the next step, 42, fails the test. The lower one ends at
        // 39.5 and so stays clear of the belt at 44.
        for (double y = 32; y < 40; y += 5) {
            cairo_rectangle(cr, 26, y, 12, 2.5);
            Fill(cr, metal);
        }
    }
    cairo_rectangle(cr, 22, 44, 20, 3);
    Fill(cr, pal::leather);
    // Head and headgear.
    cairo_arc(cr, 32, 20, 6.5, 0, 2 * M_PI);
    Fill_Outlined(cr, pal::skin, 2);
    // Only light steppe figures get the felt cap. A steppe unit of weight 2 falls through to the
    // same pointed metal helmet as the settled.
    if (look.steppe && look.weight < 2) {
        cairo_move_to(cr, 24.5, 18);
        cairo_curve_to(cr, 25, 8, 39, 8, 39.5, 18);
        cairo_close_path(cr);
        Fill_Outlined(cr, pal::felt, 2);
        cairo_rectangle(cr, 24, 16, 16, 3.5);
        Fill_Outlined(cr, pal::leather, 1.5);
    } else {
        cairo_move_to(cr, 24.5, 19);
        cairo_curve_to(cr, 25, 11, 39, 11, 39.5, 19);
        cairo_line_to(cr, 32, 5);
        cairo_close_path(cr);
        Fill_Outlined(cr, metal, 2);
    }
    // Arm and weapon in front.
    if (look.archer) {
        // The bow spans 75 degrees either way of straight right. The string below joins the same
        // two end points: x is about 40.4, y runs from about 17.6 to 50.4, so radius, centre and
        // angle must change in both places.
        cairo_arc(cr, 36, 34, 17, -M_PI / 2.4, M_PI / 2.4);
        Ink_Stroke(cr, 2.2, pal::timber, 2.3);
        cairo_move_to(cr, 36 + 17 * std::cos(M_PI / 2.4), 34 - 17 * std::sin(M_PI / 2.4));
        cairo_line_to(cr, 36 + 17 * std::cos(M_PI / 2.4), 34 + 17 * std::sin(M_PI / 2.4));
        Set(cr, pal::white);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (look.sword || look.axe) {
        cairo_move_to(cr, 44, 36);
        cairo_line_to(cr, 51, 14);
        Ink_Stroke(cr, 2.5, look.axe ? pal::timber : metal, 2.5);
        if (look.axe) {
            cairo_move_to(cr, 50, 14);
            cairo_curve_to(cr, 58, 12, 60, 20, 56, 24);
            cairo_line_to(cr, 49, 20);
            cairo_close_path(cr);
            Fill_Outlined(cr, metal, 1.5);
        } else {
            cairo_rectangle(cr, 40, 35, 9, 3);
            Fill_Outlined(cr, pal::gold, 1);
        }
    }
    // The arm comes after the weapon and ends at (45, 37), next to the grip at (44, 36), so that
    // the hand lies over it.
    cairo_move_to(cr, 39, 31);
    cairo_line_to(cr, 45, 37);
    Ink_Stroke(cr, 3, look.colour, 2.5);
    // A round shield for the settled and the sword infantry, in the faction's colour with a boss.
    if (!look.steppe || look.weight >= 2 || ((look.sword || look.axe) && !look.mounted)) {
        cairo_arc(cr, 24, 38, 9, 0, 2 * M_PI);
        Fill_Outlined(cr, look.colour, 2);
        cairo_arc(cr, 24, 38, 2.5, 0, 2 * M_PI);
        Fill_Outlined(cr, metal, 1);
    }
    cairo_restore(cr);
}

// The frame of the same figure facing left is the mirror image.
void Figure_Facing(cairo_t* cr, double size, const Look& look, bool facingRight) {
    // The shift must come before the flip: together they send x to size - x, so in a 64 box the
    // weapon hand at 44 lands on 20. The other way round the figure would fall left of the box.
    cairo_save(cr);
    if (!facingRight) {
        cairo_translate(cr, size, 0);
        cairo_scale(cr, -1, 1);
    }
    Figure(cr, size, look);
    cairo_restore(cr);
}

struct Coat {
    Rgb body, mane;
    bool barding;
};
// The index is shared: the horse sheet gives coat n to cells 2n and 2n + 1, and the hire icons
// halve a texture cell to find the same coat. Reordering the rows recolours both; a fifth coat
// also needs the limits 8 and 3 raised there.
constexpr Coat kCoats[4] = {
    {{200, 170, 110}, {120, 96, 60}, false},
    {{140, 80, 45}, {40, 30, 24}, false},
    {{176, 176, 172}, {110, 110, 110}, true},
    {{56, 50, 50}, {24, 22, 22}, true},
};

// A horse facing right in a w x h box; galloping stretches the legs.
void Horse(cairo_t* cr, double w, double h, const Coat& coat, bool gallop) {
    // Width and height scale separately, so a box of other proportions squashes the horse. The 54
    // x 34 box of the hire icons gives about 0.70 across and 0.47 down.
    const double sx = w / 77.0, sy = h / 73.0;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    const double legTop = 44;
    // One leg from hip x to a hoof shifted by dx. The ink line is 3 units wider than the coat line
    // over it, which leaves a rim of 1.5 on each side, and it reaches one unit lower.
    auto leg = [&](double x, double dx) {
        cairo_move_to(cr, x, legTop);
        cairo_line_to(cr, x + dx, 69);
        Set(cr, pal::ink);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, x, legTop);
        cairo_line_to(cr, x + dx, 68);
        Set(cr, coat.body);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    const double spread = gallop ? 9 : 2;
    // Legs go first so that the body covers their upper ends. At a gallop the hooves land at 11,
    // 30.5, 47.5 and 67; standing, at 18, 27, 51 and 60.
    leg(20, -spread);
    leg(26, spread * 0.5);
    leg(52, -spread * 0.5);
    leg(58, spread);
    // Tail.
    cairo_move_to(cr, 12, 30);
    cairo_curve_to(cr, 2, 34, 4, 50, 6, 56);
    Ink_Stroke(cr, 3.5, coat.mane, 2.5);
    // Body, neck and head.
    Ellipse_Path(cr, 38, 36, 27, 12);
    Fill_Outlined(cr, coat.body, 2);
    cairo_move_to(cr, 54, 32);
    cairo_line_to(cr, 62, 12);
    cairo_line_to(cr, 74, 20);
    cairo_line_to(cr, 72, 25);
    cairo_line_to(cr, 64, 24);
    cairo_line_to(cr, 62, 40);
    cairo_close_path(cr);
    Fill_Outlined(cr, coat.body, 2);
    cairo_move_to(cr, 55, 30);
    cairo_line_to(cr, 61, 13);
    Set(cr, coat.mane);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 67, 17, 1.3, 0, 2 * M_PI);
    Fill(cr, pal::ink);
    if (coat.barding) {
        cairo_move_to(cr, 22, 28);
        cairo_line_to(cr, 56, 28);
        cairo_line_to(cr, 58, 44);
        cairo_line_to(cr, 20, 44);
        cairo_close_path(cr);
        Fill_Outlined(cr, pal::felt, 1.5);
    }
    // Saddle.
    cairo_rectangle(cr, 32, 23, 12, 5);
    Fill_Outlined(cr, pal::leather, 1.5);
    cairo_restore(cr);
}

// Flips the box of width w in place without saving the state. Whatever is drawn later in the same
// cairo state is mirrored too, so a caller that goes on drawing needs its own save and restore.
void Mirror(cairo_t* cr, double w) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
}

void Foot_Legs(cairo_t* cr, double w, double h, bool facingRight) {
    if (!facingRight) Mirror(cr, w);
    Ellipse_Path(cr, w / 2, h - 5, 13, 4);
    Fill(cr, pal::ink, 0.35);
    for (int s = -1; s <= 1; s += 2) {
        // Both toes point right, which is why facing left needs the mirror. Only the positions
        // follow the box; the offsets of 4 and 6 and the line widths are fixed units.
        cairo_move_to(cr, w / 2 + s * 4, h * 0.2);
        cairo_line_to(cr, w / 2 + s * 6, h - 10);
        cairo_line_to(cr, w / 2 + s * 6 + 4, h - 6);
        Set(cr, pal::ink);
        cairo_set_line_width(cr, 7);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        Set(cr, pal::leather);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void Paint_Horse_Sheet(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        // The first eight cells are four pairs: the even one stands facing right, the odd one
        // gallops facing left. Cell 5 is thus coat 2, mirrored. After them come the walker's legs,
        // cell 8 to the right and any later one to the left.
        if (i < 8) {
            if (i % 2) Mirror(cr, w);
            Horse(cr, w, h, kCoats[i / 2], i % 2 == 1);
        } else {
            Foot_Legs(cr, w, h, i == 8);
        }
    });
}

// The colour of the player that fields a faction block, from the player table.
Rgb Faction_Colour(int baseId) {
    for (int s = 0; s < qv::kNumUnitListScenarios; ++s) {
        for (int p = 1; p < qv::kNumScenarioPlayers; ++p) {
            // A match without a computer player row does not end the search; a later scenario may
            // still supply the colour. The human player's colour is the last resort. The scenario
            // being painted plays no part, so a block looks alike in each atlas.
            if (qv::kScenarioBlockBaseTable[s][p] != baseId) continue;
            for (const qv::SXScenarioComputerPlayerRow& row : qv::kScenarioComputerPlayerTable) {
                if (row.scenario == s && row.player == p) return From(row.color);
            }
        }
    }
    return From(qv::kScenarioHumanPlayer.color);
}

// Returns the first row that claims the cell, or null when none does, which Paint_Build_Icons
// turns into an empty grey frame.
const qv::SXUnitTemplateRow* Template_Of_Build_Cell(int cell) {
    for (const qv::SXUnitTemplateRow& t : qv::kUnitTemplateTable) {
        if (t.buildCell == cell) return &t;
    }
    return nullptr;
}

void Paint_Build_Icons(Sheet& sheet, const qv::CXRectList& cells) {
    Each_Cell(sheet, cells, [&](cairo_t* cr, int i, double w, double h) {
        const qv::SXUnitTemplateRow* t = Template_Of_Build_Cell(i);
        if (!t) {
            Rounded_Rect(cr, 3, 3, w - 6, h - 6, 6);
            Set(cr, pal::grey, 0.8);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            // Hire icons belong to no faction, so the coat is plain felt. With steppe false, each
            // figure here wears the metal helmet and carries the shield.
            const Look look = Look_Of(*t, false, pal::felt);
            if (look.mounted) {
                cairo_save(cr);
                cairo_translate(cr, 4, 26);
                // The clamp keeps the index inside the four coats: texture cell 5 gives coat 2,
                // while 9 would give 4 and is held at 3.
                Horse(cr, 54, 34, kCoats[std::clamp(t->layers[0].textureCell / 2, 0, 3)], false);
                cairo_restore(cr);
                cairo_save(cr);
                cairo_translate(cr, 13, -1);
                Figure(cr, 37, look);
                cairo_restore(cr);
            } else {
                cairo_save(cr);
                cairo_translate(cr, 20, 28);
                // Legs first, so the tunic hides their tops. Both boxes share the centre line x =
                // 31: 20 + 22 / 2 and 8 + 46 / 2.
                Foot_Legs(cr, 22, 32, true);
                cairo_restore(cr);
                cairo_save(cr);
                cairo_translate(cr, 8, 0);
                Figure(cr, 46, look);
                cairo_restore(cr);
            }
        }
    });
}

}  // namespace

// Collects the unit types that belong to the atlas, then draws each one twice and appends a frame
// for each drawing. Existing entries in frames are kept. A negative scenario selects only the
// block in the table's very first place.
void Paint_Unit_Atlas(Sheet& sheet, int scenario, std::vector<AtlasFrame>& frames) {
    std::vector<int> ids;
    for (const qv::SXUnitTypeCatalogueEntry& e : qv::Expand_UnitType_Ids()) {
        const int base = qv::kFactionBlockTable[e.blockIndex].baseId;
        bool inAtlas = scenario < 0 ? base == qv::kScenarioBlockBaseTable[0][0] : false;
        // The scenario test sits in the loop condition so that a negative value never indexes the
        // table. A block fielded by two players still adds its unit once, since the matches are
        // merged into one flag.
        for (int p = 1; scenario >= 0 && p < qv::kNumScenarioPlayers; ++p) {
            inAtlas = inAtlas || qv::kScenarioBlockBaseTable[scenario][p] == base;
        }
        if (inAtlas) ids.push_back(e.id);
    }
    // The sheet must be at least 64 wide; otherwise this is zero and the slot arithmetic divides
    // by it.
    const int columns = sheet.width() / 64;
    int slot = 0;
    for (int id : ids) {
        const qv::SXUnitTemplateRow* t = qv::Get_UnitType_Template(id);
        const qv::SXFactionBlockRow* block = qv::Get_UnitType_Faction_Block(id);
        const Look look = Look_Of(*t, block->shape != qv::UNIT_BLOCK_SHAPE_SETTLED, Faction_Colour(block->baseId));
        // The slot runs on across units, left-facing picture first. With 8 columns the fifth unit
        // takes slots 8 and 9, at (0, 64) and (64, 64).
        for (int right = 0; right < 2; ++right, ++slot) {
            const int x = (slot % columns) * 64, y = (slot / columns) * 64;
            sheet.begin_cell(qv::CXRect(float(x), float(y), 64, 64));
            Figure_Facing(sheet.cr(), 64, look, right == 1);
            sheet.end_cell();
            frames.push_back({qv::Build_UnitType_Frame_Name(id, right == 1), x, y, 64, 64});
        }
    }
}

// Only painters that work from a list of cells are entered here. Paint_Unit_Atlas needs a scenario
// and hands back frames, so it is called directly.
void Register_Unit_Painters(Painters& p) {
    p["unit_horse_sheet_001.png"] = Paint_Horse_Sheet;
    p["unitbuild_icons_P0.png"] = Paint_Build_Icons;
}

}  // namespace gen_art
