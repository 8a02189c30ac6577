#pragma once
// What a move did: the rules' move returns it and the application's move passes it on.
#include <cstdint>

#include "game/CXGameIDHandler.h"

namespace qv {

struct SXMoveDoneData {
    bool m_Moved = false;
    std::int32_t m_Row = 0;
    std::int32_t m_Col = 0;
    bool m_ForeignBuildingReached = false;  // a settlement of another owner stands there
    GOID m_BuildingID = 0;
};

}  // namespace qv
