#pragma once
// One screen of the program (intro, main menu, campaign, gameplay). The screen
// scene handler gives it its id and keeps exactly one active.
#include "engine/core/CXID.h"

namespace qv {

class CXScreenScene {
public:
    CXScreenScene() = default;
    CXScreenScene(const CXScreenScene&) = delete;
    CXScreenScene& operator=(const CXScreenScene&) = delete;
    virtual ~CXScreenScene() { m_Constructed = false; }

    // Each screen builds its windows here; called by the application.
    virtual bool Initialize() { return true; }
    virtual void On_Event_Activate() {}
    virtual void On_Event_Deactivate() {}

    bool Setup();
    bool Release();
    bool Activate();
    bool Deactivate();

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    bool Is_Active() const { return m_Active; }
    CXID Get_ID() const { return m_ID; }
    void Set_ID(CXID id) { m_ID = id; }

private:
    bool m_Constructed = true;
    bool m_Ready = false;
    CXID m_ID = 0;
    bool m_Active = false;
};

// Told of every screen change; the handlers of visible things show the
// objects of the active screen and hide the others.
class CXScreenSceneEventListener {
public:
    virtual ~CXScreenSceneEventListener() = default;
    virtual void On_ScreenScene_Activate(CXID scene) = 0;
    virtual void On_ScreenScene_Deactivate(CXID scene) = 0;
};

// Marks the objects that belong to one screen; each stores its screen's id.
class CXScreenSceneMember {
public:
    virtual ~CXScreenSceneMember() = default;
};

}  // namespace qv
