/*
 * Computes which tiles a player sees on the hex map and passes the result to the map node for
 * display. The area around a tile is held as 64-bit words with one bit per slot, and a shadow
 * table built at compile time tells what a blocking slot hides behind it. Updates mark the
 * objects' seen tiles in a byte grid per player. Update_Player_Vision pushes just the changed
 * cells to the node, while switching player or the all-in-vision mode pushes the whole grid.
 * Initialize must succeed before any update, and a node that is not a CXWorldmapHexa2D makes the
 * updates return false.
 */
#include "game/CXwmVisionHandler.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/media/CXMediaLayer.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "stage/scene.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {
namespace {

// Rings 1 to 3 can block.
constexpr int C_Numof_Blocker_Slots = Get_TileArea_Numof_Slots(3);
// Slot 0 is the centre and ring k adds 6k slots, so four rings give 1 + 6 + 12 + 18 + 24 = 61.
constexpr int C_Numof_Area_Slots = Get_TileArea_Numof_Slots(CXwmVisionHandler::C_Max_Vision_Range);
static_assert(C_Numof_Area_Slots <= 64, "an area's slots fit one word");

// The slot must stay below 64, which the assertion above ensures for every slot of the area.
constexpr std::uint64_t Bit(int slot) { return std::uint64_t{1} << slot; }
// Slots 0 .. last of the radius.
constexpr std::uint64_t Slots_Within(int radius) { return Bit(Get_TileArea_Numof_Slots(radius)) - 1; }
// Needs a ring of at least 1; ring 1 gives slots 1 to 6.
constexpr std::uint64_t Ring_Slots(int ring) { return Slots_Within(ring) & ~Slots_Within(ring - 1); }

// The area slot of (k - j)D + jD+ (j = 0..k-1): ring k runs clockwise side by side.
constexpr int Slot(int ring, int dir, int j) {
    // Adding the direction count before the modulo lets callers pass d - 1 and d + 1 without
    // wrapping: Slot(3, -1, 2) is 19 + 3 * 5 + 2 = 36, the last slot of ring 3.
    return Get_TileArea_Ring_First_Slot(ring) + ring * ((dir + C_Numof_HexDirs) % C_Numof_HexDirs) + j;
}

// Due east (2NE + 2SE) and due west (2SW + 2NW): left out of every single ring-1 and ring-3
// shadow; the ring-2 tile in front or a pair hides them.
constexpr int C_Slot_East4 = Slot(4, C_HexDir_NE, 2);
constexpr int C_Slot_West4 = Slot(4, C_HexDir_SW, 2);

// Collects the shadows as one word per blocker. With single set, the due east and due west slots
// of ring 4 are dropped, since one such blocker alone does not hide them.
struct SXShadowBuilder {
    std::array<std::uint64_t, C_Numof_Blocker_Slots> table{};
    constexpr void Add(int blocker, int target, bool single) {
        if (single && (target == C_Slot_East4 || target == C_Slot_West4)) return;
        table[static_cast<std::size_t>(blocker)] |= Bit(target);
    }
};

// Per blocker slot the slots in its shadow.
constexpr std::array<std::uint64_t, C_Numof_Blocker_Slots> Build_Shadow_Table() {
    SXShadowBuilder b;
    // The pattern is laid down once per direction. A ring-1 blocker opens a widening wedge: one
    // slot in ring 2, three in ring 3 and five in ring 4.
    for (int d = 0; d < C_Numof_HexDirs; ++d) {
        const int prev = d - 1;
        const int ring1 = Slot(1, d, 0);
        for (const int target : {Slot(2, d, 0), Slot(3, d, 0), Slot(3, prev, 2), Slot(3, d, 1), Slot(4, d, 0),
                                 Slot(4, prev, 3), Slot(4, d, 1), Slot(4, prev, 2), Slot(4, d, 2)}) {
            b.Add(ring1, target, true);
        }
        // A ring-2 slot straight along a direction hides the one behind it in ring 3 and three
        // slots in ring 4.
        for (const int target : {Slot(3, d, 0), Slot(4, d, 0), Slot(4, prev, 3), Slot(4, d, 1)}) {
            b.Add(Slot(2, d, 0), target, false);
        }
        // A ring-2 slot between two directions hides two slots in ring 3 and the three middle ones
        // of that side in ring 4, east and west included.
        for (const int target : {Slot(3, d, 1), Slot(3, d, 2), Slot(4, d, 1), Slot(4, d, 2), Slot(4, d, 3)}) {
            b.Add(Slot(2, d, 1), target, false);
        }
        b.Add(Slot(3, d, 0), Slot(4, d, 0), false);
        for (const int target : {Slot(4, d, 1), Slot(4, d, 2)}) b.Add(Slot(3, d, 1), target, true);
        for (const int target : {Slot(4, d, 3), Slot(4, d, 2)}) b.Add(Slot(3, d, 2), target, true);
    }
    return b.table;
}

constexpr std::array<std::uint64_t, C_Numof_Blocker_Slots> C_Shadows = Build_Shadow_Table();

// Guards the wedge of 1 + 3 + 5 = 9 slots, less the one dropped for NE. Changing the direction
// order or the slot layout breaks the build here instead of silently shifting the shadows.
static_assert(std::popcount(C_Shadows[Slot(1, C_HexDir_NE, 0)]) == 8, "due east is left out of NE's shadow");
static_assert(std::popcount(C_Shadows[Slot(1, C_HexDir_N, 0)]) == 9);
// Ring 4 starts at slot 37 and has four slots per direction: 37 + 4 * 1 + 2 = 43 for NE, 37 + 4 *
// 4 + 2 = 55 for SW.
static_assert(C_Slot_East4 == 43 && C_Slot_West4 == 55);

// Hidden when both blockers in front of it are set.
struct SXPair {
    std::uint64_t front;
    int hidden;
};

constexpr SXPair Pair(int first, int second, int hidden) { return {Bit(first) | Bit(second), hidden}; }

// Supplies the cases the table leaves out: due east or west is hidden when both neighbouring slots
// towards it block, in ring 1 or in ring 3.
constexpr SXPair C_Ring4_Pairs[] = {
    Pair(Slot(1, C_HexDir_NE, 0), Slot(1, C_HexDir_SE, 0), C_Slot_East4),
    Pair(Slot(3, C_HexDir_NE, 1), Slot(3, C_HexDir_NE, 2), C_Slot_East4),
    Pair(Slot(1, C_HexDir_SW, 0), Slot(1, C_HexDir_NW, 0), C_Slot_West4),
    Pair(Slot(3, C_HexDir_SW, 1), Slot(3, C_HexDir_SW, 2), C_Slot_West4),
};

// The area of up to four steps around a tile on the map, one bit per slot.
struct SXAreaSlots {
    CXRowCol centre;
    // Points at a shared table of offsets; it is null until Fill_Area_Slots succeeds, so Tile must
    // not be called before that.
    const std::array<CXRowCol, C_Numof_Area_Slots>* pOffsets = nullptr;
    std::uint64_t valid = 0;     // on the map
    std::uint64_t mountain = 0;  // of the slots that can block

