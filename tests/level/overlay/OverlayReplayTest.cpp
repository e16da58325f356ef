// A replay started while overlays are busy: a customer's request bubble up, a bill and a cake in the air
// and a glow on a customer. Afterwards every overlay is back in its pool exactly once, nothing of the old
// run lands or calls back, and no bubble is left on the stage. Worth running under the sanitizers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/resources/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/pool/BaseFactory.h"
#include "framework/pool/FactoryManager.h"
#include "level/food/Food.h"
#include "level/hud/BillEffectItem.h"
#include "level/overlay/CakeFly.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/overlay/UIFullPatientEffect.h"
#include "level/overlay/UIRequestItem.h"
#include "tests/level/customer/CustomerFlowFixture.h"

namespace leveltest {
namespace {

class OverlayReplayTest : public CustomerFlowFixture {
protected:
    void SetUp() override {
        CustomerFlowFixture::SetUp();
        frames.SetStep(kTick);
    }
    static BaseFactory* ItemPool() {
        return dynamic_cast<BaseFactory*>(
            ResourcesManager::Instance()->GetFactoryManager()->GetFactory(FactoryType::UIItem));
    }
    /// Every instance of the item is inactive and queued in the item pool, once.
    template <class T>
    static void ExpectAllPooled(const std::vector<std::string>& names) {
        SCOPED_TRACE(names.front());
        const std::vector<T*> all = engine::FindObjectsOfType<T>(true);
        for (const T* item : all) EXPECT_FALSE(item->gameObject()->activeInHierarchy()) << item->gameObject()->name();
        int queued = 0;
        for (const std::string& name : names) queued += ItemPool()->QueuedCount(name);
        EXPECT_EQ(queued, static_cast<int>(all.size())) << "each one in its pool";
    }
};

TEST_F(OverlayReplayTest, AReplayWithOverlaysBusyLeavesEveryOneInItsPoolAndNothingOfTheOldRun) {
    EnterRunningLevel(2, 100101);  // coins
    ASSERT_NE(ItemPool(), nullptr);
    std::shared_ptr<Customer> eater = ComeAndOrder(1);
    ASSERT_NE(eater, nullptr);
    // The second customer comes with a request; the first is served and gets a cake meanwhile.
    TimeNodeData& node = comingNodes.emplace_back();
    node.CustomerId = 5;
    node.FoodIdList = {1101};
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    customers->CreateDineCustomer(&node, DineAreaManager::Instance()->GetDineNumber(-1));
    std::shared_ptr<Customer> asker = customers->mAICustomerList.back()->CustomerAgent;
    ASSERT_TRUE(FramesUntil([&] { return asker->mUIRequestItem.Get() != nullptr; }));
    customers->SetCustomerPatienceFull(8);
    Food dish(1101);
    engine::Vector3 to;
    eater->MarkOrderFood(&dish, to);
    ASSERT_TRUE(eater->OnServedSuccess(&dish, to));
    ASSERT_TRUE(FramesUntil([&] { return !Level()->mUnRecycleBillEffectList.empty(); }, 64));
    ASSERT_NE(eater->mUIFullPatientEffect.Get(), nullptr) << "the cake landed and glows";
    eater->ShowPatiencePropFly();  // another cake on its way
    frames.Frames(2);
    ASSERT_FALSE(engine::FindObjectsOfType<CakeFly>().empty());
    ASSERT_NE(asker->mUIRequestItem.Get(), nullptr) << "the request is still up";
    const int coins = Result()->CoinCount;

    engine::LogCapture poolLog;
    std::weak_ptr<Customer> oldEater = eater, oldAsker = asker;
    eater.reset();
    asker.reset();
    Level()->RestartGame();
    frames.Seconds(3);  // the old flights' and clips' times pass; the new run waits for its goal window

    EXPECT_TRUE(oldEater.expired()) << "nothing holds a customer of the old run";
    EXPECT_TRUE(oldAsker.expired());
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty());
    EXPECT_EQ(Result()->CoinCount, 0) << "no old bill landed (before the replay: " << coins << ")";
    EXPECT_FALSE(poolLog.ContainsSubstring(engine::LogLevel::Warning, "对象已在对象池中"));
    ExpectAllPooled<UIRequestItem>({UIRequestItem::ItemName});
    ExpectAllPooled<UICustomerOrderItem>({UICustomerOrderItem::ItemName});
    ExpectAllPooled<CakeFly>({CakeFly::ItemName});
    ExpectAllPooled<UIFullPatientEffect>({UIFullPatientEffect::ItemName});
    ExpectAllPooled<BillEffectItem>({"UIBillEffect_Coin", "UIBillEffect_Like", "UIBillEFfect_Dish"});
    EXPECT_FALSE(engine::FindObjectsOfType<UIRequestItem>(true).empty()) << "the request bubble was pooled";
}

}  // namespace
}  // namespace leveltest
