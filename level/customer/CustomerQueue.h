#pragma once

#include <optional>

#include "level/customer/CustomerTimeNodeData.h"

/// Customers due on the level clock, head first.
class CustomerQueue {
public:
    virtual ~CustomerQueue() = default;
    virtual bool IsEmpty() const { return false; }
    /// The head when it is due at `elapsedTime`; none otherwise.
    virtual std::optional<CustomerTimeNodeData> TryPeek(float elapsedTime) const {
        (void)elapsedTime;
        return std::nullopt;
    }
    virtual void Dequeue() {}
    virtual std::optional<CustomerTimeNodeData> Peek() const { return std::nullopt; }
};
