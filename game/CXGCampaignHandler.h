#pragma once
// Up to three campaigns of up to six scenarios, filled once at start-up and read during play.
#include <array>
#include <cstdint>

#include "game/CXGCampaign.h"

namespace qv {

class CXGCampaignHandler {
public:
    static constexpr int C_Max_Campaigns = 3;

    CXGCampaignHandler() = default;
    CXGCampaignHandler(const CXGCampaignHandler&) = delete;
    CXGCampaignHandler& operator=(const CXGCampaignHandler&) = delete;
    ~CXGCampaignHandler();

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Copies the campaign into a slot 0 to 2; the count rises by one, never above 3.
    bool Add_Campaign(const CXGCampaign& campaign, int index);
    const CXGCampaign* Get_Campaign_Pointer_By_ID(int index) const;
    // A scenario slot of a campaign slot, filled or not; null out of range.
    const CXGScenario* Get_Scenario_Pointer_By_ID(int campaign, int scenario) const;

    bool Is_Building_Scenario_Objective(int campaign, int scenario, std::int32_t buildingID) const;
    // The scenario counts of the campaign slots below `campaign` summed; 0 above slot 2.
    int Get_Numof_Added_Scenarios_At_Lower_Index_Campaigns(int campaign) const;

    int Get_Numof_Campaigns() const { return m_NumofCampaigns; }

    // Set by the application at every scenario start; read by nothing here.
    std::int32_t m_CurrentCampaign = 0;
    std::int32_t m_CurrentScenario = 0;

private:
    static bool Is_Campaign_Index(int index);

    bool m_Constructed = true;
    bool m_Ready = false;
    std::int32_t m_NumofCampaigns = 0;
    std::array<CXGCampaign, C_Max_Campaigns> m_Campaigns{};
};

// The shipped campaigns: the application's definition step forwards here.
bool Define_Campaigns_And_Scenarios(CXGCampaignHandler& handler);

}  // namespace qv
