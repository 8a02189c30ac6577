/*
 * Composes one GUI element from up to six optional layers: painted background, sprite background,
 * icon, static text, external texture and text. The create calls fill a layer's record and then
 * pass through Layer_Created, which shows, attaches, orders and places it. Element-wide operations
 * walk a table of function pointers and skip absent layers. Setup has to come first, and the
 * parent must be attached to a window before nodes are placed; until then positions, visibility
 * and z are only remembered in the element. Colour looks work by saving the current colour and
 * painting it back later.
 */
#include "engine/gui/GXConfigurable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXWindow.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/gui/GXsystemStaticLabel.h"
#include "stage/compound_actions.h"
#include "stage/property_actions.h"

namespace qv {

namespace {

// The arithmetic is done in float and the result converted back to a byte, so the helper has to
// stay within 0 to 255: converting a float outside the byte's range is undefined.
CXColor3B Lowered(CXColor3B color, float amount) {
    const auto lower = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(Decrease_Min_Zero(static_cast<float>(c), amount));
    };
    return {lower(color.r), lower(color.g), lower(color.b)};
}

CXColor3B Raised(CXColor3B color, float amount) {
    const auto raise = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(Increase_Max_255(static_cast<float>(c), amount));
    };
    return {raise(color.r), raise(color.g), raise(color.b)};
}

CXColor3B Color_Of(const stage::Node& node) {
    const stage::Color3 c = node.color();
    return {c.r, c.g, c.b};
}

void Paint(stage::Node& node, CXColor3B color) { node.set_color({color.r, color.g, color.b}); }

stage::Rect To_Stage_Rect(const CXRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

// Rounds toward zero, so 3.7 becomes 3 and -3.7 becomes -3.
CXPoint Truncated(CXPoint p) { return {std::trunc(p.x), std::trunc(p.y)}; }

// Saves the colour and greys the node, or gives the saved colour back.
void Node_Enabled_Color(stage::Node& node, CXColor3B& saved, bool enabled) {
    // Calls have to alternate, starting with a disable: a second disable in a row would save the
    // greyed colour as the original, and an enable without one would paint whatever the record
    // holds.
    if (!enabled) {
        saved = Color_Of(node);
        Paint(node, Lowered(saved, GXConfigurable::C_Disabled_Decrease));
        return;
    }
    Paint(node, saved);
}

// A look on top of the current colour: on saves it, off restores it. Needs
// the element enabled and the flag in the other state.
bool Node_Look(stage::Node& node, bool enabled, bool on, bool& flag, CXColor3B& saved, bool lighten) {
    // Refusing a repeated "on" protects the saved colour, which would otherwise be overwritten by
    // the already changed one. A repeated "off" is refused because there is nothing to give back.
    if (!enabled || flag == on) return false;
    flag = on;
    if (on) {
        saved = Color_Of(node);
        Paint(node,
              lighten ? Raised(saved, GXConfigurable::C_Darken_Step) : Lowered(saved, GXConfigurable::C_Darken_Step));
    } else {
        // Gives back the colour seen when the look began, replacing a colour painted in between.
        Paint(node, saved);
    }
    return true;
}

// M is a pointer to one of the layer records, so one template serves the layers that hold an
// engine node directly.
template <auto M>
bool Node_Has(const GXConfigurable& c) {
    return (c.*M).has && (c.*M).pNode;
}

}  // namespace

// What every layer does for the element's node operations. A layer that is
// not built yet is skipped.
struct GXConfigurable::SLayerOps {
    // The rows are filled by position, so the order of these fields must match the initialisers in
    // Node_Layer_Ops and in the table.
    E_GXCONF_LAYER layer;
    const char* pTestName;
    // Added to the element's z, which keeps the layers stacked in a fixed order within one
    // element.
    int zOffset;
    // Has to be asked before the other functions, forget excepted, because they dereference the
    // layer's pointer without a check.
    bool (*has)(const GXConfigurable&);
    int (*get_z)(const GXConfigurable&);
    void (*set_z)(const GXConfigurable&, int z);
    void (*set_visible)(const GXConfigurable&, bool visible);
    void (*set_enabled_color)(GXConfigurable&, bool enabled);
    // base: the element's base point in window coordinates.
    void (*place)(const GXConfigurable&, CXPoint base);
    // Release calls this without asking has, so it must accept a layer that was not created.
    void (*forget)(GXConfigurable&);
    int (*node_count)(const GXConfigurable&);
    // second tells the two kinds of tile of a painted background apart; the other layers set it to
    // false.
    stage::Node* (*node_at)(const GXConfigurable&, int index, bool& second);
};

