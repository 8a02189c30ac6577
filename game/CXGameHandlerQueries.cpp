// The game handler's read-only queries: lists of objects by owner, guard, enemy and province,
// the neighbourhood of a tile, unit lists and army summaries. Single passes over the object
// table or the tiles around one tile; only a returned list allocates.
#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

#include "game/CXGameHandler.h"
#include "game/CXGameQueryTerms.h"

namespace qv {

using namespace game_query;

namespace {

// Grouped units carry ids 0..127 at most.
constexpr int C_Max_Listed_BattleGroups = 128;

// The Is_Unit test has to stay first, since As_Unit is used on the object right after it. The
// group number alone is not enough: a unit whose m_bgInGroup is off fails even when its m_bgID
// equals the group.
bool Is_Grouped_Unit_Of(const CXGameObject& object, POID player, int group) {
    return Is_Unit(object) && Is_Own(object, player) && As_Unit(object).m_bgInGroup && As_Unit(object).m_bgID == group;
}

// Units of one area: the tiles within the steps in their order, then the centre.
struct SXAreaUnits {
    // Left unwritten past count, so read the first count entries alone. The extra slot is for the
    // centre: a tile yields one unit at most, so Area_Units can append without a bounds check.
    std::array<GOID, CXTileListFixed::C_Capacity + 1> ids;
    int count = 0;
    CXList<GOID> To_List() const { return CXList<GOID>(ids.begin(), ids.begin() + count); }
};

// Keep gets the unit and the tile being looked at, and decides ownership and garrisons for both
// callers. Without a map the result is empty, the same as when no unit passes.
template <typename Keep>
SXAreaUnits Area_Units(const CXGameHandler& game, const CXRowCol& centre, int steps, Keep&& keep) {
    SXAreaUnits area;
    if (game.Get_Worldmap_Node() == nullptr) return area;
    const auto visit = [&](const CXRowCol& tile) {
        const CXGameObject* pUnit = Unit_At(game, tile);
        if (pUnit != nullptr && keep(*pUnit, tile)) area.ids[static_cast<std::size_t>(area.count++)] = pUnit->m_ID;
    };
    CXTileListFixed tiles;
    Tiles_Within(game, centre, steps, tiles);
    for (const CXRowCol& tile : tiles) visit(tile);
    // The centre is visited apart from the list. If Tiles_Within also listed it, its unit would be
    // counted twice.
    visit(centre);
    return area;
}

SXAreaUnits Friendly_Area(const CXGameHandler& game, POID player, const CXRowCol& centre, int steps,
                          bool withGarrisons) {
    if (!game.Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Area_Units(game, centre, steps, [&](const CXGameObject& unit, const CXRowCol& tile) {
        // Without garrisons, an own unit is dropped when the settlement test holds for the unit's
        // own tile; what stands on the centre tile plays no part for the others.
        return Is_Own(unit, player) && (withGarrisons || !game.Is_Friendly_GameBuilding_Present_At_Tile(tile, player));
    });
}

SXAreaUnits Enemy_Area(const CXGameHandler& game, POID player, const CXRowCol& centre, int steps,
                       bool withGarrisons) {
    if (!game.Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Area_Units(game, centre, steps, [&](const CXGameObject& unit, const CXRowCol& tile) {
        // The settlement test differs from the one in Friendly_Area: it asks for an enemy
        // settlement on the unit's tile, not for one of the player's side, so the two filters
        // can't share one lambda as they stand.
        return Is_Enemy(game, unit, player) && (withGarrisons || !game.Is_Enemy_GameBuilding_Present_At_Tile(tile, player));
    });
}

// An own unit with a type of the wanted kind within the steps of the tile.
template <typename Kind>
bool Own_Unit_Of_Kind_Within(const CXGameHandler& game, const CXRowCol& tile, POID player, int steps, Kind&& kind) {
    if (!game.Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    return Any_Tile_Within(game, tile, steps, [&](const CXRowCol& near) {
        const CXGameObject* pUnit = Unit_At(game, near);
        if (pUnit == nullptr || !Is_Own(*pUnit, player)) return false;
        // A unit whose type can't be found counts as no match, and the search goes on with the
        // next tile.
        const CXGameUnitType* pType = Unit_Type(game, *pUnit);
        return pType != nullptr && kind(*pType);
    });
}

// Units of the list by distance of their tile centre to the tile's; the first of equal ones.
template <typename Better>
bool Pick_Unit_By_Distance(const CXGameHandler& game, const CXList<GOID>& units, const CXRowCol& tile, GOID& unit,
                           Better&& better) {
    const CXWorldmapNode* pNode = game.Get_Worldmap_Node();
    if (!game.Is_Ready_To_Use() || pNode == nullptr) return false;
    bool found = false;
    float best = 0.0f;
    for (const GOID id : units) {
        const CXGameObject* pUnit = game.Get_GameObject(id);
        // Ids that no longer name a unit are skipped, so a partly outdated list still gives an
        // answer. All_Unit_Tasks does the opposite and fails on such an id.
        if (pUnit == nullptr || !Is_Unit(*pUnit)) continue;
        const float distance = pNode->Get_Tile_Distance(pUnit->m_Tile, tile);
        // The found flag makes the first unit win without a comparison, as best holds no real
        // distance yet. After that a tie keeps the earlier unit, because both callers compare
        // strictly: for the closest of 5, 3 and 3 the second id is taken. When nothing is found,
        // the caller's unit stays as it was.
        if (!found || better(distance, best)) {
            found = true;
            best = distance;
            unit = id;
        }
    }
    return found;
}

// Every id names a unit whose task kind passes; an empty list passes.
template <typename Test>
bool All_Unit_Tasks(const CXGameHandler& game, const CXList<GOID>& units, Test&& test) {
    if (!game.Is_Ready_To_Use()) return false;
    for (const GOID id : units) {
        const CXGameObject* pUnit = game.Get_GameObject(id);
        // One missing object or one that is not a unit makes the whole answer false, just as a
        // wrong task does. The order matters: the null test guards Is_Unit, which guards As_Unit.
        if (pUnit == nullptr || !Is_Unit(*pUnit) || !test(As_Unit(*pUnit).m_aiTask.m_Type)) return false;
    }
    return true;
}

// The summary of the units kept by the test that do not stand on a settlement of any owner.
template <typename Keep>
SXPlayerUnitsInfo Field_Army_Info(const CXGameHandler& game, Keep&& keep) {
    SXPlayerUnitsInfo info;
    long long worth = 0;
    // The filter also adds up the totals, so they are right only while Collect_GameObjects calls
    // it once per object. The rejecting tests must stay ahead of the sums, or objects that are not
    // listed would be counted.
    info.m_UnitIDs = Collect_GameObjects(game, [&](const CXGameObject& object) {
        if (!Is_Unit(object) || !keep(object) || game.Is_GameBuilding_Present_At_Tile(object.m_Tile)) return false;
        info.m_TotalHealthPoints += object.m_HealthPoints;
        // Whole numbers: a unit of cost 50 at 7 of 20 hit points is worth 17.
        if (object.m_MaxHealthPoints > 0) {
            // The product is widened before the multiplication so that it can't overflow 32 bits.
            // The fraction is cut off for each unit, not for the sum: two units worth 17.5 add 34,
            // not 35. A unit with a maximum of 0 hit points is still listed and adds its health,
            // but no worth.
            worth += static_cast<long long>(object.m_Cost) * object.m_HealthPoints / object.m_MaxHealthPoints;
        }
        return true;
    });
    // The sum is kept in 64 bits and held to the 32-bit range at the end. A plain cast of a larger
    // sum would change its value instead of stopping at the limit.
    info.m_Worth = static_cast<std::int32_t>(std::clamp<long long>(worth, std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max()));
    return info;
}

// Units in rising id order, by their tiles.
struct SXUnitTiles {
    // One slot for each possible object id, so a single pass over the table can append without a
    // bounds check, provided count starts at 0. Entries past count hold no unit.
    std::array<CXRowCol, C_Max_GameObjects> tiles;
    int count = 0;
};

// Another player's unit that the player, a valid one, does not see, on no settlement. The vision
// grid and the tile lookup read straight, as their own questions read them.
class CXUnseenForeignUnit {
public:
    // The vision grid and the lookup are fetched once here, so the pass over all objects doesn't
    // fetch them again for each unit. Both are borrowed from the game handler, so the test must
    // not outlive it.
    CXUnseenForeignUnit(const CXGameHandler& game, POID player)
        : m_Seen(game.Get_VisionHandler().Get_Vision_Grid(player)), m_Lookup(game.Get_GameobjectTileLookup()),
          m_Player(player) {}

    bool operator()(const CXGameObject& object) const {
        if (!Is_Unit(object) || Is_Own(object, m_Player)) return false;
        const CXRowCol& tile = object.m_Tile;
        // The legality test guards the index, which counts cells row by row. A tile off the grid
        // has no cell and counts as unseen, so the settlement lookup decides about its unit.
        const bool seen = TILE_HELPERSYSTEM_ID_LEGAL(tile) &&
                          m_Seen[static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col)] != 0;
        return !seen && !m_Lookup.Is_GameBuilding_Present_At_Tile(tile);
    }

private:
    std::span<const std::uint8_t> m_Seen;
    const CXGameobjectTileLookup& m_Lookup;
    POID m_Player;
};

// The largest float whose root stays within reach. A root rounded correctly never falls as its
// argument rises, so sqrt(s) <= reach exactly when s <= this: the distance test without the
// root. False when no square passes (a reach below 0, or none at all).
bool Square_Limit(float reach, float& limit) {
    // Written as a negated comparison so that a reach that is not a number is refused together
    // with the negative ones. The caller's limit is then left untouched.
    if (!(reach >= 0.0f)) return false;
    constexpr float C_Infinity = std::numeric_limits<float>::infinity();
    // The square is exact in double and rounded once to float, which puts it next to the wanted
    // limit. If rounding went too high, the loop below steps down one float at a time until the
    // root fits again.
    float square = static_cast<float>(static_cast<double>(reach) * reach);
    while (square > 0.0f && std::sqrt(square) > reach) square = std::nextafter(square, 0.0f);
    // Climbs to the last float whose root still rounds to the reach or less. For a reach of 1 the
    // square is 1, but the next float above it also has a root that rounds to 1, so the limit ends
    // one float higher, at about 1.00000012. Without this step such distances would be judged
    // differently from the test with the root. For a reach of 3 the limit stays 9.
    while (square < C_Infinity) {
        const float up = std::nextafter(square, C_Infinity);
        if (!(std::sqrt(up) <= reach)) break;
        square = up;
    }
    limit = square;
    return true;
}

// Within reach of a near tile: the map's distance between their centres at most the reach.
// Columns lie 0.75 w apart and rows h apart (odd columns half a row lower): a box a tile wider
// than the reach leaves the distance to the few tiles that may be in it.
struct SXReach {
    SXReach(const CXWorldmapNode& map, float reachPixels, float colPixels, float rowPixels)
        : node(map), reach(reachPixels), colStep(colPixels), rowStep(rowPixels), any(Square_Limit(reach, limit)) {}

    const CXWorldmapNode& node;
    float reach;
    float colStep;
    float rowStep;
    // Must stay declared before any: members are set up in declaration order, and the call that
    // sets any writes the limit. Declared after it, this starting 0 would overwrite the computed
    // value.
    float limit = 0.0f;
    bool any;

    // One step of slack: with rows 64 apart and a reach of 100, two rows pass (64) and three fail
    // (128). The slack is needed because the half-row shift of odd columns can bring tiles two
    // rows apart as close as 96.
    static bool Steps_Pass(int steps, float step, float reach) { return static_cast<float>(steps - 1) * step <= reach; }
    // The distance from a near tile's centre to a unit tile's.
    bool Centres_Within(const CXPoint& from, const CXPoint& to) const {
        // When no distance passes, the limit is still 0, and two equal centres would get through
        // without the test of any.
        return any && Calculate_Distance_Squared(from, to) <= limit;
    }
    bool operator()(const CXRowCol& from, const CXRowCol& tile) const {
        // The box is tried first because it needs only the tile numbers. It may let through tiles
        // that are too far, which the exact test at the end sorts out.
        if (!Steps_Pass(std::abs(from.col - tile.col), colStep, reach) ||
            !Steps_Pass(std::abs(from.row - tile.row), rowStep, reach)) {
            return false;
        }
        CXPoint centre;
        // Off the map the map's distance is 1.
        if (!node.Get_Tile_Distance_From(from, centre)) return 1.0f <= reach;
        return Centres_Within(centre, node.Get_Tile_Distance_To(tile));
    }
    // The most rows or columns apart that pass the box; -1 when none do.
    int Span(float step, int limit) const {
        // Starts below zero so that even a difference of 0 has to pass. With a step of 48 and a
        // reach of 100, differences 0 to 3 pass (3 gives 96) and 4 fails (144), so the span is 3.
        // The parameter limit hides the member of the same name; here it is a number of rows or
        // columns and stops the count.
        int span = -1;
        while (span < limit && Steps_Pass(span + 1, step, reach)) ++span;
        return span;
    }
};

// The near tiles in rows, with their centres: a unit tries the near tiles of the rows its box
// spans, all of them without a branch each (which the processor would guess wrong), and keeps
// those of its box's columns.
class CXNearTiles {
public:
    // More near tiles than this: every tile is tried.
    static constexpr std::size_t C_Capacity = 1024;

    // False when a tile lies off the grid or the map, there are too many, or the reach gives no
    // box: then every tile is tried.
    bool Build(const CXTileList& near, const SXReach& reach) {
        // An infinite reach, or one that is not a number, gives no usable box, and a step of 0
        // would let Span run up to its cap. The negated comparisons also catch steps that are not
        // numbers.
        if (!std::isfinite(reach.reach) || !(reach.colStep > 0.0f) || !(reach.rowStep > 0.0f)) return false;
        if (near.size() > C_Capacity) return false;
        // A counting sort by row. The array has no starting value of its own, so it must be
        // cleared before the counts.
        m_RowStart.fill(0);
        for (const CXRowCol& tile : near) {
            if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
            // Counted one slot further on, so that the running sum below turns the counts into
            // starts. Near tiles in rows 2, 0 and 2 give starts 0, 1, 1, 3: row 0 holds place 0,
            // row 1 is empty, and row 2 holds places 1 and 2. The tiles of row r run from
            // m_RowStart[r] up to, but without, m_RowStart[r + 1].
            ++m_RowStart[static_cast<std::size_t>(tile.row) + 1];
        }
        for (std::size_t r = 1; r < m_RowStart.size(); ++r) m_RowStart[r] += m_RowStart[r - 1];
        // Placed by row: the tiles of a row after those of the rows above.
        std::array<std::uint16_t, C_TileTable_Rows> next;
        // A working copy that moves on as tiles are placed, while m_RowStart keeps the starts for
        // Any. The last entry is left out, as it is the total and not the start of a row.
        std::copy(m_RowStart.begin(), m_RowStart.end() - 1, next.begin());
        for (const CXRowCol& tile : near) {
            CXPoint centre;
            // Leaves the arrays partly filled. The spans are still -1 in a fresh object, so Any
            // would report nothing at all: after a false the caller has to try the tiles itself.
            if (!reach.node.Get_Tile_Distance_From(tile, centre)) return false;
            const std::size_t at = next[static_cast<std::size_t>(tile.row)]++;
            m_Col[at] = tile.col;
            m_X[at] = centre.x;
            m_Y[at] = centre.y;
        }
        // The spans are the same for every unit, as they depend on the reach and the steps alone,
        // so Any needs no box arithmetic beyond adding them to the unit's tile.
        m_RowSpan = reach.Span(reach.rowStep, C_TileTable_Rows);
        m_ColSpan = reach.Span(reach.colStep, C_TileTable_Cols);
        return true;
    }

    // A near tile in the box around the tile whose centre lies within reach of to.
    bool Any(const CXRowCol& tile, const CXPoint& to, const SXReach& reach) const {
        if (m_RowSpan < 0 || m_ColSpan < 0 || !reach.any) return false;
        // Both ends are held to the grid, because they are used as indices into m_RowStart.
        const int first = std::max(0, tile.row - m_RowSpan);
        const int last = std::min(C_TileTable_Rows - 1, tile.row + m_RowSpan);
        // Happens for a unit far off the grid: at row -5 with a span of 2, last is -3 while first
        // is 0. Cast to an unsigned index, the negative row would read far outside the array.
        if (first > last) return false;
        const CXPoint* pTo = &to;
        unsigned hit = 0;
        for (std::size_t i = m_RowStart[static_cast<std::size_t>(first)]; i < m_RowStart[static_cast<std::size_t>(last) + 1];
             ++i) {
            // The row range already settles the rows, so only the columns are left to test. Both
            // results are joined with a bitwise and, which evaluates the two sides each time; a
            // logical one would bring back the branch.
            const bool inBox = std::abs(m_Col[i] - tile.col) <= m_ColSpan;
            hit |= static_cast<unsigned>(inBox) & static_cast<unsigned>(reach.Centres_Within(CXPoint(m_X[i], m_Y[i]), *pTo));
        }
        return hit != 0;
    }

private:
    // One entry more than there are rows, so that the last row has an end too. The numbers stay at
    // or below C_Capacity, which fits 16 bits.
    std::array<std::uint16_t, C_TileTable_Rows + 1> m_RowStart;
    // Of the tiles placed only: the rest is never read, and left unwritten.
    std::array<int, C_Capacity> m_Col;
    std::array<float, C_Capacity> m_X;
    std::array<float, C_Capacity> m_Y;
    // Stays -1 until Build has succeeded, and also when the reach is too far below 0 for even a
    // difference of 0 to pass.
    int m_RowSpan = -1;
    int m_ColSpan = -1;
};

// Other players' units the player does not see, near a tile of the list.
bool Find_Unknown_Units(const CXGameHandler& game, POID player, const CXTileList& near, float factor,
                        SXUnitTiles& hit) {
    const CXWorldmapNode* pNode = game.Get_Worldmap_Node();
    if (!game.Is_Ready_To_Use() || pNode == nullptr || !Is_Valid_POID(player)) return false;
    // No near tiles is a valid question with an empty answer, so it gives true, unlike the failed
    // conditions above.
    if (near.empty()) return true;
    const CXSize& tileSize = pNode->Get_Tile_Size();
    // The factor counts mean tile sizes: for tiles 80 wide and 60 high the mean is 70, so a factor
    // of 2 reaches 140 pixels, with columns 60 and rows 60 apart.
    const SXReach reach(*pNode, factor * ((tileSize.width + tileSize.height) / 2.0f), 0.75f * tileSize.width,
                        tileSize.height);
    CXNearTiles cells;
    const bool indexed = cells.Build(near, reach);
    // Made after the player has been checked, since the constructor fetches that player's vision
    // grid at once.
    const CXUnseenForeignUnit unseen(game, player);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pUnit = game.Get_GameObject(id);
        if (pUnit == nullptr || !unseen(*pUnit)) continue;
        const CXRowCol& tile = pUnit->m_Tile;
        bool found = false;
        if (indexed) {
            // The unit's distance point is computed once here and compared with the stored
            // centres, instead of once for each near tile as in the other branch.
            found = cells.Any(tile, pNode->Get_Tile_Distance_To(tile), reach);
        } else {
            // Gives the same answer without the row index, by testing each near tile until one is
            // in reach.
            found = std::any_of(near.begin(), near.end(), [&](const CXRowCol& from) { return reach(from, tile); });
        }
        // A unit adds its tile once however many near tiles it is close to. The caller must pass
        // hit with a count of 0, as it is not reset here.
        if (found) hit.tiles[static_cast<std::size_t>(hit.count++)] = tile;
    }
    return true;
}

// Their tiles in object-id order, each once.
void Add_Unit_Tiles_Once(const SXUnitTiles& units, CXTileList& out) {
    std::bitset<C_TileTable_Rows * C_TileTable_Cols> taken;
    for (int i = 0; i < units.count; ++i) {
        const CXRowCol& tile = units.tiles[static_cast<std::size_t>(i)];
        // A tile off the grid has no bit in the set, so it is added without a test for repeats.
        if (TILE_HELPERSYSTEM_ID_LEGAL(tile)) {
            const std::size_t cell = static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col);
            if (taken.test(cell)) continue;
            taken.set(cell);
        }
        out.push_back(tile);
    }
}

}  // namespace

// ---- Lists by owner ----

CXList<GOID> CXGameHandler::Get_BuildingList_All() const {
    // An empty list can mean that the game is not ready or that there are no such objects; the
    // caller can't tell which. The other list queries here answer in the same way.
    if (!Is_Ready_To_Use()) return {};
    return Collect_GameObjects(*this, Is_Building);
}

CXList<GOID> CXGameHandler::Get_UnitList_All() const {
    if (!Is_Ready_To_Use()) return {};
    return Collect_GameObjects(*this, Is_Unit);
}

CXList<GOID> CXGameHandler::Get_BuildingList(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) { return Is_Building(o) && Is_Own(o, player); });
}

