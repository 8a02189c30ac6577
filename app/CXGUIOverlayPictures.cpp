/*
 * Turns a unit or settlement type into positioned, textured overlay items. The Find functions lead
 * from an object id to its type, the Create functions make the items once per overlay, and the
 * Place functions run on each update, combining the type's layer data with one placement row. The
 * item ids held in the small structs are the link between creating and placing. Nothing is cached
 * between updates: window position, cells and scales are read afresh each time.
 */
#include "app/CXGUIOverlayPictures.h"

#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/media/CXGUIWindowOverlayItem.h"
#include "engine/media/CXGUIWindowOverlayItemHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

// Rows are picked by E_OVERLAY_UNIT_PICTURE, so their order must match that enum. The defender's
// row uses left offsets and the left-facing frame, which turns it towards the attacker on its
// left.
constexpr std::array<SXOverlayUnitPlacement, E_OVERLAY_UNIT_PICTURE___COUNT> kOverlayUnitPlacements = {{
    {&win_S4_WDoBattle, {130.0f, 199.0f}, true, 1.4f, 1.4f, true, true},
    {&win_S4_WDoBattle, {317.0f, 199.0f}, false, 1.4f, 1.4f, false, false},
    {&win_S4_WHealUnit_EXP, {170.0f, 70.0f}, true, 1.0f, 1.0f, true, true},
    {&win_S4_WGameObjectActivationChoice, {60.0f, 50.0f}, true, 0.9f, 0.9f, true, false},
    {&win_S4_WBuildingTakeConfirm, {100.0f, 330.0f}, true, 1.2f, 1.2f, true, false},
    {&win_S4_WHealUnit_REC, {170.0f, 70.0f}, true, 1.0f, 1.0f, true, false},
}};

constexpr std::array<SXOverlaySettlementPlacement, E_OVERLAY_SETTLEMENT_PICTURE___COUNT> kOverlaySettlementPlacements = {{
    {&win_S4_WBuildingInfo, {60.0f, 154.0f}, 0.9f, true, 0.9f, 1.08f},
    {&win_S4_WBuildingRuinInfo, {60.0f, 200.0f}, 0.85f, false, 0.85f, 1.02f},
    {&win_S4_WGameObjectActivationChoice, {60.0f, 155.0f}, 0.9f, false, 0.9f, 1.08f},
    {&win_S4_WBuildingTakeConfirm, {100.0f, 100.0f}, 1.2f, false, 1.2f, 1.44f},
}};

namespace {

// The body is drawn one step above the mount, so the figure covers the animal it sits on.
// Settlement layers count up from 500, which gives the four layers 500 to 503.
constexpr int C_Z_Mount = 500;
constexpr int C_Z_Body = 501;
constexpr int C_Z_First_Layer = 500;
constexpr CXPoint C_Centre{0.5f, 0.5f};

CXGUIWindowOverlayItem* Item(CXID id) { return root.OverlayItemHandler.Get_Item_Pointer_By_ID(id); }

// Only the layer offset is multiplied by the factor, not the base. With the window at (10, 20),
// base (130, 199), offset (5, -10) and factor 1.4, the result is (147, 205).
CXPoint Placed(const GXWindow& window, CXPoint base, CXPoint offset, float factor) {
    const CXPoint p = window.Get_Screen_Position();
    return CXPoint(p.x + base.x + offset.x * factor, p.y + base.y + offset.y * factor);
}

}  // namespace

// A decrease of (0, 40, 255) gives the tint (255, 215, 0), so a decrease of zero leaves the
// mount's texture colours unchanged. The casts are needed because the subtraction is done in int.
CXColor3B Get_Overlay_Mount_Tint(const CXGameUnitType& type) {
    const CXColor3B decrease = type.m_ColorDecrease;
    return CXColor3B(static_cast<unsigned char>(255 - decrease.r), static_cast<unsigned char>(255 - decrease.g),
                     static_cast<unsigned char>(255 - decrease.b));
}

const CXGameUnit* Find_Overlay_Unit(GOID unit) { return root.GameHandler.Get_GameUnit_By_Index(unit); }

// Accepts the null that Find_Overlay_Unit may return and passes it on, so callers can chain the
// two and test only the type.
const CXGameUnitType* Find_Overlay_Unit_Type(const CXGameUnit* pUnit) {
    const CXGameObjectTypeHandler* pTypes = root.GameHandler.Get_GameObjectTypeHandler();
    return pUnit != nullptr && pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID) : nullptr;
}

const CXGameBuilding* Find_Overlay_Settlement(GOID settlement) {
    return root.GameHandler.Get_GameBuilding_By_Index(settlement);
}

const CXGameBuildingType* Find_Overlay_Settlement_Type(const CXGameBuilding* pSettlement) {
    const CXGameObjectTypeHandler* pTypes = root.GameHandler.Get_GameObjectTypeHandler();
    return pSettlement != nullptr && pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(pSettlement->m_TypeID)
                                                       : nullptr;
}

// Texture, cell and frame given here are placeholders until Place_Overlay_Unit_Picture sets the
// real ones. The mount is made from a texture and a cell, the body from a named sprite frame, and
// the placing code keeps to that difference.
void Create_Overlay_Unit_Items(SXOverlayUnitItems& items, CXID overlay, CXPoint start) {
    CXGUIWindowOverlayItemHandler& handler = root.OverlayItemHandler;
    handler.Create_OverlayItem(items.m_Mount, overlay, IDTexture_UNIT_sheet_P0, 0, start, C_Z_Mount);
    handler.Create_OverlayItem(items.m_Body, overlay, CXString(C_Overlay_Start_Frame), start, C_Z_Body);
}