// The rows of the layers made of one engine node differ only in the member,
// the name, the z and the placement.
template <auto M>
constexpr GXConfigurable::SLayerOps GXConfigurable::Node_Layer_Ops(E_GXCONF_LAYER layer, const char* pName, int z,
                                                                   void (*place)(const GXConfigurable&, CXPoint)) {
    using C = GXConfigurable;
    return SLayerOps{layer,
                     pName,
                     z,
                     &Node_Has<M>,
                     [](const C& c) { return (c.*M).pNode->local_z(); },
                     [](const C& c, int zz) { (c.*M).pNode->set_local_z(zz); },
                     [](const C& c, bool v) { (c.*M).pNode->set_visible(v); },
                     [](C& c, bool enabled) { Node_Enabled_Color(*(c.*M).pNode, (c.*M).disabledColor, enabled); },
                     place,
                     [](C& c) {
                         // Nothing else takes these nodes off their parents:
                         // the GUI layer outlives the GUI handler.
                         auto& node = (c.*M).pNode;
                         // The node is detached before the record is reset, because the reset
                         // clears the pointer through which it is reached.
                         if (node && node->parent() != nullptr) node->remove_from_parent(true);
                         (c.*M) = std::remove_reference_t<decltype(c.*M)>{};
                     },
                     [](const C&) { return 1; },
                     [](const C& c, int i, bool& second) -> stage::Node* {
                         second = false;
                         return i == 0 ? (c.*M).pNode.get() : nullptr;
                     }};
}

const GXConfigurable::SLayerOps* GXConfigurable::Find_Layer_Ops(E_GXCONF_LAYER layer) {
    using C = GXConfigurable;
    // Static storage keeps the rows alive after the return, so callers may hold the pointer. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers. The
    // offsets run from 2 for the painted background to 7 for the text: an element at z 10 has them
    // at 12 and 17.
    static constexpr SLayerOps C_Layers[] = {
        {E_GXCONF_LAYER_BACKGROUND_STATIC, "m_BackgroundStatic.pSPRobj: ", 2,
         [](const C& c) { return c.m_BackgroundStatic.has && c.m_BackgroundStatic.pSPRobj != nullptr; },
         [](const C& c) { return c.m_BackgroundStatic.pSPRobj->_Get_Z_Order(); },
         [](const C& c, int z) { c.m_BackgroundStatic.pSPRobj->_Set_Z_Order(z); },
         [](const C& c, bool v) { c.m_BackgroundStatic.pSPRobj->Set_Visible(v); },
         [](C& c, bool enabled) {
             SBackgroundStatic& layer = c.m_BackgroundStatic;
             if (!enabled) {
                 // Fill and outline are saved separately, in fields of their own, so greying does
                 // not overwrite the colours that a darken has saved.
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
             // Fill tiles come first in the index order. With 9 fill tiles, indices 0 to 8 give
             // false and 9 onwards give true for the outline.
             second = i >= rect.Get_Fill_Tile_Count();
             return rect.Get_Sprite_From_Index(i);
         }},
        Node_Layer_Ops<&C::m_BackgroundSprite>(
            E_GXCONF_LAYER_BACKGROUND_SPRITE, "m_BackgroundSprite.pSprite: ", 3,
            [](const C& c, CXPoint base) { c.m_BackgroundSprite.pNode->set_position(base.x, base.y); }),
        Node_Layer_Ops<&C::m_Icon>(E_GXCONF_LAYER_ICON, "m_Icon.pSprite: ", 4,
                                   [](const C& c, CXPoint base) {
                                       // The icon is placed from the base point handed in, in
                                       // window coordinates; the external texture and the text
                                       // ignore it and start from the screen position.
                                       const CXPoint p = c.Place_Icon(base);
                                       c.m_Icon.pNode->set_position(p.x, p.y);
                                   }),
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
        Node_Layer_Ops<&C::m_SpriteExternalTexture>(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE,
                                                    "m_SpriteExternalTexture.pSprite: ", 6,
                                                    [](const C& c, CXPoint) {
                                                        const CXPoint p = c.Place_SpriteExternalTexture();
                                                        c.m_SpriteExternalTexture.pNode->set_position(p.x, p.y);
                                                    }),
        Node_Layer_Ops<&C::m_Text>(E_GXCONF_LAYER_TEXT, "m_Text.pLabel: ", 7,
                                   [](const C& c, CXPoint) {
                                       const CXPoint p = c.Place_Text();
                                       c.m_Text.pNode->set_position(p.x, p.y);
                                   }),
    };
    for (const SLayerOps& ops : C_Layers) {
        if (ops.layer == layer) return &ops;
    }
    // Reached for a value without a row. Loops over layer numbers test for this null, while
    // callers that have passed Has_Layer may use the row directly.
    return nullptr;
}

bool GXConfigurable::Setup(CXID id, CXPoint position) {
    if (!Enter_Ready()) return false;
    // The records are overwritten directly, without detaching nodes, so an element that still has
    // layers must go through Release before it is set up again.
    m_BackgroundStatic = SBackgroundStatic{};
    m_TextStatic = STextStatic{};
    m_BackgroundSprite = SBackgroundSprite{};
    m_Icon = SIcon{};
    m_SpriteExternalTexture = SSpriteExternalTexture{};
    m_Text = SText{};
    m_pParent = nullptr;
    m_Enabled = true;
    m_ID = id;
    m_Kind = E_GXNODE_KIND_CONFIGURABLE;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    // A placeholder until a background, an icon or an external texture supplies the real size.
    m_Size = CXSize(1.0f, 1.0f);
    // Works only because the parent was cleared above: Set_Screen_Position ignores elements that
    // have one. Nothing is placed yet, as placing needs an attached parent.
    Set_Screen_Position(position);
    // The element starts hidden, and layers created later copy this state, so they stay invisible
    // until the element is shown.
    Set_Visible(false);
    return true;
}

bool GXConfigurable::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Forgetting a layer made of one engine node takes the node off its parent. For the painted
    // background and the static text it only clears this element's record of the object that the
    // GUI handler created.
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr) pOps->forget(*this);
    }
    Leave_Ready();
    return true;
}

