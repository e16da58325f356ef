#pragma once
// A running level of the first stage (shipped tables and looks, test level rows) in which a test
// makes its own customer manager on a timeline of its own. The level's own manager makes nobody.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/LevelTimelineData.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerAtBarState.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/ai/AICustomer.h"
#include "level/stage/DineAreaData.h"
#include "level/stage/InOutData.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {

/// A timeline node: its delay, its customer kind and its foods.
struct Node {
    float time;
    int customerId;
    std::vector<int> foods = {1101};
};

inline LevelTimelineData MakeTimeline(const std::vector<Node>& nodes) {
    LevelTimelineData timeline;
    timeline.LevelId = 100101;
    timeline.TimeNodeDataList.emplace();
    for (const Node& n : nodes) {
        TimeNodeData node;
        node.Time = n.time;
        node.CustomerId = n.customerId;
        node.FoodIdList = n.foods;
        timeline.TimeNodeDataList->push_back(node);
    }
    return timeline;
}

class CustomerFlowFixture : public LevelFixture {
protected:
    /// Exact in binary, so clock times compare exactly.
    static constexpr float kTick = 1.0f / 64;

    /// The level entered and running, its own manager making nobody, and `seatCount` seats on row 2.
    void EnterRunningLevel(int seatCount, int levelId = 100101) {
        EnterLevel(levelId);
        // The stand-in stage gets the grid of the first stage's layout: 10 x 16 tiles of 100.
        stage->StageInfo->TileWidth = 100;
        stage->StageInfo->TileHeight = 100;
        stage->StageInfo->StageWidth = 10;
        stage->StageInfo->StageHeight = 16;
        stage->StageInfo->InOutDataList = {InOutData{{0, 9}, {9, 9}}};
        CloseGoal();
        Controller()->GetCustomerManager()->PauseCustomer(false);
        Seats(seatCount);
    }
    static void Seats(int seatCount) {
        std::vector<DineAreaData> seats;
        for (int i = 0; i < seatCount; ++i) seats.push_back(DineAreaData{{2 + i, 2}, 0});
        DineAreaManager::Instance()->Init(seats);
    }
    static size_t FreeSeats() { return DineAreaManager::Instance()->EmptyDineAreaList().size(); }
    /// Frames until the condition holds (at most `limit`); true when it did.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 64 * 30) {
        for (int i = 0; i < limit && !condition(); ++i) frames.Frames(1);
        return condition();
    }
    /// A customer of the level's manager sent to a free seat and stepped on until it has ordered at the
    /// bar (null when it never did).
    std::shared_ptr<Customer> ComeAndOrder(int customerId, std::vector<int> foods = {1101}) {
        TimeNodeData& node = comingNodes.emplace_back();
        node.CustomerId = customerId;
        node.FoodIdList = std::move(foods);
        CustomerManagerBase* customers = Controller()->GetCustomerManager();
        customers->CreateDineCustomer(&node, DineAreaManager::Instance()->GetDineNumber(-1));
        std::shared_ptr<Customer> customer = customers->mAICustomerList.back()->CustomerAgent;
        const bool ordered = FramesUntil([&] { return customer->CurAtBarState() == CustomerAtBarState::Ordered; });
        return ordered ? customer : nullptr;
    }

    std::deque<TimeNodeData> comingNodes;
};

}  // namespace leveltest
