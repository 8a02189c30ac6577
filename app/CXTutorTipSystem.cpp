#include "app/CXTutorTipSystem.h"

#include "game/CXGameRoot.h"

namespace qv {

bool CXTutorTipSystem::Initialize(int tipIndex, CXID texture, const std::array<CXPoint, 4>& positions) {
    if (!Enter_Ready()) return false;
    m_Tip_Index = tipIndex;
    m_Texture = texture;
    m_Positions = positions;
    rootGame.Write_Log("Success - APP - CXTutorTipSystem::Initialize()\n\n");
    return true;
}

bool CXTutorTipSystem::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXTutorTipSystem::Shutdown()\n\n");
    return true;
}

}  // namespace qv
