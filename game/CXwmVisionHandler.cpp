#include "game/CXwmVisionHandler.h"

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
constexpr int C_Max_Shadow = 9;

// The area slot of (k - j)D + jD+ (j = 0..k-1): ring k runs clockwise side by side.
constexpr int Slot(int ring, int dir, int j) {
    return Get_TileArea_Ring_First_Slot(ring) + ring * ((dir + C_Numof_HexDirs) % C_Numof_HexDirs) + j;
}

// Due east (2NE + 2SE) and due west (2SW + 2NW): left out of every single ring-1 and ring-3
// shadow; the ring-2 tile in front or a pair hides them.
constexpr int C_Slot_East4 = Slot(4, C_HexDir_NE, 2);
constexpr int C_Slot_West4 = Slot(4, C_HexDir_SW, 2);

struct SXShadow {
    int count = 0;
    std::array<std::uint8_t, C_Max_Shadow> slots{};
};

struct SXShadowBuilder {
    std::array<SXShadow, C_Numof_Blocker_Slots> table{};
    constexpr void Add(int blocker, int target, bool single) {
        if (single && (target == C_Slot_East4 || target == C_Slot_West4)) return;
        SXShadow& shadow = table[static_cast<std::size_t>(blocker)];
        shadow.slots[static_cast<std::size_t>(shadow.count++)] = static_cast<std::uint8_t>(target);
    }
};

// Per blocker slot the slots in its shadow, inner rings first.
constexpr std::array<SXShadow, C_Numof_Blocker_Slots> Build_Shadow_Table() {
    SXShadowBuilder b;
    for (int d = 0; d < C_Numof_HexDirs; ++d) {
        const int prev = d - 1;
        const int ring1 = Slot(1, d, 0);
        for (const int target : {Slot(2, d, 0), Slot(3, d, 0), Slot(3, prev, 2), Slot(3, d, 1), Slot(4, d, 0),
                                 Slot(4, prev, 3), Slot(4, d, 1), Slot(4, prev, 2), Slot(4, d, 2)}) {
            b.Add(ring1, target, true);
        }
        for (const int target : {Slot(3, d, 0), Slot(4, d, 0), Slot(4, prev, 3), Slot(4, d, 1)}) {
            b.Add(Slot(2, d, 0), target, false);
        }
        for (const int target : {Slot(3, d, 1), Slot(3, d, 2), Slot(4, d, 1), Slot(4, d, 2), Slot(4, d, 3)}) {
            b.Add(Slot(2, d, 1), target, false);
        }
        b.Add(Slot(3, d, 0), Slot(4, d, 0), false);
        for (const int target : {Slot(4, d, 1), Slot(4, d, 2)}) b.Add(Slot(3, d, 1), target, true);
        for (const int target : {Slot(4, d, 3), Slot(4, d, 2)}) b.Add(Slot(3, d, 2), target, true);
    }
    return b.table;
}

constexpr std::array<SXShadow, C_Numof_Blocker_Slots> C_Shadows = Build_Shadow_Table();

static_assert(C_Shadows[Slot(1, C_HexDir_NE, 0)].count == 8, "due east is left out of NE's shadow");
static_assert(C_Shadows[Slot(1, C_HexDir_N, 0)].count == 9);
static_assert(C_Slot_East4 == 43 && C_Slot_West4 == 55);

// Hidden when both blockers in front of it are set.
struct SXPair {
    std::uint8_t first;
    std::uint8_t second;
    std::uint8_t hidden;
};

constexpr SXPair C_Ring4_Pairs[] = {
    {Slot(1, C_HexDir_NE, 0), Slot(1, C_HexDir_SE, 0), C_Slot_East4},
    {Slot(3, C_HexDir_NE, 1), Slot(3, C_HexDir_NE, 2), C_Slot_East4},
    {Slot(1, C_HexDir_SW, 0), Slot(1, C_HexDir_NW, 0), C_Slot_West4},
    {Slot(3, C_HexDir_SW, 1), Slot(3, C_HexDir_SW, 2), C_Slot_West4},
};

bool Fill_Area(const CXWorldmapHexa2D& map, const CXRowCol& tile, CXTileArea5x5& area) {
    return map.Get_Surrounding_Tiles_5x5(tile, area);
}
bool Fill_Area(const CXWorldmapHexa2D& map, const CXRowCol& tile, CXTileArea7x7& area) {
    return map.Get_Surrounding_Tiles_7x7(tile, area);
}
bool Fill_Area(const CXWorldmapHexa2D& map, const CXRowCol& tile, CXTileArea9x9& area) {
    return map.Get_Surrounding_Tiles_9x9(tile, area);
}

void Mark(const CXRowCol& tile, std::array<std::uint8_t, C_TileTable_Rows * C_TileTable_Cols>& grid) {
    if (TILE_HELPERSYSTEM_ID_LEGAL(tile)) grid[static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col)] = 1;
}

const CXGameObject* Existing_Unit(const CXGameHandler& game, GOID id) {
    if (!game.Exist_GameObject(id)) return nullptr;
    const CXGameObject* pObject = game.Get_GameObject(id);
    return pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT ? pObject : nullptr;
}

}  // namespace

