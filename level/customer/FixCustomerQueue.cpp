/*
 * Turns the timeline's delays into absolute due times and serves the nodes in order. Reset fills
 * the queues from the table, TryPeek shows the front once it is due, and Dequeue removes it. A
 * separate list of the later nodes feeds extra customers and is not used up.
 */
#include "level/customer/FixCustomerQueue.h"

#include "data/tables/LevelTimelineData.h"
#include "engine/Log.h"

void FixCustomerQueue::Reset(float timeNode) {
    FixQueue.clear();
    ExtraQueue.clear();
    mFirstNode.reset();
    CustomerCount = 0;
    if (!mTimeLineData || !mTimeLineData->TimeNodeDataList) {
        engine::Log::Info("时间轴数据为空！！！");
        return;
    }
    float t = timeNode;
    bool first = true;
    for (const TimeNodeData& node : *mTimeLineData->TimeNodeDataList) {
        // Delays add up: from timeNode 10, delays 2, 3 and 5 give due times 12, 15 and 20.
        t += node.Time;
        // The entry points into the table's list, so the table must outlive the queues.
        const CustomerTimeNodeData entry{&node, t};
        FixQueue.push_back(entry);
        if (first)
            mFirstNode = entry;
        else
            ExtraQueue.push_back(entry);
        first = false;
    }
    CustomerCount = static_cast<int>(FixQueue.size());
}

std::optional<CustomerTimeNodeData> FixCustomerQueue::TryPeek(float elapsedTime) const {
    if (FixQueue.empty() || elapsedTime < FixQueue.front().TimeNode) return std::nullopt;
    return FixQueue.front();
}

std::optional<CustomerTimeNodeData> FixCustomerQueue::Peek() const {
    if (FixQueue.empty()) return std::nullopt;
    return FixQueue.front();
}

void FixCustomerQueue::Dequeue() {
    if (!FixQueue.empty()) FixQueue.pop_front();
}

std::optional<CustomerTimeNodeData> FixCustomerQueue::GetNextFromExtraQueue() {
    if (ExtraQueue.empty()) return mFirstNode;
    // Wraps past the end: nodes A, B, C give B, C, B. Reset keeps the index, so a rebuilt list
    // carries on from there.
    if (mExtraQueueIndex < 0 || mExtraQueueIndex >= static_cast<int>(ExtraQueue.size())) mExtraQueueIndex = 0;
    return ExtraQueue[static_cast<size_t>(mExtraQueueIndex++)];
}
