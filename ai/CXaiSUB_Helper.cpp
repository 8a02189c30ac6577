/*
 * Turns the human's lead in gold and unit worth into compensation for the computer players, and
 * ranks a player's provinces by how much they face the human. Both compensation figures start from
 * Get_Lead, which gathers the totals and the difficulty's factor, and they log those totals. Only
 * the lost-province payment changes a player's gold; the other methods return figures for their
 * callers to act on.
 */
#include "ai/CXaiSUB_Helper.h"

#include <vector>

#include "ai/CXaiAppHooks.h"
#include "engine/core/CXEngineLog.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameZone.h"
#include "game/CXGameZoneHandler.h"

namespace qv {

// Garrisons are left out on both sides so that the worths compare like with like. Both outputs are
// filled only when the result is true; without hooks, difficulty 0 is used.
bool CXaiSUB_Helper::Get_Lead(SXaiHumanLead& lead, float& factor) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pDifficulty == nullptr) return false;
    const int difficulty = m_pHooks != nullptr ? m_pHooks->Get_GamePlay_Data().m_Difficulty : 0;
    const CXDifficultyLevel* pLevel = m_pDifficulty->Get_DifficultyLevel_Pointer(difficulty);
    const POID human = m_pGame->Get_Human_Player_ID();
    const CXGamePlayer* pHuman = m_pGame->Get_GamePlayer(human);
    if (pLevel == nullptr || !Is_Valid_POID(human) || pHuman == nullptr) return false;
    factor = pLevel->m_CompensationFactor;
    lead.m_HumanGold = pHuman->m_Gold;
    lead.m_HumanUnitWorth = m_pGame->Get_PlayerUnitsInfo_Excluding_Garrisons(human).m_Worth;
    lead.m_EnemiesGold = m_pGame->Get_All_Enemy_Player_Total_Gold_Amount(human, true);
    lead.m_EnemiesUnitWorth = m_pGame->Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(human, true).m_Worth;
    return true;
}

void CXaiSUB_Helper::Write_Report(const char* pTitle, const SXaiHumanLead& lead) {
    CXString line(pTitle);
    line += "\nhuman_Gold_Amount: ";
    line += lead.m_HumanGold;
    line += " - enemies_Gold_Amount: ";
    line += lead.m_EnemiesGold;
    line += "\nhuman_UWorth_Gold: ";
    line += lead.m_HumanUnitWorth;
    line += " - enemies_UWorth_Gold: ";
    line += lead.m_EnemiesUnitWorth;
    line += "\nhuman_total_Gold: ";
    line += lead.Human_Total();
    line += " - enemies_total_Gold: ";
    line += lead.Enemies_Total();
    line += "\n\n";
    const CXExtendedLoggingScope extended;
    Write_Log_Test(line);
}

// The player is ignored, so the amount is the same for whoever asks. The report comes before the
// lead test, which means a result of 0 for want of a lead is logged too.
int CXaiSUB_Helper::AIWarCompensation__Get_Gold(POID /*player*/) const {
    SXaiHumanLead lead;
    float factor = 0.0f;
    if (!Get_Lead(lead, factor)) return 0;
    Write_Report("AIWarCompensation__Get_Gold()", lead);
    if (lead.Lead() <= 0) return 0;
    // The cast drops the fraction: a lead of 130 with a factor of 0.25 gives 32.5, paid as 32.
    return static_cast<int>(static_cast<float>(lead.Lead()) * factor);
}

