/*
 * Shows the whole scenario map enlarged, with provinces, water, a frame, the camera's rectangle
 * and markers. Initialize builds the nodes once; On_Show_Event then fits them to a position and
 * zoom and fills in the current state, and On_Hide_Event drops the markers. The picture's scale
 * and position are the shared state: frame, markers and rectangle are worked out from them, so
 * they must be set first. The rectangle is not computed from the camera here but scaled up from
 * the one the minimap keeps.
 */
#include "gamegfx/CXIngameScenarioMap.h"

#include <algorithm>

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// These bounds size the table and also guard the lookup in Get_Player_Marker_In_Scenario, so a new
// row or column needs the matching count raised.
constexpr int C_Numof_Marked_Players = 6;
constexpr int C_Numof_Marked_Scenarios = 4;
// Marker cells of the overview info sheet by scenario of the first campaign and owner.
constexpr int C_Player_Marker_Cells[C_Numof_Marked_Scenarios][C_Numof_Marked_Players] = {
    {0, 1, 2, 3, 4, 5},
    {0, 3, 2, 1, 5, 11},
    {0, 5, 4, 1, 11, 2},
    {0, 5, 2, 1, 3, 11},
};

constexpr CXPoint C_Province_Position{12.0f, 12.0f};
constexpr int C_Province_Opacity = 120;
constexpr float C_Frame_Width = 3.0f;
constexpr float C_Line_Radius = 0.5f;  // lines of width 1
const stage::Color4F C_Frame_Color{0.0f, 0.0f, 0.0f, 1.0f};
const stage::Color4F C_Viewport_Color{1.0f, 1.0f, 1.0f, 1.0f};

template <typename T>
void Place_Hidden(T& node, float x, float y) {
    node.set_anchor(stage::Vec2{0.0f, 0.0f});
    node.set_position(x, y);
    node.set_visible(false);
}

}  // namespace

CXIngameScenarioMap::~CXIngameScenarioMap() = default;

const CXGameHandler& CXIngameScenarioMap::Game() const { return m_pGame != nullptr ? *m_pGame : root.GameHandler; }

// Refuses to run twice without a Shutdown between. Unlike the minimap, it keeps the size unscaled,
// so each use of m_Size has to multiply by the picture's scale.
bool CXIngameScenarioMap::Initialize(const CXPoint& position, const CXSize& size, CXID mapSheet, int mapCell,
                                     CXID markerSheet) {
    if (!m_Constructed || m_Ready) return false;
    m_Visible = true;
    m_Position = position;
    m_Size = size;
    m_MapSheet = mapSheet;
    m_MapCell = mapCell;
    m_MarkerSheet = markerSheet;
    if (!Create_Parts()) {
        Release_Parts();
        return false;
    }
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXIngameScenarioMap::Initialize()\n\n");
    return true;
}

bool CXIngameScenarioMap::Create_Parts() {
    stage::Texture* pMap = Get_Sheet_Texture(m_MapSheet);
    if (pMap == nullptr) return false;
    const stage::Rect cell = Get_Sheet_Cell_Rect(m_MapSheet, m_MapCell);

    m_pMapPicture = stage::Sprite::create(pMap, cell);
    if (!m_pMapPicture) return false;
    Place_Hidden(*m_pMapPicture, m_Position.x, m_Position.y);
    m_pMapPicture->set_scale(C_Picture_Scale);
    // The levels from 600 up lie above the 0 to 6 that the minimap gives its own parts on the same
    // layer.
    if (!Add_To_GUI_Layer(m_pMapPicture.get(), 600)) return false;

    m_pOverviewMap = LXOverviewMap::create();
    if (!m_pOverviewMap) return false;
    Place_Hidden(*m_pOverviewMap, m_Position.x, m_Position.y);
    if (!Add_To_GUI_Layer(m_pOverviewMap.get(), 601)) return false;

    m_pWater = stage::Sprite::create(C_Water_Picture, cell);
    if (!m_pWater) return false;
    Place_Hidden(*m_pWater, m_Position.x, m_Position.y);
    m_pWater->set_scale(C_Picture_Scale);
    if (!Add_To_GUI_Layer(m_pWater.get(), 602)) return false;

    m_pFrame = stage::DrawNode::create();
    m_pViewport = stage::DrawNode::create();
    m_pMarkers = stage::Node::create();
    if (!m_pFrame || !m_pViewport || !m_pMarkers) return false;
    // These three start at the origin. The frame is moved on show, while the viewport and markers
    // stay, because their coordinates already include the picture's position.
    Place_Hidden(*m_pFrame, 0.0f, 0.0f);
    Place_Hidden(*m_pViewport, 0.0f, 0.0f);
    Place_Hidden(*m_pMarkers, 0.0f, 0.0f);
    return Add_To_GUI_Layer(m_pFrame.get(), 603) && Add_To_GUI_Layer(m_pViewport.get(), 603) &&
           Add_To_GUI_Layer(m_pMarkers.get(), 604);
}

