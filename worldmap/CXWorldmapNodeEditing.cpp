// The map node's editing: terrain definitions, painting, the automatic
// transitions and the whole-map operations.
#include "engine/core/CXEngineLog.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/SXwmTransitionTables.h"

namespace qv {
namespace {

using Flags = WXWMTileBaseData;
constexpr std::uint8_t C_All_Flags = 0xFF;
// The highest id, not the count: Define_Editor_Terrain still accepts a definition while 255 are
// stored, so ids run from 0 to 255 and fit the one byte a tile keeps per layer.
constexpr std::uint8_t C_Max_Definitions = 255;

using R = CXWorldmap2DRendererBase;
using CreateSprite = bool (R::*)(const CXRowCol&, int);
using ReleaseSprite = bool (R::*)(const CXRowCol&);
// Indexed by a layer counted from 0, so entry 0 has to stay the Layer01 method. The release table
// below must keep the same order.
constexpr CreateSprite C_Create_Sprite[CXwmTile::C_Numof_Layers] = {
    &R::Create_Tile_Sprite_Layer01, &R::Create_Tile_Sprite_Layer02, &R::Create_Tile_Sprite_Layer03,
    &R::Create_Tile_Sprite_Layer04};
constexpr ReleaseSprite C_Release_Sprite[CXwmTile::C_Numof_Layers] = {
    &R::Release_Tile_Sprite_Layer01, &R::Release_Tile_Sprite_Layer02, &R::Release_Tile_Sprite_Layer03,
    &R::Release_Tile_Sprite_Layer04};

// The flags each editor layer takes over from its definition; the others stay.
constexpr std::uint8_t C_Copied_Flags[4] = {
    C_All_Flags,
    static_cast<std::uint8_t>(C_All_Flags & ~(Flags::C_Land | Flags::C_Needs_Transition)),
    C_All_Flags,
    static_cast<std::uint8_t>(C_All_Flags & ~Flags::C_Needs_Transition),
};

// Bits inside the mask come from the definition, the rest stay. A river (2) painted on land that
// needs a transition (129) uses mask 126: 129 keeps its two bits, 2 is added and the result is
// 131. A road bit (32) would be cleared, unless the definition carries it too.
void Copy_Flags(WXWMTileBaseData& data, std::uint8_t from, std::uint8_t mask) {
    data.m_Flags = static_cast<std::uint8_t>((data.m_Flags & ~mask) | (from & mask));
}

// The cell is narrowed to one byte, so -1 would be stored as 255. The coast and ground updates
// therefore return before this call when their lookup gives a negative cell.
void Set_Cell(CXwmTile& tile, int layer, int cell, std::uint8_t orientation) {
    WXWMTileLayerCell& target = tile.m_LayerCell[static_cast<std::size_t>(layer)];
    target.m_Cell = static_cast<std::uint8_t>(cell);
    target.m_Orientation = orientation;
}

// Layers count from 0 here, while the tile's methods count from 1: index 3 asks Has_Layer04.
bool Has_Layer(const CXwmTile& tile, int layer) {
    switch (layer) {
        case 0: return true;
        case 1: return tile.Has_Layer02();
        case 2: return tile.Has_Layer03();
        default: return tile.Has_Layer04();
    }
}

bool Row_Plus_Column_Even(const CXRowCol& tile) { return (tile.row + tile.col) % 2 == 0; }

// A river mouth is a sea tile with the river flag, so it does not count as a river neighbour here.
bool Is_River_Land(const CXwmTile& tile) { return tile.m_Data.Is_Land() && tile.m_Data.Is_River(); }

}  // namespace

// ---- Definitions -----------------------------------------------------------

bool CXWorldmapNode::Define_Editor_Terrain(CXWorldmapObjectDefine* pDefine) {
    if (!Is_Ready_To_Use() || pDefine == nullptr) return false;
    if (m_EditorDefinitions.size() > C_Max_Definitions) return false;
    // The id is the index the copy is about to get, which lets Get_Editor_Definition look it up
    // directly. It is also written into the caller's object. The order of the calls matters: the
    // whole-map operations take definition 0 as sea and definition 1 as land.
    pDefine->m_ID = static_cast<int>(m_EditorDefinitions.size());
    m_EditorDefinitions.push_back(*pDefine);
    return true;
}

const CXWorldmapObjectDefine* CXWorldmapNode::Get_Editor_Definition(int id) const {
    if (id < 0 || id >= static_cast<int>(m_EditorDefinitions.size())) return nullptr;
    // Points at the stored element, not at a copy.
    return &m_EditorDefinitions[static_cast<std::size_t>(id)];
}

// ---- Painting --------------------------------------------------------------

void CXWorldmapNode::Release_Tile_Sprite(int layer, const CXRowCol& tile) {
    (m_pRenderer.get()->*C_Release_Sprite[layer])(tile);
}

// Neither the layer nor the renderer is tested here; the caller must pass 0..3 and have a
// renderer.
void CXWorldmapNode::Create_Tile_Sprite(int layer, const CXRowCol& tile) {
    (m_pRenderer.get()->*C_Create_Sprite[layer])(tile, CXWorldmap2DRendererBase::Get_Tile_Sprite_Z(tile, m_Cols));
}

// Paints one definition onto one tile. Each refusal comes before the first change, so a false
// result leaves the tile as it was.
bool CXWorldmapNode::Rebuild_Tile_By_Defined_Object(const CXRowCol& position, int definition) {
    if (!Is_Ready_To_Use() || m_pRenderer == nullptr) return false;
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    const CXWorldmapObjectDefine* pDefine = Get_Editor_Definition(definition);
    if (pTile == nullptr || pDefine == nullptr) return false;
    const int layer = pDefine->m_EditorLayer;
    // The layer is a public field of the definition and indexes four-entry tables below, so it is
    // tested first.
    if (layer < CXWorldmapObjectDefine::C_Layer_Ground || layer > CXWorldmapObjectDefine::C_Layer_Forest) {
        return false;
    }
    CXwmTile& tile = *pTile;
    const std::uint8_t flags = pDefine->m_TerrainFlags;
    if (layer != CXWorldmapObjectDefine::C_Layer_Ground && !tile.m_Data.Is_Land()) {
        // On the sea only a river's mouth can be painted.
        if (layer != CXWorldmapObjectDefine::C_Layer_RiverRoad || (flags & Flags::C_River) == 0) return false;
        // Only the flag is set: the definition id is not recorded, and the mouth's cell and
        // orientation come from Update_RiverEnd_On_Tile.
        tile.m_Data.Set_River(true);
        Create_Tile_Sprite(1, position);
    } else {
        tile.m_LayerDefinitionID[static_cast<std::size_t>(layer)] = static_cast<std::uint8_t>(definition);
        // Has to precede the loops below, because Has_Layer reads these flags. Ground and mountain
        // definitions replace the whole byte, so they must carry the land flag themselves or the
        // tile turns into sea.
        Copy_Flags(tile.m_Data, flags, C_Copied_Flags[layer]);
        Set_Cell(tile, layer, pDefine->Get_Randomized_TextureCell_Index(), 0);
        // What the tile lost goes at once, and what it has is drawn at once:
        // a bridge needs its layer-4 sprite as much as the painted layer.
        for (int other = 1; other < CXwmTile::C_Numof_Layers; ++other) {
            // Painting plain ground over a road, for example, clears the road flag, and the layer
            // 2 sprite goes here. Layer 1 is always present, so the loop starts at index 1.
            if (!Has_Layer(tile, other)) Release_Tile_Sprite(other, position);
        }
        for (int drawn = 0; drawn < CXwmTile::C_Numof_Layers; ++drawn) {
            const bool missing = m_pRenderer->Get_Tile_Sprite(drawn, position) == nullptr;
            // The painted layer is created anew even if it has a sprite, since its cell has
            // changed; the others only when theirs is missing.
            if (drawn == layer || (missing && Has_Layer(tile, drawn))) Create_Tile_Sprite(drawn, position);
        }
    }
    Delegated_On_Tile_Set(position);
    m_pRenderer->Update_At_Tile(tile, position);
    return true;
}

// ---- Transitions -----------------------------------------------------------

template <typename Test>
std::uint8_t CXWorldmapNode::Get_Neighbour_Set(const CXRowCol& tile, Test test) const {
    std::uint8_t set = 0;
    // Even and odd columns have different neighbour offsets; index 1 of the table holds the even
    // ones.
    const int even = Is_Column_Even(tile.col) ? 1 : 0;
    for (int dir = 0; dir < C_Numof_HexDirs; ++dir) {
        const CXRowCol step = C_HexDir_Offset[even][dir];
        const CXwmTile* pNeighbour = Find_Tile(tile.row + step.row, tile.col + step.col);
        // Direction d sets bit d, so matches in directions 0 and 2 give 1 + 4 = 5. A neighbour off
        // the map leaves its bit at 0, whatever the test asks.
        if (pNeighbour != nullptr && test(*pNeighbour)) set = static_cast<std::uint8_t>(set | (1u << dir));
    }
    return set;
}

bool CXWorldmapNode::Update_Ocean_Coast_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    if (pTile == nullptr || pTile->m_Data.Is_Land()) return false;
    const SXwmTransitionCell coast =
        Find_Coast_Cell(Get_Neighbour_Set(position, [](const CXwmTile& t) { return t.m_Data.Is_Land(); }));
    // A negative cell means there is no coast for this set of land neighbours; the tile keeps the
    // ground cell it had.
    if (coast.cell < 0) return false;
    Set_Cell(*pTile, 0, coast.cell, coast.orientation);
    return true;
}

