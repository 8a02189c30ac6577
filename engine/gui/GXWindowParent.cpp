/*
 * Holds several windows in one place, shows one of them and draws a row of header cells above
 * them. Header i belongs to child i: a touch on a header picks the window by that index, and the
 * switch repaints the headers by it. Position, visibility and depth set here are passed on to
 * headers and children. Add_Child pairs a window with a new header and ends by making that window
 * the active one.
 */
#include "engine/gui/GXWindowParent.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXWindow.h"
#include "stage/draw_node.h"
#include "stage/label.h"
#include "stage/sprite.h"

namespace qv {

namespace {

stage::Rect To_Stage_Rect(const CXRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

}  // namespace

GXWindowParent::~GXWindowParent() = default;

bool GXWindowParent::Setup(int id, CXPoint position, CXSize size, GXIndexList looks, unsigned char fillAlpha,
                           CXColor3B fill, CXColor3B border, unsigned char borderWidth) {
    if (Is_Ready_To_Use()) return false;
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GUI);
    // Tested before any field is set, so a failure here leaves the object as it was.
    if (pLayer == nullptr) return false;
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    m_ID = id;
    m_Index = id;
    m_Kind = E_GXNODE_KIND_TABWINDOW;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    m_FillColor = fill;
    m_BorderColor = border;
    m_FillAlpha = fillAlpha;
    m_BorderWidth = borderWidth;
    m_Children.Reset_New_Size(C_List_Size_After_Setup);
    m_Headers.clear();
    m_HeaderCellInactive = gui.Get_Sheet_Cell(looks.index[0]);
    m_HeaderCellActive = gui.Get_Sheet_Cell(looks.index[1]);
    // All headers take the size of the inactive cell; the active cell changes the picture but not
    // the spacing or the touch area.
    m_HeaderSize = m_HeaderCellInactive.size;
    // The header row is added to the height asked for: 300 x 200 with headers 32 high makes 300 x
    // 232, and the lower 200 remain for the child windows.
    m_Size = CXSize(size.width, size.height + m_HeaderSize.height);
    m_pOutline = Create_Window_Outline_Node(m_Size, fillAlpha, fill, border);
    // At the same count this lies 2 below the background of a plain window: with two registered,
    // 50 against 52.
    if (!m_pOutline || !pLayer->add_child(m_pOutline.get(), 10 * gui.Get_Registered_Window_Count() + 30)) {
        // The object is not ready yet, so Release would refuse to run; the outline is dropped here
        // instead.
        m_pOutline.reset();
        return false;
    }
    Enter_Ready();
    Set_Screen_Position(position);
    Set_Visible(false);
    gui.Set_Active_WindowParent(this);
    return true;
}

bool GXWindowParent::Release() {
    if (!Is_Ready_To_Use()) return false;
    if (m_pOutline) m_pOutline->remove_from_parent(true);
    m_pOutline.reset();
    // Header sprites and labels are children of the layer, not of the outline, so removing the
    // outline does not take them along.
    for (const SHeader& header : m_Headers) {
        if (header.pSprite) header.pSprite->remove_from_parent(true);
        if (header.pLabel) header.pLabel->remove_from_parent(true);
    }
    m_Headers.clear();
    m_Children.Remove_All();
    m_pActiveChild = nullptr;
    Leave_Ready();
    return true;
}

bool GXWindowParent::Add_Child(GXWindow* pWindow, CXID font, CXString title) {
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GUI);
    // A window that already has a tab window is refused, so no window ends up under two headers.
    if (!Is_Ready_To_Use() || pWindow == nullptr || pWindow->Get_Parent_Tab() != nullptr || pLayer == nullptr)
        return false;
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    SHeader header;
    header.title = title;
    header.pSprite = stage::Sprite::create(gui.Get_Sheet_Texture(), To_Stage_Rect(m_HeaderCellInactive));
    if (!header.pSprite) return false;
    header.pSprite->set_anchor({0.0f, 0.0f});
    pLayer->add_child(header.pSprite.get(), m_ZOrder + 1);
    // Without a font the header still works but has no label, which is why the other methods test
    // pLabel before using it.
    if (const CXFont* pFont = rootInternal.Get_FontHandler().Get_Font_Pointer(font)) {
        header.pLabel = stage::Label::create(pFont->Get_File_Name().Get_Std_String(), title.Get_Std_String());
        if (header.pLabel) {
            header.pLabel->set_anchor({0.0f, 0.0f});
            pLayer->add_child(header.pLabel.get(), m_ZOrder + 2);
        }
    }
    // The header and the window are added together, after the last early return, to keep their
    // indexes equal.
    m_Headers.push_back(header);
    m_Children.Add(pWindow);
    pWindow->Set_Parent_Tab(this);
    pWindow->_Set_Z_Order(m_ZOrder + 2);
    // Applies the current state to the new header and window. The new window is not the active
    // child yet, so this hides it, and Set_Active_Window_Child needs that because it returns at
    // once for a visible window.
    Set_Visible(m_Visible);
    Set_Screen_Position(m_ScreenPosition);
    Set_Active_Window_Child(pWindow);
    return true;
}

