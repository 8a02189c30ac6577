// The game handler's player operations, the player's province questions and the type values.
#include <cmath>
#include <limits>

#include "game/CXGameBuilding.h"
#include "game/CXGameEventHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

// value x factor in single precision, truncated toward zero and held to the int range (a
// factor that is not a number gives 0).
std::int32_t Scaled_Gold(std::int32_t gold, float factor) {
    // Single precision holds whole numbers exactly only up to 16777216, so larger amounts can
    // change slightly even with a factor of 1.
    const float scaled = static_cast<float>(gold) * factor;
    // Tested first because comparisons with such a value are false, and it would slip through both
    // limits to the cast.
    if (std::isnan(scaled)) return 0;
    constexpr float kAboveMax = 2147483648.0f;  // 2^31, the first float above the int range
    // Converting a float outside the int range is undefined in C++, so both ends are cut off
    // beforehand. 101 gold times 0.5 is 50.5 and becomes 50, while 2000000000 times 2 stops at the
    // maximum.
    if (scaled >= kAboveMax) return std::numeric_limits<std::int32_t>::max();
    // The comparison is strict because -2^31 itself still fits an int.
    if (scaled < -kAboveMax) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

CXGamePlayer* CXGameHandler::Create_GamePlayer(const CXString& name, bool fromStoredGame, POID id) {
    if (!Is_Ready_To_Use()) return nullptr;
    CXGamePlayerIDHandler& ids = rootGame.Get_PlayerIDHandler();
    // A fresh id is new by definition. For a stored one the handler may change this, and the
    // answer decides whether a failed setup gives the id back.
    bool newlyTaken = true;
    if (fromStoredGame) {
        if (!Is_Valid_POID(id) || !ids.GamestateLoaded_Allocate_This_ID(id, newlyTaken)) return nullptr;
    } else if (!ids.Allocate_ID(id)) {
        return nullptr;
    }
    CXGamePlayer& player = m_Players[static_cast<std::size_t>(id)];
    if (!player.Setup(id, name)) {
        // The slot is in use: its id belongs to that player and stays taken.
        if (newlyTaken) ids.Release_ID(id);
        return nullptr;
    }
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___PLAYER_CREATE, id, id));
    return &player;
}

bool CXGameHandler::Release_GamePlayer(POID id) {
    if (!Is_Valid_POID(id)) return false;
    // Needs no ready handler, only a valid id. The id is returned whether or not the slot was in
    // use; the result is that of the slot's own release.
    rootGame.Get_PlayerIDHandler().Release_ID(id);
    return m_Players[static_cast<std::size_t>(id)].Release();
}

bool CXGameHandler::Is_Player_Alive(POID id) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(id);
    return Is_Ready_To_Use() && pPlayer != nullptr && pPlayer->Is_Alive();
}

bool CXGameHandler::Set_Player_Alive(POID id, bool alive) {
    CXGamePlayer* pPlayer = Get_GamePlayer(id);
    // The slot itself must be set up too, so an unused one is not marked alive.
    if (!Is_Ready_To_Use() || pPlayer == nullptr || !pPlayer->Is_Ready_To_Use()) return false;
    pPlayer->m_IsAlive = alive;
    return true;
}

// Derives the state from the objects: a player lives as long as at least one ready building is
// theirs. Units do not count, so five units without a building mean not alive. It works in both
// directions, and a player who owns a building again becomes alive.
bool CXGameHandler::Update_Player_Alive(POID id) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(id)) return false;
    bool ownsBuilding = false;
    for (const auto& pObject : m_GameObjects) {
        if (pObject && pObject->Is_Ready_To_Use() && pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING &&
            pObject->m_Owner == id) {
            ownsBuilding = true;
            break;
        }
    }
    return Set_Player_Alive(id, ownsBuilding);
}

int CXGameHandler::Get_Numof_Players_Alive() const {
    if (!Is_Ready_To_Use()) return 0;
    int count = 0;
    for (const CXGamePlayer& player : m_Players) {
        // Unused slots count neither here nor among the players not alive, so the two counts
        // together give the slots in use.
        if (player.Is_Ready_To_Use() && player.m_IsAlive) ++count;
    }
    return count;
}

