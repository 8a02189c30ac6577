// What the generated cells show, checked against the tables of the code that
// chooses them: transition fringes and courses toward the sides of their
// sets, flag colours of the player table, faction colours on the figures and
// terrain kinds that read apart.
#include <cmath>

#include "game/QVUnitTypeCatalogue.h"
#include "game/SXScenarioPlayerTable.h"
#include "stage/sprite_frames.h"
#include "tests/tools/content_fixture.h"
#include "worldmap/SXwmTransitionTables.h"

namespace content_test {
namespace {

using qv::CXRect;
using qv::HexSet;

constexpr float kTile = 98.0f;

// A point on the way from the cell's centre to side d's midpoint (fraction 1 = the midpoint).
void Toward_Side(int d, float fraction, float& x, float& y) {
    // Side midpoints as fractions of the cell, clockwise from the top with y growing downward;
    // index d is also the bit tested in a HexSet for that side. For side 1 at fraction 0.9, x is
    // 49 + (85.75 - 49) * 0.9 = 82.1 and y is 49 + (24.5 - 49) * 0.9 = 27.
    static constexpr float kMidX[6] = {0.5f, 0.875f, 0.875f, 0.5f, 0.125f, 0.125f};
    static constexpr float kMidY[6] = {0.0f, 0.25f, 0.75f, 1.0f, 0.75f, 0.25f};
    x = kTile / 2 + (kMidX[d] * kTile - kTile / 2) * fraction;
    y = kTile / 2 + (kMidY[d] * kTile - kTile / 2) * fraction;
}

// The mean colour of a 5 x 5 patch of a cell.
Mean Patch(const stage::Texture& t, const CXRect& cell, float x, float y) {
    // Starting 2 pixels before the point centres the patch on it. At fraction 0.9 the top side's
    // point has y 4.9, so the patch starts at 2.9 and stays in the cell.
    return Mean_Of(t, CXRect(cell.origin.x + x - 2, cell.origin.y + y - 2, 5, 5),
                   [](int, int, const stage::Color4& p) { return p.a > 0; });
}

Mean Colour(double r, double g, double b) { return {r, g, b, 1}; }

// Inside the hexagon (with a margin), in cell pixels.
bool Inside_Hex(int x, int y, float margin) {
    // The half pixel measures from pixel centres. The hexagon has a flat top and bottom: half its
    // width is 49 at mid-height and shrinks to 24.5 at the top edge. With margin 3 the limits are
    // 46 for cy and 46 - cy / 2 for cx.
    const float cx = std::fabs(float(x) + 0.5f - kTile / 2), cy = std::fabs(float(y) + 0.5f - kTile / 2);
    return cy <= kTile / 2 - margin && cx <= kTile / 2 - margin - cy * 0.5f;
}

class CellMeaning : public ContentTest {};

// Each table row gives two cells to check, beach over sea and grass over steppe. A patch counts as
// fringe when it is nearer to the fringe's colour than to the ground's, and a missing fringe fails
// just as a surplus one does.
TEST_F(CellMeaning, CoastAndGroundFringesFaceExactlyTheSidesOfTheirSet) {
    qv::CXRectList cells;
    const stage::Texture* t = Load("worldmap_hex_sheet_001.png", &cells);
    ASSERT_NE(t, nullptr);
    const Mean beach = Colour(222, 204, 150), sea = Colour(40, 84, 140), grass = Colour(104, 150, 70),
               steppe = Colour(190, 170, 108);
    for (const qv::SXwmGroundTransitionRow& row : qv::kGroundTransitionTable) {
        const struct {
            int cell;
            Mean fringe, ground;
        } sheets[] = {{row.coastCell, beach, sea}, {row.groundCell, grass, steppe}};
        for (const auto& s : sheets) {
            const CXRect cell = cells.Get_Child_By_Index(s.cell);
            for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
                float x, y;
                Toward_Side(d, 0.9f, x, y);
                const Mean m = Patch(*t, cell, x, y);
                const bool fringe = Distance(m, s.fringe) < Distance(m, s.ground);
                EXPECT_EQ(fringe, (row.sets[0] & (1u << d)) != 0) << "cell " << s.cell << " side " << d;
            }
        }
    }
}

TEST_F(CellMeaning, RiversMouthsRoadsAndBridgesMeetTheSidesOfTheirTables) {
    qv::CXRectList lines, forests;
    const stage::Texture* t = Load("worldmap_hex_sheet_002.png", &lines);
    const stage::Texture* f = Load("worldmap_hex_sheet_004.png", &forests);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(f, nullptr);
    // Joins the sets of all rows that name the cell, since one cell may serve several rows; a cell
    // that no row names gets the fallback.
    auto sides_of = [](int cell, auto rows, int count, HexSet fallback) {
        HexSet sides = 0;
        for (int i = 0; i < count; ++i) {
            if (rows[i].cell == cell) sides |= rows[i].set;
        }
        return sides ? sides : fallback;
    };
    // River cells 0 to 11 take their sides from the river table, or the straight course where it
    // does not name them. Cells 12 and 13, the straight road and the road rows follow, all drawn
    // on the same sheet.
    std::vector<std::pair<int, HexSet>> cases;
    for (int cell = 0; cell <= 11; ++cell) {
        cases.push_back({cell, sides_of(cell, qv::kRiverTable, qv::kNumRiverRows, qv::kRiverStraightSides)});
    }
    cases.push_back({12, qv::kRiverMouthDefaultSides});
    cases.push_back({13, qv::HEXSET_NE});
    cases.push_back({qv::kRoadStraightCell, qv::kRoadStraightSides});
    for (const qv::SXwmRoadRow& row : qv::kRoadTable) cases.push_back({row.cell, row.sets[0]});
    for (const auto& [cell, sides] : cases) {
        const CXRect r = lines.Get_Child_By_Index(cell);
        for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
            float x, y;
            Toward_Side(d, 0.95f, x, y);
            // A single pixel is read here, not a patch. At 0.95 of the way to the top side y is
            // 2.45, which truncates to row 2, still inside the cell. Alpha above 200 must occur on
            // the table's sides and on no other.
            const stage::Color4 p = t->pixel_at(int(r.origin.x + x), int(r.origin.y + y));
            EXPECT_EQ(p.a > 200, (sides & (1u << d)) != 0) << "layer-2 cell " << cell << " side " << d;
        }
    }
    // A bridge's deck lies along its road's axis over the river.
    const std::pair<int, HexSet> bridges[] = {{qv::kBridgeDefaultCell, qv::kBridgeDefaultSides},
                                              {qv::kBridgeTable[0].cell, qv::kBridgeTable[0].set},
                                              {qv::kBridgeTable[1].cell, qv::kBridgeTable[1].set}};
    // Halfway out, the top point is 24.5 pixels from the centre, so this proves the deck's
    // direction and not that it reaches the cell's edge.
    for (const auto& [cell, sides] : bridges) {
        const CXRect r = forests.Get_Child_By_Index(cell);
        for (int d = 0; d < qv::C_Numof_HexDirs; ++d) {
            float x, y;
            Toward_Side(d, 0.5f, x, y);
            const stage::Color4 p = f->pixel_at(int(r.origin.x + x), int(r.origin.y + y));
            EXPECT_EQ(p.a > 200, (sides & (1u << d)) != 0) << "bridge " << cell << " side " << d;
        }
    }
}

