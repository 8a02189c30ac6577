/*
 * Carries the hex map's life cycle, its touch handling and its basic tile queries. A concrete node
 * runs Setup_Node first, then Allocate_Memory builds the grid, and Release_Node undoes both. Tile
 * access goes through Find_Tile, which yields null for a node that is not ready, a missing grid or
 * a place outside the map, so queries fall back to a default. The terrain flags are held a second
 * time in a flat table that must follow each tile change. Touches pass the GUI test, are converted
 * to map space, go to the concrete node and then to the application's hooks.
 */
#include "worldmap/CXWorldmapNode.h"

#include <cmath>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/QVGridLimits.h"

namespace qv {
namespace {

// Rows come before columns, so a 40-row, 60-column grid reads "size: 40/60".
CXString Size_Line(const char* start, CXID id, int rows, int cols) {
    CXString line(start);
    line += id;
    line += " - size: ";
    line += rows;
    line += "/";
    line += cols;
    line += "\n\n";
    return line;
}

float Finger_Distance(const CXPoint& a, const CXPoint& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float Clamp_To(float value, float high) {
    if (value < 0.0f) return 0.0f;
    return value > high ? high : value;
}

// An unset hook is skipped, so callers need no test of their own. The data lives on the stack and
// is valid only during the call.
void Call_Hook(WMTouchHook hook, const CXRowCol& tile, const CXPoint& point) {
    if (hook == nullptr) return;
    SWMEventData data;
    data.tile = tile;
    data.point = point;
    hook(data);
}

}  // namespace

CXWorldmapNode::CXWorldmapNode() = default;

// Release_Node cannot run from here: it calls Release_Renderer, which is pure virtual once the
// derived part is gone. The members free the grid and renderer themselves. The body stands in this
// source because destroying the renderer needs its complete type, which the header only
// forward-declares.
CXWorldmapNode::~CXWorldmapNode() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXWorldmapNode::Is_GUI_Touch_Captured() const { return rootInternal.Get_GUIHandler().Is_Touch_Captured(); }

bool CXWorldmapNode::Is_GUI_Touched() const { return rootInternal.Get_GUIHandler().Is_GUI_Touched(); }

bool CXWorldmapNode::Is_In_Blocked_Rect(const CXPoint& screenPoint) const {
    for (const CXRect& rect : m_BlockedRects) {
        if (Point_Inside_Rect(screenPoint, rect)) return true;
    }
    return false;
}

CXPoint CXWorldmapNode::Convert_Touch_Point_To_CameraAndLayer_Space(const CXPoint& screenPoint) const {
    return CXWorldmap2DRendererBase::Convert_Screen_To_Map_Point(screenPoint);
}

// Destroys a renderer held before. The marker texture and the visibility stored in the node are
// not passed on here.
void CXWorldmapNode::Attach_Renderer(std::unique_ptr<CXWorldmap2DRendererBase> pRenderer) {
    m_pRenderer = std::move(pRenderer);
}

void CXWorldmapNode::On_Touches_Begin(const SXInputTouchEvent& event) {
    if (m_pRenderer == nullptr) return;
    const bool blocked = Is_In_Blocked_Rect(event.position);
    if (Is_GUI_Touch_Captured()) return;
    // Kept also inside a blocked rectangle: a drag from the minimap still scrolls.
    m_TouchBeginPoint = event.position;
    if (blocked) return;
    const CXPoint layerPoint = Convert_Touch_Point_To_CameraAndLayer_Space(event.position);
    Delegated_On_Touches_Begin(event, layerPoint);
    // The hook runs after the concrete node, so it sees any tile that node has just picked;
    // otherwise it gets the tile of an earlier pick.
    Call_Hook(m_pHookTouchBegin, m_LastPickedTile, layerPoint);
}

// Works without a renderer, unlike the other touch handlers, so a node with tile data only can
// still pick.
void CXWorldmapNode::On_Touches_End(const SXInputTouchEvent& event) {
    const bool blocked = Is_In_Blocked_Rect(event.position);
    if (Is_GUI_Touch_Captured()) return;
    const CXPoint layerPoint = Convert_Touch_Point_To_CameraAndLayer_Space(event.position);
    if (blocked) return;
    bool picked = false;
    Delegated_On_Touches_End(event, layerPoint, picked);
    // A drag ends in a pick too; the application remembers whether it dragged.
    if (picked) Call_Hook(m_pHookTouchEnd, m_LastPickedTile, layerPoint);
}

void CXWorldmapNode::On_Touch_DragMove(const SXInputTouchEvent& event) {
    if (m_pRenderer == nullptr || !m_DragScrolling || pAppGUILayer == nullptr || Is_GUI_Touch_Captured()) return;
    // Offsets are cut to whole pixels and measured straight from the begin point, not along the
    // path. An offset of (39.9, 0) counts as 39 and does not scroll; (24, 32) gives exactly 40 and
    // does. A finger that comes back within the threshold stops scrolling again.
    const float dx = std::trunc(event.position.x - m_TouchBeginPoint.x);
    const float dy = std::trunc(event.position.y - m_TouchBeginPoint.y);
    if (std::sqrt(dx * dx + dy * dy) < C_Drag_Scroll_Threshold) return;
    // Converted before the camera moves, so the hook receives the point as it lay under the finger
    // before this scroll step.
    const CXPoint layerPoint = Convert_Touch_Point_To_CameraAndLayer_Space(event.position);
    CXPoint camera = m_pRenderer->Get_Camera_Position();
    const float scale = m_pRenderer->Get_GameLayer_Scale();
    // Only this move's own delta, so the map follows the finger.
    if (scale != 0.0f) {
        // Screen pixels are divided by the scale to get map pixels: at scale 2, a finger moving 10
        // to the right moves the camera 5 to the left. A scale of 0 skips the step, but the clamp
        // and the hook still run.
        camera.x -= (event.position.x - event.previousPosition.x) / scale;
        camera.y -= (event.position.y - event.previousPosition.y) / scale;
    }
    // Keeps the camera position between 0 and the map pixel size on both axes.
    m_pRenderer->Set_Camera_Position(Clamp_To(camera.x, m_MapPixelSize.width),
                                     Clamp_To(camera.y, m_MapPixelSize.height));
    Call_Hook(m_pHookTouchDragMove, m_LastPickedTile, layerPoint);
}

// The renderer gets the change in finger distance, not a ratio: fingers going from 100 to 130
// apart give +30, and closing fingers give a negative value.
void CXWorldmapNode::On_Touches_PinchMove(const SXInputTouchEvent& event) {
    if (m_pRenderer == nullptr || Is_GUI_Touched()) return;
    const float now = Finger_Distance(event.position, event.secondPosition);
    const float before = Finger_Distance(event.previousPosition, event.secondPreviousPosition);
    m_pRenderer->Execute_GameLayer_Scale_WithPinch(now - before);
}

// Right mouse and key events do nothing unless a concrete node overrides these.
void CXWorldmapNode::On_MouseRight_Down(const SXInputEvent&) {}
void CXWorldmapNode::On_MouseRight_Up(const SXInputEvent&) {}
void CXWorldmapNode::On_MouseRight_Clicked(const SXInputEvent&) {}
void CXWorldmapNode::On_Key_Down(const SXInputEvent&) {}
void CXWorldmapNode::On_Key_Up(const SXInputEvent&) {}

// Refuses a node that is already set up; Release_Node must come first. It drops any attached
// renderer, so attach one only afterwards.
bool CXWorldmapNode::Setup_Node(const CXID (&textures)[C_Numof_Textures], const CXSize& tileSize,
                                const CXPoint& origin) {
    if (!m_Constructed || m_Ready) return false;
    for (int i = 0; i < C_Numof_Textures; ++i) m_TextureIDs[i] = textures[i];
    m_TileSize = tileSize;
    m_Origin = origin;
    m_Rows = 0;
    m_Cols = 0;
    m_pRenderer = nullptr;
    // Row -1 is never within bounds, so Find_Tile returns null for these until a real tile is set.
    m_ActiveTile = CXRowCol(-1, 0);
    m_LastPickedTile = CXRowCol(-1, 0);
    m_Ready = true;
    return true;
}

bool CXWorldmapNode::Release_Node() {
    if (!Is_Ready_To_Use()) return false;
    // Frees the grid directly rather than through Deallocate_Memory, so no log line is written.
    // The ready flag falls only after Release_Renderer, which therefore still sees a ready node.
    Free_Grid();
    Release_Renderer();
    // A renderer the node did not make itself goes too.
    m_pRenderer.reset();
    m_Ready = false;
    m_MarkerTextureSet = false;
    m_MarkerTexture = 0;
    Forget_File_Data();
    m_pHookTouchBegin = nullptr;
    m_pHookTouchEnd = nullptr;
    m_pHookTouchDragMove = nullptr;
    return true;
}

CXID CXWorldmapNode::Get_Texture_ID(int index) const {
    if (index < 0 || index >= C_Numof_Textures) return 0;
    return m_TextureIDs[index];
}

void CXWorldmapNode::Free_Grid() {
    // Assigning new vectors gives the memory back, where clear() would keep the capacity.
    m_Tiles = std::vector<CXwmTile>();
    m_TerrainFlags = std::vector<std::uint8_t>();
    m_RowParity = std::vector<std::uint8_t>();
    m_ColParity = std::vector<std::uint8_t>();
    m_Rows = 0;
    m_Cols = 0;
}

bool CXWorldmapNode::Allocate_Memory(const CXRowsCols& size) {
    if (!Is_Ready_To_Use()) return false;
    const int rows = size.rows > 0 ? size.rows : 2;
    const int cols = size.cols > 0 ? size.cols : 2;
    // Tested before the old grid is freed, so a refused size leaves that grid intact.
    if (rows > C_Max_Map_Rows || cols > C_Max_Map_Cols) {
        Write_Log_Worldmap(Size_Line("Error... - CXWorldmapNode::Allocate_Memory() - id: ", m_ID, rows, cols));
        return false;
    }
    Deallocate_Memory();
    m_Tiles.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), CXwmTile());
    Refresh_Terrain_Flags();
    m_RowParity.assign(static_cast<std::size_t>(rows), 0);
    m_ColParity.assign(static_cast<std::size_t>(cols), 0);
    // Must be set before the calculations below: the map pixel size and the bounds test in
    // Find_Tile read them.
    m_Rows = rows;
    m_Cols = cols;
    Write_Log_Worldmap(Size_Line("Success - CXWorldmapNode::Allocate_Memory() - id: ", m_ID, rows, cols));
    // Queries on a fresh grid must already see the right parities and positions.
    Do_Speedy_Lookup_Calculations();
    Calculate_Map_Pixel_Size();
    Calculate_And_Save_Tile_Positions();
    return true;
}

