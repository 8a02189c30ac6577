#pragma once
// Small helpers used across the engine.

namespace qv {

inline int Return_Minimum(int a, int b, int c) {
    const int ab = a < b ? a : b;
    return ab < c ? ab : c;
}

inline int Return_Minimum(int a, int b, int c, int d) {
    const int abc = Return_Minimum(a, b, c);
    return abc < d ? abc : d;
}

inline bool POINTER_IS_NULL(const void* p) { return p == nullptr; }

// True only when every pointer is null.
inline bool POINTERS_IS_NULL(const void* p1, const void* p2) { return p1 == nullptr && p2 == nullptr; }

inline bool POINTERS_IS_NULL(const void* p1, const void* p2, const void* p3) {
    return POINTERS_IS_NULL(p1, p2) && p3 == nullptr;
}

inline bool POINTERS_IS_NULL(const void* p1, const void* p2, const void* p3, const void* p4) {
    return POINTERS_IS_NULL(p1, p2, p3) && p4 == nullptr;
}

}  // namespace qv
