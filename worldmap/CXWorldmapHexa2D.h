#pragma once
// The map node of flat-topped hexagons in columns: row 0 at the top, odd
// columns half a tile lower. A column advances 0.75w to the right, a row h
// down; map pixels have their origin at the bottom left.
//
// Lists of tiles within n steps and rings run column by column (for one step:
// NW, NE, SW, SE, N, S); the single neighbour, the six-neighbour set and the
// hex areas run in direction order N, NE, SE, S, SW, NW.
#include <span>

#include "worldmap/CXTileArea.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

class CXWorldmapHexa2D : public CXWorldmapNode {
public:
    CXWorldmapHexa2D() = default;
    ~CXWorldmapHexa2D() override = default;

    // The node of a screen scene, registered with the world-map handler and
    // with its renderer set up; null (the node deleted, its slot free) when a
    // step fails.
    static CXWorldmapNode* Create(CXID scene, CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4,
                                  const CXSize& tileSize, const CXPoint& origin);

    // Texture ids are kept for the renderer; a node with tile data only passes 0.
    bool Setup(CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4, const CXSize& tileSize,
               const CXPoint& origin);
    bool Release() override;
    // The renderer stays attached even when its set-up fails.
    bool Setup_Renderer() override;
    bool Release_Renderer() override;
    void Update(float dt) override;

    void Delegated_On_Touches_Begin(const SXInputTouchEvent& event, const CXPoint& layerPoint) override;
    // Picks the tile whose hexagon holds the point and keeps it as the last picked tile.
    void Delegated_On_Touches_End(const SXInputTouchEvent& event, const CXPoint& layerPoint,
                                  bool& picked) override;
    // Inside the map only.
    void Set_Active_Tile(const CXRowCol& tile) override;
    // Stores and tints through the renderer; false without one.
    bool Set_Vision_For_Tile(const CXRowCol& tile, bool inVision) override;

    bool Delegated_On_Tile_Set(const CXRowCol& tile) override;
    bool Recalculations_On_Map() override;
    bool Set_Defined_Object_At_Tile(const CXRowCol& tile, int definition) override;
    // Mountain ground: mode 0 cells 34 or 35 at random, mode 1 cell 33; any
    // other mode changes nothing (false). Needs the renderer.
    bool Test(int mode);

    CXPoint _Get_Tile_Position(const CXRowCol& tile) const override;
    CXPoint _Get_Tile_Mid_Position(const CXRowCol& tile) const override;
    CXPoint Get_Tile_Position_LUP(const CXRowCol& tile) const override;
    CXPoint Get_Tile_Mid_Position_LUP(const CXRowCol& tile) const override;

    using CXWorldmapNode::Get_Surrounding_Tiles;
    using CXWorldmapNode::Get_Surrounding_Tiles_One_Tile_Thick;
    bool Get_Surrounding_Tiles(const CXRowCol& tile, int n, CXTileListFixed& out) const override;
    bool Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol& tile, int n, CXTileListFixed& out) const override;
    // Direction out is 8 N, 1 NE, 3 SE, 4 S, 5 SW, 7 NW; unchanged when false.
    bool Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b, E_WOED_DIR& dir) const override;
    bool Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b) const override;

    // Direction 0 N .. 4 SW, anything else NW. Without check always true; with
    // check false (out unchanged) for a tile outside the map, else whether the
    // neighbour lies inside.
    bool Get_Neighbour_Tile(const int& dir, const CXRowCol& tile, CXRowCol& out, bool check) const;
    // Slots 0-5 the neighbours, each valid inside the map (an invalid one holds
    // the computed tile), slot 6 the tile itself. True, and slot 6 valid, only
    // for a tile on the map; for one off the map every other slot is (0, 0).
    bool Get_Surrounding_Tiles(const CXRowCol& tile, CXwmRowCol_7& out) const;
    // False, the area untouched, when not ready or the centre is off the map.
    bool Get_Surrounding_Tiles_3x3(const CXRowCol& tile, CXTileArea3x3& out) const;
    bool Get_Surrounding_Tiles_5x5(const CXRowCol& tile, CXTileArea5x5& out) const;
    bool Get_Surrounding_Tiles_7x7(const CXRowCol& tile, CXTileArea7x7& out) const;
    bool Get_Surrounding_Tiles_9x9(const CXRowCol& tile, CXTileArea9x9& out) const;
    // Direction 0..5 from a to b; out unchanged when false.
    bool Is_Neighbour_Tiles_HEX(const CXRowCol& a, const CXRowCol& b, int& dir) const;
    // Mean row and column, each rounded up.
    bool Get_MidTile_From_TileList__Approx(std::span<const CXRowCol> tiles, CXRowCol& out) const;

    // The tile under a map point by its box alone; false off the map.
    bool Approx_Tile_By_XY__Not_Very_Accurate(float x, float y, CXRowCol& out) const;
    // The exact hexagon test at the estimate, then at its neighbours in
    // direction order; out unchanged when nothing holds the point.
    bool Calculate_From_Approximation_Real_Tile_At_Position(const CXRowCol& estimate, float x, float y,
                                                            CXRowCol& out) const;

    // For tiles in neighbouring columns at different heights: the one on
    // whose side of their shared slanted edge the point lies (on the edge:
    // the right-hand one); a for any other pair.
    CXRowCol Hitpoint_Diagonal_Test(const CXRowCol& a, const CXRowCol& b, const CXPoint& point) const;

private:
    // The eleven steps of the full recalculation for one tile.
    void Recalculate_Tile(const CXRowCol& tile);
    template <int N>
    bool Fill_Area(const CXRowCol& centre, CXTileAreaSlots<N>& out) const;
    bool Is_Point_In_Tile_Hexagon(const CXRowCol& tile, float x, float y) const;
};

}  // namespace qv