int CXGameHandler::Get_Numof_Players_Not_Alive() const {
    if (!Is_Ready_To_Use()) return 0;
    int count = 0;
    for (const CXGamePlayer& player : m_Players) {
        if (player.Is_Ready_To_Use() && !player.m_IsAlive) ++count;
    }
    return count;
}

bool CXGameHandler::All_Players_Alive_By_List(const CXList<POID>& players) const {
    if (!Is_Ready_To_Use()) return false;
    for (const POID id : players) {
        const CXGamePlayer* pPlayer = Get_GamePlayer(id);
        // Ids that lead to no player are passed over, so an empty list gives true.
        if (pPlayer != nullptr && !pPlayer->Is_Alive()) return false;
    }
    return true;
}

CXList<POID> CXGameHandler::Get_Player_List__Not_Human() const {
    CXList<POID> ids;
    if (!Is_Ready_To_Use()) return ids;
    for (POID id = 0; id < C_Max_Players; ++id) {
        const CXGamePlayer& player = m_Players[static_cast<std::size_t>(id)];
        // The readiness test keeps unused slots out of the list, which is in ascending order of
        // id.
        if (player.Is_Ready_To_Use() && !player.m_IsHuman) ids.push_back(id);
    }
    return ids;
}

int CXGameHandler::Get_All_Enemy_Player_Total_Gold_Amount(POID id, bool skipPenalised) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(id)) return 0;
    int total = 0;
    for (POID other = 0; other < C_Max_Players; ++other) {
        const CXGamePlayer& player = m_Players[static_cast<std::size_t>(other)];
        // The player's own slot is skipped before the diplomacy is asked, so a player's own gold
        // is not counted.
        if (other == id || !player.Is_Ready_To_Use() || !m_DiplomacyHandler.Is_At_War(id, other)) continue;
        if (skipPenalised && player.m_DeclareWarPenalty) continue;
        total = game_object::Saturated_Sum(total, player.m_Gold);
    }
    return total;
}

bool CXGameHandler::Can_Player_Afford_UnitType(POID id, int unitType) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(id);
    if (!Is_Ready_To_Use() || pPlayer == nullptr || !pPlayer->Is_Ready_To_Use() || m_pTypes == nullptr) return false;
    const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(unitType);
    // Gold equal to the cost is enough. An unknown type counts as not affordable.
    return pType != nullptr && pPlayer->m_Gold >= pType->m_Cost;
}

bool CXGameHandler::Can_Player_Afford_BuildingType(POID id, int buildingType) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(id);
    if (!Is_Ready_To_Use() || pPlayer == nullptr || !pPlayer->Is_Ready_To_Use() || m_pTypes == nullptr) return false;
    const CXGameBuildingType* pType = m_pTypes->Get_GameBuildingType_Pointer_By_ID(buildingType);
    return pType != nullptr && pPlayer->m_Gold >= pType->m_Cost;
}

bool CXGameHandler::Adjust_Player_Gold_By_Modifier(POID id, float factor) {
    CXGamePlayer* pPlayer = Get_GamePlayer(id);
    if (!Is_Ready_To_Use() || pPlayer == nullptr) return false;
    // The factor multiplies the present gold, so repeated calls add up: 0.5 applied twice leaves
    // about a quarter.
    pPlayer->m_Gold = Scaled_Gold(pPlayer->m_Gold, factor);
    return true;
}

bool CXGameHandler::Adjust_All_AI_Players_Gold_By_Modifier(float factor) {
    if (!Is_Ready_To_Use()) return false;
    for (CXGamePlayer& player : m_Players) {
        if (!player.m_IsHuman) player.m_Gold = Scaled_Gold(player.m_Gold, factor);
    }
    return true;
}

// Looks for the next living player who has not finished, starting behind the current one and
// wrapping at the end. With four slots and current 2 the order would be 3, 0, 1. The current
// player is not offered again, even if nobody else is left. On false, next is unchanged.
bool CXGameHandler::Get_Next_Player_In_Turn(POID current, POID& next, bool stop) const {
    if (stop || !Is_Ready_To_Use() || !Is_Valid_POID(current)) return false;
    for (int step = 1; step < C_Max_Players; ++step) {
        const POID slot = (current + step) % C_Max_Players;
        const CXGamePlayer& player = m_Players[static_cast<std::size_t>(slot)];
        if (player.Is_Alive() && !player.m_DoneThisTurn) {
            next = slot;
            return true;
        }
    }
    return false;
}

