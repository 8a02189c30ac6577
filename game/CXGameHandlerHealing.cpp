/*
 * Prices healing and carries it out, either for gold alone or for half the gold plus a loss of
 * experience. The cost of one health point is the base figure: the affordable number of points and
 * the price of an amount are both derived from it. HealUnitDamage_Do cuts the wanted amount down
 * to the damage and the owner's gold before it charges and heals. The neighbourhood check and the
 * limit for healing now are separate questions which it does not ask, so a caller that wants them
 * applied has to ask first. The pregame methods restore full health without using these prices.
 */
#include <algorithm>
#include <cmath>

#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

constexpr float C_Experiance_Per_HealthPoint = 70.0f;
constexpr int C_Max_HealthPoints_Heal_Now = 20;

bool Is_Half_Gold(E_UNIT_HEALING method) { return method == E_UNIT_HEALING___HALF_GOLD_AND_EXPERIANCE; }

}  // namespace

bool CXGameHandler::Has_GameObject_Max_HealthPoints(GOID id) const {
    const CXGameObject* pObject = Get_GameObject(id);
    return Is_Ready_To_Use() && pObject != nullptr && pObject->m_HealthPoints >= pObject->m_MaxHealthPoints;
}

// Can be negative if the health exceeds the maximum; the pricing and healing methods treat that
// like no damage.
int CXGameHandler::Get_GameObject_HealthPoints_Damage(GOID id) const {
    const CXGameObject* pObject = Get_GameObject(id);
    if (!Is_Ready_To_Use() || pObject == nullptr) return 0;
    return pObject->m_MaxHealthPoints - pObject->m_HealthPoints;
}

// The price stays a fraction, so rounding happens once on the total. A full heal cost of 100 over
// 40 points gives 2.5 gold a point, or 1.25 for half gold. A result of 0 means there is no price.
float CXGameHandler::HealUnitDamage_Get_One_HP_Cost(GOID id, E_UNIT_HEALING method) const {
    const CXGameObject* pObject = Get_GameObject(id);
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    if (!Is_Ready_To_Use() || pObject == nullptr || pType == nullptr || pObject->m_MaxHealthPoints == 0) return 0.0f;
    float cost = static_cast<float>(pType->m_FullHealCost);
    if (Is_Half_Gold(method)) cost /= 2.0f;
    return cost / static_cast<float>(pObject->m_MaxHealthPoints);
}

int CXGameHandler::HealUnitDamage_Numof_New_HP_Affordable(GOID id, E_UNIT_HEALING method) const {
    const CXGameObject* pObject = Get_GameObject(id);
    const float cost = HealUnitDamage_Get_One_HP_Cost(id, method);
    const CXGamePlayer* pOwner = pObject != nullptr ? Get_GamePlayer(pObject->m_Owner) : nullptr;
    // Without a positive price the division below has no meaning, so nothing counts as affordable.
    if (!(cost > 0.0f) || pOwner == nullptr) return 0;
    const float points = std::trunc(static_cast<float>(pOwner->m_Gold) / cost);
    return points > 0.0f ? static_cast<int>(points) : 0;
}

int CXGameHandler::HealUnitDamage_Get_Cost_To_Heal_By_Amount(GOID id, int amount, E_UNIT_HEALING method) const {
    if (amount <= 0) return 0;
    // Rounded up, so a fraction is charged as a whole coin: 3 points at 2.5 are 7.5 and cost 8.
    return static_cast<int>(std::ceil(static_cast<float>(amount) * HealUnitDamage_Get_One_HP_Cost(id, method)));
}

int CXGameHandler::HealUnitDamage_Get_Cost_To_Heal_Max_HP(GOID id, E_UNIT_HEALING method) const {
    return HealUnitDamage_Get_Cost_To_Heal_By_Amount(id, Get_GameObject_HealthPoints_Damage(id), method);
}

float CXGameHandler::HealUnitDamage_Get_Experiance_Decreace(int amount, E_UNIT_HEALING method) const {
    if (!Is_Ready_To_Use() || !Is_Half_Gold(method) || amount <= 0) return 0.0f;
    return C_Experiance_Per_HealthPoint * static_cast<float>(amount);
}

bool CXGameHandler::HealUnitDamage_Do(GOID id, int amount, E_UNIT_HEALING method) {
    CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
    if (!Is_Ready_To_Use() || pUnit == nullptr) return false;
    CXGamePlayer* pOwner = Get_GamePlayer(pUnit->m_Owner);
    if (pOwner == nullptr) return false;
    // A request beyond the damage or the gold is cut down, not refused: 50 wanted, 12 missing and
    // 7 affordable heals 7.
    amount = std::min(amount, Get_GameObject_HealthPoints_Damage(id));
    if (amount <= 0) return false;
    const int points = std::min(amount, HealUnitDamage_Numof_New_HP_Affordable(id, method));
    if (points <= 0) return false;
    const int cost = HealUnitDamage_Get_Cost_To_Heal_By_Amount(id, points, method);
    // The floor of 0 catches a price that float rounding pushes above the gold.
    pOwner->m_Gold = std::max(pOwner->m_Gold - cost, 0);
    if (Is_Half_Gold(method)) {
        pUnit->Dec_Experiance(static_cast<int>(HealUnitDamage_Get_Experiance_Decreace(points, method)));
    }
    pUnit->Inc_HealthPoints(points);
    pUnit->m_HealedThisTurn = true;
    // Healing takes the rest of the unit's turn: no move points remain and it counts as having
    // fought.
    pUnit->m_MovePoints = 0;
    pUnit->m_FoughtThisTurn = true;
    return true;
}

bool CXGameHandler::HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(GOID id) const {
    if (!Is_Ready_To_Use() || Get_GameObject(id) == nullptr) return false;
    return !Is_Enemy_GameUnit_Close_By(id, 1, true);
}

int CXGameHandler::HealUnitDamage_Max_Numof_Hp_Can_Heal_Now(GOID id) const {
    if (!HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(id)) return 0;
    int zone = 0;
    POID owner = 0;
    if (!Get_GameUnit_GameZone(id, zone) || !m_GameZoneHandler.Get_GameZone_Player_Owner(zone, owner)) return 0;
    // A healer beside the unit is asked about, but does not change what may be healed.
    static_cast<void>(Is_Friendly_GameUnit_Of_Type_Healer_Adjacent(id));
    // The damage is not considered here, so the result may exceed what the unit is missing;
    // HealUnitDamage_Do trims that.
    return std::min(HealUnitDamage_Numof_New_HP_Affordable(id, E_UNIT_HEALING___GOLD), C_Max_HealthPoints_Heal_Now);
}

bool CXGameHandler::Pregame_HealUnitDamage_Do(GOID id) {
    CXGameObject* pObject = Get_GameObject(id);
    if (!Is_Ready_To_Use() || pObject == nullptr) return false;
    pObject->Set_HealthPoints(pObject->m_MaxHealthPoints);
    return true;
}

bool CXGameHandler::Pregame_Healing(POID player, int gold, const CXList<GOID>& units) {
    CXGamePlayer* pPlayer = Get_GamePlayer(player);
    if (!Is_Ready_To_Use() || pPlayer == nullptr) return false;
    for (const GOID id : units) Pregame_HealUnitDamage_Do(id);
    // The wider type keeps the subtraction from overflowing. A negative charge counts as 0, and
    // 100 gold charged 150 ends at 0.
    const long long left = static_cast<long long>(pPlayer->m_Gold) - std::max(gold, 0);
    pPlayer->m_Gold = static_cast<std::int32_t>(std::max(left, 0LL));
    return true;
}

}  // namespace qv