TEST_F(CellMeaning, EachFlagCellHasTheColourOfEveryPlayerRowNamingIt) {
    qv::CXRectList cells;
    const stage::Texture* t = Load("player_flag_001.png", &cells);
    ASSERT_NE(t, nullptr);
    std::vector<std::pair<int, qv::SXContentColor>> named = {
        {qv::kScenarioHumanPlayer.flagCell, qv::kScenarioHumanPlayer.color}};
    for (const qv::SXScenarioComputerPlayerRow& row : qv::kScenarioComputerPlayerTable) {
        named.push_back({row.flagCell, row.color});
    }
    // Rows may name the same cell: it is then tested once for each of them and has to match each
    // colour.
    for (const auto& [cell, colour] : named) {
        const CXRect r = cells.Get_Child_By_Index(cell);
        const Mean opaque = Opaque_Mean(*t, r);
        const Mean field = Mean_Of(*t, r, [&, c = colour](int, int, const stage::Color4& p) {
            return p.a > 200 && std::abs(p.r - c.r) <= 24 && std::abs(p.g - c.g) <= 24 && std::abs(p.b - c.b) <= 24;
        });
        const Mean ink = Mean_Of(*t, r, [](int, int, const stage::Color4& p) { return p.a > 200 && p.r < 60 && p.g < 60; });
        // Doubling the count asks for at least half of the opaque pixels without a division:
        // against 600 opaque pixels, 300 field pixels pass and 299 do not.
        EXPECT_GE(field.count * 2, opaque.count) << "flag cell " << cell;
        EXPECT_GT(ink.count, 0) << "flag cell " << cell << " has no outline";
    }
}

// The colour of the player fielding a faction block.
qv::SXContentColor Fielding_Colour(int baseId) {
    // The first computer row whose scenario and player lead to this base decides, so a block
    // fielded in several scenarios takes the colour of its first row. A block that no row leads to
    // is taken for the human's.
    for (const qv::SXScenarioComputerPlayerRow& row : qv::kScenarioComputerPlayerTable) {
        if (qv::kScenarioBlockBaseTable[row.scenario][row.player] == baseId) return row.color;
    }
    return qv::kScenarioHumanPlayer.color;
}

