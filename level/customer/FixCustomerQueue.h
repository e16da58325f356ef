#pragma once

#include <deque>
#include <vector>

#include "level/customer/CustomerQueue.h"

class LevelTimelineData;

/// The level's timeline played once: each node due its delay after the one before.
class FixCustomerQueue : public CustomerQueue {
public:
    explicit FixCustomerQueue(const LevelTimelineData* timeLineData) : mTimeLineData(timeLineData) {}

    /// Builds the queue again with the first node's delay counted from `timeNode`.
    void Reset(float timeNode);
    void Init() { Reset(0.0f); }

    bool IsEmpty() const override { return FixQueue.empty(); }
    std::optional<CustomerTimeNodeData> TryPeek(float elapsedTime) const override;
    void Dequeue() override;
    std::optional<CustomerTimeNodeData> Peek() const override;

    /// The next node an extra customer copies: nodes 2 to n in turn, carrying on across extras. A
    /// one-node timeline gives its only node; none without nodes.
    std::optional<CustomerTimeNodeData> GetNextFromExtraQueue();

    const LevelTimelineData* mTimeLineData = nullptr;
    std::deque<CustomerTimeNodeData> FixQueue;
    /// Nodes in the last build.
    int CustomerCount = 0;
    std::vector<CustomerTimeNodeData> ExtraQueue;
    int mExtraQueueIndex = 0;

protected:
    /// The first node of the last build (what a one-node timeline's extras copy).
    std::optional<CustomerTimeNodeData> mFirstNode;
};
