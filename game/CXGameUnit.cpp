/*
 * Sets up a unit from its type record and changes its experience, type and computer opponent's
 * task afterwards. Setup copies the type's figures into the unit, so later reads of them need no
 * lookup; Change_Type looks up the new record and copies the maxima again. The changing methods do
 * nothing until Setup has succeeded.
 */
#include "game/CXGameUnit.h"

#include <algorithm>

#include "game/CXGameEventHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

bool CXGameUnit::Setup(GOID id, POID owner, const CXRowCol& tile, int unitType) {
    if (!Begin_Setup(id, owner, tile, E_GAMEOBJECT_KIND___UNIT, unitType)) return false;
    const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(unitType);
    // Leaves before Mark_Ready, so a unit of an undefined type is never usable.
    if (pType == nullptr) return false;
    m_MaxHealthPoints = game_object::To_Byte(pType->m_MaxHealthPoints);
    m_HealthPoints = m_MaxHealthPoints;
    m_MaxMovePoints = game_object::To_Byte(pType->m_MovePoints);
    m_MovePoints = m_MaxMovePoints;
    m_Cost = pType->m_Cost;
    m_MovesThisTurn = 0;
    m_FoughtThisTurn = false;
    m_aiTask.m_Type = E_AI_UNITTASK___NONE;
    m_aiTaskPrevious.m_Type = E_AI_UNITTASK___NONE;
    m_aiCallReinforcement = false;
    m_aiUsedAsReinforcement = false;
    m_bgInGroup = false;
    m_bgID = 0;
    Mark_Ready();
    return true;
}

bool CXGameUnit::Set_Experiance(int experiance) {
    if (!Is_Ready_To_Use()) return false;
    m_Experiance = std::clamp(experiance, 0, C_Max_Experiance);
    // Posted on every accepted call, even when the clamped value equals the old one.
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___UNIT_EXPERIENCE, m_ID, m_Owner, m_Tile));
    return true;
}

bool CXGameUnit::Inc_Experiance(int amount) { return Set_Experiance(game_object::Saturated_Sum(m_Experiance, amount)); }

bool CXGameUnit::Dec_Experiance(int amount) {
    // Widened before the sign change, because the lowest int has no positive counterpart in int.
    // Taking 100 from 40 gives -60, which Set_Experiance raises to 0.
    return Set_Experiance(game_object::Saturated_Sum(m_Experiance, -static_cast<long long>(amount)));
}

bool CXGameUnit::Change_Type(int unitType) {
    if (!Is_Ready_To_Use()) return false;
    const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(unitType);
    // Tested before the first write, so an undefined type leaves the unit as it was.
    if (pType == nullptr) return false;
    m_TypeID = unitType;
    m_MaxMovePoints = game_object::To_Byte(pType->m_MovePoints);
    m_MaxHealthPoints = game_object::To_Byte(pType->m_MaxHealthPoints);
    return true;
}

void CXGameUnit::Set_aiUnitTask(const CXaiUnitTask& task) {
    if (!Is_Ready_To_Use()) return;
    m_aiTaskPrevious = m_aiTask;
    m_aiTask = task;
}

void CXGameUnit::Clear_aiUnitTask() {
    if (!Is_Ready_To_Use()) return;
    // Only one earlier task is kept: after two calls in a row the previous task has the type NONE
    // too.
    m_aiTaskPrevious = m_aiTask;
    m_aiTask.m_Type = E_AI_UNITTASK___NONE;
}

}  // namespace qv
