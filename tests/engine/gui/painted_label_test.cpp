// Painted rectangles and system static labels: their tiles and glyphs.
#include <gtest/gtest.h>

#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/gui/GXsystemStaticLabel.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXColor3B;
using qv::CXPoint;
using qv::CXRect;
using qv::CXSize;
using qv::GXsystemPaintedRectangle;

// One tile as drawn: its lower left corner and the size of the piece of its cell that it shows.
struct STile {
    float x, y, w, h;
};

// Takes the tiles from first up to but not including last. The sprites are not checked for null,
// so the range must lie within 0 and the tile count.
std::vector<STile> Tiles(const GXsystemPaintedRectangle& rect, int first, int last) {
    std::vector<STile> tiles;
    for (int i = first; i < last; ++i) {
        const stage::Sprite* p = rect.Get_Sprite_From_Index(i);
        const stage::Size size = p->texture_rect().size;
        tiles.push_back({p->position().x, p->position().y, size.width, size.height});
    }
    return tiles;
}

class PaintedRectangleTest : public GUITest {
protected:
    // Cells: 0 fill 40 x 20, 1 horizontal edge 64 x 8, 2 vertical edge 8 x 30.
    void SetUp() override {
        // The base set-up has already set its own sheet; the texture set here takes its place.
        // None of these cells is square, so a mix-up of width and height shows in the numbers.
        GUITest::SetUp();
        Write_Picture("cells.png", 128, 64);
        qv::CXRectList cells;
        cells.Add_Child(CXRect(0, 0, 40, 20));
        cells.Add_Child(CXRect(0, 32, 64, 8));
        cells.Add_Child(CXRect(100, 0, 8, 30));
        qv::CXID texture = -1;
        ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(texture, "cells.png", cells));
        ASSERT_TRUE(GUI().Set_Texture(texture));
    }
    // The result can be null, so the tests assert it before use. The looks name three cells: fill,
    // horizontal edge and vertical edge.
    GXsystemPaintedRectangle* Make(CXSize size, int outline) const {
        return GUI().Create_systemPaintedRectangle(size, {3, 0, 1, 2}, C_Fill, C_Border, outline);
    }
};

TEST_F(PaintedRectangleTest, TilesAndEdges) {
    struct SCase {
        const char* what;
        CXSize size;
        int outline;
        int storedOutline;
        int fillTiles;
        std::vector<STile> someFill;     // the first fill tiles, in order
        std::vector<STile> someOutline;  // the first outline tiles, in order
    };
    // Tiles run left to right, then up, and the last ones are cut: 100 across 40 wide cells gives
    // 40, 40 and 20, and 35 up 20 high cells gives 20 and 15, so 3 x 2 = 6. Edges come in pairs,
    // bottom with top, then left with right: 100 along a 64 wide edge gives 64 and 36. Width 3000
    // would need 75 tiles and height 2000 would need 100 rows, but both stop at 50.
    const std::vector<SCase> cases = {
        {"cut tiles at the right and top", {100, 35}, 0, 0, 6,
         {{0, 0, 40, 20}, {40, 0, 40, 20}, {80, 0, 20, 20}, {0, 20, 40, 15}, {40, 20, 40, 15}, {80, 20, 20, 15}}, {}},
        {"negative outline: fill only", {40, 20}, -3, -3, 1, {{0, 0, 40, 20}}, {}},
        {"outline 9 becomes 6", {40, 20}, 9, 6, 1, {}, {{0, 0, 40, 6}, {0, 14, 40, 6}, {0, 0, 6, 20}, {34, 0, 6, 20}}},
        {"edges cut to the rest", {100, 50}, 2, 2, 9, {},
         {{0, 0, 64, 2}, {0, 48, 64, 2}, {64, 0, 36, 2}, {64, 48, 36, 2}, {0, 0, 2, 30}, {98, 0, 2, 30}, {0, 30, 2, 20}}},
        {"50 tiles per row at most", {3000, 20}, 0, 0, 50, {}, {}},
        {"50 rows at most", {40, 2000}, 0, 0, 50, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GXsystemPaintedRectangle* pRect = Make(c.size, c.outline);
        ASSERT_NE(pRect, nullptr);
        EXPECT_EQ(pRect->Get_Fill_Tile_Count(), c.fillTiles);
        EXPECT_EQ(pRect->Get_Outline_Width(), c.storedOutline);
        // Fill tiles come first and the outline tiles take up the rest, so the fill count is also
        // the index of the first outline tile.
        const int outlineTiles = pRect->Get_Tile_Count() - c.fillTiles;
        if (c.outline < 1) {
            EXPECT_EQ(outlineTiles, 0);
        }
        // Compares only as many tiles as the case lists, so a case may name just the first few or
        // none. The loop stops at the shorter of the two lists, and the size check after it
        // catches tiles that are missing.
        const auto expectTiles = [](const std::vector<STile>& actual, const std::vector<STile>& expected) {
            for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
                EXPECT_EQ(actual[i].x, expected[i].x) << "tile " << i;
                EXPECT_EQ(actual[i].y, expected[i].y) << "tile " << i;
                EXPECT_EQ(actual[i].w, expected[i].w) << "tile " << i;
                EXPECT_EQ(actual[i].h, expected[i].h) << "tile " << i;
            }
            EXPECT_GE(actual.size(), expected.size());
        };
        expectTiles(Tiles(*pRect, 0, c.fillTiles), c.someFill);
        expectTiles(Tiles(*pRect, c.fillTiles, pRect->Get_Tile_Count()), c.someOutline);
        // A new rectangle stays hidden until it is told to show.
        EXPECT_FALSE(pRect->Is_Visible());
    }
}

