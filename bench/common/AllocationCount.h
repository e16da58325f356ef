#pragma once
// The count of heap allocations AllocationCounter.h keeps, for any source of a benchmark executable.
#include <atomic>

namespace benchalloc {
inline std::atomic<long> count{0};
inline long Count() { return count.load(std::memory_order_relaxed); }
}  // namespace benchalloc
