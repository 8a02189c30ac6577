/*
 * Turns constant sheet coordinates into the rectangle lists that cut a texture into cells.
 * Build_Texture_RectList is the way in for a table row: it picks the grid rule or a fixed list by
 * the row's cellRule, and the cells then reach the list through Add_Child, one call per cell. A
 * cell is known by its position in the list, so the order of table entries, loops and calls is
 * part of the data. Only Fill_Fixed_RectList empties its list first; the other fillers append.
 */
#include "app/QVAppCellLists.h"

#include <cstddef>

namespace qv {
namespace {

// The last two numbers are a size, not the opposite corner: {2, 2, 160, 80} spans x 2 to 162.
struct SXCellRect {
    int x;
    int y;
    int width;
    int height;
};

// 52 cells, 0 to 51. Cells may share pixels: 3 and 34 both start at (448, 330), one 39 by 39, the
// other 31 by 34. Add new cells at the end, since one put in the middle renumbers those after it.
constexpr SXCellRect kGuiSheetCells[] = {
    {2, 2, 160, 80}, {421, 84, 90, 80}, {166, 2, 90, 80}, {448, 330, 39, 39}, {328, 218, 146, 20},
    {260, 218, 40, 40}, {124, 294, 62, 62}, {124, 356, 62, 62}, {2, 294, 110, 70}, {2, 366, 110, 70},
    {2, 450, 60, 60}, {2, 440, 60, 6}, {66, 450, 6, 60}, {76, 450, 60, 60}, {76, 440, 60, 6},
    {140, 450, 6, 60}, {150, 450, 60, 60}, {150, 440, 60, 6}, {214, 450, 6, 60}, {2, 166, 120, 60},
    {2, 228, 120, 60}, {262, 2, 212, 80}, {2, 84, 196, 80}, {300, 392, 53, 55}, {372, 392, 53, 55},
    {444, 392, 59, 49}, {300, 454, 56, 43}, {372, 454, 40, 51}, {444, 454, 65, 36}, {300, 330, 60, 42},
    {366, 330, 76, 50}, {224, 450, 60, 60}, {224, 440, 60, 6}, {288, 450, 6, 60}, {448, 330, 31, 34},
    {240, 416, 19, 19}, {262, 416, 19, 19}, {300, 284, 24, 40}, {332, 284, 24, 40}, {364, 298, 44, 25},
    {414, 298, 44, 25}, {464, 298, 44, 25}, {298, 246, 34, 34}, {336, 256, 32, 21}, {374, 262, 55, 30},
    {436, 272, 30, 20}, {472, 272, 30, 20}, {300, 212, 31, 30}, {336, 204, 50, 46}, {390, 214, 78, 36},
    {471, 213, 39, 37}, {376, 140, 43, 60},
};

// Entry 9 is the single top-left pixel of entry 10; it counts as a cell of its own.
constexpr SXCellRect kGameInfoCells[] = {
    {1, 1, 19, 19}, {22, 1, 19, 19}, {43, 1, 19, 19}, {64, 1, 19, 19}, {85, 1, 19, 19}, {106, 1, 19, 19},
    {2, 24, 6, 6}, {10, 24, 6, 6}, {18, 24, 6, 6}, {26, 24, 1, 1}, {26, 24, 6, 6}, {106, 23, 19, 19},
};

constexpr SXCellRect kIconSheet003Cells[] = {
    {2, 2, 234, 22}, {90, 82, 160, 22}, {2, 26, 90, 54}, {94, 26, 120, 54}, {2, 82, 86, 38},
};

constexpr SXCellRect kMoveIconCells[] = {
    {0, 28, 50, 36}, {26, 0, 15, 22}, {42, 0, 22, 22},
};

// Cells 0 to 7 alternate between 77 and 94 wide. Their order is not the reading order of the
// sheet: cell 3 at (159, 76) lies to the right of cell 4 at (1, 76).
constexpr SXCellRect kHorseCells[] = {
    {1, 1, 77, 73}, {81, 1, 94, 73}, {176, 1, 77, 73}, {159, 76, 94, 73}, {1, 76, 77, 73},
    {1, 151, 94, 73}, {80, 76, 77, 73}, {97, 151, 94, 73}, {193, 151, 31, 60}, {225, 151, 31, 60},
};

constexpr SXCellRect kDiplomaticStatusCells[] = {
    {0, 0, 64, 64}, {64, 0, 64, 64},
};

constexpr SXCellRect kTutorTipCells[] = {
    {1, 1, 102, 54}, {105, 1, 102, 54}, {1, 57, 102, 54}, {105, 57, 70, 70}, {1, 129, 171, 126},
    {177, 57, 76, 87},
};

// Cells 5 to 12; 0 to 4 are the strips of Fill_Icon_Sheet_001.
constexpr SXCellRect kIconSheet001Cells[] = {
    {4, 164, 32, 21}, {42, 164, 17, 23}, {234, 164, 18, 20}, {66, 164, 20, 20}, {92, 164, 17, 18},
    {116, 164, 22, 24}, {144, 164, 20, 30}, {172, 164, 55, 19},
};

// The widest glyph, 18 at index 22, still fits the 22-pixel step of Fill_GUI_Font_RectList. Too
// many entries would not compile, but too few would leave glyphs of width 0 at the end.
constexpr int kGuiFontWidths[kNumGuiFontCells] = {
    13, 10, 12, 11, 10, 9, 13, 11, 2, 7, 11, 8, 13, 11, 13, 10, 13, 11, 11, 10, 11, 15, 18, 13, 12, 11, 9, 9, 8, 9, 9, 6, 9, 8, 2, 4, 8, 2, 14, 8, 9, 9, 9, 5, 8, 5, 8, 11, 15, 9, 9, 9, 9, 5, 9, 9, 10, 9, 9, 9, 9, 9, 7, 6, 5, 5, 2, 2, 2, 2, 15, 12, 9, 9, 2, 11};

// Taking the array by reference lets N follow from the table, so a new entry needs no count
// changed.
template <std::size_t N>
void Add_Cells(CXRectList& list, const SXCellRect (&cells)[N]) {
    for (const SXCellRect& c : cells) {
        list.Add_Child(CXRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                              static_cast<float>(c.height)));
    }
}

void Add_Cell(CXRectList& list, int x, int y, int width, int height) {
    list.Add_Child(
        CXRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)));
}

