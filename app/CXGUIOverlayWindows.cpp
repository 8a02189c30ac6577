/*
 * Connects the picture overlays to their windows and to the game state. Attach_Window_Overlays
 * registers each overlay and notes its id in its window; after that, showing an overlay makes its
 * items visible and then refreshes them. A refresh looks up the current objects through ids held
 * in APP or through the active unit, and gives up before moving an item if one is missing. The
 * placing itself is left to the shared picture functions, with a table row chosen per window.
 */
#include "app/CXGUIOverlayWindows.h"

#include <array>

#include "app/CAppSys.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

// The marks share depth 500 with the mounts and stay one step below the bodies at 501.
constexpr int C_Z_Mark = 500;
constexpr CXPoint C_Choice_Start{30.0f, 30.0f};
constexpr CXPoint C_Zero_Start{0.0f, 0.0f};

CXGUIWindowOverlayItemHandler& Items() { return root.OverlayItemHandler; }

// Carries both pointers because the battle window needs the unit for its health and experience and
// the type for its picture.
struct SXUnitAndType {
    const CXGameUnit* pUnit;
    const CXGameUnitType* pType;
    bool Found() const { return pUnit != nullptr && pType != nullptr; }
};

// An unknown id gives two null pointers, and a unit whose type is missing gives only the second,
// so Found must be checked before either is used.
SXUnitAndType Find_Unit_And_Type(GOID id) {
    const CXGameUnit* pUnit = Find_Overlay_Unit(id);
    return {pUnit, Find_Overlay_Unit_Type(pUnit)};
}

const CXGameBuildingType* Find_Settlement_Type(GOID id) {
    return Find_Overlay_Settlement_Type(Find_Overlay_Settlement(id));
}

int HP_Cell(const CXGameUnit& unit) {
    return CXGObjTexInfoProvider::Get_TextureCell__Unit_HP(unit.m_HealthPoints, unit.m_MaxHealthPoints);
}

}  // namespace

FXGUIWindowOverlay_DoBattle GUIWindowOverlay_DoBattle;
FXGUIWindowOverlay_GameObjectActivationChoice GUIWindowOverlay_GameObjectActivationChoice;
FXGUIWindowOverlay_BuildingInfo GUIWindowOverlay_BuildingInfo;
FXGUIWindowOverlay_BuildingRuinInfo GUIWindowOverlay_BuildingRuinInfo;
FXGUIWindowOverlay_HealUnit_EXP GUIWindowOverlay_HealUnit_EXP;
FXGUIWindowOverlay_BuildingTakeConfirm GUIWindowOverlay_BuildingTakeConfirm;
FXGUIWindowOverlay_BuildUnit GUIWindowOverlay_BuildUnit;

// The order matters: the first call shows every item of the overlay, and the update then hides the
// layers that the current type has disabled. The other way round, those layers would reappear.
// Hiding needs no refresh, since the next showing does one.
void CXGUIOverlayWindowBase::Set_Visible(bool visible) {
    Items().Set_Visible__All_Children_Items(Get_ID(), visible);
    if (visible) Update_All_OverlayItems();
}

void CXGUIOverlayWindowBase::Set_ZOrder(int z) { Items().Set_ZOrder__All_Children_Items(Get_ID(), z); }

// The guard keeps a second call from creating another set of items over the stored ids. The ready
// flag is only read here, not set.
bool FXGUIWindowOverlay_DoBattle::Initialize() {
    if (Is_Ready_To_Use()) return false;
    const CXGObjTexInfoProvider& cells = root.ObjTexInfoProvider;
    // The struct holds references, so the loops below write the new item ids straight into the
    // members of this overlay, attacker first.
    const struct {
        SXOverlayUnitItems& items;
        CXID& hp;
        CXID& exp;
        GOID unit;
    } sides[] = {{m_Attacker, m_ID_Attacker_HP, m_ID_Attacker_Exp, APP.m_MovingUnit},
                 {m_Defender, m_ID_Defender_HP, m_ID_Defender_Exp, APP.m_Defender}};
    // Items are created in three passes, pictures, health bars and experience marks, each for both
    // sides. The positions are all zero because Update_All_OverlayItems sets the real ones.
    for (const auto& side : sides) {
        Items().Create_OverlayItem(side.items.m_Mount, Get_ID(), IDTexture_UNIT_sheet_P0,
                                   cells.Get_TextureCell__Unit_Main_By_Object(side.unit), C_Zero_Start, 500);
        Items().Create_OverlayItem(side.items.m_Body, Get_ID(), CXString(C_Overlay_Start_Frame), C_Zero_Start, 501);
    }
    for (const auto& side : sides) {
        Items().Create_OverlayItem(side.hp, Get_ID(), IDTexture_GOBJINFO_sheet_001,
                                   cells.Get_TextureCell__Unit_HP_By_Object(side.unit), C_Zero_Start, C_Z_Mark);
    }
    // Experience marks start with the cell for 0; the unit's own value is applied on the first
    // update.
    for (const auto& side : sides) {
        Items().Create_OverlayItem(side.exp, Get_ID(), IDTexture_GOBJINFO_sheet_001,
                                   CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpLevel(0), C_Zero_Start, C_Z_Mark);
    }
    return true;
}

