#pragma once
// The map renderer: the board surround and four stacked layers of tile
// sprites on the map layer, one sprite batch per sheet, plus the pulsing
// active-tile marker; and the map layer's camera and zoom. It never keeps a
// pointer to its map node: it asks the world-map handler for the node by id
// whenever it needs the grid.
//
// Camera and zoom do nothing (or answer the stated default) while the map
// layer does not exist. Every drawing operation does nothing and answers
// false unless the renderer is ready and the batches and sprite tables it
// needs exist.
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "worldmap/CXwmCameraZoomDir.h"
#include "engine/core/CXID.h"
#include "engine/media/CXRectList.h"
#include "stage/ref.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"
#include "worldmap/CXwmTile.h"

namespace qv {

class CXWorldmapNode;

// The size of one layer's sprite table.
struct WXWMRLayer {
    int rows = 0;
    int cols = 0;

    bool Is_RowCol_Within_Bounds(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
    // 0 outside the layer.
    int Get_1D_Index_From_RowCol(int row, int col) const {
        return Is_RowCol_Within_Bounds(row, col) ? row * cols + col : 0;
    }
};

class CXWorldmap2DRendererBase {
public:
    static constexpr float C_Initial_Scale = 0.8f;
    static constexpr int C_Numof_Layers = CXwmTile::C_Numof_Layers;
    static constexpr int C_Batch_Capacity = 29;
    static constexpr int C_Surround_Z = 0;
    // Layers 1 to 4.
    static constexpr int C_Layer_Z[C_Numof_Layers] = {3, 6, 9, 12};
    static constexpr int C_Marker_Z = 61;
    static constexpr CXColor3B C_Tint_In_Vision{255, 255, 255};
    static constexpr CXColor3B C_Tint_Not_In_Vision{188, 198, 228};
    static constexpr float C_Marker_Scale = 0.96f;
    static constexpr float C_Marker_Pulse_Seconds = 0.7f;
    static constexpr float C_Marker_Pulse_Factor = 1.07f;

    CXWorldmap2DRendererBase(const CXWorldmap2DRendererBase&) = delete;
    CXWorldmap2DRendererBase& operator=(const CXWorldmap2DRendererBase&) = delete;
    // Frees the rectangle copies only; the engine objects go with Release.
    virtual ~CXWorldmap2DRendererBase();

    virtual bool Build_Layer_01() = 0;
    virtual bool Build_Layer_02() = 0;
    virtual bool Build_Layer_03() = 0;
    virtual bool Build_Layer_04() = 0;
    virtual bool Build_Layer_Hexagon_Outline() = 0;
    virtual bool Show_Layer_Hexagon_Outline() = 0;
    virtual bool Hide_Layer_Hexagon_Outline() = 0;
    virtual bool Is_Layer_Hexagon_Outline_Visible() const = 0;

    // Refused when already ready or without the map layer; false (not ready)
    // when one of the five textures is missing.
    bool Setup(CXID node, CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4);
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // The frame hiding the ragged hexagon edges round the map. A surround
    // picture of width or height 0 builds nothing.
    bool Build_BoardSurround_Sprites();
    bool Create_Board_Surround_Sprites();
    bool Release_Board_Surround_Sprites();

