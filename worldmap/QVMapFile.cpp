/*
 * Converts between the map file's text and a row-major tile grid, where a tile sits at row * cols
 * + col. Reading takes two calls: the size record first, so the caller can provide a grid of at
 * least rows * cols tiles, then the tile records. Writing places its "#" marks so that the size
 * lands in record 2 and the first tile in record 4, where the reader looks.
 */
#include "worldmap/QVMapFile.h"

#include <string>

namespace qv {
namespace {

constexpr int C_Tile_Byte_First_Field = 2;
// The writer breaks a tile record after this byte, as the shipped files do.
constexpr int C_Tile_Line_Break_After_Byte = 11;

int Read_Field(const CXStringArray& fields, int index) { return fields.Get_Element(index).ToInteger(); }

void Append_Number(std::string& text, int value) {
    text += std::to_string(value);
    text += ',';
}

}  // namespace

bool Read_MapFile_Size_Record(const CXStringArray& records, CXRowsCols& size) {
    // On false, size keeps its old value.
    if (static_cast<int>(records.size()) <= C_MapFile_Size_Record) return false;
    const CXStringArray fields = records.Get_Element(C_MapFile_Size_Record).GetAsStringArray(',');
    size = CXRowsCols(Read_Field(fields, 0), Read_Field(fields, 1));
    return true;
}

void Apply_MapFile_Tile_Records(const CXStringArray& records, const CXRowCol& shift,
                                const CXRowsCols& size, std::span<CXwmTile> tiles) {
    for (std::size_t r = C_MapFile_First_Tile_Record; r < records.size(); ++r) {
        const CXStringArray fields = records[r].GetAsStringArray(',');
        // Wide arithmetic: a damaged record must not overflow into the grid.
        const long long row = static_cast<long long>(Read_Field(fields, 0)) + shift.row;
        const long long col = static_cast<long long>(Read_Field(fields, 1)) + shift.col;
        // Each axis is tested alone before indexing: with 82 columns, row 0, column 82 would
        // otherwise hit index 82, which is tile (1, 0).
        if (row < 0 || row >= size.rows || col < 0 || col >= size.cols) continue;
        CXwmTile& tile = tiles[static_cast<std::size_t>(row * size.cols + col)];
        for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b) {
            const int value = Read_Field(fields, C_Tile_Byte_First_Field + b);
            // 300 is stored as 44, and -1 as 255.
            tile.Set_File_Byte(b, static_cast<std::uint8_t>(value & 0xFF));
        }
    }
}

CXString Build_MapFile_Text(const CXRowsCols& size, std::span<const CXwmTile> tiles) {
    std::string text = "#...Rows,Columns...\n#";
    Append_Number(text, size.rows);
    Append_Number(text, size.cols);
    text += "\n#...Tiles...\n";
    text.reserve(text.size() + tiles.size() * 64);
    for (int row = 0; row < size.rows; ++row) {
        for (int col = 0; col < size.cols; ++col) {
            const CXwmTile& tile = tiles[static_cast<std::size_t>(row * size.cols + col)];
            text += '#';
            Append_Number(text, row);
            Append_Number(text, col);
            for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b) {
                Append_Number(text, tile.Get_File_Byte(b));
                // No "#" follows the break, so bytes 12 and 13 stay in the same record.
                if (b == C_Tile_Line_Break_After_Byte) text += '\n';
            }
            text += '\n';
        }
    }
    return CXString(text);
}

bool Is_Plain_File_Name(const CXString& name) {
    const std::string& text = name.Get_Std_String();
    if (text.empty() || text == "." || text == "..") return false;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the
        // control-character test, refusing non-ASCII names.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace qv
