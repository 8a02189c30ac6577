#pragma once
// A unit: an army that moves and fights. Adds experience, the computer opponent's task and
// battle-group fields, and the facing.
#include <cstdint>

#include "game/CXGameObject.h"
#include "game/CXaiUnitTask.h"

namespace qv {

class CXGameUnit : public CXGameObject {
public:
    static constexpr int C_Max_Experiance = 3000;
    static constexpr std::int32_t C_Facing_Right = 1;
    static constexpr std::int32_t C_Facing_Left = 5;
    // Battle-group ids are 0..63 per computer player.
    static constexpr std::int32_t C_Max_BattleGroups = 64;

    // Types are looked up in this handler at set-up and at a type change.
    explicit CXGameUnit(const CXGameObjectTypeHandler& types) : CXGameObject(types) {}

    // False when already ready or when the type is not defined (the object stays not ready).
    bool Setup(GOID id, POID owner, const CXRowCol& tile, int unitType);

    // Held to 0..3000, then event 19.
    bool Set_Experiance(int experiance);
    bool Inc_Experiance(int amount);
    bool Dec_Experiance(int amount);

    // Takes the type's maxima; current hit points and move points stay as they are.
    bool Change_Type(int unitType);

    // The current task becomes the previous one.
    void Set_aiUnitTask(const CXaiUnitTask& task);
    // As Set_aiUnitTask, then only the type is cleared: count, target id and tile stay.
    void Clear_aiUnitTask();

    std::int32_t m_Experiance = 0;
    CXaiUnitTask m_aiTask;
    CXaiUnitTask m_aiTaskPrevious;
    bool m_aiCallReinforcement = false;
    bool m_aiUsedAsReinforcement = false;
    bool m_bgInGroup = false;
    std::int32_t m_bgID = 0;  // meaningful only while in a group
    std::int32_t m_Facing = C_Facing_Right;
};

}  // namespace qv
