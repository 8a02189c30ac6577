#include "engine/gui/GXConfigurable.h"

#include <cmath>

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/gui/GXsystemStaticLabel.h"

namespace qv {

namespace {

CXColor3B Lowered(CXColor3B color, float amount) {
    const auto lower = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(Decrease_Min_Zero(static_cast<float>(c), amount));
    };
    return {lower(color.r), lower(color.g), lower(color.b)};
}

}  // namespace

// What every layer does for the element's node operations. A layer that is
// not built yet has no row and is skipped.
struct GXConfigurable::SLayerOps {
    E_GXCONF_LAYER layer;
    const char* pTestName;
    int zOffset;
    bool (*has)(const GXConfigurable&);
    int (*get_z)(const GXConfigurable&);
    void (*set_z)(const GXConfigurable&, int z);
    void (*set_visible)(const GXConfigurable&, bool visible);
    void (*set_enabled_color)(GXConfigurable&, bool enabled);
    // base: the element's base point in window coordinates.
    void (*place)(const GXConfigurable&, CXPoint base);
    void (*forget)(GXConfigurable&);
    int (*node_count)(const GXConfigurable&);
    stage::Node* (*node_at)(const GXConfigurable&, int index, bool& second);
};

const GXConfigurable::SLayerOps* GXConfigurable::Find_Layer_Ops(E_GXCONF_LAYER layer) {
    using C = GXConfigurable;
    static constexpr SLayerOps C_Layers[] = {
        {E_GXCONF_LAYER_BACKGROUND_STATIC, "m_BackgroundStatic.pSPRobj: ", 2,
         [](const C& c) { return c.m_BackgroundStatic.has && c.m_BackgroundStatic.pSPRobj != nullptr; },
         [](const C& c) { return c.m_BackgroundStatic.pSPRobj->_Get_Z_Order(); },
         [](const C& c, int z) { c.m_BackgroundStatic.pSPRobj->_Set_Z_Order(z); },
         [](const C& c, bool v) { c.m_BackgroundStatic.pSPRobj->Set_Visible(v); },
         [](C& c, bool enabled) {
             SBackgroundStatic& layer = c.m_BackgroundStatic;
             if (!enabled) {
                 layer.disabledFill = layer.pSPRobj->Get_FillColor();
                 layer.disabledOutline = layer.pSPRobj->Get_OutlineColor();
                 layer.pSPRobj->Set_FillColor(Lowered(layer.disabledFill, C_Disabled_Decrease));
                 layer.pSPRobj->Set_OutlineColor(Lowered(layer.disabledOutline, C_Disabled_Decrease));
                 return;
             }
             layer.pSPRobj->Set_FillColor(layer.disabledFill);
             layer.pSPRobj->Set_OutlineColor(layer.disabledOutline);
         },
         [](const C& c, CXPoint base) { c.m_BackgroundStatic.pSPRobj->Set_Local_Position(base); },
         [](C& c) { c.m_BackgroundStatic = SBackgroundStatic{}; },
         [](const C& c) { return c.m_BackgroundStatic.pSPRobj->Get_Tile_Count(); },
         [](const C& c, int i, bool& second) -> stage::Node* {
             const GXsystemPaintedRectangle& rect = *c.m_BackgroundStatic.pSPRobj;
             second = i >= rect.Get_Fill_Tile_Count();
             return rect.Get_Sprite_From_Index(i);
         }},
        {E_GXCONF_LAYER_TEXT_STATIC, "m_TextStatic.pLabel: ", 5,
         [](const C& c) { return c.m_TextStatic.has && c.m_TextStatic.pLabel != nullptr; },
         [](const C& c) { return c.m_TextStatic.pLabel->_Get_Z_Order(); },
         [](const C& c, int z) { c.m_TextStatic.pLabel->_Set_Z_Order(z); },
         [](const C& c, bool v) { c.m_TextStatic.pLabel->Set_Visible(v); },
         [](C& c, bool enabled) {
             STextStatic& layer = c.m_TextStatic;
             if (!enabled) {
                 layer.disabledColor = layer.pLabel->Get_Color();
                 layer.pLabel->Set_Color3B(Lowered(layer.disabledColor, C_Disabled_Decrease));
                 return;
             }
             layer.pLabel->Set_Color3B(layer.disabledColor);
         },
         [](const C& c, CXPoint base) { c.m_TextStatic.pLabel->Set_Local_Position(c.Place_TextStatic(base)); },
         [](C& c) { c.m_TextStatic = STextStatic{}; },
         [](const C& c) { return c.m_TextStatic.pLabel->Get_Glyph_Count(); },
         [](const C& c, int i, bool& second) -> stage::Node* {
             second = false;
             return c.m_TextStatic.pLabel->Get_Glyph_Sprite(i);
         }},
    };
    for (const SLayerOps& ops : C_Layers) {
        if (ops.layer == layer) return &ops;
    }
    return nullptr;
}