// Handles a partly built set too. The parents are left before the Refs are reset, since Parts
// reads its pointers from them.
void CXIngameScenarioMap::Release_Parts() {
    if (m_pMarkers) m_pMarkers->remove_all_children(true);
    Remove_Nodes_From_Parent(Parts());
    m_pMapPicture.reset();
    m_pOverviewMap.reset();
    m_pWater.reset();
    m_pFrame.reset();
    m_pViewport.reset();
    m_pMarkers.reset();
}

std::array<stage::Node*, 6> CXIngameScenarioMap::Parts() const {
    return {m_pMapPicture.get(), m_pOverviewMap.get(), m_pWater.get(),
            m_pFrame.get(),      m_pViewport.get(),    m_pMarkers.get()};
}

bool CXIngameScenarioMap::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    Release_Parts();
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXIngameScenarioMap::Shutdown()\n\n");
    return true;
}

void CXIngameScenarioMap::Set_Visible(bool visible) {
    m_Visible = visible;
    Set_Nodes_Visible(Parts(), visible);
}

// Switches the provinces alone. A later Set_Visible overrides this, as the province map is one of
// the Parts, and On_Show_Event turns it on again.
void CXIngameScenarioMap::Set_GZ_Visible(bool visible) {
    if (m_pOverviewMap) m_pOverviewMap->set_visible(visible);
}

bool CXIngameScenarioMap::Is_GZ_Visible() const { return m_pOverviewMap && m_pOverviewMap->visible(); }

// Needs the picture's scale to be set already, because the frame is sized from it: 200 x 100 at
// scale 2 gives a frame of 401 x 201.
void CXIngameScenarioMap::Set_Updated_Data(int mapCell, const CXSize& size) {
    if (!m_pMapPicture) return;
    m_Size = size;
    m_MapCell = mapCell;
    const stage::Rect cell = Get_Sheet_Cell_Rect(m_MapSheet, mapCell);
    m_pMapPicture->set_texture_rect(cell);
    const float width = size.width * m_pMapPicture->scale_x();
    const float height = size.height * m_pMapPicture->scale_y();
    if (m_pFrame) {
        // The draw node keeps what was added, so without the clear a frame of the former size
        // would remain.
        m_pFrame->clear();
        m_pFrame->add_rect(stage::Vec2{0.0f, 0.0f}, stage::Vec2{width + 1.0f, height + 1.0f}, C_Frame_Color,
                           C_Frame_Width);
    }
    if (m_pWater) {
        m_pWater->set_texture_rect(cell);
        m_pWater->set_position(m_pMapPicture->position());
    }
}

// Builds at scale 1 and a fixed offset; On_Show_Event puts the zoom on the node afterwards.
void CXIngameScenarioMap::Rebuild_GZ_Data() {
    if (!m_pOverviewMap || !Has_Province_Pictures(Game())) return;
    m_pOverviewMap->RebuildGFX(C_Province_Position, 1.0f, C_Province_Opacity, C_Province_Position_File);
    Color_Provinces_By_Owner(*m_pOverviewMap, Game());
}

