/*
 * Draws two sets of pictures from finished scenario plans: a coloured overview map with one sheet
 * cell per scenario plus a matching sea mask, and an atlas of province shapes with its frame list
 * and position file. Both sets ask Nearest_Tile which hex lies under a sample point, so the plans
 * and tile centres must be filled in beforehand. The maps are drawn first, and a failure there
 * skips the atlas. Map and overview coordinates run upwards while picture rows run down, so each
 * drawing step flips the vertical axis.
 */
#include "tools/gen_scenario/overview_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/QVAppCellLists.h"
#include "app/SXAppMediaTable.h"
#include "tools/gen_art/art.h"

namespace gen_scenario {
namespace {

using gen_art::Rgb;
namespace pal = gen_art::pal;

constexpr int kAtlasSize = 256;
constexpr Rgb kRim{200, 200, 200};

// The constant false result lets callers report and leave in one expression, either as return
// Fail(...) or after ||.
bool Fail(const char* what) {
    std::fprintf(stderr, "gen_scenario: %s\n", what);
    return false;
}

void Pixel(cairo_t* cr, int x, int y, const Rgb& colour, double alpha = 1.0) {
    cairo_rectangle(cr, x, y, 1, 1);
    gen_art::Fill(cr, colour, alpha);
}

// The terrain palette as the overview shows it.
Rgb Tile_Colour(const STile& tile, int x, int y) {
    // Sea is tested first, so a river mouth stays sea-coloured. The wave test hits every eleventh
    // pixel along a row and shifts by two per row: (0,0) gives 0 and (2,1) gives 6 + 5 = 11.
    if (!tile.Is_Land()) return (x * 3 + y * 5) % 11 == 0 ? pal::seaWaves : pal::deepSea;
    // The order of these tests is the drawing priority: a tile with both river and road shows the
    // river, and a forest on hills shows the canopy.
    if (tile.river) return pal::river;
    if (tile.road) return pal::road;
    if (tile.mountain) return (x + y) % 3 == 0 ? pal::snow : pal::rock;
    if (tile.forest) return pal::canopy;
    switch (tile.ground) {
        case E_GROUND::STEPPE: return pal::steppe;
        case E_GROUND::HILLS: return pal::hill;
        case E_GROUND::SWAMP: return pal::swamp;
        // Only grass arrives here, since sea has already returned above.
        default: return pal::grass;
    }
}

const qv::SXAppTextureRow* Sheet_Row() {
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        if (std::string(row.pFile) == "overviewmap_sheet_001.png") return &row;
    }
    return nullptr;
}

// Cell s the map of scenario s + 1; the cells after the maps all sea. The mask keeps only the sea.
bool Write_Sheets(const std::filesystem::path& resources, const SMapGeometry& geometry, const ScenarioPlans& plans) {
    const qv::SXAppTextureRow* pRow = Sheet_Row();
    if (pRow == nullptr) return Fail("the overview map sheet is not in the media table");
    const qv::CXRectList cells = qv::Build_Texture_RectList(*pRow);
    gen_art::Sheet sheet(pRow->width, pRow->height), water(pRow->width, pRow->height);
    for (int cell = 0; cell < cells.Get_Count(); ++cell) {
        const qv::CXRect r = cells.Get_Child_By_Index(cell);
        for (int py = 0; py < static_cast<int>(r.size.height); ++py) {
            for (int px = 0; px < static_cast<int>(r.size.width); ++px) {
                const int x = static_cast<int>(r.origin.x) + px, y = static_cast<int>(r.origin.y) + py;
                // A new STile is sea by default, which is what fills the cells past the last
                // scenario in both sheets.
                STile tile;
                if (cell < kNumScenarios) {
                    // Half a pixel is added to sample at the pixel's centre. The row is subtracted
                    // from the map height because py grows downwards and map y upwards.
                    const float mx = (px + 0.5f) * kSheetPixelSpan;
                    const float my = geometry.height - (py + 0.5f) * kSheetPixelSpan;
                    tile = plans[cell].tiles[Nearest_Tile(geometry, mx, my)];
                }
                // Takes sheet coordinates, not cell ones, so the wave and snow patterns depend on
                // where the cell lies on the sheet.
                Pixel(sheet.cr(), x, y, Tile_Colour(tile, x, y));
                if (!tile.Is_Land()) Pixel(water.cr(), x, y, pal::deepSea);
            }
        }
    }
    const std::filesystem::path folder = resources / "Texture/C1S1";
    return (sheet.write((folder / pRow->pFile).string()) && water.write((folder / "ovmap_water.png").string())) ||
           Fail("cannot write the overview map sheets");
}

struct SFrame {
    // The bounds start inside out, so the first unit of a region sets all four. Both ends are
    // inclusive: minU 3 and maxU 7 make a width of 5.
    int minU = kOverviewWidth, minV = kOverviewHeight, maxU = -1, maxV = -1;
    int atlasX = 0, atlasY = 0;
    int Width() const { return maxU - minU + 1; }
    int Height() const { return maxV - minV + 1; }
};

// Each overview unit belongs to the region of the tile nearest its centre.
std::vector<int> Overview_Regions(const SMapGeometry& geometry, const RegionMap& regions) {
    std::vector<int> owner(kOverviewWidth * kOverviewHeight);
    for (int v = 0; v < kOverviewHeight; ++v) {
        for (int u = 0; u < kOverviewWidth; ++u) {
            const float x = (u + 0.5f) * geometry.width / kOverviewWidth;
            const float y = (v + 0.5f) * geometry.height / kOverviewHeight;
            owner[v * kOverviewWidth + u] = regions[Nearest_Tile(geometry, x, y)];
        }
    }
    return owner;
}

// Shelves left to right, top to bottom, a pixel apart.
bool Pack(std::vector<SFrame>& frames) {
    // Frames are placed in region order, unsorted. After a 20 by 10 frame at (1,1) the next starts
    // at x = 22, and if nothing taller joins the shelf, the next shelf starts at y = 12. The extra
    // 1 in both limit tests keeps the last column and row of the atlas free.
    int x = 1, y = 1, shelf = 0;
    for (SFrame& f : frames) {
        if (x + f.Width() + 1 > kAtlasSize) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + f.Height() + 1 > kAtlasSize) return false;
        f.atlasX = x;
        f.atlasY = y;
        x += f.Width() + 1;
        shelf = std::max(shelf, f.Height());
    }
    return true;
}

