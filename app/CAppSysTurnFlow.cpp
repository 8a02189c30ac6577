// The turn from player to player, the new game turn with its save and the outcome tests, the
// scenario-completed window and the gold of taking settlements and of completing a scenario.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"

namespace qv {
namespace {

// Moves the game from one player's turn to the next and decides when a scenario ends.
// End_Turn__For_Player closes the turn of m_PlayerInTurn and then either starts the next player,
// with the AI taking over for a computer player, or starts a new game turn when no player is left.
// A new game turn is saved first and then tested for defeat and for victory. Completing a scenario
// writes the SDX values from which the next scenario or a fresh campaign begins.
constexpr CXRowCol kNoStartTile{5, 5};

const CXGScenario* Running_Scenario(const SGamePlay_ss4_Data& play) {
    return root.CampaignHandler.Get_Scenario_Pointer_By_ID(play.m_Campaign, play.m_Scenario);
}

// Where the next scenario of campaign 0 starts the human's stored provinces.
CXString Get_Next_Scenario_gzOwn(int campaign, int nextScenario) {
    if (campaign == 0) {
        switch (nextScenario) {
            case 1: return "4,13";
            case 2: return "28,29";
            case 3: return "29,39";
            default: break;
        }
    }
    // Used for every campaign other than 0 and for scenarios not listed above. The same text is
    // stored again when a campaign is completed.
    return "37,48";
}

// Works out the gold for conquering or razing a building without paying it. Missing records and a
// building the player already owns give 0.
int Get_Take_Gold(const CXGameHandler& game, const CXDifficultyHandler& levels, POID player, GOID building,
                  int difficulty, bool raze) {
    const CXGamePlayer* pPlayer = game.Get_GamePlayer(player);
    const CXGameBuilding* pBuilding = game.Get_GameBuilding_By_Index(building);
    if (pPlayer == nullptr || pBuilding == nullptr || pBuilding->m_Owner == player) return 0;
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    const CXGameBuildingType* pType =
        pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID) : nullptr;
    if (pType == nullptr) return 0;
    // Stays at 1 when the difficulty is unknown, so the type's plain amount is used.
    float factor = 1.0f;
    if (const CXDifficultyLevel* pLevel = levels.Get_DifficultyLevel_Pointer(difficulty)) {
        factor = pPlayer->m_IsHuman ? pLevel->m_HumanBuildingGoldFactor : pLevel->m_AIBuildingGoldFactor;
    }
    const int gold = raze ? pType->m_RazeGold : pType->m_ConquestGold;
    // The cast drops the fraction: 25 gold with a factor of 0.5 is 12.5 and gives 12.
    return static_cast<int>(static_cast<float>(gold) * factor);
}

}  // namespace

bool CAppSys::Is_AI_In_Control() const { return m_aiPhysicalBODY.Is_GameControl_Active(); }

