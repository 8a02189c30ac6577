/*
 * Builds the small map of the gameplay screen from seven nodes on the GUI layer and keeps it in
 * step with the game. Initialize makes the nodes hidden, Set_Updated_Data fits them to a map cell
 * and moves them to the right screen edge, and Rebuild_GZ_Data then lays the provinces out from
 * that position. Update turns the renderer's camera and scale into the white rectangle, keeps that
 * rectangle relative to the minimap in m_ViewportRect, and places the unit dots. Taps run the
 * other way: a press and release on the picture become map pixels, then a hex tile, then a camera
 * position.
 */
#include "gamegfx/CXIngameMinimap.h"

#include <algorithm>

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {
namespace {

constexpr float C_Province_Scale = 1.29f;
constexpr int C_Province_Opacity = 135;
constexpr float C_Frame_Inset = 6.0f;
constexpr float C_Left_Frame_Height = 128.0f;
constexpr float C_Line_Radius = 0.5f;  // lines of width 1
constexpr float C_Max_Narrowing_X = 8.0f;
constexpr float C_Max_Narrowing_Y = 5.0f;

// With the anchor at the lower left, a node's position is its corner, which the hit test and the
// tap conversion rely on. Nodes start hidden until Set_Visible shows them.
template <typename T>
void Place(T& node, float x, float y, bool hidden = true) {
    node.set_anchor(stage::Vec2{0.0f, 0.0f});
    node.set_position(x, y);
    node.set_visible(!hidden);
}

stage::Vec2 To_Vec2(float x, float y) { return stage::Vec2{x, y}; }

}  // namespace

CXIngameMinimap::~CXIngameMinimap() = default;

const CXGameHandler& CXIngameMinimap::Game() const { return m_pGame != nullptr ? *m_pGame : root.GameHandler; }

// Fails while the minimap is ready, so a second call needs a Shutdown first. The members are
// filled before Create_Parts because it reads them. If a part fails, those already made are taken
// down again and the minimap stays not ready.
bool CXIngameMinimap::Initialize(const CXPoint& position, const CXSize& size, CXID dotSheet, CXID topFrame,
                                 CXID leftFrame, CXID mapSheet, int mapCell) {
    if (!m_Constructed || m_Ready || !Media_Layers_Exist()) return false;
    m_Visible = true;
    m_Position = position;
    // From here on the size includes the factor: 100 x 80 is kept as 140 x 112, which matches the
    // scaled picture. Sums with m_Size must not apply the factor again.
    m_Size = CXSize(size.width * C_Size_Factor, size.height * C_Size_Factor);
    m_DotSheet = dotSheet;
    m_TopFrameTexture = topFrame;
    m_LeftFrameTexture = leftFrame;
    m_MapSheet = mapSheet;
    m_MapCell = mapCell;
    if (!Create_Parts()) {
        Release_Parts();
        return false;
    }
    m_ViewportRect = CXRect(0.0f, 0.0f, 10.0f, 10.0f);
    m_Pressed = false;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXIngameMinimap::Initialize()\n\n");
    return true;
}

// Finds all four textures before it makes a node, so a missing sheet leaves nothing to undo. It
// stops at the first part that fails and leaves the earlier ones to Release_Parts.
bool CXIngameMinimap::Create_Parts() {
    stage::Texture* pLeft = Get_Sheet_Texture(m_LeftFrameTexture);
    stage::Texture* pTop = Get_Sheet_Texture(m_TopFrameTexture);
    stage::Texture* pMap = Get_Sheet_Texture(m_MapSheet);
    stage::Texture* pDots = Get_Sheet_Texture(m_DotSheet);
    if (pLeft == nullptr || pTop == nullptr || pMap == nullptr || pDots == nullptr) return false;
    const stage::Rect cell = Get_Sheet_Cell_Rect(m_MapSheet, m_MapCell);
    const float x = m_Position.x;
    const float y = m_Position.y;

    m_pLeftFrame = stage::Sprite::create(pLeft);
    if (!m_pLeftFrame) return false;
    Place(*m_pLeftFrame, x, y);
    if (!Add_To_GUI_Layer(m_pLeftFrame.get(), 0)) return false;

    m_pTopFrame = stage::Sprite::create(pTop);
    if (!m_pTopFrame) return false;
    Place(*m_pTopFrame, x, y);
    m_pTopFrame->set_scale(1.1f, 1.2f);
    if (!Add_To_GUI_Layer(m_pTopFrame.get(), 1)) return false;

    m_pMapPicture = stage::Sprite::create(pMap, cell);
    if (!m_pMapPicture) return false;
    Place(*m_pMapPicture, x, y);
    m_pMapPicture->set_scale(C_Size_Factor);
    if (!Add_To_GUI_Layer(m_pMapPicture.get(), 2)) return false;

    m_pOverviewMap = LXOverviewMap::create();
    if (!m_pOverviewMap) return false;
    Place(*m_pOverviewMap, x, y);
    if (!Add_To_GUI_Layer(m_pOverviewMap.get(), 3)) return false;

    // The water is cut with the same cell and scale as the map picture so that the two lie over
    // each other; Set_Updated_Data has to change both together.
    m_pWater = stage::Sprite::create(C_Water_Picture, cell);
    if (!m_pWater) return false;
    Place(*m_pWater, x, y);
    m_pWater->set_scale(C_Size_Factor);
    if (!Add_To_GUI_Layer(m_pWater.get(), 4)) return false;

    m_pViewport = stage::DrawNode::create();
    if (!m_pViewport) return false;
    // This node stays by the layer's origin because the corners drawn into it already contain
    // m_Position. The dot batch below does the same: each dot gets the picture's position added.
    Place(*m_pViewport, 1.0f, 0.0f);
    if (!Add_To_GUI_Layer(m_pViewport.get(), 5)) return false;
    m_ViewportColor = CXColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    m_pDots = stage::SpriteBatch::create(pDots, C_Dot_Capacity);
    if (!m_pDots) return false;
    Place(*m_pDots, 0.0f, 0.0f);
    return Add_To_GUI_Layer(m_pDots.get(), 6);
}

// Also runs on a half built set, so each part may be null. The dots leave the batch and the pool
// together, and the nodes leave their parent before the Refs are reset, because Parts takes its
// pointers from those Refs.
void CXIngameMinimap::Release_Parts() {
    if (m_pDots) m_pDots->remove_all_children(true);
    m_DotPool.clear();
    m_DotsShown = 0;
    Remove_Nodes_From_Parent(Parts());
    m_pTopFrame.reset();
    m_pLeftFrame.reset();
    m_pMapPicture.reset();
    m_pOverviewMap.reset();
    m_pWater.reset();
    m_pViewport.reset();
    m_pDots.reset();
}

std::array<stage::Node*, 7> CXIngameMinimap::Parts() const {
    return {m_pTopFrame.get(), m_pLeftFrame.get(), m_pMapPicture.get(), m_pOverviewMap.get(),
            m_pWater.get(),    m_pViewport.get(),  m_pDots.get()};
}

bool CXIngameMinimap::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    Release_Parts();
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXIngameMinimap::Shutdown()\n\n");
    return true;
}