bool Write_Province_Atlas(const std::filesystem::path& resources, const SMapGeometry& geometry,
                          const RegionMap& regions) {
    const std::vector<int> owner = Overview_Regions(geometry, regions);
    std::vector<SFrame> frames(kRegions);
    for (int v = 0; v < kOverviewHeight; ++v) {
        for (int u = 0; u < kOverviewWidth; ++u) {
            SFrame& f = frames[owner[v * kOverviewWidth + u]];
            f.minU = std::min(f.minU, u);
            f.maxU = std::max(f.maxU, u);
            f.minV = std::min(f.minV, v);
            f.maxV = std::max(f.maxV, v);
        }
    }
    if (!Pack(frames)) return Fail("the province frames do not fit their atlas");
    gen_art::Sheet atlas(kAtlasSize, kAtlasSize);
    // The bounds are tested before the lookup, which guards the index and makes units on the
    // overview's edge count as rim.
    auto inside = [&](int region, int u, int v) {
        return u >= 0 && v >= 0 && u < kOverviewWidth && v < kOverviewHeight && owner[v * kOverviewWidth + u] == region;
    };
    std::vector<gen_art::AtlasFrame> listed;
    std::string positions;
    for (int region = 0; region < kRegions; ++region) {
        const SFrame& f = frames[region];
        for (int v = f.minV; v <= f.maxV; ++v) {
            for (int u = f.minU; u <= f.maxU; ++u) {
                // A frame is a bounding rectangle and may also hold units of neighbouring regions,
                // which must stay undrawn.
                if (!inside(region, u, v)) continue;
                const bool rim = !inside(region, u - 1, v) || !inside(region, u + 1, v) || !inside(region, u, v - 1) ||
                                 !inside(region, u, v + 1);
                // Picture rows run down, the overview space up.
                Pixel(atlas.cr(), f.atlasX + u - f.minU, f.atlasY + f.maxV - v, rim ? kRim : pal::white);
            }
        }
        // Picture names count from 1 but position entries from 0: region 0 with its lower left
        // corner at (12,30) is gz_1.png and "#0,12,30,".
        const std::string name = "gz_" + std::to_string(region + 1) + ".png";
        listed.push_back({name, f.atlasX, f.atlasY, f.Width(), f.Height()});
        positions += "#" + std::to_string(region) + "," + std::to_string(f.minU) + "," + std::to_string(f.minV) + ",\n";
    }
    const std::filesystem::path folder = resources / "Texture/C1S1";
    if (!atlas.write((folder / "gz_c1s1.png").string())) return Fail("cannot write the province atlas");
    std::ofstream plist(folder / "gz_c1s1.plist", std::ios::binary | std::ios::trunc);
    plist << gen_art::Atlas_Plist_Text("gz_c1s1.png", listed);
    std::ofstream gzp(resources / "Gamestate/gz_c1s1_posdata.gzp", std::ios::binary | std::ios::trunc);
    gzp << positions;
    // A stream that failed to open or write stays failed, so testing after the flush catches those
    // errors too.
    return (plist.flush() && gzp.flush()) || Fail("cannot write the province atlas files");
}

}  // namespace

int Nearest_Tile(const SMapGeometry& geometry, float x, float y) {
    // Columns step 73.5 map pixels, rows 98; the search around the guess settles the rest.
    const float colStep = (geometry.width - 24.5f) / kCols;
    const float rowStep = (geometry.height - 49.0f) / kRows;
    // The clamp handles points past the last full step: with a step of 73.5, x = 6051 gives 82 and
    // becomes column 81.
    const int col = std::clamp(static_cast<int>(x / colStep), 0, kCols - 1);
    const int row = std::clamp(static_cast<int>((geometry.height - y) / rowStep), 0, kRows - 1);
    int best = Tile_Index(row, col);
    float bestDistance = 1e30f;
    // Looks at up to five by five tiles around the guess, cut off at the map's edges. Squared
    // distances suffice for comparing, and on a tie the earlier tile in row order wins.
    for (int r = std::max(0, row - 2); r <= std::min(kRows - 1, row + 2); ++r) {
        for (int c = std::max(0, col - 2); c <= std::min(kCols - 1, col + 2); ++c) {
            const SMapPlace& p = geometry.centres[Tile_Index(r, c)];
            const float d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
            if (d < bestDistance) {
                best = Tile_Index(r, c);
                bestDistance = d;
            }
        }
    }
    return best;
}

bool Write_Overview_Pictures(const std::filesystem::path& resources, const SMapGeometry& geometry,
                             const ScenarioPlans& plans, const RegionMap& regions) {
    return Write_Sheets(resources, geometry, plans) && Write_Province_Atlas(resources, geometry, regions);
}

}  // namespace gen_scenario
