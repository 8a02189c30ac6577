// The hexagonal node's part of map editing: the brush, the transition pass
// around a tile and the full recalculation.
#include "engine/core/CXRandomNumberGenerator.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {
namespace {

constexpr int C_Test_Cell_Even = 34;
constexpr int C_Test_Cell_Odd = 35;
constexpr int C_Test_Cell_Mode1 = 33;

WXWMTileLayerCell& Cell(CXwmTile& tile, int layer) { return tile.m_LayerCell[static_cast<std::size_t>(layer)]; }

}  // namespace

// Brush mode 0 rebuilds the tile alone. Mode 1 takes in its neighbours too, except for a
// definition of the mountain layer, which goes on the one tile only. At the map corner (0, 0) mode
// 1 rebuilds three tiles: (0, 1), (1, 0) and then (0, 0) itself.
bool CXWorldmapHexa2D::Set_Defined_Object_At_Tile(const CXRowCol& tile, int definition) {
    if (!Is_Ready_To_Use() || !Has_Tiles() || Get_Renderer() == nullptr || !Is_RowCol_Within_Bounds(tile)) {
        return false;
    }
    const CXWorldmapObjectDefine* pDefine = Get_Editor_Definition(definition);
    if (pDefine == nullptr) return false;
    if (Get_Brush_Mode() == 0) return Rebuild_Tile_By_Defined_Object(tile, definition);
    if (Get_Brush_Mode() != 1) return false;
    if (pDefine->m_EditorLayer == CXWorldmapObjectDefine::C_Layer_Mountain) {
        return Rebuild_Tile_By_Defined_Object(tile, definition);
    }
    // The neighbours first, then the tile, so that its transitions see them.
    CXwmRowCol_7 around;
    Get_Surrounding_Tiles(tile, around);
    bool changed = false;
    for (int slot = 0; slot < CXwmRowCol_7::C_Numof_Slots; ++slot) {
        if (!around.Is_Valid(slot)) continue;
        // The call stands to the left of || so that it still runs for the remaining slots once
        // changed is true.
        changed = Rebuild_Tile_By_Defined_Object(around.m_Tiles[static_cast<std::size_t>(slot)], definition) || changed;
    }
    return changed;
}

// Runs the transitions for the tile and its neighbours and redraws each one straight after. The
// renderer is optional here, unlike in Set_Defined_Object_At_Tile: without one only the tile data
// is brought up to date.
bool CXWorldmapHexa2D::Delegated_On_Tile_Set(const CXRowCol& tile) {
    if (!Is_Ready_To_Use() || !Has_Tiles()) return false;
    CXwmRowCol_7 around;
    if (!Get_Surrounding_Tiles(tile, around)) return false;
    for (int slot = 0; slot < CXwmRowCol_7::C_Numof_Slots; ++slot) {
        if (!around.Is_Valid(slot)) continue;
        const CXRowCol& each = around.m_Tiles[static_cast<std::size_t>(slot)];
        Run_Tile_Transitions(each);
        if (Get_Renderer() != nullptr) Get_Renderer()->Update_At_Tile(*Find_Tile(each.row, each.col), each);
    }
    return true;
}

