#pragma once
// The land of a scenario as plain data, made from its seed: the shared
// province regions, then per scenario the ground of every tile, rivers,
// roads, mountains, forests, one settlement site per region, owners and the
// start units. Nothing here touches the engine.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/gen_scenario/scenario_table.h"

namespace gen_scenario {

inline constexpr int kRows = 44;
inline constexpr int kCols = 82;
inline constexpr int kTiles = kRows * kCols;
inline constexpr int kRegions = 70;
inline constexpr int kPlayers = 6;
inline constexpr int kFirstUnitId = 70;

// Ground kinds in terrain-definition order (sea 0 .. swamp 4).
enum class E_GROUND : std::uint8_t { SEA, GRASS, STEPPE, HILLS, SWAMP };

struct STile {
    E_GROUND ground = E_GROUND::SEA;
    bool river = false;  // on land a river; on the sea a mouth
    bool road = false;
    bool mountain = false;
    bool forest = false;
    bool Is_Land() const { return ground != E_GROUND::SEA; }
    // Land that units may enter.
    bool Is_Enterable() const { return Is_Land() && !mountain && ground != E_GROUND::SWAMP; }
};

struct SUnitPlan {
    int owner;
    int tile;
    int type;
};

struct SSettlementPlan {
    int tile;
    int owner;
    int type;
};

struct SScenarioPlan {
    std::array<STile, kTiles> tiles{};
    std::array<SSettlementPlan, kRegions> settlements{};
    std::vector<SUnitPlan> units;
};

using RegionMap = std::array<int, kTiles>;

inline int Tile_Index(int row, int col) { return row * kCols + col; }
inline int Row_Of(int tile) { return tile / kCols; }
inline int Col_Of(int tile) { return tile % kCols; }
// The tiles next to one, in direction order N..NW, only those inside the map.
std::vector<int> Neighbours(int tile);
int Hex_Distance(int a, int b);
// The tiles within the given rings (the tile itself excluded).
std::vector<int> Tiles_Within(int tile, int rings);

// The 70 regions: compact shapes of similar size grown from 70 seeds; the
// regions the campaign names sit where its fixed tiles are.
RegionMap Make_Regions();

// False with a reason when the rules of the land cannot be met.
bool Make_Scenario(const SXScenarioSeedRow& row, const RegionMap& regions, SScenarioPlan& out, const char*& problem);

}  // namespace gen_scenario