TEST_F(PaintedRectangleTest, AFillCellShowsFromItsOwnOrigin) {
    const GXsystemPaintedRectangle* pRect = Make({50, 10}, 0);
    ASSERT_NE(pRect, nullptr);
    // The second tile covers what is left of the width, 50 - 40 = 10. It is cut from its cell's
    // own corner at 0, 0, not from where the tile lies in the rectangle.
    const stage::Rect cut = pRect->Get_Sprite_From_Index(1)->texture_rect();
    EXPECT_EQ(cut.origin.x, 0.0f);
    EXPECT_EQ(cut.origin.y, 0.0f);
    EXPECT_EQ(cut.size.width, 10.0f);
    // One below the first index and one past the last both give null.
    EXPECT_EQ(pRect->Get_Sprite_From_Index(-1), nullptr);
    EXPECT_EQ(pRect->Get_Sprite_From_Index(pRect->Get_Tile_Count()), nullptr);
}

TEST_F(PaintedRectangleTest, MovesByTruncatedStepsAndTintsItsTwoParts) {
    GXsystemPaintedRectangle* pRect = Make({100, 35}, 2);
    ASSERT_NE(pRect, nullptr);
    // Tile 2 starts at x 80. The step of 10.7 is cut to 10 and the one of -3.2 to -3, towards
    // zero, which gives 90 and -3.
    pRect->Set_Local_Position({10.7f, -3.2f});
    EXPECT_EQ(pRect->Get_Sprite_From_Index(2)->position(), (stage::Vec2{90, -3}));
    // What is cut is the step from the last position, not the position itself: 11.2 - 10.7 = 0.5
    // becomes 0 and the tile stays at 90, where cutting 11.2 as a whole would put it at 91. The
    // rectangle still reports the exact 11.2.
    pRect->Set_Local_Position({11.2f, -3.2f});  // 0.5 further: no whole step
    EXPECT_EQ(pRect->Get_Sprite_From_Index(2)->position(), (stage::Vec2{90, -3}));
    EXPECT_EQ(pRect->Get_Position().x, 11.2f);

    const CXColor3B green{0, 200, 0};
    const CXColor3B grey{90, 90, 90};
    pRect->Set_FillColor(green);
    pRect->Set_OutlineColor(grey);
    // Divides the two tints: tiles below this index take the fill colour, those from it on the
    // outline colour.
    const int fill = pRect->Get_Fill_Tile_Count();
    for (int i = 0; i < pRect->Get_Tile_Count(); ++i) {
        const stage::Color3 expected = i < fill ? stage::Color3{0, 200, 0} : stage::Color3{90, 90, 90};
        EXPECT_EQ(pRect->Get_Sprite_From_Index(i)->color(), expected) << "tile " << i;
    }
    pRect->_Set_Z_Order(7);
    pRect->Set_Visible(true);
    // The first outline tile is looked at here, to show that z and visibility reach beyond the
    // fill.
    EXPECT_EQ(pRect->Get_Sprite_From_Index(fill)->local_z(), 7);
    EXPECT_TRUE(pRect->Get_Sprite_From_Index(fill)->visible());
}

