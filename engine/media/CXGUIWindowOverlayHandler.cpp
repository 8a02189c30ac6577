/*
 * Attaches the application's overlays and finds them again by id. Add_Child reserves an id, writes
 * it into the overlay, runs its Initialize and stores the pointer if that succeeds; lookups and
 * updates then go through the id. The used flags and the pointer list are both reset by Setup,
 * which must come before the other calls.
 */
#include "engine/media/CXGUIWindowOverlayHandler.h"

#include "engine/core/CXEngineLog.h"
#include "engine/media/CXGUIWindowOverlay.h"

namespace qv {

namespace {

// Guards the index into m_IDUsed.
bool Is_Valid_ID(CXID id) { return id >= 0 && id < CXGUIWindowOverlayHandler::C_Max_Overlays; }

}  // namespace

bool CXGUIWindowOverlayHandler::Setup() {
    if (!Enter_Ready()) return false;
    m_IDUsed.fill(false);
    m_Overlays.clear();
    Write_Log("Success - CXGUIWindowOverlayHandler::Initialize()\n\n");
    return true;
}

bool CXGUIWindowOverlayHandler::Release() {
    if (!Leave_Ready()) return false;
    m_Overlays.clear();
    Write_Log("Success - CXGUIWindowOverlayHandler::Shutdown()\n\n");
    return true;
}

bool CXGUIWindowOverlayHandler::Allocate_ID(CXID& id) {
    // On failure the caller's id is left as it was.
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < C_Max_Overlays; ++i) {
        if (m_IDUsed[static_cast<std::size_t>(i)]) continue;
        m_IDUsed[static_cast<std::size_t>(i)] = true;
        id = i;
        return true;
    }
    return false;
}

bool CXGUIWindowOverlayHandler::Dellocate_ID(CXID id) {
    if (!Is_Ready_To_Use() || !Is_Valid_ID(id)) return false;
    m_IDUsed[static_cast<std::size_t>(id)] = false;
    return true;
}

bool CXGUIWindowOverlayHandler::Add_Child(CXGUIWindowOverlay* pOverlay) {
    if (!Is_Ready_To_Use() || pOverlay == nullptr || pOverlay->Is_Ready_To_Use()) return false;
    CXID id = 0;
    if (!Allocate_ID(id)) return false;
    pOverlay->m_ID = id;
    if (!pOverlay->Initialize()) {
        // Gives the id back for the next overlay: with 0 and 1 attached, a third that fails with 2
        // leaves 2 free again.
        Dellocate_ID(id);
        return false;
    }
    pOverlay->m_Ready = true;
    m_Overlays.push_back(pOverlay);
    return true;
}

CXGUIWindowOverlay* CXGUIWindowOverlayHandler::Get_Child_Pointer_By_ID(CXID id) const {
    if (!Is_Ready_To_Use() || !Is_Valid_ID(id) || !m_IDUsed[static_cast<std::size_t>(id)]) return nullptr;
    // An id taken through Allocate_ID alone is marked as used but has no overlay, so the search
    // can end with null.
    for (CXGUIWindowOverlay* pOverlay : m_Overlays) {
        if (pOverlay->Get_ID() == id) return pOverlay;
    }
    return nullptr;
}

bool CXGUIWindowOverlayHandler::Update_All_OverlayItems(CXID id) const {
    CXGUIWindowOverlay* pOverlay = Get_Child_Pointer_By_ID(id);
    // False means either that no overlay has this id or that the overlay's own update returned
    // false.
    return pOverlay != nullptr && pOverlay->Update_All_OverlayItems();
}

}  // namespace qv
