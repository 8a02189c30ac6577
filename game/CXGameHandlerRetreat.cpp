/*
 * Decides after a battle whether a unit gives ground, and where it goes. Do_Battle__AutoRetreat
 * works out which side the unit fought on, asks the matching Should_Retreat__ method, refills the
 * unit's movement, picks a neighbouring tile and moves it there. The damage rules in the table
 * settle the cases that unit type and settlement leave open. Two further searches, one for flight
 * over the unit's movable tiles and one for leaving a building, choose a tile and leave the move
 * to their caller.
 */
#include <array>

#include "game/CXGPathfindHandler.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameQueryTerms.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

constexpr int C_Scout_Retreat_Extra_MovePoints = 3;

// A unit falls back when it took more than it dealt and is hurt enough; first fit wins.
struct SXRetreatDamageRule {
    // Upper health limit in percent, the limit itself included.
    int maxHealthPercent;
    int dealtMargin;  // falls back only when dealt + margin < taken; -1 for no comparison
    int minTakenExclusive;
};
// Each row admits a healthier unit than the row before but asks for more damage taken. The first
// row makes no comparison, so at 25 percent or less a single point taken is enough.
constexpr std::array<SXRetreatDamageRule, 4> C_Retreat_Damage_Rules = {{
    {25, -1, 0},
    {35, 0, 1},
    {50, 1, 2},
    {60, 1, 3},
}};

const SXBattleSideData& Own_Side(const SXBattleData& battle, bool defender) {
    return defender ? battle.m_Defender : battle.m_Attacker;
}
const SXBattleSideData& Other_Side(const SXBattleData& battle, bool defender) {
    return defender ? battle.m_Attacker : battle.m_Defender;
}

}  // namespace

// Health 55, taken 4 and dealt 2 meet the last row: 2 + 1 < 4, 55 <= 60 and 4 > 3. With 3 dealt, 3
// + 1 < 4 fails and no row fits.
bool CXGameHandler::Is_Retreat_Damage_Rule_Met(int healthPercent, int taken, int dealt) {
    for (const SXRetreatDamageRule& rule : C_Retreat_Damage_Rules) {
        const bool worse = rule.dealtMargin < 0 || dealt + rule.dealtMargin < taken;
        if (worse && healthPercent <= rule.maxHealthPercent && taken > rule.minTakenExclusive) return true;
    }
    return false;
}

// With ignoreInSettlements, an enemy unit on a tile that also holds an enemy building does not
// count as close.
bool CXGameHandler::Is_Enemy_GameUnit_Close_By(const CXRowCol& tile, int steps, POID player,
                                               bool ignoreInSettlements) const {
    if (!Is_Ready_To_Use()) return false;
    return game_query::Any_Tile_Within(*this, tile, steps, [&](const CXRowCol& near) {
        return Is_Enemy_GameUnit_Present_At_Tile(near, player) &&
               !(ignoreInSettlements && Is_Enemy_GameBuilding_Present_At_Tile(near, player));
    });
}

// Measures from the unit's tile on behalf of its owner. An unknown unit gives false, the same
// answer as no enemy near.
bool CXGameHandler::Is_Enemy_GameUnit_Close_By(GOID unit, int steps, bool ignoreInSettlements) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    if (!Is_Ready_To_Use() || pUnit == nullptr) return false;
    return Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, steps, pUnit->m_Owner, ignoreInSettlements);
}

