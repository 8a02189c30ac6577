/*
 * Returns a string literal, so the pointer stays valid throughout the program.
 */
#include "engine/core/QVVersion.h"

namespace qv {
const char* Get_Version_Text() { return "0.1.0"; }
}