bool CXWorldmapNode::Deallocate_Memory() {
    if (!Is_Ready_To_Use()) return false;
    // Noted before freeing, so the first allocation of a node logs no release.
    const bool hadGrid = !m_Tiles.empty() || !m_RowParity.empty() || !m_ColParity.empty();
    Free_Grid();
    if (hadGrid) {
        CXString line("Success - CXWorldmapNode::Deallocate_Memory() - id: ");
        line += m_ID;
        line += "\n\n";
        Write_Log_Worldmap(line);
    }
    return true;
}

void CXWorldmapNode::Refresh_Terrain_Flags() {
    m_TerrainFlags.resize(m_Tiles.size());
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) m_TerrainFlags[i] = m_Tiles[i].m_Data.m_Flags;
}

// The pointer's distance from the first tile is the table index, row x cols + col: with 40
// columns, tile (2, 5) is entry 85. Nothing is written while the table and the grid differ in
// size.
void CXWorldmapNode::Refresh_Terrain_Flags_At(const CXRowCol& tile) {
    const CXwmTile* pTile = Find_Tile(tile.row, tile.col);
    if (pTile == nullptr || m_TerrainFlags.size() != m_Tiles.size()) return;
    m_TerrainFlags[static_cast<std::size_t>(pTile - m_Tiles.data())] = pTile->m_Data.m_Flags;
}