    CXRowCol Tile(int slot) const {
        const CXRowCol& offset = (*pOffsets)[static_cast<std::size_t>(slot)];
        return CXRowCol(centre.row + offset.row, centre.col + offset.col);
    }
};

// False for a centre off the map or a map not ready.
bool Fill_Area_Slots(const CXWorldmapHexa2D& map, const CXRowCol& centre, int radius, SXAreaSlots& area) {
    if (!map.Is_Ready_To_Use() || !map.Is_RowCol_Within_Bounds(centre)) return false;
    area.centre = centre;
    // On this hex grid the neighbours' row offsets depend on whether the column is even, hence a
    // table per parity.
    area.pOffsets = &Get_TileArea_Offsets(map.Is_Column_Even(centre.col));
    const std::uint8_t* pTerrain = map.Get_Terrain_Flags_Table();
    const int cols = map.Get_Numof_Cols();
    const int slots = Get_TileArea_Numof_Slots(radius);
    area.valid = 0;
    area.mountain = 0;
    // If the whole square of the radius fits on the map, no slot needs its own bounds check.
    const bool inside = centre.row >= radius && centre.row + radius < map.Get_Numof_Rows() && centre.col >= radius &&
                        centre.col + radius < cols;
    if (inside && pTerrain != nullptr) {
        // Every slot on the map: only the blockers' terrain to read.
        area.valid = Slots_Within(radius);
        const std::uint8_t* pCentre = pTerrain + centre.row * cols + centre.col;
        // Starts at 1 because the centre never blocks, and stops before ring 4, which has nothing
        // in range behind it.
        for (int s = 1; s < std::min(slots, C_Numof_Blocker_Slots); ++s) {
            const CXRowCol& offset = (*area.pOffsets)[static_cast<std::size_t>(s)];
            // The offset is applied to the flat index: one row down and one column left is + cols
            // - 1.
            const std::uint64_t mountain = (pCentre[offset.row * cols + offset.col] & WXWMTileBaseData::C_Mountain) != 0;
            area.mountain |= mountain << s;
        }
        return true;
    }
    for (int s = 0; s < slots; ++s) {
        const CXRowCol tile = area.Tile(s);
        // A slot off the map stays out of valid, and Cast_Ring then treats it as a blocker.
        if (!map.Is_RowCol_Within_Bounds(tile)) continue;
        area.valid |= Bit(s);
        if (s >= C_Numof_Blocker_Slots) continue;
        // Without a terrain table the map is asked tile by tile.
        const bool mountain = pTerrain != nullptr
                                  ? (pTerrain[tile.row * cols + tile.col] & WXWMTileBaseData::C_Mountain) != 0
                                  : map.Is_Tile_Mountain(tile.row, tile.col);
        if (mountain) area.mountain |= Bit(s);
    }
    return true;
}

// A ring's blockers (off the map, a mountain or in shadow) cast their shadows; returns them.
std::uint64_t Cast_Ring(const SXAreaSlots& area, int ring, std::uint64_t& hidden) {
    // Hidden slots block as well, so shadows grow outward. Rings must therefore be cast from 1
    // upward, each after everything that can hide its slots has been applied. A mountain does not
    // hide itself and can be seen.
    const std::uint64_t blockers = (~area.valid | area.mountain | hidden) & Ring_Slots(ring);
    // left & (left - 1) clears the lowest set bit, so the loop runs once per blocker.
    for (std::uint64_t left = blockers; left != 0; left &= left - 1) {
        hidden |= C_Shadows[static_cast<std::size_t>(std::countr_zero(left))];
    }
    return blockers;
}

// What a unit with the range (1..4) sees: the centre too at range 1, not at 2..4.
std::uint64_t Seen_Slots(const SXAreaSlots& area, int range) {
    // At range 1 mountains do not matter, as nothing lies behind the first ring.
    if (range == 1) return area.valid & Slots_Within(1);
    std::uint64_t hidden = 0;
    const std::uint64_t ring1 = Cast_Ring(area, 1, hidden);
    for (int d = 0; d < C_Numof_HexDirs; ++d) {
        // Two neighbouring ring-1 blockers hide the ring-2 slot between them, which neither hides
        // alone. This must happen before ring 2 is cast, so that the slot throws its own shadow:
        // blockers in slots 1 and 2 hide slot 8.
        const std::uint64_t pair = Bit(Slot(1, d, 0)) | Bit(Slot(1, d + 1, 0));
        if ((ring1 & pair) == pair) hidden |= Bit(Slot(2, d, 1));
    }
    if (range >= 3) Cast_Ring(area, 2, hidden);
    if (range >= 4) {
        // Ring 2 has been cast already, since range 4 also passes the test above; ring 3 needs
        // those shadows.
        const std::uint64_t blockers = ring1 | Cast_Ring(area, 3, hidden);
        for (const SXPair& pair : C_Ring4_Pairs) {
            if ((blockers & pair.front) == pair.front) hidden |= Bit(pair.hidden);
        }
    }
    return area.valid & ~hidden & Slots_Within(range) & ~Bit(0);
}

// Seen slots of one range; false for another range, none for a centre off the map.
bool Find_Seen(const CXWorldmapHexa2D& map, const CXRowCol& tile, int range, SXAreaSlots& area,
               std::uint64_t& seen) {
    seen = 0;
    // Comes first because the range selects slots and shifts; larger values would run past the
    // offset table and the word.
    if (range < CXwmVisionHandler::C_Min_Vision_Range || range > CXwmVisionHandler::C_Max_Vision_Range) return false;
    // If the centre is off the map, seen stays 0 and the caller still gets true. The area is then
    // unfilled, but with no bits set no slot of it is read.
    if (Fill_Area_Slots(map, tile, range, area)) seen = Seen_Slots(area, range);
    return true;
}

// Visits slots from the lowest bit up, so tiles come centre first and then ring by ring.
template <typename Visit>
void For_Each_Slot(const SXAreaSlots& area, std::uint64_t slots, Visit&& visit) {
    for (; slots != 0; slots &= slots - 1) visit(area.Tile(std::countr_zero(slots)));
}

void Mark(const CXRowCol& tile, std::array<std::uint8_t, C_TileTable_Rows * C_TileTable_Cols>& grid) {
    // The map's own bounds are a separate check from the fixed grid, so a tile is tested again
    // before it indexes the array.
    if (TILE_HELPERSYSTEM_ID_LEGAL(tile)) grid[static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col)] = 1;
}