CXList<GOID> CXGameHandler::Get_BuildingList_Not_Ruins(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    // Together with Get_BuildingList_Ruins this splits the result of Get_BuildingList: each own
    // building passes exactly one of the two ruin tests.
    return Collect_GameObjects(*this,
                               [&](const CXGameObject& o) { return Is_Building(o) && Is_Own(o, player) && !Is_Ruin(o); });
}

CXList<GOID> CXGameHandler::Get_BuildingList_Ruins(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this,
                               [&](const CXGameObject& o) { return Is_Building(o) && Is_Own(o, player) && Is_Ruin(o); });
}

CXList<GOID> CXGameHandler::Get_UnitList(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) { return Is_Unit(o) && Is_Own(o, player); });
}

CXList<GOID> CXGameHandler::Get_UnitList_By_bgID(POID player, int group) const {
    if (!Is_Valid_POID(player)) return {};
    // Adds the player check and leaves the rest to the shared query, which compares the owner
    // without checking the player's range.
    return Get_List_By_Battlegroup_ID___UnitID(player, group);
}

CXList<GOID> CXGameHandler::Get_List_By_Battlegroup_ID___UnitID(POID player, int group) const {
    if (!Is_Ready_To_Use()) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) { return Is_Grouped_Unit_Of(o, player, group); });
}