void CAppSys::End_Turn__For_Player() {
    if (worldmapHexa001 == nullptr) return;
    CXGameHandler& game = root.GameHandler;
    game.Deactivate_GameObject();
    if (CXGamePlayer* pPlayer = game.Get_GamePlayer(m_PlayerInTurn)) {
        pPlayer->m_DoneThisTurn = true;
        // Diplomacy and the AI players' gold are handled when the human ends a turn, before the
        // next player is started.
        if (pPlayer->m_IsHuman) {
            m_aiBRAIN.Do_Diplomacy();
            // Compensation data is fetched only on turns divisible by 5, such as 5, 10 and 15. On
            // other turns a default value is passed.
            const CAIWeakCompGoldData compensation =
                game.Get_Turn() % 5 == 0 ? m_aiBRAIN.m_Helper.AIWeakCompensation_Get_Data() : CAIWeakCompGoldData{};
            root.PlayerIncomeHandler.Event_New_Turn_Give_AI_Player_Gold(m_GamePlayData, compensation);
        }
    }
    POID next = 0;
    // A false result means that nobody is left in this game turn, and the other branch starts a
    // new one.
    if (game.Get_Next_Player_In_Turn(m_PlayerInTurn, next, false)) {
        m_PlayerInTurn = next;
        Show_Player_On_Main_Bar(next);
        Start_Turn_For_Player(next);
        if (next != m_HumanPlayer) {
            m_aiBRAIN.Begin_Thinking(next, m_GamePlayData.m_Campaign, m_GamePlayData.m_Scenario,
                                     m_GamePlayData.m_Difficulty);
            m_aiPhysicalBODY.Begin_GameControl();
            Hide_Before_AI_Gameplay_ss4gameplay_Windows();
            m_aiGFXRenderer.TopBarProgress__Set_Visible(true);
            m_aiGFXRenderer.m_Progress = 0.0f;
            m_aiGFXRenderer.TopBarProgress__Rebuild(next);
        }
    } else {
        End_Turn__To_Start_Next_Turn();
        m_aiGFXRenderer.TopBarProgress__Set_Visible(false);
        // Without the active gameplay screen the human's turn is not started, and the main bar is
        // left alone.
        if (!ss4gameplay.Is_Active()) return;
        m_PlayerInTurn = m_HumanPlayer;
        Show_Player_On_Main_Bar(m_HumanPlayer);
        if (const CXGScenario* pScenario = Running_Scenario(m_GamePlayData)) {
            // The outcome tests have already run by now. With an outcome window open the human
            // gets no income and no start of turn, and the second save is skipped as well.
            if (Is_Outcome_Window_Visible()) {
                Hide_Computer_Turn_Message_Boxes();
            } else {
                Show_After_AI_Gameplay_ss4gameplay_Windows();
                Start_Turn_For_Player(m_HumanPlayer);
                // The new game turn was saved before the human's income and start-of-turn rules;
                // saved again with them, a game continued after a restart begins the turn as
                // the player saw it begin instead of without its income.
                Save_Gamestate_To_SDX_autosave(pScenario->m_MapFile);
                Show_WStartTurnInfo();
            }
        }
    }
    Show_Gold_And_Points_On_Main_Bar(m_PlayerInTurn == m_HumanPlayer);
}

// Ends the game turn, saves it and tests the outcome, in that order. Completion can therefore
// still replace the fresh autosave.
void CAppSys::End_Turn__To_Start_Next_Turn() {
    const CXGScenario* pScenario = Running_Scenario(m_GamePlayData);
    if (!Is_Valid_POID(m_HumanPlayer) || pScenario == nullptr) return;
    CXGameHandler& game = root.GameHandler;
    game.End_Turn();
    Save_Gamestate_To_SDX_autosave(pScenario->m_MapFile);
    Show_Turn_Number_On_Main_Bar(game.Get_Turn());
    // Defeat is tested first, and completion only if the game is not over.
    if (!Check_And_Handle_GameOver()) Check_And_Handle_ScenarioCompleted();
}

// Only a human player gets income here; the AI players' gold is given when the human's turn ends.
// The income is cut to a whole number before it is added, so the stored and the credited amounts
// agree.
void CAppSys::Start_Turn_For_Player(POID player) {
    if (!Is_Valid_POID(player)) return;
    CXGameHandler& game = root.GameHandler;
    int income = 0;
    if (CXGamePlayer* pPlayer = game.Get_GamePlayer(player); pPlayer != nullptr && pPlayer->m_IsHuman) {
        income = static_cast<int>(root.PlayerIncomeHandler.Get_Human_Player_Gold(player, m_GamePlayData).m_Total);
        pPlayer->m_Gold += income;
    }
    game.Update_Player_Start_Turn(player);
    if (player == m_HumanPlayer) {
        m_HumanIncome_Turn = income;
        m_HumanIncome_Turn_Extra = income;
    }
    game.Get_VisionHandler().Update_Player_Vision(player);
    // This call also deactivates the active object, so the building on the tile must be activated
    // after it.
    const CXRowCol tile = Get_Player_Start_Turn_Camera_Tile_Position(player);
    Activate_Tile(tile, true, CXPoint(0.0f, 0.0f));
    if (TILE_HELPERSYSTEM_ID_LEGAL(tile) && game.Is_GameBuilding_Present_At_Tile(tile)) {
        game.Activate_GameObject(game.Get_GameBuilding_ID_At_Tile(tile), false);
    }
    if (player == m_HumanPlayer) Tutorial_On_Event_Start_Turn();
}

