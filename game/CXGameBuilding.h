#pragma once
// A settlement: the building at the centre of a province.
#include <cstdint>

#include "engine/core/CXColor.h"
#include "game/CXGameObject.h"

namespace qv {

class CXGameBuilding : public CXGameObject {
public:
    // Types are looked up in this handler at set-up and at a type change.
    explicit CXGameBuilding(const CXGameObjectTypeHandler& types) : CXGameObject(types) {}

    // False when already ready or when the settlement type is not defined.
    bool Setup(GOID id, POID owner, const CXRowCol& tile, int buildingType);

    // Takes the type and its ruin flag; hit points stay.
    bool Change_Type(int buildingType);

    bool m_IsRuin = false;
    std::uint8_t m_Reserved = 0;       // written to the game-state text, never read back
    bool m_Stored = false;             // carried through the game-state text, read by no rule
    std::int32_t m_GameZoneIndex = 0;  // the province it stands in, set once provinces are loaded
    CXColor3B m_ColorDecrease;         // how much its pictures are darkened
};

}  // namespace qv