bool CXWorldmapNode::Update_Terrain_Transition_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    if (pTile == nullptr || !pTile->m_Data.Is_Needs_Transition()) return false;
    // The test is negated: the bits mark the sides where the neighbour does not need a transition,
    // which includes sea tiles without that flag.
    const SXwmTransitionCell ground = Find_Ground_Transition_Cell(
        Get_Neighbour_Set(position, [](const CXwmTile& t) { return !t.m_Data.Is_Needs_Transition(); }));
    if (ground.cell < 0) return false;
    Set_Cell(*pTile, 0, ground.cell, ground.orientation);
    return true;
}

bool CXWorldmapNode::Update_River_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    // Road and river together make a bridge, which Update_RiverBridge_On_Tile handles. Land is not
    // asked for, so a river mouth passes as well.
    if (pTile == nullptr || !pTile->m_Data.Is_River() || pTile->m_Data.Is_Road()) return false;
    const std::uint8_t set = Get_Neighbour_Set(position, Is_River_Land);
    Set_Cell(*pTile, 1, Find_River_Cell(set, Row_Plus_Column_Even(position)), 0);
    return true;
}

bool CXWorldmapNode::Update_RiverEnd_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    if (pTile == nullptr || pTile->m_Data.Is_Land()) return false;
    // Runs for sea tiles with or without the river flag, but the tile counts as having layer 2
    // only with the flag.
    const SXwmTransitionCell mouth = Find_River_Mouth_Cell(Get_Neighbour_Set(position, Is_River_Land));
    Set_Cell(*pTile, 1, mouth.cell, mouth.orientation);
    return true;
}

