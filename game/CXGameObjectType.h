#pragma once
// Type records: what all units or all settlements of one type share. Plain values; copying a
// record copies every field, texts and picture layers included.
#include <array>
#include <cstdint>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXString.h"

namespace qv {

// Where a newly built unit of a type may stand.
enum E_TERRAIN_CLASS : std::int32_t {
    E_TERRAIN_CLASS___LAND = 0,
    E_TERRAIN_CLASS___NOT_LAND = 1,
    E_TERRAIN_CLASS___ANY = 2,
};

// One picture layer of a unit type: layer 0 the ground picture (mount or shadow), layer 1 the
// figure. For layer 0 the cell is the first of two, one per facing.
struct CGameUnitType_LayerTextureData {
    bool m_Enabled = false;
    std::int32_t m_TexCell = 0;
    CXPoint m_OffsetFacingRight;
    CXPoint m_OffsetFacingLeft;
    float m_Scale = 1.0f;
};

// One picture layer of a settlement type; layers are drawn in order, layer 0 lowest.
struct CGameBuildingType_LayerTextureData {
    bool m_Enabled = false;
    std::int32_t m_TexCell = 0;
    CXPoint m_Offset;
    float m_Scale = 1.0f;
};

class CXGameObjectTypeBase {
public:
    // Set only by the type handler's define operations; a record without it is absent.
    bool m_Defined = false;
    std::int32_t m_ID = 0;
    std::int32_t m_TerrainClass = E_TERRAIN_CLASS___LAND;
    std::int32_t m_MaxHealthPoints = 20;
    std::int32_t m_MovePoints = 8;
    std::int32_t m_TexCell_Main = 0;
    std::int32_t m_TexCell_BuildWindow = 0;  // settlement types never use it
    CXString m_Name = "-";
    CXString m_Info = "-";
    CXString m_Text3 = "-";  // carried with the record, read by nothing
    float m_Attack = 2.0f;
    float m_Defence = 2.0f;
    float m_RangedAttack = 0.0f;  // 0 or less: no ranged attack
    std::int32_t m_AttackRange = 1;
    std::int32_t m_Cost = 10;
    std::int32_t m_VisionRange = 2;
};

class CXGameUnitType : public CXGameObjectTypeBase {
public:
    static constexpr int C_Layer_Ground = 0;
    static constexpr int C_Layer_Figure = 1;
    static constexpr int C_Numof_Layers = 2;

    bool m_IsCivilian = false;
    bool m_IsArcher = false;
    bool m_IsPike = false;
    bool m_IsSword = false;
    bool m_IsAxe = false;
    bool m_IsInfantry = true;
    bool m_IsCavalry = false;
    bool m_IsHealer = false;
    bool m_IsScout = false;
    std::int32_t m_WeightClass = 0;  // 0 light, 1 medium, 2 heavy
    std::int32_t m_FullHealCost = 50;
    float m_ExperienceFactor = 1.0f;
    std::int32_t m_ScoutMovesPerTurn = 1;
    std::array<CGameUnitType_LayerTextureData, C_Numof_Layers> m_Layers{};
    CXColor3B m_ColorDecrease;
    CXString m_FrameFacingLeft;
    CXString m_FrameFacingRight;

    // Sets the layer's cell, offsets and scale and enables it; false for another layer index.
    bool Set_UnitType_LTData(int layer, std::int32_t texCell, const CXPoint& offsetFacingRight,
                             const CXPoint& offsetFacingLeft, float scale);
};

class CXGameBuildingType : public CXGameObjectTypeBase {
public:
    static constexpr int C_Numof_Layers = 4;

    std::int32_t m_BattleDefenceBonus = 1;  // percent
    bool m_IsRuin = false;
    bool m_IsUntinted = false;  // layer 0 is not darkened by the settlement's colour decrease
    float m_GoldIncome = 3.0f;
    std::int32_t m_ConquestGold = 2;
    std::int32_t m_RazeGold = 4;
    std::int32_t m_TexCell_GoldMark = 6;
    std::array<CGameBuildingType_LayerTextureData, C_Numof_Layers> m_Layers{};
};

}  // namespace qv
