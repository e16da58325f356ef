// A real customer's order bubble in a running level, with its shipped clips: the slots hold their places
// while dishes fly in and slots hide, a big belly's slots show only the any-food picture, and a slot
// filled twice with different foods says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "level/LevelManager.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/overlay/OrderFoodItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "tests/level/customer/CustomerFlowFixture.h"

namespace leveltest {
namespace {

class OrderBubbleTest : public CustomerFlowFixture {
protected:
    void SetUp() override {
        CustomerFlowFixture::SetUp();
        frames.SetStep(kTick);
    }
    /// A customer ordering at the bar with its bubble shown and its slots filled.
    void Order(int customerId, std::vector<int> foods) {
        EnterRunningLevel(1, 100201);
        guest = ComeAndOrder(customerId, std::move(foods));
        ASSERT_NE(guest, nullptr);
        bubble = guest->mUIOrderItem.Get();
        ASSERT_NE(bubble, nullptr);
        frames.Seconds(0.5);  // the bubble's show clip, then the slots'
    }
    OrderFoodItem* Slot(size_t i) const { return bubble->OrderFoodItems[i].Get(); }
    bool LayoutOn() const { return bubble->OrderItemLayoutGroup->enabled(); }
    /// A dish leaves the station for this customer: the bubble holds its slots and the entry is marked.
    std::unique_ptr<Food> Send(int foodId, engine::Vector3& to) {
        auto dish = std::make_unique<Food>(foodId);
        guest->FixOrderItemPos();
        guest->MarkOrderFood(dish.get(), to);
        return dish;
    }
    /// The dish lands.
    void Land(const Food& dish, const engine::Vector3& to) {
        ASSERT_TRUE(guest->OnServedSuccess(&dish, to));
        guest->RefreshOrderItemPos();
    }

    std::shared_ptr<Customer> guest;
    UICustomerOrderItem* bubble = nullptr;
};

TEST_F(OrderBubbleTest, TheSlotsHoldTheirPlacesUntilTheLastHideEndsWithNoDishFlying) {
    Order(1, {1101, 1101, 1101});
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(Slot(i)->FoodAgent()) << i;
    ASSERT_TRUE(LayoutOn());
    const engine::Vector3 lastSlot = Slot(2)->transform()->localPosition();

    engine::Vector3 toA, toB;
    std::unique_ptr<Food> a = Send(1101, toA);
    std::unique_ptr<Food> b = Send(1101, toB);
    EXPECT_NE(toA, toB) << "each dish flies to a slot of its own";
    Land(*a, toA);
    EXPECT_TRUE(Slot(0)->IsInHideAnime) << "the served slot plays its hide clip";
    EXPECT_FALSE(LayoutOn());
    frames.Seconds(0.25);
    EXPECT_FALSE(Slot(0)->gameObject()->activeSelf()) << "hidden at the clip's end";
    EXPECT_FALSE(LayoutOn()) << "a dish is still flying";
    EXPECT_EQ(Slot(2)->transform()->localPosition(), lastSlot);

    Land(*b, toB);
    EXPECT_FALSE(LayoutOn());
    frames.Frames(4);
    EXPECT_FALSE(LayoutOn()) << "the second slot is still hiding";
    EXPECT_TRUE(Slot(1)->gameObject()->activeSelf());
    frames.Seconds(0.25);
    EXPECT_FALSE(Slot(1)->gameObject()->activeSelf());
    EXPECT_TRUE(LayoutOn()) << "the last hide ended with no dish in flight";
    EXPECT_EQ(bubble->mFlyingFoodIconCount, 0);
    EXPECT_TRUE(Slot(2)->FoodAgent());
    EXPECT_EQ(guest->OrderFoodList.size(), 1u);
}

TEST_F(OrderBubbleTest, ABigBellysSlotsShowOnlyTheAnyFoodPicture) {
    Order(3, {1101, 1101});
    ASSERT_TRUE(guest->IsHungry());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        OrderFoodItem* slot = Slot(i);
        ASSERT_TRUE(slot->FoodAgent());
        EXPECT_TRUE(slot->ObjAnyFoodIcon->activeSelf());
        EXPECT_TRUE(slot->TransFoodRoot->children().empty()) << "no food picture";
    }
    EXPECT_FALSE(Slot(2)->gameObject()->activeSelf());
}

TEST_F(OrderBubbleTest, APlainCustomersSlotShowsItsFoodAndRefusesAnotherFood) {
    Order(1, {1101});
    OrderFoodItem* slot = Slot(0);
    EXPECT_FALSE(slot->ObjAnyFoodIcon->activeSelf());
    ASSERT_EQ(slot->TransFoodRoot->children().size(), 1u) << "the food's picture";
    const FoodPtr shown = slot->FoodAgent();

    engine::LogCapture log;
    FoodPtr same = LevelManager::Instance()->FoodPoolAgent->GetFoodClass(1101);
    slot->AddFood(same, 0, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the same food again is nothing";
    FoodPtr other = LevelManager::Instance()->FoodPoolAgent->GetFoodClass(1102);
    ASSERT_TRUE(other);
    slot->AddFood(other, 0, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "This Order Item Already Has Food: 1101"));
    EXPECT_EQ(slot->FoodAgent(), shown);
    EXPECT_EQ(slot->TransFoodRoot->children().size(), 1u);
    same->Recovery();
    other->Recovery();
}

}  // namespace
}  // namespace leveltest