    // The four layer families; the layer number closes each name.
    bool Rebuild_All_Tile_Sprites_Layer01(const CXRowsCols& size) { return Rebuild_All_Tile_Sprites(0, size); }
    bool Rebuild_All_Tile_Sprites_Layer02(const CXRowsCols& size) { return Rebuild_All_Tile_Sprites(1, size); }
    bool Rebuild_All_Tile_Sprites_Layer03(const CXRowsCols& size) { return Rebuild_All_Tile_Sprites(2, size); }
    bool Rebuild_All_Tile_Sprites_Layer04(const CXRowsCols& size) { return Rebuild_All_Tile_Sprites(3, size); }
    bool Allocate_Memory_All_Tile_Sprite_Pointers_Layer01(const CXRowsCols& s) { return Allocate_Sprite_Table(0, s); }
    bool Allocate_Memory_All_Tile_Sprite_Pointers_Layer02(const CXRowsCols& s) { return Allocate_Sprite_Table(1, s); }
    bool Allocate_Memory_All_Tile_Sprite_Pointers_Layer03(const CXRowsCols& s) { return Allocate_Sprite_Table(2, s); }
    bool Allocate_Memory_All_Tile_Sprite_Pointers_Layer04(const CXRowsCols& s) { return Allocate_Sprite_Table(3, s); }
    bool Deallocate_Memory_All_Tile_Sprite_Pointers_Layer01() { return Deallocate_Sprite_Table(0); }
    bool Deallocate_Memory_All_Tile_Sprite_Pointers_Layer02() { return Deallocate_Sprite_Table(1); }
    bool Deallocate_Memory_All_Tile_Sprite_Pointers_Layer03() { return Deallocate_Sprite_Table(2); }
    bool Deallocate_Memory_All_Tile_Sprite_Pointers_Layer04() { return Deallocate_Sprite_Table(3); }
    bool Create_All_Tile_Sprites_Layer01(const CXRowsCols& size) { return Create_All_Tile_Sprites(0, size); }
    bool Create_All_Tile_Sprites_Layer02(const CXRowsCols& size) { return Create_All_Tile_Sprites(1, size); }
    bool Create_All_Tile_Sprites_Layer03(const CXRowsCols& size) { return Create_All_Tile_Sprites(2, size); }
    bool Create_All_Tile_Sprites_Layer04(const CXRowsCols& size) { return Create_All_Tile_Sprites(3, size); }
    bool Create_Tile_Sprite_Layer01(const CXRowCol& tile, int z) { return Create_Tile_Sprite(0, tile, z); }
    bool Create_Tile_Sprite_Layer02(const CXRowCol& tile, int z) { return Create_Tile_Sprite(1, tile, z); }
    bool Create_Tile_Sprite_Layer03(const CXRowCol& tile, int z) { return Create_Tile_Sprite(2, tile, z); }
    bool Create_Tile_Sprite_Layer04(const CXRowCol& tile, int z) { return Create_Tile_Sprite(3, tile, z); }
    bool Release_All_Tile_Sprites_Layer01() { return Release_All_Tile_Sprites(0); }
    bool Release_All_Tile_Sprites_Layer02() { return Release_All_Tile_Sprites(1); }
    bool Release_All_Tile_Sprites_Layer03() { return Release_All_Tile_Sprites(2); }
    bool Release_All_Tile_Sprites_Layer04() { return Release_All_Tile_Sprites(3); }
    bool Release_Tile_Sprite_Layer01(const CXRowCol& tile) { return Release_Tile_Sprite(0, tile); }
    bool Release_Tile_Sprite_Layer02(const CXRowCol& tile) { return Release_Tile_Sprite(1, tile); }
    bool Release_Tile_Sprite_Layer03(const CXRowCol& tile) { return Release_Tile_Sprite(2, tile); }
    bool Release_Tile_Sprite_Layer04(const CXRowCol& tile) { return Release_Tile_Sprite(3, tile); }
    // The depth a full build gives a tile's sprite in its layer batch: odd
    // columns sit half a tile lower and go above their even neighbours, and
    // every row above the one before it.
    static constexpr int Get_Tile_Sprite_Z(const CXRowCol& tile, int cols) {
        return tile.row * cols + (tile.col % 2 != 0 ? 1 : 0);
    }

    // Cells and orientations of existing sprites; releases the sprites of
    // layers 2-4 the tile no longer has and never creates one.
    bool Update_At_Tile(const CXwmTile& tile, const CXRowCol& position);
    bool Update_All_Tiles();

    bool Set_Tile_Color__In_Vision(const CXRowCol& tile);
    bool Set_Tile_Color__Not_In_Vision(const CXRowCol& tile);
    bool Set_TileColor(const CXColor3B& colour, const CXRowCol& tile);

    // A later texture replaces the marker of the earlier one.
    bool Set_Active_Tile_Marker_Texture(CXID texture);
    bool Set_Active_Tile_Marker_Position(const CXPoint& point);
    bool Set_Active_Tile_Marker_Visible(bool visible);
    // The surround, the four layers and the marker; not the hexagon outline.
    void Set_Visible(bool visible);

