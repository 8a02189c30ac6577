#pragma once
// A province: its tiles, its capital settlement, its path distances to the other provinces and
// the provinces it borders, nearest first.
#include <array>
#include <cstdint>

#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

inline constexpr int C_Max_GameZones = 70;
inline constexpr int C_No_GameZone = 9999;

constexpr bool Is_Valid_GameZone_Index(int index) {
    return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(C_Max_GameZones);
}

struct SXGameZoneDistance {
    bool m_Valid = false;
    std::int32_t m_Distance = 0;
};

class CXGameZone {
public:
    // A fresh record: no tiles, distances or neighbours.
    bool Setup(int index);
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    std::int32_t m_ID = 0;
    bool m_HasBuilding = false;      // a settlement stands on one of its tiles
    bool m_CapitolAssigned = false;  // never cleared again during a scenario
    GOID m_CapitolBuildingID = 0;
    CXTileList m_Tiles;  // row-major
    std::array<SXGameZoneDistance, C_Max_GameZones> m_Distances{};
    CXList<std::int32_t> m_Neighbours;  // nearest first

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