CXTileList CXGameHandler::Get_List_By_Battlegroup_ID___TilePosition(POID player, int group) const {
    if (!Is_Ready_To_Use()) return {};
    // Collected in a local array first, so that the list is created once at its final size.
    std::array<CXRowCol, C_Max_GameObjects> tiles;
    std::size_t count = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = Get_GameObject(id);
        if (pObject != nullptr && Is_Grouped_Unit_Of(*pObject, player, group)) tiles[count++] = pObject->m_Tile;
    }
    return CXTileList(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(count));
}

CXList<int> CXGameHandler::Get_List_By_Battlegroup_ID___ExistID(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    std::array<int, C_Max_Listed_BattleGroups> groups;
    std::bitset<C_Max_Listed_BattleGroups> seen;
    std::size_t count = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = Get_GameObject(id);
        if (pObject == nullptr || !Is_Unit(*pObject) || !Is_Own(*pObject, player)) continue;
        const CXGameUnit& unit = As_Unit(*pObject);
        // The range test must come before the bitset, whose test and set throw on a position
        // outside it. A group number of 130 is left out of the answer.
        if (!unit.m_bgInGroup || unit.m_bgID < 0 || unit.m_bgID >= C_Max_Listed_BattleGroups) continue;
        // Since a group is taken once, groups can't overflow. The order is that of first
        // appearance by object id, not sorted: units in groups 5, 2 and 5 give 5, 2.
        if (seen.test(static_cast<std::size_t>(unit.m_bgID))) continue;
        seen.set(static_cast<std::size_t>(unit.m_bgID));
        groups[count++] = unit.m_bgID;
    }
    return CXList<int>(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count));
}

