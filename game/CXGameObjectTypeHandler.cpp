/*
 * Holds the unit and settlement types in tables indexed by type id. Initialize must come first,
 * since defining, changing and looking up types all fail while the handler is not ready. A type is
 * then defined once, after which lookups give read-only access to it and the Upd_ methods can
 * adjust its picture layers. An absent type shows as null or false.
 */
#include "game/CXGameObjectTypeHandler.h"

#include <cstdint>

#include "game/CXGameRoot.h"

namespace qv {

namespace {

std::size_t Slot(int id) { return static_cast<std::size_t>(id); }

}  // namespace

CXGameObjectTypeHandler::~CXGameObjectTypeHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGameObjectTypeHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    rootGame.Write_Log("Success - CXGameObjectTypeHandler::Initialize()\n\n");
    return true;
}

// Returns whether the handler was ready, so a second call gives false. The tables are not emptied:
// after another Initialize the earlier types are still defined.
bool CXGameObjectTypeHandler::Shutdown() {
    if (!m_Constructed) return false;
    const bool wasReady = m_Ready;
    if (wasReady) {
        m_Ready = false;
        rootGame.Write_Log("Success - CXGameObjectTypeHandler::Shutdown()\n\n");
    }
    return wasReady;
}

// One comparison covers both ends, because a negative id turns into a very large unsigned value.
bool CXGameObjectTypeHandler::Is_UnitType_ID(int id) {
    return static_cast<std::uint32_t>(id) < static_cast<std::uint32_t>(C_Max_UnitTypes);
}

bool CXGameObjectTypeHandler::Is_BuildingType_ID(int id) {
    return static_cast<std::uint32_t>(id) < static_cast<std::uint32_t>(C_Max_BuildingTypes);
}

// An id already defined is refused, so the first definition stands.
bool CXGameObjectTypeHandler::Define_GameUnitType(int id, const CXGameUnitType& type) {
    if (!Is_Ready_To_Use() || !Is_UnitType_ID(id) || m_UnitTypes[Slot(id)].m_Defined) return false;
    CXGameUnitType& slot = m_UnitTypes[Slot(id)];
    slot = type;
    // Set after the copy, which would otherwise leave the id and defined flag of the caller's
    // record in the slot.
    slot.m_ID = id;
    slot.m_Defined = true;
    return true;
}

bool CXGameObjectTypeHandler::Define_GameBuildingType(int id, const CXGameBuildingType& type) {
    if (!Is_Ready_To_Use() || !Is_BuildingType_ID(id) || m_BuildingTypes[Slot(id)].m_Defined) return false;
    CXGameBuildingType& slot = m_BuildingTypes[Slot(id)];
    slot = type;
    slot.m_ID = id;
    slot.m_Defined = true;
    return true;
}

// Does not ask whether the type is defined. Call it after Define_GameUnitType, whose copy replaces
// the whole record, frame names included.
bool CXGameObjectTypeHandler::Define_GameUnitType_Sprite_Frames(int id, const CXString& frameFacingLeft,
                                                                const CXString& frameFacingRight) {
    if (!Is_Ready_To_Use() || !Is_UnitType_ID(id)) return false;
    m_UnitTypes[Slot(id)].m_FrameFacingLeft = frameFacingLeft;
    m_UnitTypes[Slot(id)].m_FrameFacingRight = frameFacingRight;
    return true;
}

// The pointer leads into the table and is no copy, so later changes to the type show through it.
const CXGameUnitType* CXGameObjectTypeHandler::Get_GameUnitType_Pointer_By_ID(int id) const {
    if (!Is_Ready_To_Use() || !Is_UnitType_ID(id) || !m_UnitTypes[Slot(id)].m_Defined) return nullptr;
    return &m_UnitTypes[Slot(id)];
}

const CXGameBuildingType* CXGameObjectTypeHandler::Get_GameBuildingType_Pointer_By_ID(int id) const {
    if (!Is_Ready_To_Use() || !Is_BuildingType_ID(id) || !m_BuildingTypes[Slot(id)].m_Defined) return nullptr;
    return &m_BuildingTypes[Slot(id)];
}

// Uses the public lookup only as a test, then takes the writable record from the table, which
// avoids casting away const.
CXGameUnitType* CXGameObjectTypeHandler::Find_Defined_UnitType(int id) {
    if (Get_GameUnitType_Pointer_By_ID(id) == nullptr) return nullptr;
    return &m_UnitTypes[Slot(id)];
}

// Moves the figure layer and enables it; its cell and scale stay as they were.
bool CXGameObjectTypeHandler::Upd_Unit_Human_LTData_Pos(int id, const CXPoint& offsetFacingRight,
                                                        const CXPoint& offsetFacingLeft) {
    CXGameUnitType* pType = Find_Defined_UnitType(id);
    if (pType == nullptr) return false;
    CGameUnitType_LayerTextureData& layer = pType->m_Layers[CXGameUnitType::C_Layer_Figure];
    layer.m_Enabled = true;
    layer.m_OffsetFacingRight = offsetFacingRight;
    layer.m_OffsetFacingLeft = offsetFacingLeft;
    return true;
}

// The same for the ground layer, but with a new scale; the cell is kept.
bool CXGameObjectTypeHandler::Upd_Unit_InfShadow_LTData_Pos_Scale(int id, const CXPoint& offsetFacingRight,
                                                                  const CXPoint& offsetFacingLeft, float scale) {
    CXGameUnitType* pType = Find_Defined_UnitType(id);
    if (pType == nullptr) return false;
    CGameUnitType_LayerTextureData& layer = pType->m_Layers[CXGameUnitType::C_Layer_Ground];
    layer.m_Enabled = true;
    layer.m_OffsetFacingRight = offsetFacingRight;
    layer.m_OffsetFacingLeft = offsetFacingLeft;
    layer.m_Scale = scale;
    return true;
}

}  // namespace qv
