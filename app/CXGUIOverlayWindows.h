#pragma once
// The window picture overlays: one object per gameplay window that shows units or
// settlements the widget toolkit cannot compose. Each owns a fixed set of items of the overlay
// item handler, draws them from the game state whenever its window is shown and follows the
// window's visibility and z-order. They draw only.
#include "app/CXGUIOverlayPictures.h"
#include "engine/media/CXGUIWindowOverlay.h"

namespace qv {

// Showing and ordering are the same for every overlay: all items of its id.
class CXGUIOverlayWindowBase : public CXGUIWindowOverlay {
public:
    void Set_Visible(bool visible) override;
    void Set_ZOrder(int z) override;
    // Forgets the attachment once the item handler has released every item, so that a new
    // start-up attaches the overlay again.
    void Detach() {
        m_Ready = false;
        m_ID = 0;
    }
};

class FXGUIWindowOverlay_DoBattle : public CXGUIOverlayWindowBase {
public:
    bool Initialize() override;
    bool Update_All_OverlayItems() override;

    SXOverlayUnitItems m_Attacker;
    SXOverlayUnitItems m_Defender;
    CXID m_ID_Attacker_HP = 0;
    CXID m_ID_Defender_HP = 0;
    CXID m_ID_Attacker_Exp = 0;
    CXID m_ID_Defender_Exp = 0;
};

// A settlement with a unit on it: the choice and the take window differ in their start point,
// their placement rows and the objects of the application they show.
class FXGUIWindowOverlay_SettlementWithUnit : public CXGUIOverlayWindowBase {
public:
    bool Initialize() override;
    bool Update_All_OverlayItems() override;

    SXOverlaySettlementItems m_Settlement;
    SXOverlayUnitItems m_Unit;

protected:
    FXGUIWindowOverlay_SettlementWithUnit(CXPoint start, E_OVERLAY_SETTLEMENT_PICTURE settlementPicture,
                                          E_OVERLAY_UNIT_PICTURE unitPicture, const GOID* pSettlement, const GOID* pUnit)
        : m_Start(start),
          m_SettlementPicture(settlementPicture),
          m_UnitPicture(unitPicture),
          m_pSettlement(pSettlement),
          m_pUnit(pUnit) {}

private:
    CXPoint m_Start;
    E_OVERLAY_SETTLEMENT_PICTURE m_SettlementPicture;
    E_OVERLAY_UNIT_PICTURE m_UnitPicture;
    const GOID* m_pSettlement;
    const GOID* m_pUnit;
};

class FXGUIWindowOverlay_GameObjectActivationChoice : public FXGUIWindowOverlay_SettlementWithUnit {
public:
    FXGUIWindowOverlay_GameObjectActivationChoice();
};

// The info and the ruin window differ only in their start point and their placement row.
class FXGUIWindowOverlay_SettlementPicture : public CXGUIOverlayWindowBase {
public:
    bool Update_All_OverlayItems() override;

    SXOverlaySettlementItems m_Settlement;

protected:
    FXGUIWindowOverlay_SettlementPicture(E_OVERLAY_SETTLEMENT_PICTURE picture, CXPoint start)
        : m_Picture(picture), m_Start(start) {}
    bool Create_Items();

private:
    E_OVERLAY_SETTLEMENT_PICTURE m_Picture;
    CXPoint m_Start;
};

class FXGUIWindowOverlay_BuildingInfo : public FXGUIWindowOverlay_SettlementPicture {
public:
    FXGUIWindowOverlay_BuildingInfo() : FXGUIWindowOverlay_SettlementPicture(E_OVERLAY_SETTLEMENT_PICTURE___INFO, {}) {}
    bool Initialize() override { return Create_Items(); }
};

class FXGUIWindowOverlay_BuildingRuinInfo : public FXGUIWindowOverlay_SettlementPicture {
public:
    FXGUIWindowOverlay_BuildingRuinInfo()
        : FXGUIWindowOverlay_SettlementPicture(E_OVERLAY_SETTLEMENT_PICTURE___RUIN, {30.0f, 30.0f}) {}
    bool Initialize() override { return Create_Items(); }
};

// The game handler's active unit; the two heal windows differ in their window and body frame.
class FXGUIWindowOverlay_HealUnit : public CXGUIOverlayWindowBase {
public:
    bool Update_All_OverlayItems() override;

    SXOverlayUnitItems m_Unit;

protected:
    explicit FXGUIWindowOverlay_HealUnit(E_OVERLAY_UNIT_PICTURE picture) : m_Picture(picture) {}
    bool Create_Items();

private:
    E_OVERLAY_UNIT_PICTURE m_Picture;
};

class FXGUIWindowOverlay_HealUnit_EXP : public FXGUIWindowOverlay_HealUnit {
public:
    FXGUIWindowOverlay_HealUnit_EXP() : FXGUIWindowOverlay_HealUnit(E_OVERLAY_UNIT_PICTURE___HEAL) {}
    bool Initialize() override { return Create_Items(); }
};

// For win_S4_WHealUnit_REC; no object of it exists, so that window has no overlay.
class FXGUIWindowOverlay_HealUnit_REC : public FXGUIWindowOverlay_HealUnit {
public:
    FXGUIWindowOverlay_HealUnit_REC() : FXGUIWindowOverlay_HealUnit(E_OVERLAY_UNIT_PICTURE___HEAL_REC) {}
    bool Initialize() override { return Create_Items(); }
};

class FXGUIWindowOverlay_BuildingTakeConfirm : public FXGUIWindowOverlay_SettlementWithUnit {
public:
    FXGUIWindowOverlay_BuildingTakeConfirm();
};

// Draws nothing.
class FXGUIWindowOverlay_BuildUnit : public CXGUIOverlayWindowBase {
public:
    bool Initialize() override { return !Is_Ready_To_Use(); }
    bool Update_All_OverlayItems() override { return true; }
};

extern FXGUIWindowOverlay_DoBattle GUIWindowOverlay_DoBattle;
extern FXGUIWindowOverlay_GameObjectActivationChoice GUIWindowOverlay_GameObjectActivationChoice;
extern FXGUIWindowOverlay_BuildingInfo GUIWindowOverlay_BuildingInfo;
extern FXGUIWindowOverlay_BuildingRuinInfo GUIWindowOverlay_BuildingRuinInfo;
extern FXGUIWindowOverlay_HealUnit_EXP GUIWindowOverlay_HealUnit_EXP;
extern FXGUIWindowOverlay_BuildingTakeConfirm GUIWindowOverlay_BuildingTakeConfirm;
extern FXGUIWindowOverlay_BuildUnit GUIWindowOverlay_BuildUnit;

// Attaches the seven overlays in their order and records each one that attached in its window.
void Attach_Window_Overlays();
void Detach_Window_Overlays();

}  // namespace qv
