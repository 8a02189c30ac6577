#pragma once
// The hex map: owns the tile grid with its parity and position tables and
// answers the tile questions of the rules, the computer opponent, the overlays
// and the application. It reaches the camera and the drawing only through its
// renderer; a node with tile data only has none.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXInputEventListener.h"
#include "engine/core/CXList.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXString.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/CXWorldmapObjectDefine.h"
#include "worldmap/CXwmTile.h"
#include "worldmap/QVHexDirections.h"

namespace qv {

class CXFileHandler;
// Draws the map and moves its camera; owned by the node, null until attached.
class CXWorldmap2DRendererBase;

// What the application's three map touch hooks receive.
struct SWMEventData {
    CXRowCol tile;  // the last picked tile (at a touch end: the one just picked)
    CXPoint point;  // the touch in map coordinates
};
using WMTouchHook = void (*)(const SWMEventData& data);

class CXWorldmapNode : public CXInputEventListener, public CXScreenSceneMember {
public:
    static constexpr int C_Numof_Textures = 5;

    CXWorldmapNode(const CXWorldmapNode&) = delete;
    CXWorldmapNode& operator=(const CXWorldmapNode&) = delete;
    ~CXWorldmapNode() override;

    // Input listener. Begins, drags and pinches need the renderer's camera;
    // every touch end that the GUI did not take and that lies outside the
    // blocked rectangles picks a tile.
    static constexpr float C_Drag_Scroll_Threshold = 40.0f;
    void On_Touches_Begin(const SXInputTouchEvent& event) override;
    void On_Touches_End(const SXInputTouchEvent& event) override;
    void On_Touch_DragMove(const SXInputTouchEvent& event) override;
    void On_Touches_PinchMove(const SXInputTouchEvent& event) override;
    void On_MouseRight_Down(const SXInputEvent& event) override;
    void On_MouseRight_Up(const SXInputEvent& event) override;
    void On_MouseRight_Clicked(const SXInputEvent& event) override;
    void On_Key_Down(const SXInputEvent& event) override;
    void On_Key_Up(const SXInputEvent& event) override;

