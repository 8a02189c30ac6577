#pragma once
// The four difficulty levels: factors and adjustments read by income, battle, conquest gold
// and the computer opponent. The current level's index belongs to the application.
#include <array>
#include <cstdint>

#include "engine/core/CXString.h"
#include "game/SXDifficultyTable.h"

namespace qv {

class CXDifficultyLevel {
public:
    // Stores the index and the defaults.
    bool Setup(int index);
    // The ready flag it found.
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Every value of the row but the flags.
    void Apply(const SXDifficultyLevelRow& row);

    std::int32_t m_Index = 0;
    CXString m_Name;
    bool m_Defined = false;
    std::int32_t m_Int1 = 15;  // read by nothing
    std::int32_t m_Int2 = 25;  // read by nothing
    float m_IncomeDisplayFactor = 1.0f;
    float m_AIGoldFactor = 1.0f;
    float m_AIMinimumShare = 30.0f;
    float m_HumanStartGoldFactor = 1.0f;
    float m_AIStartGoldFactor = 1.0f;
    float m_HumanBuildingGoldFactor = 1.0f;  // conquest and raze gold of the human
    float m_AIBuildingGoldFactor = 1.0f;
    float m_CompensationFactor = 1.0f;
    float m_Factor3 = 0.8f;  // read by nothing
    float m_CompletionRewardFactor = 1.0f;
    float m_Factor4 = 35.0f;               // read by nothing
    float m_HumanDamageAdjustment = 0.0f;  // added to the damage the human's unit takes
    float m_AIDamageAdjustment = 0.0f;     // added to the damage the computer's unit takes

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

class CXDifficultyHandler {
public:
    CXDifficultyHandler() = default;
    CXDifficultyHandler(const CXDifficultyHandler&) = delete;
    CXDifficultyHandler& operator=(const CXDifficultyHandler&) = delete;

    // Sets up the four levels with their defaults.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Null while not ready and outside 0 to 3.
    CXDifficultyLevel* Get_DifficultyLevel_Pointer(int index);
    const CXDifficultyLevel* Get_DifficultyLevel_Pointer(int index) const;

private:
    static bool Is_Level_Index(int index);

    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<CXDifficultyLevel, kNumDifficultyLevels> m_Levels{};
};

// The shipped values; a missing level is skipped. The application's definition step forwards here.
void Define_Difficulty_Levels(CXDifficultyHandler& handler);

}  // namespace qv
