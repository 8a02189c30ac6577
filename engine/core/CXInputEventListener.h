#pragma once
// Receives every input event broadcast by the dispatchers it is registered
// with. A destroyed listener unregisters itself from every dispatcher that
// still exists, so globals torn down after the engine root are safe.
#include "engine/core/CXInputEvent.h"

namespace qv {

class CXInputEventListener {
public:
    virtual void On_Touches_Begin(const SXInputTouchEvent& event) = 0;
    virtual void On_Touches_End(const SXInputTouchEvent& event) = 0;
    virtual void On_Touch_DragMove(const SXInputTouchEvent& event) = 0;
    virtual void On_Touches_PinchMove(const SXInputTouchEvent& event) = 0;
    virtual void On_MouseRight_Down(const SXInputEvent& event) = 0;
    virtual void On_MouseRight_Up(const SXInputEvent& event) = 0;
    virtual void On_MouseRight_Clicked(const SXInputEvent& event) = 0;
    virtual void On_Key_Down(const SXInputEvent& event) = 0;
    virtual void On_Key_Up(const SXInputEvent& event) = 0;

protected:
    CXInputEventListener() = default;
    CXInputEventListener(const CXInputEventListener&) = default;
    CXInputEventListener& operator=(const CXInputEventListener&) = default;
    virtual ~CXInputEventListener();
};

// A listener that ignores every event it does not override.
class CXInputEventListenerQuiet : public CXInputEventListener {
public:
    void On_Touches_Begin(const SXInputTouchEvent&) override {}
    void On_Touches_End(const SXInputTouchEvent&) override {}
    void On_Touch_DragMove(const SXInputTouchEvent&) override {}
    void On_Touches_PinchMove(const SXInputTouchEvent&) override {}
    void On_MouseRight_Down(const SXInputEvent&) override {}
    void On_MouseRight_Up(const SXInputEvent&) override {}
    void On_MouseRight_Clicked(const SXInputEvent&) override {}
    void On_Key_Down(const SXInputEvent&) override {}
    void On_Key_Up(const SXInputEvent&) override {}
};

}  // namespace qv