void CXIngameMinimap::Set_Visible(bool visible) {
    m_Visible = visible;
    // A press begun before the map was hidden is forgotten, so its release cannot move the camera
    // once the map is shown again.
    if (!visible) m_Pressed = false;
    Set_Nodes_Visible(Parts(), visible);
}

void CXIngameMinimap::Set_Updated_Data(int mapCell, const CXSize& size) {
    if (!Is_Ready_To_Use() || !m_pMapPicture || !m_pWater) return;
    m_MapCell = mapCell;
    m_Size = CXSize(size.width * C_Size_Factor, size.height * C_Size_Factor);
    // Keeps the right side on the screen edge: a width of 100 becomes 140, so x is 660. The y from
    // Initialize stays.
    m_Position.x = C_Design_Width - m_Size.width;
    const stage::Rect cell = Get_Sheet_Cell_Rect(m_MapSheet, mapCell);
    for (stage::Sprite* pPicture : {m_pMapPicture.get(), m_pWater.get()}) {
        pPicture->set_texture_rect(cell);
        pPicture->set_position(m_Position.x, m_Position.y);
    }
    const float frameX = m_Position.x - C_Frame_Inset;
    if (m_pTopFrame) m_pTopFrame->set_position(frameX, m_Position.y + m_Size.height - 2.0f);
    // Lines up the tops of frame and picture: with a height of 112 and y at 0, the frame runs from
    // -16 to 112.
    if (m_pLeftFrame) m_pLeftFrame->set_position(frameX, m_Position.y - (C_Left_Frame_Height - m_Size.height));
    m_ViewportRect = CXRect(40.0f, 40.0f, 20.0f, 10.0f);
}

