#pragma once

#include <vector>

#include "level/customer/CustomerQueue.h"

/// Extra customers of a count-limit level, each due a fixed interval after the one before.
class ExtraCustomerQueue : public CustomerQueue {
public:
    /// Due at `elapsedTime` when nothing waits, else `intervalTime` after the last one.
    void Push(const CustomerTimeNodeData& data, float elapsedTime, float intervalTime);
    bool IsEmpty() const override { return mCustomerQueue.empty() || mTimeNodeList.empty(); }
    std::optional<CustomerTimeNodeData> TryPeek(float elapsedTime) const override;
    void Dequeue() override;

    std::vector<CustomerTimeNodeData> mCustomerQueue;
    /// Due times, parallel to the customers.
    std::vector<float> mTimeNodeList;
};
