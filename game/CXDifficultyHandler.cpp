/*
 * Keeps one object per difficulty level and fills it in two stages. Initialize gives each level
 * the common default row, then Define_Difficulty_Levels overwrites the levels that the table
 * names. Callers reach a level through a pointer into the handler's own array, so it must not
 * outlive the handler.
 */
#include "game/CXDifficultyHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXDifficultyLevel::Setup(int index) {
    if (!m_Constructed || m_Ready) return false;
    Apply(kDifficultyLevelDefaults);
    // Must follow Apply, which stores the default row's own index; the other way round, each level
    // would carry that one.
    m_Index = index;
    m_Defined = kDifficultyLevelDefaults.defined;
    m_Ready = true;
    return true;
}

bool CXDifficultyLevel::Release() {
    if (!m_Constructed) return false;
    const bool wasReady = m_Ready;
    // Only the ready flag drops; the values stay until the next Setup.
    m_Ready = false;
    return wasReady;
}

void CXDifficultyLevel::Apply(const SXDifficultyLevelRow& row) {
    m_Index = row.index;
    m_Name = row.pName;
    m_Int1 = row.firstInteger;
    m_Int2 = row.secondInteger;
    m_IncomeDisplayFactor = row.incomeDisplayFactor;
    m_AIGoldFactor = row.computerGoldFactor;
    m_AIMinimumShare = row.minimumComputerShare;
    m_HumanStartGoldFactor = row.humanStartGoldFactor;
    m_AIStartGoldFactor = row.computerStartGoldFactor;
    m_HumanBuildingGoldFactor = row.humanSettlementGoldFactor;
    m_AIBuildingGoldFactor = row.computerSettlementGoldFactor;
    m_CompensationFactor = row.compensationFactor;
    m_Factor3 = row.thirdFactor;
    m_CompletionRewardFactor = row.completionRewardFactor;
    m_Factor4 = row.fourthFactor;
    m_HumanDamageAdjustment = row.humanDamageAdjustment;
    m_AIDamageAdjustment = row.computerDamageAdjustment;
}

bool CXDifficultyHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    for (int i = 0; i < kNumDifficultyLevels; ++i) {
        if (!m_Levels[static_cast<std::size_t>(i)].Setup(i)) return false;
    }
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXDifficultyHandler::Initialize()\n\n");
    return true;
}

bool CXDifficultyHandler::Shutdown() {
    if (!m_Constructed) return false;
    const bool wasReady = m_Ready;
    if (wasReady) {
        // A level that is still ready refuses Setup, so without this the next Initialize would
        // fail.
        for (CXDifficultyLevel& level : m_Levels) level.Release();
        m_Ready = false;
        rootGame.Write_Log("Success - APP - CXDifficultyHandler::Shutdown()\n\n");
    }
    return wasReady;
}

bool CXDifficultyHandler::Is_Level_Index(int index) {
    // The cast folds both bounds into one test: -1 becomes 4294967295 and fails, as 4 does, while
    // 3 passes.
    return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(kNumDifficultyLevels);
}

CXDifficultyLevel* CXDifficultyHandler::Get_DifficultyLevel_Pointer(int index) {
    if (!Is_Ready_To_Use() || !Is_Level_Index(index)) return nullptr;
    return &m_Levels[static_cast<std::size_t>(index)];
}

const CXDifficultyLevel* CXDifficultyHandler::Get_DifficultyLevel_Pointer(int index) const {
    if (!Is_Ready_To_Use() || !Is_Level_Index(index)) return nullptr;
    return &m_Levels[static_cast<std::size_t>(index)];
}

// Needs an initialized handler; before that each pointer is null and its row is skipped silently.
// A Shutdown followed by Initialize brings the defaults back, so this must then run again.
void Define_Difficulty_Levels(CXDifficultyHandler& handler) {
    for (const SXDifficultyLevelRow& row : kDifficultyLevelTable) {
        CXDifficultyLevel* pLevel = handler.Get_DifficultyLevel_Pointer(row.index);
        if (pLevel == nullptr) continue;
        pLevel->Apply(row);
        pLevel->m_Defined = row.defined;
    }
}

}  // namespace qv