    // What every kind of node provides.
    virtual bool Release() = 0;
    // For a ready node without a renderer: creates and sets up its own.
    virtual bool Setup_Renderer() = 0;
    virtual bool Release_Renderer() = 0;
    virtual void Update(float dt) = 0;
    virtual void Delegated_On_Touches_Begin(const SXInputTouchEvent& event, const CXPoint& layerPoint) = 0;
    virtual void Delegated_On_Touches_End(const SXInputTouchEvent& event, const CXPoint& layerPoint,
                                          bool& picked) = 0;
    virtual void Set_Active_Tile(const CXRowCol& tile) = 0;
    virtual bool Set_Vision_For_Tile(const CXRowCol& tile, bool inVision) = 0;
    // Computed for any row and column, no bounds test.
    virtual CXPoint _Get_Tile_Position(const CXRowCol& tile) const = 0;
    virtual CXPoint _Get_Tile_Mid_Position(const CXRowCol& tile) const = 0;
    // The stored points; (0, 0) outside the map.
    virtual CXPoint Get_Tile_Position_LUP(const CXRowCol& tile) const = 0;
    virtual CXPoint Get_Tile_Mid_Position_LUP(const CXRowCol& tile) const = 0;
    // Tiles inside the map within 1..n steps (n = 1..5) and at exactly n steps
    // (n = 1..3), in their fixed orders. The fixed-list forms do not allocate;
    // they return false (and an empty list) for an n out of range or a node
    // that is not ready.
    virtual bool Get_Surrounding_Tiles(const CXRowCol& tile, int n, CXTileListFixed& out) const = 0;
    virtual bool Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol& tile, int n,
                                                      CXTileListFixed& out) const = 0;
    virtual CXTileList Get_Surrounding_Tiles(const CXRowCol& tile, int n) const;
    virtual CXTileList Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol& tile, int n) const;
    virtual bool Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b, E_WOED_DIR& dir) const = 0;
    virtual bool Is_Neighbour_Tiles(const CXRowCol& a, const CXRowCol& b) const = 0;

    // ---- Map editing ----
    // Nothing in the game edits; the content tools paint maps with these and
    // save them. They work on the grid and, where they draw, the renderer.
    // The transition pass around a tile: its six neighbours in direction
    // order, then the tile itself.
    virtual bool Delegated_On_Tile_Set(const CXRowCol& tile) = 0;
    // Every tile's cells from its definitions and neighbours, then the outline.
    virtual bool Recalculations_On_Map() = 0;
    // Paints with the brush: 0 the tile, 1 also its six neighbours (a
    // mountain only ever the tile).
    virtual bool Set_Defined_Object_At_Tile(const CXRowCol& tile, int definition) = 0;

    // Appends a copy; the caller's definition receives its id (its index).
    // False for null and beyond 256 definitions, as a tile keeps ids in one byte.
    bool Define_Editor_Terrain(CXWorldmapObjectDefine* pDefine);
    // Null for an id that names no definition.
    const CXWorldmapObjectDefine* Get_Editor_Definition(int id) const;
    int Get_Numof_Editor_Definitions() const { return static_cast<int>(m_EditorDefinitions.size()); }
    int Get_Brush_Mode() const { return m_BrushMode; }
    // Paints one tile without the brush; needs the renderer. New sprites get
    // the depth a full build gives them.
    bool Rebuild_Tile_By_Defined_Object(const CXRowCol& tile, int definition);
    // The automatic transitions; each changes only the tile it is given and
    // answers whether it wrote a cell.
    bool Update_Ocean_Coast_On_Tile(const CXRowCol& tile);
    bool Update_Terrain_Transition_On_Tile(const CXRowCol& tile);
    bool Update_River_On_Tile(const CXRowCol& tile);
    bool Update_RiverEnd_On_Tile(const CXRowCol& tile);
    bool Update_Road_On_Tile(const CXRowCol& tile);
    bool Update_RiverBridge_On_Tile(const CXRowCol& tile);
    // Whole-map operations; each ends with the tables, the stored positions
    // and, with a renderer, every tile's sprites brought up to date.
    bool Make_All_Ocean();
    // Needs the renderer and definition 1 (the land).
    bool Make_All_Land();
    // Land tiles whose ground (01) or mountain (03) definition is id are
    // painted with definition 1 through the brush.
    bool Remove_All_Defined_Objects_Of_Type_In_Layer_01(int id);
    bool Remove_All_Defined_Objects_Of_Type_In_Layer_03(int id);
    // A new all-sea grid in definition 0's cells, built on the renderer.
    bool Build_As_Ocean(const CXRowsCols& size);

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    CXID Get_ID() const { return m_ID; }
    // The world-map handler gives the node its slot.
    void Set_ID(CXID id) { m_ID = id; }

    // Grid memory. A size of 0 or less becomes 2; sizes above 256 x 256 are
    // refused and leave the grid as it was. The new grid is all water with
    // parity tables, map pixel size and tile positions already worked out.
    bool Allocate_Memory(const CXRowsCols& size);
    bool Deallocate_Memory();
    void Do_Speedy_Lookup_Calculations();
    bool Calculate_And_Save_Tile_Positions();
    // Width w + (cols - 1) x 0.75w, height rows x h + h/2.
    void Calculate_Map_Pixel_Size();

    bool Is_RowCol_Within_Bounds(int row, int col) const {
        return row >= 0 && row < m_Rows && col >= 0 && col < m_Cols;
    }
    bool Is_RowCol_Within_Bounds(const CXRowCol& tile) const { return Is_RowCol_Within_Bounds(tile.row, tile.col); }
    // A column outside the map counts as odd.
    bool Is_Column_Even(int col) const { return Is_Even_In_Table(m_ColParity, col); }
    bool Is_Row_Even(int row) const { return Is_Even_In_Table(m_RowParity, row); }

    // A copy of the tile; a new (water) tile when not ready or outside the map.
    CXwmTile Get_Tile(int row, int col) const;
    // Stores the fourteen file bytes only; vision and positions stay the map's.
    bool Set_Tile(int row, int col, const CXwmTile& tile);
    bool Has_Tile_In_Layer01(int row, int col) const;
    bool Has_Tile_In_Layer02(int row, int col) const;
    bool Has_Tile_In_Layer03(int row, int col) const;
    bool Has_Tile_In_Layer04(int row, int col) const;
    // Water with the river bit: a river's mouth.
    bool Is_Ocean_RiverEnd(int row, int col) const;
    bool Is_Tile_Land(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Land); }
    bool Is_Tile_River(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_River); }
    bool Is_Tile_Hill(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Hill); }
    bool Is_Tile_Mountain(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Mountain); }
    bool Is_Tile_Forrest(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Forrest); }
    bool Is_Tile_Road(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Road); }
    bool Is_Tile_Swamp(int row, int col) const { return Has_Terrain_Flag(row, col, WXWMTileBaseData::C_Swamp); }

    // The terrain-flag byte of every tile, row after row of Get_Numof_Cols(), kept in step
    // with every change of the grid, for searches that read many tiles; null without a grid
    // or when not ready.
    const std::uint8_t* Get_Terrain_Flags_Table() const {
        return Is_Ready_To_Use() && !m_TerrainFlags.empty() ? m_TerrainFlags.data() : nullptr;
    }

    // Straight-line distance between the tile centres in map pixels; 1.0 when
    // a lies outside the map. A b outside the map is taken at its computed centre.
    float Get_Tile_Distance(const CXRowCol& a, const CXRowCol& b) const;
    // The two ends of that distance: a's centre (false outside the map, where the distance is
    // 1.0), and b's.
    bool Get_Tile_Distance_From(const CXRowCol& a, CXPoint& centre) const {
        const CXwmTile* from = Find_Tile(a.row, a.col);
        if (from == nullptr) return false;
        centre = from->m_Centre;
        return true;
    }
    CXPoint Get_Tile_Distance_To(const CXRowCol& b) const {
        const CXwmTile* to = Find_Tile(b.row, b.col);
        return to != nullptr ? to->m_Centre : _Get_Tile_Mid_Position(b);
    }

    const CXRowCol& Get_Active_Tile() const { return m_ActiveTile; }
    const CXRowCol& Get_Last_Picked_Tile() const { return m_LastPickedTile; }
    // Remembered, and handed to the renderer when there is one.
    void Set_Active_Tile_Marker_Texture(CXID texture);
    void Set_Active_Tile_Marker_Position(const CXPoint& point);
    void Set_Active_Tile_Marker_Visible(bool visible);
    bool Has_Active_Tile_Marker_Texture() const { return m_MarkerTextureSet; }
    CXID Get_Active_Tile_Marker_Texture() const { return m_MarkerTexture; }
    void Set_Camera_Position(const CXPoint& point);

    // Screen point to map point through the map layer's camera and scale;
    // unchanged without the layer or at scale 0.
    CXPoint Convert_Touch_Point_To_CameraAndLayer_Space(const CXPoint& screenPoint) const;
    void Set_TouchBegin_Hook(WMTouchHook hook) { m_pHookTouchBegin = hook; }
    void Set_TouchEnd_Hook(WMTouchHook hook) { m_pHookTouchEnd = hook; }
    void Set_TouchDragMove_Hook(WMTouchHook hook) { m_pHookTouchDragMove = hook; }
    // Screen rectangles (the minimap) in which touch begins and ends are not
    // the map's; drags are not tested against them.
    void Set_Blocked_Rects(std::vector<CXRect> rects) { m_BlockedRects = std::move(rects); }
    void Add_Blocked_Rect(const CXRect& rect) { m_BlockedRects.push_back(rect); }
    void Clear_Blocked_Rects() { m_BlockedRects.clear(); }
    const std::vector<CXRect>& Get_Blocked_Rects() const { return m_BlockedRects; }
    bool Is_Drag_Scrolling() const { return m_DragScrolling; }
    const CXPoint& Get_Touch_Begin_Point() const { return m_TouchBeginPoint; }
    // Takes a ready-made renderer (tests); Setup_Renderer makes the node's own.
    void Attach_Renderer(std::unique_ptr<CXWorldmap2DRendererBase> pRenderer);

    // The screen scene the node belongs to; the world-map handler shows the
    // node with it.
    CXID Get_ScreenScene_ID() const { return m_ScreenSceneID; }
    void Set_ScreenScene_ID(CXID scene) { m_ScreenSceneID = scene; }
    // Forwarded to the renderer.
    virtual void Set_Visible(bool visible);
    bool Is_Visible() const { return m_Visible; }

    // Map files. The application loads with a renderer; the rules, the tools
    // and the tests load tile data only. Both refuse a file without a size
    // record or with a size above 256 x 256 and then change nothing.
    bool Load_Data_From_File(const CXString& fileName);
    bool Load_And_Build_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side, int n);
    bool Load_Tile_Data_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side, int n);
    // Writes a plain file name (no folder part) inside the writable folder;
    // the old file stays whole until the new one is complete.
    bool Save_To_File(const CXString& fileName) const;
    // In-vision tiles take the first colour, the others the second; tiles
    // outside the map are skipped. False without a renderer or tiles.
    bool Set_TileColor_All_In_List(const CXColor3B& inVision, const CXColor3B& other, const CXTileList& tiles);
    // The in-vision or not-in-vision tint by each tile's flag.
    bool Reset_TileColor_All_In_List(const CXTileList& tiles);

    // Where map files are read; not owned. Create passes the engine root's.
    void Set_File_Handler(const CXFileHandler* pFileHandler) { m_pFileHandler = pFileHandler; }

    bool Update_Member_Z_Layer_02() const { return Is_Ready_To_Use() && Has_Tiles(); }
    CXTileList Get_Vision_From_Tile_And_Mountain_Blocks(const CXRowCol& tile, int n) const;

    int Get_Numof_Rows() const { return m_Rows; }
    int Get_Numof_Cols() const { return m_Cols; }
    bool Has_Tiles() const { return !m_Tiles.empty(); }
    const CXSize& Get_Tile_Size() const { return m_TileSize; }
    const CXSize& Get_Map_Pixel_Size() const { return m_MapPixelSize; }
    const CXPoint& Get_Origin() const { return m_Origin; }
    // Surround sheet, then the hexagon sheets of layers 1-4.
    CXID Get_Texture_ID(int index) const;
    CXWorldmap2DRendererBase* Get_Renderer() const { return m_pRenderer.get(); }
    // The file name remembered by the last successful read.
    const CXString& Get_File_Name() const { return m_FileName; }

