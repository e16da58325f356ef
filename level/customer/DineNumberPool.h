#pragma once

#include <deque>
#include <memory>
#include <optional>

class DineArea;
class DineNumber;

/// Returned reservations, reused first in, first out.
class DineNumberPool {
public:
    /// None for no seat; otherwise a returned reservation (or a new one) bound to the seat.
    std::shared_ptr<DineNumber> GetDineNumber(DineArea* emptyDineArea);
    /// Queues a returned reservation once.
    void Recovery(const std::shared_ptr<DineNumber>& dineNumber);
    void Init();
    void Clear();

    /// Reservations waiting for reuse (0 without a queue).
    size_t QueuedCount() const { return mPool ? mPool->size() : 0; }

private:
    std::optional<std::deque<std::shared_ptr<DineNumber>>> mPool;
};