// Takes the free tile one step away that lies farthest from the enemy. The tile argument is
// written only when a candidate fits, so on false it keeps the caller's value.
bool CXGameHandler::Get_AutoRetreat_Tile(GOID unit, GOID enemy, CXRowCol& tile) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    const CXGameObject* pEnemy = Get_GameObject(enemy);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pUnit == nullptr || pEnemy == nullptr || pNode == nullptr) return false;
    const POID owner = pUnit->m_Owner;
    const CXTileList candidates = pNode->Get_Surrounding_Tiles(pUnit->m_Tile, 1);
    // The first pass refuses tiles with an enemy unit within one step; the second accepts them and
    // runs only when the first found nothing.
    for (const bool avoidEnemyNeighbours : {true, false}) {
        bool found = false;
        float best = 0.0f;
        for (const CXRowCol& c : candidates) {
            if (Is_GameUnit_Present_At_Tile(c) || Is_Enemy_GameBuilding_Present_At_Tile(c, owner) ||
                !Basic_Check_Unit_Move_Allowable(unit, c)) {
                continue;
            }
            if (avoidEnemyNeighbours && Is_Enemy_GameUnit_Close_By(c, 1, owner, false)) continue;
            const float distance = pNode->Get_Tile_Distance(c, pEnemy->m_Tile);
            // The found flag lets the first candidate in whatever its distance; the strict
            // comparison then keeps the earlier of two equally distant tiles.
            if (!found || distance > best) {
                found = true;
                best = distance;
                tile = c;
            }
        }
        if (found) return true;
    }
    return false;
}

// Unlike Get_AutoRetreat_Tile, this searches the pathfinder's movable tiles and prefers the one
// farthest from the unit's present tile, not from a given enemy.
bool CXGameHandler::Get_AutoRetreat_Tile__PanicMode(GOID unit, GOID /*enemy*/, CXRowCol& tile) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pUnit == nullptr || pNode == nullptr || m_pPathfind == nullptr) return false;
    const POID owner = pUnit->m_Owner;
    // By the nearest enemy: none within 3, within 2, within 1 step.
    std::array<CXTileList, 3> lists;
    for (const CXRowCol& c : m_pPathfind->F1__Get_Movable_Tiles(unit, m_MapNodeID)) {
        for (int steps = 3; steps >= 1; --steps) {
            if (!Is_Enemy_GameUnit_Close_By(c, steps, owner, true)) {
                // With the nearest enemy 3 steps away, the test for 3 finds it and the test for 2
                // does not, so the tile goes to list 3 - 2 = 1. A tile with an enemy within one
                // step enters no list.
                lists[static_cast<std::size_t>(3 - steps)].push_back(c);
                break;
            }
        }
    }
    const auto next_to_friend = [&](const CXRowCol& c) {
        for (const CXRowCol& near : pNode->Get_Surrounding_Tiles(c, 1)) {
            if (Is_Friendly_GameUnit_Present_At_Tile(near, owner)) return true;
        }
        return false;
    };
    // A friend next to the tile outranks distance from enemies: all three lists are tried with
    // that demand before it is dropped.
    for (const bool needFriend : {true, false}) {
        for (const CXTileList& list : lists) {
            bool found = false;
            float best = 0.0f;
            for (const CXRowCol& c : list) {
                if (needFriend && !next_to_friend(c)) continue;
                const float distance = pNode->Get_Tile_Distance(c, pUnit->m_Tile);
                if (!found || distance > best) {
                    found = true;
                    best = distance;
                    tile = c;
                }
            }
            if (found) return true;
        }
    }
    return false;
}

// Gives the first free tile the unit may enter, the inner ring before the outer; false when the
// unit does not stand on a building's tile.
bool CXGameHandler::Get_Eject_GameUnit_From_Building_Tile(GOID unit, CXRowCol& tile) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pUnit == nullptr || pNode == nullptr) return false;
    if (!Is_GameBuilding_Present_At_Tile(pUnit->m_Tile)) return false;
    for (int ring = 1; ring <= 2; ++ring) {
        for (const CXRowCol& c : pNode->Get_Surrounding_Tiles_One_Tile_Thick(pUnit->m_Tile, ring)) {
            if (!Is_GameUnit_Present_At_Tile(c) && Basic_Check_Unit_Move_Allowable(unit, c)) {
                tile = c;
                return true;
            }
        }
    }
    return false;
}

