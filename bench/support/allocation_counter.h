#pragma once
// Counts heap allocations so that a benchmark can report (and flag) any made
// on a path that must not allocate. Include it in exactly one file of a
// benchmark executable: it replaces the global allocation functions.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::size_t g_Allocations = 0;
}  // namespace bench_support

// malloc and free pair up, which GCC cannot see once they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++bench_support::g_Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The engine makes its nodes with the non-throwing form; it must pair with the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++bench_support::g_Allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