// Belongs after Set_Updated_Data, which changes the m_Position passed on here. Without province
// pictures it returns early and leaves the present layer as it is.
void CXIngameMinimap::Rebuild_GZ_Data() {
    if (!Is_Ready_To_Use() || !m_pOverviewMap || !Has_Province_Pictures(Game())) return;
    m_pOverviewMap->RebuildGFX(m_Position, C_Province_Scale, C_Province_Opacity, C_Province_Position_File);
    Color_Provinces_By_Owner(*m_pOverviewMap, Game());
}

void CXIngameMinimap::Tint_GZ_By_List(const CXList<int>& provinces, float duration, int opacityA, int opacityB) {
    if (m_pOverviewMap) m_pOverviewMap->Tint_GZ_By_List(provinces, duration, opacityA, opacityB);
}

void CXIngameMinimap::Tint_GZ_Stop_All() {
    if (m_pOverviewMap) m_pOverviewMap->Tint_GZ_Stop_All();
}

void CXIngameMinimap::Reset_ZOrder() { Set_ZOrder(0); }

// The level also rises for a part that is null, so the others keep their places: with base 100 the
// viewport gets 105 and the dots 106.
void CXIngameMinimap::Set_ZOrder(int base) {
    int z = base;
    for (stage::Node* pPart : Parts()) {
        if (pPart != nullptr) pPart->set_local_z(z);
        ++z;
    }
}

// The result is relative to the picture's lower left corner. Rows count downwards from the top: on
// a 140 x 112 minimap of 20 columns and 16 rows, column 3, row 2 gives (21, 98).
CXPoint CXIngameMinimap::Calculate_XY_From_Tile(const CXRowCol& tile) const {
    if (!Is_Ready_To_Use() || !m_pMapPicture) return CXPoint(0.0f, 0.0f);
    const CXWorldmapNode* pMap = Game().Get_Worldmap_Node();
    if (pMap == nullptr || pMap->Get_Numof_Rows() == 0 || pMap->Get_Numof_Cols() == 0) return CXPoint(0.0f, 0.0f);
    const float columnWidth = m_Size.width / static_cast<float>(pMap->Get_Numof_Cols());
    const float rowHeight = m_Size.height / static_cast<float>(pMap->Get_Numof_Rows());
    return CXPoint(static_cast<float>(tile.col) * columnWidth, m_Size.height - static_cast<float>(tile.row) * rowHeight);
}

// Works in layer coordinates. With a 140 x 112 minimap at (660, 0), a map of 2800 x 2240 and the
// camera at (1400, 1120), the centre is (730, 56) and the view 35.5 x 24. The centre uses the
// width ratio on both axes, so picture and map need the same proportions. The map's width and
// height and the scale must not be zero; Update checks this.
SXMinimapViewport CXIngameMinimap::Calculate_Viewport(const CXPoint& position, const CXSize& size,
                                                       const CXSize& mapPixels, const CXPoint& camera, float scale) {
    const float k = size.width / mapPixels.width;
    const float vw = C_View_Width / mapPixels.width * size.width;
    const float vh = C_Design_Height / mapPixels.height * size.height;
    const float centreX = position.x + camera.x * k;
    const float centreY = position.y + camera.y * k;
    SXMinimapViewport v;
    v.left = centreX - vw / 2.0f;
    v.right = centreX + vw / 2.0f;
    v.bottom = centreY - vh / 2.0f;
    v.top = centreY + vh / 2.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    // Zooming out widens the view in full: at scale 0.5 a width of 35.5 becomes 71. Zooming in
    // narrows it only up to the caps: at scale 2 each side would lose 17.75 but loses 8, which
    // leaves 19.5.
    if (scale < 1.0f) {
        dx = -(vw / scale - vw) / 2.0f;
        dy = -(vh / scale - vh) / 2.0f;
    } else if (scale > 1.0f) {
        dx = std::min((vw * scale - vw) / 2.0f, C_Max_Narrowing_X);
        dy = std::min((vh * scale - vh) / 2.0f, C_Max_Narrowing_Y);
    }
    v.left += dx;
    v.right -= dx;
    v.bottom += dy;
    v.top -= dy;
    const float ceiling = position.y + size.height;
    // The flags are taken before the clamping, which would erase what they test. Only the left and
    // top borders cut; a right side beyond the left border, or a bottom above the top one, means
    // that nothing is left to draw.
    v.leftClipped = v.left < position.x;
    v.rightClipped = v.right < position.x;
    v.bottomClipped = v.bottom > ceiling;
    v.topClipped = v.top > ceiling;
    v.left = std::max(v.left, position.x);
    v.right = std::max(v.right, position.x);
    v.bottom = std::min(v.bottom, ceiling);
    v.top = std::min(v.top, ceiling);
    // This shift follows the cut, so a clipped top ends 2 below the ceiling.
    v.bottom -= 2.0f;
    v.top -= 2.0f;
    v.right += 3.0f;
    return v;
}

