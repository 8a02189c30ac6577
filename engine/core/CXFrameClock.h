#pragma once
// The GUI layer's frame clock as the time handler reads it. The GUI layer
// connects itself when it is built and disconnects when it goes; without a
// connected clock there is no GUI layer as far as time is concerned.
#include "engine/core/CXTime.h"

namespace qv {

class CXFrameClock {
public:
    virtual ~CXFrameClock() = default;
    // Wall-clock time taken when the layer was initialised.
    virtual CXTime Get_Start_Time() const = 0;
    // Wall-clock time taken at the start of the last frame step.
    virtual CXTime Get_Current_Frame_Time() const = 0;
};

void Connect_Frame_Clock(CXFrameClock* pClock);
// Only the connected clock disconnects.
void Disconnect_Frame_Clock(CXFrameClock* pClock);
// Null while no GUI layer exists.
CXFrameClock* Get_Frame_Clock();

}  // namespace qv