bool GXConfigurable::Has_Layer(E_GXCONF_LAYER layer) const {
    const SLayerOps* pOps = Find_Layer_Ops(layer);
    // The ready test also guards the layer calls built on this one: after Release they return
    // false, null or a default instead of touching a node.
    return Is_Ready_To_Use() && pOps != nullptr && pOps->has(*this);
}

int GXConfigurable::Get_Layer_Node_Count(E_GXCONF_LAYER layer) const {
    // A true Has_Layer implies that the row exists, so the second lookup needs no null test.
    return Has_Layer(layer) ? Find_Layer_Ops(layer)->node_count(*this) : 0;
}

stage::Node* GXConfigurable::Get_Layer_Node(E_GXCONF_LAYER layer, int index, bool& second) const {
    // Set before the test so that the caller reads a defined value even when the layer is absent
    // and null is returned.
    second = false;
    return Has_Layer(layer) ? Find_Layer_Ops(layer)->node_at(*this, index, second) : nullptr;
}

void GXConfigurable::Set_Screen_Position(const CXPoint& position) {
    // Only an element without a parent is positioned this way. With one, the screen position is
    // derived from the parent, and Set_Local_Position is the call to use.
    if (!Is_Ready_To_Use() || m_pParent != nullptr) return;
    m_ScreenPosition = position;
    m_LocalPosition = position;
    Internal_Update_Position();
}

void GXConfigurable::Set_Local_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use() || m_pParent == nullptr) return;
    m_LocalPosition = position;
    const CXPoint parent = m_pParent->Get_Screen_Position();
    // A parent at (100, 50) and a local position of (10, 5) give the screen position (110, 55).
    m_ScreenPosition = CXPoint(parent.x + position.x, parent.y + position.y);
    Internal_Update_Position();
}

void GXConfigurable::Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) {
    if (!Is_Ready_To_Use()) return;
    // The local position is kept and only the screen position recomputed, so the element moves
    // along with its parent.
    m_ScreenPosition = CXPoint(parentScreenPosition.x + m_LocalPosition.x, parentScreenPosition.y + m_LocalPosition.y);
    Internal_Update_Position();
}

CXPoint GXConfigurable::Get_Window_Base_Point() const {
    // Adds the parent's local position rather than its screen position: a widget at (30, 40) in
    // its window with an element at (5, 0) gives (35, 40). The parent is not tested here, so
    // callers have to make sure there is one.
    const CXPoint widget = m_pParent->Get_Local_Position();
    return {widget.x + m_LocalPosition.x, widget.y + m_LocalPosition.y};
}

void GXConfigurable::Internal_Update_Position() {
    // Before the parent is attached the call leaves the nodes where they are; the position fields
    // already hold the new values for a later update.
    if (!Is_Ready_To_Use() || m_pParent == nullptr || !m_pParent->Is_Attached()) return;
    const CXPoint base = Get_Window_Base_Point();
    for (int i = 0; i < E_GXCONF_LAYER_COUNT; ++i) {
        const SLayerOps* pOps = Find_Layer_Ops(static_cast<E_GXCONF_LAYER>(i));
        if (pOps != nullptr && pOps->has(*this)) pOps->place(*this, base);
    }
}

CXPoint GXConfigurable::Centre_Of(CXSize element) const {
    // Both rectangles start at zero, so the result is an offset inside the element, to be added to
    // a start point, and not a position of its own.
    return Find_Center_Position_For_Child_Rect(CXRect(0.0f, 0.0f, m_Size.width, m_Size.height),
                                               CXRect(0.0f, 0.0f, element.width, element.height));
}