// The old rectangle is cleared before the size check, so a map without pixels shows none. A false
// result leaves m_ViewportRect and the dots as they were.
bool CXIngameMinimap::Update(float) {
    if (!Is_Ready_To_Use() || !m_pViewport) return false;
    const CXWorldmapNode* pMap = Game().Get_Worldmap_Node();
    if (pMap == nullptr) return false;
    m_pViewport->clear();
    const CXSize& mapPixels = pMap->Get_Map_Pixel_Size();
    const CXWorldmap2DRendererBase* pRenderer = pMap->Get_Renderer();
    const CXPoint camera = pRenderer != nullptr ? pRenderer->Get_Camera_Position() : CXPoint(0.0f, 0.0f);
    const float scale = pRenderer != nullptr ? pRenderer->Get_GameLayer_Scale() : 1.0f;
    if (mapPixels.width == 0.0f || mapPixels.height == 0.0f || scale == 0.0f) return false;
    const SXMinimapViewport viewport = Calculate_Viewport(m_Position, m_Size, mapPixels, camera, scale);
    Draw_Viewport(viewport);
    // Stored relative to the minimap's corner, the form in which CXIngameScenarioMap scales it up.
    m_ViewportRect = CXRect(viewport.left - m_Position.x, viewport.bottom - m_Position.y, viewport.right - viewport.left,
                            viewport.top - viewport.bottom);
    Update_Dots();
    return true;
}

// A clipped top or left side is left out, so the rectangle stays open where it runs off the
// minimap. Bottom and right need no such test, since Is_Drawn has already refused those cases.
void CXIngameMinimap::Draw_Viewport(const SXMinimapViewport& v) {
    if (!v.Is_Drawn()) return;
    const stage::Color4F color{m_ViewportColor.r, m_ViewportColor.g, m_ViewportColor.b, m_ViewportColor.a};
    m_pViewport->add_segment(To_Vec2(v.left, v.bottom), To_Vec2(v.right, v.bottom), C_Line_Radius, color);
    if (!v.topClipped) m_pViewport->add_segment(To_Vec2(v.left, v.top), To_Vec2(v.right, v.top), C_Line_Radius, color);
    if (!v.leftClipped) {
        m_pViewport->add_segment(To_Vec2(v.left, v.bottom), To_Vec2(v.left, v.top), C_Line_Radius, color);
    }
    m_pViewport->add_segment(To_Vec2(v.right, v.bottom), To_Vec2(v.right, v.top), C_Line_Radius, color);
}

// Grows the pool by one sprite at most, so indices must be asked for in rising order without gaps;
// only then does a new dot land in its own slot. Null means that no sprite could be made or added.
stage::Sprite* CXIngameMinimap::Dot(int index) {
    const std::size_t slot = static_cast<std::size_t>(index);
    if (slot < m_DotPool.size()) return m_DotPool[slot].get();
    stage::Sprite* pDot = stage::Sprite::create(m_pDots->texture());
    if (pDot == nullptr || !m_pDots->add_child(pDot, 1)) return nullptr;
    pDot->set_scale(C_Dot_Scale);
    m_DotPool.emplace_back(pDot);
    return pDot;
}