// Both sides are looked up before anything is placed, so a missing defender cannot leave a new
// attacker standing beside the old opponent.
bool FXGUIWindowOverlay_DoBattle::Update_All_OverlayItems() {
    if (!Is_Ready_To_Use()) return false;
    const SXUnitAndType attacker = Find_Unit_And_Type(APP.m_MovingUnit);
    if (!attacker.Found()) return false;
    const SXUnitAndType defender = Find_Unit_And_Type(APP.m_Defender);
    if (!defender.Found()) return false;
    Place_Overlay_Unit_Picture(m_Attacker, *attacker.pType, kOverlayUnitPlacements[E_OVERLAY_UNIT_PICTURE___BATTLE_ATTACKER]);
    Place_Overlay_Unit_Picture(m_Defender, *defender.pType, kOverlayUnitPlacements[E_OVERLAY_UNIT_PICTURE___BATTLE_DEFENDER]);
    const GXWindow& window = win_S4_WDoBattle;
    // Health and experience come from the unit itself, not its type, so two units of one type can
    // show different marks.
    Place_Overlay_Battle_Mark(m_ID_Attacker_HP, window, C_Mark_Attacker_HP, HP_Cell(*attacker.pUnit));
    Place_Overlay_Battle_Mark(m_ID_Attacker_Exp, window, C_Mark_Attacker_Exp,
                              CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpLevel(attacker.pUnit->m_Experiance));
    Place_Overlay_Battle_Mark(m_ID_Defender_HP, window, C_Mark_Defender_HP, HP_Cell(*defender.pUnit));
    Place_Overlay_Battle_Mark(m_ID_Defender_Exp, window, C_Mark_Defender_Exp,
                              CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpLevel(defender.pUnit->m_Experiance));
    return true;
}

// The addresses of the two ids are passed, not their values. Each update reads through them and so
// shows whatever APP holds at that moment, although this object is constructed long before a
// choice is made.
FXGUIWindowOverlay_GameObjectActivationChoice::FXGUIWindowOverlay_GameObjectActivationChoice()
    : FXGUIWindowOverlay_SettlementWithUnit(C_Choice_Start, E_OVERLAY_SETTLEMENT_PICTURE___CHOICE,
                                            E_OVERLAY_UNIT_PICTURE___CHOICE, &APP.m_ActivationChoice_Building,
                                            &APP.m_ActivationChoice_Unit) {}

FXGUIWindowOverlay_BuildingTakeConfirm::FXGUIWindowOverlay_BuildingTakeConfirm()
    : FXGUIWindowOverlay_SettlementWithUnit(C_Zero_Start, E_OVERLAY_SETTLEMENT_PICTURE___TAKE,
                                            E_OVERLAY_UNIT_PICTURE___TAKE, &APP.m_TakeWindow_Building,
                                            &APP.m_TakeWindow_Unit) {}

// The settlement's four layers and the unit's two items all begin at m_Start and belong to the
// same overlay id, so they are shown, hidden and reordered as one group.
bool FXGUIWindowOverlay_SettlementWithUnit::Initialize() {
    if (Is_Ready_To_Use()) return false;
    Create_Overlay_Settlement_Items(m_Settlement, Get_ID(), m_Start);
    Create_Overlay_Unit_Items(m_Unit, Get_ID(), m_Start);
    return true;
}

