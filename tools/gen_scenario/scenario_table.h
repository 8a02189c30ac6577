#pragma once
// The scenario generator's own table: the seed and the theme of each scenario
// of the first campaign, in scenario order.
#include <cstdint>

namespace gen_scenario {

enum class E_THEME { OPEN_STEPPE, DESERT_WALL_COAST, MOUNTAIN_RANGES, DESERT_RIVERS };

struct SXScenarioSeedRow {
    int scenario;  // row of the campaign table
    std::uint32_t seed;
    E_THEME theme;
    int humanProvinces[2];  // those the menus show for the scenario
};

inline constexpr int kNumScenarios = 4;
// The seed of the province regions the four scenarios share.
inline constexpr std::uint32_t kRegionSeed = 0x5EED0070u;

inline constexpr SXScenarioSeedRow kScenarioSeedTable[kNumScenarios] = {
    {0, 0x1A2B0001u, E_THEME::OPEN_STEPPE, {37, 48}},
    {1, 0x1A2B0002u, E_THEME::DESERT_WALL_COAST, {4, 13}},
    {2, 0x1A2B0003u, E_THEME::MOUNTAIN_RANGES, {28, 29}},
    {3, 0x1A2B0004u, E_THEME::DESERT_RIVERS, {29, 39}},
};

}  // namespace gen_scenario
