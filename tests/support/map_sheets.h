#pragma once
// Stand-in pictures of the map's sheets at their real sizes and grids, and map
// files built in memory, for the map drawing tests and the benchmark. Layer 1
// cells are opaque inside the hexagon, with a dark notch left of the centre so
// that a mirrored cell shows; cells of layers 2-4 are a small disc at the
// centre and transparent elsewhere. Every cell has its own colour.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/media/CXRectList.h"
#include "engine/media/CXTextureHandler.h"
#include "worldmap/QVMapFile.h"
#include "worldmap/CXwmTile.h"

namespace qv_test {

enum class E_SHEET_KIND { SURROUND, GROUND, DISC, MARKER };

struct SXMapSheet {
    const char* name;
    int width, height, cellWidth, cellHeight;
    E_SHEET_KIND kind;
};

// Surround, layers 1-4, marker: the order the map node's creation takes them.
inline constexpr int C_Numof_Map_Sheets = 6;
inline constexpr SXMapSheet C_Map_Sheets[C_Numof_Map_Sheets] = {
    {"world_board_surround_001.png", 256, 256, 256, 256, E_SHEET_KIND::SURROUND},
    {"worldmap_hex_sheet_001.png", 1024, 1024, 98, 98, E_SHEET_KIND::GROUND},
    {"worldmap_hex_sheet_002.png", 512, 512, 98, 98, E_SHEET_KIND::DISC},
    {"worldmap_hex_sheet_003.png", 512, 256, 124, 124, E_SHEET_KIND::DISC},
    {"worldmap_hex_sheet_004.png", 512, 512, 98, 98, E_SHEET_KIND::DISC},
    {"hover-hex-yours.png", 98, 98, 98, 98, E_SHEET_KIND::MARKER},
};

inline constexpr std::uint8_t C_Notch_Shade = 16;
inline constexpr float C_Disc_Radius = 0.18f;  // of the cell width
inline constexpr SDL_Color C_Surround_Colour{96, 64, 40, 255};
inline constexpr SDL_Color C_Marker_Colour{255, 230, 0, 255};

// The colour of a cell of drawing layer 1-4; distinct across cells and layers.
inline SDL_Color Map_Cell_Colour(int layer, int cell) {
    const int k = cell + 100 * layer;
    return SDL_Color{static_cast<std::uint8_t>(40 + (k * 37) % 200), static_cast<std::uint8_t>(50 + (k * 53) % 190),
                     static_cast<std::uint8_t>(30 + (k * 91) % 210), 255};
}

// Inside the flat-topped hexagon of a w x h box, measured from its centre.
inline bool Inside_Hexagon(float dx, float dy, float w, float h) {
    return std::fabs(dy) <= h / 2.0f && std::fabs(dx) <= w / 2.0f - std::fabs(dy) * (w / 2.0f) / h;
}

inline SDL_Color Sheet_Pixel(const SXMapSheet& sheet, int layer, int x, int y) {
    const SDL_Color none{0, 0, 0, 0};
    const int cols = sheet.width / sheet.cellWidth;
    const int cx = x / sheet.cellWidth, cy = y / sheet.cellHeight;
    if (cx >= cols || cy >= sheet.height / sheet.cellHeight) return none;
    const int cell = cy * cols + cx;
    const float w = static_cast<float>(sheet.cellWidth), h = static_cast<float>(sheet.cellHeight);
    const float dx = static_cast<float>(x % sheet.cellWidth) + 0.5f - w / 2.0f;
    const float dy = static_cast<float>(y % sheet.cellHeight) + 0.5f - h / 2.0f;
    switch (sheet.kind) {
        case E_SHEET_KIND::SURROUND:
            return ((x / 32 + y / 32) % 2 == 0) ? C_Surround_Colour : SDL_Color{80, 52, 32, 255};
        case E_SHEET_KIND::MARKER:
            return Inside_Hexagon(dx, dy, w, h) && !Inside_Hexagon(dx, dy, w - 20.0f, h - 20.0f) ? C_Marker_Colour
                                                                                             : none;
        case E_SHEET_KIND::GROUND:
            if (!Inside_Hexagon(dx, dy, w, h)) return none;
            if (dx > -0.3f * w && dx < -0.15f * w && std::fabs(dy) < 0.1f * h) {
                return SDL_Color{C_Notch_Shade, C_Notch_Shade, C_Notch_Shade, 255};
            }
            return Map_Cell_Colour(layer, cell);
        case E_SHEET_KIND::DISC:
            return dx * dx + dy * dy <= (C_Disc_Radius * w) * (C_Disc_Radius * w) ? Map_Cell_Colour(layer, cell) : none;
    }
    return none;
}

// Writes the six pictures into the folder; false when one cannot be written.
inline bool Write_Map_Sheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < C_Numof_Map_Sheets; ++i) {
        const SXMapSheet& sheet = C_Map_Sheets[i];
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) return false;
        for (int y = 0; y < sheet.height; ++y) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < sheet.width; ++x) {
                const SDL_Color c = Sheet_Pixel(sheet, i, x, y);
                row[x * 4 + 0] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        const bool written = IMG_SavePNG(surface, (folder / sheet.name).string().c_str()) == 0;
        SDL_FreeSurface(surface);
        if (!written) return false;
    }
    return true;
}

// Row-major cells of a sheet.
inline qv::CXRectList Map_Sheet_Cells(const SXMapSheet& sheet) {
    qv::CXRectList cells;
    for (int y = 0; y + sheet.cellHeight <= sheet.height; y += sheet.cellHeight) {
        for (int x = 0; x + sheet.cellWidth <= sheet.width; x += sheet.cellWidth) {
            cells.Add_Child(qv::CXRect(static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(sheet.cellWidth), static_cast<float>(sheet.cellHeight)));
        }
    }
    return cells;
}

// Registers the six sheets (found through the search paths); ids in sheet
// order, -1 where one failed.
inline std::vector<qv::CXID> Register_Map_Sheets(qv::CXTextureHandler& textures) {
    std::vector<qv::CXID> ids;
    for (const SXMapSheet& sheet : C_Map_Sheets) {
        qv::CXID id = -1;
        if (sheet.kind == E_SHEET_KIND::SURROUND || sheet.kind == E_SHEET_KIND::MARKER) {
            textures.Create_Texture(id, sheet.name);
        } else {
            textures.Create_Texture(id, sheet.name, Map_Sheet_Cells(sheet));
        }
        ids.push_back(id);
    }
    return ids;
}

// A map file of rows x cols whose tiles come from tileAt(row, col).
inline bool Write_Map_File(const std::filesystem::path& path, int rows, int cols,
                           const std::function<qv::CXwmTile(int, int)>& tileAt) {
    std::vector<qv::CXwmTile> tiles;
    tiles.reserve(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) tiles.push_back(tileAt(r, c));
    }
    std::ofstream out(path, std::ios::binary);
    out << qv::Build_MapFile_Text(qv::CXRowsCols(rows, cols), tiles).Get_Std_String();
    return static_cast<bool>(out);
}

// A tile with the given terrain flags and the same cell and orientation on every layer.
inline qv::CXwmTile Map_Tile(std::uint8_t flags, std::uint8_t cell = 0, std::uint8_t orientation = 0) {
    qv::CXwmTile tile;
    tile.m_Data.m_Flags = flags;
    for (qv::WXWMTileLayerCell& layer : tile.m_LayerCell) {
        layer.m_Cell = cell;
        layer.m_Orientation = orientation;
    }
    return tile;
}

}  // namespace qv_test