CXList<int> CXGameHandler::Get_GameZone_Index_List_By_Poid(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    std::array<int, C_Max_GameObjects> provinces;
    std::size_t count = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = Get_GameObject(id);
        if (pObject == nullptr || !Is_Building(*pObject) || !Is_Own(*pObject, player)) continue;
        // The result of Tile_Province is not looked at: where it writes no province, this value
        // goes into the list. There is one entry per own building, so a province with three of
        // them appears three times.
        int province = C_No_GameZone;
        Tile_Province(*this, pObject->m_Tile, province);
        provinces[count++] = province;
    }
    return CXList<int>(provinces.begin(), provinces.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---- Settlements by guard and enemies ----

CXList<GOID> CXGameHandler::Get_All_Enemy_UnitList(POID player, bool onlyWeak, int maxHealthPoints) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    // Built once ahead of the pass, so that the filter asks a ready table about each object's
    // owner.
    const SXEnemyTable enemy(*this, player);
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        // The health limit is inclusive and has no effect unless onlyWeak is set.
        return Is_Unit(o) && enemy(o) && (!onlyWeak || o.m_HealthPoints <= maxHealthPoints);
    });
}

CXList<GOID> CXGameHandler::Get_All_Enemy_BuildingList(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    const SXEnemyTable enemy(*this, player);
    return Collect_GameObjects(*this, [&](const CXGameObject& o) { return Is_Building(o) && enemy(o); });
}

