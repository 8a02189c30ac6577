#pragma once
// What a long-path search gives back.
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"

namespace qv {

struct CPathFindReturnData {
    CXTileList m_Path;
    std::uint8_t m_DestinationReached = 0;  // the path holds the destination
    std::uint8_t m_ReachableThisTurn = 0;   // the move points given cover the total cost
    std::int32_t m_TotalCost = 0;
    CXRowCol m_EndTile;  // the destination when reached, else the path's last tile
};

}  // namespace qv
