#pragma once
// The drawable element of the widget toolkit: a GUI node that a widget owns
// as one of its children and that carries optional visual layers, each made
// of engine nodes. The layers are placed relative to the element, get z
// orders above it, show, hide and grey together. The GUI handler creates,
// registers and owns every configurable.
#include "engine/core/CXColor.h"
#include "engine/gui/GXNode.h"

namespace stage {
class Node;
}

namespace qv {

class GXConfigurableParent;
class GXsystemPaintedRectangle;
class GXsystemStaticLabel;

// The six layers, in drawing order.
enum E_GXCONF_LAYER : int {
    E_GXCONF_LAYER_BACKGROUND_STATIC = 0,
    E_GXCONF_LAYER_BACKGROUND_SPRITE,
    E_GXCONF_LAYER_ICON,
    E_GXCONF_LAYER_TEXT_STATIC,
    E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE,
    E_GXCONF_LAYER_TEXT,
    E_GXCONF_LAYER_COUNT,
};

// Placement of an icon, a static text or a text inside its configurable.
enum E_GXGUI_CONF_POS : int {
    GXGUI_CONF_POS_OFFSET = 1,
    GXGUI_CONF_POS_CENTER_H = 2,
    GXGUI_CONF_POS_CENTER_V = 3,
    GXGUI_CONF_POS_CENTER = 4,
};

class GXConfigurable : public GXNode {
public:
    // Greying of a disabled element, per channel, not below 0.
    static constexpr float C_Disabled_Decrease = 92.0f;

    GXConfigurable() = default;
    ~GXConfigurable() override = default;

    bool Setup(CXID id, CXPoint position);
    // Forgets the layers; the engine nodes stay where they are until the
    // window's release, and the painted rectangle and static label belong to
    // the GUI handler.
    bool Release() override;
    // Without a parent widget only.
    void Set_Screen_Position(const CXPoint& position) override;
    // With a parent widget only: the position is within the widget.
    void Set_Local_Position(const CXPoint& position) override;
    void Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) override;
    // Re-places the layers when the element's widget is in a window.
    void Internal_Update_Position();
    // These two need no readiness.
    void Set_Visible(bool visible) override;
    void _Set_Z_Order(int z) override;

    // Called by the widget's Set_Enabled for each child whose flag changes.
    void Set_Enabled_Color(bool enabled);
    void Set_Enabled(bool enabled) { m_Enabled = enabled; }
    bool Is_Enabled() const { return m_Enabled; }
    void Set_Touch_Events_Enabled(bool enabled) { m_TouchEnabled = enabled; }
    bool Is_Touch_Events_Enabled() const { return m_TouchEnabled; }
    void Set_Parent(GXConfigurableParent* pParent) { m_pParent = pParent; }
    GXConfigurableParent* Get_Parent() const { return m_pParent; }
    void Set_Row_Col(int row, int col) {
        m_Row = row;
        m_Col = col;
    }
    int Get_Row() const { return m_Row; }
    int Get_Col() const { return m_Col; }

    // One line per existing layer with its z; "" when not ready.
    CXString Test_Get_All_Z_Data_As_StringList() const;

    // The engine nodes of a layer, for the window that takes them. second
    // marks the nodes a layer draws above its others (a painted outline).
    int Get_Layer_Node_Count(E_GXCONF_LAYER layer) const;
    stage::Node* Get_Layer_Node(E_GXCONF_LAYER layer, int index, bool& second) const;
    bool Has_Layer(E_GXCONF_LAYER layer) const;

    // The painted background.
    bool BackgroundStatic___Create(CXSize size, GXIndexList looks, CXColor3B fill, CXColor3B outline, int outlineWidth);
    bool BackgroundStatic___Set_Color(CXColor3B fill, CXColor3B outline);
    GXsystemPaintedRectangle* BackgroundStatic___Get() const { return m_BackgroundStatic.pSPRobj; }

    // The static text.
    bool TextStatic___Create(CXString text, CXPoint offset, E_GXGUI_CONF_POS placement);
    bool TextStatic___Has() const;
    CXString TextStatic___Get() const;
    bool TextStatic___Set_Color3B(const CXColor3B& color);
    // (1, 1) without the layer.
    CXSize TextStatic___Get_Size() const;
    GXsystemStaticLabel* TextStatic___Get_Label() const { return m_TextStatic.pLabel; }

private:
    struct SLayerOps;
    static const SLayerOps* Find_Layer_Ops(E_GXCONF_LAYER layer);
    // The base point of the layers in window coordinates.
    CXPoint Get_Window_Base_Point() const;
    CXPoint Place_TextStatic(CXPoint base) const;

    struct SBackgroundStatic {
        bool has = false;
        GXsystemPaintedRectangle* pSPRobj = nullptr;
        CXColor3B disabledFill{255, 255, 255};
        CXColor3B disabledOutline{255, 255, 255};
        bool darkened = false;
        CXColor3B darkFill{255, 255, 255};
        CXColor3B darkOutline{255, 255, 255};
    };
    struct STextStatic {
        bool has = false;
        GXsystemStaticLabel* pLabel = nullptr;
        CXPoint offset;
        E_GXGUI_CONF_POS placement = GXGUI_CONF_POS_OFFSET;
        CXSize size{1.0f, 1.0f};
        CXColor3B disabledColor{255, 255, 255};
    };

    GXConfigurableParent* m_pParent = nullptr;
    bool m_Enabled = true;
    bool m_TouchEnabled = true;
    int m_Row = 0;
    int m_Col = 0;
    SBackgroundStatic m_BackgroundStatic;
    STextStatic m_TextStatic;
};

}  // namespace qv
