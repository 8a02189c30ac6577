/*
 * Answers questions about what single units could do next: walk to a rally tile, go home, rescue a
 * zone, attack a garrison or walk a trimmed path. The methods are const and give no orders; they
 * read the game state and hand back a verdict, a count, a list or a tile. Rally tiles come from
 * the macro object. For rescues, one shared eligibility check feeds both the head count and the
 * choice of the nearest unit. For garrison attacks, an archer search feeds a filtered count, which
 * the attack decision weighs against the garrison's health. Readiness and missing pointers are
 * tested before any game data is read.
 */
#include "ai/CXaiSUB_UnitMicro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiSUB_UnitMacro.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// The garrison limits below are health percentages, except the scout one, which is compared with
// raw health points. Left_To_Archers must stay below Weak: an archer-covered garrison at 44 or
// less then always passes the "weak" tests for cavalry and infantry.
constexpr int C_Garrison_Archer_Steps = 2;
constexpr int C_Garrison_Archer_Min_Percentage = 25;
constexpr int C_Garrison_Left_To_Archers = 44;
constexpr int C_Garrison_Weak = 46;
constexpr int C_Scout_Max_Garrison_Health = 3;
constexpr int C_Cavalry_Archer_Steps = 5;
constexpr int C_Cavalry_Max_Garrison = 70;
constexpr int C_Heavy_Infantry_Max_Garrison = 76;
constexpr int C_Infantry_Enemy_Steps = 2;
constexpr int C_Infantry_Archer_Steps = 4;
constexpr int C_Infantry_Max_Garrison = 65;

// Only a unit with no task, or one merely walking to the front or home, may be pulled into a
// rescue. A unit already on a rescue fails here, so it is not counted as available a second time.
bool Has_Rescue_Task_Kind(const CXGameUnit& unit) {
    const E_AI_UNITTASK___TYPE t = unit.m_aiTask.m_Type;
    return t == E_AI_UNITTASK___NONE || t == E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE || t == E_AI_UNITTASK___RETURN_HOME;
}

}  // namespace

// Averages tile width and height into one length, so 100 by 60 gives 80. False also covers a size
// of zero, which lets callers divide by the result. Success proves that m_pGame and the world map
// node exist, and the rescue methods rely on that instead of testing them again.
bool CXaiSUB_UnitMicro::Tile_Size(float& size) const {
    const CXWorldmapNode* pNode = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    if (pNode == nullptr) return false;
    size = (pNode->Get_Tile_Size().width + pNode->Get_Tile_Size().height) / 2.0f;
    return size != 0.0f;
}

// True for a healthy enough non-garrison unit, at war with the human player, whose zone does not
// border a zone of that player. A unit already in a bordering zone counts as being at the front
// and stays put.
bool CXaiSUB_UnitMicro::Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(GOID unit) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr || m_pGame->Is_GameUnit_Garrison(unit)) return false;
    // A maximum of zero or less skips the health test instead of failing it.
    if (pUnit->m_MaxHealthPoints > 0 && static_cast<float>(pUnit->m_HealthPoints) <
                                            C_Front_Min_Health_Share * static_cast<float>(pUnit->m_MaxHealthPoints)) {
        return false;
    }
    const POID human = m_pGame->Get_Human_Player_ID();
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    if (!m_pGame->Get_DiplomacyHandler().Is_At_War(pUnit->m_Owner, human) || !zones.Has_GameZone_Index(pUnit->m_Tile)) {
        return false;
    }
    return !zones.Is_GameZone_Neighbour_With_Player_GameZone(zones.Get_GameZone_Index(pUnit->m_Tile), human);
}