// Hands out pooled dots from slot 0 to the objects in the human's vision. With 5 dots in the pool
// and 3 units seen, slots 0 to 2 are placed and slots 3 and 4 hidden.
void CXIngameMinimap::Update_Dots() {
    if (!m_pDots || !m_pMapPicture) return;
    const CXGameHandler& game = Game();
    const POID human = game.Get_Human_Player_ID();
    const stage::Vec2 picture = m_pMapPicture->position();
    int shown = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = game.Get_GameObject(id);
        if (pObject == nullptr || !game.Is_GameUnit_In_Vision(human, *pObject)) continue;
        stage::Sprite* pDot = Dot(shown);
        if (pDot == nullptr) break;
        const CXPoint place = Calculate_XY_From_Tile(pObject->m_Tile);
        pDot->set_texture_rect(Get_Sheet_Cell_Rect(m_DotSheet, Get_Unit_Dot_Cell(game, pObject->m_Tile, human)));
        pDot->set_position(place.x + picture.x, place.y + picture.y);
        pDot->set_visible(true);
        ++shown;
    }
    for (std::size_t i = static_cast<std::size_t>(shown); i < m_DotPool.size(); ++i) m_DotPool[i]->set_visible(false);
    m_DotsShown = shown;
}

// The borders count as hits. The frames around the picture do not.
bool CXIngameMinimap::Is_On_Map_Picture(const CXPoint& point) const {
    if (!m_pMapPicture) return false;
    const stage::Vec2 origin = m_pMapPicture->position();
    const stage::Size size = m_pMapPicture->content_size();
    const float right = origin.x + size.width * m_pMapPicture->scale_x();
    const float top = origin.y + size.height * m_pMapPicture->scale_y();
    return point.x >= origin.x && point.x <= right && point.y >= origin.y && point.y <= top;
}

// A hidden minimap (any screen but gameplay) takes no taps.
void CXIngameMinimap::On_Touches_Begin(const SXInputTouchEvent& event) {
    if (!Is_Ready_To_Use() || !m_Visible || Game().Get_Worldmap_Node() == nullptr) return;
    if (Is_On_Map_Picture(event.position)) m_Pressed = true;
}

void CXIngameMinimap::On_Touches_End(const SXInputTouchEvent& event) {
    if (!Is_Ready_To_Use() || !m_pMapPicture || !m_Pressed) return;
    // The press ends before the other checks, so a release off the picture cannot leave it
    // pending.
    m_Pressed = false;
    CXWorldmapNode* pNode = Game().Get_Worldmap_Node();
    if (!m_Visible || pNode == nullptr || !Is_On_Map_Picture(event.position)) return;
    const CXSize& mapPixels = pNode->Get_Map_Pixel_Size();
    const stage::Vec2 origin = m_pMapPicture->position();
    const float width = m_pMapPicture->content_size().width * m_pMapPicture->scale_x();
    const float height = m_pMapPicture->content_size().height * m_pMapPicture->scale_y();
    if (mapPixels.width == 0.0f || mapPixels.height == 0.0f || width == 0.0f || height == 0.0f) return;
    // Undoes the picture's scaling: on a picture 140 wide at x 660 and a map 2800 wide, a tap at
    // 730 gives 70 * 2800 / 140 = 1400.
    const float x = (event.position.x - origin.x) * mapPixels.width / width;
    const float y = (event.position.y - origin.y) * mapPixels.height / height;
    const CXWorldmapHexa2D* pHexMap = dynamic_cast<const CXWorldmapHexa2D*>(pNode);
    CXRowCol estimate;
    CXRowCol tile;
    // The rough estimate is only the start for the exact search. If either step fails, or the map
    // is not a hex map, the camera stays where it is.
    if (pHexMap == nullptr || !pHexMap->Approx_Tile_By_XY__Not_Very_Accurate(x, y, estimate) ||
        !pHexMap->Calculate_From_Approximation_Real_Tile_At_Position(estimate, x, y, tile)) {
        return;
    }
    pNode->Set_Camera_Position(pNode->Get_Tile_Mid_Position_LUP(tile));
}

}  // namespace qv
