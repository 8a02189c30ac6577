#pragma once
// Campaigns, their scenarios and the scenarios' objectives: plain values; copying a campaign
// copies its texts and all six scenario slots.
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"

namespace qv {

// Met when a settlement of the human stands on the target tile.
struct CXGScenarioObjective {
    std::int32_t m_Unread1 = 0;
    std::int32_t m_Unread2 = 0;
    std::int32_t m_TargetBuildingID = 0;
    std::int32_t m_TargetRow = 0;
    std::int32_t m_TargetCol = 0;
    CXString m_Text = "Kill em all!";
};

class CXGScenario {
public:
    // Replaces the deployment tiles, keeping the given order.
    void Add_Deploment_TileList(const CXTileList& tiles) { m_DeploymentTiles = tiles; }

    CXString m_Name = "Unknown";
    CXString m_MapFile = "Unknown";
    CXString m_GameStateFile = "Unknown";
    CXString m_GameZoneFile = "Unknown";
    CXString m_GameZoneDistFile = "Unknown";
    CXString m_Briefing;  // paragraphs separated by "#"
    std::array<std::int32_t, 3> m_Unread{12, 8, 10};
    CXPoint m_MapPoint;  // on the campaign map picture, unscaled
    std::int32_t m_StartGold = 0;
    std::int32_t m_CompletionReward = 0;
    std::int32_t m_Unread4 = 11;
    std::int32_t m_CarriedUnits = 6;  // the most units the human may take into the next scenario
    CXTileList m_DeploymentTiles;     // where carried-over units are placed
    CXList<CXGScenarioObjective> m_Objectives;
    std::int32_t m_VictoryThreshold = 50;  // settlements the human must hold to win
};

class CXGCampaign {
public:
    static constexpr int C_Max_Scenarios = 6;

    // The name and the scenario slots stay.
    bool Reset();
    // Counts every call, also one that fills a slot again.
    bool Add_Scenario(const CXGScenario& scenario, int index);
    // A slot 0 to 5, filled or not; null otherwise.
    const CXGScenario* Get_Scenario_Pointer_By_ID(int index) const;

    std::int32_t m_NumofScenarios = 0;
    CXString m_Name;
    CXString m_CompletionText;
    std::int32_t m_HumanPlayerID = 0;  // the player the human plays in every scenario
    std::int32_t m_Unread = 0;
    std::array<CXGScenario, C_Max_Scenarios> m_Scenarios{};
};

}  // namespace qv