namespace {

// What a placement adds to the start point; lift lowers centred texts.
CXPoint Placement_Add(E_GXGUI_CONF_POS placement, CXPoint offset, CXPoint centre, float lift) {
    // With centre (40, 10), offset (6, 3) and lift 2, CENTER_V gives (6, 8), CENTER_H gives (40,
    // 1), CENTER gives (40, 8) and OFFSET gives (6, 3), since it ignores the lift.
    switch (placement) {
        case GXGUI_CONF_POS_OFFSET:
            return offset;
        case GXGUI_CONF_POS_CENTER_H:
            return {centre.x, offset.y - lift};
        case GXGUI_CONF_POS_CENTER_V:
            return {offset.x, centre.y - lift};
        case GXGUI_CONF_POS_CENTER:
            return {centre.x, centre.y - lift};
    }
    return {};
}

CXPoint Add_Truncated(CXPoint start, CXPoint add) { return {std::trunc(start.x + add.x), std::trunc(start.y + add.y)}; }

}  // namespace

// The sheet's glyphs sit 2 pixels high in their cells, hence the lift.
CXPoint GXConfigurable::Place_TextStatic(CXPoint base) const {
    const STextStatic& layer = m_TextStatic;
    // The centre is computed anew at each placement, so a centred text follows a later change of
    // the element's size.
    return Add_Truncated(Truncated(base), Placement_Add(layer.placement, layer.offset, Centre_Of(layer.size), 2.0f));
}

// The offset was resolved when the icon was created, so no centring happens here. The base is not
// truncated on its own: 10.6 + 5.6 gives 16, where truncating the base first, as the texts do,
// would give 15.
CXPoint GXConfigurable::Place_Icon(CXPoint base) const { return Add_Truncated(base, m_Icon.offset); }

CXPoint GXConfigurable::Place_SpriteExternalTexture() const {
    return Add_Truncated(Truncated(m_ScreenPosition), m_SpriteExternalTexture.offset);
}

CXPoint GXConfigurable::Place_Text() const {
    const SText& layer = m_Text;
    // Same scheme as the static text, but from the screen position and with no lift.
    return Add_Truncated(Truncated(m_ScreenPosition),
                         Placement_Add(layer.placement, layer.offset, Centre_Of(layer.size), 0.0f));
}

void GXConfigurable::Set_Visible(bool visible) {
    // Remembered for layers created later, which read it in Layer_Created.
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
        // Each layer keeps its distance from the element: at z 10 the icon goes to 14 and the
        // static text to 15.
        if (pOps != nullptr && pOps->has(*this)) pOps->set_z(*this, z + pOps->zOffset);
    }
}

// Changes colours only and leaves m_Enabled as it is. The rule of alternating calls, disable
// first, applies here for the whole element, because each layer saves its colour on a disable.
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
        // Reads the z from the layer's own object, not from m_ZOrder, so the text shows what was
        // really applied. An icon in an element at z 10 yields "m_Icon.pSprite: 14".
        text += CXString(pOps->get_z(*this));
        text += "\n";
    }
    return text;
}

bool GXConfigurable::BackgroundStatic___Create(CXSize size, GXIndexList looks, CXColor3B fill, CXColor3B outline,
                                               int outlineWidth) {
    // A layer is created once; a second call returns false and leaves the first one in place.
    if (!Is_Ready_To_Use() || m_BackgroundStatic.has) return false;
    GXsystemPaintedRectangle* pRect =
        rootInternal.Get_GUIHandler().Create_systemPaintedRectangle(size, looks, fill, outline, outlineWidth);
    if (pRect == nullptr) return false;
    m_BackgroundStatic.has = true;
    m_BackgroundStatic.pSPRobj = pRect;
    m_BackgroundStatic.darkened = false;
    // The size has to be set before Layer_Created, which may re-place the layers and centres texts
    // within this size.
    m_Size = size;
    return Layer_Created(E_GXCONF_LAYER_BACKGROUND_STATIC);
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
    // Needed for centring, so it is stored before Layer_Created places the label. The element's
    // own size is not changed by a text.
    m_TextStatic.size = pLabel->Get_Size();
    return Layer_Created(E_GXCONF_LAYER_TEXT_STATIC);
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

// A new layer shows only when its element does. Made after its widget
// joined a window, it goes where the window put the others, with the
// element's z, and the layers are re-placed for the element's new size.
bool GXConfigurable::Layer_Created(E_GXCONF_LAYER layer) {
    const SLayerOps* pOps = Find_Layer_Ops(layer);
    pOps->set_visible(*this, m_Visible);
    // Without an attached parent the layer is complete as a record, and this counts as success;
    // window, z and position are left for later.
    if (m_pParent == nullptr || !m_pParent->Is_Attached()) return true;
    rootInternal.Get_GUIHandler().Add_Layer_To_Window(m_pParent->Get_Parent_Window(), *this, layer);
    // The z is applied to the new layer alone, whereas the next call places the other layers again
    // too, because the new one may have changed the element's size.
    pOps->set_z(*this, m_ZOrder + pOps->zOffset);
    Internal_Update_Position();
    return true;
}

bool GXConfigurable::Has_Any_Background() const {
    return Has_Layer(E_GXCONF_LAYER_BACKGROUND_STATIC) || Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE);
}

