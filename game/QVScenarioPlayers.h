#pragma once
// Per-scenario players: names, colours, shield and flag cells and war texts. Content exists for
// campaign 0, scenarios 0..3, players 0..5.
#include <string>

#include "game/SXScenarioPlayerTable.h"

namespace qv {

struct SXScenarioPlayer {
    const char* pName;
    SXContentColor color;
    SXContentColor mapColor;
    int shieldCell;
    int flagCell;
};

bool Has_Scenario_Player_Content(int campaign, int scenario);

// False (out untouched) where there is no content.
bool Get_Scenario_Player(int campaign, int scenario, int player, SXScenarioPlayer& out);

// "You want to declare war?", a line feed and the player's reply; "-" where there is none.
std::string Get_Scenario_HumanDeclareWar_Text(int campaign, int scenario, int player);

// The player's reason for declaring war on the human; "-" where there is none.
const char* Get_Scenario_AIDeclareWar_Text(int campaign, int scenario, int player);

}  // namespace qv
