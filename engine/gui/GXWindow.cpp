/*
 * Puts a window's background and sprite batch on the GUI layer and passes position, depth and
 * visibility on to its widgets. A painted background lives inside the batch as tiles, while a
 * drawn one is a node of its own below it. Setup builds the nodes, marks the window ready and only
 * then uses the ordinary setters, which do nothing earlier. Add_Child brings a new widget in line
 * with the window's current place and depth.
 */
#include "engine/gui/GXWindow.h"

#include <array>

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/media/CXGUIWindowOverlay.h"
#include "stage/draw_node.h"
#include "stage/sprite_batch.h"

namespace qv {

namespace {

// Brings channels from 0..255 to 0..1, so 51 becomes 0.2.
stage::Color4F To_Color4F(CXColor3B color, unsigned char alpha) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha / 255.0f};
}

}  // namespace

stage::DrawNode* Create_Window_Outline_Node(CXSize size, unsigned char fillAlpha, CXColor3B fill, CXColor3B border) {
    stage::DrawNode* pNode = stage::DrawNode::create();
    if (pNode == nullptr) return nullptr;
    const float w = size.width;
    const float h = size.height;
    // Clockwise from the top left: a 100 x 50 window gives (1, 49), (99, 49), (99, 1) and (1, 1).
    const std::array<stage::Vec2, 4> corners = {
        {{1.0f, h - 1.0f}, {w - 1.0f, h - 1.0f}, {w - 1.0f, 1.0f}, {1.0f, 1.0f}}};
    pNode->add_polygon(corners, To_Color4F(fill, fillAlpha), 0.5f, To_Color4F(border, 255));
    pNode->set_anchor({0.0f, 0.0f});
    return pNode;
}

// Defined here because the header only forward-declares the node types that the Ref members hold.
GXWindow::~GXWindow() = default;

bool GXWindow::Setup(int id, CXPoint position, CXSize size, bool painted, GXIndexList looks, unsigned char fillAlpha,
                     CXColor3B fill, CXColor3B border, unsigned char borderWidth) {
    if (Is_Ready_To_Use()) return false;
    // Each side falls back on its own, so a size of (0, 200) becomes 32 x 200.
    if (size.width <= 0.0f) size.width = C_Default_Side;
    if (size.height <= 0.0f) size.height = C_Default_Side;
    m_ID = id;
    m_Index = id;
    m_Kind = E_GXNODE_KIND_WINDOW;
    m_FillColor = fill;
    m_BorderColor = border;
    m_FillAlpha = fillAlpha;
    m_BorderWidth = borderWidth;
    m_Size = size;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    m_Configurables.Reset_New_Size(C_List_Size_After_Setup);
    m_Widgets.Reset_New_Size(C_List_Size_After_Setup);
    // Build_Nodes uses the layer without testing it, so a missing layer has to end the set-up
    // here.
    if (Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    // Steps of 10 leave room for a window's own nodes: with two windows registered the background
    // gets 52 and the batch 53.
    const int baseZ = 10 * gui.Get_Registered_Window_Count() + 32;
    if (!Build_Nodes(painted, looks, baseZ)) {
        // A later step can fail when the outline is already on the layer, so whatever was built is
        // taken off again.
        Drop_Nodes();
        return false;
    }
    // Must come before the two setters below, which return at once while the window is not ready.
    Enter_Ready();
    Set_Screen_Position(position);
    Set_Visible(false);
    gui.Set_Active_Window(this, true);
    return true;
}

bool GXWindow::Build_Nodes(bool painted, GXIndexList looks, int baseZ) {
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GUI);
    if (painted) {
        m_pPainted = gui.Create_systemPaintedRectangle(m_Size, looks, m_FillColor, m_BorderColor, m_BorderWidth);
        if (m_pPainted == nullptr) return false;
        // The tiles become children of the batch, which carries the window's position, so the
        // rectangle itself stays at the origin.
        m_pPainted->Set_Local_Position(CXPoint());
    } else {
        m_pOutline = Create_Window_Outline_Node(m_Size, m_FillAlpha, m_FillColor, m_BorderColor);
        if (!m_pOutline || !pLayer->add_child(m_pOutline.get(), baseZ)) return false;
        m_pOutline->set_position(m_ScreenPosition.x, m_ScreenPosition.y);
    }
    stage::Texture* pSheet = gui.Get_Sheet_Texture();
    if (pSheet == nullptr) return false;
    m_pBatch = stage::SpriteBatch::create(pSheet, C_Batch_Capacity);
    if (!m_pBatch || !pLayer->add_child(m_pBatch.get(), baseZ + 1)) return false;
    m_pBatch->set_anchor({0.0f, 0.0f});
    for (int i = 0; m_pPainted != nullptr && i < m_pPainted->Get_Tile_Count(); ++i) {
        // This depth orders the tiles among the batch's children, not on the layer.
        m_pBatch->add_child(m_pPainted->Get_Sprite_From_Index(i), baseZ);
    }
    return true;
}

// Takes off the GUI layer what the window put there.
void GXWindow::Drop_Nodes() {
    for (stage::Node* pNode :
         {static_cast<stage::Node*>(m_pOutline.get()), static_cast<stage::Node*>(m_pBatch.get())}) {
        // Null covers the background kind not used and nodes never made; a node without a parent
        // was made but never reached the layer.
        if (pNode != nullptr && pNode->parent() != nullptr) pNode->remove_from_parent(true);
    }
    m_pOutline.reset();
    m_pBatch.reset();
    m_pPainted = nullptr;
}

