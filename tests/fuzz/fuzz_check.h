#pragma once
// A reader's broken promise: the failed check's place is printed before the crash that libFuzzer
// reports and keeps the input for. Merged traps of an optimised build all point at one line.
#include <cstdio>

namespace qv_fuzz {

[[noreturn]] inline void Check_Failed(const char* pFile, int line) {
    std::fprintf(stderr, "fuzz check failed at %s:%d\n", pFile, line);
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace qv_fuzz

#define QV_FUZZ_FAIL() ::qv_fuzz::Check_Failed(__FILE__, __LINE__)
