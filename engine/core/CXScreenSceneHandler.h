#pragma once
// Registers the screens, keeps one active and tells the scene event listeners
// of every change: the old screen's deactivation first, then the new one's
// activation; a screen's own hooks run after the listeners'.
#include "engine/core/CXID.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXStaticOrderArray.h"

namespace qv {

class CXScreenSceneHandler {
public:
    CXScreenSceneHandler() = default;
    CXScreenSceneHandler(const CXScreenSceneHandler&) = delete;
    CXScreenSceneHandler& operator=(const CXScreenSceneHandler&) = delete;
    ~CXScreenSceneHandler() { m_Constructed = false; }

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Neither screens nor listeners are owned.
    bool Add_ScreenScene(CXScreenScene* pScene);
    bool Add_ScreenScene_Event_Listener(CXScreenSceneEventListener* pListener);
    // Leaves 32 empty listener slots.
    void Remove_All_ScreenScene_Event_Listeners();

    CXScreenScene* Get_ScreenScene_Pointer_From_ID(CXID id) const;
    bool Activate_ScreenScene(CXID id);
    // False also for a screen that is not registered here.
    bool Activate_ScreenScene(CXScreenScene* pScene);
    bool Activate_Previous_Active_ScreenScene();

    bool Has_Current_ScreenScene() const { return m_HasCurrent; }
    CXID Get_Current_ScreenScene_ID() const { return m_CurrentID; }
    CXID Get_Previous_ScreenScene_ID() const { return m_PreviousID; }

private:
    void Tell_Listeners(bool activate, CXID id) const;

    CXStaticOrderArray<CXScreenScene*> m_Scenes;
    CXStaticOrderArray<CXScreenSceneEventListener*> m_Listeners;
    bool m_HasCurrent = false;
    CXID m_CurrentID = 0;
    CXID m_PreviousID = 0;
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
