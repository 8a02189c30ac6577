#pragma once
// Names a handler-managed object: the index of its slot in the handler.
#include <cstdint>

namespace qv {

using CXID = std::int32_t;

}  // namespace qv
