#pragma once

namespace stage {
// Version text of the engine stand-in.
const char* version();
}
