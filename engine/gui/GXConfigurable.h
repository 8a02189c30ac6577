#pragma once
// The drawable element of the widget toolkit: a GUI node that a widget owns
// as one of its children and that carries optional visual layers, each made
// of engine nodes. The layers are placed relative to the element, get z
// orders above it, show, hide and grey together. The GUI handler creates,
// registers and owns every configurable.
#include "engine/core/CXColor.h"
#include "engine/gui/GXNode.h"
#include "stage/label.h"
#include "stage/ref.h"
#include "stage/sprite.h"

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

// The platform's text alignment: 0 left, 1 centre, 2 right.
using E_GXTEXT_ALIGN = stage::TextAlign;

class GXConfigurable : public GXNode {
public:
    // Greying of a disabled element, per channel, not below 0.
    static constexpr float C_Disabled_Decrease = 92.0f;
    // The pressed and highlighted looks, per channel.
    static constexpr float C_Darken_Step = 32.0f;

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

    // The pressed look of the painted background.
    bool BackgroundStatic___Set_State_Darken();
    bool BackgroundStatic___Reset_State_Darken();

    // The background sprite: a cell of the GUI sheet.
    bool BackgroundSprite___Create(GXIndexList looks);
    bool BackgroundSprite___Set_TextureRect(const CXRect& rect);
    bool BackgroundSprite___Set_State_Darken();
    bool BackgroundSprite___Reset_State_Darken();
    bool BackgroundSprite___Set_State_Lighten();
    bool BackgroundSprite___Reset_State_Lighten();
    // Also multiplies the element's size by the factor.
    bool BackgroundSprite___Set_Scale(float scale);
    bool BackgroundSprite___Set_Visible(bool visible);
    stage::Sprite* BackgroundSprite___Get() const { return m_BackgroundSprite.pNode.get(); }

    // The icon: a cell of the GUI sheet at an offset or centred.
    bool Icon___Create(CXPoint offset, GXIndexList looks, E_GXGUI_CONF_POS placement);
    bool Icon___Set_Color3B(const CXColor3B& color);
    bool Icon___Set_State_Darken();
    bool Icon___Reset_State_Darken();
    bool Icon___Set_TextureRect(const CXRect& rect);
    // Refused for 0 or less.
    bool Icon___Set_Scale(float scale);
    bool Icon___Restore_Data_After_Action();
    CXPoint Icon___Get_Offset() const { return m_Icon.offset; }
    stage::Sprite* Icon___Get() const { return m_Icon.pNode.get(); }

    // A picture of any registered texture, on the GUI layer.
    bool SpriteExternalTexture___Create(CXPoint offset, CXID texture, GXIndexList looks);
    bool SpriteExternalTexture___Set_TextureRect(const CXRect& rect);
    bool SpriteExternalTexture___Set_Anchorpoint(const CXPoint& anchor);
    bool SpriteExternalTexture___Set_Rotation(float degrees);
    bool SpriteExternalTexture___Set_Color3B(const CXColor3B& color);
    bool SpriteExternalTexture___Set_Visible(bool visible);
    bool SpriteExternalTexture___Set_State_Darken();
    bool SpriteExternalTexture___Reset_State_Darken();
    // Also multiplies the element's size by the factor.
    bool SpriteExternalTexture___Set_Scale(float scale);
    // Held to 0..1.
    bool SpriteExternalTexture___Set_Opacity(float opacity);
    // The rectangle shown stays as it was.
    bool SpriteExternalTexture___Set_Texture(CXID texture);
    bool SpriteExternalTexture___Restore_Data_After_Action();
    stage::Sprite* SpriteExternalTexture___Get() const { return m_SpriteExternalTexture.pNode.get(); }

    // A bitmap-font text on the GUI layer; a width of 0 or less is left
    // aligned and never wraps.
    bool Text___Create(CXString text, CXID font, CXPoint offset, E_GXGUI_CONF_POS placement, float width,
                       E_GXTEXT_ALIGN align);
    bool Text___Has() const;
    bool Text___Set(CXString text);
    CXString Text___Get() const;
    bool Text___Set_Anchorpoint(const CXPoint& anchor);
    bool Text___Set_Alignment(E_GXTEXT_ALIGN align);
    bool Text___Set_Color3B(const CXColor3B& color);
    // (1, 1) without the layer.
    CXSize Text___Get_Size() const;
    // Refused for 0 or less.
    bool Text___Set_Scale(float scale);
    bool Text___Restore_Data_After_Action();
    stage::Label* Text___Get_Label() const { return m_Text.pNode.get(); }

    // Stops the layer's actions, puts it back to rest, then runs the
    // action's rounds; a negative duration changes nothing at all. Only the
    // icon, the external-texture sprite and the text run actions.
    bool Run_Node_Action(E_GXCONF_LAYER layer, const GXNodeAction& action);

private:
    struct SLayerOps;
    static const SLayerOps* Find_Layer_Ops(E_GXCONF_LAYER layer);
    template <auto M>
    static constexpr SLayerOps Node_Layer_Ops(E_GXCONF_LAYER layer, const char* pName, int z,
                                              void (*place)(const GXConfigurable&, CXPoint));
    // The base point of the layers in window coordinates.
    CXPoint Get_Window_Base_Point() const;
    CXPoint Place_TextStatic(CXPoint base) const;
    CXPoint Place_Icon(CXPoint base) const;
    CXPoint Place_SpriteExternalTexture() const;
    CXPoint Place_Text() const;
    // The centring offset of an element of that size.
    CXPoint Centre_Of(CXSize element) const;
    bool Has_Any_Background() const;
    bool Layer_Created(E_GXCONF_LAYER layer);
    // Back to the placed position and the stored scale.
    bool Restore_Layer(E_GXCONF_LAYER layer);
    stage::Node* Get_Action_Node(E_GXCONF_LAYER layer) const;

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

    // A layer of one engine node on which the element holds one reference.
    template <typename T>
    struct SNodeLayer {
        bool has = false;
        stage::Ref<T> pNode;
        CXPoint offset;
        CXColor3B disabledColor{255, 255, 255};
        bool darkened = false;
        CXColor3B darkColor{255, 255, 255};
        float scale = 1.0f;
    };
    struct SBackgroundSprite : SNodeLayer<stage::Sprite> {
        bool lightened = false;
        CXColor3B lightColor{255, 255, 255};
    };
    using SIcon = SNodeLayer<stage::Sprite>;
    using SSpriteExternalTexture = SNodeLayer<stage::Sprite>;
    struct SText : SNodeLayer<stage::Label> {
        CXID fontID = 0;
        E_GXGUI_CONF_POS placement = GXGUI_CONF_POS_OFFSET;
        CXSize size{1.0f, 1.0f};
    };

    GXConfigurableParent* m_pParent = nullptr;
    bool m_Enabled = true;
    bool m_TouchEnabled = true;
    int m_Row = 0;
    int m_Col = 0;
    SBackgroundStatic m_BackgroundStatic;
    STextStatic m_TextStatic;
    SBackgroundSprite m_BackgroundSprite;
    SIcon m_Icon;
    SSpriteExternalTexture m_SpriteExternalTexture;
    SText m_Text;
};

}  // namespace qv