// Gives null for a free id as well as for an object that is not a unit.
const CXGameObject* Existing_Unit(const CXGameHandler& game, GOID id) {
    if (!game.Exist_GameObject(id)) return nullptr;
    const CXGameObject* pObject = game.Get_GameObject(id);
    return pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT ? pObject : nullptr;
}

}  // namespace

// Keeps a pointer to the game handler, which must outlive this object.
CXwmVisionHandler::CXwmVisionHandler(const CXGameHandler& game) : m_pGame(&game) {}

CXwmVisionHandler::~CXwmVisionHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXwmVisionHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_AllInVision = false;
    for (Grid& grid : m_Visibility) grid.fill(0);
    // At most one tile per object can enter these lists, so this capacity is enough for the later
    // rebuilds.
    m_HumanUnitTiles.reserve(C_Max_GameObjects);
    m_UnknownUnitTiles.reserve(C_Max_GameObjects);
    // Without a game layer the handler still becomes ready; it then has no layer for the
    // unknown-unit markers.
    if (stage::Node* pGameLayer = Media_Layer_Node(E_LAYER_INDEX_GAME)) {
        stage::Layer* pLayer = stage::Layer::create();
        if (pLayer == nullptr) return false;
        pLayer->set_position(0.0f, 0.0f);
        if (!pGameLayer->add_child(pLayer, C_UnknownUnit_Layer_Z)) return false;
        // Stored only once attached, so a failed add leaves neither a layer in the member nor a
        // ready handler.
        m_pUnknownUnitLayer = pLayer;
    }
    m_Ready = true;
    rootGame.Write_Log("Success - APP ai - CXwmVisionHandler::Initialize()\n\n");
    return true;
}