bool CXWorldmapNode::Update_Road_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    if (pTile == nullptr || !pTile->m_Data.Is_Road() || pTile->m_Data.Is_River()) return false;
    // Bridges carry the road flag too, so a road joins up with a neighbouring bridge.
    const SXwmTransitionCell road = Find_Road_Cell(
        Get_Neighbour_Set(position, [](const CXwmTile& t) { return t.m_Data.Is_Road(); }),
        Row_Plus_Column_Even(position));
    Set_Cell(*pTile, 1, road.cell, road.orientation);
    return true;
}

bool CXWorldmapNode::Update_RiverBridge_On_Tile(const CXRowCol& position) {
    CXwmTile* pTile = Find_Tile(position.row, position.col);
    if (pTile == nullptr || !pTile->m_Data.Is_Road() || !pTile->m_Data.Is_River()) return false;
    const std::uint8_t set = Get_Neighbour_Set(position, [](const CXwmTile& t) { return t.m_Data.Is_Road(); });
    // The bridge goes into drawing layer 4 and is chosen by the road neighbours, not by the
    // river's course.
    Set_Cell(*pTile, 3, Find_Bridge_Cell(set), 0);
    return true;
}

// Each update returns false on a tile it is not meant for, so the results are ignored. River has
// to run before RiverEnd: on a mouth both write the layer 2 cell, and the mouth's must be the one
// that stays. The updates read neighbours' flags and write only cells, so tiles can be visited in
// any order.
void CXWorldmapNode::Run_Tile_Transitions(const CXRowCol& tile) {
    Update_Ocean_Coast_On_Tile(tile);
    Update_Terrain_Transition_On_Tile(tile);
    Update_River_On_Tile(tile);
    Update_RiverEnd_On_Tile(tile);
    Update_Road_On_Tile(tile);
    Update_RiverBridge_On_Tile(tile);
}

