#pragma once
// Counts heap allocations, so a benchmark can report how many a steady-state frame makes.
// Replaces the global operator new/delete: include it from exactly one source of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/common/AllocationCount.h"

// GCC sees the malloc-backed new paired with free-backed delete and warns of a mismatch; they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    benchalloc::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