bool CXwmVisionHandler::Shutdown() {
    if (!m_Constructed || !m_Ready) return false;
    if (m_pUnknownUnitLayer) {
        // The markers go first, then the layer leaves its parent, and the own reference is dropped
        // last because both calls need it.
        m_pUnknownUnitLayer->remove_all_children(true);
        m_pUnknownUnitLayer->remove_from_parent(true);
        m_pUnknownUnitLayer.reset();
    }
    m_Ready = false;
    rootGame.Write_Log("Success - APP ai - CXwmVisionHandler::Shutdown()\n\n");
    return true;
}

// ---- Queries ----

bool CXwmVisionHandler::Is_Tile_In_Vision(POID player, const CXRowCol& tile) const {
    // Does not test readiness, so after a shutdown the last computed grid still answers.
    if (!Is_Valid_POID(player) || !TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
    return m_Visibility[static_cast<std::size_t>(player)][static_cast<std::size_t>(Cell_Index(tile))] != 0;
}

std::span<const std::uint8_t> CXwmVisionHandler::Get_Vision_Grid(POID player) const {
    if (!Is_Valid_POID(player)) return {};
    // A view of the member grid, not a copy: later updates show through it, and it must not
    // outlive the handler.
    return m_Visibility[static_cast<std::size_t>(player)];
}

const CXWorldmapHexa2D* CXwmVisionHandler::Get_Hex_Map(CXWorldmapNode*& pNode) const {
    // The node is handed out even when the cast fails; callers must test the returned map, not
    // pNode.
    pNode = m_pGame->Get_Worldmap_Node();
    return dynamic_cast<const CXWorldmapHexa2D*>(pNode);
}

bool CXwmVisionHandler::Get_GameObject_Vision(const CXRowCol& tile, int range, CXTileListFixed& out) const {
    // Cleared before the checks, so a refused call leaves no tiles of an earlier query.
    out.Clear();
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    SXAreaSlots area;
    std::uint64_t seen = 0;
    if (!Is_Ready_To_Use() || pMap == nullptr || !Find_Seen(*pMap, tile, range, area, seen)) return false;
    For_Each_Slot(area, seen, [&](const CXRowCol& t) { out.Add_Tile(t); });
    return true;
}

CXTileList CXwmVisionHandler::Get_Vision_List(const CXRowCol& tile, int range) const {
    CXTileList list;
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    SXAreaSlots area;
    std::uint64_t seen = 0;
    // A refused call and a unit that sees nothing both give an empty list; the overload with an
    // output list tells them apart.
    if (!Is_Ready_To_Use() || pMap == nullptr || !Find_Seen(*pMap, tile, range, area, seen)) return list;
    list.reserve(static_cast<std::size_t>(std::popcount(seen)));
    For_Each_Slot(area, seen, [&](const CXRowCol& t) { list.push_back(t); });
    return list;
}

CXTileList CXwmVisionHandler::Get_GameObject_Vision(const CXRowCol& tile, int range) const {
    return Get_Vision_List(tile, range);
}
CXTileList CXwmVisionHandler::Get_GameObject_Vision_Range_1(const CXRowCol& tile) const {
    return Get_Vision_List(tile, 1);
}
CXTileList CXwmVisionHandler::Get_GameObject_Vision_Range_2(const CXRowCol& tile) const {
    return Get_Vision_List(tile, 2);
}
CXTileList CXwmVisionHandler::Get_GameObject_Vision_Range_3(const CXRowCol& tile) const {
    return Get_Vision_List(tile, 3);
}
CXTileList CXwmVisionHandler::Get_GameObject_Vision_Range_4(const CXRowCol& tile) const {
    return Get_Vision_List(tile, 4);
}

// ---- Updates ----

void CXwmVisionHandler::Mark_Object_Vision(const CXWorldmapHexa2D& map, const CXGameObject& object, bool ruinsSee,
                                           Grid& grid) const {
    const CXGameObjectTypeHandler* pTypes = m_pGame->Get_GameObjectTypeHandler();
    const auto mark = [&grid](const CXRowCol& tile) { Mark(tile, grid); };
    SXAreaSlots area;
    if (object.m_Kind == E_GAMEOBJECT_KIND___BUILDING) {
        const CXGameBuildingType* pType =
            pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(object.m_TypeID) : nullptr;
        if (pType == nullptr || (pType->m_IsRuin && !ruinsSee)) return;
        Mark(object.m_Tile, grid);
        // Settlements take every valid slot without casting shadows, so mountains do not limit
        // them. The step count must not exceed C_Max_Vision_Range, as the offset table ends there.
        if (Fill_Area_Slots(map, object.m_Tile, C_Settlement_Vision_Steps, area)) {
            For_Each_Slot(area, area.valid, mark);
            return;
        }
        // Off the map: the list walks the steps from there.
        CXTileListFixed seen;
        map.Get_Surrounding_Tiles(object.m_Tile, C_Settlement_Vision_Steps, seen);
        for (const CXRowCol& tile : seen) Mark(tile, grid);
    } else if (object.m_Kind == E_GAMEOBJECT_KIND___UNIT) {
        // Marked separately because Seen_Slots leaves out the centre at ranges 2 to 4. A unit with
        // an unknown type or a range outside 1 to 4 sees just this tile.
        Mark(object.m_Tile, grid);
        const CXGameUnitType* pType =
            pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(object.m_TypeID) : nullptr;
        std::uint64_t seen = 0;
        if (pType != nullptr && Find_Seen(map, object.m_Tile, pType->m_VisionRange, area, seen)) {
            For_Each_Slot(area, seen, mark);
        }
    }
}

// Builds the new vision in m_Scratch and compares it with the stored grid, so the node hears only
// of tiles that changed. Computing in place would lose the old state needed for that.
bool CXwmVisionHandler::Update_Player_Vision(POID player) {
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    if (!Is_Ready_To_Use() || pMap == nullptr || !Is_Valid_POID(player)) return false;
    m_Scratch.fill(0);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (!m_pGame->Exist_GameObject(id)) continue;
        const CXGameObject& object = *m_pGame->Get_GameObject(id);
        if (object.m_Owner == player) Mark_Object_Vision(*pMap, object, true, m_Scratch);
    }
    const POID human = m_pGame->Get_Human_Player_ID();
    // A computer player's changes are kept but not shown.
    const bool shown = m_AllInVision || player == human;
    Grid& grid = m_Visibility[static_cast<std::size_t>(player)];
    constexpr std::size_t C_Word = sizeof(std::uint64_t);
    static_assert(C_Numof_Cells % C_Word == 0);
    // Compares eight cells at a time and skips equal words: the 44 x 82 grid has 3608 cells, or
    // 451 words. The assertion above keeps the last word from reading past the end.
    for (std::size_t start = 0; start < grid.size(); start += C_Word) {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        // memcpy reads the bytes as a word without alignment or aliasing trouble.
        std::memcpy(&before, grid.data() + start, C_Word);
        std::memcpy(&after, m_Scratch.data() + start, C_Word);
        if (before == after) continue;
        for (std::size_t cell = start; cell < start + C_Word; ++cell) {
            if (grid[cell] == m_Scratch[cell]) continue;
            grid[cell] = m_Scratch[cell];
            if (!shown) continue;
            const int index = static_cast<int>(cell);
            // Turns the flat index back into a tile, so cell 100 is row 1, column 18. In
            // all-in-vision mode a cell that became unseen is still shown as seen.
            pNode->Set_Vision_For_Tile(CXRowCol(index / C_TileTable_Cols, index % C_TileTable_Cols),
                                       m_AllInVision || grid[cell] != 0);
        }
    }
    // Runs for the human whichever player was updated, and before the call below, which takes the
    // rebuilt list as input.
    Rebuild_HumanUnit_Tiles(human);
    // The list keeps its reserved storage, so the rebuild allocates nothing.
    m_pGame->Get_TileList_UnitUnknownVisibility(human, m_HumanUnitTiles, C_UnknownUnit_Distance_Factor,
                                                m_UnknownUnitTiles);
    // The old markers must go before new ones are built, or they would pile up on the layer.
    Clear_UUVisibility_GFX();
    Build_UUVisibility_GFX();
    return true;
}