// ---- Whole map -------------------------------------------------------------

void CXWorldmapNode::Finish_Whole_Map_Operation() {
    // The tables and positions are renewed before the renderer's update; without a renderer only
    // that last step is skipped.
    Do_Speedy_Lookup_Calculations();
    Calculate_And_Save_Tile_Positions();
    if (m_pRenderer != nullptr) m_pRenderer->Update_All_Tiles();
}

bool CXWorldmapNode::Make_All_Ocean() {
    if (!Is_Ready_To_Use() || !Has_Tiles()) return false;
    // A fresh tile has no flags and is therefore sea. The reset also drops vision and pixel
    // positions; the positions are worked out again by the finishing step.
    for (CXwmTile& tile : m_Tiles) tile = CXwmTile();
    Finish_Whole_Map_Operation();
    return true;
}

bool CXWorldmapNode::Make_All_Land() {
    if (!Is_Ready_To_Use() || !Has_Tiles() || m_pRenderer == nullptr || Get_Editor_Definition(1) == nullptr) {
        return false;
    }
    for (CXwmTile& tile : m_Tiles) tile = CXwmTile();
    // The reset above wiped the positions, so they are restored before the loop creates sprites.
    Calculate_And_Save_Tile_Positions();
    for (int row = 0; row < m_Rows; ++row) {
        // Each tile is sea at this point, so definition 1 has to be a ground definition with the
        // land flag: the other layers would be refused or, for a river, only make a mouth.
        for (int col = 0; col < m_Cols; ++col) Rebuild_Tile_By_Defined_Object(CXRowCol(row, col), 1);
    }
    Finish_Whole_Map_Operation();
    return true;
}

// Matching tiles are not emptied but repainted with definition 1. The index passed on is one less
// than the layer in the name.
bool CXWorldmapNode::Remove_All_Defined_Objects_Of_Type_In_Layer_01(int id) { return Repaint_Land_Of(0, id); }

bool CXWorldmapNode::Remove_All_Defined_Objects_Of_Type_In_Layer_03(int id) { return Repaint_Land_Of(2, id); }

bool CXWorldmapNode::Repaint_Land_Of(int layer, int id) {
    if (!Is_Ready_To_Use() || !Has_Tiles() || m_pRenderer == nullptr) return false;
    if (Get_Editor_Definition(id) == nullptr || Get_Editor_Definition(1) == nullptr) return false;
    for (int row = 0; row < m_Rows; ++row) {
        for (int col = 0; col < m_Cols; ++col) {
            const CXwmTile& tile = *Find_Tile(row, col);
            // A fresh tile holds id 0 in each layer, so without the land test an id of 0 would
            // also match untouched sea.
            if (tile.m_Data.Is_Land() && tile.m_LayerDefinitionID[static_cast<std::size_t>(layer)] == id) {
                Set_Defined_Object_At_Tile(CXRowCol(row, col), 1);
            }
        }
    }
    Finish_Whole_Map_Operation();
    return true;
}

bool CXWorldmapNode::Build_As_Ocean(const CXRowsCols& size) {
    if (!Is_Ready_To_Use() || m_pRenderer == nullptr || m_EditorDefinitions.empty()) return false;
    CXString line(" - CXWorldmapNode::Build_As_Ocean() - id: ");
    line += m_ID;
    line += "\n\n";
    if (!Allocate_Memory(size) || !Has_Tiles()) {
        Write_Log_Worldmap(CXString("Error...") + line);
        return false;
    }
    Calculate_Map_Pixel_Size();
    // Definition 0 supplies only the texture cells; the tiles are sea because their flags are 0.
    const CXWorldmapObjectDefine& sea = m_EditorDefinitions.front();
    for (CXwmTile& tile : m_Tiles) {
        tile = CXwmTile();
        Set_Cell(tile, 0, sea.Get_Randomized_TextureCell_Index(), 0);
    }
    Do_Speedy_Lookup_Calculations();
    Calculate_And_Save_Tile_Positions();
    // Comes last, once the tiles, map size and positions are in place. The renderer was tested at
    // the top because this call does not test it.
    Build_All_Sprites();
    Write_Log_Worldmap(CXString("Success") + line);
    return true;
}

}  // namespace qv