CXList<GOID> CXGameHandler::Get_All_Enemy_Unguarded_BuildingList(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    const SXEnemyTable enemy(*this, player);
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        // A unit of any owner counts as a guard here. Get_All_Unguarded_Building_ID is narrower
        // and looks for a friendly unit on the tile.
        return Is_Building(o) && enemy(o) && !Is_GameUnit_Present_At_Tile(o.m_Tile);
    });
}

CXList<GOID> CXGameHandler::Get_All_Unguarded_Building_ID(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        return Is_Building(o) && Is_Own(o, player) && !Is_Friendly_GameUnit_Present_At_Tile(o.m_Tile, player);
    });
}

CXList<GOID> CXGameHandler::Get_All_None_Inf_Garrison_Building_ID(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        if (!Is_Building(o) || !Is_Own(o, player)) return false;
        const CXGameObject* pUnit = Unit_At(*this, o.m_Tile);
        // A foreign unit on the tile leaves the type null, as does an empty tile, so a building
        // without an own garrison is not listed.
        const CXGameUnitType* pType = pUnit != nullptr && Is_Own(*pUnit, player) ? Unit_Type(*this, *pUnit) : nullptr;
        return pType != nullptr && !pType->m_IsInfantry;
    });
}

CXList<GOID> CXGameHandler::Get_All_Besieged_Building_ID(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        // Ruins are left out, and the search for enemies, being the widest test, comes after the
        // cheap ones.
        return Is_Building(o) && Is_Own(o, player) && !Is_Ruin(o) && Is_Enemy_GameUnit_Close_By(o.m_Tile, 1, player, false);
    });
}

