#pragma once
// A window of the widget toolkit: a GUI node of one screen scene with a
// background (painted from GUI sheet cells, or drawn as a filled polygon), a
// sprite batch on the GUI sheet for its widgets' sprites, and the widgets
// added to it. Windows are the application's globals; the GUI handler sets
// them up and registers them.
#include "engine/core/CXColor.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/gui/GXNode.h"
#include "stage/ref.h"

namespace stage {
class DrawNode;
class SpriteBatch;
}  // namespace stage

namespace qv {

class GXConfigurable;
class GXConfigurableParent;
class GXsystemPaintedRectangle;
class GXWindowParent;

// The drawn background of a window or tab window: one polygon inset by 1
// with the fill at alpha / 255 and a 0.5 border at full opacity.
stage::DrawNode* Create_Window_Outline_Node(CXSize size, unsigned char fillAlpha, CXColor3B fill, CXColor3B border);

class GXWindow : public GXNode, public GXUserTag, public GXEventInterface, public GXSoundInterface {
public:
    static constexpr int C_List_Size_After_Setup = 8;
    static constexpr int C_Batch_Capacity = 10;
    static constexpr float C_Default_Side = 32.0f;
    static constexpr int C_Overlay_Z_Above_Batch = 8;

    GXWindow() = default;
    ~GXWindow() override;

    // Run by the GUI handler, which registers the window under the id.
    bool Setup(int id, CXPoint position, CXSize size, bool painted, GXIndexList looks, unsigned char fillAlpha,
               CXColor3B fill, CXColor3B border, unsigned char borderWidth);
    bool Release() override;
    // A top-level window only.
    void Set_Screen_Position(const CXPoint& position) override;
    // Inside a tab window only.
    void Set_Local_Position(const CXPoint& position) override;
    void Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) override;
    void Set_Visible(bool visible) override;
    void _Set_Z_Order(int z) override;
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    // Null for a window that is not ready or a widget that a window holds.
    GXConfigurableParent* Add_Child(GXConfigurableParent* pWidget);

    // White when not painted or not ready.
    CXColor3B Get_Background_Color() const;
    // Painted windows only.
    void Set_Background_Color(CXColor3B color);

    // Every element of every widget added, in order.
    const CXStaticOrderArray<GXConfigurable*>& Get_Configurables() const { return m_Configurables; }
    const CXStaticOrderArray<GXConfigurableParent*>& Get_Widgets() const { return m_Widgets; }
    GXWindowParent* Get_Parent_Tab() const { return m_pParentTab; }
    void Set_Parent_Tab(GXWindowParent* pTab) { m_pParentTab = pTab; }
    stage::SpriteBatch* Get_Batch_Node() const { return m_pBatch.get(); }
    stage::DrawNode* Get_Outline_Node() const { return m_pOutline.get(); }
    GXsystemPaintedRectangle* Get_Painted_Rectangle() const { return m_pPainted; }
    bool Is_Painted() const { return m_pPainted != nullptr; }

    // Set by the application once the overlay handler has attached an overlay.
    bool m_OverlayAttached = false;
    CXID m_OverlayID = 0;

private:
    bool Build_Nodes(bool painted, GXIndexList looks, int baseZ);
    void Drop_Nodes();
    void Move_Nodes();
    // An attached overlay lies 8 above the batch node and, when visibility
    // changed, follows it.
    void Update_Overlay(bool visibilityChanged) const;

    CXStaticOrderArray<GXConfigurable*> m_Configurables;
    CXStaticOrderArray<GXConfigurableParent*> m_Widgets;
    CXColor3B m_FillColor;
    CXColor3B m_BorderColor;
    unsigned char m_FillAlpha = 0;
    unsigned char m_BorderWidth = 0;
    GXWindowParent* m_pParentTab = nullptr;
    stage::Ref<stage::DrawNode> m_pOutline;
    GXsystemPaintedRectangle* m_pPainted = nullptr;
    stage::Ref<stage::SpriteBatch> m_pBatch;
};

}  // namespace qv
