// The program's long-lived objects, built at load in this order and never
// deleted before exit. Constructors only set defaults: the engine root's
// set-up and the application's initialisation do all the wiring, so no
// constructor or destructor here reaches another global.
//
// Order of the whole program:
//   the application APP (registers itself through ZorvekRun), the four
//   screens, the settings key names, the GUI windows and widgets, the seven
//   window overlays, FKV_NOT_EXIST, RandomNumberGenerator, root,
//   rootInternal, rootGame.
// FKV_NOT_EXIST and RandomNumberGenerator live with their classes; they
// depend on nothing at load or exit.
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"

namespace qv {

// The application and everything it owns come first, once they exist.

CXExternalRoot root;
CXInternalRoot rootInternal;
CXGameRoot rootGame;

}  // namespace qv