// Picks the tile on which a turn opens. The human gets a scout on turn 1 if there is one, and
// otherwise the first unit found. Other players get the building with the highest raze gold. With
// nothing to show, a fixed tile is returned.
CXRowCol CAppSys::Get_Player_Start_Turn_Camera_Tile_Position(POID player) {
    if (worldmapHexa001 == nullptr) return kNoStartTile;
    CXGameHandler& game = root.GameHandler;
    game.Deactivate_GameObject();
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    if (player == m_HumanPlayer) {
        const CXList<GOID> units = game.Get_UnitList(player);
        if (game.Get_Turn() == 1 && pTypes != nullptr) {
            for (const GOID id : units) {
                const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
                const CXGameUnitType* pType = pUnit != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID)
                                                               : nullptr;
                if (pType != nullptr && pType->m_IsScout) return pUnit->m_Tile;
            }
        }
        for (const GOID id : units) {
            if (const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id)) return pUnit->m_Tile;
        }
        return kNoStartTile;
    }
    const CXGameBuilding* pBest = nullptr;
    int bestGold = 0;
    for (const GOID id : game.Get_BuildingList(player)) {
        const CXGameBuilding* pBuilding = game.Get_GameBuilding_By_Index(id);
        const CXGameBuildingType* pType =
            pBuilding != nullptr && pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID)
                                                      : nullptr;
        if (pType == nullptr) continue;
        // The null test lets the first known building in even if its raze gold is 0. Ties keep the
        // earlier one: with 30, 50 and 50 the second is chosen.
        if (pBest == nullptr || pType->m_RazeGold > bestGold) {
            pBest = pBuilding;
            bestGold = pType->m_RazeGold;
        }
    }
    return pBest != nullptr ? pBest->m_Tile : kNoStartTile;
}

// The human has lost when no building is left; remaining units do not count.
bool CAppSys::Check_And_Handle_GameOver() {
    if (!root.GameHandler.Get_BuildingList(m_HumanPlayer).empty()) return false;
    Hide_Start_Of_Turn_Set();
    Set_Value__SDX_onCampaignBriefing(0);
    Set_Value__SDX_adjustableUnitsModifyWindow(0);
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
    Open_GameOver_Window(m_GamePlayData.m_Campaign, m_GamePlayData.m_Scenario, m_GamePlayData.m_Difficulty);
    rootInternal.Get_SoundHandler().Play_Music(IDSound_background_ScenarioFailure, false);
    return true;
}