bool GXWindow::Release() {
    if (!Is_Ready_To_Use()) return false;
    Drop_Nodes();
    m_Configurables.Remove_All();
    m_Widgets.Remove_All();
    Leave_Ready();
    return true;
}

void GXWindow::Move_Nodes() {
    if (!m_pBatch) return;
    if (m_pOutline) m_pOutline->set_position(m_ScreenPosition.x, m_ScreenPosition.y);
    m_pBatch->set_position(m_ScreenPosition.x, m_ScreenPosition.y);
    // The loop runs over the capacity, not the number of widgets, so unused slots have to be
    // skipped by the null test.
    for (int i = 0; i < m_Widgets.Get_Capacity(); ++i) {
        if (GXConfigurableParent* pWidget = m_Widgets.Get_Data_At_Index(i)) {
            pWidget->Update_Position_Parent_Changed(m_ScreenPosition);
        }
    }
}

void GXWindow::Set_Screen_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use() || m_pParentTab != nullptr || !m_pBatch) return;
    m_ScreenPosition = position;
    Move_Nodes();
}

void GXWindow::Set_Local_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use() || m_pParentTab == nullptr) return;
    // Moves by the difference, so the tab window's position is not needed: going from local x 10
    // to 25 adds 15 to the screen x.
    m_ScreenPosition.x += position.x - m_LocalPosition.x;
    m_ScreenPosition.y += position.y - m_LocalPosition.y;
    m_LocalPosition = position;
    Move_Nodes();
}

// The local position stays as it is and serves as the offset: local (10, 20) in a tab window at
// (300, 100) gives (310, 120). For a window not moved since, that offset is the position given to
// Setup.
void GXWindow::Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) {
    if (!Is_Ready_To_Use()) return;
    m_ScreenPosition = CXPoint(m_LocalPosition.x + parentScreenPosition.x, m_LocalPosition.y + parentScreenPosition.y);
    Move_Nodes();
}

void GXWindow::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return;
    m_Visible = visible;
    if (!m_pBatch) return;
    if (m_pOutline) m_pOutline->set_visible(visible);
    if (m_pPainted != nullptr) m_pPainted->Set_Visible(visible);
    m_pBatch->set_visible(visible);
    for (int i = 0; i < m_Widgets.Get_Capacity(); ++i) {
        if (const GXConfigurableParent* pWidget = m_Widgets.Get_Data_At_Index(i)) pWidget->Set_Visible(visible);
    }
    Update_Overlay(true);
}

void GXWindow::_Set_Z_Order(int z) {
    if (!Is_Ready_To_Use()) return;
    m_ZOrder = z;
    if (!m_pBatch) return;
    if (m_pOutline) m_pOutline->set_local_z(z);
    if (m_pPainted != nullptr) m_pPainted->_Set_Z_Order(z);
    // With z at 50 the background gets 50, the batch and the widgets 51 and an attached overlay
    // 59. The overlay is updated last because it reads its depth from the batch.
    m_pBatch->set_local_z(z + 1);
    for (int i = 0; i < m_Widgets.Get_Capacity(); ++i) {
        if (GXConfigurableParent* pWidget = m_Widgets.Get_Data_At_Index(i)) pWidget->_Set_Z_Order(z + 1);
    }
    Update_Overlay(false);
}

void GXWindow::Update_Overlay(bool visibilityChanged) const {
    if (!m_OverlayAttached || !m_pBatch) return;
    // Looked up by id at each update and not stored, so an overlay the handler no longer finds is
    // simply passed over.
    CXGUIWindowOverlay* pOverlay = rootInternal.Get_WindowOverlayHandler().Get_Child_Pointer_By_ID(m_OverlayID);
    if (pOverlay == nullptr) return;
    pOverlay->Set_ZOrder(m_pBatch->local_z() + C_Overlay_Z_Above_Batch);
    if (visibilityChanged) pOverlay->Set_Visible(m_Visible);
}

GXConfigurableParent* GXWindow::Add_Child(GXConfigurableParent* pWidget) {
    // Attaching is the last test, so a window that is not ready leaves the widget unattached and
    // free for another window.
    if (!Is_Ready_To_Use() || pWidget == nullptr || !pWidget->Attach_To_Window(this)) return nullptr;
    m_Widgets.Add(pWidget);
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    for (int i = 0; i < pWidget->Get_Child_Count(); ++i) {
        GXConfigurable* pChild = pWidget->Get_Child_By_Index(i);
        // A widget whose set-up failed has none.
        if (pChild == nullptr) continue;
        m_Configurables.Add(pChild);
        gui.Add_Child_To_Window(this, pChild);
    }
    pWidget->Update_Position_Parent_Changed(m_ScreenPosition);
    // The depth does not change for the window; setting it again is what gives the new widget its
    // z + 1.
    _Set_Z_Order(m_ZOrder);
    return pWidget;
}

CXColor3B GXWindow::Get_Background_Color() const {
    if (!Is_Ready_To_Use() || m_pPainted == nullptr) return {255, 255, 255};
    return m_pPainted->Get_FillColor();
}

void GXWindow::Set_Background_Color(CXColor3B color) {
    if (Is_Ready_To_Use() && m_pPainted != nullptr) m_pPainted->Set_FillColor(color);
}

}  // namespace qv