// ---- Provinces and vision ----

CXList<GOID> CXGameHandler::Get_UnitList_In_GameZone_By_Poid(POID player, int province) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        int zone = 0;
        // The zone is compared only after Tile_Province has succeeded, so its starting 0 can't
        // match by accident when province 0 is asked for.
        return Is_Unit(o) && Is_Own(o, player) && Tile_Province(*this, o.m_Tile, zone) && zone == province;
    });
}

CXList<GOID> CXGameHandler::Get_Enemy_UnitList_In_GameZone_By_Poid(POID player, int province) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    const SXEnemyTable enemy(*this, player);
    return Collect_GameObjects(*this, [&](const CXGameObject& o) {
        int zone = 0;
        return Is_Unit(o) && enemy(o) && Tile_Province(*this, o.m_Tile, zone) && zone == province;
    });
}

bool CXGameHandler::Is_All_Units_In_Same_GameZone(const CXList<GOID>& units, int& province) const {
    if (!Is_Ready_To_Use()) return false;
    // An empty list gives true with province 0, so callers that need a real province must rule out
    // empty lists themselves.
    int common = 0;
    bool first = true;
    for (const GOID id : units) {
        const CXGameObject* pUnit = Get_GameObject(id);
        int zone = 0;
        if (pUnit == nullptr || !Is_Unit(*pUnit) || !Tile_Province(*this, pUnit->m_Tile, zone)) return false;
        // The first unit sets the province and each later one must match it: 3, 3, 4 fails at the
        // third. The caller's province is written after the loop, so it is unchanged on failure.
        if (!first && zone != common) return false;
        common = zone;
        first = false;
    }
    province = common;
    return true;
}

CXList<GOID> CXGameHandler::Get_UnitList_All_In_Vision(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Collect_GameObjects(*this, [&](const CXGameObject& o) { return Is_GameUnit_In_Vision(player, o); });
}

bool CXGameHandler::Is_GameUnit_In_Vision(POID player, const CXGameObject& object) const {
    // Full vision is asked first and makes the player's own vision irrelevant. The player is not
    // range-checked here; Get_UnitList_All_In_Vision does that before its pass.
    return object.Is_Ready_To_Use() && Is_Unit(object) &&
           (m_VisionHandler.Is_All_In_Vision() || m_VisionHandler.Is_Tile_In_Vision(player, object.m_Tile));
}

CXTileList CXGameHandler::Get_TileList_UnitUnknownVisibility(POID player, const CXTileList& tiles, float factor) const {
    SXUnitTiles units;
    CXTileList found;
    if (!Find_Unknown_Units(*this, player, tiles, factor, units)) return found;
    // An upper bound, since units sharing a tile give one entry.
    found.reserve(static_cast<std::size_t>(units.count));
    Add_Unit_Tiles_Once(units, found);
    return found;
}

bool CXGameHandler::Get_TileList_UnitUnknownVisibility(POID player, const CXTileList& tiles, float factor,
                                                       CXTileList& out) const {
    // Cleared before anything can fail, so no old tiles remain after a false. It also means out
    // must not be the same list as tiles, which would be emptied before it is read.
    out.clear();
    SXUnitTiles units;
    if (!Find_Unknown_Units(*this, player, tiles, factor, units)) return false;
    Add_Unit_Tiles_Once(units, out);
    return true;
}

// ---- Neighbourhood of a tile or object ----

