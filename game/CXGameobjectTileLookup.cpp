/*
 * Keeps separate unit and settlement marks per tile, so both can stand on the same one. Single
 * changes and the full rebuild both go through Mark_Object_At, which picks the mark by the
 * object's kind and calls one of the two setters. Kind and tile are read from the game handler's
 * object at the time of each call, so the order in which callers change an object and report it
 * matters. Initialize must come first for the operations that test readiness; the setters and tile
 * queries do not test it.
 */
#include "game/CXGameobjectTileLookup.h"

#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

CXGameobjectTileLookup::~CXGameobjectTileLookup() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGameobjectTileLookup::Initialize() {
    // A second call without a Shutdown in between returns false and leaves the marks alone.
    if (!m_Constructed || m_Ready) return false;
    Clear_All_Present_Flags();
    m_Ready = true;
    rootGame.Write_Log("Success - CXGameobjectTileLookup::Initialize()\n\n");
    return true;
}

bool CXGameobjectTileLookup::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    Clear_All_Present_Flags();
    rootGame.Write_Log("Success - CXGameobjectTileLookup::Shutdown()\n\n");
    m_Ready = false;
    return true;
}

void CXGameobjectTileLookup::Clear_All_Present_Flags() {
    for (SXGameobjectTileCell& cell : m_Cells) {
        cell.m_UnitPresent = false;
        cell.m_BuildingPresent = false;
    }
}

bool CXGameobjectTileLookup::Clear() {
    if (!Is_Ready_To_Use()) return false;
    Clear_All_Present_Flags();
    return true;
}

bool CXGameobjectTileLookup::Refresh() {
    if (!Is_Ready_To_Use()) return false;
    Clear_All_Present_Flags();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = m_pGame->Get_GameObject(id);
        // The object's own tile decides here. If a caller reports a move but never updates that
        // tile, the next Refresh puts the mark back at the old place.
        if (pObject != nullptr && pObject->Is_Ready_To_Use()) Mark_Object_At(id, pObject->m_Kind, pObject->m_Tile);
    }
    return true;
}

void CXGameobjectTileLookup::Mark_Object_At(GOID id, std::int32_t kind, const CXRowCol& tile) {
    // Objects of other kinds leave no mark.
    if (kind == E_GAMEOBJECT_KIND___UNIT) Set_GameUnit_Present(tile, true, id);
    if (kind == E_GAMEOBJECT_KIND___BUILDING) Set_GameBuilding_Present(tile, true, id);
}

void CXGameobjectTileLookup::Mark_Object(GOID id, bool present) {
    const CXGameObject* pObject = m_pGame->Get_GameObject(id);
    if (pObject == nullptr) return;
    if (present) {
        Mark_Object_At(id, pObject->m_Kind, pObject->m_Tile);
        return;
    }
    // A cell that names another object keeps it: this object is not the one standing there.
    SXGameobjectTileCell* pCell = Find_Cell(pObject->m_Tile);
    if (pCell == nullptr) return;
    // If unit 9 has been marked on the tile where unit 7 still claims to be, removing 7 leaves the
    // mark of 9 in place.
    if (pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT && pCell->m_UnitID == id) pCell->m_UnitPresent = false;
    if (pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING && pCell->m_BuildingID == id) {
        pCell->m_BuildingPresent = false;
    }
}

bool CXGameobjectTileLookup::Add_New_GameObject(GOID id) {
    if (!Is_Ready_To_Use() || m_pGame->Get_GameObject(id) == nullptr) return false;
    Mark_Object(id, true);
    return true;
}

// Call this while the object is still in the handler's table with its last tile, because both are
// needed to find the cell.
void CXGameobjectTileLookup::Delete_GameObject(GOID id) {
    if (!Is_Ready_To_Use()) return;
    Mark_Object(id, false);
}

bool CXGameobjectTileLookup::Move_GameObject_To_Tile(GOID id, const CXRowCol& tile) {
    if (!Is_Ready_To_Use()) return false;
    const CXGameObject* pObject = m_pGame->Get_GameObject(id);
    if (pObject == nullptr) return false;
    // The old mark is found through the object's own tile, so the caller must change that tile
    // after this call, not before. A target outside the grid still returns true, but the object is
    // then marked nowhere.
    Mark_Object(id, false);
    Mark_Object_At(id, pObject->m_Kind, tile);
    return true;
}

void CXGameobjectTileLookup::Set_GameUnit_Present(const CXRowCol& tile, bool present, GOID id) {
    SXGameobjectTileCell* pCell = Find_Cell(tile);
    if (pCell == nullptr) return;
    pCell->m_UnitPresent = present;
    // The id is written even when the mark is cleared, and whichever unit the cell named before;
    // the check for the same id is in Mark_Object.
    pCell->m_UnitID = id;
}

void CXGameobjectTileLookup::Set_GameBuilding_Present(const CXRowCol& tile, bool present, GOID id) {
    SXGameobjectTileCell* pCell = Find_Cell(tile);
    if (pCell == nullptr) return;
    pCell->m_BuildingPresent = present;
    pCell->m_BuildingID = id;
}

GOID CXGameobjectTileLookup::Get_GameObject_ID_At_Tile(const CXRowCol& tile) const {
    const SXGameobjectTileCell* pCell = Find_Cell(tile);
    if (pCell == nullptr) return 0;
    if (pCell->m_UnitPresent) return pCell->m_UnitID;
    if (pCell->m_BuildingPresent) return pCell->m_BuildingID;
    // Ids start at 0, so this result can also mean object 0; the presence queries tell the two
    // apart.
    return 0;
}

}  // namespace qv
