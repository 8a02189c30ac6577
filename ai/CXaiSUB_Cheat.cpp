/*
 * Arms an all-archer battle group by changing one member's type in place, so the group keeps its
 * size and unit ids. It works in three steps: check that the whole group is archers, find a member
 * on a tile outside the human's vision, then ask the define provider for a matching type.
 */
#include "ai/CXaiSUB_Cheat.h"

#include <algorithm>

#include "ai/CXaiAppHooks.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

bool CXaiSUB_Cheat::Event__Initiate_Attack_GameZone__ChangeNotAllArcher_BG(POID player, int group) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pGame->Get_Worldmap_Node() == nullptr) return false;
    const CXList<GOID> units = m_pGame->Get_UnitList_By_bgID(player, group);
    if (units.empty()) return false;
    const CXGameHandler& game = *m_pGame;
    const bool allArchers = std::all_of(units.begin(), units.end(), [&](GOID id) {
        const CXGameUnitType* pType = aiX__Unit_Type_Of(game, id);
        return pType != nullptr && pType->m_IsArcher;
    });
    // A mixed group needs no change and still counts as success; false is kept for an unready
    // module or an empty group.
    if (!allArchers || m_pProvider == nullptr) return true;
    const SGamePlay_ss4_Data play = m_pHooks != nullptr ? m_pHooks->Get_GamePlay_Data() : SGamePlay_ss4_Data{};
    const POID human = game.Get_Human_Player_ID();
    // Only the first unseen archer is asked for.
    const auto unseen = std::find_if(units.begin(), units.end(), [&](GOID id) {
        const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        return pUnit != nullptr && !game.Get_VisionHandler().Is_Tile_In_Vision(human, pUnit->m_Tile);
    });
    if (unseen == units.end()) return true;
    CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(*unseen);
    const CXGameUnitType* pType = aiX__Unit_Type_Of(game, *unseen);
    // The type pointer cannot be null, since the all-archer check passed for this id. Cavalry flag
    // and weight class carry over.
    const SUnitType_Match_For_Player wanted{false, false, pType->m_IsCavalry, pType->m_WeightClass};
    int type = 0;
    if (m_pProvider->Get_UnitType_Match_For_AI_Player(play.m_Campaign, play.m_Scenario, player, type, wanted)) {
        pUnit->Change_Type(type);
    }
    return true;
}

}  // namespace qv