void CXwmVisionHandler::Next_Stamp() {
    // A new stamp empties the once-only set; on wrap-around the old stamps must go.
    if (++m_Stamp != 0) return;
    m_CellStamp.fill(0);
    // Must not stay 0, because the cleared cells hold 0 and would all count as already taken.
    m_Stamp = 1;
}

bool CXwmVisionHandler::Take_Cell_Once(const CXRowCol& tile) {
    if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
    std::uint32_t& stamp = m_CellStamp[static_cast<std::size_t>(Cell_Index(tile))];
    // An equal stamp means the tile was taken since the last Next_Stamp.
    if (stamp == m_Stamp) return false;
    stamp = m_Stamp;
    return true;
}

// Lists the tiles holding human units, one entry per tile even when several units share it, in
// order of the lowest object id. With an invalid human id both lists end up empty.
void CXwmVisionHandler::Rebuild_HumanUnit_Tiles(POID human) {
    m_HumanUnitTiles.clear();
    m_UnknownUnitTiles.clear();
    if (!Is_Valid_POID(human)) return;
    Next_Stamp();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pUnit = Existing_Unit(*m_pGame, id);
        if (pUnit == nullptr || pUnit->m_Owner != human) continue;
        if (Take_Cell_Once(pUnit->m_Tile)) m_HumanUnitTiles.push_back(pUnit->m_Tile);
    }
}

