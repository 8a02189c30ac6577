/*
 * Works out gold income and pays the computer players. A turn's payout enters through
 * Event_New_Turn_Give_AI_Player_Gold, which sizes a pool from the human's settlement count and the
 * level's factor, adds the compensation figures and hands on to Scenario_1_Handler. There the pool
 * is split into percentages by war state, penalty and settlement weight, low results are raised to
 * the level's minimum, and the gold is credited and reported. The human's income runs on a
 * separate path that returns figures and credits nobody. The game and difficulty handlers must be
 * set and Initialize run first, or nothing is paid.
 */
#include "game/CXPlayerIncomeHandler.h"

#include <limits>

#include "engine/core/CXEngineLog.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

namespace {

constexpr POID C_Division_Human = 0;

// Whole gold toward zero; NaN and negatives pay nothing, huge values saturate.
int Truncate_Gold(float gold) {
    // Written as a negated test because a comparison with NaN is false; gold <= 0.0f would let NaN
    // through to the cast.
    if (!(gold > 0.0f)) return 0;
    // The int maximum rounds up to 2147483648 as a float, so >= catches values the cast could not
    // represent, which would be undefined behaviour.
    if (gold >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(gold);
}

// NaN falls to the minimum too.
float At_Least(float value, float minimum) { return value >= minimum ? value : minimum; }

float Not_Below_Zero(float value) { return value >= 0.0f ? value : 0.0f; }

}  // namespace

bool CXPlayerIncomeHandler::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP ai - CXPlayerIncomeHandler::Initialize()\n\n");
    return true;
}

bool CXPlayerIncomeHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP ai - CXPlayerIncomeHandler::Shutdown()\n\n");
    return true;
}

// Sums the income of the owner's ready buildings onto the base: incomes of 10, 20 and 15 give
// m_Settlements 45 and m_Total 110. A building whose type is not found adds nothing.
CGoldIncomeData CXPlayerIncomeHandler::Get_Human_Player_Gold(POID player, const SGamePlay_ss4_Data& /*game*/) const {
    CGoldIncomeData income;
    if (!Is_Game_Ready() || !Is_Valid_POID(player)) return income;
    const CXGameObjectTypeHandler* pTypes = m_pGame->Get_GameObjectTypeHandler();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id);
        if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use() || pBuilding->m_Owner != player) continue;
        const CXGameBuildingType* pType =
            pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID) : nullptr;
        if (pType != nullptr) income.m_Settlements += pType->m_GoldIncome;
    }
    // The floor applies to the total alone; m_Settlements keeps its sign if types with negative
    // income outweigh the rest.
    income.m_Total = Not_Below_Zero(C_Base_Gold + income.m_Settlements);
    return income;
}

// A human settlement counts as one gold here, whatever income its type has. With 10 settlements
// and a factor of 1.5, m_Settlements is 15 and m_Total is 97.5 + 15 = 112.5.
CGoldIncomeData CXPlayerIncomeHandler::Get_AI_player_Gold_Sum(const SGamePlay_ss4_Data& game) const {
    CGoldIncomeData pool;
    const CXDifficultyLevel* pLevel = Get_Level(game);
    if (pLevel == nullptr || !Is_Game_Ready()) return pool;
    const float factor = pLevel->m_AIGoldFactor;
    const float settlements = static_cast<float>(Count_Player_Buildings(m_pGame->Get_Human_Player_ID()));
    pool.m_Settlements = settlements * factor;
    pool.m_Total = Not_Below_Zero(C_Base_Gold * factor + settlements * factor);
    return pool;
}

