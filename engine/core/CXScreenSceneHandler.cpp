/*
 * Switches between registered screens and passes each change to the listeners. A screen's slot in
 * the scene array is its id, so lookups and activation index the array directly. Setup must
 * succeed first, since registering, activating and looking up a screen are refused until then.
 * Release empties both arrays and the handler can then be set up again.
 */
#include "engine/core/CXScreenSceneHandler.h"

#include "engine/core/CXEngineLog.h"

namespace qv {

bool CXScreenSceneHandler::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Scenes.Reset_New_Size(16);
    m_Listeners.Reset_New_Size(32);
    m_HasCurrent = false;
    m_Ready = true;
    return true;
}

bool CXScreenSceneHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Listeners.Remove_All();
    for (int i = 0; i < m_Scenes.Get_Capacity(); ++i) {
        CXScreenScene* scene = m_Scenes.Get_Data_At_Index(i);
        if (scene == nullptr) continue;
        CXString line("Success .... - Release child ScreenScene - ");
        line += scene->Get_ID();
        line += "\n\n";
        Write_Log(line);
        // Runs only the screen's own Release; the listeners were dropped above and hear nothing of
        // it.
        scene->Release();
        m_Scenes.Remove(i);
    }
    m_HasCurrent = false;
    m_Ready = false;
    return true;
}

bool CXScreenSceneHandler::Add_ScreenScene(CXScreenScene* pScene) {
    // The screen's Setup fails if it is already ready, which keeps one screen from taking two
    // slots.
    if (!Is_Ready_To_Use() || pScene == nullptr || !pScene->Setup()) return false;
    pScene->Set_ID(m_Scenes.Add(pScene));
    return true;
}

bool CXScreenSceneHandler::Add_ScreenScene_Event_Listener(CXScreenSceneEventListener* pListener) {
    if (!Is_Ready_To_Use() || pListener == nullptr) return false;
    m_Listeners.Add(pListener);
    return true;
}

void CXScreenSceneHandler::Remove_All_ScreenScene_Event_Listeners() {
    m_Listeners.Reset_New_Size(32);
}

CXScreenScene* CXScreenSceneHandler::Get_ScreenScene_Pointer_From_ID(CXID id) const {
    return Is_Ready_To_Use() ? m_Scenes.Get_Data_At_Index(id) : nullptr;
}

void CXScreenSceneHandler::Tell_Listeners(bool activate, CXID id) const {
    // Capacity is read again on each pass, so the loop still covers the array if a listener's call
    // makes it grow.
    for (int i = 0; i < m_Listeners.Get_Capacity(); ++i) {
        CXScreenSceneEventListener* listener = m_Listeners.Get_Data_At_Index(i);
        if (listener == nullptr) continue;
        if (activate) listener->On_ScreenScene_Activate(id);
        else listener->On_ScreenScene_Deactivate(id);
    }
}

bool CXScreenSceneHandler::Activate_ScreenScene(CXID id) {
    if (!Is_Ready_To_Use() || (m_HasCurrent && m_CurrentID == id)) return false;
    for (int i = 0; i < m_Scenes.Get_Capacity(); ++i) {
        CXScreenScene* scene = m_Scenes.Get_Data_At_Index(i);
        if (scene == nullptr || !scene->Is_Active() || scene->Get_ID() == id) continue;
        Tell_Listeners(false, scene->Get_ID());
        // Cleared before the screen's hook runs, while m_CurrentID keeps the old id for
        // m_PreviousID below. Going from 2 to 5 ends with previous 2 and current 5.
        m_HasCurrent = false;
        scene->Deactivate();
    }
    CXScreenScene* next = m_Scenes.Get_Data_At_Index(id);
    if (next == nullptr) return false;
    m_PreviousID = m_CurrentID;
    m_HasCurrent = true;
    m_CurrentID = id;
    Tell_Listeners(true, id);
    next->Activate();
    return true;
}

bool CXScreenSceneHandler::Activate_ScreenScene(CXScreenScene* pScene) {
    // Comparing pointers matters because an unregistered screen still has id 0, which may be the
    // slot of another screen.
    if (pScene == nullptr || Get_ScreenScene_Pointer_From_ID(pScene->Get_ID()) != pScene)
        return false;
    return Activate_ScreenScene(pScene->Get_ID());
}

bool CXScreenSceneHandler::Activate_Previous_Active_ScreenScene() {
    return Activate_ScreenScene(m_PreviousID);
}

}  // namespace qv