void Fill_Icon_Sheet_001(CXRectList& list) {
    // The strips go in first to become cells 0 to 4. The last runs from y 132 to 158, above the
    // table's cells, which start at 164.
    for (int k = 0; k < 5; ++k) Add_Cell(list, 4, 4 + 32 * k, 206, 26);
    Add_Cells(list, kIconSheet001Cells);
}

// Five rows of five cells 100 wide, then the tents and the tent-village ground.
void Fill_City_Sheet(CXRectList& list) {
    // Each row starts two pixels below the end of the one before: 73 + 70 + 2 = 145. The cell
    // number is 5 * r + c, so row 2, column 3 is cell 13 at (307, 145).
    constexpr int kRowY[5] = {1, 73, 145, 237, 329};
    constexpr int kRowHeight[5] = {70, 70, 90, 90, 90};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) Add_Cell(list, 1 + 102 * c, kRowY[r], 100, kRowHeight[r]);
    }
    // Cells 25 to 30; the wide cell after them is 31.
    for (int k = 0; k < 6; ++k) Add_Cell(list, 1 + 44 * k, 421, 42, 52);
    Add_Cell(list, 265, 421, 100, 90);
}

// 51 cells numbered by the order of the calls, so moving a line renumbers cells: 0 to 10 are the
// small bars, 11 to 15 single cells, 16 to 25 the row of ten, 26 to 45 the block and 46 to 50 the
// rest.
void Fill_Object_Info_Sheet(CXRectList& list) {
    for (int k = 0; k < 6; ++k) Add_Cell(list, 2 + 32 * k, 2, 30, 7);
    for (int k = 0; k < 5; ++k) Add_Cell(list, 2 + 32 * k, 12, 30, 7);
    Add_Cell(list, 210, 0, 22, 22);
    Add_Cell(list, 234, 0, 22, 22);
    Add_Cell(list, 228, 0, 27, 12);
    Add_Cell(list, 212, 14, 40, 12);
    Add_Cell(list, 230, 50, 13, 12);
    for (int k = 0; k < 10; ++k) Add_Cell(list, 2 + 22 * k, 30, 20, 24);
    // Cell 26 + 4 * r + c: row 2, column 1 is cell 35 at (57, 80).
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) Add_Cell(list, 2 + 55 * c, 56 + 12 * r, 53, 10);
    }
    Add_Cell(list, 2, 116, 53, 10);
    Add_Cell(list, 250, 60, 4, 4);
    Add_Cell(list, 230, 60, 10, 10);
    Add_Cell(list, 230, 72, 15, 20);
    Add_Cell(list, 230, 94, 20, 30);
}

}  // namespace

