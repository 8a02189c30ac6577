#pragma once
// The tutorial tip pages.
// (Being completed; the lifecycle keeps what start-up hands over, the pages come later.)
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXTutorTipSystem : public CXReadyFlags {
public:
    // The page to show next, the tip sheet and the local positions of the two texts and the
    // two pictures (first text, first picture, second text, second picture). Each writes its
    // line to the game log.
    bool Initialize(int tipIndex, CXID texture, const std::array<CXPoint, 4>& positions);
    bool Shutdown();

    int Get_Tip_Index() const { return m_Tip_Index; }

private:
    int m_Tip_Index = 0;
    CXID m_Texture = 0;
    std::array<CXPoint, 4> m_Positions{};
};

}  // namespace qv