// Gives a place relative to the picture, with row 0 at the top. At size 200 x 100, scale 2, 20
// columns and 10 rows, column 3, row 2 gives x = 3 * 10 * 2 + 6 = 66 and y = 200 - 40 - 4 = 156.
CXPoint CXIngameScenarioMap::Calculate_XY_From_Tile(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use() || !m_pMapPicture) return CXPoint(0.0f, 0.0f);
    const CXWorldmapNode* pMap = Game().Get_Worldmap_Node();
    // A map without rows or columns has no place for a tile.
    if (pMap == nullptr || pMap->Get_Numof_Rows() == 0 || pMap->Get_Numof_Cols() == 0) return CXPoint(0.0f, 0.0f);
    const float sx = m_pMapPicture->scale_x();
    const float sy = m_pMapPicture->scale_y();
    const float columnWidth = m_Size.width / static_cast<float>(pMap->Get_Numof_Cols());
    const float rowHeight = m_Size.height / static_cast<float>(pMap->Get_Numof_Rows());
    return CXPoint(static_cast<float>(tile.col) * columnWidth * sx + 6.0f,
                   m_Size.height * sy - static_cast<float>(tile.row) * rowHeight * sy - 4.0f);
}

// Takes a rectangle relative to the minimap's corner. With no minimap set, or one of zero width,
// it returns before the clear and the former lines stay.
void CXIngameScenarioMap::Update_VPRect(const CXRect& rect) {
    if (!m_pViewport || !m_pMapPicture) return;
    const float minimapWidth = m_pMinimap != nullptr ? m_pMinimap->Get_Size().width : 0.0f;
    if (minimapWidth == 0.0f) return;
    m_pViewport->clear();
    const stage::Vec2 picture = m_pMapPicture->position();
    const float width = m_Size.width * m_pMapPicture->scale_x();
    const float height = m_Size.height * m_pMapPicture->scale_y();
    // One factor serves both axes, so both maps need the same proportions. With this picture 280
    // wide and the minimap 140, f is 2: a rectangle at 30 with width 40 runs from 60 to 140 past
    // the picture's left side.
    const float f = width / minimapWidth;
    float left = f * rect.origin.x + picture.x;
    float right = left + f * rect.size.width;
    float bottom = f * rect.origin.y + picture.y - 2.0f;
    float top = f * rect.origin.y + f * rect.size.height + picture.y + 4.0f;
    // The tests come before the clamping, after which they could no longer be true. A clamped side
    // is not drawn, so the rectangle is open where the view passes the inner margin.
    const bool topClamped = top > picture.y + height - 3.0f;
    const bool bottomClamped = bottom < picture.y + 4.0f;
    const bool leftClamped = left < picture.x + 3.0f;
    const bool rightClamped = right > picture.x + width - 3.0f;
    top = std::min(top, picture.y + height - 3.0f);
    bottom = std::max(bottom, picture.y + 4.0f);
    left = std::max(left, picture.x + 3.0f);
    right = std::min(right, picture.x + width - 3.0f);
    const auto edge = [this](float x0, float y0, float x1, float y1) {
        m_pViewport->add_segment(stage::Vec2{x0, y0}, stage::Vec2{x1, y1}, C_Line_Radius, C_Viewport_Color);
    };
    if (!topClamped) edge(left, top, right, top);
    if (!bottomClamped) edge(left, bottom, right, bottom);
    if (!leftClamped) edge(left, bottom, left, top);
    if (!rightClamped) edge(right, bottom, right, top);
}

// Player 1 in scenario 1 gets cell 3. Whatever the table does not cover gets 0, which is also the
// cell of player 0.
int CXIngameScenarioMap::Get_Player_Marker_In_Scenario(POID player, int campaign, int scenario) const {
    if (!Is_Ready_To_Use() || campaign != 0 || scenario < 0 || scenario >= C_Numof_Marked_Scenarios) return 0;
    if (player < 0 || player >= C_Numof_Marked_Players) return 0;
    return C_Player_Marker_Cells[scenario][player];
}

