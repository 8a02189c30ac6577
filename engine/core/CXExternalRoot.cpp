#include "engine/core/CXExternalRoot.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

bool CXExternalRoot::Shutdown() { return rootInternal.Release(); }

bool CXExternalRoot::Validate() const { return rootInternal.Is_Ready_To_Use(); }

}  // namespace qv
