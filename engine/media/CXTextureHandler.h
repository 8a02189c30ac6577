#pragma once
// The registry of the loaded texture sheets and their cell rectangles.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXTextureHandler : public CXReadyFlags {
public:
    bool Setup() { return Enter_Ready(); }
    bool Release() { return Leave_Ready(); }
};

}  // namespace qv
