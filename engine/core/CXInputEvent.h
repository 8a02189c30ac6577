#pragma once
// The touch and key events that the GUI layer broadcasts to every listener.
#include "engine/core/CXGeometry.h"

namespace qv {

struct SXInputTouchEvent {
    bool firstTouch = false;
    CXPoint position;
    CXPoint previousPosition;
    // Set only for a two-finger move.
    bool secondTouch = false;
    CXPoint secondPosition;
    CXPoint secondPreviousPosition;
};

struct SXInputEvent {
    CXPoint position;  // (0, 0) for keys
    int value = 0;     // filled by no event
    int keyCode = 0;
};

}  // namespace qv