bool CXGameHandler::Is_On_Own_Settlement(const CXGameObject& unit) const {
    const CXGameBuilding* pBuilding = Find_GameBuilding_At_Tile(unit.m_Tile);
    return pBuilding != nullptr && pBuilding->m_Owner == unit.m_Owner;
}

// The order of the tests matters: scouts and healers leave even after a ranged attack, archers
// leave any melee even from their own settlement, and other types hold there whatever the damage.
bool CXGameHandler::Should_Retreat__Defender(GOID unit, const SXBattleData& battle, bool melee) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(unit);
    const CXGameObject* pUnit = Get_GameObject(unit);
    if (pType == nullptr || pUnit == nullptr) return false;
    if (pType->m_IsScout || pType->m_IsHealer) return true;
    if (!melee) return false;
    if (pType->m_IsArcher) return true;
    if (Is_On_Own_Settlement(*pUnit)) return false;
    return Is_Retreat_Damage_Rule_Met(Get_GameObject_HealthPoint_Percentage(unit), Own_Side(battle, true).m_Damage,
                             Other_Side(battle, true).m_Damage);
}

// Here the settlement test comes before the archer test, so an archer on its own settlement stays.
// The caller has already ruled out ranged attacks.
bool CXGameHandler::Should_Retreat__Attacker(GOID unit, const SXBattleData& battle) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(unit);
    const CXGameObject* pUnit = Get_GameObject(unit);
    if (pType == nullptr || pUnit == nullptr || Is_On_Own_Settlement(*pUnit)) return false;
    if (pType->m_IsArcher) return true;
    return Is_Retreat_Damage_Rule_Met(Get_GameObject_HealthPoint_Percentage(unit), Own_Side(battle, false).m_Damage,
                             Other_Side(battle, false).m_Damage);
}

// The application's move is tried first; the handler's own move takes over when there are no hooks
// or they report that nothing moved.
bool CXGameHandler::Retreat_Move(GOID unit, const CXRowCol& tile) {
    if (m_pAppHooks != nullptr &&
        m_pAppHooks->Move_GameObject(unit, tile, E_UNITMOVE_TYPE___BATTLE_RESOLUTION, false).m_Moved) {
        return true;
    }
    return Move_GameObject_To_Tile(unit, tile, true, false).m_Moved;
}

bool CXGameHandler::Do_Battle__AutoRetreat(GOID unit, GOID enemy, const SXBattleData& battle, bool melee) {
    CXGameObject* pUnit = Get_GameObject(unit);
    if (!Is_Ready_To_Use() || pUnit == nullptr || Get_GameObject(enemy) == nullptr) return false;
    // A unit that is not the recorded defender is handled as the attacker.
    const bool defender = battle.m_Defender.m_ID == unit;
    if (defender) {
        if (!Should_Retreat__Defender(unit, battle, melee)) return false;
        const int extra = Is_GameUnit_Type_Scout(unit) ? C_Scout_Retreat_Extra_MovePoints : 0;
        // Held to the byte range: a maximum of 254 plus 3 gives 255, where a plain conversion
        // would wrap to 1.
        pUnit->m_MovePoints = game_object::To_Byte(pUnit->m_MaxMovePoints + extra);
        pUnit->m_MovesThisTurn = 0;
        CXRowCol tile;
        return Get_AutoRetreat_Tile(unit, enemy, tile) && Retreat_Move(unit, tile);
    }
    if (!melee || !Should_Retreat__Attacker(unit, battle)) return false;
    pUnit->m_MovePoints = pUnit->m_MaxMovePoints;
    pUnit->m_MovesThisTurn = 0;
    CXRowCol tile;
    if (!Get_AutoRetreat_Tile(unit, enemy, tile) || !Retreat_Move(unit, tile)) return false;
    // Written after the move, so that a successful retreat leaves the attacker without movement
    // this turn. The defender's branch has no such step.
    pUnit->m_MovePoints = 0;
    pUnit->m_MovesThisTurn = 1;
    return true;
}

}  // namespace qv
