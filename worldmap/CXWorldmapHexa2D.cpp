/*
 * Builds a hexagon map node, gives it a renderer and converts between tiles and map points. Create
 * runs the set-up in a fixed order: the node's own data, then registration with the handler, which
 * assigns the id, then the renderer, which is handed that id. The position functions turn a row
 * and column into a corner or centre. Picking goes the other way in two stages: dividing by the
 * column and row pitch gives an estimate, then hexagon tests on that tile and its neighbours
 * settle the answer.
 */
#include "worldmap/CXWorldmapHexa2D.h"

#include <cstdlib>

#include <memory>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/CXWorldmapHandler.h"

namespace qv {
namespace {

void Write_Main_And_Worldmap(const CXString& line) {
    Write_Log(line);
    Write_Log_Worldmap(line);
}

}  // namespace

// Until Add_Child succeeds the unique_ptr owns the node, so the first two error returns delete it.
// The pointer returned on success belongs to the handler and must not be deleted by the caller.
CXWorldmapNode* CXWorldmapHexa2D::Create(CXID scene, CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4,
                                         const CXSize& tileSize, const CXPoint& origin) {
    auto pRet = std::make_unique<CXWorldmapHexa2D>();
    pRet->Set_ScreenScene_ID(scene);
    pRet->Set_File_Handler(&rootInternal.Get_FileHandler());
    if (!pRet->Setup(surround, hex1, hex2, hex3, hex4, tileSize, origin)) {
        Write_Main_And_Worldmap("Error.. - CXWorldmapHexa2D::Create() - pRet->Setup()\n\n");
        return nullptr;
    }
    CXWorldmapHandler& handler = rootInternal.Get_WorldmapHandler();
    if (!handler.Add_Child(pRet.get())) {
        Write_Main_And_Worldmap("Error.. - CXWorldmapHexa2D::Create() - Add_Child( pRet )\n\n");
        return nullptr;
    }
    // The handler owns it now; on the renderer's failure it deletes it once.
    CXWorldmapHexa2D* pNode = pRet.release();
    if (!pNode->Setup_Renderer()) {
        Write_Main_And_Worldmap("Error.. - CXWorldmapHexa2D::Create() - Setup_Renderer() == false\n\n");
        handler.Release_Child(pNode->Get_ID());
        return nullptr;
    }
    CXString line("Success - CXWorldmapHexa2D::Create() - id: ");
    line += pNode->Get_ID();
    line += "\n\n";
    Write_Main_And_Worldmap(line);
    return pNode;
}

// The renderer is attached before its own Setup runs; pOwn keeps a typed pointer to it after the
// unique_ptr has been moved away. Once a set-up has failed, another call returns false at the
// first check until Release_Renderer has detached the old one.
bool CXWorldmapHexa2D::Setup_Renderer() {
    if (!Is_Ready_To_Use() || Get_Renderer() != nullptr) return false;
    auto pRenderer = std::make_unique<CXWorldmap2DRendererHexa>();
    CXWorldmap2DRendererHexa* pOwn = pRenderer.get();
    Attach_Renderer(std::move(pRenderer));
    return pOwn->Setup(Get_ID(), Get_Texture_ID(0), Get_Texture_ID(1), Get_Texture_ID(2), Get_Texture_ID(3),
                       Get_Texture_ID(4));
}

bool CXWorldmapHexa2D::Release_Renderer() {
    if (!Is_Ready_To_Use() || Get_Renderer() == nullptr) return false;
    Get_Renderer()->Release();
    Attach_Renderer(nullptr);
    return true;
}

bool CXWorldmapHexa2D::Setup(CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4, const CXSize& tileSize,
                             const CXPoint& origin) {
    // The order counts: Setup_Renderer fetches these ids by index, the surround as 0 and the
    // hexagon textures as 1 to 4.
    const CXID textures[C_Numof_Textures] = {surround, hex1, hex2, hex3, hex4};
    return Setup_Node(textures, tileSize, origin);
}

bool CXWorldmapHexa2D::Release() {
    // Release_Node also frees the renderer the node owns.
    if (!Release_Node()) return false;
    CXString line("Success - CXWorldmapHexa2D::Release() - id: ");
    line += Get_ID();
    line += "\n\n";
    Write_Main_And_Worldmap(line);
    return true;
}

void CXWorldmapHexa2D::Update(float) {}

void CXWorldmapHexa2D::Set_Active_Tile(const CXRowCol& tile) {
    if (!Is_Ready_To_Use() || !Is_RowCol_Within_Bounds(tile)) return;
    Set_Active_Tile_Value(tile);
}

bool CXWorldmapHexa2D::Set_Vision_For_Tile(const CXRowCol& tile, bool inVision) {
    // The renderer is checked before the record is written, so this call does not change
    // m_InVision without also setting the matching colour.
    if (!Is_Ready_To_Use() || Get_Renderer() == nullptr) return false;
    CXwmTile* record = Find_Tile(tile.row, tile.col);
    if (record == nullptr) return false;
    record->m_InVision = inVision;
    if (inVision) {
        Get_Renderer()->Set_Tile_Color__In_Vision(tile);
    } else {
        Get_Renderer()->Set_Tile_Color__Not_In_Vision(tile);
    }
    return true;
}

// ---- Positions -------------------------------------------------------------

CXPoint CXWorldmapHexa2D::_Get_Tile_Position(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use()) return CXPoint(0.0f, 0.0f);
    const CXSize& size = Get_Tile_Size();
    // The result is the upper left corner of the tile's box, as y grows upwards. With tiles of 100
    // x 80 on a map 1000 high, tile (2, 3) gets x = 3 * 75 = 225 and y = 1000 - 160 = 840, then
    // 800 after the odd column's half-tile drop. Bounds are not checked: a tile off the map gets
    // the position it would have there.
    const float x = static_cast<float>(tile.col) * 0.75f * size.width;
    float y = Get_Map_Pixel_Size().height - static_cast<float>(tile.row) * size.height;
    if (!Is_Column_Even(tile.col)) y -= size.height / 2.0f;
    return CXPoint(x, y);
}

