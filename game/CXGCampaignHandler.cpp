/*
 * Turns the campaign and scenario tables into campaign objects and keeps them in slots for lookup
 * by index. Define_Campaigns_And_Scenarios walks the campaign rows, Make_Campaign builds each one
 * with its scenarios and objectives, and Add_Campaign copies the result into the slot the row
 * names. Initialize has to come first, since adding and looking up both fail while the handler is
 * not ready. Returned pointers lead into the handler's own slots, so a later Add_Campaign to the
 * same slot changes what they show.
 */
#include "game/CXGCampaignHandler.h"

#include <algorithm>

#include "game/CXGameRoot.h"
#include "game/SXCampaignTable.h"

namespace qv {

namespace {

CXGScenarioObjective Make_Objective(const SXScenarioObjectiveRow& row) {
    CXGScenarioObjective objective;
    objective.m_Unread1 = row.unreadIntegers[0];
    objective.m_Unread2 = row.unreadIntegers[1];
    objective.m_TargetBuildingID = row.targetSettlement;
    objective.m_TargetRow = row.targetRow;
    objective.m_TargetCol = row.targetCol;
    objective.m_Text = row.pText;
    return objective;
}

CXGScenario Make_Scenario(const SXScenarioRow& row) {
    CXGScenario scenario;
    scenario.m_Name = row.pName;
    scenario.m_MapFile = row.pMapFile;
    scenario.m_GameStateFile = row.pGameStateFile;
    scenario.m_GameZoneFile = row.pProvinceFile;
    scenario.m_GameZoneDistFile = row.pProvinceDistanceFile;
    scenario.m_Briefing = row.pBriefing;
    // The length comes from the row while the target holds three integers, so the row's array must
    // not be longer.
    std::copy(std::begin(row.unreadIntegers), std::end(row.unreadIntegers), scenario.m_Unread.begin());
    scenario.m_MapPoint = CXPoint(row.mapPoint.x, row.mapPoint.y);
    scenario.m_StartGold = row.startGold;
    scenario.m_CompletionReward = row.completionReward;
    scenario.m_Unread4 = row.unreadInteger;
    scenario.m_CarriedUnits = row.carriedUnits;
    CXTileList tiles;
    for (int i = 0; i < row.numDeploymentTiles; ++i) {
        tiles.push_back(CXRowCol(row.pDeploymentTiles[i].row, row.pDeploymentTiles[i].col));
    }
    scenario.Add_Deploment_TileList(tiles);
    for (int i = 0; i < row.numObjectives; ++i) scenario.m_Objectives.push_back(Make_Objective(row.pObjectives[i]));
    scenario.m_VictoryThreshold = row.victoryThreshold;
    return scenario;
}

// Each campaign starts from fresh slots, so a campaign never shows another's scenarios.
CXGCampaign Make_Campaign(const SXCampaignRow& row) {
    CXGCampaign campaign;
    campaign.Reset();
    campaign.m_Name = row.pName;
    campaign.m_CompletionText = row.pCompletionText;
    campaign.m_HumanPlayerID = row.humanPlayerId;
    campaign.m_Unread = row.unreadInteger;
    for (int i = 0; i < row.numScenarios; ++i) {
        // A campaign's scenarios are consecutive table rows: first row 4 with three scenarios
        // reads rows 4, 5 and 6. The slot comes from the row's own index, not from this order.
        const SXScenarioRow& scenario = kScenarioTable[row.firstScenarioRow + i];
        campaign.Add_Scenario(Make_Scenario(scenario), scenario.index);
    }
    return campaign;
}

}  // namespace

CXGCampaignHandler::~CXGCampaignHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGCampaignHandler::Is_Campaign_Index(int index) {
    return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(C_Max_Campaigns);
}

bool CXGCampaignHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    // Only the counters restart here; campaigns already in the slots stay until Add_Campaign
    // overwrites them.
    m_NumofCampaigns = 0;
    m_CurrentCampaign = 0;
    m_CurrentScenario = 0;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXGCampaignHandler::Initialize()\n\n");
    return true;
}

bool CXGCampaignHandler::Shutdown() {
    if (!m_Constructed) return false;
    // Remembered before the flag falls, so a repeated call returns false and logs nothing.
    const bool wasReady = m_Ready;
    if (wasReady) {
        m_Ready = false;
        rootGame.Write_Log("Success - APP - CXGCampaignHandler::Shutdown()\n\n");
    }
    return wasReady;
}

bool CXGCampaignHandler::Add_Campaign(const CXGCampaign& campaign, int index) {
    if (!Is_Ready_To_Use() || !Is_Campaign_Index(index)) return false;
    m_Campaigns[static_cast<std::size_t>(index)] = campaign;
    // Counts calls rather than distinct slots: filling slot 0 twice gives 2.
    m_NumofCampaigns = std::min(m_NumofCampaigns + 1, C_Max_Campaigns);
    return true;
}

const CXGCampaign* CXGCampaignHandler::Get_Campaign_Pointer_By_ID(int index) const {
    if (!Is_Ready_To_Use() || !Is_Campaign_Index(index)) return nullptr;
    return &m_Campaigns[static_cast<std::size_t>(index)];
}

const CXGScenario* CXGCampaignHandler::Get_Scenario_Pointer_By_ID(int campaign, int scenario) const {
    const CXGCampaign* pCampaign = Get_Campaign_Pointer_By_ID(campaign);
    // Null here covers both a handler that is not ready and a bad campaign index; the campaign
    // checks the scenario index itself.
    return pCampaign == nullptr ? nullptr : pCampaign->Get_Scenario_Pointer_By_ID(scenario);
}

bool CXGCampaignHandler::Is_Building_Scenario_Objective(int campaign, int scenario, std::int32_t buildingID) const {
    const CXGScenario* pScenario = Get_Scenario_Pointer_By_ID(campaign, scenario);
    if (pScenario == nullptr) return false;
    // An unfilled slot has no objectives, so the answer is false for it.
    return std::any_of(pScenario->m_Objectives.begin(), pScenario->m_Objectives.end(),
                       [buildingID](const CXGScenarioObjective& o) { return o.m_TargetBuildingID == buildingID; });
}

int CXGCampaignHandler::Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(int campaign) const {
    if (!Is_Ready_To_Use() || !Is_Campaign_Index(campaign)) return 0;
    int sum = 0;
    // With counts 6, 4 and 5, campaign 2 gives 10 and campaign 0 gives 0.
    for (int i = 0; i < campaign; ++i) sum += m_Campaigns[static_cast<std::size_t>(i)].m_NumofScenarios;
    return sum;
}

bool Define_Campaigns_And_Scenarios(CXGCampaignHandler& handler) {
    bool all = true;
    // The call stands before "&& all" so that one failed campaign does not short-circuit the
    // adding of the later ones.
    for (const SXCampaignRow& row : kCampaignTable) all = handler.Add_Campaign(Make_Campaign(row), row.slot) && all;
    return all;
}

}  // namespace qv
