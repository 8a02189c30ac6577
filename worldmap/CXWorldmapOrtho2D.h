#pragma once
// A map node of a square grid that exists only as a placeholder: nothing
// creates one, its set-up always fails and every operation answers false,
// zero, an empty list or the point (0, 0).
#include "worldmap/CXWorldmapNode.h"

namespace qv {

class CXWorldmapOrtho2D : public CXWorldmapNode {
public:
    CXWorldmapOrtho2D() = default;
    ~CXWorldmapOrtho2D() override = default;

    // Always null: the set-up fails, the node is deleted.
    static CXWorldmapNode* Create_From_Data(CXID scene, const CXSize& tileSize, const CXPoint& origin);
    bool Setup() { return false; }

    bool Release() override { return false; }
    bool Setup_Renderer() override { return false; }
    bool Release_Renderer() override { return false; }
    void Update(float) override {}
    void Delegated_On_Touches_Begin(const SXInputTouchEvent&, const CXPoint&) override {}
    void Delegated_On_Touches_End(const SXInputTouchEvent&, const CXPoint&, bool&) override {}
    void Set_Active_Tile(const CXRowCol&) override {}
    bool Set_Vision_For_Tile(const CXRowCol&, bool) override { return false; }
    bool Delegated_On_Tile_Set(const CXRowCol&) override { return false; }
    bool Recalculations_On_Map() override { return false; }
    bool Set_Defined_Object_At_Tile(const CXRowCol&, int) override { return false; }
    CXPoint _Get_Tile_Position(const CXRowCol&) const override { return C_Point_Zero; }
    CXPoint _Get_Tile_Mid_Position(const CXRowCol&) const override { return C_Point_Zero; }
    CXPoint Get_Tile_Position_LUP(const CXRowCol&) const override { return C_Point_Zero; }
    CXPoint Get_Tile_Mid_Position_LUP(const CXRowCol&) const override { return C_Point_Zero; }
    using CXWorldmapNode::Get_Surrounding_Tiles;
    using CXWorldmapNode::Get_Surrounding_Tiles_One_Tile_Thick;
    bool Get_Surrounding_Tiles(const CXRowCol&, int, CXTileListFixed& out) const override {
        out.Clear();
        return false;
    }
    bool Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol&, int, CXTileListFixed& out) const override {
        out.Clear();
        return false;
    }
    bool Is_Neighbour_Tiles(const CXRowCol&, const CXRowCol&, E_WOED_DIR&) const override { return false; }
    bool Is_Neighbour_Tiles(const CXRowCol&, const CXRowCol&) const override { return false; }
};

}  // namespace qv
