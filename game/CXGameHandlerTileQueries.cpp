// The game handler's tile queries: constant-time reads of the object tile lookup.
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

// True for a unit, a building or both, since one tile can hold one of each.
bool CXGameHandler::Is_GameObject_Present_At_Tile(const CXRowCol& tile) const {
    return m_GameobjectTileLookup.Is_GameUnit_Present_At_Tile(tile) ||
           m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(tile);
}

bool CXGameHandler::Is_GameUnit_Present_At_Tile(const CXRowCol& tile) const {
    return m_GameobjectTileLookup.Is_GameUnit_Present_At_Tile(tile);
}

bool CXGameHandler::Is_GameBuilding_Present_At_Tile(const CXRowCol& tile) const {
    return m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(tile);
}

// Passes on the lookup's answer as it is. The owner tests further down ask for presence first and
// only then for the id.
GOID CXGameHandler::Get_GameUnit_ID_At_Tile(const CXRowCol& tile) const {
    return m_GameobjectTileLookup.Get_GameUnit_ID_At_Tile(tile);
}

GOID CXGameHandler::Get_GameBuilding_ID_At_Tile(const CXRowCol& tile) const {
    return m_GameobjectTileLookup.Get_GameBuilding_ID_At_Tile(tile);
}

// The kind is set only by the set-up of its own class, so it names the class: no run-time cast
// is needed (the sanitized build checks each of these casts all the same).
CXGameUnit* CXGameHandler::Get_GameUnit_By_Index(GOID id) const {
    CXGameObject* pObject = Get_GameObject(id);
    // An id that belongs to a building gives null just like an unknown id, so callers need one
    // test for both.
    if (pObject == nullptr || pObject->m_Kind != E_GAMEOBJECT_KIND___UNIT) return nullptr;
    return static_cast<CXGameUnit*>(pObject);
}

CXGameBuilding* CXGameHandler::Get_GameBuilding_By_Index(GOID id) const {
    CXGameObject* pObject = Get_GameObject(id);
    // The mirror case: a unit's id gives null here.
    if (pObject == nullptr || pObject->m_Kind != E_GAMEOBJECT_KIND___BUILDING) return nullptr;
    return static_cast<CXGameBuilding*>(pObject);
}

// Being in the table is not enough: an object that is not yet set up, or already released, counts
// as absent.
bool CXGameHandler::Exist_GameObject(GOID id) const {
    const CXGameObject* pObject = Get_GameObject(id);
    return Is_Ready_To_Use() && pObject != nullptr && pObject->Is_Ready_To_Use();
}

// Friendly means the same owner; units of other players at peace do not count. A lookup entry
// whose object cannot be found gives false.
bool CXGameHandler::Is_Friendly_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const {
    if (!Is_Valid_POID(player) || !m_GameobjectTileLookup.Is_GameUnit_Present_At_Tile(tile)) return false;
    const CXGameObject* pUnit = Get_GameObject(m_GameobjectTileLookup.Get_GameUnit_ID_At_Tile(tile));
    return pUnit != nullptr && pUnit->m_Owner == player;
}

// Applies the ownership rule of the unit test to the tile's building, and ignores a unit standing
// on it.
bool CXGameHandler::Is_Friendly_GameBuilding_Present_At_Tile(const CXRowCol& tile, POID player) const {
    if (!Is_Valid_POID(player) || !m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(tile)) return false;
    const CXGameObject* pBuilding = Get_GameObject(m_GameobjectTileLookup.Get_GameBuilding_ID_At_Tile(tile));
    return pBuilding != nullptr && pBuilding->m_Owner == player;
}

// War decides, not ownership: a foreign unit at peace with the player is no enemy. The retreat
// searches rely on this to tell which units to keep away from.
bool CXGameHandler::Is_Enemy_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const {
    if (!m_GameobjectTileLookup.Is_GameUnit_Present_At_Tile(tile)) return false;
    const CXGameObject* pUnit = Get_GameObject(m_GameobjectTileLookup.Get_GameUnit_ID_At_Tile(tile));
    return pUnit != nullptr && m_DiplomacyHandler.Is_At_War(pUnit->m_Owner, player);
}

// Looks at the building's owner alone, so an empty enemy settlement counts too.
bool CXGameHandler::Is_Enemy_GameBuilding_Present_At_Tile(const CXRowCol& tile, POID player) const {
    if (!m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(tile)) return false;
    const CXGameObject* pBuilding = Get_GameObject(m_GameobjectTileLookup.Get_GameBuilding_ID_At_Tile(tile));
    return pBuilding != nullptr && m_DiplomacyHandler.Is_At_War(pBuilding->m_Owner, player);
}

// Covers what the friendly and enemy tests leave over. For player 2, a unit of player 5 is neutral
// in peace and an enemy in war, while a unit of player 2 is neither.
bool CXGameHandler::Is_Neutral_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const {
    if (!Is_Valid_POID(player) || !m_GameobjectTileLookup.Is_GameUnit_Present_At_Tile(tile)) return false;
    const CXGameObject* pUnit = Get_GameObject(m_GameobjectTileLookup.Get_GameUnit_ID_At_Tile(tile));
    return pUnit != nullptr && pUnit->m_Kind == E_GAMEOBJECT_KIND___UNIT && pUnit->m_Owner != player &&
           !m_DiplomacyHandler.Is_At_War(pUnit->m_Owner, player);
}

}  // namespace qv
