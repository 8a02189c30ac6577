#pragma once
// The type records of the objects the computer opponent looks at.
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"

namespace qv {

// Null when the unit or its type is missing.
inline const CXGameUnitType* aiX__Unit_Type_Of(const CXGameHandler& game, GOID unit) {
    const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(unit);
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    if (pUnit == nullptr || pTypes == nullptr) return nullptr;
    return pTypes->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID);
}

// The settlement on the tile is intact (its type is no ruin) and the player's.
inline bool aiX__Is_Own_Intact_Settlement_At(const CXGameHandler& game, const CXRowCol& tile, POID player) {
    if (!game.Is_GameBuilding_Present_At_Tile(tile)) return false;
    const CXGameBuilding* pBuilding = game.Get_GameBuilding_By_Index(game.Get_GameBuilding_ID_At_Tile(tile));
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    if (pBuilding == nullptr || pTypes == nullptr || pBuilding->m_Owner != player) return false;
    const CXGameBuildingType* pType = pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID);
    return pType != nullptr && !pType->m_IsRuin;
}

}  // namespace qv
