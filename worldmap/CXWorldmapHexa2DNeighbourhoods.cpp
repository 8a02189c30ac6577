// The hex map's neighbourhood queries: single neighbours, hex areas, tiles
// within n steps, rings and adjacency. None of them allocates.
#include <array>
#include <cmath>
#include <cstdlib>

#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {
namespace {

constexpr int C_Max_Area_Radius = 4;
// Without the centre, n steps cover 3n(n + 1) tiles and a ring holds 6n, so these limits mean at
// most 90 tiles in a list and 18 in a ring.
constexpr int C_Max_List_Steps = 5;
constexpr int C_Max_Ring_Steps = 3;
constexpr int C_Numof_Area_Slots = Get_TileArea_Numof_Slots(C_Max_Area_Radius);

constexpr int Clamp_Direction(int dir) { return (dir >= C_HexDir_N && dir <= C_HexDir_SW) ? dir : C_HexDir_NW; }

// Offsets relative to a centre whose column parity is known; a column is even
// when its offset has the centre's parity.
constexpr CXRowCol Walk_Offset(CXRowCol offset, int dir, int steps, bool centreEven) {
    for (int i = 0; i < steps; ++i) {
        // A step sideways changes the column's parity, and with it the row offset of the next
        // step, so the parity is worked out anew each time. Comparing the remainder with 0 also
        // holds for negative offsets, where -1 % 2 is -1.
        const bool even = ((offset.col % 2 == 0) == centreEven);
        const CXRowCol step = C_HexDir_Offset[even ? 1 : 0][dir];
        offset = CXRowCol(offset.row + step.row, offset.col + step.col);
    }
    return offset;
}

// Ring k clockwise from kN: for each side D the corner kD, then (k - j)D + jD+.
constexpr std::array<CXRowCol, C_Numof_Area_Slots> Build_Area_Offsets(bool centreEven) {
    std::array<CXRowCol, C_Numof_Area_Slots> slots{};
    // Slot 0 keeps the zero offset of the centre. Ring k adds 6k slots: 1 to 6, 7 to 18, 19 to 36
    // and 37 to 60. Each smaller area is thus the start of the larger one, and one table serves
    // them all.
    int slot = 1;
    for (int ring = 1; ring <= C_Max_Area_Radius; ++ring) {
        for (int side = 0; side < C_Numof_HexDirs; ++side) {
            const int next = (side + 1) % C_Numof_HexDirs;
            slots[static_cast<std::size_t>(slot++)] = Walk_Offset(CXRowCol(0, 0), side, ring, centreEven);
            for (int j = 1; j < ring; ++j) {
                // In ring 2 on the NE side, slot 9 is the corner 2NE and slot 10 is one step NE,
                // then one SE. From an even centre that goes through (-1, 1) to (0, 2).
                const CXRowCol inner = Walk_Offset(CXRowCol(0, 0), side, ring - j, centreEven);
                slots[static_cast<std::size_t>(slot++)] = Walk_Offset(inner, next, j, centreEven);
            }
        }
    }
    return slots;
}

constexpr std::array<CXRowCol, C_Numof_Area_Slots> C_Area_Offsets[2] = {Build_Area_Offsets(false),
                                                                        Build_Area_Offsets(true)};

static_assert(C_Area_Offsets[1][7] == CXRowCol(-2, 0), "ring 2 starts two steps north");
static_assert(C_Area_Offsets[1][10] == CXRowCol(0, 2), "NE + SE lies two columns east on the same row");
static_assert(C_Area_Offsets[0][22] == CXRowCol(-1, 3), "3NE of an odd column");

// Adds only tiles inside the map.
class CXListFiller {
public:
    CXListFiller(const CXWorldmapNode& map, CXTileListFixed& out) : m_Map(map), m_Out(out) {}
    void Add(int row, int col) {
        // Tiles off the map are dropped without a gap, so near a border the list is shorter and an
        // index in it no longer tells the direction.
        if (m_Map.Is_RowCol_Within_Bounds(row, col)) m_Out.Add_Tile(CXRowCol(row, col));
    }
    void Add(const CXRowCol& tile) { Add(tile.row, tile.col); }

private:
    const CXWorldmapNode& m_Map;
    CXTileListFixed& m_Out;
};

}  // namespace

// The table has static storage, so the reference stays valid. The parity passed must be that of
// the centre's column, not of the tile looked up.
const std::array<CXRowCol, Get_TileArea_Numof_Slots(4)>& Get_TileArea_Offsets(bool evenColumn) {
    return C_Area_Offsets[evenColumn ? 1 : 0];
}

