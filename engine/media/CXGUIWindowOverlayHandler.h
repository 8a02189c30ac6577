#pragma once
// Hands out the ids of the window overlays (256 at most, lowest first) and
// keeps the attached overlays, which belong to the application. A window
// finds its overlay here by the id it was given.
#include <array>
#include <vector>

#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXGUIWindowOverlay;

class CXGUIWindowOverlayHandler : public CXReadyFlags {
public:
    static constexpr int C_Max_Overlays = 256;

    // Each writes its line to the main log.
    bool Setup();
    // The overlays are neither released nor destroyed.
    bool Release();

    // The lowest free id; false when none is left.
    bool Allocate_ID(CXID& id);
    bool Dellocate_ID(CXID id);
    // Gives the overlay an id and runs its Initialize; an overlay that is
    // already attached is refused before it could lose its id.
    bool Add_Child(CXGUIWindowOverlay* pOverlay);
    CXGUIWindowOverlay* Get_Child_Pointer_By_ID(CXID id) const;
    bool Update_All_OverlayItems(CXID id) const;

private:
    std::array<bool, C_Max_Overlays> m_IDUsed{};
    // Entry i has id i: ids come back only when an Initialize fails.
    std::vector<CXGUIWindowOverlay*> m_Overlays;
};

}  // namespace qv