protected:
    CXWorldmapNode();

    // Setup and Release of the concrete nodes run these.
    bool Setup_Node(const CXID (&textures)[C_Numof_Textures], const CXSize& tileSize, const CXPoint& origin);
    bool Release_Node();

    const CXwmTile* Find_Tile(int row, int col) const {
        if (!Is_Ready_To_Use() || !Is_RowCol_Within_Bounds(row, col) || m_Tiles.empty()) return nullptr;
        return &m_Tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Cols) + static_cast<std::size_t>(col)];
    }
    CXwmTile* Find_Tile(int row, int col);
    void Set_Last_Picked_Tile(const CXRowCol& tile) { m_LastPickedTile = tile; }
    void Set_Active_Tile_Value(const CXRowCol& tile) { m_ActiveTile = tile; }
    // The GUI handler's claim on the running touch: captured from a begin on
    // a window through its end; GUI-touched only until that end.
    virtual bool Is_GUI_Touch_Captured() const;
    virtual bool Is_GUI_Touched() const;

    // The six transitions in their order.
    void Run_Tile_Transitions(const CXRowCol& tile);
    // Only 0 and 1 paint; nothing in the system changes it.
    void Set_Brush_Mode(int mode) { m_BrushMode = mode; }

private:
    // The neighbours inside the map that pass the test, as a set over N..NW.
    template <typename Test>
    std::uint8_t Get_Neighbour_Set(const CXRowCol& tile, Test test) const;
    void Release_Tile_Sprite(int layer, const CXRowCol& tile);
    void Create_Tile_Sprite(int layer, const CXRowCol& tile);
    void Finish_Whole_Map_Operation();
    // Land tiles whose definition in the editor layer is id, painted with definition 1.
    bool Repaint_Land_Of(int layer, int id);
    static bool Is_Even_In_Table(const std::vector<std::uint8_t>& table, int index) {
        return index >= 0 && index < static_cast<int>(table.size()) && table[static_cast<std::size_t>(index)] != 0;
    }
    bool Has_Terrain_Flag(int row, int col, std::uint8_t flag) const;
    void Free_Grid();
    void Refresh_Terrain_Flags();
    // Editing changes a tile's flags in place; the pathfinder's table must follow.
    void Refresh_Terrain_Flags_At(const CXRowCol& tile);
    // The shared part of both loads: steps up to the tile positions.
    bool Load_Grid_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side, int n,
                             const char* operation);
    void Forget_File_Data();
    // With a renderer: the surround, the four layers, the outline, then every tile.
    void Build_All_Sprites();
    bool Is_In_Blocked_Rect(const CXPoint& screenPoint) const;

    bool m_Constructed = true;
    bool m_Ready = false;
    CXID m_ID = 0;
    int m_Rows = 0;
    int m_Cols = 0;
    std::vector<CXwmTile> m_Tiles;
    std::vector<std::uint8_t> m_TerrainFlags;
    std::vector<std::uint8_t> m_RowParity;
    std::vector<std::uint8_t> m_ColParity;
    CXPoint m_TouchBeginPoint;
    std::unique_ptr<CXWorldmap2DRendererBase> m_pRenderer;
    CXSize m_TileSize{16.0f, 16.0f};
    CXPoint m_Origin;
    CXSize m_MapPixelSize{16.0f, 16.0f};
    CXID m_TextureIDs[C_Numof_Textures] = {0, 0, 0, 0, 0};
    bool m_MarkerTextureSet = false;
    CXID m_MarkerTexture = 0;
    CXRowCol m_ActiveTile;
    CXRowCol m_LastPickedTile;
    bool m_FileDataLoaded = false;
    CXStringArray m_FileRecords;
    CXString m_FileName;
    const CXFileHandler* m_pFileHandler = nullptr;
    WMTouchHook m_pHookTouchBegin = nullptr;
    WMTouchHook m_pHookTouchEnd = nullptr;
    WMTouchHook m_pHookTouchDragMove = nullptr;
    std::vector<CXRect> m_BlockedRects;
    bool m_DragScrolling = true;
    CXID m_ScreenSceneID = 0;
    bool m_Visible = true;
    std::vector<CXWorldmapObjectDefine> m_EditorDefinitions;
    int m_BrushMode = 0;
};

}  // namespace qv
