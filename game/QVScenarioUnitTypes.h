#pragma once
// Per-scenario unit types: the lists a player knows and may build, the garrison type and the
// computer players' unit choice. Content exists for campaign 0, scenarios 0..3, players 0..5.
#include "game/SUnitType_Match_For_Player.h"
#include "game/SXFactionBlockTable.h"

namespace qv {

struct SXUnitTypeIdList {
    int count = 0;
    int ids[kMaxUnitTypeListLength] = {};
};

bool Has_Scenario_UnitType_Content(int campaign, int scenario);

// The faction block the player fields; null where there is no content.
const SXFactionBlockRow* Get_Scenario_Faction_Block(int campaign, int scenario, int player);

// In the order they are added to the player; false (list untouched) where there is no content.
bool Get_Scenario_Known_UnitTypes(int campaign, int scenario, int player, SXUnitTypeIdList& out);
bool Get_Scenario_Buildable_UnitTypes(int campaign, int scenario, int player, SXUnitTypeIdList& out);

// The Light Swordsman of the player's faction; -1 where there is no content.
int Get_Scenario_Garrison_UnitType(int campaign, int scenario, int player);

// The unit type of the player's faction matching the wanted kind; -1 for no match, for the
// human (player 0) and where there is no content.
int Match_UnitType_For_AI(int campaign, int scenario, int player, const SUnitType_Match_For_Player& wanted);

}  // namespace qv