// Picks the rally tile itself if it is free, else a free tile near it. The out tile is written
// only when the result is true.
bool CXaiSUB_UnitMicro::Consider__Idle_Unit__Move_Closer_To_RallyTile(GOID unit, CXRowCol& tile) const {
    const CXGameUnit* pUnit = m_pGame != nullptr ? m_pGame->Get_GameUnit_By_Index(unit) : nullptr;
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    if (!Is_Ready_To_Use() || pUnit == nullptr || pMap == nullptr || m_pMacro == nullptr) return false;
    const POID owner = pUnit->m_Owner;
    CXRowCol rally;
    int zone = 0;
    // A grouped unit follows its battle group's rally zone; a lone unit uses the zone of the tile
    // it stands on. The && order matters, since the first call fills in the zone that the second
    // one reads.
    const bool found = pUnit->m_bgInGroup
                           ? m_pMacro->Get_BattleGroup_Rallytile_GameZone(owner, pUnit->m_bgID, zone) &&
                                 m_pMacro->Get_GameZone_RallyTile(owner, zone, rally)
                           : m_pMacro->Get_GameZone_RallyTile_By_Tile(owner, pUnit->m_Tile, rally);
    // Being next to the rally tile counts as arrived, so units already gathered there are not sent
    // round again.
    if (!found || pUnit->m_Tile == rally || pMap->Is_Neighbour_Tiles(pUnit->m_Tile, rally)) return false;
    if (!m_pGame->Is_GameObject_Present_At_Tile(rally) && !m_pGame->Is_Enemy_GameUnit_Close_By(rally, 1, owner, true)) {
        tile = rally;
        return true;
    }
    struct SPass {
        int ring;
        int enemyFreeSteps;
    };
    // Passes run from strictest to loosest: ring 1 with no enemy within 2 steps, ring 1 with none
    // within 1, then ring 2 with none within 1. Closeness to the rally tile thus wins over the
    // wider safety margin.
    constexpr std::array<SPass, 3> C_Passes{{{1, 2}, {1, 1}, {2, 1}}};
    for (const SPass& pass : C_Passes) {
        for (const CXRowCol& c : pMap->Get_Surrounding_Tiles(rally, pass.ring)) {
            if (m_pGame->Is_GameObject_Present_At_Tile(c) ||
                m_pGame->Is_Enemy_GameUnit_Close_By(c, pass.enemyFreeSteps, owner, true)) {
                continue;
            }
            tile = c;
            return true;
        }
    }
    return false;
}

// Shared gate for counting and choosing rescuers. It does not compare the unit's owner with
// player, which only serves the enemy test, so callers must pass a unit from that player's own
// list.
bool CXaiSUB_UnitMicro::Check_Basic_Data_Can_Do_GameZone_Rescue_Now(POID player, GOID unit, int zone) const {
    float size = 0.0f;
    GOID capital = 0;
    // Tile_Size has to come before the m_pGame uses in this condition, because it is what rules
    // out a null game.
    if (!Is_Ready_To_Use() || !Tile_Size(size) || m_pGame->Is_GameUnit_Garrison(unit) ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(unit);
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    if (pUnit == nullptr || pCapital == nullptr || !Has_Rescue_Task_Kind(*pUnit) ||
        pUnit->m_HealthPoints <= C_Rescue_Min_Health || pUnit->m_MovePoints <= 0) {
        return false;
    }
    // The distance is in the same unit as the tile size, so the limit is scaled by size before the
    // two are compared.
    const float distance = m_pGame->Get_Worldmap_Node()->Get_Tile_Distance(pUnit->m_Tile, pCapital->m_Tile);
    return distance <= C_Rescue_Max_Tile_Sizes * size &&
           !m_pGame->Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, C_Rescue_Enemy_Free_Steps, player, false);
}

// Rescue tasks are matched by the ID of the zone's capital building, not by zone number, so a zone
// without a capital gives 0.
int CXaiSUB_UnitMicro::Get_Numof_Units_aiTask_Rescue_GameZone(POID player, int zone) const {
    GOID capital = 0;
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return 0;
    }
    const CXList<GOID> units = m_pGame->Get_UnitList(player);
    return static_cast<int>(std::count_if(units.begin(), units.end(), [&](GOID id) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        return pUnit != nullptr && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___RESCUE_GAMEZONE &&
               pUnit->m_aiTask.m_TargetID == capital;
    }));
}

int CXaiSUB_UnitMicro::Get_Numof_Units_That_Can_Do_GameZone_Rescue(POID player, int zone) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return 0;
    const CXList<GOID> units = m_pGame->Get_UnitList(player);
    // A player with a single unit never offers it for a rescue; the choice of the best unit
    // applies the same rule.
    if (units.size() < 2) return 0;
    return static_cast<int>(std::count_if(units.begin(), units.end(), [&](GOID id) {
        return Check_Basic_Data_Can_Do_GameZone_Rescue_Now(player, id, zone);
    }));
}

