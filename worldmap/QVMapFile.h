#pragma once
// The map file's text form: records begin with "#", fields end with ",",
// numbers are decimal. Record 0 is the text before the first "#", records 1
// and 3 are headers, record 2 holds rows and columns, records 4 and later one
// tile each: row, column and the tile's fourteen file bytes.
#include <span>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXString.h"
#include "worldmap/CXwmTile.h"

namespace qv {

inline constexpr int C_MapFile_Size_Record = 2;
inline constexpr int C_MapFile_First_Tile_Record = 4;

// False when the records hold no size record.
bool Read_MapFile_Size_Record(const CXStringArray& records, CXRowsCols& size);

// Copies the bytes of every tile record, moved by shift, into the row-major
// grid of the given size; records outside the grid are skipped, a later record
// for the same tile wins, missing fields read 0 and bytes keep their low 8 bits.
void Apply_MapFile_Tile_Records(const CXStringArray& records, const CXRowCol& shift,
                                const CXRowsCols& size, std::span<CXwmTile> tiles);

// The whole file for a row-major grid of the given size.
CXString Build_MapFile_Text(const CXRowsCols& size, std::span<const CXwmTile> tiles);

// A name that stays inside the folder it is joined to: not empty, no
// separator, not "." or "..", no control character.
bool Is_Plain_File_Name(const CXString& name);

}  // namespace qv
