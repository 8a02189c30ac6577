/*
 * Runs a widget as a group of configurables that the GUI handler creates and owns. Setup goes in
 * order: Begin_Widget_Setup makes the children and links them to the widget, a layout method gives
 * them index and position, and End_Widget_Setup stores the size and makes the widget ready. From
 * then on, changes of visibility, z, enabling and touch go through the widget to its children.
 * Positions flow from window to widget to child, each adding its local offset to the parent's
 * screen position.
 */
#include "engine/gui/GXConfigurableParent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXWindow.h"

namespace qv {

// Refuses a second set of children until the flag is cleared by a release or a new setup. A
// negative n succeeds with no children.
bool GXConfigurableParent::Create_Children(int n) {
    if (Is_Ready_To_Use() || m_ChildrenCreated || n > C_Max_Children) return false;
    m_pChildren.fill(nullptr);
    m_ChildCount = 0;
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    for (int i = 0; i < n; ++i) {
        GXConfigurable* pChild = gui.Create_Configurable(CXPoint());
        if (pChild == nullptr) return false;
        m_pChildren[static_cast<std::size_t>(i)] = pChild;
    }
    m_ChildrenCreated = true;
    // The count is raised only after the whole loop succeeds, so a failure part way leaves it at 0
    // and the loops over children visit none.
    m_ChildCount = std::max(n, 0);
    return true;
}

GXConfigurable* GXConfigurableParent::Get_Child_By_Index(int index) const {
    if (!Is_Usable() || index < 0 || index >= m_ChildCount) return nullptr;
    return m_pChildren[static_cast<std::size_t>(index)];
}

void GXConfigurableParent::Set_Visible(bool visible) const {
    if (!Is_Usable()) return;
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->Set_Visible(visible);
}

void GXConfigurableParent::_Set_Z_Order(int z) {
    if (!Is_Usable()) return;
    m_ZOrder = z;
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->_Set_Z_Order(z);
}

void GXConfigurableParent::Set_Enabled(bool enabled) {
    if (!Is_Usable()) return;
    m_Enabled = enabled;
    for (int i = 0; i < m_ChildCount; ++i) {
        GXConfigurable* pChild = Get_Child_By_Index(i);
        // The old flag has to be read before the next line overwrites it, or no child would ever
        // be recoloured.
        if (pChild->Is_Enabled() != enabled) pChild->Set_Enabled_Color(enabled);
        pChild->Set_Enabled(enabled);
    }
}

void GXConfigurableParent::Set_Touch_Events_Enabled(bool enabled) {
    if (!Is_Usable()) return;
    m_TouchEnabled = enabled;
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->Set_Touch_Events_Enabled(enabled);
}

// Ignored until the widget is in a window. With the window at (100, 50), a position of (20, 10)
// puts the widget at (120, 60) on screen, and the children are placed from there.
void GXConfigurableParent::Set_Local_Position(const CXPoint& position) {
    if (!Is_Usable() || !m_Attached || m_pParentWindow == nullptr) return;
    const CXPoint window = m_pParentWindow->Get_Screen_Position();
    m_LocalPosition = position;
    m_ScreenPosition = CXPoint(position.x + window.x, position.y + window.y);
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->Update_Position_Parent_Changed(m_ScreenPosition);
}

// Keeps the local position and derives the screen position afresh, so repeated window moves add up
// no error.
void GXConfigurableParent::Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) {
    if (!Is_Usable()) return;
    m_ScreenPosition = CXPoint(m_LocalPosition.x + parentScreenPosition.x, m_LocalPosition.y + parentScreenPosition.y);
    for (int i = 0; i < m_ChildCount; ++i) Get_Child_By_Index(i)->Update_Position_Parent_Changed(m_ScreenPosition);
}

void GXConfigurableParent::Test_Print_All_Z_Data() const {
    if (!Is_Usable()) return;
    CXString text("GXConfigurableParent ID: ");
    text += CXString(m_ID);
    text += "\n";
    for (int i = 0; i < m_ChildCount; ++i) text += Get_Child_By_Index(i)->Test_Get_All_Z_Data_As_StringList();
    Write_Log_Test(text);
}

