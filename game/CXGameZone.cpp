#include "game/CXGameZone.h"

namespace qv {

bool CXGameZone::Setup(int index) {
    if (!m_Constructed || m_Ready) return false;
    m_ID = index;
    m_HasBuilding = true;
    m_CapitolAssigned = false;
    m_CapitolBuildingID = 0;
    // A record reused for the next scenario must not carry the last one's data.
    m_Tiles.clear();
    m_Distances.fill(SXGameZoneDistance{});
    m_Neighbours.clear();
    m_Ready = true;
    return true;
}

bool CXGameZone::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

}  // namespace qv