// The nearest eligible unit wins. The out unit is left untouched when nobody qualifies.
bool CXaiSUB_UnitMicro::Get_Best_Unit_To_Do_GameZone_Rescue(POID player, int zone, GOID& unit) const {
    float size = 0.0f;
    GOID capital = 0;
    if (!Is_Ready_To_Use() || !Tile_Size(size) || !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    const CXList<GOID> units = m_pGame->Get_UnitList(player);
    if (pCapital == nullptr || units.size() < 2) return false;
    bool found = false;
    int best = std::numeric_limits<int>::min();
    for (const GOID id : units) {
        if (!Check_Basic_Data_Can_Do_GameZone_Rescue_Now(player, id, zone)) continue;
        // No null test is needed, as the eligibility check has just rejected missing units.
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        // Nearer means higher: 3.2 tile sizes away scores 996.8 and is held as 996. A later unit
        // at 3.7 scores 996.3 and still replaces it, while one at 4.5, with 995.5, does not. List
        // order therefore decides between units at similar distances.
        const float score = 1000.0f - m_pGame->Get_Worldmap_Node()->Get_Tile_Distance(pUnit->m_Tile, pCapital->m_Tile) / size;
        // The best is held as a whole number: a later unit must beat it, not its fraction.
        if (found && !(score > static_cast<float>(best))) continue;
        found = true;
        best = static_cast<int>(score);
        unit = id;
    }
    return found;
}

// Lists the player's archers around a tile, whatever their health. Listed IDs had a valid unit
// when found, so the covering count uses them without a null test. Zero or negative steps give an
// empty list.
CXList<GOID> CXaiSUB_UnitMicro::Get_IDList_Archers_Present_At_Distance(POID player, const CXRowCol& tile,
                                                                       int steps) const {
    const CXWorldmapNode* pNode = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    if (!Is_Ready_To_Use() || pNode == nullptr || steps <= 0) return {};
    CXList<GOID> archers;
    for (const CXRowCol& around : pNode->Get_Surrounding_Tiles(tile, steps)) {
        if (!m_pGame->Is_GameUnit_Present_At_Tile(around)) continue;
        const GOID id = m_pGame->Get_GameUnit_ID_At_Tile(around);
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        const CXGameUnitType* pType = aiX__Unit_Type_Of(*m_pGame, id);
        if (pUnit != nullptr && pType != nullptr && pUnit->m_Owner == player && pType->m_IsArcher) archers.push_back(id);
    }
    return archers;
}

// Counts archers that could shoot at the target from a distance: within steps, not adjacent to it,
// at or above the health percentage, and passed by accept. The predicate lets the plain count and
// the battle group test share these rules.
template <class FAccept>
int CXaiSUB_UnitMicro::Count_Covering_Archers(POID player, GOID target, int steps, int minPercentage,
                                              FAccept accept) const {
    const CXGameUnit* pTarget = m_pGame != nullptr ? m_pGame->Get_GameUnit_By_Index(target) : nullptr;
    if (!Is_Ready_To_Use() || pTarget == nullptr) return 0;
    // A null node is harmless here, because the archer list is then empty and the loop body never
    // runs.
    const CXWorldmapNode* pNode = m_pGame->Get_Worldmap_Node();
    int count = 0;
    for (const GOID id : Get_IDList_Archers_Present_At_Distance(player, pTarget->m_Tile, steps)) {
        const CXGameUnit* pArcher = m_pGame->Get_GameUnit_By_Index(id);
        if (pNode->Is_Neighbour_Tiles(pArcher->m_Tile, pTarget->m_Tile) ||
            m_pGame->Get_GameObject_HealthPoint_Percentage(id) < minPercentage || !accept(*pArcher)) {
            continue;
        }
        ++count;
    }
    return count;
}

int CXaiSUB_UnitMicro::Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(POID player, GOID target, int steps,
                                                                                  int minPercentage) const {
    return Count_Covering_Archers(player, target, steps, minPercentage, [](const CXGameUnit&) { return true; });
}

bool CXaiSUB_UnitMicro::Is_Friendly_BG_Archer_Present_Reach_Target_At_Distance(POID player, int group, GOID target,
                                                                               int steps, int minPercentage) const {
    return Count_Covering_Archers(player, target, steps, minPercentage, [group](const CXGameUnit& u) {
               return u.m_bgInGroup && u.m_bgID == group;
           }) > 0;
}

// Decides whether a unit should go into close combat with a garrison. General refusals come first,
// then rules by unit type; a type that is not scout, cavalry or infantry is refused at the end.
bool CXaiSUB_UnitMicro::Consider__Attack_Close_On_Garrison(GOID attacker, GOID garrison) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    const CXGameUnit* pAttacker = m_pGame->Get_GameUnit_By_Index(attacker);
    const CXGameUnit* pGarrison = m_pGame->Get_GameUnit_By_Index(garrison);
    const CXGameUnitType* pType = aiX__Unit_Type_Of(*m_pGame, attacker);
    if (pAttacker == nullptr || pGarrison == nullptr || pType == nullptr) return false;
    const POID owner = pAttacker->m_Owner;
    const int g = m_pGame->Get_GameObject_HealthPoint_Percentage(garrison);
    const int a = Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(owner, garrison, C_Garrison_Archer_Steps,
                                                                             C_Garrison_Archer_Min_Percentage);
    // With one covering archer, a garrison at 45 percent is left to the archers, while at 44 the
    // attacker may go on to the type rules.
    if ((a >= 1 && g > C_Garrison_Left_To_Archers) || pType->m_IsHealer) return false;
    // Without hooks the battle is estimated at difficulty 0.
    const int difficulty = m_pHooks != nullptr ? m_pHooks->Get_GamePlay_Data().m_Difficulty : 0;
    // An attack expected to cost the garrison less than one health point is not worth making.
    if (m_pGame->Calculate_Battle_Data(attacker, pAttacker->m_Tile, garrison, pGarrison->m_Tile, difficulty)
            .m_Defender.m_Damage < 1) {
        return false;
    }
    // Unlike the covering count, this searches around the attacker's tile and ignores health and
    // adjacency.
    const auto archers_near = [&](int steps) {
        return static_cast<int>(Get_IDList_Archers_Present_At_Distance(owner, pAttacker->m_Tile, steps).size());
    };
    const bool heavier = pType->m_WeightClass == 1 || pType->m_WeightClass == 2;
    if (pType->m_IsScout) return pGarrison->m_HealthPoints < C_Scout_Max_Garrison_Health;
    if (pType->m_IsCavalry) {
        if (g < C_Garrison_Weak) return true;
        const int near = archers_near(C_Cavalry_Archer_Steps);
        // Above the weak limit, weight class 0 cavalry attacks only with no friendly archer within
        // 5 steps. Classes 1 and 2 may also attack with archers near, as long as the garrison is
        // at 70 percent or less.
        if (pType->m_WeightClass == 0) return near == 0;
        if (!heavier) return false;
        if (near == 0) return true;
        return a <= 1 && g <= C_Cavalry_Max_Garrison;
    }
    if (pType->m_IsInfantry) {
        // With no covering archers, class 1 or 2 infantry attacks a garrison at 75 percent at
        // once. At 76 it falls through and is refused by the 65 percent limit below.
        if (g < C_Garrison_Weak || (heavier && a < 2 && g < C_Heavy_Infantry_Max_Garrison)) return true;
        // This leaves lighter infantry facing a garrison at 46 to 65 percent: it attacks only with
        // no enemy within 2 steps and fewer than two friendly archers within 4.
        if (m_pGame->Get_Numof_Enemy_Units_In_Area(owner, pAttacker->m_Tile, C_Infantry_Enemy_Steps, false) > 0 ||
            archers_near(C_Infantry_Archer_Steps) >= 2) {
            return false;
        }
        return g <= C_Infantry_Max_Garrison;
    }
    return false;
}