bool GXConfigurableParent::Begin_Widget_Setup(int id, CXPoint position, int children) {
    if (Is_Ready_To_Use() || Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    m_ID = id;
    m_ScreenPosition = CXPoint();
    m_LocalPosition = position;
    // A widget set up again after a release (a global across a restart) starts in no window and
    // without children: the released GUI handler has deleted them.
    m_ChildrenCreated = false;
    m_Attached = false;
    m_pParentWindow = nullptr;
    m_Enabled = true;
    m_TouchEnabled = true;
    if (!Create_Children(children)) return false;
    // The link must come before the layout, because a configurable accepts a local position only
    // when it has a parent widget.
    for (int i = 0; i < m_ChildCount; ++i) Setup_Child(i)->Set_Parent(this);
    return true;
}

bool GXConfigurableParent::Release_Widget() {
    if (!Leave_Ready()) return false;
    // The GUI handler deletes the children with its own release.
    m_ChildrenCreated = false;
    m_ChildCount = 0;
    m_Attached = false;
    m_pParentWindow = nullptr;
    m_LocalPosition = CXPoint();
    m_ScreenPosition = CXPoint();
    return true;
}

// Fractions of the size are cut off: 99.8 becomes 99.
bool GXConfigurableParent::End_Widget_Setup(CXSize size) {
    if (!Enter_Ready()) return false;
    m_Size = CXSize(std::trunc(size.width), std::trunc(size.height));
    return true;
}

// Row 0 gets the largest y and the last row ends at 0. Three rows of height 40 with gapUp 10 start
// at y 100, then 50, then 0. Indices run row by row, so with 3 columns row 1, column 2 is child 5.
void GXConfigurableParent::Lay_Out_Grid(CXRowsCols grid, CXSize cell, int gapAcross, int gapUp) const {
    float y = std::trunc(static_cast<float>(grid.rows - 1) * cell.height + static_cast<float>(gapUp * (grid.rows - 1)));
    for (int r = 0; r < grid.rows; ++r) {
        float x = 0.0f;
        for (int c = 0; c < grid.cols; ++c) {
            const int index = r * grid.cols + c;
            GXConfigurable* pChild = Setup_Child(index);
            pChild->Set_Index(index);
            pChild->Set_Row_Col(r, c);
            pChild->Set_Local_Position(CXPoint(x, y));
            x = std::trunc(x + static_cast<float>(gapAcross) + cell.width);
        }
        y = std::trunc(y - (static_cast<float>(gapUp) + cell.height));
    }
}

// The last child ends at y 0: three children with step (0, 30) sit at 60, 30 and 0.
void GXConfigurableParent::Lay_Out_Line(CXPoint step) const {
    float x = 0.0f;
    float y = std::trunc(static_cast<float>(m_ChildCount - 1) * step.y);
    for (int i = 0; i < m_ChildCount; ++i) {
        GXConfigurable* pChild = Setup_Child(i);
        pChild->Set_Index(i);
        pChild->Set_Local_Position(CXPoint(x, y));
        x = std::trunc(x + step.x);
        y = std::trunc(y - step.y);
    }
}

// The value of cols must match the grid laid out. Only the combined index is range-checked: with 3
// columns, row 0, column 3 yields the first child of row 1.
GXConfigurable* GXConfigurableParent::Get_Cell(CXRowCol cell, int cols) const {
    return Get_Child_By_Index(cell.row * cols + cell.col);
}

// A widget joins one window at most until it is released or set up again. The screen position is
// not updated here.
bool GXConfigurableParent::Attach_To_Window(GXWindow* pWindow) {
    if (pWindow == nullptr || m_Attached) return false;
    m_pParentWindow = pWindow;
    m_Attached = true;
    return true;
}

}  // namespace qv