// Refills the grids of all players but pushes nothing to the node; Set_Vision_Player does that
// afterwards.
bool CXwmVisionHandler::Recalculate_All_Player_Vision() {
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    if (!Is_Ready_To_Use() || pMap == nullptr) return false;
    for (Grid& grid : m_Visibility) grid.fill(0);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (!m_pGame->Exist_GameObject(id)) continue;
        const CXGameObject& object = *m_pGame->Get_GameObject(id);
        // The owner indexes the grids below, so objects without a valid one are passed over.
        if (!Is_Valid_POID(object.m_Owner)) continue;
        Mark_Object_Vision(*pMap, object, false, m_Visibility[static_cast<std::size_t>(object.m_Owner)]);
    }
    return true;
}

void CXwmVisionHandler::Push_All_Tiles(CXWorldmapNode& node, POID player) const {
    // The player is not checked here; callers must pass a valid id.
    const Grid& grid = m_Visibility[static_cast<std::size_t>(player)];
    for (int row = 0; row < C_TileTable_Rows; ++row) {
        for (int col = 0; col < C_TileTable_Cols; ++col) {
            const CXRowCol tile(row, col);
            node.Set_Vision_For_Tile(tile, m_AllInVision || grid[static_cast<std::size_t>(Cell_Index(tile))] != 0);
        }
    }
}