// Removes path tiles that have an enemy within one step, wherever they lie on the path. If the
// basic data is missing, the path comes back unchanged and end is not touched.
CXTileList CXaiSUB_UnitMicro::Redo_Path_Low_HP__No_Stop_NextTo_Enemy(GOID unit, const CXTileList& path,
                                                                     CXRowCol& end) const {
    const CXGameUnit* pUnit = m_pGame != nullptr ? m_pGame->Get_GameUnit_By_Index(unit) : nullptr;
    if (!Is_Ready_To_Use() || pUnit == nullptr || m_pGame->Get_Worldmap_Node() == nullptr || path.empty()) return path;
    CXTileList kept;
    for (const CXRowCol& tile : path) {
        if (!m_pGame->Is_Enemy_GameUnit_Close_By(tile, 1, pUnit->m_Owner, false)) kept.push_back(tile);
    }
    // If no tile survives, end keeps the caller's value, and that tile is the one tested for
    // occupancy next.
    if (!kept.empty()) end = kept.back();
    // An occupied end tile voids the whole path. The caller's end may already have been moved by
    // then, so an empty result does not mean it is unchanged.
    if (m_pGame->Is_GameObject_Present_At_Tile(end)) return {};
    return kept;
}

bool CXaiSUB_UnitMicro::Consider__Idle_Unit_Go_Home_To_Friendly_GameZone(GOID unit) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pGame->Get_Worldmap_Node() == nullptr) return false;
    // The existence test comes first so that the zone question is asked only about a real unit.
    return m_pGame->Get_GameUnit_By_Index(unit) != nullptr && !m_pGame->Is_GameUnit_In_Friendly_GameZone(unit);
}

// The first unit speaks for the whole list: its owner and tile decide the zone, and it must stand
// inside some zone.
bool CXaiSUB_UnitMicro::Get_Return_Home_Gamezone(const CXList<GOID>& units, CXRowCol& tile) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pMacro == nullptr || m_pGame->Get_Worldmap_Node() == nullptr ||
        units.empty()) {
        return false;
    }
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(units.front());
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    if (pUnit == nullptr || !zones.Has_GameZone_Index(pUnit->m_Tile)) return false;
    for (const std::int32_t zone : zones.Get_Distance_Sorted_Player_GameZoneList(pUnit->m_Owner, pUnit->m_Tile)) {
        POID owner = 0;
        if (zones.Get_GameZone_Player_Owner(zone, owner) && owner == pUnit->m_Owner) {
            // The first owned zone in distance order settles the answer. If it has no rally tile
            // the result is false, and farther zones are not tried.
            return m_pMacro->Get_GameZone_RallyTile(pUnit->m_Owner, zone, tile);
        }
    }
    return false;
}

}  // namespace qv
