/*
 * Looks up rows of the campaign, scenario and difficulty tables and returns pointers into them, so
 * callers free nothing.
 */
#include "game/QVCampaignContent.h"

namespace qv {

const SXCampaignRow* Get_Campaign_Row(int slot) {
    for (const SXCampaignRow& row : kCampaignTable) {
        if (row.slot == slot) {
            return &row;
        }
    }
    return nullptr;
}

const SXScenarioRow* Get_Scenario_Row(int campaign, int scenario) {
    for (const SXScenarioRow& row : kScenarioTable) {
        if (row.campaign == campaign && row.index == scenario) {
            return &row;
        }
    }
    return nullptr;
}

const SXDifficultyLevelRow* Get_Difficulty_Level_Row(int index) {
    if (index < 0 || index >= kNumDifficultyLevels) {
        return nullptr;
    }
    // The index is the position in the table, so reordering rows renumbers the levels.
    return &kDifficultyLevelTable[index];
}

}  // namespace qv
