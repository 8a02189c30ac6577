#pragma once
// One set of pictures drawn over a GUI window. The application derives one
// class per window that needs pictures; the overlay handler gives it its id
// and then runs its Initialize, which makes its items.
#include "engine/core/CXID.h"

namespace qv {

class CXGUIWindowOverlay {
public:
    CXGUIWindowOverlay() = default;
    CXGUIWindowOverlay(const CXGUIWindowOverlay&) = delete;
    CXGUIWindowOverlay& operator=(const CXGUIWindowOverlay&) = delete;
    virtual ~CXGUIWindowOverlay() = default;

    virtual void Set_Visible(bool visible) = 0;
    virtual void Set_ZOrder(int z) = 0;
    // Called once after the id is written; false when already ready.
    virtual bool Initialize() = 0;
    // Brings the items in line with the game state.
    virtual bool Update_All_OverlayItems() = 0;

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    CXID Get_ID() const { return m_ID; }

protected:
    friend class CXGUIWindowOverlayHandler;

    bool m_Constructed = true;
    // Set by the handler when Initialize succeeds.
    bool m_Ready = false;
    CXID m_ID = 0;
};

}  // namespace qv