TEST_F(CellMeaning, FiguresCarryTheirFactionsColourAndAnInkOutline) {
    // Frames are looked up by name below, so the atlases have to be added before the first lookup.
    for (const qv::SXAppAtlasRow& atlas : qv::kAppAtlasTable) ASSERT_TRUE(stage::sprite_frames().add_atlas(atlas.pPlist));
    for (const qv::SXUnitTypeCatalogueEntry& e : qv::Expand_UnitType_Ids()) {
        const qv::SXContentColor c = Fielding_Colour(qv::kFactionBlockTable[e.blockIndex].baseId);
        for (bool right : {false, true}) {
            const stage::SpriteFrame* frame = stage::sprite_frames().frame(qv::Build_UnitType_Frame_Name(e.id, right));
            ASSERT_NE(frame, nullptr);
            const CXRect r(frame->rect.origin.x, frame->rect.origin.y, frame->rect.size.width, frame->rect.size.height);
            const stage::Texture& t = *frame->texture;
            const Mean opaque = Opaque_Mean(t, r);
            const Mean faction = Mean_Of(t, r, [&](int, int, const stage::Color4& p) {
                return p.a > 200 && std::abs(p.r - c.r) <= 24 && std::abs(p.g - c.g) <= 24 && std::abs(p.b - c.b) <= 24;
            });
            const Mean ink = Mean_Of(t, r, [](int, int, const stage::Color4& p) { return p.a > 200 && p.r < 50 && p.g < 50; });
            // At least a quarter of the figure must be in its faction's colour and a tenth in ink:
            // 1000 opaque pixels need 250 and 100.
            EXPECT_GE(faction.count * 4, opaque.count) << e.id;
            EXPECT_GE(ink.count * 10, opaque.count) << e.id << " needs its outline";
        }
    }
}

TEST_F(CellMeaning, TerrainKindsReadApartInAndOutOfVision) {
    qv::CXRectList ground;
    const stage::Texture* t = Load("worldmap_hex_sheet_001.png", &ground);
    ASSERT_NE(t, nullptr);
    // Averages the cells' means with equal weight; the margin of 3 keeps the hexagon's outermost
    // pixels out of them.
    auto mean_of_cells = [&](std::initializer_list<int> list) {
        Mean sum;
        for (int cell : list) {
            const Mean m = Mean_Of(*t, ground.Get_Child_By_Index(cell),
                                   [](int x, int y, const stage::Color4&) { return Inside_Hex(x, y, 3); });
            sum.r += m.r / list.size();
            sum.g += m.g / list.size();
            sum.b += m.b / list.size();
        }
        return sum;
    };
    // The order must match the names below, and the feature checks rely on grass being index 1 and
    // steppe index 2.
    const Mean kinds[] = {mean_of_cells({1, 2, 3}), mean_of_cells({0, 4, 5, 6, 7}), mean_of_cells({8, 9, 10, 11}),
                          mean_of_cells({18, 19}), mean_of_cells({12, 13})};
    const char* names[] = {"sea", "grass", "steppe", "hill", "swamp"};
    // Scales each channel by its own factor; a grey of 150 becomes about 111, 116, 134.
    // Differences shrink too, a red one of 40 to 29.5, which is why tinted pairs need a distance
    // of 30 and untinted ones 40.
    auto tinted = [](const Mean& m) { return Mean{m.r * 188 / 255, m.g * 198 / 255, m.b * 228 / 255, 1}; };
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            EXPECT_GE(Distance(kinds[a], kinds[b]), 40) << names[a] << " / " << names[b];
            EXPECT_GE(Distance(tinted(kinds[a]), tinted(kinds[b])), 30) << names[a] << " / " << names[b] << " tinted";
        }
    }
    // Features against the grounds they lie on.
    struct Feature {
        const char* file;
        std::vector<int> cells;
    };
    std::vector<int> forestCells;
    // Cells 20 to 22 have an entry of their own below, which leaves 0 to 19, 23 and 24 here.
    for (int i = 0; i < 25; ++i) {
        if (i < 20 || i > 22) forestCells.push_back(i);
    }
    const Feature features[] = {{"worldmap_hex_sheet_002.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                {"worldmap_hex_sheet_002.png", {15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
                                {"worldmap_hex_sheet_004.png", {20, 21, 22}},
                                {"worldmap_hex_sheet_003.png", {0, 1, 2, 3, 4, 5, 6, 7}},
                                {"worldmap_hex_sheet_004.png", forestCells}};
    for (const Feature& f : features) {
        qv::CXRectList cells;
        const stage::Texture* sheet = Load(f.file, &cells);
        ASSERT_NE(sheet, nullptr);
        for (int cell : f.cells) {
            const Mean m = Opaque_Mean(*sheet, cells.Get_Child_By_Index(cell));
            EXPECT_GE(Distance(m, kinds[1]), 40) << f.file << " cell " << cell << " on grass";
            EXPECT_GE(Distance(m, kinds[2]), 40) << f.file << " cell " << cell << " on steppe";
        }
    }
}

}  // namespace
}  // namespace content_test
