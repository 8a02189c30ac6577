#pragma once
// A rectangle of any size painted from GUI sheet cells: a fill tiled from one
// cell and an outline of up to 6 pixels from two edge cells, each tinted with
// its own colour. Created and owned by the GUI handler; its tiles are placed
// in window coordinates inside a window's sprite batch.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/gui/GXGUIRecords.h"
#include "engine/gui/GXSpriteList.h"

namespace stage {
class Texture;
}

namespace qv {

class GXsystemPaintedRectangle : public CXReadyFlags {
public:
    static constexpr int C_Max_Outline_Width = 6;
    // Tiles per row, rows, and edge pairs per direction.
    static constexpr int C_Max_Tiles = 50;

    GXsystemPaintedRectangle() = default;
    virtual ~GXsystemPaintedRectangle() = default;

    // The looks give the fill cell (0), horizontal edge cell (1) and vertical
    // edge cell (2) of the GUI sheet.
    bool Setup(CXID id, CXSize size, GXIndexList looks, CXColor3B fill, CXColor3B outline, int outlineWidth);
    bool Release();

    virtual int _Get_Z_Order() const { return m_ZOrder; }
    void _Set_Z_Order(int z);
    void Set_Visible(bool visible);
    void Set_Local_Position(const CXPoint& position);
    void Set_FillColor(CXColor3B color);
    void Set_OutlineColor(CXColor3B color);

    // Fill tiles first (indexes below the fill tile count), then the outline.
    stage::Sprite* Get_Sprite_From_Index(int index) const { return m_Tiles.Get(index); }
    int Get_Tile_Count() const { return m_Tiles.Get_Count(); }
    int Get_Fill_Tile_Count() const { return m_FillTileCount; }

    CXID Get_ID() const { return m_ID; }
    CXPoint Get_Position() const { return m_Position; }
    CXSize Get_Size() const { return m_Size; }
    CXColor3B Get_FillColor() const { return m_FillColor; }
    CXColor3B Get_OutlineColor() const { return m_OutlineColor; }
    int Get_Outline_Width() const { return m_OutlineWidth; }
    bool Is_Visible() const { return m_Visible; }

private:
    bool Make_Fill(stage::Texture* pTexture);
    bool Make_Outline(stage::Texture* pTexture);

    CXID m_ID = 0;
    CXPoint m_Position;
    CXSize m_Size;
    CXColor3B m_FillColor;
    CXColor3B m_OutlineColor;
    CXRect m_FillCell;
    CXRect m_EdgeCellH;
    CXRect m_EdgeCellV;
    int m_OutlineWidth = 0;
    bool m_Visible = false;
    int m_ZOrder = 0;
    GXSpriteList m_Tiles;
    int m_FillTileCount = 0;
};

}  // namespace qv
