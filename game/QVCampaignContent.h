#pragma once
// Lookups over the shipped campaigns, scenarios and difficulty levels.
#include "game/SXCampaignTable.h"
#include "game/SXDifficultyTable.h"

namespace qv {

// Null for an empty slot and outside 0..2.
const SXCampaignRow* Get_Campaign_Row(int slot);

// Null where no scenario is shipped (an unfilled slot holds kDefaultScenario).
const SXScenarioRow* Get_Scenario_Row(int campaign, int scenario);

// Null outside 0..3.
const SXDifficultyLevelRow* Get_Difficulty_Level_Row(int index);

}  // namespace qv