// Every character of the table, and a few outside it.
TEST(GlyphTable, CensusOfTheCharacters) {
    // 26 capitals, 26 small letters, 10 digits and 14 signs make 76.
    ASSERT_EQ(qv::C_Glyph_Characters.size(), 76u);
    // The ends of each run and all of the signs. The last three characters are not in the table
    // and give 0, the same as 'A', so the result does not tell an unknown character from an A. The
    // final one is above 127 and is negative where char is signed.
    const std::vector<std::pair<char, int>> samples = {
        {'A', 0},  {'Z', 25}, {'a', 26}, {'z', 51}, {'0', 52}, {'9', 61}, {'-', 62}, {'/', 63},
        {'(', 64}, {')', 65}, {'.', 66}, {',', 67}, {':', 68}, {';', 69}, {'%', 70}, {'&', 71},
        {'=', 72}, {'?', 73}, {'!', 74}, {'#', 75}, {'@', 0},  {'+', 0},  {'\xe9', 0},
    };
    for (const auto& [c, index] : samples) EXPECT_EQ(qv::Get_Glyph_Index(c), index) << c;
    // Looks each character up by its own place, which works out only if none stands in the table
    // twice.
    for (int i = 0; i < 76; ++i) EXPECT_EQ(qv::Get_Glyph_Index(qv::C_Glyph_Characters[static_cast<std::size_t>(i)]), i);
}

TEST_F(GUITest, StaticLabelAdvancesAndGlyphs) {
    // Five characters but four glyphs: the space gets no sprite, and '@' is drawn as glyph 0
    // because it is not in the table.
    const qv::GXsystemStaticLabel* pLabel = GUI().Create_systemStaticLabel("Ab 1@");
    ASSERT_NE(pLabel, nullptr);
    // A glyph moves the next one on by its own width and a gap of 1.
    const auto advance = [](int glyph) { return Glyph_Cell(glyph).size.width + 1.0f; };
    ASSERT_EQ(pLabel->Get_Glyph_Count(), 4);
    const float xA = 0;
    const float xb = xA + advance(0);
    // The space adds 6. In numbers: A at 0 and b at 5, both 4 wide, then 1 at 5 + 5 + 6 = 16. That
    // glyph is 6 wide, so the last one stands at 23.
    const float x1 = xb + advance(27) + 6;
    const float xAt = x1 + advance(53);
    const std::vector<std::pair<float, int>> glyphs = {{xA, 0}, {xb, 27}, {x1, 53}, {xAt, 0}};
    for (int i = 0; i < 4; ++i) {
        const stage::Sprite* p = pLabel->Get_Glyph_Sprite(i);
        EXPECT_EQ(p->position().x, glyphs[static_cast<std::size_t>(i)].first) << i;
        // The cell's x tells the glyphs apart here: 0 for A and '@', 24 for b and 40 for 1.
        EXPECT_EQ(p->texture_rect().origin.x, Glyph_Cell(glyphs[static_cast<std::size_t>(i)].second).origin.x) << i;
    }
    // The gap after the last glyph counts too, so the label is 23 + 5 = 28 wide.
    EXPECT_EQ(pLabel->Get_Size().width, xAt + advance(0));
    EXPECT_EQ(pLabel->Get_Size().height, Glyph_Cell(0).size.height);
}

}  // namespace
}  // namespace gui_test