CXPoint CXWorldmapHexa2D::_Get_Tile_Mid_Position(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use()) return CXPoint(0.0f, 0.0f);
    const CXPoint corner = _Get_Tile_Position(tile);
    const CXSize& size = Get_Tile_Size();
    return CXPoint(corner.x + size.width / 2.0f, corner.y - size.height / 2.0f);
}

// Reads the corner stored in the tile's record instead of computing it. A tile without a record
// gives (0, 0), where _Get_Tile_Position would extrapolate.
CXPoint CXWorldmapHexa2D::Get_Tile_Position_LUP(const CXRowCol& tile) const {
    const CXwmTile* record = Find_Tile(tile.row, tile.col);
    return record != nullptr ? record->m_Corner : CXPoint(0.0f, 0.0f);
}

CXPoint CXWorldmapHexa2D::Get_Tile_Mid_Position_LUP(const CXRowCol& tile) const {
    const CXwmTile* record = Find_Tile(tile.row, tile.col);
    return record != nullptr ? record->m_Centre : CXPoint(0.0f, 0.0f);
}

// ---- Picking ---------------------------------------------------------------

void CXWorldmapHexa2D::Delegated_On_Touches_Begin(const SXInputTouchEvent&, const CXPoint&) {}

void CXWorldmapHexa2D::Delegated_On_Touches_End(const SXInputTouchEvent&, const CXPoint& layerPoint,
                                                bool& picked) {
    // A node that is not ready leaves picked as the caller set it. After this check a miss gives
    // false and keeps the last picked tile.
    if (!Is_Ready_To_Use()) return;
    picked = false;
    CXRowCol estimate;
    if (!Approx_Tile_By_XY__Not_Very_Accurate(layerPoint.x, layerPoint.y, estimate)) return;
    CXRowCol tile;
    if (!Calculate_From_Approximation_Real_Tile_At_Position(estimate, layerPoint.x, layerPoint.y, tile)) return;
    picked = true;
    Set_Last_Picked_Tile(tile);
}

// Ignores the drop of odd columns and the slanted edges, so the result can be a neighbour of the
// real tile. With 100 x 80 tiles on a map 1000 high, the point (275, 760), the centre of tile (2,
// 3), gives row 240 / 80 = 3 and column 275 / 75 = 3, one row too low.
bool CXWorldmapHexa2D::Approx_Tile_By_XY__Not_Very_Accurate(float x, float y, CXRowCol& out) const {
    if (!Is_Ready_To_Use() || !Has_Tiles()) return false;
    const float columnWidth = 0.75f * Get_Tile_Size().width;
    const float rowHeight = Get_Tile_Size().height;
    if (columnWidth == 0.0f || rowHeight == 0.0f) return false;
    const CXSize& map = Get_Map_Pixel_Size();
    // Must come before the casts: they round towards zero, so a quotient of -0.5 would pass as row
    // or column 0.
    if (x < 0.0f || x >= map.width || y < 0.0f || y >= map.height) return false;
    CXRowCol tile(static_cast<int>((map.height - y) / rowHeight), static_cast<int>(x / columnWidth));
    // The half-tile strip at the bottom and the right edge strip belong to the last row and column.
    if (tile.row == Get_Numof_Rows()) --tile.row;
    if (tile.col == Get_Numof_Cols()) --tile.col;
    if (!Is_RowCol_Within_Bounds(tile)) return false;
    out = tile;
    return true;
}