bool GXConfigurable::Setup(CXID id, CXPoint position) {
    if (!Enter_Ready()) return false;
    m_BackgroundStatic = SBackgroundStatic{};
    m_TextStatic = STextStatic{};
    m_pParent = nullptr;
    m_Enabled = true;
    m_ID = id;
    m_Kind = E_GXNODE_KIND_CONFIGURABLE;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    m_Size = CXSize(1.0f, 1.0f);
    Set_Screen_Position(position);
    Set_Visible(false);
    return true;
}

bool GXConfigurable::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr) pOps->forget(*this);
    }
    Leave_Ready();
    return true;
}

bool GXConfigurable::Has_Layer(E_GXCONF_LAYER layer) const {
    const SLayerOps* pOps = Find_Layer_Ops(layer);
    return Is_Ready_To_Use() && pOps != nullptr && pOps->has(*this);
}

int GXConfigurable::Get_Layer_Node_Count(E_GXCONF_LAYER layer) const {
    return Has_Layer(layer) ? Find_Layer_Ops(layer)->node_count(*this) : 0;
}

stage::Node* GXConfigurable::Get_Layer_Node(E_GXCONF_LAYER layer, int index, bool& second) const {
    second = false;
    return Has_Layer(layer) ? Find_Layer_Ops(layer)->node_at(*this, index, second) : nullptr;
}

void GXConfigurable::Set_Screen_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use() || m_pParent != nullptr) return;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    Internal_Update_Position();
}

void GXConfigurable::Set_Local_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use() || m_pParent == nullptr) return;
    m_LocalPosition = position;
    const CXPoint parent = m_pParent->Get_Screen_Position();
    m_ScreenPosition = CXPoint(parent.x + position.x, parent.y + position.y);
    Internal_Update_Position();
}

void GXConfigurable::Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) {
    if (!Is_Ready_To_Use()) return;
    m_ScreenPosition = CXPoint(parentScreenPosition.x + m_LocalPosition.x, parentScreenPosition.y + m_LocalPosition.y);
    Internal_Update_Position();
}

CXPoint GXConfigurable::Get_Window_Base_Point() const {
    const CXPoint widget = m_pParent->Get_Local_Position();
    return {widget.x + m_LocalPosition.x, widget.y + m_LocalPosition.y};
}

void GXConfigurable::Internal_Update_Position() {
    if (!Is_Ready_To_Use() || m_pParent == nullptr || !m_pParent->Is_Attached()) return;
    const CXPoint base = Get_Window_Base_Point();
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr && pOps->has(*this)) pOps->place(*this, base);
    }
}