bool CAppSys::Check_And_Handle_ScenarioCompleted() {
    const CXGScenario* pScenario = Running_Scenario(m_GamePlayData);
    if (pScenario == nullptr) return false;
    CXGameHandler& game = root.GameHandler;
    // Reaching the threshold is enough: with a threshold of 8, the game goes on at 7 buildings and
    // is won at 8.
    if (static_cast<int>(game.Get_BuildingList(m_HumanPlayer).size()) < pScenario->m_VictoryThreshold) return false;
    const int campaign = m_GamePlayData.m_Campaign;
    const int scenario = m_GamePlayData.m_Scenario;
    const int difficulty = m_GamePlayData.m_Difficulty;
    const int turn = game.Get_Turn();
    SDX_Helper__Save_ScenarioScore_To_SDXFile(scenario, turn);
    // The score is already saved at this point, but only campaigns 0 and 1 go on to a completed
    // window and a next scenario.
    if (campaign != 0 && campaign != 1) return false;
    Set_Value__SDX_autosave("0");
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
    // Handed to the window below; this method does not add it to the player's gold.
    const int reward = Get_Scenario_Completion_GoldReward(pScenario->m_CompletionReward, difficulty);
    if (Is_Valid_POID(m_HumanPlayer)) {
        Set_Value__SDX_humanPlayerAndUnits(game.Put_Current_PlayerAndUnit_GamestateData_Into_String(m_HumanPlayer));
    }
    Prepare_And_Open__ScenarioCompleted_Window(campaign, scenario, difficulty, reward, turn, turn);
    root.GameServiceHelper.Event__Scenario_Completed(scenario, turn);
    const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign);
    if (pCampaign == nullptr) return false;
    CXSoundHandler& sounds = rootInternal.Get_SoundHandler();
    // Scenarios count from 0. In a campaign of 4, finishing scenario 2 leads on to 3, and
    // finishing 3 completes the campaign.
    if (scenario + 1 < pCampaign->m_NumofScenarios) {
        Set_Value__SDX_scenario(scenario + 1);
        Set_Value__SDX_onCampaignBriefing(1);
        Set_Value__SDX_adjustableUnitsModifyWindow(1);
        m_CampaignCompleted = false;
        Set_Value__SDX_gzOwn(Get_Next_Scenario_gzOwn(campaign, scenario + 1));
        sounds.Play_Music(IDSound_background_ScenarioCompletion, true);
        return true;
    }
    root.GameServiceHelper.Event__Campaign_Completed(campaign);
    const int sum = SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(Get_Value__SDX_currentScenarioScores());
    int best = SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(campaign, difficulty,
                                                                             Get_Value__SDX_highscoreCampaigns());
    // Only a higher sum is stored, so equalling the best leaves it unchanged.
    if (sum > best) {
        SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(campaign, difficulty, sum);
        best = sum;
    }
    SDX_Helper__Save_CampaignsCompleted_To_File(campaign, true);
    m_CampaignCompleted = true;
    // The finished campaign's values are kept in members because the SDX campaign, scenario and
    // difficulty are reset to 0 below.
    m_CampaignCompleted_Campaign = campaign;
    m_CampaignCompleted_Scenario = scenario;
    m_CampaignCompleted_Difficulty = difficulty;
    m_CampaignCompleted_ScoreSum = sum;
    m_CampaignCompleted_Best = best;
    Set_Value__SDX_campaign(0);
    Set_Value__SDX_scenario(0);
    Set_Value__SDX_difficulty(0);
    Set_Value__SDX_onCampaignBriefing(0);
    Set_Value__SDX_adjustableUnitsModifyWindow(0);
    Set_Value__SDX_humanPlayerAndUnits("0");
    Set_Value__SDX_gzOwn("37,48");
    sounds.Play_Music(IDSound_background_CampaignCompletion, true);
    return true;
}

// The fraction is dropped: a base of 50 with a factor of 1.25 is 62.5 and gives 62. An unknown
// difficulty gives 0, unlike the gold for taking a building, which then uses a factor of 1.
int CAppSys::Get_Scenario_Completion_GoldReward(int base, int difficulty) const {
    const CXDifficultyLevel* pLevel = root.DifficultyHandler.Get_DifficultyLevel_Pointer(difficulty);
    if (pLevel == nullptr) return 0;
    return static_cast<int>(pLevel->m_CompletionRewardFactor * static_cast<float>(base));
}

int CAppSys::Get_Player_Gold___Building_Conquer(POID player, GOID building, int difficulty) const {
    return Get_Take_Gold(root.GameHandler, root.DifficultyHandler, player, building, difficulty, false);
}

int CAppSys::Get_Player_Gold___Building_Raze(POID player, GOID building, int difficulty) const {
    return Get_Take_Gold(root.GameHandler, root.DifficultyHandler, player, building, difficulty, true);
}

}  // namespace qv
