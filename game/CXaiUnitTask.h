#pragma once
// The long-running job a computer player's unit carries between planning steps and turns.
#include <cstdint>

namespace qv {

using E_AI_UNITTASK___TYPE = std::int32_t;

inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___NONE = 0;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___MOVE_TO_GUARD = 2;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT = 3;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE = 4;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___CONQUER_GAMEZONE = 5;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___RETURN_HOME = 6;
inline constexpr E_AI_UNITTASK___TYPE E_AI_UNITTASK___RESCUE_GAMEZONE = 7;

// Six values in the order the game-state text stores them.
struct CXaiUnitTask {
    E_AI_UNITTASK___TYPE m_Type = E_AI_UNITTASK___NONE;
    std::int32_t m_Count = 1;  // kept and saved, never read
    std::int32_t m_TargetID = 0;
    std::int32_t m_Reserved = 0;
    std::int32_t m_TargetRow = 0;
    std::int32_t m_TargetCol = 0;

    friend constexpr bool operator==(const CXaiUnitTask&, const CXaiUnitTask&) = default;
};

}  // namespace qv
