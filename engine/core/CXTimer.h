#pragma once
// A periodic timer, kept and updated by the time handler.
#include "engine/core/CXID.h"

namespace qv {

using CXTimerCallback = void (*)();

class CXTimer {
public:
    CXTimer() = default;
    CXTimer(const CXTimer&) = delete;
    CXTimer& operator=(const CXTimer&) = delete;
    ~CXTimer() { m_Constructed = false; }

    bool Setup(float period);
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // t is the elapsed time in the unit of the period. Each time t reaches the
    // next multiple of the period past the origin, the count advances; the
    // callback runs only while the timer is running. Needs the GUI layer.
    bool Update(float t);

    void Set_ID(CXID id) { m_ID = id; }
    void Set_Callback(CXTimerCallback callback) { m_Callback = callback; }
    // The elapsed time at which the timer was created.
    void Set_Origin(float origin) { m_Origin = origin; }
    void Set_Running(bool running) { m_Running = running; }

    CXID Get_ID() const { return m_ID; }
    float Get_Period() const { return m_Period; }
    bool Is_Running() const { return m_Running; }
    int Get_Fired_Count() const { return m_Fired; }

private:
    bool m_Constructed = true;
    bool m_Ready = false;
    CXID m_ID = 0;
    float m_Period = 1.0f;
    bool m_Running = false;
    int m_Fired = 0;
    CXTimerCallback m_Callback = nullptr;
    float m_Origin = 0.0f;
};

}  // namespace qv
