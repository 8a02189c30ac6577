// The headless media fixture is defined beside the engine's media tests; this executable links
// the same definitions rather than a copy of them.
#include "tests/engine/media/media_test_support.cpp"