bool GXConfigurable::BackgroundStatic___Set_State_Darken() {
    SBackgroundStatic& layer = m_BackgroundStatic;
    // Refused while disabled or already darkened, so the saved pair stays the colours from before
    // the look.
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_STATIC) || !m_Enabled || layer.darkened) return false;
    layer.darkened = true;
    layer.darkFill = layer.pSPRobj->Get_FillColor();
    layer.darkOutline = layer.pSPRobj->Get_OutlineColor();
    layer.pSPRobj->Set_FillColor(Lowered(layer.darkFill, C_Darken_Step));
    layer.pSPRobj->Set_OutlineColor(Lowered(layer.darkOutline, C_Darken_Step));
    return true;
}

bool GXConfigurable::BackgroundStatic___Reset_State_Darken() {
    SBackgroundStatic& layer = m_BackgroundStatic;
    // A disabled element keeps its darkened look: the reset is refused until the element is
    // enabled again.
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_STATIC) || !m_Enabled || !layer.darkened) return false;
    layer.darkened = false;
    layer.pSPRobj->Set_FillColor(layer.darkFill);
    layer.pSPRobj->Set_OutlineColor(layer.darkOutline);
    return true;
}

namespace {

// A sprite of a sheet cell, anchored at its lower left corner.
stage::Sprite* New_Sheet_Sprite(int cell) {
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    stage::Texture* pSheet = gui.Get_Sheet_Texture();
    // Without a sheet texture there is no sprite, and the calling create function returns false
    // with its record untouched.
    if (pSheet == nullptr) return nullptr;
    stage::Sprite* pSprite = stage::Sprite::create(pSheet, To_Stage_Rect(gui.Get_Sheet_Cell(cell)));
    if (pSprite != nullptr) pSprite->set_anchor({0.0f, 0.0f});
    return pSprite;
}

// The content size leaves the node's scale out, which is why Text___Set_Scale multiplies by the
// scale itself.
CXSize Size_Of(const stage::Node& node) { return {node.content_size().width, node.content_size().height}; }

}  // namespace

bool GXConfigurable::BackgroundSprite___Create(GXIndexList looks) {
    if (!Is_Ready_To_Use() || m_BackgroundSprite.has) return false;
    // Only the first index is used; further cells in the list are left to the caller.
    stage::Sprite* pSprite = New_Sheet_Sprite(looks.index[0]);
    if (pSprite == nullptr) return false;
    m_BackgroundSprite = SBackgroundSprite{};
    m_BackgroundSprite.has = true;
    m_BackgroundSprite.pNode = pSprite;
    m_Size = Size_Of(*pSprite);
    return Layer_Created(E_GXCONF_LAYER_BACKGROUND_SPRITE);
}

bool GXConfigurable::BackgroundSprite___Set_TextureRect(const CXRect& rect) {
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE)) return false;
    m_BackgroundSprite.pNode->set_texture_rect(To_Stage_Rect(rect));
    return true;
}

bool GXConfigurable::BackgroundSprite___Set_State_Darken() {
    SBackgroundSprite& l = m_BackgroundSprite;
    // The order of the && matters: the node is dereferenced only after Has_Layer has confirmed it.
    return Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE) &&
           Node_Look(*l.pNode, m_Enabled, true, l.darkened, l.darkColor, false);
}

bool GXConfigurable::BackgroundSprite___Reset_State_Darken() {
    SBackgroundSprite& l = m_BackgroundSprite;
    // The last argument has no influence here, since an "off" just paints the saved colour.
    return Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE) &&
           Node_Look(*l.pNode, m_Enabled, false, l.darkened, l.darkColor, false);
}

bool GXConfigurable::BackgroundSprite___Set_State_Lighten() {
    SBackgroundSprite& l = m_BackgroundSprite;
    // Lightening has its own flag and saved colour, separate from darkening. When both are on,
    // they have to be ended in reverse order to arrive back at the original colour.
    return Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE) &&
           Node_Look(*l.pNode, m_Enabled, true, l.lightened, l.lightColor, true);
}

bool GXConfigurable::BackgroundSprite___Reset_State_Lighten() {
    SBackgroundSprite& l = m_BackgroundSprite;
    return Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE) &&
           Node_Look(*l.pNode, m_Enabled, false, l.lightened, l.lightColor, true);
}

bool GXConfigurable::BackgroundSprite___Set_Scale(float scale) {
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE)) return false;
    m_BackgroundSprite.pNode->set_scale(scale);
    m_Size = CXSize(m_Size.width * scale, m_Size.height * scale);
    return true;
}

