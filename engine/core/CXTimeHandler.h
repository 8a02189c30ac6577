#pragma once
// Elapsed time since start from the GUI layer's frame clock, and the periodic
// timers. Periods are milliseconds: the timers are fed the elapsed time.
#include "engine/core/CXID.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXTime.h"
#include "engine/core/CXTimer.h"

namespace qv {

class CXTimeHandler {
public:
    CXTimeHandler() = default;
    CXTimeHandler(const CXTimeHandler&) = delete;
    CXTimeHandler& operator=(const CXTimeHandler&) = delete;
    ~CXTimeHandler();

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Current frame time minus start time, fieldwise; (0, 0) when not ready or
    // without the GUI layer. Changes once per frame.
    CXTime Get_Elapsed_Time() const;
    float Get_Elapsed_Milliseconds() const { return Get_Elapsed_Time().Get_Milliseconds(); }

    // The timer starts stopped; a period of 0 or less becomes 1.0.
    bool Create_Timer(CXID& id, float period, CXTimerCallback callback);
    bool Start_Timer(CXID id);
    bool Stop_Timer(CXID id);
    bool Release_Timer(CXID id);
    // Null when no timer holds the id.
    const CXTimer* Get_Timer(CXID id) const;

    // Every timer in slot order with the time t.
    bool Update(float t);
    // The per-frame step: the timers with the elapsed milliseconds.
    bool Update_Timers() { return Update(Get_Elapsed_Milliseconds()); }

private:
    CXTimer* Find(CXID id) const;

    CXStaticOrderArray<CXTimer*> m_Timers;
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