// In a tab window at (100, 50), 300 x 232 in size with headers of 80 x 32, header 2 starts at x
// 100 + 2 x 80 = 260 and y 50 + 232 - 32 = 250.
CXRect GXWindowParent::Get_Header_Rect(int index) const {
    const float x = m_ScreenPosition.x + static_cast<float>(index) * m_HeaderSize.width;
    // The header row is the top of the tab window, above its child windows.
    return {x, m_ScreenPosition.y + m_Size.height - m_HeaderSize.height, m_HeaderSize.width, m_HeaderSize.height};
}

void GXWindowParent::Place_Headers() const {
    for (int i = 0; i < Get_Header_Count(); ++i) {
        const SHeader& header = m_Headers[static_cast<std::size_t>(i)];
        const CXRect rect = Get_Header_Rect(i);
        header.pSprite->set_position(rect.origin.x, rect.origin.y);
        if (!header.pLabel) continue;
        const stage::Size text = header.pLabel->content_size();
        // Centred in a cell placed at (0, 0), so the header's own origin is added when the label
        // is positioned.
        const CXPoint centre = Find_Center_Position_For_Child_Rect(CXRect(0, 0, rect.size.width, rect.size.height),
                                                                   CXRect(0, 0, text.width, text.height));
        header.pLabel->set_position(rect.origin.x + centre.x, rect.origin.y + centre.y);
    }
}

void GXWindowParent::Set_Screen_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use()) return;
    m_ScreenPosition = position;
    // The tab window has no parent to be measured from, so both positions are the same.
    m_LocalPosition = position;
    if (m_pOutline) m_pOutline->set_position(position.x, position.y);
    Place_Headers();
    for (int i = 0; i < m_Children.Get_Capacity(); ++i) {
        if (GXWindow* pChild = m_Children.Get_Data_At_Index(i)) pChild->Update_Position_Parent_Changed(position);
    }
}

void GXWindowParent::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return;
    m_Visible = visible;
    if (m_pOutline) m_pOutline->set_visible(visible);
    for (const SHeader& header : m_Headers) {
        header.pSprite->set_visible(visible);
        if (header.pLabel) header.pLabel->set_visible(visible);
    }
    for (int i = 0; i < m_Children.Get_Capacity(); ++i) {
        // The active child is remembered while the tab window is hidden, so showing it again
        // brings back that window alone.
        if (GXWindow* pChild = m_Children.Get_Data_At_Index(i))
            pChild->Set_Visible(visible && pChild == m_pActiveChild);
    }
}

// With z at 50 the outline gets 50, the header cells 51, and the titles and child windows 52; each
// child then puts its batch at 53.
void GXWindowParent::_Set_Z_Order(int z) {
    if (!Is_Ready_To_Use()) return;
    m_ZOrder = z;
    if (m_pOutline) m_pOutline->set_local_z(z);
    for (const SHeader& header : m_Headers) {
        header.pSprite->set_local_z(z + 1);
        if (header.pLabel) header.pLabel->set_local_z(z + 2);
    }
    for (int i = 0; i < m_Children.Get_Capacity(); ++i) {
        if (GXWindow* pChild = m_Children.Get_Data_At_Index(i)) pChild->_Set_Z_Order(z + 2);
    }
}

void GXWindowParent::Set_Active_Window_Child(GXWindow* pWindow) {
    int found = -1;
    for (int i = 0; i < m_Children.Get_Capacity() && found < 0; ++i) {
        if (pWindow != nullptr && m_Children.Get_Data_At_Index(i) == pWindow) found = i;
    }
    // A null window leaves found at -1, so the test for it must come before Is_Visible is called.
    // A window already visible counts as the active one and nothing changes.
    if (!Is_Ready_To_Use() || found < 0 || pWindow->Is_Visible()) return;
    pWindow->Set_Visible(true);
    m_pActiveChild = pWindow;
    m_ActiveChildIndex = found;
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    // The handler's active window follows only while this is its active tab window; otherwise the
    // switch stays inside this object.
    if (gui.Get_Active_WindowParent() == this) gui.Set_Active_Window(pWindow, false);
    for (int i = 0; i < m_Children.Get_Capacity(); ++i) {
        GXWindow* pChild = m_Children.Get_Data_At_Index(i);
        if (pChild != nullptr && pChild != pWindow) pChild->Set_Visible(false);
    }
    for (int i = 0; i < Get_Header_Count(); ++i) {
        const SHeader& header = m_Headers[static_cast<std::size_t>(i)];
        const bool active = i == found;
        header.pSprite->set_texture_rect(To_Stage_Rect(active ? m_HeaderCellActive : m_HeaderCellInactive));
        const CXColor3B title = active ? C_Title_Active : C_Title_Inactive;
        if (header.pLabel) header.pLabel->set_color({title.r, title.g, title.b});
    }
}

// The point is compared in screen coordinates, like the header rectangles. With headers 80 wide
// starting at x 100, a touch at x 270 within the row falls in header 2 and activates child 2; a
// touch outside the header row does nothing.
void GXWindowParent::Local_Objects_Touched(CXPoint point) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < Get_Header_Count(); ++i) {
        if (Get_Header_Rect(i).containsPoint(point)) {
            Set_Active_Window_Child(m_Children.Get_Data_At_Index(i));
            return;
        }
    }
}

}  // namespace qv
