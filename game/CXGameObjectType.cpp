/*
 * Fills one picture layer of a unit type and switches it on; an index other than 0 or 1 is refused
 * before anything is written.
 */
#include "game/CXGameObjectType.h"

namespace qv {

bool CXGameUnitType::Set_UnitType_LTData(int layer, std::int32_t texCell, const CXPoint& offsetFacingRight,
                                         const CXPoint& offsetFacingLeft, float scale) {
    if (layer < 0 || layer >= C_Numof_Layers) return false;
    CGameUnitType_LayerTextureData& data = m_Layers[static_cast<std::size_t>(layer)];
    data.m_Enabled = true;
    data.m_TexCell = texCell;
    data.m_OffsetFacingRight = offsetFacingRight;
    data.m_OffsetFacingLeft = offsetFacingLeft;
    data.m_Scale = scale;
    return true;
}

}  // namespace qv
