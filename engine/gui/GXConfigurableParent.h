#pragma once
// The base of every widget: owns up to 32 configurable elements (created
// through the GUI handler, which deletes them) and passes visibility, z
// order, enabled state and positions down to them. A widget joins one window
// and reaches its screen scene through it.
#include <array>

#include "engine/gui/GXNode.h"

namespace qv {

class GXConfigurable;
class GXWindow;

class GXConfigurableParent : public GXBase, public GXUserTag, public GXEventInterface, public GXSoundInterface {
public:
    static constexpr int C_Max_Children = 32;

    ~GXConfigurableParent() override = default;

    // Every widget releases through Release_Widget.
    bool Release() override = 0;
    void Set_Screen_Position(const CXPoint&) override {}
    // Needs the widget in a window: the position is within the window.
    void Set_Local_Position(const CXPoint& position) override;
    void Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) override;

    // All operations below need the widget ready and its children created.
    GXConfigurable* Get_Child_By_Index(int index) const;
    void Set_Visible(bool visible) const;
    void _Set_Z_Order(int z);
    void Set_Enabled(bool enabled);
    void Set_Touch_Events_Enabled(bool enabled);
    // Writes each child's z data to the test log (extended logging only).
    void Test_Print_All_Z_Data() const;

    // Run by a widget's set-up before it becomes ready: all n or nothing
    // (those made before a failure stay with the GUI handler).
    bool Create_Children(int n);

    // Called by GXWindow::Add_Child; false when a window already holds it.
    bool Attach_To_Window(GXWindow* pWindow);

    int Get_ID() const { return m_ID; }
    int Get_Z_Order() const { return m_ZOrder; }
    int Get_Child_Count() const { return m_ChildCount; }
    bool Are_Children_Created() const { return m_ChildrenCreated; }
    int Get_Row_Count() const { return m_RowCount; }
    int Get_Column_Count() const { return m_ColumnCount; }
    bool Is_Attached() const { return m_Attached; }
    GXWindow* Get_Parent_Window() const { return m_pParentWindow; }
    bool Is_Enabled() const { return m_Enabled; }
    bool Is_Touch_Enabled() const { return m_TouchEnabled; }

protected:
    GXConfigurableParent() = default;

    bool Is_Usable() const { return Is_Ready_To_Use() && m_ChildrenCreated; }
    // Every widget's release: the ready flag cleared and its set-up forgotten (window, children,
    // place), so a released widget is as one never set up until it is set up again.
    bool Release_Widget();

    // The common start of every widget's own set-up: refused when ready or
    // before the GUI layer exists; takes the id and position and creates
    // the n children, each adopted by this widget.
    bool Begin_Widget_Setup(int id, CXPoint position, int children);
    // Ready, then the size (each side truncated).
    bool End_Widget_Setup(CXSize size);
    // A child during set-up, before the widget is ready.
    GXConfigurable* Setup_Child(int index) const { return m_pChildren[static_cast<std::size_t>(index)]; }
    // Row r, column c at (c x (w + gx), (rows - 1 - r) x (h + gy)), each
    // running coordinate truncated; every child learns its index and cell.
    void Lay_Out_Grid(CXRowsCols grid, CXSize cell, int gapAcross, int gapUp) const;
    // Child i at (i x step.x, (n - 1 - i) x step.y) with truncation after each step.
    void Lay_Out_Line(CXPoint step) const;
    // Child row x cols + col; a column beyond the last runs on into the
    // next row; null past the last child.
    GXConfigurable* Get_Cell(CXRowCol cell, int cols) const;

    int m_ID = 0;
    int m_ZOrder = 0;
    std::array<GXConfigurable*, C_Max_Children> m_pChildren{};
    bool m_ChildrenCreated = false;
    int m_ChildCount = 0;
    int m_RowCount = 1;
    int m_ColumnCount = 1;
    bool m_Attached = false;
    GXWindow* m_pParentWindow = nullptr;
    bool m_Enabled = true;
    bool m_TouchEnabled = true;
};

}  // namespace qv
