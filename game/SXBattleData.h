#pragma once
// The records of one attack: the forecast and its carrying out, and the experience rule's
// input and output.
#include <cstdint>

#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

// One side of a battle. The attacker's terrain, river and settlement modifiers are always 0,
// the defender's siege modifier too.
struct SXBattleSideData {
    GOID m_ID = 0;
    std::int32_t m_HealthPoints = 0;  // before the battle
    float m_Attack = 0.0f;            // experience-adjusted, as the two below
    float m_RangedAttack = 0.0f;
    float m_Defence = 0.0f;
    // Percentage modifiers.
    std::int32_t m_Terrain = 0;
    std::int32_t m_River = 0;
    std::int32_t m_HealthPointsEffect = 0;
    std::int32_t m_Settlement = 0;
    std::int32_t m_Matchup = 0;
    std::int32_t m_Siege = 0;
    CXString m_MatchupText;  // the label of the matchup that favours this side
    std::int32_t m_TotalPercent = 0;
    std::int32_t m_Damage = 0;  // hit points this side loses
};

struct SXBattleData {
    std::uint8_t m_Valid = 0;
    SXBattleSideData m_Attacker;
    SXBattleSideData m_Defender;
};

struct SXBattleDoneData {
    std::uint8_t m_AttackerKilled = 0;
    std::uint8_t m_DefenderKilled = 0;
};

// One side of the experience rule; attack and defence are carried but not used.
struct SXBattleExpSide {
    std::uint8_t m_Killed = 0;
    float m_Experiance = 0.0f;  // before the battle
    float m_Damage = 0.0f;      // suffered
    float m_ExperienceFactor = 1.0f;
    float m_Attack = 0.0f;
    float m_Defence = 0.0f;
    std::int32_t m_ExperianceGained = 0;  // output
};

struct SXBattleExpCalculation {
    std::uint8_t m_Melee = 0;
    std::uint8_t m_SettlementAssault = 0;
    SXBattleExpSide m_Attacker;
    SXBattleExpSide m_Defender;
};

}  // namespace qv
