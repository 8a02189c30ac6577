// The media table and its cell lists against the counts and rules the
// pictures are drawn for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/QVAppCellLists.h"
#include "app/SXAppMediaTable.h"
#include "game/SXFactionBlockTable.h"

namespace qv {
namespace {

// Compares the application's media tables with fixed counts, sample cells and file names. Texture
// looks up a row by its id, Build_Texture_RectList turns that row into its list of cells, and
// Expect_Rect compares single cells of the list. The last test leaves the cells aside: it looks
// for repeated file names across all the tables and works out the frame count of each atlas from
// the faction block tables.
const SXAppTextureRow& Texture(const std::string& id) {
    for (const SXAppTextureRow& row : kAppTextureTable) {
        if (id == row.pIdName) return row;
    }
    ADD_FAILURE() << "no texture " << id;
    // An unknown id has already failed the test. The first row is returned only so that the
    // reference is valid and the caller can go on.
    return kAppTextureTable[0];
}

// Exact comparison of floats works here because the expected positions and sizes are whole
// numbers.
void Expect_Rect(const CXRectList& list, int index, float x, float y, float w, float h) {
    const CXRect r = list.Get_Child_By_Index(index);
    EXPECT_EQ(r.origin.x, x) << index;
    EXPECT_EQ(r.origin.y, y) << index;
    EXPECT_EQ(r.size.width, w) << index;
    EXPECT_EQ(r.size.height, h) << index;
}

TEST(AppMediaTable, CellCountsOfEveryCutTexture) {
    const struct {
        const char* id;
        int cells;
    } cases[] = {
        {"IDTexture_GuiSheet_01", 52},          {"IDTexture_overviewmap_sheet_001", 6},
        {"IDTexture_overviewmap_info_sheet_001", 12}, {"IDTexture_playerAvatar", 25},
        {"IDTexture_icon_sheet_001", 13},       {"IDTexture_icon_sheet_003", 5},
        {"IDTexture_moveicon_001", 3},          {"IDTexture_tileMarker_001", 3},
        {"IDTexture_buildUNITback_sheet_001", 3}, {"IDTexture_worldmap_HEX_sheet_001", 100},
        {"IDTexture_worldmap_HEX_sheet_002", 25}, {"IDTexture_worldmap_HEX_sheet_003", 8},
        {"IDTexture_worldmap_HEX_sheet_004", 25}, {"IDTexture_CITY_sheet_001", 32},
        {"IDTexture_UNIT_Horse_sheet_i0", 10},  {"IDTexture_UNIT_BuildIcon_sheet_i0", 16},
        {"IDTexture_GOBJINFO_sheet_001", 51},   {"IDTexture_PLAYERFLAG_sheet_001", 16},
        {"IDTexture_PLAYERSYMBOL_sheet_001", 25}, {"IDTexture_Diplomatic_Status_001", 2},
        {"IDTexture_tutortip_sheet_001", 6},    {"IDTexture_FontNumbers_System12", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(Build_Texture_RectList(Texture(c.id)).Get_Count(), c.cells) << c.id;
    // Counts the rows that have a cell rule, each adding 0 or 1. A texture that gains a rule
    // without an entry in the list above makes the totals differ.
    int cut = 0;
    for (const SXAppTextureRow& row : kAppTextureTable) cut += row.cellRule != E_APP_CELLS_NONE;
    EXPECT_EQ(cut, static_cast<int>(std::size(cases)));
}

TEST(AppMediaTable, EveryCellLiesInsideItsPicture) {
    for (const SXAppTextureRow& row : kAppTextureTable) {
        const CXRectList list = Build_Texture_RectList(row);
        // A picture with an empty cell list passes without a check; the counts in the test above
        // cover missing cells.
        for (int i = 0; i < list.Get_Count(); ++i) {
            const CXRect r = list.Get_Child_By_Index(i);
            EXPECT_GE(r.origin.x, 0.0f) << row.pFile << " " << i;
            EXPECT_GE(r.origin.y, 0.0f) << row.pFile << " " << i;
            EXPECT_GT(r.size.width, 0.0f) << row.pFile << " " << i;
            // The right and lower edges may touch the border of the picture, so equality is
            // allowed.
            EXPECT_LE(r.getMaxX(), static_cast<float>(row.width)) << row.pFile << " " << i;
            EXPECT_LE(r.getMaxY(), static_cast<float>(row.height)) << row.pFile << " " << i;
        }
    }
    CXRectList font;
    // The font cells are filled by a function of their own and not through a texture row, so they
    // are checked separately, here against a width of 512.
    Fill_GUI_Font_RectList(font);
    ASSERT_EQ(font.Get_Count(), kNumGuiFontCells);
    for (int i = 0; i < font.Get_Count(); ++i) EXPECT_LE(font.Get_Child_By_Index(i).getMaxX(), 512.0f) << i;
}

TEST(AppMediaTable, GridRuleAndFixedRules) {
    CXRectList symbols;
    // 256 divided by 51 gives five whole cells in a row with one pixel left over. Cell 6 is
    // therefore column 1 of row 1, at (51, 51), and cell 24 is column 4 of row 4, at 4 * 51 = 204.
    Build_Texture_Grid_RectList(symbols, 0, 256, 256, 51, 51);
    Expect_Rect(symbols, 0, 0, 0, 51, 51);
    Expect_Rect(symbols, 6, 51, 51, 51, 51);
    Expect_Rect(symbols, 24, 204, 204, 51, 51);
    CXRectList hexes = Build_Texture_RectList(Texture("IDTexture_worldmap_HEX_sheet_003"));
    Expect_Rect(hexes, 5, 130, 130, 124, 124);

    // The cells of this sheet differ in size, from 42 by 52 to 100 by 90, so they come from a
    // fixed list and cannot be calculated from an index.
    const CXRectList city = Build_Texture_RectList(Texture("IDTexture_CITY_sheet_001"));
    Expect_Rect(city, 7, 205, 73, 100, 70);
    Expect_Rect(city, 24, 409, 329, 100, 90);
    Expect_Rect(city, 30, 221, 421, 42, 52);
    Expect_Rect(city, 31, 265, 421, 100, 90);
    const CXRectList info = Build_Texture_RectList(Texture("IDTexture_GOBJINFO_sheet_001"));
    Expect_Rect(info, 10, 130, 12, 30, 7);
    Expect_Rect(info, 25, 200, 30, 20, 24);
    Expect_Rect(info, 45, 167, 104, 53, 10);
    Expect_Rect(info, 50, 230, 94, 20, 30);
    const CXRectList icons = Build_Texture_RectList(Texture("IDTexture_icon_sheet_001"));
    Expect_Rect(icons, 4, 4, 132, 206, 26);
    Expect_Rect(icons, 12, 172, 164, 55, 19);
    CXRectList font;
    Fill_GUI_Font_RectList(font);
    // Worked out, cell 75 starts at (351, 445).
    Expect_Rect(font, 75, 241 + 22 * 5, 291 + 22 * 7, 11, 18);

    // Filling a fixed list again gives the same list; the font list grows.
    CXRectList again = city;
    Fill_Fixed_RectList(again, E_APP_FIXED_CITY_SHEET_001);
    EXPECT_EQ(again.Get_Count(), 32);
    // A caller that wants one set of font cells has to pass in an empty list.
    Fill_GUI_Font_RectList(font);
    EXPECT_EQ(font.Get_Count(), 2 * kNumGuiFontCells);
}

TEST(AppMediaTable, BareNamesAreUniqueAndAtlasesHoldTheirFactions) {
    // One set serves all the tables, so a sound that shares its name with a picture is reported
    // too.
    std::set<std::string> names;
    int files = 0;
    auto add = [&](const char* name) {
        // Counted before the insertion, so a repeated name still adds to the total and is reported
        // only as a duplicate.
        ++files;
        EXPECT_TRUE(names.insert(name).second) << name;
    };
    for (const SXAppTextureRow& row : kAppTextureTable) add(row.pFile);
    for (const SXAppAtlasRow& row : kAppAtlasTable) {
        add(row.pPlist);
        add(row.pPicture);
    }
    for (const SXAppPictureRow& row : kAppNamedPictureTable) add(row.pFile);
    for (const SXAppFontRow& row : kAppFontTable) add(row.pFile);
    for (const SXAppSoundRow& row : kAppSoundTable) add(row.pFile);
    // An atlas brings two files, its plist and its picture, and so counts twice.
    EXPECT_EQ(files, kNumAppTextures + 2 * kNumAppAtlases + kNumAppNamedPictures + kNumAppFonts + kNumAppSounds);
    EXPECT_EQ(kNumAppTextures, 39);
    EXPECT_EQ(kNumAppSounds, 27);

    for (const SXAppAtlasRow& atlas : kAppAtlasTable) {
        int ids = 0;
        // A negative scenario marks an atlas that is tied to no scenario; it holds one block of
        // the first faction shape.
        if (atlas.scenario < 0) {
            ids = kUnitBlockShapeTable[UNIT_BLOCK_SHAPE_FIRST_FACTION].numIds;
        } else {
            // Starts at 1, so player 0 adds nothing to a scenario's atlas.
            for (int player = 1; player < kNumScenarioPlayers; ++player) {
                const int base = kScenarioBlockBaseTable[atlas.scenario][player];
                for (const SXFactionBlockRow& block : kFactionBlockTable) {
                    // A player's base id selects the block, and the block's shape says how many
                    // ids it covers.
                    if (block.baseId == base) ids += kUnitBlockShapeTable[block.shape].numIds;
                }
            }
        }
        // Each id needs two frames, so blocks with 30 ids together require an atlas of 60.
        EXPECT_EQ(2 * ids, atlas.numFrames) << atlas.pPlist;
    }
}

}  // namespace
}  // namespace qv
