/*
 * Keeps the overlay pictures in a slot array in which the slot index serves as the item's id. Both
 * public create calls go through one template that reserves a slot, lets the item set itself up
 * with that index and then either hands ownership to the array or takes the slot back. Lookups and
 * the calls for a whole overlay work only between Initialize and Shutdown. Items leave through one
 * shared routine, used by Shutdown and the destructor.
 */
#include "engine/media/CXGUIWindowOverlayItemHandler.h"

#include <memory>

#include "engine/media/CXGUIWindowOverlayItem.h"
#include "game/CXGameRoot.h"

namespace qv {

// Covers a handler that was never shut down; after Shutdown the slots are empty and nothing is
// left to free.
CXGUIWindowOverlayItemHandler::~CXGUIWindowOverlayItemHandler() { Destroy_All(); }

bool CXGUIWindowOverlayItemHandler::Initialize() {
    if (!Enter_Ready()) return false;
    m_Created = 0;
    m_Released = 0;
    m_Items.Reset_New_Size(C_Slots_After_Setup);
    rootGame.Write_Log("Success - APP - CXGUIWindowOverlayItemHandler::Initialize()\n\n");
    return true;
}

// Frees every slot, so that no slot keeps a destroyed item.
void CXGUIWindowOverlayItemHandler::Destroy_All() {
    // Does not ask for the ready state, because Shutdown has already left it when it calls this.
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        CXGUIWindowOverlayItem* pItem = m_Items.Get_Data_At_Index(i);
        if (pItem == nullptr) continue;
        pItem->Release();
        delete pItem;
        m_Items.Remove(i);
        ++m_Released;
    }
}

// The ready state is left first, so a second call stops here and logs no second report. Items go
// only through Destroy_All, so after three successful creations the report reads 3/3.
bool CXGUIWindowOverlayItemHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    Destroy_All();
    CXString text("Success - APP - CXGUIWindowOverlayItemHandler::Shutdown()\n");
    text += "Item: Create/Release:\n";
    text += CXString(m_Created);
    text += "/";
    text += CXString(m_Released);
    text += "\n\n\n";
    rootGame.Write_Log(text);
    return true;
}

template <typename S>
bool CXGUIWindowOverlayItemHandler::Create(CXID& item, S&& setup) {
    // Set before any check, so each early return leaves the caller with an id that names nothing.
    item = -1;
    if (!Is_Ready_To_Use()) return false;
    auto pItem = std::make_unique<CXGUIWindowOverlayItem>();
    // The slot comes before the setup because the item needs its index as id. Until the setup
    // succeeds, the unique_ptr still owns the item and the array holds a plain copy of the
    // pointer.
    const int index = m_Items.Add(pItem.get());
    if (!setup(*pItem, index)) {
        // Empties the slot before the unique_ptr deletes the item on return, or the array would
        // keep a dangling pointer.
        m_Items.Remove(index);
        return false;
    }
    pItem.release();
    item = index;
    ++m_Created;
    return true;
}

bool CXGUIWindowOverlayItemHandler::Create_OverlayItem(CXID& item, CXID owner, CXID texture, int cell, CXPoint position,
                                                       int z) {
    return Create(item,
                  [&](CXGUIWindowOverlayItem& i, int id) { return i.Setup(id, owner, texture, cell, position, z); });
}

bool CXGUIWindowOverlayItemHandler::Create_OverlayItem(CXID& item, CXID owner, CXString frameName, CXPoint position,
                                                       int z) {
    return Create(item, [&](CXGUIWindowOverlayItem& i, int id) { return i.Setup(id, owner, frameName, position, z); });
}

CXGUIWindowOverlayItem* CXGUIWindowOverlayItemHandler::Get_Item_Pointer_By_ID(CXID item) const {
    return Is_Ready_To_Use() ? m_Items.Get_Data_At_Index(item) : nullptr;
}

template <typename F>
bool CXGUIWindowOverlayItemHandler::For_Each_Item_Of(CXID owner, F&& apply) const {
    // False means only that the handler is not ready; an overlay without items still gives true.
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        const CXGUIWindowOverlayItem* pItem = m_Items.Get_Data_At_Index(i);
        if (pItem != nullptr && pItem->Get_Owner() == owner) apply(*pItem);
    }
    return true;
}

bool CXGUIWindowOverlayItemHandler::Set_Visible__All_Children_Items(CXID owner, bool visible) const {
    return For_Each_Item_Of(owner, [visible](const CXGUIWindowOverlayItem& item) { item.Set_Visible(visible); });
}

bool CXGUIWindowOverlayItemHandler::Set_ZOrder__All_Children_Items(CXID owner, int z) const {
    return For_Each_Item_Of(owner, [z](const CXGUIWindowOverlayItem& item) { item.Set_ZOrder(z); });
}

}  // namespace qv
