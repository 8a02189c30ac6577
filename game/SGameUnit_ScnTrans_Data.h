#pragma once
// One unit carried from a scenario into the next: its type and its experience.
#include <cstdint>

namespace qv {

struct SGameUnit_ScnTrans_Data {
    std::int32_t m_UnitType = 0;
    std::int32_t m_Experiance = 0;

    friend constexpr bool operator==(const SGameUnit_ScnTrans_Data&, const SGameUnit_ScnTrans_Data&) = default;
};

}  // namespace qv
