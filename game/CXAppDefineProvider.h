#pragma once
// The type catalogue: builds the shipped unit and settlement types into the type handler, gives
// the players of a scenario their unit type lists, and names garrison types and the computer
// players' unit choice. The per-scenario answers exist for campaign 0, scenarios 0 to 3; the
// caller passes the current campaign and scenario.
#include <span>

#include "game/CXGameIDHandler.h"
#include "game/CXGameObjectType.h"
#include "game/SUnitType_Match_For_Player.h"
#include "game/SXBuildingTypeTable.h"
#include "game/SXUnitTemplateTable.h"

namespace qv {

class CXGameObjectTypeHandler;
class CXGamePlayer;

class CXAppDefineProvider {
public:
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Once at start-up, after the handler's Initialize; the handler's answers are not checked.
    void Build_UnitTypes(CXGameObjectTypeHandler& types) const;
    void Build_BuildingTypes(CXGameObjectTypeHandler& types) const;

    // With content: empties the known, buildable and carry-over lists of players 0 to 5, then
    // fills the known and buildable ones. Without content nothing changes.
    void Init_UnitTypes_For_GamePlayer_Objects(int campaign, int scenario, std::span<CXGamePlayer> players) const;
    // With content: empties the settlement-type lists of players 0 to 5.
    void Init_BuildingTypes_For_GamePlayer_Objects(int campaign, int scenario, std::span<CXGamePlayer> players) const;

    // The unit type built in a settlement the player has conquered; false (type untouched)
    // without content or for a player outside 0 to 5.
    bool Get_UnitType_Garrison(int campaign, int scenario, POID player, int& type) const;
    // The player's unit type of the wanted kind; false (type untouched) when none matches,
    // without content, and for the human (player 0) or players above 5.
    bool Get_UnitType_Match_For_AI_Player(int campaign, int scenario, POID player, int& type,
                                          const SUnitType_Match_For_Player& wanted) const;

    static CXGameUnitType Make_UnitType(const SXUnitTemplateRow& row);
    static CXGameBuildingType Make_BuildingType(const SXBuildingTypeRow& row);

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
