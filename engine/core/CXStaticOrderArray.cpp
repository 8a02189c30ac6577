/*
 * Forwards the slot array's error text to the engine log.
 */
#include "engine/core/CXStaticOrderArray.h"

#include "engine/core/CXEngineLog.h"

namespace qv {

void CXStaticOrderArray_Write_Error_To_Log(const char* text) {
    if (text == nullptr) return;
    Write_Log(CXString(text));
}

}  // namespace qv