// The order matters: the scale comes first because the frame is sized from it, and the new
// position comes before the markers and the rectangle, which read it from the picture. Only the
// province map is made visible here; the other nodes keep what Set_Visible gave them.
void CXIngameScenarioMap::On_Show_Event(const CXPoint& position, const CXRect& minimapViewport, float zoom) {
    if (!Is_Ready_To_Use() || !m_pMapPicture || !m_pWater || !m_pMarkers || Game().Get_Worldmap_Node() == nullptr) {
        return;
    }
    const int campaign = Read_Setting_As_Int("campaign");
    const int scenario = Read_Setting_As_Int("scenario");
    // The zoom is applied to the fixed base scale, so repeated calls do not add up.
    m_pMapPicture->set_scale(C_Picture_Scale * zoom);
    m_pWater->set_scale(C_Picture_Scale * zoom);
    m_Position = position;
    Set_Updated_Data(m_MapCell, m_Size);
    for (stage::Node* pPart : {static_cast<stage::Node*>(m_pMapPicture.get()), static_cast<stage::Node*>(m_pWater.get()),
                               static_cast<stage::Node*>(m_pFrame.get()), static_cast<stage::Node*>(m_pOverviewMap.get())}) {
        if (pPart != nullptr) pPart->set_position(position.x, position.y);
    }
    Add_Markers(campaign, scenario);
    Update_VPRect(minimapViewport);
    Rebuild_GZ_Data();
    if (m_pOverviewMap) {
        m_pOverviewMap->set_scale(zoom * C_Province_Zoom_Factor);
        m_pOverviewMap->set_visible(true);
    }
}

// Buildings are marked whether or not the human sees them, by owner; other objects only when in
// vision, with the cell chosen by tile. The markers are a snapshot and do not follow the game
// until the next show.
void CXIngameScenarioMap::Add_Markers(int campaign, int scenario) {
    // Emptied before the ready check, so a game that is not ready shows no old markers.
    m_pMarkers->remove_all_children(true);
    const CXGameHandler& game = Game();
    if (!game.Is_Ready_To_Use()) return;
    const POID human = game.Get_Human_Player_ID();
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = game.Get_GameObject(id);
        if (pObject == nullptr || !pObject->Is_Ready_To_Use()) continue;
        if (pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING) {
            if (pTypes == nullptr || pTypes->Get_GameBuildingType_Pointer_By_ID(pObject->m_TypeID) == nullptr) continue;
            Add_Marker(pObject->m_Tile, Get_Player_Marker_In_Scenario(pObject->m_Owner, campaign, scenario),
                       C_Marker_Scale, C_Marker_Opacity, 0);
        } else if (game.Is_GameUnit_In_Vision(human, *pObject)) {
            // Level 1 puts a unit's marker above that of a building on the same tile.
            Add_Marker(pObject->m_Tile, Get_Unit_Dot_Cell(game, pObject->m_Tile, human), 1.0f, 255, 1);
        }
    }
}

// Relies on the caller having checked m_pMapPicture and m_pMarkers. A sprite that cannot be made
// is skipped and the others still appear.
void CXIngameScenarioMap::Add_Marker(const CXRowCol& tile, int cell, float scale, int opacity, int z) {
    stage::Sprite* pMarker = stage::Sprite::create(C_Marker_Picture, Get_Sheet_Cell_Rect(m_MarkerSheet, cell));
    if (pMarker == nullptr) return;
    const CXPoint place = Calculate_XY_From_Tile(tile);
    const stage::Vec2 picture = m_pMapPicture->position();
    pMarker->set_position(place.x + picture.x - 2.0f, place.y + picture.y);
    pMarker->set_scale(scale);
    // The opacity must lie within 0 to 255; 256 would wrap round to 0.
    pMarker->set_opacity(static_cast<std::uint8_t>(opacity));
    m_pMarkers->add_child(pMarker, z);
}

// Removes only the markers, which On_Show_Event makes anew. Hiding the other parts is left to
// Set_Visible.
void CXIngameScenarioMap::On_Hide_Event() {
    if (m_pMarkers) m_pMarkers->remove_all_children(true);
}

}  // namespace qv