CXwmVisionHandler::CXwmVisionHandler(const CXGameHandler& game) : m_pGame(&game) {}

CXwmVisionHandler::~CXwmVisionHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXwmVisionHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_AllInVision = false;
    for (Grid& grid : m_Visibility) grid.fill(0);
    m_HumanUnitTiles.reserve(C_Max_GameObjects);
    m_UnknownUnitTiles.reserve(C_Max_GameObjects);
    if (stage::Node* pGameLayer = Media_Layer_Node(E_LAYER_INDEX_GAME)) {
        stage::Layer* pLayer = stage::Layer::create();
        if (pLayer == nullptr) return false;
        pLayer->set_position(0.0f, 0.0f);
        if (!pGameLayer->add_child(pLayer, C_UnknownUnit_Layer_Z)) return false;
        m_pUnknownUnitLayer = pLayer;
    }
    m_Ready = true;
    rootGame.Write_Log("Success - APP ai - CXwmVisionHandler::Initialize()\n\n");
    return true;
}

bool CXwmVisionHandler::Shutdown() {
    if (!m_Constructed || !m_Ready) return false;
    if (m_pUnknownUnitLayer) {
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
    if (!Is_Valid_POID(player) || !TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
    return m_Visibility[static_cast<std::size_t>(player)][static_cast<std::size_t>(Cell_Index(tile))] != 0;
}

std::span<const std::uint8_t> CXwmVisionHandler::Get_Vision_Grid(POID player) const {
    if (!Is_Valid_POID(player)) return {};
    return m_Visibility[static_cast<std::size_t>(player)];
}

const CXWorldmapHexa2D* CXwmVisionHandler::Get_Hex_Map(CXWorldmapNode*& pNode) const {
    pNode = m_pGame->Get_Worldmap_Node();
    return dynamic_cast<const CXWorldmapHexa2D*>(pNode);
}

template <typename TArea>
void CXwmVisionHandler::Collect_Shadowed_Area(const CXWorldmapHexa2D& map, const CXRowCol& tile, int range,
                                              CXTileListFixed& out) const {
    TArea area;
    if (!Fill_Area(map, tile, area)) return;
    const int slots = Get_TileArea_Numof_Slots(range);
    m_Hidden.fill(0);
    m_Blocker.fill(0);
    const auto castRing = [&](int ring) {
        const int first = Get_TileArea_Ring_First_Slot(ring);
        for (int s = first; s < first + 6 * ring; ++s) {
            const std::size_t slot = static_cast<std::size_t>(s);
            const CXRowCol& at = area.m_Tiles[slot];
            if (area.m_Valid[slot] && m_Hidden[slot] == 0 && !map.Is_Tile_Mountain(at.row, at.col)) continue;
            m_Blocker[slot] = 1;
            const SXShadow& shadow = C_Shadows[slot];
            for (int i = 0; i < shadow.count; ++i) {
                const std::uint8_t target = shadow.slots[static_cast<std::size_t>(i)];
                if (target < slots) m_Hidden[target] = 1;
            }
        }
    };
    castRing(1);
    for (int d = 0; d < C_Numof_HexDirs; ++d) {
        if (m_Blocker[static_cast<std::size_t>(Slot(1, d, 0))] != 0 &&
            m_Blocker[static_cast<std::size_t>(Slot(1, d + 1, 0))] != 0) {
            m_Hidden[static_cast<std::size_t>(Slot(2, d, 1))] = 1;
        }
    }
    if (range >= 3) castRing(2);
    if (range >= 4) {
        castRing(3);
        for (const SXPair& pair : C_Ring4_Pairs) {
            if (m_Blocker[pair.first] != 0 && m_Blocker[pair.second] != 0) m_Hidden[pair.hidden] = 1;
        }
    }
    for (int s = 1; s < slots; ++s) {
        const std::size_t slot = static_cast<std::size_t>(s);
        if (area.m_Valid[slot] && m_Hidden[slot] == 0) out.Add_Tile(area.m_Tiles[slot]);
    }
}

bool CXwmVisionHandler::Collect_Vision(const CXWorldmapHexa2D& map, const CXRowCol& tile, int range,
                                       CXTileListFixed& out) const {
    out.Clear();
    switch (range) {
        case 1: {
            CXTileArea3x3 area;
            if (!map.Get_Surrounding_Tiles_3x3(tile, area)) return true;
            for (int s = 0; s < CXTileArea3x3::C_Numof_Slots; ++s) {
                if (area.Is_Valid(s)) out.Add_Tile(area.m_Tiles[static_cast<std::size_t>(s)]);
            }
            return true;
        }
        case 2: Collect_Shadowed_Area<CXTileArea5x5>(map, tile, range, out); return true;
        case 3: Collect_Shadowed_Area<CXTileArea7x7>(map, tile, range, out); return true;
        case 4: Collect_Shadowed_Area<CXTileArea9x9>(map, tile, range, out); return true;
        default: return false;
    }
}

bool CXwmVisionHandler::Get_GameObject_Vision(const CXRowCol& tile, int range, CXTileListFixed& out) const {
    out.Clear();
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    return Is_Ready_To_Use() && pMap != nullptr && Collect_Vision(*pMap, tile, range, out);
}

CXTileList CXwmVisionHandler::Get_Vision_List(const CXRowCol& tile, int range) const {
    CXTileListFixed seen;
    if (!Get_GameObject_Vision(tile, range, seen)) return {};
    return seen.To_TileList();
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
    CXTileListFixed seen;
    if (object.m_Kind == E_GAMEOBJECT_KIND___BUILDING) {
        const CXGameBuildingType* pType =
            pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(object.m_TypeID) : nullptr;
        if (pType == nullptr || (pType->m_IsRuin && !ruinsSee)) return;
        Mark(object.m_Tile, grid);
        map.Get_Surrounding_Tiles(object.m_Tile, C_Settlement_Vision_Steps, seen);
    } else if (object.m_Kind == E_GAMEOBJECT_KIND___UNIT) {
        Mark(object.m_Tile, grid);
        const CXGameUnitType* pType =
            pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(object.m_TypeID) : nullptr;
        if (pType == nullptr) return;
        Collect_Vision(map, object.m_Tile, pType->m_VisionRange, seen);
    }
    for (const CXRowCol& tile : seen) Mark(tile, grid);
}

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
    for (std::size_t start = 0; start < grid.size(); start += C_Word) {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        std::memcpy(&before, grid.data() + start, C_Word);
        std::memcpy(&after, m_Scratch.data() + start, C_Word);
        if (before == after) continue;
        for (std::size_t cell = start; cell < start + C_Word; ++cell) {
            if (grid[cell] == m_Scratch[cell]) continue;
            grid[cell] = m_Scratch[cell];
            if (!shown) continue;
            const int index = static_cast<int>(cell);
            pNode->Set_Vision_For_Tile(CXRowCol(index / C_TileTable_Cols, index % C_TileTable_Cols),
                                       m_AllInVision || grid[cell] != 0);
        }
    }
    Rebuild_HumanUnit_Tiles(human);
    // The list keeps its reserved storage, so the rebuild allocates nothing.
    m_pGame->Get_TileList_UnitUnknownVisibility(human, m_HumanUnitTiles, C_UnknownUnit_Distance_Factor,
                                                m_UnknownUnitTiles);
    Clear_UUVisibility_GFX();
    Build_UUVisibility_GFX();
    return true;
}

void CXwmVisionHandler::Next_Stamp() {
    // A new stamp empties the once-only set; on wrap-around the old stamps must go.
    if (++m_Stamp != 0) return;
    m_CellStamp.fill(0);
    m_Stamp = 1;
}

bool CXwmVisionHandler::Take_Cell_Once(const CXRowCol& tile) {
    if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
    std::uint32_t& stamp = m_CellStamp[static_cast<std::size_t>(Cell_Index(tile))];
    if (stamp == m_Stamp) return false;
    stamp = m_Stamp;
    return true;
}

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

bool CXwmVisionHandler::Recalculate_All_Player_Vision() {
    CXWorldmapNode* pNode = nullptr;
    const CXWorldmapHexa2D* pMap = Get_Hex_Map(pNode);
    if (!Is_Ready_To_Use() || pMap == nullptr) return false;
    for (Grid& grid : m_Visibility) grid.fill(0);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (!m_pGame->Exist_GameObject(id)) continue;
        const CXGameObject& object = *m_pGame->Get_GameObject(id);
        if (!Is_Valid_POID(object.m_Owner)) continue;
        Mark_Object_Vision(*pMap, object, false, m_Visibility[static_cast<std::size_t>(object.m_Owner)]);
    }
    return true;
}

