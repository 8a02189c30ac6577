#pragma once
// The players' gold income per turn: the human's from its settlements, and the computer
// players' pool, shared out among those at war with the human and paid with a report to the
// test log. Computer players are paid only in the first campaign's first four scenarios.
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "game/CGoldIncomeData.h"
#include "game/CXGameIDHandler.h"
#include "game/SGamePlay_ss4_Data.h"
#include "game/SXPlayerIncomeDivisionData.h"

namespace qv {

class CXAppPlayerDisplayData;
class CXDifficultyHandler;
class CXDifficultyLevel;
class CXGameHandler;

class CXPlayerIncomeHandler : public CXReadyFlags {
public:
    static constexpr float C_Base_Gold = 65.0f;
    static constexpr float C_Penalised_Share = 50.0f;
    static constexpr int C_Weight_Turn_Interval = 5;
    static constexpr int C_Paid_Campaign = 0;
    static constexpr int C_Paid_Scenarios = 4;

    CXPlayerIncomeHandler() = default;

    // Where it reads and pays; without them it pays nothing. Without display data the report
    // names players by their records.
    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_DifficultyHandler(const CXDifficultyHandler* pDifficulty) { m_pDifficulty = pDifficulty; }
    void Set_PlayerDisplayData(const CXAppPlayerDisplayData* pNames) { m_pNames = pNames; }

    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();

    // 65 plus the gold income of every settlement the player owns, ruins included; never
    // below 0. The setting is not used.
    CGoldIncomeData Get_Human_Player_Gold(POID player, const SGamePlay_ss4_Data& game) const;
    // The computer players' pool: grows with the human's settlements and the level's factor.
    CGoldIncomeData Get_AI_player_Gold_Sum(const SGamePlay_ss4_Data& game) const;
    // Player 0 is taken as the human; the weights by settlement count apply every fifth turn.
    SXPlayerIncomeDivisionData Get_PlayerIncomeDivisionData(const SGamePlay_ss4_Data& game) const;
    // Pays every computer player at war with the human at least the level's minimum share and
    // writes the report; false (nothing paid) without a difficulty level.
    bool Scenario_1_Handler(const CGoldIncomeData& pool, const SGamePlay_ss4_Data& game);
    // The computer payout of a turn; false and nothing paid outside the paid scenarios.
    bool Event_New_Turn_Give_AI_Player_Gold(const SGamePlay_ss4_Data& game, const CAIWeakCompGoldData& compensation);
    // 0 for a player 0..7; 1 when not ready or for any other id.
    float Get_Human_Gold_Corruption(POID player, const SGamePlay_ss4_Data& game) const;

private:
    const CXDifficultyLevel* Get_Level(const SGamePlay_ss4_Data& game) const;
    bool Is_Game_Ready() const;
    // Settlements of the player, ruins included.
    int Count_Player_Buildings(POID player) const;
    int Get_Division_Weight(POID player, bool weightedTurn) const;
    CXString Get_Player_Name(POID player) const;
    CXString Build_Report_Head(const CGoldIncomeData& pool, const SXPlayerIncomeDivisionData& division) const;
    // Adds the truncated gold to the player's, without overflow.
    void Pay_Player(POID player, float gold);

    CXGameHandler* m_pGame = nullptr;
    const CXDifficultyHandler* m_pDifficulty = nullptr;
    const CXAppPlayerDisplayData* m_pNames = nullptr;
};

}  // namespace qv
