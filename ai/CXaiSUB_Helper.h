#pragma once
// The computer players' gold help and front ranking: the human's lead over his enemies turned
// into war and weakness compensation, the flat gold for a lost province, and the rank points
// that order a computer player's provinces. Every value is computed from the game state.
#include <cstdint>

#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXList.h"
#include "game/CGoldIncomeData.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiAppHooks;
class CXDifficultyHandler;
class CXGameHandler;

using E_GZ_RANKPOINT_TYPE = std::int32_t;

// The human's totals against those of every player at war with him.
struct SXaiHumanLead {
    int m_HumanGold = 0;
    int m_EnemiesGold = 0;
    int m_HumanUnitWorth = 0;
    int m_EnemiesUnitWorth = 0;
    int Human_Total() const { return m_HumanGold + m_HumanUnitWorth; }
    int Enemies_Total() const { return m_EnemiesGold + m_EnemiesUnitWorth; }
    int Lead() const { return Human_Total() - Enemies_Total(); }
};

class CXaiSUB_Helper : public CXaiSUB_Module {
public:
    static constexpr int C_GameZone_Lost_Gold = 20;

    CXaiSUB_Helper() : CXaiSUB_Module("CXaiSUB_Helper") {}

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_DifficultyHandler(const CXDifficultyHandler* pDifficulty) { m_pDifficulty = pDifficulty; }
    void Set_AppHooks(const CXaiAppHooks* pHooks) { m_pHooks = pHooks; }

    // The lead times the compensation factor, truncated; 0 for no lead. The player is not used.
    int AIWarCompensation__Get_Gold(POID player) const;
    CAIWeakCompGoldData AIWeakCompensation_Get_Data() const;
    // 20 gold for a computer player 0..7.
    bool Give_AI_GameZone_Lost_Gold_Compensation(POID player);
    int GameZone_Get__RankPoints(POID player, int province, E_GZ_RANKPOINT_TYPE type) const;
    // The player's provinces by descending points, the earlier listed first on a tie.
    CXList<int> GameZone_Get__Ranked_List(POID player, E_GZ_RANKPOINT_TYPE type) const;
    bool GameZone_Get__MoveUnitToFront(POID player, int& province) const;

private:
    // False when the difficulty level or the human is missing.
    bool Get_Lead(SXaiHumanLead& lead, float& factor) const;
    static void Write_Report(const char* pTitle, const SXaiHumanLead& lead);

    CXGameHandler* m_pGame = nullptr;
    const CXDifficultyHandler* m_pDifficulty = nullptr;
    const CXaiAppHooks* m_pHooks = nullptr;
};

}  // namespace qv
