#pragma once
// The cell lists of the game's textures: the grid rule and the fixed lists,
// in sheet pixels from the sheet's top-left corner; cell i is entry i.
#include "app/SXAppMediaTable.h"
#include "engine/media/CXRectList.h"

namespace qv {

inline constexpr int kNumGuiFontCells = 76;

// Appends rows = H / (h + 2b) by columns = W / (w + 2b) cells, row by row;
// cell (r, c) lies at (b + c(w + 2b), b + r(h + 2b)).
void Build_Texture_Grid_RectList(CXRectList& list, int border, int sheetWidth, int sheetHeight, int cellWidth,
                                 int cellHeight);

// Empties the list, then fills it, so filling twice gives the same list.
void Fill_Fixed_RectList(CXRectList& list, E_APP_FIXED_CELLS which);

// The GUI font's glyph cells on the GUI sheet; appended, never emptied first.
void Fill_GUI_Font_RectList(CXRectList& list);

// The cells a texture row is registered with; empty for a whole picture.
CXRectList Build_Texture_RectList(const SXAppTextureRow& row);

}  // namespace qv
