#pragma once
// The running game's setting as the application keeps it: it selects the rules of a turn.
#include <cstdint>

namespace qv {

struct SGamePlay_ss4_Data {
    std::int32_t m_Campaign = 0;
    std::int32_t m_Scenario = 0;
    std::int32_t m_Difficulty = 0;  // the difficulty level's index
};

}  // namespace qv
