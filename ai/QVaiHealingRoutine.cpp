// Step 41: the gold of a computer player heals its damaged units, those in enemy provinces first.
#include <array>

#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiTacticalRoutines.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"

namespace qv {

namespace {

using FHealKind = bool (*)(const CXGameUnitType& type);

// Passes 1 to 4, in enemy provinces only; the fifth heals everyone left.
constexpr std::array<FHealKind, 4> C_Heal_Passes{
    [](const CXGameUnitType& t) { return t.m_IsInfantry; },
    [](const CXGameUnitType& t) { return t.m_IsCavalry; },
    [](const CXGameUnitType& t) { return t.m_IsArcher; },
    [](const CXGameUnitType& t) { return t.m_IsHealer || t.m_IsScout; },
};

// If no owner can be found for the province, the war check is skipped and the unit counts as not
// being in enemy land.
bool In_Enemy_Province(const CXGameHandler& game, const CXGameUnit& unit, POID player) {
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    const int zone = zones.Get_GameZone_Index(unit.m_Tile);  // province 0 off the grid
    POID owner = 0;
    return zones.Get_GameZone_Player_Owner(zone, owner) && game.Get_DiplomacyHandler().Is_At_War(player, owner);
}

}  // namespace

// Heals directly, without queuing an action. True means the gold ran out during the healing; false
// means there was none to begin with or some is left after all passes.
bool BRAIN__Heal_Units(CXaiBRAIN& brain, POID player) {
    if (CXaiPhysicalBODY* pBody = brain.Body()) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    const CXGamePlayer* pPlayer = pGame != nullptr ? pGame->Get_GamePlayer(player) : nullptr;
    if (pPlayer == nullptr || pPlayer->m_Gold <= 0) return false;
    CXList<GOID> candidates;
    // Garrisons and units whose position doesn't allow healing are sorted out once, before the
    // passes start.
    for (const GOID id : brain.Get_UnitList()) {
        const CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_HealthPoints < pUnit->m_MaxHealthPoints && !pGame->Is_GameUnit_Garrison(id) &&
            pGame->HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(id)) {
            candidates.push_back(id);
        }
    }
    // True once the gold ran out.
    const auto heal_all = [&](auto accepts) {
        for (const GOID id : candidates) {
            const CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(id);
            const CXGameUnitType* pType = aiX__Unit_Type_Of(*pGame, id);
            // Health is read again in every pass, so a unit fully healed earlier is skipped, while
            // one that is still damaged can get another turn.
            if (pUnit == nullptr || pType == nullptr || pUnit->m_HealthPoints >= pUnit->m_MaxHealthPoints) continue;
            if (!accepts(*pUnit, *pType)) continue;
            pGame->HealUnitDamage_Do(id, pGame->HealUnitDamage_Max_Numof_Hp_Can_Heal_Now(id), E_UNIT_HEALING___GOLD);
            // Checked after each heal through the live player object, so the passes stop as soon
            // as less than one gold is left.
            if (pPlayer->m_Gold < 1) return true;
        }
        return false;
    };
    // The order decides who gets scarce gold. A damaged infantry unit at home waits behind a
    // damaged scout in an enemy province, because the first four passes ignore units elsewhere.
    for (const FHealKind kind : C_Heal_Passes) {
        const auto accepts = [&](const CXGameUnit& u, const CXGameUnitType& t) {
            return In_Enemy_Province(*pGame, u, player) && kind(t);
        };
        if (heal_all(accepts)) return true;
    }
    // Takes everyone still damaged, wherever they stand, including unit kinds that the earlier
    // passes don't name.
    return heal_all([](const CXGameUnit&, const CXGameUnitType&) { return true; });
}

}  // namespace qv