// Without a lead, or when the totals cannot be gathered, the caller gets the default-constructed
// data.
CAIWeakCompGoldData CXaiSUB_Helper::AIWeakCompensation_Get_Data() const {
    CAIWeakCompGoldData data;
    SXaiHumanLead lead;
    float factor = 0.0f;
    if (!Get_Lead(lead, factor)) return data;
    if (lead.Lead() < 1) {
        Write_Report("AIWeakCompensation_Get_Data()", lead);
        return data;
    }
    data.m_Gold_Original = static_cast<float>(lead.Lead()) * factor;
    data.m_Gold_NWars_Change = 0.0f;
    data.m_Gold = data.m_Gold_Original + data.m_Gold_NWars_Change;
    const std::size_t settlements = m_pGame->Get_BuildingList(m_pGame->Get_Human_Player_ID()).size();
    float share = 0.0f;
    // The tests must run from the highest count down, or the lowest step would catch all larger
    // counts. With a lead of 400, a factor of 0.5 and 54 settlements, 200 gold loses 35 percent,
    // or 70, and leaves 130.
    if (settlements >= 57) share = 0.5f;
    else if (settlements >= 53) share = 0.35f;
    else if (settlements >= 49) share = 0.2f;
    data.m_Gold_LateTurn_Decrease = share > 0.0f ? data.m_Gold * share : 0.0f;
    data.m_Gold = data.m_Gold - data.m_Gold_LateTurn_Decrease;
    Write_Report("AIWeakCompensation_Get_Data()", lead);
    return data;
}

// False means nothing was paid: the module is not ready, the id is invalid, or the player is
// missing or human.
bool CXaiSUB_Helper::Give_AI_GameZone_Lost_Gold_Compensation(POID player) {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !Is_Valid_POID(player)) return false;
    CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    if (pPlayer == nullptr || pPlayer->m_IsHuman) return false;
    pPlayer->m_Gold += C_GameZone_Lost_Gold;
    return true;
}

// Two human-owned neighbours, three own units and one human unit inside give 40 + 30 - 20 = 50.
// The score can go negative, and the type does not affect it.
int CXaiSUB_Helper::GameZone_Get__RankPoints(POID player, int province, E_GZ_RANKPOINT_TYPE /*type*/) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return 0;
    const POID human = m_pGame->Get_Human_Player_ID();
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    int points = 0;
    if (const CXGameZone* pZone = zones.Get_GameZone_Pointer_By_ID(province)) {
        for (const std::int32_t neighbour : pZone->m_Neighbours) {
            POID owner = C_No_Player;
            if (zones.Get_GameZone_Player_Owner(neighbour, owner) && owner == human) points += 20;
        }
    }
    points += 10 * static_cast<int>(m_pGame->Get_UnitList_In_GameZone_By_Poid(player, province).size());
    points -= 20 * static_cast<int>(m_pGame->Get_UnitList_In_GameZone_By_Poid(human, province).size());
    return points;
}

CXList<int> CXaiSUB_Helper::GameZone_Get__Ranked_List(POID player, E_GZ_RANKPOINT_TYPE type) const {
    CXList<int> ranked;
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return ranked;
    struct SScored {
        int zone;
        int points;
        bool taken;
    };
    std::vector<SScored> scored;
    for (const std::int32_t zone : m_pGame->Get_GameZoneHandler().Get_GameZoneList(player)) {
        if (Is_Valid_GameZone_Index(zone)) scored.push_back({zone, GameZone_Get__RankPoints(player, zone, type), false});
    }
    // Each round takes the best province left, so there is always one to find and the pointer is
    // never null. The strict comparison keeps the earlier province on a tie: scores 30, 50, 50
    // come out as second, third, first.
    for (std::size_t n = 0; n < scored.size(); ++n) {
        SScored* pBest = nullptr;
        for (SScored& candidate : scored) {
            if (!candidate.taken && (pBest == nullptr || candidate.points > pBest->points)) pBest = &candidate;
        }
        pBest->taken = true;
        ranked.push_back(pBest->zone);
    }
    return ranked;
}

// The province is left untouched when the player has none to rank.
bool CXaiSUB_Helper::GameZone_Get__MoveUnitToFront(POID player, int& province) const {
    const CXList<int> ranked = GameZone_Get__Ranked_List(player, 0);
    if (ranked.empty()) return false;
    province = ranked.front();
    return true;
}

}  // namespace qv
