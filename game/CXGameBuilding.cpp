/*
 * Fills a settlement from its type's record at set-up, starting it at full hit and move points,
 * and lets a settlement that is ready switch to another type later.
 */
#include "game/CXGameBuilding.h"

#include "game/CXGameObjectTypeHandler.h"

namespace qv {

bool CXGameBuilding::Setup(GOID id, POID owner, const CXRowCol& tile, int buildingType) {
    if (!Begin_Setup(id, owner, tile, E_GAMEOBJECT_KIND___BUILDING, buildingType)) return false;
    const CXGameBuildingType* pType = Types().Get_GameBuildingType_Pointer_By_ID(buildingType);
    // Mark_Ready is not reached for an unknown type, so Change_Type keeps refusing the object.
    if (pType == nullptr) return false;
    m_IsRuin = pType->m_IsRuin;
    m_Reserved = 0;
    m_Stored = false;
    m_MaxHealthPoints = game_object::To_Byte(pType->m_MaxHealthPoints);
    m_HealthPoints = m_MaxHealthPoints;
    m_MaxMovePoints = game_object::To_Byte(pType->m_MovePoints);
    m_MovePoints = m_MaxMovePoints;
    m_MovesThisTurn = 0;
    m_FoughtThisTurn = false;
    m_Cost = 0;
    Mark_Ready();
    return true;
}

bool CXGameBuilding::Change_Type(int buildingType) {
    if (!Is_Ready_To_Use()) return false;
    const CXGameBuildingType* pType = Types().Get_GameBuildingType_Pointer_By_ID(buildingType);
    // Checked before anything is assigned, so an unknown type leaves the old type and ruin flag in
    // place.
    if (pType == nullptr) return false;
    m_TypeID = buildingType;
    m_IsRuin = pType->m_IsRuin;
    return true;
}

}  // namespace qv