// Works in two passes, because a share needs the sum of all weights first. On a weighted turn, two
// unpenalised players at war with 2 and 5 settlements weigh 1 and 6 and get about 14.3 and 85.7. A
// penalised player's fixed 50 stands beside those 100 and does not reduce them.
SXPlayerIncomeDivisionData CXPlayerIncomeHandler::Get_PlayerIncomeDivisionData(
    const SGamePlay_ss4_Data& /*game*/) const {
    SXPlayerIncomeDivisionData division;
    if (!Is_Game_Ready()) return division;
    // Turns 0, 5, 10 and so on are weighted; on the others the unpenalised players at war share
    // equally.
    const bool weightedTurn = m_pGame->Get_Turn() % C_Weight_Turn_Interval == 0;
    const CXDiplomacyHandler& diplomacy = m_pGame->Get_DiplomacyHandler();
    int totalWeight = 0;
    for (POID player = 1; player < C_Max_Players; ++player) {
        if (!m_pGame->Is_Player_Alive(player)) continue;
        const auto slot = static_cast<std::size_t>(player);
        division.m_AtWar[slot] = diplomacy.Is_At_War(player, C_Division_Human) ? 1 : 0;
        division.m_Penalised[slot] = m_pGame->Is_DeclareWarPenalty_Active(player) ? 1 : 0;
        if (division.m_AtWar[slot] == 0) continue;
        if (division.m_Penalised[slot] != 0) {
            division.m_Share[slot] = C_Penalised_Share;
        } else {
            totalWeight += Get_Division_Weight(player, weightedTurn);
        }
    }
    // With no unpenalised player at war the sum is 0 and the division below must not run;
    // penalised shares are already set by now.
    if (totalWeight <= 0) return division;
    for (POID player = 1; player < C_Max_Players; ++player) {
        const auto slot = static_cast<std::size_t>(player);
        if (division.m_AtWar[slot] == 0 || division.m_Penalised[slot] != 0) continue;
        // The weight must come out as it did in the first pass, with the same weightedTurn, or the
        // shares would not add up to 100.
        division.m_Share[slot] =
            100.0f / static_cast<float>(totalWeight) * static_cast<float>(Get_Division_Weight(player, weightedTurn));
    }
    return division;
}

// Pays share percent of the pool plus the same percentage of the compensation. With a total of
// 112.5, compensation 20 and share 50, an unpenalised player gets 56.25 + 10 = 66.25 and a
// penalised one 56.25, before the minimum.
bool CXPlayerIncomeHandler::Scenario_1_Handler(const CGoldIncomeData& pool, const SGamePlay_ss4_Data& game) {
    const CXDifficultyLevel* pLevel = Get_Level(game);
    if (pLevel == nullptr || !Is_Game_Ready()) return false;
    const float minimum = pLevel->m_AIMinimumShare;
    const SXPlayerIncomeDivisionData division = Get_PlayerIncomeDivisionData(game);
    // Lives until the function returns, so it still holds when Write_Log_Test runs at the end.
    const CXExtendedLoggingScope extendedLogging;
    CXString report = Build_Report_Head(pool, division);
    for (POID player = 1; player < C_Max_Players; ++player) {
        const auto slot = static_cast<std::size_t>(player);
        // Players not at war get no gold, not even the minimum, and no line in the report.
        if (division.m_AtWar[slot] == 0) continue;
        const float share = division.m_Share[slot];
        const bool penalised = division.m_Penalised[slot] != 0;
        float gold = pool.m_Total * share / 100.0f;
        // A penalised player gets its half of the pool but no part of the compensation.
        if (!penalised) gold += pool.m_AIWeakComp_Gold * share / 100.0f;
        // Applied per player after the split, so the payments together can exceed the pool.
        gold = At_Least(gold, minimum);
        // The credit drops the fraction while the report line below shows the float: 66.25 is
        // logged, 66 is paid.
        Pay_Player(player, gold);
        report += Get_Player_Name(player);
        report += ": ";
        report += gold;
        report += penalised ? " - WarPenalty\n" : "\n";
    }
    report += "\n";
    Write_Log_Test(report);
    return true;
}

bool CXPlayerIncomeHandler::Event_New_Turn_Give_AI_Player_Gold(const SGamePlay_ss4_Data& game,
                                                               const CAIWeakCompGoldData& compensation) {
    if (!Is_Ready_To_Use()) return false;
    CGoldIncomeData pool = Get_AI_player_Gold_Sum(game);
    pool.m_AIWeakComp_Gold = compensation.m_Gold;
    pool.m_AIWeakComp_Gold_Original = compensation.m_Gold_Original;
    pool.m_AIWeakComp_Gold_NWars_Change = compensation.m_Gold_NWars_Change;
    pool.m_AIWeakComp_Gold_LateTurn_Decrease = compensation.m_Gold_LateTurn_Decrease;
    // Scenario indices count from 0, so 0 to 3 are paid.
    const bool paidScenario = game.m_Campaign == C_Paid_Campaign && game.m_Scenario >= 0 &&
                              game.m_Scenario < C_Paid_Scenarios;
    if (!paidScenario) return false;
    return Scenario_1_Handler(pool, game);
}

