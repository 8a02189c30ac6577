// The 23 tutorial pages as the tip window shows them: every paragraph's text and height, the
// joined pairs, and the pictures each page draws.
#include <gtest/gtest.h>

#include <string>

#include "app/CXTutorTipSystem.h"
#include "app/SXTutorTipPageTable.h"

namespace {

using qv::kTutorTipPageTable;
using qv::kTutorTipPictureTable;

// One page's expected content: two paragraphs, each with its y and its full text. A paragraph that
// the page table keeps in two parts stands here as one string, because the test compares the
// joined result and not the parts.
struct SExpectedPage {
    // Both y values are compared as exact integers with the y of the table's paragraph. They don't
    // depend on the text, so a reworded paragraph may need a new y as well.
    int firstY;
    const char* pFirst;
    int secondY;
    const char* pSecond;
};

// The position in this array is the page index, so rows must stay in page order. The compiler
// rejects a row too many but fills a missing one with zeros and null texts, so a new page needs
// its row here too. The texts are compared character by character: the trailing space after "you
// conquer the province. " on page 3, the unspaced "bar.It" on page 13 and the "\n" breaks on page
// 11 all count.
const SExpectedPage kExpected[qv::kNumTutorTipPages] = {
    {296, "You can declare war on other players in the diplomacy window. To open this window, tap the following button on the far left menu.",
     120, "When you activate a player in the list in the diplomacy window that players provinces start to flash slowly on the minimap."},
    {296, "You can only attack units and settlements of players you are at war with. But do not declare war if you don't feel powerful enough.",
     120, "Other players might declare war on you when you least want them to."},
    {296, "This is one of the tutorial pages. You can read all of them at once if you want to. Then tap the 'Read all pages' button below.",
     120, "The pages can be read when ever you like. Enter the settings menu by tapping the settings button in the far left menu. Then tap the 'Read all tutorial pages' button."},
    {348, "You have 70 provinces to conquer. Each province has a border shown on the map.",
     120, "Provinces have a settlement in its center and it is guarded by a garrison unit. When you destroy that unit you conquer the province. "},
    {348, "To win a scenario you must control 60 of the 70 provinces on the map.",
     120, "On the minimap in the far right corner you can see who controls the provinces. Each player has its own color."},
    {322, "There are 6 players in each scenario. Each player has its own color and a specific faction icon.",
     140, "The faction icons above are for the players in scenario 1."},
    {322, "At the start of each turn you get additional gold. For every province you control you get more gold.",
     120, "You also get gold when you conquer enemy settlements. Gold is used to heal damaged units and to buy new ones for your mighty army."},
    {322, "You can build units in your settlements by tapping on them. Tap the button 'Hire New Unit' in the new pop up window.",
     120, "To build a unit you need enough gold to pay for it."},
    {322, "If the green unit icon below is shown, your unit can still be moved during this turn.",
     120, "If the blue unit icon above is shown, your unit can still attack during this turn."},
    {322, "When an active unit can be healed, a button appears in the top right corner of the screen.",
     120, "When you tap this button, the unit healing window will be shown. A unit can not be healed if it is adjacent to an enemy unit (garrisons excluded)."},
    {348, "Garrison units are built automatically for you.",
     120, "You can not move garrison units out of the settlements. They are stationed there until they die."},
    {348, "There are fighting bonuses for certain\nunit types against other units:",
     120, "Cavalry against Swordsmen\nPikemen against Cavalry\nSwordsmen against Pikemen"},
    {322, "Archers are weak in close combat, but they can shoot from a distance of two tiles. Ranged attack.",
     120, "Attack enemies with archers first. This will weaken the enemy, before it is attacked by your other units."},
    {296, "The experience bar, for the active unit, is shown on the bottom screen bar.It marks, in yellow, how close the unit is to reach the next experience level.",
     120, "A unit gains experience when fighting. When enough experience has been gained the unit will reach a higher level."},
    {322, "Level 1 experience will increase both the attack and defence values of the unit by 1. Level 2 by 2.",
     120, "Each unit has an icon in its top left/right corner showing its current experience level. One gold star icon means level 1."},
    {348, "Garrison units inside a settlement will have a positive defence bonus.",
     120, "These units will be harder to defeat than units out in the field."},
    {348, "A unit standing on a river tile gets a negative bonus when fighting.",
     120, "Using bridges is the best way to cross rivers. Moving will then go much faster."},
    {348, "Fighting when standing on tiles with hills or forrest will give a positive bonus.",
     120, "Moving on hill and forrest tiles are more costly which make units move slower."},
    {322, "You should use the 'Next Unit' button to activate units that can still move or attack during the current turn.",
     120, "It is located to the far left bottom of the screen. Tapping it makes sure that you do not forget to move some of you units."},
    {348, "You should try to attack your enemies at several locations at the same time.",
     120, "Moving all your units in a big crowd is not optimal. Try to spread out in groups."},
    {322, "It is usually best to use all units in offensives. Standing guard with your units is not optimal.",
     120, "Try to attack 2 or 3 enemy provinces at the same time. The faster you play the higher you get on the leaderboard."},
    {322, "There are many achievements in the game that you can unlock if you play well.",
     120, "You need to sign in to the game services to view and send scores and achievements."},
    {322, "There also are online leaderboards where you can compare your gameplay scores against other players.",
     120, "You need to sign in to the game services to view and send scores and achievements."},
};

// Pictures per page, counted from the page list (page 21's extra label included).
constexpr int kExpectedPictureCounts[qv::kNumTutorTipPages] = {2, 3, 0, 1, 1, 6, 1, 5, 3, 2, 4, 3,
                                                               3, 1, 2, 4, 5, 3, 2, 3, 3, 3, 1};

// Hands both parts to the joining function unchanged, so the tests see the text as that function
// builds it. The result is a std::string, which makes a comparison with a literal one of
// characters and not of addresses.
std::string Paragraph(const qv::SXTutorTipParagraph& p) {
    return qv::Get_TutorTip_Paragraph_Text(p.pText, p.pJoined).Get_Std_String();
}

// Uses EXPECT throughout, so one run reports every page that differs, and the streamed page number
// tells which row to look at.
TEST(TutorTipPages, EveryParagraphReadsAsWritten) {
    for (int page = 0; page < qv::kNumTutorTipPages; ++page) {
        const qv::SXTutorTipPageRow& row = kTutorTipPageTable[page];
        // The y is checked apart from the text, so a moved paragraph and a reworded one fail on
        // different lines.
        EXPECT_EQ(row.first.y, kExpected[page].firstY) << "page " << page;
        EXPECT_EQ(Paragraph(row.first), kExpected[page].pFirst) << "page " << page;
        EXPECT_EQ(row.second.y, kExpected[page].secondY) << "page " << page;
        EXPECT_EQ(Paragraph(row.second), kExpected[page].pSecond) << "page " << page;
    }
}

// Looks at the raw parts first and at the joined text afterwards. That way a failure tells whether
// a part gained a space of its own or the joining put one in.
TEST(TutorTipPages, JoinedPairsHaveNothingBetweenThem) {
    const qv::SXTutorTipParagraph& first13 = kTutorTipPageTable[13].first;
    // Has to stop the test on null, because building a std::string from a null pointer further
    // down is undefined behaviour.
    ASSERT_NE(first13.pJoined, nullptr);
    // The first part ends in the full stop itself and the second starts with the letter itself, so
    // neither brings a space. The joined text must then read "bar.It marks".
    EXPECT_EQ(std::string(first13.pText).back(), '.');
    EXPECT_EQ(std::string(first13.pJoined).front(), 'I');
    EXPECT_NE(Paragraph(first13).find("bar.It marks"), std::string::npos);
    // The pairs that carry their own space keep exactly one.
    EXPECT_NE(Paragraph(kTutorTipPageTable[1].first).find("with. But"), std::string::npos);
    EXPECT_NE(Paragraph(kTutorTipPageTable[2].second).find("the settings"), std::string::npos);
}

// Checks that the pages cut the picture table into back-to-back ranges without gaps or overlaps.
// Page 0 takes rows 0 and 1, page 1 takes rows 2 to 4, page 2 takes none, and page 3 starts at row
// 5. Inserting a picture row therefore shifts firstPicture of every later page.
TEST(TutorTipPages, PicturesBelongToTheirPagesInOrder) {
    int next = 0;
    for (int page = 0; page < qv::kNumTutorTipPages; ++page) {
        const qv::SXTutorTipPageRow& row = kTutorTipPageTable[page];
        // Holds for a page without pictures as well: page 2 must carry 5, the same start as page
        // 3, although it draws nothing.
        EXPECT_EQ(row.firstPicture, next) << "page " << page;
        EXPECT_EQ(row.numPictures, kExpectedPictureCounts[page]) << "page " << page;
        // Each picture row also names its page. This loop checks that link from the other side, so
        // a row moved into a neighbour's range is caught even when the counts still add up.
        for (int i = row.firstPicture; i < row.firstPicture + row.numPictures; ++i) {
            EXPECT_EQ(kTutorTipPictureTable[i].page, page) << "picture " << i;
        }
        // Advances by the table's own count and not by the expected one, so a single wrong count
        // doesn't make the start of every later page fail too.
        next += row.numPictures;
    }
    // The counts add up to 61, which must be the size of the picture table. Rows left over after
    // the last page would belong to no page's range.
    EXPECT_EQ(next, qv::kNumTutorTipPictures);
}

// The expected columns of one picture row, found by its index in the whole picture table and not
// by its place within a page. Inserting or removing a row means renumbering the cases after it.
struct SPictureCase {
    int index;
    qv::E_TIP_PICTURE_KIND kind;
    const char* pName;
    // Selects a cell of a sheet. The cases for atlas frames and whole files have no cell to select
    // and expect 0.
    int cell;
    float x, y, scale;
    int z;
};

TEST(TutorTipPages, PicturesKeepSheetCellPlaceScaleAndZ) {
    // Rows where a fault would show: stacked cells, shared scales, atlas frames, whole pictures.
    const SPictureCase cases[] = {
        {1, qv::E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 3, 226, 250, 1.0f, 1},
        {4, qv::E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 3, 280, 196, 1.25f, 0},
        {12, qv::E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 5, 385, 230, 1.0f, 0},
        {13, qv::E_TIP_PICTURE_FILE, "goldIcon_001.png", 0, 220, 240, 1.6f, 0},
        {17, qv::E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 7, 290, 210, 1.2f, 0},
        {19, qv::E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 11, 110, 230, 1.4f, 0},
        {20, qv::E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 12, 190, 230, 1.4f, 0},
        {25, qv::E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 10, 280, 220, 0.9f, 1},
        {27, qv::E_TIP_PICTURE_ATLAS_FRAME, "tolvadin_1_a.png", 0, 120, 230, 1.0f, 3},
        {33, qv::E_TIP_PICTURE_ATLAS_FRAME, "ghurid_0_a.png", 0, 280, 220, 1.0f, 2},
        {34, qv::E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 41, 200, 230, 2.0f, 0},
        {42, qv::E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_002.png", 0, 120, 200, 1.0f, 0},
        {44, qv::E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_002.png", 0, 280, 200, 1.0f, 1},
        {45, qv::E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_004.png", 22, 280, 200, 1.0f, 1},
        {48, qv::E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_004.png", 7, 280, 200, 1.0f, 1},
        {49, qv::E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 1, 180, 220, 1.1f, 0},
        {50, qv::E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 28, 194, 240, 1.1f, 1},
        {58, qv::E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 51, 162, 240, 1.0f, 1},
        {60, qv::E_TIP_PICTURE_FILE, "lead_03.png", 0, 180, 186, 1.0f, 0},
    };
    // Every message carries the table index, since several cases share a sheet name and the name
    // alone wouldn't tell them apart.
    for (const SPictureCase& c : cases) {
        const qv::SXTutorTipPictureRow& row = kTutorTipPictureTable[c.index];
        EXPECT_EQ(row.kind, c.kind) << "picture " << c.index;
        // Compares characters. EXPECT_EQ on two const char pointers would compare addresses, which
        // may differ for equal literals.
        EXPECT_STREQ(row.pName, c.pName) << "picture " << c.index;
        // Rows 44 and 45 share the place (280, 200), the scale and z 1, so only the sheet name and
        // the cell tell them apart.
        EXPECT_EQ(row.cell, c.cell) << "picture " << c.index;
        EXPECT_FLOAT_EQ(row.position.x, c.x) << "picture " << c.index;
        EXPECT_FLOAT_EQ(row.position.y, c.y) << "picture " << c.index;
        // Scales such as 1.6 and 0.9 have no exact float form, so the comparison allows a few
        // units in the last place.
        EXPECT_FLOAT_EQ(row.scale, c.scale) << "picture " << c.index;
        EXPECT_EQ(row.z, c.z) << "picture " << c.index;
    }
}

// Row 59 is the last of page 21's three rows, 57 to 59. It is a label, which uses the picture row
// differently: pName holds the text to show instead of an image name, and the colour matters.
TEST(TutorTipPages, PageTwentyOneHasItsThirdLabel) {
    const qv::SXTutorTipPictureRow& label = kTutorTipPictureTable[59];
    EXPECT_EQ(label.page, 21);
    EXPECT_EQ(label.kind, qv::E_TIP_PICTURE_LABEL);
    EXPECT_STREQ(label.pName, "Online\nAchievements");
    EXPECT_FLOAT_EQ(label.position.x, 210.0f);
    EXPECT_FLOAT_EQ(label.position.y, 246.0f);
    EXPECT_FLOAT_EQ(label.scale, 0.88f);
    EXPECT_EQ(label.z, 1);
    // The colour is checked just here, because the sampled picture cases have no colour column.
    EXPECT_EQ(label.color, qv::CXColor3B(225, 255, 140));
}

}  // namespace
