// The timeline queues: arrival times on the level clock, the repeating timeline of a time limit, and
// the round robin of timeline nodes that extra customers copy.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/tables/LevelTimelineData.h"
#include "engine/Log.h"
#include "level/customer/CycleCustomerQueue.h"
#include "level/customer/ExtraCustomerQueue.h"
#include "level/customer/FixCustomerQueue.h"

namespace {

// The node list is optional and has to be emplaced before anything is pushed. With no nodes the
// result is a timeline with an empty list, which is a different case from having no timeline at
// all.
LevelTimelineData Timeline(const std::vector<std::pair<float, int>>& nodes) {
    LevelTimelineData timeline;
    timeline.TimeNodeDataList.emplace();
    for (auto [time, customerId] : nodes) {
        TimeNodeData node;
        node.Time = time;
        node.CustomerId = customerId;
        timeline.TimeNodeDataList->push_back(node);
    }
    return timeline;
}

/// (customer id, arrival time) of the first `count` heads, dequeued in turn.
std::vector<std::pair<int, float>> Drain(FixCustomerQueue& queue, int count) {
    std::vector<std::pair<int, float>> out;
    // Stops early on an empty queue, so a test may ask for more heads than there are. The count is
    // what ends the loop for a queue that starts over.
    for (int i = 0; i < count && !queue.IsEmpty(); ++i) {
        const auto head = queue.Peek();
        out.emplace_back(head->Data->CustomerId, head->TimeNode);
        queue.Dequeue();
    }
    return out;
}

// Delays add up: 2, then 2 + 3 = 5, then 5 + 0 = 5. Two customers may thus share an arrival time,
// and they keep their timeline order. Peeking takes nothing out, so the drain still begins with
// customer 1.
TEST(CustomerQueueTest, EachNodeIsDueItsDelayAfterTheOneBefore) {
    const LevelTimelineData timeline = Timeline({{2, 1}, {3, 2}, {0, 3}});
    FixCustomerQueue queue(&timeline);
    queue.Init();
    EXPECT_EQ(queue.CustomerCount, 3);
    EXPECT_FALSE(queue.TryPeek(1.99f));
    ASSERT_TRUE(queue.TryPeek(2.0f)) << "due at its time exactly";
    EXPECT_EQ(Drain(queue, 5), (std::vector<std::pair<int, float>>{{1, 2.0f}, {2, 5.0f}, {3, 5.0f}}));
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.TryPeek(100.0f));
}

// The second round counts on from the last arrival at 5: 5 + 2 = 7, 7 + 3 = 10, and the third
// round begins at 10 + 2 = 12.
TEST(CustomerQueueTest, ATimeLimitsTimelineStartsOverFromItsLastArrival) {
    const LevelTimelineData timeline = Timeline({{2, 1}, {3, 2}});
    CycleCustomerQueue queue(&timeline);
    queue.Init();
    EXPECT_EQ(Drain(queue, 5),
              (std::vector<std::pair<int, float>>{{1, 2.0f}, {2, 5.0f}, {1, 7.0f}, {2, 10.0f}, {1, 12.0f}}));
}

struct ExtraCase {
    const char* name;
    int nodes;
    std::vector<int> copies;  // customer ids of the nodes copied, in turn
};

class ExtraRoundRobinTest : public ::testing::TestWithParam<ExtraCase> {};

// The copies start at the second node and, after the last, go back to the second, so five nodes
// give 2, 3, 4, 5, 2, 3. A single node has no successor and is copied itself. Nothing is dequeued
// here, so copying does not depend on arrivals.
TEST_P(ExtraRoundRobinTest, CopiesTheNodesAfterTheFirstInTurn) {
    std::vector<std::pair<float, int>> nodes;
    for (int i = 1; i <= GetParam().nodes; ++i) nodes.emplace_back(1.0f, i);
    const LevelTimelineData timeline = Timeline(nodes);
    FixCustomerQueue queue(&timeline);
    queue.Init();
    std::vector<int> copies;
    for (size_t i = 0; i < GetParam().copies.size(); ++i) {
        const auto node = queue.GetNextFromExtraQueue();
        // 0 marks a missing node; the ids above start at 1, so it cannot be mistaken for a
        // customer.
        copies.push_back(node ? node->Data->CustomerId : 0);
    }
    EXPECT_EQ(copies, GetParam().copies);
}

INSTANTIATE_TEST_SUITE_P(Extras, ExtraRoundRobinTest,
                         ::testing::Values(ExtraCase{"FiveNodes", 5, {2, 3, 4, 5, 2, 3}},
                                           ExtraCase{"OneNodeCopiesIt", 1, {1, 1}},
                                           ExtraCase{"NoNodesGiveNone", 0, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CustomerQueueTest, WithoutATimelineTheQueueIsEmptyAndSaysSo) {
    engine::LogCapture log;
    FixCustomerQueue queue(nullptr);
    queue.Init();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.CustomerCount, 0);
    EXPECT_FALSE(queue.GetNextFromExtraQueue());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "时间轴数据为空！！！"));
}

// An extra pushed into an empty queue is due at the given time, otherwise one interval after the
// last queued one. The push at 33 finds 35 still waiting and gets 35 + 5 = 40, while the push at
// 50 finds nothing and gets 50.
TEST(CustomerQueueTest, ExtraCustomersAreDueNowThenEveryIntervalAfterTheLastQueued) {
    const LevelTimelineData timeline = Timeline({{1, 1}, {1, 2}});
    // Points into the timeline, which has to outlive it. Its own time of 2 plays no part in the
    // due times below.
    const CustomerTimeNodeData node{&(*timeline.TimeNodeDataList)[1], 2.0f};
    ExtraCustomerQueue extra;
    EXPECT_TRUE(extra.IsEmpty());
    extra.Push(node, 30.0f, 5.0f);
    extra.Push(node, 30.0f, 5.0f);
    EXPECT_EQ(extra.mTimeNodeList, (std::vector<float>{30.0f, 35.0f}));
    EXPECT_TRUE(extra.TryPeek(30.0f));
    extra.Dequeue();
    EXPECT_FALSE(extra.TryPeek(34.9f));
    extra.Push(node, 33.0f, 5.0f);  // a second extra while the first still waits
    EXPECT_EQ(extra.mTimeNodeList, (std::vector<float>{35.0f, 40.0f}));
    extra.Dequeue();
    extra.Dequeue();
    extra.Push(node, 50.0f, 5.0f);
    EXPECT_EQ(extra.mTimeNodeList, (std::vector<float>{50.0f}));
}

}  // namespace
