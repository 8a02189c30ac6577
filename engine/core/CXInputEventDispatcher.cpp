/*
 * Passes each input event to the registered listeners and keeps the list usable while listeners
 * come and go inside their own callbacks. The public event methods all funnel into Broadcast,
 * which counts its nesting depth. While that depth is above zero, removal only blanks an entry,
 * and the outermost broadcast compacts the list at its end. Separately, the dispatchers alive form
 * a linked list, through which a dying listener is dropped from each of them.
 */
#include "engine/core/CXInputEventDispatcher.h"

#include <algorithm>

namespace qv {

namespace {

// Trivially destructible, so it stays valid for globals destroyed at exit.
constinit CXInputEventDispatcher* g_pFirstAlive = nullptr;

}  // namespace

CXInputEventListener::~CXInputEventListener() {
    CXInputEventDispatcher::Forget_Listener_Everywhere(this);
}

// Links the new dispatcher in at the front. This happens at construction, not in Setup, so
// listener destructors can find it whatever its ready state.
CXInputEventDispatcher::CXInputEventDispatcher() {
    m_pNextAlive = g_pFirstAlive;
    if (g_pFirstAlive != nullptr) g_pFirstAlive->m_pPrevAlive = this;
    g_pFirstAlive = this;
}

CXInputEventDispatcher::~CXInputEventDispatcher() {
    // Without a predecessor this dispatcher is the head, so the head moves to the next one, or to
    // null when it was the last.
    if (m_pPrevAlive != nullptr) m_pPrevAlive->m_pNextAlive = m_pNextAlive;
    else g_pFirstAlive = m_pNextAlive;
    if (m_pNextAlive != nullptr) m_pNextAlive->m_pPrevAlive = m_pPrevAlive;
    m_Constructed = false;
}

void CXInputEventDispatcher::Forget_Listener_Everywhere(const CXInputEventListener* pListener) {
    for (CXInputEventDispatcher* d = g_pFirstAlive; d != nullptr; d = d->m_pNextAlive)
        d->Forget(pListener);
}

bool CXInputEventDispatcher::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

bool CXInputEventDispatcher::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Must come before m_Ready is cleared only by convention of the public methods; when called
    // from a callback it blanks the entries, and the running broadcast then finds nobody left to
    // call.
    Remove_All_Listeners();
    m_Ready = false;
    return true;
}

bool CXInputEventDispatcher::Add_Listener(CXInputEventListener* pListener) {
    if (!Is_Ready_To_Use() || pListener == nullptr) return false;
    if (std::find(m_Listeners.begin(), m_Listeners.end(), pListener) != m_Listeners.end())
        return false;
    m_Listeners.push_back(pListener);
    return true;
}

bool CXInputEventDispatcher::Remove_Listener(CXInputEventListener* pListener) {
    if (!Is_Ready_To_Use() || pListener == nullptr) return false;
    if (std::find(m_Listeners.begin(), m_Listeners.end(), pListener) == m_Listeners.end())
        return false;
    Forget(pListener);
    return true;
}

// Shared by Remove_Listener and the listener destructor. It has no ready check, and an unknown
// listener is simply ignored.
void CXInputEventDispatcher::Forget(const CXInputEventListener* pListener) {
    if (pListener == nullptr) return;
    const auto found = std::find(m_Listeners.begin(), m_Listeners.end(), pListener);
    if (found == m_Listeners.end()) return;
    // Erasing now would shift later entries down, and the running loop would skip one: with A, B,
    // C and A removing itself at index 0, B would move to 0 while the loop goes on to 1.
    if (m_BroadcastDepth > 0) {
        *found = nullptr;
        m_HasHoles = true;
        return;
    }
    m_Listeners.erase(found);
}

void CXInputEventDispatcher::Remove_All_Listeners() {
    if (m_BroadcastDepth > 0) {
        std::fill(m_Listeners.begin(), m_Listeners.end(), nullptr);
        m_HasHoles = !m_Listeners.empty();
        return;
    }
    m_Listeners.clear();
}

int CXInputEventDispatcher::Get_Numof_Listeners() const {
    // Blanked entries do not count: three listeners with one removed during a broadcast give 2.
    return static_cast<int>(m_Listeners.size()) -
           static_cast<int>(std::count(m_Listeners.begin(), m_Listeners.end(), nullptr));
}

void CXInputEventDispatcher::Compact() {
    std::erase(m_Listeners, nullptr);
    m_HasHoles = false;
}

template <typename Event>
void CXInputEventDispatcher::Broadcast(void (CXInputEventListener::*operation)(const Event&),
                                       const Event& event) {
    if (!Is_Ready_To_Use()) return;
    // Listeners added during the broadcast hear from the next event on.
    const std::size_t count = m_Listeners.size();
    ++m_BroadcastDepth;
    // An index is used because an added listener can reallocate the vector, which would invalidate
    // an iterator.
    for (std::size_t i = 0; i < count && i < m_Listeners.size(); ++i) {
        CXInputEventListener* listener = m_Listeners[i];
        if (listener != nullptr) (listener->*operation)(event);
    }
    // A callback may broadcast again. The inner call ends at depth 1 and leaves the holes, since
    // the outer loop still relies on its positions.
    if (--m_BroadcastDepth == 0 && m_HasHoles) Compact();
}

void CXInputEventDispatcher::On_Touches_Begin(const SXInputTouchEvent& event) {
    Broadcast(&CXInputEventListener::On_Touches_Begin, event);
}

void CXInputEventDispatcher::On_Touches_End(const SXInputTouchEvent& event) {
    Broadcast(&CXInputEventListener::On_Touches_End, event);
}

void CXInputEventDispatcher::On_Touch_DragMove(const SXInputTouchEvent& event) {
    Broadcast(&CXInputEventListener::On_Touch_DragMove, event);
}

void CXInputEventDispatcher::On_Touches_PinchMove(const SXInputTouchEvent& event) {
    Broadcast(&CXInputEventListener::On_Touches_PinchMove, event);
}

void CXInputEventDispatcher::On_Key_Down(const SXInputEvent& event) {
    Broadcast(&CXInputEventListener::On_Key_Down, event);
}

void CXInputEventDispatcher::On_Key_Up(const SXInputEvent& event) {
    Broadcast(&CXInputEventListener::On_Key_Up, event);
}

void CXInputEventDispatcher::On_MouseRight_Down(const SXInputEvent& event) {
    Broadcast(&CXInputEventListener::On_MouseRight_Down, event);
}

void CXInputEventDispatcher::On_MouseRight_Up(const SXInputEvent& event) {
    Broadcast(&CXInputEventListener::On_MouseRight_Up, event);
}

void CXInputEventDispatcher::On_MouseRight_Clicked(const SXInputEvent& event) {
    Broadcast(&CXInputEventListener::On_MouseRight_Clicked, event);
}

}  // namespace qv