// Entry 1 means even, counting from 0, so the first row and column are even.
void CXWorldmapNode::Do_Speedy_Lookup_Calculations() {
    if (m_RowParity.empty() || m_ColParity.empty()) return;
    for (std::size_t i = 0; i < m_RowParity.size(); ++i) m_RowParity[i] = (i % 2 == 0) ? 1 : 0;
    for (std::size_t i = 0; i < m_ColParity.size(); ++i) m_ColParity[i] = (i % 2 == 0) ? 1 : 0;
}

// Each column after the first adds three quarters of a tile width, and the half height leaves room
// for shifted columns. With 16 x 16 tiles, 4 rows and 5 columns give 16 + 4 x 12 = 64 wide and 64
// + 8 = 72 high.
void CXWorldmapNode::Calculate_Map_Pixel_Size() {
    const float w = m_TileSize.width;
    const float h = m_TileSize.height;
    m_MapPixelSize = CXSize(w + static_cast<float>(m_Cols - 1) * 0.75f * w,
                            static_cast<float>(m_Rows) * h + h / 2.0f);
}

bool CXWorldmapNode::Calculate_And_Save_Tile_Positions() {
    if (!Is_Ready_To_Use() || m_Tiles.empty()) return false;
    for (int row = 0; row < m_Rows; ++row) {
        for (int col = 0; col < m_Cols; ++col) {
            // Find_Tile is not null here, as readiness and a non-empty grid were tested above and
            // the loops stay within bounds.
            CXwmTile& tile = *Find_Tile(row, col);
            tile.m_Corner = _Get_Tile_Position(CXRowCol(row, col));
            tile.m_Centre = _Get_Tile_Mid_Position(CXRowCol(row, col));
        }
    }
    return true;
}