// The settlement first, then the unit; either missing stops the update.
bool FXGUIWindowOverlay_SettlementWithUnit::Update_All_OverlayItems() {
    if (!Is_Ready_To_Use()) return false;
    const CXGameBuildingType* pSettlementType = Find_Settlement_Type(*m_pSettlement);
    if (pSettlementType == nullptr) return false;
    const SXUnitAndType found = Find_Unit_And_Type(*m_pUnit);
    if (!found.Found()) return false;
    // Reached only when both objects were found, so the picture changes as a whole or not at all.
    // m_SettlementPicture and m_UnitPicture must name rows with the same window, or the two parts
    // would be placed against different ones.
    Place_Overlay_Settlement_Picture(m_Settlement, *pSettlementType, kOverlaySettlementPlacements[m_SettlementPicture]);
    Place_Overlay_Unit_Picture(m_Unit, *found.pType, kOverlayUnitPlacements[m_UnitPicture]);
    return true;
}

// Called by the Initialize of the derived overlays, which differ only in what their constructors
// pass.
bool FXGUIWindowOverlay_SettlementPicture::Create_Items() {
    if (Is_Ready_To_Use()) return false;
    Create_Overlay_Settlement_Items(m_Settlement, Get_ID(), m_Start);
    return true;
}

bool FXGUIWindowOverlay_SettlementPicture::Update_All_OverlayItems() {
    if (!Is_Ready_To_Use()) return false;
    // The info and the ruin overlay read the same id; m_Picture alone decides which window and
    // scale the picture gets.
    const CXGameBuildingType* pType = Find_Settlement_Type(APP.m_BuildingInfo_GOID);
    if (pType == nullptr) return false;
    Place_Overlay_Settlement_Picture(m_Settlement, *pType, kOverlaySettlementPlacements[m_Picture]);
    return true;
}

bool FXGUIWindowOverlay_HealUnit::Create_Items() {
    if (Is_Ready_To_Use()) return false;
    Create_Overlay_Unit_Items(m_Unit, Get_ID(), C_Choice_Start);
    return true;
}

bool FXGUIWindowOverlay_HealUnit::Update_All_OverlayItems() {
    if (!Is_Ready_To_Use()) return false;
    const CXGameUnit* pUnit = root.GameHandler.Get_Active_Unit();
    // One null check is enough: without an active unit pUnit is null, and the type lookup then
    // returns null as well.
    const CXGameUnitType* pType = Find_Overlay_Unit_Type(pUnit);
    if (pType == nullptr) return false;
    Place_Overlay_Unit_Picture(m_Unit, *pType, kOverlayUnitPlacements[m_Picture]);
    return true;
}

namespace {

struct SXOverlayAttachment {
    CXGUIOverlayWindowBase& overlay;
    GXWindow& window;
};

// The single list of pairs used for both attaching and detaching, so a new overlay has to be
// entered only here, with the array size raised to match. It holds references, so the loops change
// the real windows and overlays.
std::array<SXOverlayAttachment, 7> Attachments() {
    return {{
        {GUIWindowOverlay_DoBattle, win_S4_WDoBattle},
        {GUIWindowOverlay_GameObjectActivationChoice, win_S4_WGameObjectActivationChoice},
        {GUIWindowOverlay_BuildingInfo, win_S4_WBuildingInfo},
        {GUIWindowOverlay_BuildingRuinInfo, win_S4_WBuildingRuinInfo},
        {GUIWindowOverlay_HealUnit_EXP, win_S4_WHealUnit_EXP},
        {GUIWindowOverlay_BuildingTakeConfirm, win_S4_WBuildingTakeConfirm},
        {GUIWindowOverlay_BuildUnit, win_S4_WBuildUnit},
    }};
}

}  // namespace

void Attach_Window_Overlays() {
    CXGUIWindowOverlayHandler& handler = rootInternal.Get_WindowOverlayHandler();
    for (const SXOverlayAttachment& attachment : Attachments()) {
        // A refused overlay is skipped and its window's two fields stay as they were; the
        // remaining overlays are still tried. The id is read only after a successful Add_Child.
        if (!handler.Add_Child(&attachment.overlay)) continue;
        attachment.window.m_OverlayAttached = true;
        attachment.window.m_OverlayID = attachment.overlay.Get_ID();
    }
}

// Resets every pair, including overlays that never attached, which does no harm as the values are
// then simply set to their empty state again. Items are not released here.
void Detach_Window_Overlays() {
    for (const SXOverlayAttachment& attachment : Attachments()) {
        attachment.overlay.Detach();
        attachment.window.m_OverlayAttached = false;
        attachment.window.m_OverlayID = 0;
    }
}

}  // namespace qv
