// The game side's long-lived globals, built at load in this order after the engine root;
// their constructors only set defaults, the engine root's set-up wires them.
#include "game/CXGameRoot.h"

namespace qv {

CXGameRoot rootGame;

}  // namespace qv
