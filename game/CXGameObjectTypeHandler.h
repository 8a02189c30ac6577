#pragma once
// The fixed table of unit and settlement type records. Filled once at start-up by the type
// catalogue; slots go from undefined to defined and never back.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXString.h"
#include "game/CXGameObjectType.h"

namespace qv {

class CXGameObjectTypeHandler {
public:
    static constexpr int C_Max_UnitTypes = 230;
    static constexpr int C_Max_BuildingTypes = 32;

    CXGameObjectTypeHandler() = default;
    CXGameObjectTypeHandler(const CXGameObjectTypeHandler&) = delete;
    CXGameObjectTypeHandler& operator=(const CXGameObjectTypeHandler&) = delete;
    ~CXGameObjectTypeHandler();

    bool Initialize();
    // The defined records stay.
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Copies the record into a slot that is not defined yet; the slot's id becomes `id`.
    bool Define_GameUnitType(int id, const CXGameUnitType& type);
    bool Define_GameBuildingType(int id, const CXGameBuildingType& type);
    // Stored whether or not the slot is defined; a later definition replaces them.
    bool Define_GameUnitType_Sprite_Frames(int id, const CXString& frameFacingLeft, const CXString& frameFacingRight);

    // Null for an undefined slot, an id out of range and while not ready.
    const CXGameUnitType* Get_GameUnitType_Pointer_By_ID(int id) const;
    const CXGameBuildingType* Get_GameBuildingType_Pointer_By_ID(int id) const;

    // Enables the figure layer of a defined unit type with new offsets.
    bool Upd_Unit_Human_LTData_Pos(int id, const CXPoint& offsetFacingRight, const CXPoint& offsetFacingLeft);
    // Enables the ground layer of a defined unit type with new offsets and scale.
    bool Upd_Unit_InfShadow_LTData_Pos_Scale(int id, const CXPoint& offsetFacingRight, const CXPoint& offsetFacingLeft,
                                             float scale);

private:
    static bool Is_UnitType_ID(int id);
    static bool Is_BuildingType_ID(int id);
    CXGameUnitType* Find_Defined_UnitType(int id);

    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<CXGameUnitType, C_Max_UnitTypes> m_UnitTypes{};
    std::array<CXGameBuildingType, C_Max_BuildingTypes> m_BuildingTypes{};
};

}  // namespace qv