void Build_Texture_Grid_RectList(CXRectList& list, int border, int sheetWidth, int sheetHeight, int cellWidth,
                                 int cellHeight) {
    // The border lies on both sides of a cell. With border 2, cells of 60 by 60 and a sheet of 256
    // by 128, the step is 64, which gives 2 rows of 4; cell (1, 2) is entry 6 at (130, 66).
    const int stepX = cellWidth + 2 * border;
    const int stepY = cellHeight + 2 * border;
    // Keeps the divisions below from dividing by zero; the list stays as it was.
    if (stepX <= 0 || stepY <= 0) return;
    // Integer division drops a partial row or column at the far edge: a width of 250 with step 64
    // gives 3 columns.
    const int rows = sheetHeight / stepY;
    const int cols = sheetWidth / stepX;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) Add_Cell(list, border + c * stepX, border + r * stepY, cellWidth, cellHeight);
    }
}

void Fill_Fixed_RectList(CXRectList& list, E_APP_FIXED_CELLS which) {
    // Emptied before the switch, so E_APP_FIXED_NONE, or a value without a case, leaves an empty
    // list and not the old cells.
    list.Clear();
    switch (which) {
        case E_APP_FIXED_GUISHEET_01: Add_Cells(list, kGuiSheetCells); break;
        case E_APP_FIXED_OVERVIEWMAP_INFO_SHEET_001: Add_Cells(list, kGameInfoCells); break;
        case E_APP_FIXED_ICON_SHEET_001: Fill_Icon_Sheet_001(list); break;
        case E_APP_FIXED_ICON_SHEET_003: Add_Cells(list, kIconSheet003Cells); break;
        case E_APP_FIXED_MOVEICON_001: Add_Cells(list, kMoveIconCells); break;
        case E_APP_FIXED_CITY_SHEET_001: Fill_City_Sheet(list); break;
        case E_APP_FIXED_UNIT_HORSE_SHEET_I0: Add_Cells(list, kHorseCells); break;
        case E_APP_FIXED_GOBJINFO_SHEET_001: Fill_Object_Info_Sheet(list); break;
        case E_APP_FIXED_DIPLOMATIC_STATUS_001: Add_Cells(list, kDiplomaticStatusCells); break;
        case E_APP_FIXED_TUTORTIP_SHEET_001: Add_Cells(list, kTutorTipCells); break;
        case E_APP_FIXED_NONE: break;
    }
}

void Fill_GUI_Font_RectList(CXRectList& list) {
    // Ten glyphs to a row: glyph 13 is column 3, row 1, so it lies at (307, 313) and is 11 wide.
    for (int i = 0; i < kNumGuiFontCells; ++i) Add_Cell(list, 241 + 22 * (i % 10), 291 + 22 * (i / 10), kGuiFontWidths[i], 18);
}

CXRectList Build_Texture_RectList(const SXAppTextureRow& row) {
    CXRectList list;
    // A rule that is neither grid nor fixed skips both branches and returns the empty list.
    if (row.cellRule == E_APP_CELLS_GRID) {
        Build_Texture_Grid_RectList(list, row.grid.border, row.width, row.height, row.grid.cellWidth, row.grid.cellHeight);
    } else if (row.cellRule == E_APP_CELLS_FIXED) {
        Fill_Fixed_RectList(list, row.fixedCells);
    }
    return list;
}

}  // namespace qv
