/*
 * Keeps one player's record between Setup and Release: Setup resets the figures and empties the
 * type lists, after which types can be added and the build list position moved. The four adders
 * share Append, so their readiness check sits in one place. Release posts the removal event and
 * closes the record, which Setup may then open again.
 */
#include "game/CXGamePlayer.h"

#include "ai/CXaiSUB_UnitMacro.h"
#include "game/CXGameEventHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

bool CXGamePlayer::Setup(POID id, const CXString& name) {
    if (!m_Constructed || m_Ready) return false;
    m_ID = id;
    m_Name = name;
    m_Gold = 0;
    m_IsHuman = false;
    m_IsAlive = false;
    m_DoneThisTurn = false;
    m_Points = 0;
    m_DeclareWarPenalty = false;
    m_DeclareWarPenaltyTurns = 0;
    m_UnitBuildIndex = 0;
    // Without a unit macro object the record is still set up; only this reset is left out.
    if (CXaiSUB_UnitMacro* pUnitMacro = Get_aiSUB_UnitMacro()) pUnitMacro->Reset_BattleGroupMoveData(id);
    m_UnitTypes.clear();
    m_UnitTypes_CanBuild.clear();
    m_UnitTypes_ScnTransition.clear();
    m_BuildingTypes.clear();
    m_Ready = true;
    return true;
}

bool CXGamePlayer::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_UnitTypes.clear();
    m_BuildingTypes.clear();
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___PLAYER_REMOVE, m_ID, m_ID));
    m_Ready = false;
    return true;
}

bool CXGamePlayer::Append(CXList<int>& list, int type) const {
    if (!Is_Ready_To_Use()) return false;
    list.push_back(type);
    return true;
}

bool CXGamePlayer::Add_UnitType(int type) { return Append(m_UnitTypes, type); }

bool CXGamePlayer::Add_UnitType_CanBuild(int type) { return Append(m_UnitTypes_CanBuild, type); }

bool CXGamePlayer::Add_UnitType_ScnTransition(int type) { return Append(m_UnitTypes_ScnTransition, type); }

bool CXGamePlayer::Add_BuildingType(int type) { return Append(m_BuildingTypes, type); }

int CXGamePlayer::Normalize_UnitBuild_Index() {
    if (!Is_Ready_To_Use()) return 0;
    if (m_UnitBuildIndex < 0 || m_UnitBuildIndex >= C_UnitBuild_List_Length) m_UnitBuildIndex = 0;
    return m_UnitBuildIndex;
}

void CXGamePlayer::Advance_UnitBuild_Index() {
    if (!Is_Ready_To_Use()) return;
    // Normalizing first keeps the result in range: a stored 40 or -5 becomes 0 and steps to 1,
    // while 11 gives 12 % 12 = 0.
    m_UnitBuildIndex = (Normalize_UnitBuild_Index() + 1) % C_UnitBuild_List_Length;
}

}  // namespace qv
