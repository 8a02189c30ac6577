#pragma once
// How the window picture overlays place a unit (a mount and a body item) and a settlement (up
// to four layer items) relative to their window, one table row per picture, and where the
// battle window's marks stand.
#include <array>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class GXWindow;
class CXGameUnit;
class CXGameBuilding;
class CXGameUnitType;
class CXGameBuildingType;

struct SXOverlayUnitItems {
    CXID m_Mount = 0;
    CXID m_Body = 0;
};

struct SXOverlaySettlementItems {
    std::array<CXID, 4> m_Layers{};
};

enum E_OVERLAY_UNIT_PICTURE : int {
    E_OVERLAY_UNIT_PICTURE___BATTLE_ATTACKER = 0,
    E_OVERLAY_UNIT_PICTURE___BATTLE_DEFENDER = 1,
    E_OVERLAY_UNIT_PICTURE___HEAL = 2,
    E_OVERLAY_UNIT_PICTURE___CHOICE = 3,
    E_OVERLAY_UNIT_PICTURE___TAKE = 4,
    E_OVERLAY_UNIT_PICTURE___HEAL_REC = 5,
    E_OVERLAY_UNIT_PICTURE___COUNT = 6,
};

enum E_OVERLAY_SETTLEMENT_PICTURE : int {
    E_OVERLAY_SETTLEMENT_PICTURE___INFO = 0,
    E_OVERLAY_SETTLEMENT_PICTURE___RUIN = 1,
    E_OVERLAY_SETTLEMENT_PICTURE___CHOICE = 2,
    E_OVERLAY_SETTLEMENT_PICTURE___TAKE = 3,
    E_OVERLAY_SETTLEMENT_PICTURE___COUNT = 4,
};

// P + B + (the layer's offset of the kind) x k, at scale s.
struct SXOverlayUnitPlacement {
    GXWindow* m_pWindow;
    CXPoint m_Base;
    bool m_RightOffsets;
    float m_Factor;
    float m_Scale;
    // The mount shows the cell after its layer's own when the type's archer flag equals this.
    bool m_NextMountCellForArcher;
    bool m_RightFacingFrame;
};

// P + B + the layer's offset x k; scale = (layer's scale when m_ScaleByLayer, else 1) x m_Scale,
// and layer 1 with the cell C_Overlay_Special_Layer_Cell takes m_SpecialScale.
struct SXOverlaySettlementPlacement {
    GXWindow* m_pWindow;
    CXPoint m_Base;
    float m_Factor;
    bool m_ScaleByLayer;
    float m_Scale;
    float m_SpecialScale;
};

inline constexpr int C_Overlay_Special_Layer_Cell = 31;
inline constexpr const char* C_Overlay_Start_Frame = "tolvadin_0_a.png";

extern const std::array<SXOverlayUnitPlacement, E_OVERLAY_UNIT_PICTURE___COUNT> kOverlayUnitPlacements;
extern const std::array<SXOverlaySettlementPlacement, E_OVERLAY_SETTLEMENT_PICTURE___COUNT> kOverlaySettlementPlacements;

// The battle window's hit-point bars and experience marks, from the window's position.
struct SXOverlayBattleMark {
    CXPoint m_Offset;
    float m_Scale;
    bool m_SetsColor;
    CXColor3B m_Color;
};
inline constexpr SXOverlayBattleMark C_Mark_Attacker_HP{{87.0f, 128.0f}, 1.8f, true, {0, 255, 0}};
inline constexpr SXOverlayBattleMark C_Mark_Attacker_Exp{{89.0f, 220.0f}, 1.2f, false, {}};
inline constexpr SXOverlayBattleMark C_Mark_Defender_HP{{274.0f, 128.0f}, 1.8f, true, {255, 16, 16}};
inline constexpr SXOverlayBattleMark C_Mark_Defender_Exp{{276.0f, 220.0f}, 1.2f, false, {}};

// White minus the type's colour decrease, per channel.
CXColor3B Get_Overlay_Mount_Tint(const CXGameUnitType& type);

// Null for a missing object or type.
const CXGameUnit* Find_Overlay_Unit(GOID unit);
const CXGameUnitType* Find_Overlay_Unit_Type(const CXGameUnit* pUnit);
const CXGameBuilding* Find_Overlay_Settlement(GOID settlement);
const CXGameBuildingType* Find_Overlay_Settlement_Type(const CXGameBuilding* pSettlement);

// Items are created hidden at the start point; the first update places them.
void Create_Overlay_Unit_Items(SXOverlayUnitItems& items, CXID overlay, CXPoint start);
void Create_Overlay_Settlement_Items(SXOverlaySettlementItems& items, CXID overlay, CXPoint start);

void Place_Overlay_Unit_Picture(const SXOverlayUnitItems& items, const CXGameUnitType& type,
                                const SXOverlayUnitPlacement& placement);
void Place_Overlay_Settlement_Picture(const SXOverlaySettlementItems& items, const CXGameBuildingType& type,
                                      const SXOverlaySettlementPlacement& placement);
// Places a mark item at P + offset with its cell and scale (and colour when the mark sets one).
void Place_Overlay_Battle_Mark(CXID item, const GXWindow& window, const SXOverlayBattleMark& mark, int cell);

}  // namespace qv
