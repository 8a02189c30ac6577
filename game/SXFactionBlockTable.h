#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/SXUnitTemplateTable.h"

namespace qv {

inline constexpr int kNumUnitTypeSlots = 230;
inline constexpr int kNumBuildingTypeSlots = 32;
inline constexpr int kNumShippedUnitTypes = 121;
inline constexpr int kNumShippedBuildingTypes = 17;
inline constexpr int kUnitTypeBlockSize = 10;

enum E_UNIT_BLOCK_SHAPE : int {
    UNIT_BLOCK_SHAPE_FIRST_FACTION = 0,
    UNIT_BLOCK_SHAPE_STEPPE = 1,
    UNIT_BLOCK_SHAPE_SETTLED = 2,
};

inline constexpr int kNumUnitBlockShapes = 3;
inline constexpr int kMaxUnitBlockLength = 9;

// Which template fills base + k, for k below numIds.
struct SXUnitBlockShapeRow {
    int numIds;
    int templates[kMaxUnitBlockLength];
};

inline constexpr SXUnitBlockShapeRow kUnitBlockShapeTable[kNumUnitBlockShapes] = {
    {9, {UNIT_TEMPLATE_LIGHT_SWORDSMAN, UNIT_TEMPLATE_MOUNTED_SKIRMISHER, UNIT_TEMPLATE_MOUNTED_LIGHT_ARCHER, UNIT_TEMPLATE_MOUNTED_LIGHT_LANCER, UNIT_TEMPLATE_MOUNTED_MEDIUM_ARCHER, UNIT_TEMPLATE_MOUNTED_MEDIUM_LANCER, UNIT_TEMPLATE_HEAVY_CAVALRY, UNIT_TEMPLATE_MOUNTED_GUARD_LANCER, UNIT_TEMPLATE_BERSERKER_CAVALRY}},
    {5, {UNIT_TEMPLATE_LIGHT_SWORDSMAN, UNIT_TEMPLATE_MOUNTED_LIGHT_ARCHER, UNIT_TEMPLATE_MOUNTED_LIGHT_LANCER, UNIT_TEMPLATE_MOUNTED_MEDIUM_ARCHER, UNIT_TEMPLATE_MEDIUM_CAVALRY}},
    {6, {UNIT_TEMPLATE_LIGHT_ARCHER, UNIT_TEMPLATE_LIGHT_PIKEMAN, UNIT_TEMPLATE_LIGHT_SWORDSMAN, UNIT_TEMPLATE_MEDIUM_PIKEMAN, UNIT_TEMPLATE_LIGHT_CAVALRY, UNIT_TEMPLATE_MEDIUM_CAVALRY}},
};

// One faction block of unit type ids; the faction word names its figure frames.
struct SXFactionBlockRow {
    int baseId;
    const char* pFactionWord;
    E_UNIT_BLOCK_SHAPE shape;
};

inline constexpr int kNumFactionBlocks = 21;

// In definition order (ascending base id).
inline constexpr SXFactionBlockRow kFactionBlockTable[kNumFactionBlocks] = {
    {0, "tolvadin", UNIT_BLOCK_SHAPE_FIRST_FACTION},
    {20, "kereit", UNIT_BLOCK_SHAPE_STEPPE},
    {30, "merkits", UNIT_BLOCK_SHAPE_STEPPE},
    {40, "naiman", UNIT_BLOCK_SHAPE_STEPPE},
    {50, "taichiud", UNIT_BLOCK_SHAPE_STEPPE},
    {60, "tatar", UNIT_BLOCK_SHAPE_STEPPE},
    {70, "uighur", UNIT_BLOCK_SHAPE_SETTLED},
    {80, "tangut", UNIT_BLOCK_SHAPE_SETTLED},
    {90, "tibet", UNIT_BLOCK_SHAPE_SETTLED},
    {100, "jin", UNIT_BLOCK_SHAPE_SETTLED},
    {110, "song", UNIT_BLOCK_SHAPE_SETTLED},
    {120, "tuvan", UNIT_BLOCK_SHAPE_STEPPE},
    {130, "kipchak", UNIT_BLOCK_SHAPE_STEPPE},
    {140, "khitan", UNIT_BLOCK_SHAPE_STEPPE},
    {150, "kirghiz", UNIT_BLOCK_SHAPE_SETTLED},
    {160, "tocharian", UNIT_BLOCK_SHAPE_SETTLED},
    {170, "qasak", UNIT_BLOCK_SHAPE_SETTLED},
    {180, "oghuz", UNIT_BLOCK_SHAPE_SETTLED},
    {190, "khwarezm", UNIT_BLOCK_SHAPE_SETTLED},
    {200, "ghurid", UNIT_BLOCK_SHAPE_SETTLED},
    {210, "abbasid", UNIT_BLOCK_SHAPE_SETTLED},
};

// Frame index k of the first faction's ids; its first two ids are crossed.
inline constexpr int kFirstFactionFrameIndex[9] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
inline constexpr const char* kFrameSuffixFacingLeft = "_a.png";
inline constexpr const char* kFrameSuffixFacingRight = "_b.png";

// Per-scenario unit lists exist for this campaign's first scenarios only.
inline constexpr int kUnitListCampaign = 0;
inline constexpr int kNumUnitListScenarios = 4;
inline constexpr int kNumScenarioPlayers = 6;
inline constexpr int kMaxUnitTypeListLength = 9;

// The faction block a player fields in a scenario (player 0: the first faction).
inline constexpr int kScenarioBlockBaseTable[kNumUnitListScenarios][kNumScenarioPlayers] = {
    {0, 20, 30, 40, 50, 60},
    {0, 70, 80, 90, 100, 110},
    {0, 120, 130, 140, 150, 160},
    {0, 170, 180, 190, 200, 210},
};

// The human's lists are given id by id, not by block rule.
struct SXHumanUnitTypeListRow {
    int numKnown;
    int known[kMaxUnitTypeListLength];
    int numBuildable;
    int buildable[kMaxUnitTypeListLength];
};

inline constexpr SXHumanUnitTypeListRow kHumanUnitTypeListTable[kNumUnitListScenarios] = {
    {9, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 8, {1, 2, 4, 3, 5, 6, 8, 7}},
    {9, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
    {9, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
    {9, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
};

// The unit type of the garrison built in a settlement the player has conquered.
inline constexpr int kGarrisonUnitTypeTable[kNumUnitListScenarios][kNumScenarioPlayers] = {
    {0, 20, 30, 40, 50, 60},
    {0, 72, 82, 92, 102, 112},
    {0, 120, 130, 140, 152, 162},
    {0, 172, 182, 192, 202, 212},
};

}  // namespace qv