float CXPlayerIncomeHandler::Get_Human_Gold_Corruption(POID player, const SGamePlay_ss4_Data& /*game*/) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return 1.0f;
    return 0.0f;
}

const CXDifficultyLevel* CXPlayerIncomeHandler::Get_Level(const SGamePlay_ss4_Data& game) const {
    if (!Is_Ready_To_Use() || m_pDifficulty == nullptr) return nullptr;
    const CXDifficultyLevel* pLevel = m_pDifficulty->Get_DifficultyLevel_Pointer(game.m_Difficulty);
    // A level that exists but is not marked as defined counts as missing, which stops both the
    // pool and the payout.
    return pLevel != nullptr && pLevel->m_Defined ? pLevel : nullptr;
}

bool CXPlayerIncomeHandler::Is_Game_Ready() const {
    // The private helpers that count, name, report and pay use m_pGame without a null test, so
    // public methods must pass this check before calling them.
    return Is_Ready_To_Use() && m_pGame != nullptr && m_pGame->Is_Ready_To_Use();
}

int CXPlayerIncomeHandler::Count_Player_Buildings(POID player) const {
    if (!Is_Valid_POID(player)) return 0;
    int count = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id);
        if (pBuilding != nullptr && pBuilding->Is_Ready_To_Use() && pBuilding->m_Owner == player) ++count;
    }
    return count;
}

// The weight is at least 1, so a single unpenalised player at war already makes the sum positive.
int CXPlayerIncomeHandler::Get_Division_Weight(POID player, bool weightedTurn) const {
    if (!weightedTurn) return 1;
    const int buildings = Count_Player_Buildings(player);
    if (buildings == 1 || buildings == 2) return 1;
    if (buildings == 3) return 3;
    return 6;
}

CXString CXPlayerIncomeHandler::Get_Player_Name(POID player) const {
    if (m_pNames != nullptr) return m_pNames->Get_Player_Name(player);
    // Reached only without display data; a player without a record gets an empty name.
    const CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    return pPlayer != nullptr ? pPlayer->m_Name : CXString();
}

CXString CXPlayerIncomeHandler::Build_Report_Head(const CGoldIncomeData& pool,
                                                  const SXPlayerIncomeDivisionData& division) const {
    CXString head("Turn: ");
    head += m_pGame->Get_Turn();
    head += "\n";
    // Lists players 1 to 5 whether at war or not; the payment lines that Scenario_1_Handler
    // appends cover just those at war.
    for (POID player = 1; player <= 5; ++player) {
        head += "p";
        head += player;
        head += " divData: ";
        head += division.m_Share[static_cast<std::size_t>(player)];
        head += "\n";
    }
    struct SLine {
        const char* pLabel;
        float value;
        const char* pEnd;
    };
    // Printed in this order; the last entry ends with an empty line that separates the head from
    // the payment lines.
    const SLine lines[] = {
        {"goldSettlements: ", pool.m_Settlements, "\n"},
        {"goldSumTotal: ", pool.m_Total, "\n"},
        {"AIWeakCompensation gold: ", pool.m_AIWeakComp_Gold, "\n"},
        {"AIWeakCompensation gold_Original: ", pool.m_AIWeakComp_Gold_Original, "\n"},
        {"AIWeakCompensation gold_NWars_Change: ", pool.m_AIWeakComp_Gold_NWars_Change, "\n"},
        {"AIWeakCompensation gold_LateTurn_Decrease: ", pool.m_AIWeakComp_Gold_LateTurn_Decrease, "\n\n"},
    };
    for (const SLine& line : lines) {
        head += line.pLabel;
        head += line.value;
        head += line.pEnd;
    }
    return head;
}

void CXPlayerIncomeHandler::Pay_Player(POID player, float gold) {
    CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    // Without a player record nothing is credited, yet Scenario_1_Handler still writes the
    // player's line.
    if (pPlayer == nullptr) return;
    pPlayer->m_Gold = game_object::Saturated_Sum(pPlayer->m_Gold, Truncate_Gold(gold));
}

}  // namespace qv