// The side neighbours of an even column lie in rows row - 1 and row, those of an odd column in row
// and row + 1: NE of (2, 2) is (1, 3), NE of (2, 3) is (2, 4). When the neighbour falls outside
// the map, a checked call returns false with that tile already written to out.
bool CXWorldmapHexa2D::Get_Neighbour_Tile(const int& dir, const CXRowCol& tile, CXRowCol& out, bool check) const {
    if (check && !Is_RowCol_Within_Bounds(tile)) return false;
    const CXRowCol step = C_HexDir_Offset[Is_Column_Even(tile.col) ? 1 : 0][Clamp_Direction(dir)];
    out = CXRowCol(tile.row + step.row, tile.col + step.col);
    return !check || Is_RowCol_Within_Bounds(out);
}

// Read the valid flag before using a slot: an invalid one can hold (0, 0), which is also a real
// tile. There is no readiness check here; the result rests on the map bounds alone.
bool CXWorldmapHexa2D::Get_Surrounding_Tiles(const CXRowCol& tile, CXwmRowCol_7& out) const {
    out.Clear();
    const bool onMap = Is_RowCol_Within_Bounds(tile);
    for (int dir = 0; dir < C_Numof_HexDirs; ++dir) {
        CXRowCol neighbour(0, 0);
        const bool valid = Get_Neighbour_Tile(dir, tile, neighbour, true);
        out.Set_Tile_Data(dir, neighbour, valid);
    }
    out.Set_Tile_Data(CXwmRowCol_7::C_Self_Slot, tile, onMap);
    return onMap;
}

// Adds the centre to the first N offsets of the table for its column parity. Slots off the map are
// stored as (0, 0) with their flag false, so the flag, not the tile, tells them apart. For the
// centre (0, 0), slot 1 would be (-1, 0) and becomes invalid.
template <int N>
bool CXWorldmapHexa2D::Fill_Area(const CXRowCol& centre, CXTileAreaSlots<N>& out) const {
    static_assert(N <= C_Numof_Area_Slots);
    if (!Is_Ready_To_Use() || !Is_RowCol_Within_Bounds(centre)) return false;
    const auto& offsets = Get_TileArea_Offsets(Is_Column_Even(centre.col));
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(N); ++slot) {
        const CXRowCol tile(centre.row + offsets[slot].row, centre.col + offsets[slot].col);
        const bool valid = Is_RowCol_Within_Bounds(tile);
        out.m_Valid[slot] = valid;
        out.m_Tiles[slot] = valid ? tile : CXRowCol(0, 0);
    }
    return true;
}

bool CXWorldmapHexa2D::Get_Surrounding_Tiles_3x3(const CXRowCol& tile, CXTileArea3x3& out) const {
    return Fill_Area(tile, out);
}

bool CXWorldmapHexa2D::Get_Surrounding_Tiles_5x5(const CXRowCol& tile, CXTileArea5x5& out) const {
    return Fill_Area(tile, out);
}

bool CXWorldmapHexa2D::Get_Surrounding_Tiles_7x7(const CXRowCol& tile, CXTileArea7x7& out) const {
    return Fill_Area(tile, out);
}

bool CXWorldmapHexa2D::Get_Surrounding_Tiles_9x9(const CXRowCol& tile, CXTileArea9x9& out) const {
    return Fill_Area(tile, out);
}

// Lists are built column by column around the staircases kNW and kNE, the
// tiles k steps north-west and north-east of the centre (index 0 the centre).
// The centre may lie off the map, so the staircases are walked with the map's
// own parity rule.
bool CXWorldmapHexa2D::Get_Surrounding_Tiles(const CXRowCol& tile, int n, CXTileListFixed& out) const {
    // Emptied before the checks, so a refused call leaves an empty list and not the earlier
    // contents.
    out.Clear();
    if (!Is_Ready_To_Use() || n < 1 || n > C_Max_List_Steps) return false;
    std::array<CXRowCol, C_Max_List_Steps + 1> nw{tile};
    std::array<CXRowCol, C_Max_List_Steps + 1> ne{tile};
    // From (4, 2) the north-west staircase is (3, 1), then (3, 0): only a step out of an even
    // column moves up a row. Bounds stay unchecked here, since a staircase may leave the map while
    // tiles below it are still inside.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
        Get_Neighbour_Tile(C_HexDir_NW, nw[k - 1], nw[k], false);
        Get_Neighbour_Tile(C_HexDir_NE, ne[k - 1], ne[k], false);
    }
    CXListFiller list(*this, out);
    for (int k = 1; k <= n; ++k) list.Add(nw[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= n; ++k) list.Add(ne[static_cast<std::size_t>(k)]);
    // Above the staircase: nearest first up to three steps, top first beyond.
    const bool topFirst = n > 3;
    // A column k steps from the centre has 2n + 1 - k tiles: the staircase tile, already listed, n
    // - k above it and n below it. With k = 1, n = 3 lists those above as stair - 1, stair - 2,
    // while n = 4 lists stair - 3, stair - 2, stair - 1.
    const auto addColumn = [&](const CXRowCol& stair, int above) {
        for (int j = 1; j <= above; ++j) list.Add(stair.row - (topFirst ? above + 1 - j : j), stair.col);
        for (int j = 1; j <= n; ++j) list.Add(stair.row + j, stair.col);
    };
    for (int k = n; k >= 1; --k) addColumn(nw[static_cast<std::size_t>(k)], n - k);
    for (int k = n; k >= 1; --k) addColumn(ne[static_cast<std::size_t>(k)], n - k);
    for (int j = 1; j <= n; ++j) list.Add(tile.row - j, tile.col);
    for (int j = 1; j <= n; ++j) list.Add(tile.row + j, tile.col);
    return true;
}