bool GXConfigurable::BackgroundSprite___Set_Visible(bool visible) {
    if (!Has_Layer(E_GXCONF_LAYER_BACKGROUND_SPRITE)) return false;
    // Affects this layer alone and is not remembered; the next Set_Visible on the element
    // overrides it.
    m_BackgroundSprite.pNode->set_visible(visible);
    return true;
}

bool GXConfigurable::Icon___Create(CXPoint offset, GXIndexList looks, E_GXGUI_CONF_POS placement) {
    if (!Is_Ready_To_Use() || m_Icon.has) return false;
    stage::Sprite* pSprite = New_Sheet_Sprite(looks.index[0]);
    if (pSprite == nullptr) return false;
    pSprite->set_scale(1.0f);
    const CXSize cell = Size_Of(*pSprite);
    // A background decides the element's size; without one the icon's cell does. This has to
    // precede the centring below, which measures against the current size.
    if (!Has_Any_Background()) m_Size = cell;
    const CXPoint centre = Centre_Of(cell);
    // Saved across the reset of the record, so a placement outside the four cases keeps the
    // earlier offset.
    const CXPoint before = m_Icon.offset;
    m_Icon = SIcon{};
    m_Icon.offset = before;
    switch (placement) {
        case GXGUI_CONF_POS_OFFSET:
            m_Icon.offset = offset;
            break;
        case GXGUI_CONF_POS_CENTER:
            m_Icon.offset = centre;
            break;
        case GXGUI_CONF_POS_CENTER_V:
            // Across, the given offset counts; only the height is centred. The next case is the
            // mirror image.
            m_Icon.offset = CXPoint(offset.x, centre.y);
            break;
        case GXGUI_CONF_POS_CENTER_H:
            m_Icon.offset = CXPoint(centre.x, offset.y);
            break;
    }
    m_Icon.has = true;
    m_Icon.pNode = pSprite;
    m_Icon.scale = pSprite->scale();
    return Layer_Created(E_GXCONF_LAYER_ICON);
}

bool GXConfigurable::Icon___Set_Color3B(const CXColor3B& color) {
    if (!Has_Layer(E_GXCONF_LAYER_ICON)) return false;
    Paint(*m_Icon.pNode, color);
    // The new colour ends a darkened look, so a later reset returns false instead of painting the
    // old saved colour over this one.
    m_Icon.darkened = false;
    return true;
}

bool GXConfigurable::Icon___Set_State_Darken() {
    return Has_Layer(E_GXCONF_LAYER_ICON) &&
           Node_Look(*m_Icon.pNode, m_Enabled, true, m_Icon.darkened, m_Icon.darkColor, false);
}

bool GXConfigurable::Icon___Reset_State_Darken() {
    return Has_Layer(E_GXCONF_LAYER_ICON) &&
           Node_Look(*m_Icon.pNode, m_Enabled, false, m_Icon.darkened, m_Icon.darkColor, false);
}

bool GXConfigurable::Icon___Set_TextureRect(const CXRect& rect) {
    if (!Has_Layer(E_GXCONF_LAYER_ICON)) return false;
    // Only the visible cell changes; the element's size and the icon's offset stay as they were at
    // creation.
    m_Icon.pNode->set_texture_rect(To_Stage_Rect(rect));
    return true;
}

bool GXConfigurable::Icon___Set_Scale(float scale) {
    if (!Has_Layer(E_GXCONF_LAYER_ICON) || scale <= 0.0f) return false;
    // Kept beside the node's own scale so that Restore_Layer can bring it back after an action has
    // changed the node.
    m_Icon.scale = scale;
    m_Icon.pNode->set_scale(scale);
    return true;
}

bool GXConfigurable::Icon___Restore_Data_After_Action() { return Restore_Layer(E_GXCONF_LAYER_ICON); }

bool GXConfigurable::SpriteExternalTexture___Create(CXPoint offset, CXID texture, GXIndexList looks) {
    if (!Is_Ready_To_Use() || m_SpriteExternalTexture.has) return false;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    stage::Texture* pTexture = textures.Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    stage::Sprite* pSprite =
        looks.count == 1
            ? stage::Sprite::create(pTexture,
                                    To_Stage_Rect(textures.Get_Rect_From_Texture_RectList(texture, looks.index[0])))
            : stage::Sprite::create(pTexture);
    if (pSprite == nullptr) return false;
    pSprite->set_scale(1.0f);
    pSprite->set_anchor({0.0f, 0.0f});
    m_SpriteExternalTexture = SSpriteExternalTexture{};
    m_SpriteExternalTexture.has = true;
    m_SpriteExternalTexture.pNode = pSprite;
    m_SpriteExternalTexture.offset = offset;
    m_SpriteExternalTexture.scale = pSprite->scale();
    // Taken over even when a background exists, unlike with the icon, so the layer created last
    // determines the size.
    m_Size = Size_Of(*pSprite);
    return Layer_Created(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE);
}

