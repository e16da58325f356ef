// The event classes as the bus carries them: fresh objects per raise, payloads kept by listeners.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/event/Events.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"

using namespace Kettlemoor;

namespace {

TEST(EventClassesTest, ARaiseWithoutListenersDeliversNothing) {
    auto event = EventManager::Instance()->TriggerEvent<CustomerLeaveAllEvent>();
    ASSERT_NE(event, nullptr);
    // Nobody has called AddListening for this class here, so the raised object comes back with an
    // empty handler list, and Trigger on it must simply return.
    EXPECT_EQ(event->HandlerCount(), 0u);
    event->Data().Trigger();

    // Read before Data is called, so these are the defaults of a fresh object: level 0, no agent,
    // flag off.
    auto combo = EventManager::Instance()->TriggerEvent<RefreshComboEvent>();
    EXPECT_EQ(combo->ComboLevel, 0);
    EXPECT_EQ(combo->ComboDataAgent, nullptr);
    EXPECT_FALSE(combo->AddComboCoinImmediately);
}

TEST(EventClassesTest, EachRaiseIsItsOwnObject) {
    std::vector<UnlockLevelsEvent*> seen;
    auto* listener = EventManager::Instance()->AddListening<UnlockLevelsEvent>(
        std::function<void(UnlockLevelsEvent&)>([&](UnlockLevelsEvent& e) { seen.push_back(&e); }));
    // Both events are held until the test ends. That keeps the raw pointers in seen valid, and it
    // makes the address check meaningful, since a freed first event could have its address used
    // again by the second.
    auto first = EventManager::Instance()->TriggerEvent<UnlockLevelsEvent>();
    first->Data(1002, -1).Trigger();
    auto second = EventManager::Instance()->TriggerEvent<UnlockLevelsEvent>();
    second->Data(-1, 2).Trigger();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->Level, 1002) << "a kept event still has its own payload";
    EXPECT_EQ(seen[0]->StageId, -1);
    EXPECT_EQ(seen[1]->StageId, 2);
    // The listener captures seen by reference, and the manager outlives this test, so it has to be
    // removed before seen goes out of scope.
    EventManager::Instance()->RemoveListening<UnlockLevelsEvent>(listener);
}

TEST(EventClassesTest, DataFillsThePayloadInOrder) {
    auto guide = EventManager::Instance()->TriggerEvent<GuideSelectedUpgradeItemEvent>();
    // Data hands back the event itself, which is what lets a raise be written as
    // Data(...).Trigger() in one expression.
    EXPECT_EQ(&guide->Data(4, 2), guide.get());
    EXPECT_EQ(guide->ItemId, 4);
    EXPECT_EQ(guide->ItemLevel, 2);

    auto box = EventManager::Instance()->TriggerEvent<GetEndlessRewardEvent>();
    box->Data(nullptr, 3, true);
    EXPECT_EQ(box->DataIndex(), 3);
    EXPECT_TRUE(box->IsFree());

    auto reward = EventManager::Instance()->TriggerEvent<SSP_RewardAdSuccessEvent>();
    reward->Data(RewardAdEnum::UITurnTable);
    EXPECT_EQ(reward->RewardType, RewardAdEnum::UITurnTable);

    auto customer = EventManager::Instance()->TriggerEvent<CustomerEvent>();
    customer->Data(nullptr, CustomerEvent::CustomerState::Leave);
    // Compared as a number, so reordering the enumerators shows up here even where the name Leave
    // still compiles.
    EXPECT_EQ(static_cast<int>(customer->State), 2);
}

TEST(EventClassesTest, HideCloseLogsOnEveryFill) {
    engine::LogCapture log;
    EventManager::Instance()->TriggerEvent<HideCloseEvent>()->Data().Trigger();
    // Filled but not triggered. The count of 2 below therefore ties the log line to Data, not to
    // Trigger.
    EventManager::Instance()->TriggerEvent<HideCloseEvent>()->Data();
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "发送事件隐藏 UI 的闭店标志"));
}

}  // namespace