bool CXwmVisionHandler::Set_Vision_Player(POID player, bool recalculate) {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || Get_Hex_Map(pNode) == nullptr) return false;
    // Remembered so that Disable_All_In_Vision knows whose vision to return to.
    m_VisionPlayer = player;
    // Must precede the push, which reads the stored grid.
    if (recalculate) Recalculate_All_Player_Vision();
    Push_All_Tiles(*pNode, player);
    return true;
}

bool CXwmVisionHandler::Reset_Tile_Vision_To_Macth_Player_Vision(POID player) {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || Get_Hex_Map(pNode) == nullptr) return false;
    // Shows the player's stored vision without changing m_VisionPlayer or recalculating.
    Push_All_Tiles(*pNode, player);
    return true;
}

bool CXwmVisionHandler::Enable_All_In_Vision() {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || Get_Hex_Map(pNode) == nullptr) return false;
    if (m_AllInVision) return true;
    // Set before the push, because Push_All_Tiles reads the flag.
    m_AllInVision = true;
    // Every tile shows as seen whatever the player.
    Push_All_Tiles(*pNode, 0);
    return true;
}

bool CXwmVisionHandler::Disable_All_In_Vision() {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(m_VisionPlayer) || Get_Hex_Map(pNode) == nullptr) return false;
    if (!m_AllInVision) return true;
    // Cleared first, so the push falls back to the grid of the remembered player.
    m_AllInVision = false;
    Push_All_Tiles(*pNode, m_VisionPlayer);
    return true;
}

bool CXwmVisionHandler::Clear_UUVisibility_GFX() {
    // Also false when Initialize found no game layer; Update_Player_Vision ignores the result.
    if (!Is_Ready_To_Use() || !m_pUnknownUnitLayer) return false;
    m_pUnknownUnitLayer->remove_all_children(true);
    return true;
}

}  // namespace qv
