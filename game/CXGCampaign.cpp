/*
 * Stores and returns a campaign's scenarios by slot index; an index outside the slots changes
 * nothing and yields false or null.
 */
#include "game/CXGCampaign.h"

namespace qv {

namespace {

bool Is_Scenario_Index(int index) {
    // A negative index wraps to a huge unsigned value, -1 to 4294967295, so one comparison rejects
    // both ends.
    return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(CXGCampaign::C_Max_Scenarios);
}

}  // namespace

bool CXGCampaign::Reset() {
    m_NumofScenarios = 0;
    m_CompletionText = CXString();
    m_HumanPlayerID = 0;
    m_Unread = 0;
    return true;
}

bool CXGCampaign::Add_Scenario(const CXGScenario& scenario, int index) {
    if (!Is_Scenario_Index(index)) return false;
    m_Scenarios[static_cast<std::size_t>(index)] = scenario;
    ++m_NumofScenarios;
    return true;
}

const CXGScenario* CXGCampaign::Get_Scenario_Pointer_By_ID(int index) const {
    if (!Is_Scenario_Index(index)) return nullptr;
    return &m_Scenarios[static_cast<std::size_t>(index)];
}

}  // namespace qv
