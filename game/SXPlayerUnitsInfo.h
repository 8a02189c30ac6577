#pragma once
// A summary of a set of units: who they are, their hit points together and what they are worth.
#include <cstdint>

#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

struct SXPlayerUnitsInfo {
    CXList<GOID> m_UnitIDs;
    std::int32_t m_TotalHealthPoints = 0;
    // Per unit its cost scaled by its share of hit points, truncated; a unit of maximum 0 adds nothing.
    std::int32_t m_Worth = 0;
};

}  // namespace qv