bool CXGameHandler::Is_DeclareWarPenalty_Active(POID id) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(id);
    return Is_Ready_To_Use() && pPlayer != nullptr && pPlayer->m_DeclareWarPenalty;
}

bool CXGameHandler::Set_DeclareWarPenalty_Active(POID id) {
    CXGamePlayer* pPlayer = Get_GamePlayer(id);
    if (!Is_Ready_To_Use() || pPlayer == nullptr) return false;
    pPlayer->m_DeclareWarPenalty = true;
    // Setting the penalty again while it is active restarts the count.
    pPlayer->m_DeclareWarPenaltyTurns = 0;
    return true;
}

int CXGameHandler::Get_DeclareWarPenalty_Turns_Passed(POID id) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(id);
    // A result of 0 can mean no player, no counted turn yet or no penalty;
    // Is_DeclareWarPenalty_Active tells whether one is running.
    return Is_Ready_To_Use() && pPlayer != nullptr ? pPlayer->m_DeclareWarPenaltyTurns : 0;
}

bool CXGameHandler::Get_GameUnit_GameZone(GOID unit, int& zone) const {
    const CXGameUnit* pUnit = Get_GameUnit_By_Index(unit);
    // The presence of an index is asked before it is read. The zone parameter is written only on
    // success, so callers must not use it after false.
    if (!Is_Ready_To_Use() || pUnit == nullptr || !m_GameZoneHandler.Has_GameZone_Index(pUnit->m_Tile)) return false;
    const int index = m_GameZoneHandler.Get_GameZone_Index(pUnit->m_Tile);
    // Only 0..69 name a province; other stored values are tiles of none.
    if (!Is_Valid_GameZone_Index(index)) return false;
    zone = index;
    return true;
}

bool CXGameHandler::Is_GameUnit_In_Friendly_GameZone(GOID unit) const {
    int zone = 0;
    POID owner = 0;
    if (!Get_GameUnit_GameZone(unit, zone) || !m_GameZoneHandler.Get_GameZone_Player_Owner(zone, owner)) return false;
    // The unit pointer cannot be null here, because Get_GameUnit_GameZone has already found the
    // unit.
    return owner == Get_GameUnit_By_Index(unit)->m_Owner;
}

// Not the opposite of the friendly check: a province without an owner, or one whose owner is at
// peace with the unit's player, gives false in both.
bool CXGameHandler::Is_GameUnit_In_Enemy_GameZone(GOID unit) const {
    int zone = 0;
    POID owner = 0;
    if (!Get_GameUnit_GameZone(unit, zone) || !m_GameZoneHandler.Get_GameZone_Player_Owner(zone, owner)) return false;
    return m_DiplomacyHandler.Is_At_War(owner, Get_GameUnit_By_Index(unit)->m_Owner);
}

// Copies the current type values to the existing objects. It also refills them, so damage taken
// and move points spent are lost; a call in the middle of a turn lets units move again. Objects
// whose type is not found keep their values.
bool CXGameHandler::Update_For_New_Values() {
    if (!Is_Ready_To_Use() || m_pTypes == nullptr) return false;
    for (const auto& pObject : m_GameObjects) {
        if (!pObject) continue;
        const CXGameObjectTypeBase* pType = nullptr;
        if (pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT) pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(pObject->m_TypeID);
        if (pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING) {
            pType = m_pTypes->Get_GameBuildingType_Pointer_By_ID(pObject->m_TypeID);
        }
        if (pType == nullptr) continue;
        // The new maximum is stored first, so that Set_HealthPoints runs with it and not with the
        // old one.
        pObject->m_MaxHealthPoints = game_object::To_Byte(pType->m_MaxHealthPoints);
        pObject->Set_HealthPoints(pType->m_MaxHealthPoints);
        pObject->m_MaxMovePoints = game_object::To_Byte(pType->m_MovePoints);
        pObject->m_MovePoints = pObject->m_MaxMovePoints;
    }
    return true;
}

}  // namespace qv
