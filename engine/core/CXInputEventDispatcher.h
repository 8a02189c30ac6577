#pragma once
// Broadcasts input events to every registered listener in registration order.
// Listeners may be removed (also by their own destruction) during a
// broadcast: the others still receive the event once, in order.
#include <vector>

#include "engine/core/CXInputEvent.h"
#include "engine/core/CXInputEventListener.h"

namespace qv {

class CXInputEventDispatcher {
public:
    CXInputEventDispatcher();
    CXInputEventDispatcher(const CXInputEventDispatcher&) = delete;
    CXInputEventDispatcher& operator=(const CXInputEventDispatcher&) = delete;
    ~CXInputEventDispatcher();

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Refuses null and listeners already registered.
    bool Add_Listener(CXInputEventListener* pListener);
    bool Remove_Listener(CXInputEventListener* pListener);
    void Remove_All_Listeners();
    int Get_Numof_Listeners() const;

    void On_Touches_Begin(const SXInputTouchEvent& event);
    void On_Touches_End(const SXInputTouchEvent& event);
    void On_Touch_DragMove(const SXInputTouchEvent& event);
    void On_Touches_PinchMove(const SXInputTouchEvent& event);
    void On_Key_Down(const SXInputEvent& event);
    void On_Key_Up(const SXInputEvent& event);
    void On_MouseRight_Down(const SXInputEvent& event);
    void On_MouseRight_Up(const SXInputEvent& event);
    void On_MouseRight_Clicked(const SXInputEvent& event);

    // Removes the listener from every dispatcher alive; called by the
    // listener's destructor.
    static void Forget_Listener_Everywhere(const CXInputEventListener* pListener);

private:
    template <typename Event>
    void Broadcast(void (CXInputEventListener::*operation)(const Event&), const Event& event);
    void Forget(const CXInputEventListener* pListener);
    void Compact();

    std::vector<CXInputEventListener*> m_Listeners;
    bool m_Constructed = true;
    bool m_Ready = false;
    // Removal during a broadcast leaves a null entry, dropped when it ends.
    int m_BroadcastDepth = 0;
    bool m_HasHoles = false;
    // Every dispatcher alive, so listener destructors never reach a dead one.
    CXInputEventDispatcher* m_pPrevAlive = nullptr;
    CXInputEventDispatcher* m_pNextAlive = nullptr;
};

}  // namespace qv
