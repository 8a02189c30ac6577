#pragma once
// What every player sees: one grid of 44 x 82 visibility bytes per player slot, recomputed from
// the player's objects after every change, with the human's changes pushed to the map node.
//
// A settlement sees every tile within 3 steps. A unit sees the hex area of its type's vision
// range, 1 to 4, less the tiles in the shadow of a blocker: a mountain, a tile off the map or a
// tile itself in shadow, in rings 1 to 3. The shadows are fixed tables over the area slots, so
// no line of sight is traced and a recomputation allocates nothing.
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"
#include "stage/ref.h"
#include "worldmap/CXTileArea.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/QVGridLimits.h"

namespace stage {
class Layer;
}

namespace qv {

class CXGameHandler;
class CXGameObject;
class CXWorldmapHexa2D;
class CXWorldmapNode;

class CXwmVisionHandler {
public:
    static constexpr int C_Settlement_Vision_Steps = 3;
    static constexpr int C_Min_Vision_Range = 1;
    static constexpr int C_Max_Vision_Range = 4;
    // Unseen units this many mean tile sizes from a human unit are remembered.
    static constexpr float C_UnknownUnit_Distance_Factor = 7.0f;
    static constexpr int C_UnknownUnit_Layer_Z = 13;

    // Objects, the map node and the human are those of this game handler.
    explicit CXwmVisionHandler(const CXGameHandler& game);
    CXwmVisionHandler(const CXwmVisionHandler&) = delete;
    CXwmVisionHandler& operator=(const CXwmVisionHandler&) = delete;
    ~CXwmVisionHandler();

    // Clears every grid. With a game layer the (empty) unknown-unit layer goes onto it; without
    // one, as in a headless game, the handler is ready without that layer.
    bool Initialize();
    // Whether it was ready.
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // ---- Queries ----
    // False for a player above 7 or a tile outside the grid; needs no readiness.
    bool Is_Tile_In_Vision(POID player, const CXRowCol& tile) const;
    // The player's grid, row by row (44 x 82 bytes, nonzero = seen); empty for a player above 7.
    std::span<const std::uint8_t> Get_Vision_Grid(POID player) const;
    // Seen from the tile with that range (1..4); empty for another range, when not ready or
    // without a map node.
    CXTileList Get_GameObject_Vision(const CXRowCol& tile, int range) const;
    CXTileList Get_GameObject_Vision_Range_1(const CXRowCol& tile) const;
    CXTileList Get_GameObject_Vision_Range_2(const CXRowCol& tile) const;
    CXTileList Get_GameObject_Vision_Range_3(const CXRowCol& tile) const;
    CXTileList Get_GameObject_Vision_Range_4(const CXRowCol& tile) const;
    // The same shapes into a list on the stack, for the attack reach; false (and none) where the
    // list form is empty for a reason other than the shape.
    bool Get_GameObject_Vision(const CXRowCol& tile, int range, CXTileListFixed& out) const;

    bool Is_All_In_Vision() const { return m_AllInVision; }
    POID Get_Vision_Player() const { return m_VisionPlayer; }
    // As of the last update: the distinct tiles of the human's units, and the tiles of other
    // players' unseen units near them (not on a settlement).
    const CXTileList& Get_HumanUnit_Tiles() const { return m_HumanUnitTiles; }
    const CXTileList& Get_UnknownUnit_Tiles() const { return m_UnknownUnitTiles; }
    // Null without a game layer.
    stage::Layer* Get_UnknownUnit_Layer() const { return m_pUnknownUnitLayer.get(); }

    // ---- Updates ----
    // False when not ready, without a map node or for a player above 7.
    bool Update_Player_Vision(POID player);
    // Every grid from scratch; ruins give no vision here. Nothing is pushed.
    bool Recalculate_All_Player_Vision();
    // Pushes every tile of the grid from the player's vision (all seen while all-in-vision is on).
    bool Set_Vision_Player(POID player, bool recalculate);
    bool Clear_UUVisibility_GFX();
    void Build_UUVisibility_GFX() {}

    bool Enable_All_In_Vision();
    bool Disable_All_In_Vision();
    bool Reset_Tile_Vision_To_Macth_Player_Vision(POID player);

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;
    using Grid = std::array<std::uint8_t, C_Numof_Cells>;

    static int Cell_Index(const CXRowCol& tile) { return tile.row * C_TileTable_Cols + tile.col; }
    // The map node as a hex map; null when the application has none.
    const CXWorldmapHexa2D* Get_Hex_Map(CXWorldmapNode*& pNode) const;
    CXTileList Get_Vision_List(const CXRowCol& tile, int range) const;
    // Marks what the object sees in the grid; a ruin counts only when asked.
    void Mark_Object_Vision(const CXWorldmapHexa2D& map, const CXGameObject& object, bool ruinsSee, Grid& grid) const;
    void Push_All_Tiles(CXWorldmapNode& node, POID player) const;
    void Rebuild_HumanUnit_Tiles(POID human);
    // Once-only membership for the tile lists, without clearing: a cell carries the stamp of the
    // list that took it.
    void Next_Stamp();
    bool Take_Cell_Once(const CXRowCol& tile);

    const CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    POID m_VisionPlayer = 0;
    bool m_AllInVision = false;
    std::array<Grid, C_Max_Players> m_Visibility{};
    Grid m_Scratch{};
    CXTileList m_HumanUnitTiles;
    CXTileList m_UnknownUnitTiles;
    std::array<std::uint32_t, C_Numof_Cells> m_CellStamp{};
    std::uint32_t m_Stamp = 0;
    stage::Ref<stage::Layer> m_pUnknownUnitLayer;
};

}  // namespace qv
