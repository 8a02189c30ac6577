#pragma once
// The registry of the bitmap fonts.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXFontHandler : public CXReadyFlags {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }
};

}  // namespace qv
