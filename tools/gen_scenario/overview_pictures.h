#pragma once
// The pictures made from the scenario maps: the overview map sheet, its water
// mask, the province atlas and the province position file.
#include <array>
#include <filesystem>

#include "tools/gen_scenario/geography.h"
#include "tools/gen_scenario/scenario_writer.h"

namespace gen_scenario {

// The overview space: 124 x 90 units over the whole map, one unit per pixel, y up.
inline constexpr int kOverviewWidth = 124;
inline constexpr int kOverviewHeight = 90;
// One overview sheet pixel per 53 x 53 map pixels.
inline constexpr float kSheetPixelSpan = 53.0f;

using ScenarioPlans = std::array<SScenarioPlan, kNumScenarios>;

// The tile whose centre is nearest to a map point.
int Nearest_Tile(const SMapGeometry& geometry, float x, float y);

bool Write_Overview_Pictures(const std::filesystem::path& resources, const SMapGeometry& geometry,
                             const ScenarioPlans& plans, const RegionMap& regions);

}  // namespace gen_scenario