CXwmTile* CXWorldmapNode::Find_Tile(int row, int col) {
    // The cast to const selects the const overload; without it this would call itself forever.
    return const_cast<CXwmTile*>(static_cast<const CXWorldmapNode&>(*this).Find_Tile(row, col));
}

CXwmTile CXWorldmapNode::Get_Tile(int row, int col) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr ? *tile : CXwmTile();
}

// Changes data only. Sprites already drawn for the tile are not touched, so a caller with a
// renderer must refresh them separately.
bool CXWorldmapNode::Set_Tile(int row, int col, const CXwmTile& source) {
    CXwmTile* tile = Find_Tile(row, col);
    if (tile == nullptr) return false;
    for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b) tile->Set_File_Byte(b, source.Get_File_Byte(b));
    m_TerrainFlags[static_cast<std::size_t>(tile - m_Tiles.data())] = tile->m_Data.m_Flags;
    return true;
}

bool CXWorldmapNode::Has_Terrain_Flag(int row, int col, std::uint8_t flag) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr && tile->m_Data.Has_Flag(flag);
}

// Every tile inside the map counts as having the ground layer, whatever its cells hold.
bool CXWorldmapNode::Has_Tile_In_Layer01(int row, int col) const { return Find_Tile(row, col) != nullptr; }

bool CXWorldmapNode::Has_Tile_In_Layer02(int row, int col) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr && tile->Has_Layer02();
}

bool CXWorldmapNode::Has_Tile_In_Layer03(int row, int col) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr && tile->Has_Layer03();
}

bool CXWorldmapNode::Has_Tile_In_Layer04(int row, int col) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr && tile->Has_Layer04();
}

bool CXWorldmapNode::Is_Ocean_RiverEnd(int row, int col) const {
    const CXwmTile* tile = Find_Tile(row, col);
    return tile != nullptr && !tile->m_Data.Is_Land() && tile->m_Data.Is_River();
}