bool CXWorldmapHexa2D::Is_Point_In_Tile_Hexagon(const CXRowCol& tile, float x, float y) const {
    if (!Is_RowCol_Within_Bounds(tile)) return false;
    const CXPoint p = _Get_Tile_Position(tile);
    const float w = Get_Tile_Size().width;
    const float h = Get_Tile_Size().height;
    // The top edge counts and the bottom edge does not, so a point on the line between two tiles
    // of a column belongs to the lower one. The box also cuts off the extra unit at its own sides,
    // which leaves the enlargement below effective only along the slanted edges.
    if (x < p.x || x >= p.x + w || y <= p.y - h || y > p.y) return false;
    // One unit larger than the tile all round; neighbours overlap slightly and
    // the order of the tests decides.
    SHexPnts hexagon;
    hexagon.corners = {CXPoint(p.x + 0.24f * w - 1.0f, p.y + 1.0f), CXPoint(p.x + 0.76f * w + 1.0f, p.y + 1.0f),
                       CXPoint(p.x + w + 1.0f, p.y - h / 2.0f),     CXPoint(p.x + 0.76f * w + 1.0f, p.y - h - 1.0f),
                       CXPoint(p.x + 0.24f * w - 1.0f, p.y - h - 1.0f), CXPoint(p.x - 1.0f, p.y - h / 2.0f)};
    return Point_Inside_Hexagon__SLOW(hexagon, CXPoint(x, y));
}

// For the point (275, 760) and the estimate (3, 3), whose box ends at y = 720, the first test
// fails and the north neighbour (2, 3) matches in slot 0. An estimate off the map gives false,
// because then no slot is valid.
bool CXWorldmapHexa2D::Calculate_From_Approximation_Real_Tile_At_Position(const CXRowCol& estimate, float x,
                                                                          float y, CXRowCol& out) const {
    if (!Is_Ready_To_Use()) return false;
    if (Is_Point_In_Tile_Hexagon(estimate, x, y)) {
        out = estimate;
        return true;
    }
    CXwmRowCol_7 around;
    Get_Surrounding_Tiles(estimate, around);
    for (int slot = 0; slot < CXwmRowCol_7::C_Numof_Slots; ++slot) {
        if (!around.Is_Valid(slot)) continue;
        const CXRowCol candidate = around.m_Tiles[static_cast<std::size_t>(slot)];
        if (!Is_Point_In_Tile_Hexagon(candidate, x, y)) continue;
        out = candidate;
        return true;
    }
    return false;
}

CXRowCol CXWorldmapHexa2D::Hitpoint_Diagonal_Test(const CXRowCol& a, const CXRowCol& b,
                                                  const CXPoint& point) const {
    if (std::abs(a.col - b.col) != 1) return a;
    const bool aIsLeft = a.col < b.col;
    const CXRowCol& left = aIsLeft ? a : b;
    const CXRowCol& right = aIsLeft ? b : a;
    const CXPoint leftCorner = _Get_Tile_Position(left);
    const CXPoint rightCorner = _Get_Tile_Position(right);
    // Equal heights leave no slanted edge to test. A node that is not ready also ends here, since
    // both corners are then (0, 0).
    if (leftCorner.y == rightCorner.y) return a;
    const float w = Get_Tile_Size().width;
    const float h = Get_Tile_Size().height;
    // The left tile's right-hand slanted edge that the right tile shares,
    // from its lower end upwards.
    const bool rightIsLower = rightCorner.y < leftCorner.y;
    const CXPoint lower = rightIsLower ? CXPoint(leftCorner.x + 0.75f * w, leftCorner.y - h)
                                       : CXPoint(leftCorner.x + w, leftCorner.y - h / 2.0f);
    const CXPoint upper = rightIsLower ? CXPoint(leftCorner.x + w, leftCorner.y - h / 2.0f)
                                       : CXPoint(leftCorner.x + 0.75f * w, leftCorner.y);
    const float edgeX = upper.x - lower.x;
    const float edgeY = upper.y - lower.y;
    // A positive cross product means the point lies left of the upward edge. With 100 x 80 tiles
    // on a map 1000 high, tiles (2, 2) and (2, 3) share the edge from (225, 760) to (250, 800);
    // the point (230, 790) gives 25 * 30 - 40 * 5 = 550, hence the left tile.
    const float cross = edgeX * (point.y - lower.y) - edgeY * (point.x - lower.x);
    return cross > 0.0f ? left : right;
}

}  // namespace qv