void CXwmVisionHandler::Push_All_Tiles(CXWorldmapNode& node, POID player) const {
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
    m_VisionPlayer = player;
    if (recalculate) Recalculate_All_Player_Vision();
    Push_All_Tiles(*pNode, player);
    return true;
}

bool CXwmVisionHandler::Reset_Tile_Vision_To_Macth_Player_Vision(POID player) {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || Get_Hex_Map(pNode) == nullptr) return false;
    Push_All_Tiles(*pNode, player);
    return true;
}

bool CXwmVisionHandler::Enable_All_In_Vision() {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || Get_Hex_Map(pNode) == nullptr) return false;
    if (m_AllInVision) return true;
    m_AllInVision = true;
    // Every tile shows as seen whatever the player.
    Push_All_Tiles(*pNode, 0);
    return true;
}

bool CXwmVisionHandler::Disable_All_In_Vision() {
    CXWorldmapNode* pNode = nullptr;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(m_VisionPlayer) || Get_Hex_Map(pNode) == nullptr) return false;
    if (!m_AllInVision) return true;
    m_AllInVision = false;
    Push_All_Tiles(*pNode, m_VisionPlayer);
    return true;
}

bool CXwmVisionHandler::Clear_UUVisibility_GFX() {
    if (!Is_Ready_To_Use() || !m_pUnknownUnitLayer) return false;
    m_pUnknownUnitLayer->remove_all_children(true);
    return true;
}

}  // namespace qv