CXPoint GXConfigurable::Place_TextStatic(CXPoint base) const {
    const STextStatic& layer = m_TextStatic;
    const CXPoint centre = Find_Center_Position_For_Child_Rect(CXRect(0.0f, 0.0f, m_Size.width, m_Size.height),
                                                               CXRect(0.0f, 0.0f, layer.size.width, layer.size.height));
    CXPoint add;
    switch (layer.placement) {
        case GXGUI_CONF_POS_OFFSET:
            add = layer.offset;
            break;
        case GXGUI_CONF_POS_CENTER_H:
            add = CXPoint(centre.x, layer.offset.y - 2.0f);
            break;
        case GXGUI_CONF_POS_CENTER_V:
            add = CXPoint(layer.offset.x, centre.y - 2.0f);
            break;
        case GXGUI_CONF_POS_CENTER:
            add = CXPoint(centre.x, centre.y - 2.0f);
            break;
    }
    return {std::trunc(std::trunc(base.x) + add.x), std::trunc(std::trunc(base.y) + add.y)};
}

void GXConfigurable::Set_Visible(bool visible) {
    m_Visible = visible;
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr && pOps->has(*this)) pOps->set_visible(*this, visible);
    }
}

void GXConfigurable::_Set_Z_Order(int z) {
    m_ZOrder = z;
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr && pOps->has(*this)) pOps->set_z(*this, z + pOps->zOffset);
    }
}

void GXConfigurable::Set_Enabled_Color(bool enabled) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr && pOps->has(*this)) pOps->set_enabled_color(*this, enabled);
    }
}

CXString GXConfigurable::Test_Get_All_Z_Data_As_StringList() const {
    CXString text;
    if (!Is_Ready_To_Use()) return text;
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps == nullptr || !pOps->has(*this)) continue;
        text += pOps->pTestName;
        text += CXString(pOps->get_z(*this));
        text += "\n";
    }
    return text;
}

bool GXConfigurable::BackgroundStatic___Create(CXSize size, GXIndexList looks, CXColor3B fill, CXColor3B outline,
                                               int outlineWidth) {
    if (!Is_Ready_To_Use() || m_BackgroundStatic.has) return false;
    GXsystemPaintedRectangle* pRect =
        rootInternal.Get_GUIHandler().Create_systemPaintedRectangle(size, looks, fill, outline, outlineWidth);
    if (pRect == nullptr) return false;
    m_BackgroundStatic.has = true;
    m_BackgroundStatic.pSPRobj = pRect;
    m_BackgroundStatic.darkened = false;
    m_Size = size;
    return true;
}

bool GXConfigurable::BackgroundStatic___Set_Color(CXColor3B fill, CXColor3B outline) {
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_STATIC)) return false;
    m_BackgroundStatic.pSPRobj->Set_FillColor(fill);
    m_BackgroundStatic.pSPRobj->Set_OutlineColor(outline);
    return true;
}

bool GXConfigurable::TextStatic___Create(CXString text, CXPoint offset, E_GXGUI_CONF_POS placement) {
    if (!Is_Ready_To_Use() || m_TextStatic.has) return false;
    GXsystemStaticLabel* pLabel = rootInternal.Get_GUIHandler().Create_systemStaticLabel(text);
    if (pLabel == nullptr) return false;
    m_TextStatic.has = true;
    m_TextStatic.pLabel = pLabel;
    m_TextStatic.offset = offset;
    m_TextStatic.placement = placement;
    m_TextStatic.size = pLabel->Get_Size();
    return true;
}

bool GXConfigurable::TextStatic___Has() const { return Has_Layer(E_GXCONF_LAYER_TEXT_STATIC); }

CXString GXConfigurable::TextStatic___Get() const {
    return TextStatic___Has() ? m_TextStatic.pLabel->Get_Text() : CXString();
}

bool GXConfigurable::TextStatic___Set_Color3B(const CXColor3B& color) {
    if (!TextStatic___Has()) return false;
    m_TextStatic.pLabel->Set_Color3B(color);
    return true;
}

CXSize GXConfigurable::TextStatic___Get_Size() const {
    return TextStatic___Has() ? m_TextStatic.size : CXSize(1.0f, 1.0f);
}

}  // namespace qv