// Later steps overwrite the ground cell set by earlier ones, so their order decides the result.
// The position must lie on the map of a node that has tiles, because the record is dereferenced at
// once.
void CXWorldmapHexa2D::Recalculate_Tile(const CXRowCol& position) {
    CXwmTile& tile = *Find_Tile(position.row, position.col);
    const WXWMTileBaseData& data = tile.m_Data;
    // A null definition makes the steps that draw on it leave their cell as it is.
    const CXWorldmapObjectDefine* pGround = Get_Editor_Definition(tile.m_LayerDefinitionID[0]);
    const CXWorldmapObjectDefine* pMountain = Get_Editor_Definition(tile.m_LayerDefinitionID[2]);
    const CXWorldmapObjectDefine* pForest = Get_Editor_Definition(tile.m_LayerDefinitionID[3]);
    if (pGround != nullptr) {
        Cell(tile, 0).m_Cell = static_cast<std::uint8_t>(pGround->Get_Randomized_TextureCell_Index());
        Cell(tile, 0).m_Orientation = 0;
    }
    // Ground under a road, a mountain or a forest is plain.
    if (data.Is_Land() && !data.Is_Needs_Transition() && !data.Is_River() &&
        (data.Is_Road() || data.Is_Mountain() || data.Is_Forrest())) {
        Cell(tile, 0).m_Cell = 0;
    }
    // The && skips the update on tiles that need no transition. The flag is true only if the
    // update also reports success, so a tile whose transition fails can still get the plain ground
    // picks below.
    const bool transition = data.Is_Needs_Transition() && Update_Terrain_Transition_On_Tile(position);
    if (!data.Is_Land()) Update_Ocean_Coast_On_Tile(position);
    // A land mountain with no river and no need of a transition gets a randomised ground cell
    // first, then 0 from the step above, and ends here with the default cell of its ground
    // definition.
    if (data.Is_Mountain() && !transition && pGround != nullptr) {
        Cell(tile, 0).m_Cell = static_cast<std::uint8_t>(pGround->Get_Default_TextureCell_Index());
    }
    if (data.Is_Mountain() && pMountain != nullptr) {
        Cell(tile, 2).m_Cell = static_cast<std::uint8_t>(pMountain->Get_Randomized_TextureCell_Index());
    }
    // The bracket is false only for a river on land, whose ground cell therefore stays as the
    // earlier steps left it.
    if (tile.Has_Layer04() && !transition && (!data.Is_Land() || !data.Is_River()) && pGround != nullptr) {
        Cell(tile, 0).m_Cell = static_cast<std::uint8_t>(pGround->Get_Default_TextureCell_Index());
    }
    if (tile.Has_Layer04() && pForest != nullptr) {
        Cell(tile, 3).m_Cell = static_cast<std::uint8_t>(pForest->Get_Randomized_TextureCell_Index());
    }
    // A river on a tile that is not land counts as a mouth and gets the river end. With a road it
    // gets the bridge as well; without one, neither branch below applies. On land, a river with a
    // road gets the bridge alone.
    const bool mouth = !data.Is_Land() && data.Is_River();
    if (mouth) Update_RiverEnd_On_Tile(position);
    if (data.Is_River() && data.Is_Road()) {
        Update_RiverBridge_On_Tile(position);
    } else if (data.Is_River() && !mouth) {
        Update_River_On_Tile(position);
    } else if (data.Is_Road() && !data.Is_River()) {
        Update_Road_On_Tile(position);
    }
    if (Get_Renderer() != nullptr) Get_Renderer()->Update_At_Tile(tile, position);
}

bool CXWorldmapHexa2D::Recalculations_On_Map() {
    if (!Is_Ready_To_Use() || !Has_Tiles()) return false;
    for (int row = 0; row < Get_Numof_Rows(); ++row) {
        for (int col = 0; col < Get_Numof_Cols(); ++col) Recalculate_Tile(CXRowCol(row, col));
    }
    // Built once after the loop, when the last tile has its final cells.
    if (Get_Renderer() != nullptr) Get_Renderer()->Build_Layer_Hexagon_Outline();
    return true;
}

// Overwrites only the ground cell of mountain tiles; their definitions stay, so a later
// Recalculations_On_Map can replace the test cells. A map without mountains still returns true.
bool CXWorldmapHexa2D::Test(int mode) {
    if (!Is_Ready_To_Use() || !Has_Tiles() || Get_Renderer() == nullptr || (mode != 0 && mode != 1)) return false;
    for (int row = 0; row < Get_Numof_Rows(); ++row) {
        for (int col = 0; col < Get_Numof_Cols(); ++col) {
            CXwmTile& tile = *Find_Tile(row, col);
            if (!tile.m_Data.Is_Mountain()) continue;
            int cell = C_Test_Cell_Mode1;
            // A draw of 7 gives cell 35, a draw of 8 gives cell 34.
            if (mode == 0) cell = RandomNumberGenerator.Get_Random_Int(0, 20) % 2 != 0 ? C_Test_Cell_Odd : C_Test_Cell_Even;
            Cell(tile, 0).m_Cell = static_cast<std::uint8_t>(cell);
            Get_Renderer()->Update_At_Tile(tile, CXRowCol(row, col));
        }
    }
    return true;
}

}  // namespace qv