    void Set_Camera_Position(float x, float y);
    // (0, 0) without the layer.
    CXPoint Get_Camera_Position() const;
    void Set_GameLayer_Scale(float scale);
    // 1.0 without the layer.
    float Get_GameLayer_Scale() const;
    float Get_GameLayer_Scale_MIN() const;
    float Get_GameLayer_Scale_MAX() const;
    void Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_DIR dir);
    void Execute_GameLayer_Scale_WithPinch(float distanceChange);
    // Zoom button steps on the layer; the remembered scale stays as it was.
    void Inc_GameLayer_Scale();
    void Dec_GameLayer_Scale();
    void Execute_Camera_ScrollXY(int directionBits);
    // Screen point to map point through the camera and scale; unchanged
    // without the layer or at scale 0. Needs no renderer: the camera is the layer's.
    static CXPoint Convert_Screen_To_Map_Point(const CXPoint& screenPoint);

    // The scale last set through this renderer.
    float Get_Remembered_Scale() const { return m_Scale; }

    // What tests and the benchmark read back.
    CXID Get_Node_ID() const { return m_NodeID; }
    stage::SpriteBatch* Get_Layer_Batch(int layer) const;
    stage::SpriteBatch* Get_Surround_Batch() const { return m_pSurroundBatch.get(); }
    // Null outside the layer or where the tile has no sprite.
    stage::Sprite* Get_Tile_Sprite(int layer, const CXRowCol& tile) const;
    const WXWMRLayer& Get_Layer_Size(int layer) const;
    int Get_Sprites_Created(int layer) const;
    int Get_Sprites_Released(int layer) const;
    int Get_Surround_Created() const { return m_SurroundCreated; }
    int Get_Surround_Released() const { return m_SurroundReleased; }
    stage::Sprite* Get_Marker_Sprite() const { return m_pMarker.get(); }
    bool Is_Marker_Created() const { return m_MarkerCreated; }

protected:
    CXWorldmap2DRendererBase();

    CXWorldmapNode* Find_Node() const;
    // Layer index 0..3 for drawing layers 1..4.
    bool Build_Layer(int layer);

private:
    struct SXLayer {
        WXWMRLayer size;
        stage::Ref<stage::SpriteBatch> pBatch;
        std::vector<stage::Ref<stage::Sprite>> sprites;
        bool hasTable = false;
        CXID texture = 0;
        CXRectList cells;
        int created = 0;
        int released = 0;
    };

    bool Rebuild_All_Tile_Sprites(int layer, const CXRowsCols& size);
    bool Allocate_Sprite_Table(int layer, const CXRowsCols& size);
    bool Deallocate_Sprite_Table(int layer);
    bool Create_All_Tile_Sprites(int layer, const CXRowsCols& size);
    bool Create_Tile_Sprite(int layer, const CXRowCol& tile, int z);
    bool Release_All_Tile_Sprites(int layer);
    bool Release_Tile_Sprite(int layer, const CXRowCol& tile);
    bool Layer_Has_Tile(int layer, const CXWorldmapNode& node, const CXRowCol& tile) const;
    bool All_Layers_Built() const;
    void Update_Sprite(int layer, stage::Sprite& sprite, const WXWMTileLayerCell& cell) const;
    void Tint_Tile(const CXColor3B& colour, const CXRowCol& tile, bool eachLayerOwnSize);
    void Remove_Marker();
    void Remember_Layer_Scale();

    bool m_Constructed = true;
    bool m_Ready = false;
    CXID m_NodeID = 0;
    SXLayer m_Layers[C_Numof_Layers];
    bool m_MarkerCreated = false;
    CXID m_MarkerTexture = 0;
    stage::Ref<stage::Sprite> m_pMarker;
    int m_SurroundCreated = 0;
    int m_SurroundReleased = 0;
    CXID m_SurroundTexture = 0;
    stage::Ref<stage::SpriteBatch> m_pSurroundBatch;
    float m_Scale = C_Initial_Scale;
};

}  // namespace qv