bool CXWorldmapHexa2D::Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol& tile, int n,
                                                            CXTileListFixed& out) const {
    out.Clear();
    if (!Is_Ready_To_Use() || n < 1 || n > C_Max_Ring_Steps) return false;
    std::array<CXRowCol, C_Max_Ring_Steps + 1> nw{tile};
    std::array<CXRowCol, C_Max_Ring_Steps + 1> ne{tile};
    for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
        Get_Neighbour_Tile(C_HexDir_NW, nw[k - 1], nw[k], false);
        Get_Neighbour_Tile(C_HexDir_NE, ne[k - 1], ne[k], false);
    }
    CXListFiller list(*this, out);
    list.Add(nw[static_cast<std::size_t>(n)]);
    list.Add(ne[static_cast<std::size_t>(n)]);
    // The outermost column is whole; the inner ones give their top and bottom ends.
    const auto addColumn = [&](const CXRowCol& stair, int k) {
        if (k == n) {
            for (int j = 1; j <= n; ++j) list.Add(stair.row + j, stair.col);
            return;
        }
        // For n = 3 and k = 1 the ends are two rows above the staircase tile and three below it.
        // The rows between are fewer than n steps from the centre and belong to smaller rings.
        list.Add(stair.row - (n - k), stair.col);
        list.Add(stair.row + n, stair.col);
    };
    for (int k = n; k >= 1; --k) addColumn(nw[static_cast<std::size_t>(k)], k);
    for (int k = n; k >= 1; --k) addColumn(ne[static_cast<std::size_t>(k)], k);
    list.Add(tile.row - n, tile.col);
    list.Add(tile.row + n, tile.col);
    return true;
}

bool CXWorldmapHexa2D::Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b, E_WOED_DIR& dir) const {
    if (!Is_Ready_To_Use() || !Is_RowCol_Within_Bounds(a) || !Is_RowCol_Within_Bounds(b) || a == b) return false;
    if (b.col == a.col) {
        if (b.row != a.row - 1 && b.row != a.row + 1) return false;
        dir = (b.row < a.row) ? E_WOED_DIR::N : E_WOED_DIR::S;
        return true;
    }
    if (std::abs(b.col - a.col) != 1) return false;
    const bool east = b.col > a.col;
    // Row of the upper of the two neighbours in either side column; the lower one is a row further
    // down. From (2, 3), an odd column, upperRow is 2, so (2, 4) is NE and (3, 4) is SE, while (1,
    // 4) is no neighbour.
    const int upperRow = Is_Column_Even(a.col) ? a.row - 1 : a.row;
    if (b.row == upperRow) {
        dir = east ? E_WOED_DIR::NE : E_WOED_DIR::NW;
        return true;
    }
    if (b.row == upperRow + 1) {
        dir = east ? E_WOED_DIR::SE : E_WOED_DIR::SW;
        return true;
    }
    return false;
}

bool CXWorldmapHexa2D::Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b) const {
    E_WOED_DIR ignored = E_WOED_DIR::N;
    return Is_Neighbour_Tiles(a, b, ignored);
}

bool CXWorldmapHexa2D::Is_Neighbour_Tiles_HEX(const CXRowCol& a, const CXRowCol& b, int& dir) const {
    if (!Is_Ready_To_Use()) return false;
    // The local takes the result first, so dir changes only after a match.
    E_WOED_DIR found = E_WOED_DIR::N;
    if (!Is_Neighbour_Tiles(a, b, found)) return false;
    dir = Get_HexDir_From_WOED_DIR(found);
    return true;
}

bool CXWorldmapHexa2D::Get_MidTile_From_TileList__Approx(std::span<const CXRowCol> tiles, CXRowCol& out) const {
    if (!Is_Ready_To_Use() || tiles.empty()) return false;
    float rows = 0.0f;
    float cols = 0.0f;
    for (const CXRowCol& tile : tiles) {
        rows += static_cast<float>(tile.row);
        cols += static_cast<float>(tile.col);
    }
    const float count = static_cast<float>(tiles.size());
    // Rows 2, 3 and 3 have the mean 2.67 and give 3; rows 1 and 2 give 2. The result lies between
    // the smallest and largest row and column of the list but need not be one of its tiles.
    out = CXRowCol(static_cast<int>(std::ceil(rows / count)), static_cast<int>(std::ceil(cols / count)));
    return true;
}

}  // namespace qv
