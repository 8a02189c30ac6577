#pragma once
// Creates, registers and destroys the pictures of the window overlays, and
// shows, hides or orders all pictures of one overlay at once.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"

namespace qv {

class CXGUIWindowOverlayItem;

class CXGUIWindowOverlayItemHandler : public CXReadyFlags {
public:
    static constexpr int C_Slots_After_Setup = 4;

    CXGUIWindowOverlayItemHandler() = default;
    ~CXGUIWindowOverlayItemHandler();

    // Each writes its lines to the game log.
    bool Initialize();
    bool Shutdown();

    // The slot of the new item, or -1 when it could not be made.
    bool Create_OverlayItem(CXID& item, CXID owner, CXID texture, int cell, CXPoint position, int z);
    bool Create_OverlayItem(CXID& item, CXID owner, CXString frameName, CXPoint position, int z);
    CXGUIWindowOverlayItem* Get_Item_Pointer_By_ID(CXID item) const;
    // Every item of that overlay.
    bool Set_Visible__All_Children_Items(CXID owner, bool visible) const;
    bool Set_ZOrder__All_Children_Items(CXID owner, int z) const;

    int Get_Created_Count() const { return m_Created; }
    int Get_Released_Count() const { return m_Released; }

private:
    template <typename S>
    bool Create(CXID& item, S&& setup);
    void Destroy_All();
    // Every registered item of that overlay, in slot order.
    template <typename F>
    bool For_Each_Item_Of(CXID owner, F&& apply) const;

    int m_Created = 0;
    int m_Released = 0;
    CXStaticOrderArray<CXGUIWindowOverlayItem*> m_Items;  // owned
};

}  // namespace qv
