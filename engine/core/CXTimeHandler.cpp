/*
 * Owns the timers, hands out their slot indexes as ids and drives them from Update. Create_Timer
 * allocates a timer and Release_Timer deletes it; whatever is left goes with the handler. Calls
 * made before Setup or after Release fail or return empty values.
 */
#include "engine/core/CXTimeHandler.h"

#include <memory>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXFrameClock.h"

namespace qv {

namespace {

void Log_With_ID(const char* text, CXID id) {
    CXString line(text);
    line += id;
    line += "\n\n";
    Write_Log(line);
}

}  // namespace

CXTimeHandler::~CXTimeHandler() {
    // Empty slots read as null, which delete accepts.
    for (int i = 0; i < m_Timers.Get_Capacity(); ++i) delete m_Timers.Get_Data_At_Index(i);
    m_Timers.Remove_All();
    m_Constructed = false;
}

bool CXTimeHandler::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Timers.Reset_New_Size(16);
    m_Ready = true;
    return true;
}

bool CXTimeHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Timers.Get_Capacity(); ++i) {
        // Must run while m_Ready is still set, since Release_Timer refuses to work otherwise.
        if (m_Timers.Is_Data_At_Index(i)) Release_Timer(i);
    }
    m_Ready = false;
    return true;
}

CXTime CXTimeHandler::Get_Elapsed_Time() const {
    const CXFrameClock* clock = Get_Frame_Clock();
    if (!Is_Ready_To_Use() || clock == nullptr) return CXTime();
    CXTime elapsed = clock->Get_Current_Frame_Time();
    elapsed -= clock->Get_Start_Time();
    return elapsed;
}

bool CXTimeHandler::Create_Timer(CXID& id, float period, CXTimerCallback callback) {
    if (!Is_Ready_To_Use()) return false;
    if (callback == nullptr) {
        Write_Log("Error - Create_Timer() - pfunc == 0\n\n");
        return false;
    }
    // The unique_ptr holds the timer until the array has it, so an exception in between does not
    // leak it.
    auto timer = std::make_unique<CXTimer>();
    // A period of zero or less falls back to 1.
    timer->Setup(period > 0.0f ? period : 1.0f);
    timer->Set_Callback(callback);
    timer->Set_Origin(Get_Elapsed_Milliseconds());
    const int slot = m_Timers.Add(timer.get());
    timer->Set_ID(slot);
    timer.release();
    Log_With_ID("Success .... - Create_Timer() - ", slot);
    // The caller's id is written only on success.
    id = slot;
    return true;
}

CXTimer* CXTimeHandler::Find(CXID id) const {
    return Is_Ready_To_Use() ? m_Timers.Get_Data_At_Index(id) : nullptr;
}

const CXTimer* CXTimeHandler::Get_Timer(CXID id) const { return Find(id); }

bool CXTimeHandler::Start_Timer(CXID id) {
    CXTimer* timer = Find(id);
    if (timer == nullptr) return false;
    timer->Set_Running(true);
    return true;
}

bool CXTimeHandler::Stop_Timer(CXID id) {
    CXTimer* timer = Find(id);
    if (timer == nullptr) return false;
    timer->Set_Running(false);
    return true;
}

bool CXTimeHandler::Release_Timer(CXID id) {
    if (!Is_Ready_To_Use() || !m_Timers.Is_Data_At_Index(id)) return false;
    CXTimer* timer = m_Timers.Get_Data_At_Index(id);
    if (timer == nullptr) {
        Log_With_ID("Error - Release_Timer() - pTimer == 0 - ", id);
        return false;
    }
    // A timer that fails to release keeps its slot and stays allocated.
    if (!timer->Release()) {
        Log_With_ID("Error - Release_Timer() - Release() - ", id);
        return false;
    }
    Log_With_ID("Success .... - Release_Timer() - ", id);
    // The slot is emptied before the delete so that the array never holds a dangling pointer.
    m_Timers.Remove(id);
    delete timer;
    return true;
}

bool CXTimeHandler::Update(float t) {
    if (!Is_Ready_To_Use()) return false;
    // By index, so a callback may create or release timers.
    for (int i = 0; i < m_Timers.Get_Capacity(); ++i) {
        // Read afresh on each pass; a timer that a callback adds in a later slot is updated in
        // this same round.
        CXTimer* timer = m_Timers.Get_Data_At_Index(i);
        if (timer != nullptr) timer->Update(t);
    }
    return true;
}

}  // namespace qv
