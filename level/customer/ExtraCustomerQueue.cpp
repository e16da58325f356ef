/*
 * Keeps extra customers and their due times in two parallel lists, appended and removed together.
 */
#include "level/customer/ExtraCustomerQueue.h"

void ExtraCustomerQueue::Push(const CustomerTimeNodeData& data, float elapsedTime, float intervalTime) {
    mCustomerQueue.push_back(data);
    // Counted from the last due time, not from now: after one due at 12, an interval of 5 gives
    // 17, even when elapsedTime is 15.
    mTimeNodeList.push_back(mTimeNodeList.empty() ? elapsedTime : mTimeNodeList.back() + intervalTime);
}

std::optional<CustomerTimeNodeData> ExtraCustomerQueue::TryPeek(float elapsedTime) const {
    if (IsEmpty() || elapsedTime < mTimeNodeList.front()) return std::nullopt;
    return mCustomerQueue.front();
}

void ExtraCustomerQueue::Dequeue() {
    if (!mCustomerQueue.empty()) mCustomerQueue.erase(mCustomerQueue.begin());
    if (!mTimeNodeList.empty()) mTimeNodeList.erase(mTimeNodeList.begin());
}
