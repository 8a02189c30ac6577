/*
 * Answers which unit type ids a scenario's player knows, may build and garrisons with, and which
 * id a computer player gets for a wanted kind. A query checks its campaign, scenario and player
 * before a table is indexed, then goes from the player to a faction block and from the block's
 * shape to its slots. The human's lists are copied from a table written id by id, while the other
 * players' lists are runs of consecutive ids computed from the block. Only constant tables are
 * read, so calls share no state and may come in any order.
 */
#include "game/QVScenarioUnitTypes.h"

namespace qv {

namespace {

constexpr int kHumanPlayer = 0;
constexpr int kNoUnitType = -1;

// Guards the tables indexed by scenario and player, so it has to succeed before either index is
// used.
bool Has_Player_Content(int campaign, int scenario, int player) {
    return Has_Scenario_UnitType_Content(campaign, scenario) && player >= 0 && player < kNumScenarioPlayers;
}

const SXFactionBlockRow* Find_Block_By_Base(int baseId) {
    for (const SXFactionBlockRow& block : kFactionBlockTable) {
        if (block.baseId == baseId) {
            return &block;
        }
    }
    return nullptr;
}

// base + k of the block slot that holds the template; -1 when the block has none.
int Find_Block_UnitType(const SXFactionBlockRow& block, int templateIndex) {
    const SXUnitBlockShapeRow& shape = kUnitBlockShapeTable[block.shape];
    // The template's position in the shape row is its offset from the base. The Light Swordsman
    // has k = 2 in a settled block, so base 70 gives 72; in a steppe block it has k = 0, so base
    // 20 gives 20.
    for (int k = 0; k < shape.numIds; ++k) {
        if (shape.templates[k] == templateIndex) {
            return block.baseId + k;
        }
    }
    return kNoUnitType;
}

// Both ends are inclusive. Slots past the new count keep what they held before, so readers must
// stop at count.
void Fill_Range(SXUnitTypeIdList& out, int first, int last) {
    out.count = 0;
    for (int id = first; id <= last && out.count < kMaxUnitTypeListLength; ++id) {
        out.ids[out.count++] = id;
    }
}

void Fill_List(SXUnitTypeIdList& out, const int* pIds, int count) {
    out.count = 0;
    for (int i = 0; i < count && i < kMaxUnitTypeListLength; ++i) {
        out.ids[out.count++] = pIds[i];
    }
}

int Match_Steppe(const SXFactionBlockRow& block, const SUnitType_Match_For_Player& wanted) {
    // On foot there is one answer: archer and weightClass are not looked at.
    if (!wanted.cavalry) {
        return Find_Block_UnitType(block, UNIT_TEMPLATE_LIGHT_SWORDSMAN);
    }
    switch (wanted.weightClass) {
    case 0:
        return Find_Block_UnitType(block, wanted.archer ? UNIT_TEMPLATE_MOUNTED_LIGHT_ARCHER
                                                        : UNIT_TEMPLATE_MOUNTED_LIGHT_LANCER);
    case 1:
        return Find_Block_UnitType(block, wanted.archer ? UNIT_TEMPLATE_MOUNTED_MEDIUM_ARCHER
                                                        : UNIT_TEMPLATE_MEDIUM_CAVALRY);
    // The steppe shape has no heavy slot, so weight class 2 ends here.
    default:
        return kNoUnitType;
    }
}

// Settled factions answer a wish for cavalry with foot units: their choice is kept as shipped.
int Match_Settled(const SXFactionBlockRow& block, const SUnitType_Match_For_Player& wanted) {
    if (!wanted.cavalry) {
        return Find_Block_UnitType(block, UNIT_TEMPLATE_LIGHT_PIKEMAN);
    }
    switch (wanted.weightClass) {
    case 0:
        return Find_Block_UnitType(block, wanted.archer ? UNIT_TEMPLATE_LIGHT_ARCHER : UNIT_TEMPLATE_LIGHT_PIKEMAN);
    case 1:
        // The settled shape has no medium archer, hence -1 for that wish; a medium wish without
        // archer gives base + 3, such as 73 for base 70.
        return wanted.archer ? kNoUnitType : Find_Block_UnitType(block, UNIT_TEMPLATE_MEDIUM_PIKEMAN);
    default:
        return kNoUnitType;
    }
}

}  // namespace

bool Has_Scenario_UnitType_Content(int campaign, int scenario) {
    return campaign == kUnitListCampaign && scenario >= 0 && scenario < kNumUnitListScenarios;
}

const SXFactionBlockRow* Get_Scenario_Faction_Block(int campaign, int scenario, int player) {
    if (!Has_Player_Content(campaign, scenario, player)) {
        return nullptr;
    }
    // The table stores base ids, not row indices, so a search is needed: scenario 1, player 2
    // gives base 80, which is row 7 of the block table.
    return Find_Block_By_Base(kScenarioBlockBaseTable[scenario][player]);
}

bool Get_Scenario_Known_UnitTypes(int campaign, int scenario, int player, SXUnitTypeIdList& out) {
    const SXFactionBlockRow* pBlock = Get_Scenario_Faction_Block(campaign, scenario, player);
    if (pBlock == nullptr) {
        return false;
    }
    // The human's order is not ascending (id 0 comes last in the known list), so a range could not
    // reproduce it.
    if (player == kHumanPlayer) {
        const SXHumanUnitTypeListRow& row = kHumanUnitTypeListTable[scenario];
        Fill_List(out, row.known, row.numKnown);
        return true;
    }
    // The last id is inclusive, hence the - 1: steppe base 20 with 5 ids gives 20 to 24, settled
    // base 70 with 6 gives 70 to 75.
    Fill_Range(out, pBlock->baseId, pBlock->baseId + kUnitBlockShapeTable[pBlock->shape].numIds - 1);
    return true;
}

bool Get_Scenario_Buildable_UnitTypes(int campaign, int scenario, int player, SXUnitTypeIdList& out) {
    const SXFactionBlockRow* pBlock = Get_Scenario_Faction_Block(campaign, scenario, player);
    if (pBlock == nullptr) {
        return false;
    }
    if (player == kHumanPlayer) {
        const SXHumanUnitTypeListRow& row = kHumanUnitTypeListTable[scenario];
        Fill_List(out, row.buildable, row.numBuildable);
        return true;
    }
    // Steppe factions know their Light Swordsman (the base id) but cannot build it.
    const int first = pBlock->shape == UNIT_BLOCK_SHAPE_STEPPE ? pBlock->baseId + 1 : pBlock->baseId;
    Fill_Range(out, first, pBlock->baseId + kUnitBlockShapeTable[pBlock->shape].numIds - 1);
    return true;
}

int Get_Scenario_Garrison_UnitType(int campaign, int scenario, int player) {
    if (!Has_Player_Content(campaign, scenario, player)) {
        return kNoUnitType;
    }
    // Read from a table of its own rather than derived from the block, so a change to a base id or
    // to a shape's slot order must be repeated there.
    return kGarrisonUnitTypeTable[scenario][player];
}

int Match_UnitType_For_AI(int campaign, int scenario, int player, const SUnitType_Match_For_Player& wanted) {
    if (player == kHumanPlayer) {
        return kNoUnitType;
    }
    const SXFactionBlockRow* pBlock = Get_Scenario_Faction_Block(campaign, scenario, player);
    if (pBlock == nullptr) {
        return kNoUnitType;
    }
    // Example: scenario 0, player 1 has steppe base 20; a wish for cavalry, archer and weight
    // class 1 finds slot 3 and returns 23.
    switch (pBlock->shape) {
    case UNIT_BLOCK_SHAPE_STEPPE:
        return Match_Steppe(*pBlock, wanted);
    case UNIT_BLOCK_SHAPE_SETTLED:
        return Match_Settled(*pBlock, wanted);
    default:
        return kNoUnitType;
    }
}

}  // namespace qv
