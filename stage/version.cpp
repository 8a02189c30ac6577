/*
 * Gives the version as a string literal, which callers must not free.
 */
#include "stage/version.h"

namespace stage {
const char* version() { return "0.1.0"; }
}