CXList<GOID> CXGameHandler::Get_Numof_Friendly_Units_In_Area__As_List(POID player, const CXRowCol& tile, int steps,
                                                                       bool withGarrisons) const {
    // The list and the count below come from the same area search, so with equal arguments the
    // count is the length of the list.
    return Friendly_Area(*this, player, tile, steps, withGarrisons).To_List();
}

int CXGameHandler::Get_Numof_Friendly_Units_In_Area(POID player, const CXRowCol& tile, int steps,
                                                    bool withGarrisons) const {
    return Friendly_Area(*this, player, tile, steps, withGarrisons).count;
}

CXList<GOID> CXGameHandler::Get_Numof_Enemy_Units_In_Area__As_List(POID player, const CXRowCol& tile, int steps,
                                                                    bool withGarrisons) const {
    return Enemy_Area(*this, player, tile, steps, withGarrisons).To_List();
}

int CXGameHandler::Get_Numof_Enemy_Units_In_Area(POID player, const CXRowCol& tile, int steps,
                                                 bool withGarrisons) const {
    return Enemy_Area(*this, player, tile, steps, withGarrisons).count;
}

bool CXGameHandler::Is_Tile_Adjacent_To_Enemy_GameUnit(const CXRowCol& tile, POID player) const {
    return Is_Valid_POID(player) && Is_Enemy_GameUnit_Close_By(tile, 1, player, false);
}

bool CXGameHandler::Is_Tile_Adjacent_To_Friendly_GameUnit(const CXRowCol& tile, POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    return Any_Tile_Within(*this, tile, 1,
                           [&](const CXRowCol& near) { return Is_Friendly_GameUnit_Present_At_Tile(near, player); });
}

bool CXGameHandler::Is_Tile_Surrounded_By_GameUnits(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use() || Get_Worldmap_Node() == nullptr) return false;
    // Looks for a free tile and turns the answer round. A search that visits nothing would
    // therefore say surrounded, so a missing map is ruled out first. The owner of the units
    // doesn't matter.
    return !Any_Tile_Within(*this, tile, 1, [&](const CXRowCol& near) { return !Is_GameUnit_Present_At_Tile(near); });
}

bool CXGameHandler::Is_Enemy_GameUnit_Close_To_Building(GOID object, int steps) const {
    const CXGameObject* pObject = Get_GameObject(object);
    if (!Is_Ready_To_Use() || pObject == nullptr) return false;
    // The object's owner is the player whose enemies are sought. The object is not tested for
    // being a building, so any object id is accepted.
    return Is_Enemy_GameUnit_Close_By(pObject->m_Tile, steps, pObject->m_Owner, false);
}

bool CXGameHandler::Is_GameUnit_Next_To_Friendly_Building_Not_Ruin(GOID unit) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    // Needed by the call alone; which settlement was found is dropped.
    GOID settlement = 0;
    return pUnit != nullptr && Is_Unit(*pUnit) &&
           Get_Adjacent_Friendly_GameBuilding(pUnit->m_Tile, pUnit->m_Owner, settlement, true);
}

bool CXGameHandler::Get_Adjacent_Friendly_GameBuilding(const CXRowCol& tile, POID player, GOID& settlement,
                                                       bool notRuin) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    // The search ends at the first match, so with several settlements around, the order of the
    // tiles decides. The caller's settlement is written on a match and otherwise left alone.
    return Any_Tile_Within(*this, tile, 1, [&](const CXRowCol& near) {
        const CXGameObject* pBuilding = Building_At(*this, near);
        if (pBuilding == nullptr || !Is_Own(*pBuilding, player) || (notRuin && Is_Ruin(*pBuilding))) return false;
        settlement = pBuilding->m_ID;
        return true;
    });
}

bool CXGameHandler::Is_Friendly_GameUnit_Of_Type_Archer_Close_By(const CXRowCol& tile, POID player, int steps) const {
    return Own_Unit_Of_Kind_Within(*this, tile, player, steps, [](const CXGameUnitType& t) { return t.m_IsArcher; });
}

bool CXGameHandler::Is_Friendly_GameUnit_Of_Type_Healer_Close_By(const CXRowCol& tile, POID player, int steps) const {
    return Own_Unit_Of_Kind_Within(*this, tile, player, steps, [](const CXGameUnitType& t) { return t.m_IsHealer; });
}

bool CXGameHandler::Is_Friendly_GameUnit_Of_Type_Healer_Close_By(GOID unit, int steps) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    if (pUnit == nullptr || !Is_Unit(*pUnit)) return false;
    return Is_Friendly_GameUnit_Of_Type_Healer_Close_By(pUnit->m_Tile, pUnit->m_Owner, steps);
}

bool CXGameHandler::Is_Friendly_GameUnit_Of_Type_Healer_Adjacent(GOID unit) const {
    return Is_Friendly_GameUnit_Of_Type_Healer_Close_By(unit, 1);
}

