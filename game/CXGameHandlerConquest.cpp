// The game handler's changes of ownership and the turn's bookkeeping: conquest, where a built
// unit stands, building a unit, the start of a player's turn and the next unit to act.
#include <algorithm>
#include <limits>

#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameQueryTerms.h"

namespace qv {

using namespace game_query;

namespace {

// An upper limit, not a fixed amount: a garrison missing 3 points regains 3, one missing 20
// regains 7.
constexpr int C_Garrison_Heal_Per_Turn = 7;
constexpr int C_Garrison_Heal_Enemy_Steps = 2;

// What a ring tile must offer beyond a free place that suits the unit.
enum class E_PLACE_TEST { UNSEEN_BY_HUMAN, NO_ENEMY_NEXT_TO_IT, FREE };
// One pass of the search around a settlement. It looks at rings 1 to lastRing, nearest first, and
// is skipped for a human player when computerOnly is set.
struct SXPlaceTier {
    int lastRing;
    bool computerOnly;
    E_PLACE_TEST test;
};
// In this order; the first tile found wins.
constexpr SXPlaceTier C_Place_Tiers[] = {
    {2, true, E_PLACE_TEST::UNSEEN_BY_HUMAN},
    {2, false, E_PLACE_TEST::NO_ENEMY_NEXT_TO_IT},
    {3, false, E_PLACE_TEST::FREE},
};

// An unknown terrain class suits no tile, so a search for it finds nothing in the rings.
bool Suits_Terrain_Class(const CXWorldmapNode& node, const CXRowCol& tile, E_GAMEOBJECT_TERRAIN_TYPE terrainClass) {
    switch (terrainClass) {
        case E_TERRAIN_CLASS___LAND: return node.Is_Tile_Land(tile.row, tile.col);
        case E_TERRAIN_CLASS___NOT_LAND: return !node.Is_Tile_Land(tile.row, tile.col);
        case E_TERRAIN_CLASS___ANY: return true;
        default: return false;
    }
}

// The subtraction is done in 64 bits, so no pair of 32-bit values can overflow it, and the result
// is then held between 0 and the 32-bit maximum. Gold 30 with cost 50 gives 0, not -20.
std::int32_t Gold_After_Payment(std::int32_t gold, std::int32_t cost) {
    const long long left = static_cast<long long>(gold) - cost;
    return static_cast<std::int32_t>(std::clamp<long long>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- Conquest ----

bool CXGameHandler::Do_Building_Conquered(GOID settlement, POID newOwner, int gold) {
    CXGameObject* pObject = Get_GameObject(settlement);
    if (!Is_Ready_To_Use() || pObject == nullptr || !Is_Valid_POID(newOwner)) return false;
    const POID oldOwner = pObject->m_Owner;
    // Taken now: the application may release objects when it hears of the conquest.
    const CXRowCol tile = pObject->m_Tile;
    // Only a building brings its new owner the gold. Any other object still changes hands, with
    // its province, but pays nothing.
    const bool paid = Is_Building(*pObject);
    // The owner changes before the application and the diplomacy handler are told, so both already
    // find the new owner on the object. The old one reaches them only through the saved copy.
    pObject->m_Owner = newOwner;
    if (m_pAppHooks != nullptr) m_pAppHooks->Event__Building_Conquered(newOwner, oldOwner);
    m_DiplomacyHandler.Event__Province_Conquered(newOwner, oldOwner);
    int province = 0;
    // All tiles of the province around the settlement follow it to the new owner. A settlement
    // outside any province changes no tile ownership.
    if (Tile_Province(*this, tile, province)) {
        m_TileExtraDataHandler.Set_Owner_By_TileList(newOwner, m_GameZoneHandler.Get_GameZone_Pointer_By_ID(province)->m_Tiles);
    }
    if (paid) {
        CXGamePlayer& player = m_Players[static_cast<std::size_t>(newOwner)];
        player.m_Gold = game_object::Saturated_Sum(player.m_Gold, gold);
    }
    return true;
}

// ---- Building units ----

bool CXGameHandler::Get_Tile_To_Place_Built_Unit(E_GAMEOBJECT_TERRAIN_TYPE terrainClass, POID player,
                                                 GOID settlement, CXRowCol& tile) const {
    const CXGameBuilding* pBuilding = Get_GameBuilding_By_Index(settlement);
    const CXGamePlayer* pPlayer = Get_GamePlayer(player);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pBuilding == nullptr || pPlayer == nullptr || pNode == nullptr) return false;
    // The settlement's own tile is tried first. Only a unit blocks it, because the building itself
    // stands there, and the terrain class is not asked: a unit that is not for land may appear
    // inside a settlement on land.
    if (!Is_GameUnit_Present_At_Tile(pBuilding->m_Tile)) {
        tile = pBuilding->m_Tile;
        return true;
    }
    const POID human = Get_Human_Player_ID();
    const auto passes = [&](const CXRowCol& c, E_PLACE_TEST test) {
        // Stricter than the test of the settlement's own tile: in the rings a building blocks the
        // place as well, and the terrain must suit the unit.
        if (!Suits_Terrain_Class(*pNode, c, terrainClass) || Is_GameObject_Present_At_Tile(c)) return false;
        switch (test) {
            case E_PLACE_TEST::UNSEEN_BY_HUMAN: return !m_VisionHandler.Is_Tile_In_Vision(human, c);
            case E_PLACE_TEST::NO_ENEMY_NEXT_TO_IT: return !Is_Enemy_GameUnit_Close_By(c, 1, player, true);
            case E_PLACE_TEST::FREE: return true;
        }
        return false;
    };
    CXTileListFixed ring;
    // For a computer player the tiers run as rings 1-2 out of the human's sight, rings 1-2 with no
    // enemy beside the tile, then rings 1-3 with any free tile. A whole tier is finished before
    // the next begins, so an unseen tile in ring 2 beats a visible one in ring 1. A human player
    // starts with the second tier.
    for (const SXPlaceTier& tier : C_Place_Tiers) {
        if (tier.computerOnly && pPlayer->m_IsHuman) continue;
        for (int n = 1; n <= tier.lastRing; ++n) {
            pNode->Get_Surrounding_Tiles_One_Tile_Thick(pBuilding->m_Tile, n, ring);
            for (const CXRowCol& c : ring) {
                if (!passes(c, tier.test)) continue;
                tile = c;
                return true;
            }
        }
    }
    return false;
}

// Gold is checked first but taken last, after the unit exists, so a missing place or a failed
// creation costs nothing. A free unit skips both the check and the payment. Null stands for every
// kind of refusal, and the caller is not told which one.
CXGameUnit* CXGameHandler::Build_New_Unit(POID player, GOID settlement, int unitType, E_BUILDUNIT__WHO /*who*/,
                                          bool free) {
    CXGamePlayer* pPlayer = Get_GamePlayer(player);
    const CXGameUnitType* pType = m_pTypes != nullptr ? m_pTypes->Get_GameUnitType_Pointer_By_ID(unitType) : nullptr;
    if (!Is_Ready_To_Use() || pPlayer == nullptr || pType == nullptr || Get_GameBuilding_By_Index(settlement) == nullptr) {
        return nullptr;
    }
    if (!free && pPlayer->m_Gold < pType->m_Cost) return nullptr;
    CXRowCol tile;
    if (!Get_Tile_To_Place_Built_Unit(pType->m_TerrainClass, player, settlement, tile) ||
        Is_GameUnit_Present_At_Tile(tile)) {
        return nullptr;
    }
    CXGameUnit* pUnit = Create_GameObject_Unit(player, tile, unitType, false, 0);
    if (pUnit == nullptr) return nullptr;
    if (!free) pPlayer->m_Gold = Gold_After_Payment(pPlayer->m_Gold, pType->m_Cost);
    return pUnit;
}

// ---- Turn bookkeeping ----

bool CXGameHandler::Update_Player_Start_Turn(POID player) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    for (const auto& pObject : m_GameObjects) {
        if (!pObject || !Is_Own(*pObject, player)) continue;
        CXGameObject& object = *pObject;
        // Buildings are reset here too; the tests further down limit only the healing. Move points
        // must be restored for every owned object before the loop can skip one that needs no
        // healing.
        object.m_MovePoints = object.m_MaxMovePoints;
        object.m_FoughtThisTurn = false;
        object.m_MovesThisTurn = 0;
        object.m_HealedThisTurn = false;
        const int missing = object.m_MaxHealthPoints - object.m_HealthPoints;
        if (missing <= 0 || !Is_Unit(object) || !Is_GameUnit_Garrison(object.m_ID)) continue;
        // An enemy unit within two steps stops the healing for this turn, though the moves were
        // already restored.
        if (Is_Enemy_GameUnit_Close_By(object.m_Tile, C_Garrison_Heal_Enemy_Steps, player, false)) continue;
        object.Inc_HealthPoints(std::min(missing, C_Garrison_Heal_Per_Turn));
    }
    return true;
}

// The attack range comes from the unit type and is measured from the unit's present tile. An
// unknown unit, a missing type or a range of 0 or less counts as no enemy in range.
bool CXGameHandler::Is_Enemy_GameUnit_Within_Range(GOID unit) const {
    const CXGameObject* pUnit = Get_GameObject(unit);
    const CXGameUnitType* pType = pUnit != nullptr ? Unit_Type(*this, *pUnit) : nullptr;
    if (!Is_Ready_To_Use() || pType == nullptr || pType->m_AttackRange <= 0) return false;
    return Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, pType->m_AttackRange, pUnit->m_Owner, false);
}

// A unit with move points left can act even if it has fought. Without move points it needs both:
// no fight yet this turn and an enemy within its attack range.
bool CXGameHandler::Can_GameUnit_Still_Act(const CXGameObject& unit) const {
    return unit.m_MovePoints > 0 || (!unit.m_FoughtThisTurn && Is_Enemy_GameUnit_Within_Range(unit.m_ID));
}

// Garrisons count here, whereas Activate_Next_GameObject_Not_Done_This_Turn leaves them out. A
// true result therefore does not promise that the other method will find a unit.
bool CXGameHandler::Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(POID player) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    return std::any_of(m_GameObjects.begin(), m_GameObjects.end(), [&](const auto& pObject) {
        return pObject && Is_Unit(*pObject) && Is_Own(*pObject, player) && Can_GameUnit_Still_Act(*pObject);
    });
}