void Create_Overlay_Settlement_Items(SXOverlaySettlementItems& items, CXID overlay, CXPoint start) {
    for (std::size_t i = 0; i < items.m_Layers.size(); ++i) {
        root.OverlayItemHandler.Create_OverlayItem(items.m_Layers[i], overlay, IDTexture_CITY_sheet_001, 0, start,
                                                   C_Z_First_Layer + static_cast<int>(i));
    }
}

void Place_Overlay_Unit_Picture(const SXOverlayUnitItems& items, const CXGameUnitType& type,
                                const SXOverlayUnitPlacement& placement) {
    const CGameUnitType_LayerTextureData& mount = type.m_Layers[CXGameUnitType::C_Layer_Ground];
    const CGameUnitType_LayerTextureData& body = type.m_Layers[CXGameUnitType::C_Layer_Figure];
    const GXWindow& window = *placement.m_pWindow;
    if (CXGUIWindowOverlayItem* pMount = Item(items.m_Mount)) {
        // Hidden first, because the item is reused for different types: without this, a type whose
        // mount layer is disabled would still show the mount of the one before.
        pMount->Set_Visible(false);
        if (mount.m_Enabled) {
            const CXPoint offset = placement.m_RightOffsets ? mount.m_OffsetFacingRight : mount.m_OffsetFacingLeft;
            pMount->Set_Position(Placed(window, placement.m_Base, offset, placement.m_Factor));
            pMount->Set_Texture(IDTexture_UNIT_Horse_sheet_i0);
            // Two mount pictures lie side by side in the sheet. With m_TexCell 12, the attacker's
            // row shows an archer on cell 13 and others on 12; the defender's row has the flag
            // false, so there an archer gets 12 and others 13.
            pMount->Set_Texture_Cell(mount.m_TexCell + (type.m_IsArcher == placement.m_NextMountCellForArcher ? 1 : 0));
            pMount->Set_AnchorPoint(C_Centre);
            pMount->Set_Scale(placement.m_Scale);
            pMount->Set_Color(Get_Overlay_Mount_Tint(type));
            pMount->Set_Visible(true);
        }
    }
    if (CXGUIWindowOverlayItem* pBody = Item(items.m_Body)) {
        pBody->Set_Visible(false);
        if (body.m_Enabled) {
            const CXPoint offset = placement.m_RightOffsets ? body.m_OffsetFacingRight : body.m_OffsetFacingLeft;
            pBody->Set_Position(Placed(window, placement.m_Base, offset, placement.m_Factor));
            pBody->Set_SpriteFrame(placement.m_RightFacingFrame ? type.m_FrameFacingRight : type.m_FrameFacingLeft);
            pBody->Set_AnchorPoint(C_Centre);
            pBody->Set_Scale(placement.m_Scale);
            pBody->Set_Visible(true);
        }
    }
}

void Place_Overlay_Settlement_Picture(const SXOverlaySettlementItems& items, const CXGameBuildingType& type,
                                      const SXOverlaySettlementPlacement& placement) {
    for (std::size_t i = 0; i < items.m_Layers.size(); ++i) {
        CXGUIWindowOverlayItem* pLayer = Item(items.m_Layers[i]);
        if (pLayer == nullptr) continue;
        pLayer->Set_Visible(false);
        // Item i shows layer i of the type, so a type needs at least as many layers as there are
        // items.
        const CGameBuildingType_LayerTextureData& layer = type.m_Layers[i];
        if (!layer.m_Enabled) continue;
        pLayer->Set_Position(Placed(*placement.m_pWindow, placement.m_Base, layer.m_Offset, placement.m_Factor));
        pLayer->Set_Visible(true);
        pLayer->Set_Texture(IDTexture_CITY_sheet_001);
        pLayer->Set_Texture_Cell(layer.m_TexCell);
        pLayer->Set_AnchorPoint(C_Centre);
        pLayer->Set_Scale(placement.m_ScaleByLayer ? layer.m_Scale * placement.m_Scale : placement.m_Scale);
        // Replaces the scale set just above instead of multiplying it, so the layer's own scale is
        // ignored here. In the info window a first layer of scale 1.1 would get 0.99, but with the
        // special cell it gets 1.08.
        if (i == 0 && layer.m_TexCell == C_Overlay_Special_Layer_Cell) pLayer->Set_Scale(placement.m_SpecialScale);
    }
}

// Unlike the picture functions, this leaves visibility alone, and a mark that sets no colour keeps
// the colour its item already has.
void Place_Overlay_Battle_Mark(CXID item, const GXWindow& window, const SXOverlayBattleMark& mark, int cell) {
    CXGUIWindowOverlayItem* pMark = Item(item);
    if (pMark == nullptr) return;
    const CXPoint p = window.Get_Screen_Position();
    pMark->Set_Position(CXPoint(p.x + mark.m_Offset.x, p.y + mark.m_Offset.y));
    pMark->Set_Texture_Cell(cell);
    pMark->Set_Scale(mark.m_Scale);
    if (mark.m_SetsColor) pMark->Set_Color(mark.m_Color);
}

}  // namespace qv