bool GXConfigurable::SpriteExternalTexture___Set_TextureRect(const CXRect& rect) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    m_SpriteExternalTexture.pNode->set_texture_rect(To_Stage_Rect(rect));
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Anchorpoint(const CXPoint& anchor) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    m_SpriteExternalTexture.pNode->set_anchor({anchor.x, anchor.y});
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Rotation(float degrees) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    m_SpriteExternalTexture.pNode->set_rotation(degrees);
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Color3B(const CXColor3B& color) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    Paint(*m_SpriteExternalTexture.pNode, color);
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Visible(bool visible) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    m_SpriteExternalTexture.pNode->set_visible(visible);
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_State_Darken() {
    SSpriteExternalTexture& l = m_SpriteExternalTexture;
    return Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE) &&
           Node_Look(*l.pNode, m_Enabled, true, l.darkened, l.darkColor, false);
}

bool GXConfigurable::SpriteExternalTexture___Reset_State_Darken() {
    SSpriteExternalTexture& l = m_SpriteExternalTexture;
    return Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE) &&
           Node_Look(*l.pNode, m_Enabled, false, l.darkened, l.darkColor, false);
}

bool GXConfigurable::SpriteExternalTexture___Set_Scale(float scale) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    m_Size = CXSize(m_Size.width * scale, m_Size.height * scale);
    m_SpriteExternalTexture.scale = scale;
    m_SpriteExternalTexture.pNode->set_scale(scale);
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Opacity(float opacity) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    // Clamping comes before the conversion, which could not represent values outside a byte. An
    // opacity of 0.5 gives 127.5 and is stored as 127; 3.0 is held at 255.
    const float held = std::clamp(opacity, 0.0f, 1.0f);
    m_SpriteExternalTexture.pNode->set_opacity(static_cast<std::uint8_t>(held * 255.0f));
    return true;
}

bool GXConfigurable::SpriteExternalTexture___Set_Texture(CXID texture) {
    if (!Has_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE)) return false;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    // An unknown texture leaves the current one showing. The element's size is not adapted to the
    // new texture.
    if (pTexture == nullptr) return false;
    return m_SpriteExternalTexture.pNode->set_texture(pTexture);
}

bool GXConfigurable::SpriteExternalTexture___Restore_Data_After_Action() {
    return Restore_Layer(E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE);
}

bool GXConfigurable::Text___Create(CXString text, CXID font, CXPoint offset, E_GXGUI_CONF_POS placement, float width,
                                   E_GXTEXT_ALIGN align) {
    if (!Is_Ready_To_Use() || m_Text.has) return false;
    const CXFont* pFont = rootInternal.Get_FontHandler().Get_Font_Pointer(font);
    if (pFont == nullptr) return false;
    // A width of zero or less means no wrapping: the label gets width 0 and left alignment, and
    // the requested alignment is not used. A width of 120.8 wraps at 120.
    const bool wraps = width > 0.0f;
    stage::Label* pLabel =
        stage::Label::create(pFont->Get_File_Name().Get_Std_String(), text.Get_Std_String(),
                             wraps ? align : stage::TextAlign::Left, wraps ? std::trunc(width) : 0.0f);
    if (pLabel == nullptr) return false;
    pLabel->set_anchor({0.0f, 0.0f});
    pLabel->set_scale(1.0f);
    m_Text = SText{};
    m_Text.has = true;
    m_Text.pNode = pLabel;
    m_Text.fontID = font;
    m_Text.offset = offset;
    m_Text.placement = placement;
    m_Text.size = Size_Of(*pLabel);
    m_Text.scale = pLabel->scale();
    return Layer_Created(E_GXCONF_LAYER_TEXT);
}

bool GXConfigurable::Text___Has() const { return Has_Layer(E_GXCONF_LAYER_TEXT); }

bool GXConfigurable::Text___Set(CXString text) {
    if (!Text___Has()) return false;
    m_Text.pNode->set_string(text.Get_Std_String());
    // A new string changes the label's size, so it is read again before the update below; a
    // centred text would otherwise be placed by the old size.
    m_Text.size = Size_Of(*m_Text.pNode);
    Internal_Update_Position();
    return true;
}

CXString GXConfigurable::Text___Get() const {
    return Text___Has() ? CXString(m_Text.pNode->string().c_str()) : CXString();
}

bool GXConfigurable::Text___Set_Anchorpoint(const CXPoint& anchor) {
    if (!Text___Has()) return false;
    m_Text.pNode->set_anchor({anchor.x, anchor.y});
    return true;
}