// Chooses in two passes. The first takes the unvisited candidate nearest to the map camera; only
// if there is none are the visited flags cleared and the candidate with the smallest activation
// time taken.
bool CXGameHandler::Activate_Next_GameObject_Not_Done_This_Turn(POID player) {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || pNode == nullptr) return false;
    const auto is_candidate = [&](const CXGameObject& object) {
        return Is_Unit(object) && Is_Own(object, player) && !Is_GameUnit_Garrison(object.m_ID) &&
               Can_GameUnit_Still_Act(object);
    };
    // Without an application attached, distances are measured from the map origin.
    const CXPoint camera =
        m_pAppHooks != nullptr ? m_pAppHooks->Get_Map_Camera_Position(m_MapNodeID) : CXPoint(0.0f, 0.0f);
    bool found = false;
    GOID best = 0;
    float bestDistance = 0.0f;
    for (const auto& pObject : m_GameObjects) {
        if (!pObject || pObject->m_NextUnitVisited || !is_candidate(*pObject)) continue;
        const float distance = Calculate_Distance(pNode->Get_Tile_Mid_Position_LUP(pObject->m_Tile), camera);
        // Found tells the first candidate from the starting values, so bestDistance needs no
        // special start. On equal distances the earlier object in the list stays chosen.
        if (!found || distance < bestDistance) {
            found = true;
            best = pObject->m_ID;
            bestDistance = distance;
        }
    }
    if (!found) {
        // Every candidate was visited: a new cycle starts with the one activated longest ago.
        Clear_All_Visited_Flags();
        std::int32_t oldest = 0;
        for (const auto& pObject : m_GameObjects) {
            if (!pObject || !is_candidate(*pObject)) continue;
            if (!found || pObject->m_ActivationTime < oldest) {
                found = true;
                best = pObject->m_ID;
                oldest = pObject->m_ActivationTime;
            }
        }
    }
    // Found is still false when the second pass begins, so its first candidate is accepted
    // whatever its time. If it stays false there is no candidate at all, nothing is activated, and
    // the flags have been cleared all the same.
    return found && _Activate_GameObject__FindNextUnitAlgorithm(best);
}

}  // namespace qv
