/*
 * Holds the tutorial as two linked tables: a page row carries its texts and a range of rows in the
 * picture table, and each picture row names its page in return. To show a page, a reader takes the
 * row by page number, places both paragraphs, then walks numPictures rows from firstPicture and
 * reads each by its kind. The ranges follow one another without gaps, so adding or removing a
 * picture shifts the start of every later page. Sheets and whole pictures are named by file, and
 * those names, like the font's, have to match the rows of the app's media table.
 */
#pragma once
// The 23 tutorial pages: two paragraphs each at their heights in the tip window, and the pictures
// (cells of texture sheets, whole pictures, unit atlas frames and one extra label) in drawing order.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"

namespace qv {

// Pages are numbered 0 to 22, which is the number in the comment after each row and in the page
// field of the pictures. Inserting a page in the middle means renumbering the pictures of all
// later pages.
inline constexpr int kNumTutorTipPages = 23;
inline constexpr float C_TutorTip_Paragraph_X = 20.0f;
// With the left edge at 20, a paragraph reaches x 480. Texts were broken by hand only on page 11,
// so a narrower width gives the others more lines and can push them into the pictures between the
// paragraphs.
inline constexpr float C_TutorTip_Paragraph_Width = 460.0f;
// Must equal the pFile of a font row in the media table, here that of IDFont_01 with line height
// 26. The first paragraphs' heights, 296, 322 and 348, are also 26 apart, so another font size
// calls for new heights.
inline constexpr const char* C_TutorTip_Font = "verdana-26-o1.fnt";

// Decides how pName is read and whether cell matters. Only a sheet cell uses cell; the rows of the
// other three kinds leave it at 0.
enum E_TIP_PICTURE_KIND : int {
    E_TIP_PICTURE_SHEET_CELL = 0,   // pName: the sheet's file
    E_TIP_PICTURE_FILE = 1,         // pName: the picture file, shown whole
    // The name is a key inside an atlas, not a file on disk, although it ends in .png. It is found
    // only while an atlas holding that frame is loaded.
    E_TIP_PICTURE_ATLAS_FRAME = 2,  // pName: the frame of the unit atlases
    E_TIP_PICTURE_LABEL = 3,        // pName: the text, centred, in the paragraphs' font
};

// A paragraph shows its text and, when there is one, the joined text right after it.
struct SXTutorTipParagraph {
    // Heights grow upwards. Page 8 shows it: the paragraph at 322 speaks of the icon below, the
    // one at 120 of the icon above, and the icons stand at 210 and 230. The four pages with the
    // longest first paragraphs start at 296, the lowest of the three heights in use.
    int y;
    const char* pText;
    // Null when the paragraph is a single string, which is the usual case, so test it before
    // joining. Page 2 is the only page that has joined text in both paragraphs.
    const char* pJoined;
};

// The two paragraphs frame the pictures: the first stands at 296 or higher, the second at 120 or
// 140, and the pictures lie between, from 186 to 260.
struct SXTutorTipPageRow {
    SXTutorTipParagraph first;
    SXTutorTipParagraph second;
    // The page's rows of kTutorTipPictureTable.
    int firstPicture;
    // May be 0. Page 2 has no pictures, and its firstPicture of 5 is simply where page 3 begins,
    // so the count has to be checked before that row is read.
    int numPictures;
};

// One layout serves all four kinds, so some fields are idle in a given row. Idle ones hold neutral
// values: cell 0 and the colour white.
struct SXTutorTipPictureRow {
    // Repeats what the page's range already says, so the two must agree: rows 2 to 4 carry page 1,
    // whose range is 2 with a count of 3.
    int page;
    E_TIP_PICTURE_KIND kind;
    // For sheets and whole pictures this is the bare file name, without folder and without the
    // IDTexture_ id. For a label it is the text itself, and a line break in it is kept as \n.
    const char* pName;
    // An index into the cells that the sheet's rule in the media table produces, either a grid or
    // a fixed list. Reordering a fixed list or changing a grid size therefore changes what a page
    // shows, with no error at compile time.
    int cell;
    // Each picture has its own position in the window, even when it belongs on top of another. The
    // button on page 0 is at 200, 230 and its icon at 226, 250; page 1 has the same pair at 120,
    // 200 and 146, 220. The offset is 26, 20 both times, so move such pairs together.
    CXPoint position;
    // Has to suit the spacing in the row. On page 7 the cells are 62 wide and scaled by 1.2, which
    // makes 74.4, and they stand 80 apart, so little more than 5 is left between them.
    float scale;
    // Orders overlapping pictures within one page, higher values on top. Page 10 stacks three city
    // cells with 0, 1 and 2, and page 12 puts a unit frame with 1 over the horse cell with 0. On
    // page 16 pictures at the same position share a value, so there the order of the rows counts
    // as well.
    int z;
    // The one label, on page 21, uses 225, 255, 140; every other row holds white.
    CXColor3B color;  // labels only
};

// Each firstPicture is the previous page's firstPicture plus its numPictures: page 5 starts at 7
// and has 6, so page 6 starts at 13. Nothing checks this at compile time. The texts also spell out
// game figures, such as 70 provinces, 60 to win and 6 players, which have to be edited by hand if
// the rules change.
inline constexpr SXTutorTipPageRow kTutorTipPageTable[kNumTutorTipPages] = {
    {{296, "You can declare war on other players in the diplomacy window. To open this window, tap the following button on the far left menu.", nullptr}, {120, "When you activate a player in the list in the diplomacy window that players provinces start to flash slowly on the minimap.", nullptr}, 0, 2},  // 0
    {{296, "You can only attack units and settlements of players you are at war with. ", "But do not declare war if you don't feel powerful enough."}, {120, "Other players might declare war on you when you least want them to.", nullptr}, 2, 3},  // 1
    {{296, "This is one of the tutorial pages. You can read all of them at once if you want to. ", "Then tap the 'Read all pages' button below."}, {120, "The pages can be read when ever you like. Enter the settings menu by tapping the ", "settings button in the far left menu. Then tap the 'Read all tutorial pages' button."}, 5, 0},  // 2
    {{348, "You have 70 provinces to conquer. Each province has a border shown on the map.", nullptr}, {120, "Provinces have a settlement in its center and ", "it is guarded by a garrison unit. When you destroy that unit you conquer the province. "}, 5, 1},  // 3
    {{348, "To win a scenario you must control 60 of the 70 provinces on the map.", nullptr}, {120, "On the minimap in the far right corner you can see who controls the provinces. Each player has its own color.", nullptr}, 6, 1},  // 4
    {{322, "There are 6 players in each scenario. Each player has its own color and a specific faction icon.", nullptr}, {140, "The faction icons above are for the players in scenario 1.", nullptr}, 7, 6},  // 5
    {{322, "At the start of each turn you get additional gold. For every province you control you get more gold.", nullptr}, {120, "You also get gold when you conquer enemy settlements. ", "Gold is used to heal damaged units and to buy new ones for your mighty army."}, 13, 1},  // 6
    {{322, "You can build units in your settlements by tapping on them. ", "Tap the button 'Hire New Unit' in the new pop up window."}, {120, "To build a unit you need enough gold to pay for it.", nullptr}, 14, 5},  // 7
    {{322, "If the green unit icon below is shown, your unit can still be moved during this turn.", nullptr}, {120, "If the blue unit icon above is shown, your unit can still attack during this turn.", nullptr}, 19, 3},  // 8
    {{322, "When an active unit can be healed, a button appears in the top right corner of the screen.", nullptr}, {120, "When you tap this button, the unit healing window will be shown. ", "A unit can not be healed if it is adjacent to an enemy unit (garrisons excluded)."}, 22, 2},  // 9
    {{348, "Garrison units are built automatically for you.", nullptr}, {120, "You can not move garrison units out of the settlements. They are stationed there until they die.", nullptr}, 24, 4},  // 10
    {{348, "There are fighting bonuses for certain\nunit types against other units:", nullptr}, {120, "Cavalry against Swordsmen\nPikemen against Cavalry\nSwordsmen against Pikemen", nullptr}, 28, 3},  // 11
    {{322, "Archers are weak in close combat, but they can shoot from a distance of two tiles. Ranged attack.", nullptr}, {120, "Attack enemies with archers first. This will weaken the enemy, before it is attacked by your other units.", nullptr}, 31, 3},  // 12
    {{296, "The experience bar, for the active unit, is shown on the bottom screen bar.", "It marks, in yellow, how close the unit is to reach the next experience level."}, {120, "A unit gains experience when fighting. When enough experience has been gained the unit will reach a higher level.", nullptr}, 34, 1},  // 13
    {{322, "Level 1 experience will increase both the attack and defence values of the unit by 1. Level 2 by 2.", nullptr}, {120, "Each unit has an icon in its top left/right corner showing its current experience level. One gold star icon means level 1.", nullptr}, 35, 2},  // 14
    {{348, "Garrison units inside a settlement will have a positive defence bonus.", nullptr}, {120, "These units will be harder to defeat than units out in the field.", nullptr}, 37, 4},  // 15
    {{348, "A unit standing on a river tile gets a negative bonus when fighting.", nullptr}, {120, "Using bridges is the best way to cross rivers. Moving will then go much faster.", nullptr}, 41, 5},  // 16
    {{348, "Fighting when standing on tiles with hills or forrest will give a positive bonus.", nullptr}, {120, "Moving on hill and forrest tiles are more costly which make units move slower.", nullptr}, 46, 3},  // 17
    {{322, "You should use the 'Next Unit' button to activate units that can still move or attack during the current turn.", nullptr}, {120, "It is located to the far left bottom of the screen. Tapping it makes sure that you do not forget to move some of you units.", nullptr}, 49, 2},  // 18
    {{348, "You should try to attack your enemies at several locations at the same time.", nullptr}, {120, "Moving all your units in a big crowd is not optimal. Try to spread out in groups.", nullptr}, 51, 3},  // 19
    {{322, "It is usually best to use all units in offensives. Standing guard with your units is not optimal.", nullptr}, {120, "Try to attack 2 or 3 enemy provinces at the same time. The faster you play the higher you get on the leaderboard.", nullptr}, 54, 3},  // 20
    {{322, "There are many achievements in the game that you can unlock if you play well.", nullptr}, {120, "You need to sign in to the game services to view and send scores and achievements.", nullptr}, 57, 3},  // 21
    {{322, "There also are online leaderboards where you can compare your gameplay scores against other players.", nullptr}, {120, "You need to sign in to the game services to view and send scores and achievements.", nullptr}, 60, 1},  // 22
};

// Equals the end of the last range: page 22 starts at 60 and has one picture, which makes 61. A
// picture added anywhere raises this number, its page's numPictures and the firstPicture of all
// later pages.
inline constexpr int kNumTutorTipPictures = 61;
// Rows must stay grouped by page in rising order, because a page knows its pictures only as one
// unbroken range. On page 5 the six symbols step by 65, from 60 to 385; the cells are 51 wide at
// scale 1, which leaves gaps of 14.
inline constexpr SXTutorTipPictureRow kTutorTipPictureTable[kNumTutorTipPictures] = {
    {0, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 1, {200.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {0, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 3, {226.0f, 250.0f}, 1.0f, 1, {255, 255, 255}},
    {1, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 1, {120.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {1, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 3, {146.0f, 220.0f}, 1.0f, 1, {255, 255, 255}},
    {1, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 3, {280.0f, 196.0f}, 1.25f, 0, {255, 255, 255}},
    {3, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 3, {200.0f, 240.0f}, 1.25f, 0, {255, 255, 255}},
    {4, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 4, {150.0f, 210.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 0, {60.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 1, {125.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 2, {190.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 3, {255.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 4, {320.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {5, E_TIP_PICTURE_SHEET_CELL, "player_symbol_sheet_001.png", 5, {385.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {6, E_TIP_PICTURE_FILE, "goldIcon_001.png", 0, {220.0f, 240.0f}, 1.6f, 0, {255, 255, 255}},
    {7, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 1, {50.0f, 210.0f}, 1.2f, 0, {255, 255, 255}},
    {7, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 3, {130.0f, 210.0f}, 1.2f, 0, {255, 255, 255}},
    {7, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 4, {210.0f, 210.0f}, 1.2f, 0, {255, 255, 255}},
    {7, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 7, {290.0f, 210.0f}, 1.2f, 0, {255, 255, 255}},
    {7, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 2, {370.0f, 210.0f}, 1.2f, 0, {255, 255, 255}},
    {8, E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 11, {110.0f, 230.0f}, 1.4f, 0, {255, 255, 255}},
    {8, E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 12, {190.0f, 230.0f}, 1.4f, 0, {255, 255, 255}},
    {8, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 5, {300.0f, 210.0f}, 1.0f, 0, {255, 255, 255}},
    {9, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 2, {200.0f, 240.0f}, 1.0f, 0, {255, 255, 255}},
    {9, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 29, {216.0f, 260.0f}, 1.0f, 1, {255, 255, 255}},
    {10, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 1, {280.0f, 260.0f}, 1.0f, 0, {255, 255, 255}},
    {10, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 10, {280.0f, 220.0f}, 0.9f, 1, {255, 255, 255}},
    {10, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 7, {280.0f, 210.0f}, 1.0f, 2, {255, 255, 255}},
    {10, E_TIP_PICTURE_ATLAS_FRAME, "tolvadin_1_a.png", 0, {120.0f, 230.0f}, 1.0f, 3, {255, 255, 255}},
    {11, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 0, {56.0f, 240.0f}, 1.0f, 0, {255, 255, 255}},
    {11, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 1, {196.0f, 240.0f}, 1.0f, 0, {255, 255, 255}},
    {11, E_TIP_PICTURE_SHEET_CELL, "tutortip_sheet_001.png", 2, {336.0f, 240.0f}, 1.0f, 0, {255, 255, 255}},
    {12, E_TIP_PICTURE_SHEET_CELL, "unit_horse_sheet_001.png", 0, {130.0f, 206.0f}, 1.0f, 0, {255, 255, 255}},
    {12, E_TIP_PICTURE_ATLAS_FRAME, "tolvadin_2_a.png", 0, {120.0f, 220.0f}, 1.0f, 1, {255, 255, 255}},
    {12, E_TIP_PICTURE_ATLAS_FRAME, "ghurid_0_a.png", 0, {280.0f, 220.0f}, 1.0f, 2, {255, 255, 255}},
    {13, E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 41, {200.0f, 230.0f}, 2.0f, 0, {255, 255, 255}},
    {14, E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 48, {140.0f, 240.0f}, 2.0f, 0, {255, 255, 255}},
    {14, E_TIP_PICTURE_SHEET_CELL, "gobj_info_01.png", 49, {300.0f, 240.0f}, 2.0f, 0, {255, 255, 255}},
    {15, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 0, {280.0f, 260.0f}, 1.0f, 0, {255, 255, 255}},
    {15, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 14, {280.0f, 220.0f}, 0.9f, 1, {255, 255, 255}},
    {15, E_TIP_PICTURE_SHEET_CELL, "city_sheet_001.png", 8, {280.0f, 210.0f}, 1.0f, 2, {255, 255, 255}},
    {15, E_TIP_PICTURE_ATLAS_FRAME, "jin_2_a.png", 0, {120.0f, 230.0f}, 1.0f, 3, {255, 255, 255}},
    {16, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_001.png", 0, {120.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {16, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_002.png", 0, {120.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {16, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_001.png", 0, {280.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {16, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_002.png", 0, {280.0f, 200.0f}, 1.0f, 1, {255, 255, 255}},
    {16, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_004.png", 22, {280.0f, 200.0f}, 1.0f, 1, {255, 255, 255}},
    {17, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_001.png", 18, {120.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {17, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_001.png", 0, {280.0f, 200.0f}, 1.0f, 0, {255, 255, 255}},
    {17, E_TIP_PICTURE_SHEET_CELL, "worldmap_hex_sheet_004.png", 7, {280.0f, 200.0f}, 1.0f, 1, {255, 255, 255}},
    {18, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 1, {180.0f, 220.0f}, 1.1f, 0, {255, 255, 255}},
    {18, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 28, {194.0f, 240.0f}, 1.1f, 1, {255, 255, 255}},
    {19, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 2, {90.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {19, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 5, {190.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {19, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 1, {290.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {20, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 3, {90.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {20, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 6, {190.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {20, E_TIP_PICTURE_SHEET_CELL, "unitbuild_icons_P0.png", 2, {290.0f, 210.0f}, 1.25f, 0, {255, 255, 255}},
    {21, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 21, {150.0f, 230.0f}, 1.0f, 0, {255, 255, 255}},
    {21, E_TIP_PICTURE_SHEET_CELL, "gui_sheet_01.png", 51, {162.0f, 240.0f}, 1.0f, 1, {255, 255, 255}},
    {21, E_TIP_PICTURE_LABEL, "Online\nAchievements", 0, {210.0f, 246.0f}, 0.88f, 1, {225, 255, 140}},
    {22, E_TIP_PICTURE_FILE, "lead_03.png", 0, {180.0f, 186.0f}, 1.0f, 0, {255, 255, 255}},
};

}  // namespace qv
