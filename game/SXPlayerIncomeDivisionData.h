#pragma once
// How the computer players' pool is shared out, by player id; player 0 and players not examined
// keep zeros.
#include <array>
#include <cstdint>

#include "game/CXGameIDHandler.h"

namespace qv {

struct SXPlayerIncomeDivisionData {
    std::array<std::uint8_t, C_Max_Players> m_AtWar{};      // at war with player 0
    std::array<std::uint8_t, C_Max_Players> m_Penalised{};  // declare-war penalty set
    std::array<float, C_Max_Players> m_Share{};             // percent of the pool
};

}  // namespace qv
