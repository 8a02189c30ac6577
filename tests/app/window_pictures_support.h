#pragma once
// For the tests of the window pictures and the unit sheet: a shipped unit or settlement type
// changed for one test and restored after it, and the gameplay windows built.
#include <functional>

#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXWindow.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"

namespace app_test {

template <typename T>
class ScopedType {
public:
    ScopedType(const T* pType, const std::function<void(T&)>& change)
        : m_pType(const_cast<T*>(pType)), m_Saved(pType != nullptr ? *pType : T{}) {
        if (m_pType != nullptr) change(*m_pType);
    }
    ~ScopedType() {
        if (m_pType != nullptr) *m_pType = m_Saved;
    }
    ScopedType(const ScopedType&) = delete;
    ScopedType& operator=(const ScopedType&) = delete;
    bool Exists() const { return m_pType != nullptr; }
    const T& Get() const { return *m_pType; }

private:
    T* m_pType;
    T m_Saved;
};

using ScopedUnitType = ScopedType<qv::CXGameUnitType>;
using ScopedBuildingType = ScopedType<qv::CXGameBuildingType>;

inline const qv::CXGameUnitType* Unit_Type(int id) {
    return qv::root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(id);
}
inline const qv::CXGameBuildingType* Building_Type(int id) {
    return qv::root.GameObjectTypeHandler.Get_GameBuildingType_Pointer_By_ID(id);
}

// A unit type with both layers on, known frames and offsets that tell the facings apart.
inline void Make_Test_UnitType(qv::CXGameUnitType& type, bool archer, bool cavalry, int mountCell) {
    type.m_IsArcher = archer;
    type.m_IsCavalry = cavalry;
    type.m_Layers[0] = {true, mountCell, {5.0f, 6.0f}, {3.0f, 4.0f}, 1.0f};
    type.m_Layers[1] = {true, 0, {9.0f, 10.0f}, {7.0f, 8.0f}, 1.0f};
    type.m_FrameFacingLeft = "tolvadin_1_a.png";
    type.m_FrameFacingRight = "tolvadin_1_b.png";
    type.m_ColorDecrease = qv::CXColor3B(40, 100, 200);
}

// Builds the gameplay screen's windows unless the screens did and hides them all; false when
// they are not there.
bool Ensure_Gameplay_Windows_Built();

}  // namespace app_test