bool CXGameHandler::Is_Tile_Within_Approx_Dist_For_Any_Unit(const CXList<GOID>& units, const CXRowCol& tile,
                                                            int steps) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr) return false;
    const float meanTile = (pNode->Get_Tile_Size().width + pNode->Get_Tile_Size().height) / 2.0f;
    // Keeps the division below from a zero tile size, which would turn a distance of 0 into not a
    // number.
    if (meanTile == 0.0f) return false;
    // The distance is measured in mean tile sizes, not in steps from tile to tile. With a mean of
    // 70, a distance of 150 is about 2.14, which is within 3 but not within 2.
    return std::any_of(units.begin(), units.end(), [&](GOID id) {
        const CXGameObject* pUnit = Get_GameObject(id);
        return pUnit != nullptr && Is_Unit(*pUnit) &&
               pNode->Get_Tile_Distance(tile, pUnit->m_Tile) / meanTile <= static_cast<float>(steps);
    });
}

// ---- Unit lists ----

CXList<GOID> CXGameHandler::UnitID_List__Remove_UnitTypes(const CXList<GOID>& units, bool archers, bool scouts,
                                                          bool civilians, bool cavalry, bool meleeInfantry,
                                                          bool healers) const {
    CXList<GOID> kept;
    if (!Is_Ready_To_Use()) return kept;
    kept.reserve(units.size());
    for (const GOID id : units) {
        const CXGameObject* pUnit = Get_GameObject(id);
        const CXGameUnitType* pType = pUnit != nullptr ? Unit_Type(*this, *pUnit) : nullptr;
        if (pType == nullptr) continue;
        const bool melee = pType->m_IsSword || pType->m_IsPike || pType->m_IsAxe;
        // A kind the unit has and that is not to be removed keeps it.
        const bool keeps = (pType->m_IsArcher && !archers) || (pType->m_IsScout && !scouts) ||
                           (pType->m_IsCivilian && !civilians) || (pType->m_IsCavalry && !cavalry) ||
                           (melee && !meleeInfantry) || (pType->m_IsHealer && !healers);
        // A unit with several kinds stays if one of them is wanted: an archer that is also cavalry
        // survives the removal of archers alone. A unit with none of the six kinds is dropped even
        // when no flag is set.
        if (keeps) kept.push_back(id);
    }
    return kept;
}

CXList<GOID> CXGameHandler::UnitID_List__Get_By_BG_ID(const CXList<GOID>& units, int group) const {
    CXList<GOID> kept;
    if (!Is_Ready_To_Use()) return kept;
    kept.reserve(units.size());
    for (const GOID id : units) {
        const CXGameObject* pUnit = Get_GameObject(id);
        // The same group test as Is_Grouped_Unit_Of but without the owner, so units of several
        // players with this group number are all kept, in the order of the list.
        if (pUnit != nullptr && Is_Unit(*pUnit) && As_Unit(*pUnit).m_bgInGroup && As_Unit(*pUnit).m_bgID == group) {
            kept.push_back(id);
        }
    }
    return kept;
}

bool CXGameHandler::Get_GameUnit_From_List__Closest_To_Tile__Approx(const CXList<GOID>& units, const CXRowCol& tile,
                                                                    GOID& unit) const {
    return Pick_Unit_By_Distance(*this, units, tile, unit, [](float d, float best) { return d < best; });
}

bool CXGameHandler::Get_GameUnit_From_List__Furthest_From_Tile__Approx(const CXList<GOID>& units,
                                                                       const CXRowCol& tile, GOID& unit) const {
    return Pick_Unit_By_Distance(*this, units, tile, unit, [](float d, float best) { return d > best; });
}

bool CXGameHandler::Is_All_Units_aiTask_Idle(const CXList<GOID>& units) const {
    // An empty list counts as idle, as the shared test passes it.
    return Has_All_Units_This_aiTask(E_AI_UNITTASK___NONE, units);
}

bool CXGameHandler::Has_All_Units_This_aiTask(E_AI_UNITTASK___TYPE task, const CXList<GOID>& units) const {
    return All_Unit_Tasks(*this, units, [&](E_AI_UNITTASK___TYPE kind) { return kind == task; });
}

bool CXGameHandler::Has_All_Units_One_Of_aiTask_Check(const CXList<E_AI_UNITTASK___TYPE>& tasks,
                                                      const CXList<GOID>& units) const {
    // With no tasks given, a list holding any id fails, while an empty unit list still passes.
    return All_Unit_Tasks(*this, units, [&](E_AI_UNITTASK___TYPE kind) { return tasks.Is_In_List(kind); });
}

// ---- Summaries ----

SXPlayerUnitsInfo CXGameHandler::Get_PlayerUnitsInfo_Excluding_Garrisons(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    return Field_Army_Info(*this, [&](const CXGameObject& o) { return Is_Own(o, player); });
}

SXPlayerUnitsInfo CXGameHandler::Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(POID player,
                                                                                    bool withoutPenalised) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return {};
    const SXEnemyTable enemy(*this, player);
    std::array<bool, C_Max_Players> penalised{};
    for (POID other = 0; other < C_Max_Players; ++other) {
        // The penalties are looked up once per player before the pass. When withoutPenalised is
        // off, the entries stay false and no enemy is left out.
        penalised[static_cast<std::size_t>(other)] = withoutPenalised && Is_DeclareWarPenalty_Active(other);
    }
    // An enemy's owner is a player 0..7.
    return Field_Army_Info(
        *this, [&](const CXGameObject& o) { return enemy(o) && !penalised[static_cast<std::size_t>(o.m_Owner)]; });
}

}  // namespace qv
