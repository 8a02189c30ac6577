/*
 * Checks which unit types the players of the first campaign's four scenarios know, can build,
 * garrison and are matched to. A faction owns a block of ids, so many checks take an id from one
 * lookup and ask the catalogue whether its block is the player's own. Known and Buildable wrap the
 * list lookups, and later tests build on them. An id is a block's base plus a position, and the
 * block's shape decides which template sits at which position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/QVScenarioUnitTypes.h"
#include "game/QVUnitTypeCatalogue.h"

namespace {

using namespace qv;

// Only the first count ids are valid. A vector lets == check length and order together.
std::vector<int> To_Vector(const SXUnitTypeIdList& list) { return std::vector<int>(list.ids, list.ids + list.count); }

std::vector<int> Known(int scenario, int player) {
    SXUnitTypeIdList list;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns a vector. Call this only for pairs that have a list, since a refused
    // lookup does not fill it.
    EXPECT_TRUE(Get_Scenario_Known_UnitTypes(0, scenario, player, list));
    return To_Vector(list);
}

std::vector<int> Buildable(int scenario, int player) {
    SXUnitTypeIdList list;
    EXPECT_TRUE(Get_Scenario_Buildable_UnitTypes(0, scenario, player, list));
    return To_Vector(list);
}

TEST(ScenarioUnitTypes, ListsSpelledOut) {
    struct Case {
        int scenario;
        int player;
        std::vector<int> known;
        std::vector<int> buildable;
    };
    // Order counts as well as content. The human's known list ends with 0, which the buildable
    // list leaves out, and scenario 0 orders the human's builds differently from scenario 1. The
    // steppe players here know their base id but cannot build it (20 is missing from 21 to 24),
    // while the settled ones can build all six.
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 0}, {1, 2, 4, 3, 5, 6, 8, 7}},
        {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 1, {20, 21, 22, 23, 24}, {21, 22, 23, 24}},
        {0, 5, {60, 61, 62, 63, 64}, {61, 62, 63, 64}},
        {1, 3, {90, 91, 92, 93, 94, 95}, {90, 91, 92, 93, 94, 95}},
        {2, 3, {140, 141, 142, 143, 144}, {141, 142, 143, 144}},
        {2, 4, {150, 151, 152, 153, 154, 155}, {150, 151, 152, 153, 154, 155}},
        {3, 5, {210, 211, 212, 213, 214, 215}, {210, 211, 212, 213, 214, 215}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Known(c.scenario, c.player), c.known) << "scenario " << c.scenario << " player " << c.player;
        EXPECT_EQ(Buildable(c.scenario, c.player), c.buildable)
            << "scenario " << c.scenario << " player " << c.player;
    }
}

TEST(ScenarioUnitTypes, EveryListStaysInsideThePlayersBlock) {
    int sum = 0;
    for (int scenario = 0; scenario < 4; ++scenario) {
        for (int player = 0; player < 6; ++player) {
            const SXFactionBlockRow* pBlock = Get_Scenario_Faction_Block(0, scenario, player);
            ASSERT_NE(pBlock, nullptr);
            const std::vector<int> known = Known(scenario, player);
            for (int id : known) {
                EXPECT_EQ(Get_UnitType_Faction_Block(id), pBlock) << id;
                sum += id;
            }
            for (int id : Buildable(scenario, player)) {
                EXPECT_NE(std::find(known.begin(), known.end(), id), known.end()) << id;
            }
        }
    }
    // Blocks of five add 5 * base + 10, blocks of six 6 * base + 15, the human 0 + ... + 8.
    EXPECT_EQ(sum, 4 * 36 + (5 * (20 + 30 + 40 + 50 + 60) + 5 * 10) + (6 * (70 + 80 + 90 + 100 + 110) + 5 * 15) +
                       (5 * (120 + 130 + 140) + 3 * 10 + 6 * (150 + 160) + 2 * 15) +
                       (6 * (170 + 180 + 190 + 200 + 210) + 5 * 15));
    // Worked through: 144 + 1050 + 2775 + 3870 + 5775, for the human and then scenarios 0 to 3. A
    // known id that is dropped or repeated shifts the total, although the block check alone would
    // pass.
    EXPECT_EQ(sum, 13614);
}

TEST(ScenarioUnitTypes, ShapesOfTheScenarioBlocks) {
    struct Case {
        int scenario;
        int player;
        int base;
        E_UNIT_BLOCK_SHAPE shape;
    };
    // Scenario 2 mixes the shapes: player 3 has a steppe block and player 4 a settled one.
    const Case cases[] = {
        {0, 0, 0, UNIT_BLOCK_SHAPE_FIRST_FACTION}, {0, 1, 20, UNIT_BLOCK_SHAPE_STEPPE},
        {1, 1, 70, UNIT_BLOCK_SHAPE_SETTLED},      {2, 3, 140, UNIT_BLOCK_SHAPE_STEPPE},
        {2, 4, 150, UNIT_BLOCK_SHAPE_SETTLED},     {2, 5, 160, UNIT_BLOCK_SHAPE_SETTLED},
        {3, 2, 180, UNIT_BLOCK_SHAPE_SETTLED},
    };
    for (const Case& c : cases) {
        const SXFactionBlockRow* pBlock = Get_Scenario_Faction_Block(0, c.scenario, c.player);
        ASSERT_NE(pBlock, nullptr);
        EXPECT_EQ(pBlock->baseId, c.base);
        EXPECT_EQ(pBlock->shape, c.shape);
    }
}

TEST(ScenarioUnitTypes, GarrisonIsTheFactionsLightSwordsman) {
    // Rows are scenarios, columns are players. The light swordsman sits at position 0 in steppe
    // blocks and 2 in settled ones, so player 1 has 20 in scenario 0 but 70 + 2 = 72 in scenario
    // 1.
    const int expected[4][6] = {{0, 20, 30, 40, 50, 60},
                                {0, 72, 82, 92, 102, 112},
                                {0, 120, 130, 140, 152, 162},
                                {0, 172, 182, 192, 202, 212}};
    for (int scenario = 0; scenario < 4; ++scenario) {
        for (int player = 0; player < 6; ++player) {
            const int garrison = Get_Scenario_Garrison_UnitType(0, scenario, player);
            EXPECT_EQ(garrison, expected[scenario][player]) << scenario << "/" << player;
            EXPECT_EQ(Get_UnitType_Template(garrison), &kUnitTemplateTable[UNIT_TEMPLATE_LIGHT_SWORDSMAN]);
            EXPECT_EQ(Get_UnitType_Faction_Block(garrison), Get_Scenario_Faction_Block(0, scenario, player));
        }
    }
}

TEST(ScenarioUnitTypes, NothingOutsideTheFirstCampaignsFourScenarios) {
    struct Case {
        int campaign;
        int scenario;
        int player;
    };
    const Case cases[] = {{0, 4, 1}, {0, 5, 0}, {0, -1, 1}, {1, 0, 1}, {1, 0, 0}, {2, 1, 2},
                          {-1, 0, 1}, {0, 0, 6}, {0, 0, 7}, {0, 1, -1}, {0, 3, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.campaign << "/" << c.scenario << "/" << c.player);
        SXUnitTypeIdList list;
        // Marks that both refused list lookups must leave in place.
        list.count = 3;
        list.ids[0] = 99;
        EXPECT_FALSE(Get_Scenario_Known_UnitTypes(c.campaign, c.scenario, c.player, list));
        EXPECT_FALSE(Get_Scenario_Buildable_UnitTypes(c.campaign, c.scenario, c.player, list));
        EXPECT_EQ(list.count, 3);
        EXPECT_EQ(list.ids[0], 99);
        EXPECT_EQ(Get_Scenario_Faction_Block(c.campaign, c.scenario, c.player), nullptr);
        EXPECT_EQ(Get_Scenario_Garrison_UnitType(c.campaign, c.scenario, c.player), -1);
        EXPECT_EQ(Match_UnitType_For_AI(c.campaign, c.scenario, c.player, {false, false, true, 0}), -1);
    }
}

TEST(ScenarioUnitTypes, UnitMatchForComputerPlayers) {
    struct Case {
        int scenario;
        int player;
        bool archer;
        bool cavalry;
        int weight;
        int expected;
    };
    // In steppe blocks a request on foot gets base + 0, whatever its weight or archer flag; a
    // mounted archer gets base + 1 at weight 0 and base + 3 at weight 1, other mounted requests
    // base + 2 and base + 4. In settled blocks foot gets base + 1, a mounted archer base + 0 at
    // weight 0 only, and other mounted requests base + 1 or base + 3. Mounted requests of any
    // other weight listed here give -1.
    const Case cases[] = {
        // steppe blocks
        {0, 1, false, false, 0, 20}, {0, 1, true, false, 2, 20},  {0, 2, true, true, 0, 31},
        {0, 2, false, true, 0, 32},  {0, 3, true, true, 1, 43},   {0, 3, false, true, 1, 44},
        {0, 4, false, true, 2, -1},  {0, 4, true, true, 3, -1},   {0, 5, false, true, -1, -1},
        {2, 1, false, true, 0, 122}, {2, 3, true, true, 1, 143},  {2, 3, false, false, 1, 140},
        // settled blocks
        {1, 1, false, false, 0, 71}, {1, 1, true, false, 2, 71},  {1, 2, true, true, 0, 80},
        {1, 2, false, true, 0, 81},  {1, 3, true, true, 1, -1},   {1, 3, false, true, 1, 93},
        {1, 4, false, true, 2, -1},  {2, 4, false, false, 0, 151}, {2, 5, false, true, 1, 163},
        {3, 5, true, true, 0, 210},  {3, 1, false, true, 1, 173},
        // the human is never matched
        {0, 0, false, false, 0, -1}, {1, 0, false, true, 1, -1},  {3, 0, true, true, 0, -1},
    };
    for (const Case& c : cases) {
        SUnitType_Match_For_Player wanted{c.archer, false, c.cavalry, c.weight};
        EXPECT_EQ(Match_UnitType_For_AI(0, c.scenario, c.player, wanted), c.expected)
            << "scenario " << c.scenario << " player " << c.player << " archer " << c.archer << " cavalry "
            << c.cavalry << " weight " << c.weight;
        // Only this flag changes between the two calls, so a different answer means the match
        // depends on it.
        wanted.unused = true;
        EXPECT_EQ(Match_UnitType_For_AI(0, c.scenario, c.player, wanted), c.expected) << "second flag is read";
    }
}

// The opponent swaps an archer of an archers-only group for a fighter of the same faction.
TEST(ScenarioUnitTypes, EveryBuildableArcherHasAFightingSwap) {
    for (int scenario = 0; scenario < 4; ++scenario) {
        for (int player = 1; player < 6; ++player) {
            for (int id : Buildable(scenario, player)) {
                const SXUnitTemplateRow* pArcher = Get_UnitType_Template(id);
                if (!pArcher->kinds.archer) {
                    continue;
                }
                // Keeps the archer's mount and weight and clears only the archer flag. On foot at
                // weight 0, player 1 of scenario 1 gets 71.
                const int swap = Match_UnitType_For_AI(0, scenario, player,
                                                       {false, false, pArcher->kinds.cavalry, pArcher->weightClass});
                // Must stop here on -1, since the next line dereferences the template, which is
                // null for an undefined id.
                ASSERT_TRUE(Is_UnitType_Defined(swap)) << "archer " << id;
                EXPECT_FALSE(Get_UnitType_Template(swap)->kinds.archer) << "archer " << id;
                EXPECT_EQ(Get_UnitType_Faction_Block(swap), Get_UnitType_Faction_Block(id));
            }
        }
    }
}

}  // namespace