// Not symmetric when one tile lies outside the map: an outside a gives 1.0, while an outside b is
// still measured.
float CXWorldmapNode::Get_Tile_Distance(const CXRowCol& a, const CXRowCol& b) const {
    CXPoint from;
    if (!Get_Tile_Distance_From(a, from)) return 1.0f;
    return Calculate_Distance(from, Get_Tile_Distance_To(b));
}


// The result of the fixed-list form is dropped, so a caller cannot tell a bad n from a tile
// without neighbours.
CXTileList CXWorldmapNode::Get_Surrounding_Tiles(const CXRowCol& tile, int n) const {
    CXTileListFixed tiles;
    Get_Surrounding_Tiles(tile, n, tiles);
    return tiles.To_TileList();
}

CXTileList CXWorldmapNode::Get_Surrounding_Tiles_One_Tile_Thick(const CXRowCol& tile, int n) const {
    CXTileListFixed tiles;
    Get_Surrounding_Tiles_One_Tile_Thick(tile, n, tiles);
    return tiles.To_TileList();
}

CXTileList CXWorldmapNode::Get_Vision_From_Tile_And_Mountain_Blocks(const CXRowCol& tile, int n) const {
    const CXwmTile* centre = Find_Tile(tile.row, tile.col);
    if (centre == nullptr || centre->m_Data.Is_Land()) return CXTileList();
    return Get_Surrounding_Tiles(tile, n);
}

void CXWorldmapNode::Set_Active_Tile_Marker_Texture(CXID texture) {
    if (!Is_Ready_To_Use()) return;
    m_MarkerTexture = texture;
    // A separate flag, so that texture id 0 also counts as set.
    m_MarkerTextureSet = true;
    if (m_pRenderer != nullptr) m_pRenderer->Set_Active_Tile_Marker_Texture(texture);
}

// Ignored until a marker texture is set. Unlike the texture, the position is not remembered.
void CXWorldmapNode::Set_Active_Tile_Marker_Position(const CXPoint& point) {
    if (!Is_Ready_To_Use() || !m_MarkerTextureSet || m_pRenderer == nullptr) return;
    m_pRenderer->Set_Active_Tile_Marker_Position(point);
}

void CXWorldmapNode::Set_Active_Tile_Marker_Visible(bool visible) {
    if (!Is_Ready_To_Use() || !m_MarkerTextureSet || m_pRenderer == nullptr) return;
    m_pRenderer->Set_Active_Tile_Marker_Visible(visible);
}

void CXWorldmapNode::Set_Visible(bool visible) {
    m_Visible = visible;
    if (m_pRenderer != nullptr) m_pRenderer->Set_Visible(visible);
}

// True means the list was processed, even if it was empty or every tile in it lay outside the map.
bool CXWorldmapNode::Set_TileColor_All_In_List(const CXColor3B& inVision, const CXColor3B& other,
                                               const CXTileList& tiles) {
    if (!Is_Ready_To_Use() || m_pRenderer == nullptr || !Has_Tiles()) return false;
    for (const CXRowCol& tile : tiles) {
        const CXwmTile* pRecord = Find_Tile(tile.row, tile.col);
        if (pRecord != nullptr) m_pRenderer->Set_TileColor(pRecord->m_InVision ? inVision : other, tile);
    }
    return true;
}

bool CXWorldmapNode::Reset_TileColor_All_In_List(const CXTileList& tiles) {
    return Set_TileColor_All_In_List(CXWorldmap2DRendererBase::C_Tint_In_Vision,
                                     CXWorldmap2DRendererBase::C_Tint_Not_In_Vision, tiles);
}

// Unlike a drag, this does not clamp the point to the map here.
void CXWorldmapNode::Set_Camera_Position(const CXPoint& point) {
    if (m_pRenderer == nullptr) return;
    m_pRenderer->Set_Camera_Position(point.x, point.y);
}

}  // namespace qv