bool GXConfigurable::Text___Set_Alignment(E_GXTEXT_ALIGN align) {
    if (!Text___Has()) return false;
    m_Text.pNode->set_alignment(align);
    return true;
}

bool GXConfigurable::Text___Set_Color3B(const CXColor3B& color) {
    if (!Text___Has()) return false;
    Paint(*m_Text.pNode, color);
    return true;
}

CXSize GXConfigurable::Text___Get_Size() const { return Text___Has() ? m_Text.size : CXSize(1.0f, 1.0f); }

bool GXConfigurable::Text___Set_Scale(float scale) {
    if (!Text___Has() || scale <= 0.0f) return false;
    m_Text.scale = scale;
    m_Text.pNode->set_scale(scale);
    const CXSize content = Size_Of(*m_Text.pNode);
    // A content size of 80 by 20 at scale 1.5 is stored as 120 by 30, the area the centring then
    // works with.
    m_Text.size = CXSize(content.width * scale, content.height * scale);
    return true;
}

bool GXConfigurable::Text___Restore_Data_After_Action() { return Restore_Layer(E_GXCONF_LAYER_TEXT); }

stage::Node* GXConfigurable::Get_Action_Node(E_GXCONF_LAYER layer) const {
    if (!Has_Layer(layer)) return nullptr;
    // Only these three layers can be animated; for the others the null makes both Run_Node_Action
    // and Restore_Layer return false.
    switch (layer) {
        case E_GXCONF_LAYER_ICON:
            return m_Icon.pNode.get();
        case E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE:
            return m_SpriteExternalTexture.pNode.get();
        case E_GXCONF_LAYER_TEXT:
            return m_Text.pNode.get();
        default:
            return nullptr;
    }
}

bool GXConfigurable::Restore_Layer(E_GXCONF_LAYER layer) {
    stage::Node* pNode = Get_Action_Node(layer);
    if (pNode == nullptr) return false;
    // The last branch can only be the text, because Get_Action_Node returned null for the layers
    // not named here.
    const float scale = layer == E_GXCONF_LAYER_ICON                      ? m_Icon.scale
                        : layer == E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE ? m_SpriteExternalTexture.scale
                                                                          : m_Text.scale;
    pNode->set_scale(scale);
    // The test also protects Get_Window_Base_Point, which needs a parent. Without an attached one,
    // only the scale is restored.
    if (m_pParent != nullptr && m_pParent->Is_Attached()) {
        Find_Layer_Ops(layer)->place(*this, Get_Window_Base_Point());
    }
    return true;
}

bool GXConfigurable::Run_Node_Action(E_GXCONF_LAYER layer, const GXNodeAction& action) {
    stage::Node* pNode = Get_Action_Node(layer);
    if (pNode == nullptr || action.duration < 0.0f) return false;
    // Stopping and restoring come before anything is read from the node. Started in the middle of
    // an earlier action, the new one would otherwise take a half-way scale or position as its
    // resting state.
    pNode->stop_all_actions();
    Restore_Layer(layer);
    // A count of zero or less thus serves to stop an action and put the layer back.
    if (action.repeatCount <= 0) return true;
    // A repeat count of 5 is cut to 3 rounds. Each round has two steps of the given duration, so
    // at 0.2 seconds a scale action lasts 1.2 seconds.
    const int rounds = std::min(action.repeatCount, 3);
    const double duration = action.duration;
    stage::ActionList steps;
    if (action.kind == GXNODEACTION_SCALE) {
        // Read after the restore, so it is the stored scale, to which each round returns.
        const float rest = pNode->scale();
        for (int i = 0; i < rounds; ++i) {
            steps.push_back(stage::ScaleTo::create(duration, action.amount));
            steps.push_back(stage::ScaleTo::create(duration, rest));
        }
    } else if (action.kind == GXNODEACTION_MOVE_X || action.kind == GXNODEACTION_MOVE_Y) {
        const stage::Vec2 move =
            action.kind == GXNODEACTION_MOVE_X ? stage::Vec2{action.amount, 0.0f} : stage::Vec2{0.0f, action.amount};
        for (int i = 0; i < rounds; ++i) {
            steps.push_back(stage::MoveBy::create(duration, move));
            // The exact opposite of the step before, so a round ends where it began.
            steps.push_back(stage::MoveBy::create(duration, {-move.x, -move.y}));
        }
        // The position is read now, before the sequence starts, so the final step ends exactly
        // there even if the relative moves added up small errors. It adds one more duration: three
        // rounds at 0.2 seconds take 1.4 seconds.
        steps.push_back(stage::MoveTo::create(duration, pNode->position()));
    } else {
        // Another kind starts nothing, but the earlier action has been stopped and the layer
        // restored, which counts as success.
        return true;
    }
    return pNode->run_action(stage::Sequence::create(std::move(steps))) != nullptr;
}

}  // namespace qv
