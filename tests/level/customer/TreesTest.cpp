// Customers' behaviour trees in a running level, tick by tick (one tick a frame): the life of a
// timeline customer, an order of nothing, customers sent away while walking in, at the bar and with
// their request up, the tutorial's customer, and a try-again customer counted once per run-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "data/registry/CommonFormManager.h"
#include "data/tables/TimeNodeData.h"
#include "engine/anim/Animator.h"
#include "level/customer/CustomerAtBarState.h"
#include "level/customer/CustomerManagerCountLimit.h"
#include "level/customer/DineNumber.h"
#include "level/customer/GuideCustomerConfig.h"
#include "level/customer/RoleRender.h"
#include "level/food/Food.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "tests/level/customer/CustomerFlowFixture.h"

namespace leveltest {
namespace {

/// The tick at which each step of a customer's life was first seen (0: not seen).
struct Life {
    int born = 0, setOff = 0, seated = 0, atBar = 0, ordered = 0, leftBar = 0, celebrating = 0, seatFreed = 0,
        leaving = 0, gone = 0;
};

class TreesTest : public CustomerFlowFixture {
protected:
    void SetUp() override {
        CustomerFlowFixture::SetUp();
        frames.SetStep(kTick);
    }
    /// A customer of the level's manager on a free seat, made between two frames.
    std::shared_ptr<AICustomer> Come(int customerId, std::vector<int> foods = {1101}) {
        TimeNodeData node;
        node.CustomerId = customerId;
        node.FoodIdList = std::move(foods);
        nodes.push_back(node);
        CustomerManagerBase* customers = Controller()->GetCustomerManager();
        customers->CreateDineCustomer(&nodes.back(), DineAreaManager::Instance()->GetDineNumber(-1));
        agent = customers->mAICustomerList.back();
        seat = agent->DineNumberAgent->DineAreaAgent;
        tick = 0;
        life = Life{};
        return agent;
    }
    Customer* Guest() const { return agent->CustomerAgent.get(); }
    bool OnList() const {
        const auto& list = Controller()->GetCustomerManager()->mAICustomerList;
        return std::find(list.begin(), list.end(), agent) != list.end();
    }
    /// One frame, noting the steps of the customer's life that showed.
    void Step() {
        frames.Frames(1);
        ++tick;
        auto note = [this](int& at, bool seen) {
            if (!at && seen) at = tick;
        };
        Customer* c = Guest();
        RoleRender* avatar = c->RoleRenderAgent.Get();
        note(life.born, avatar != nullptr);
        note(life.setOff, seat->State == DineAreaState::Ordered);
        note(life.seated, seat->State == DineAreaState::HasSomeone);
        note(life.atBar, agent->State == CustomerState::AtBar);
        note(life.ordered, c->CurAtBarState() == CustomerAtBarState::Ordered);
        note(life.leftBar, c->CurAtBarState() == CustomerAtBarState::Leaved);
        note(life.celebrating, avatar && avatar->IsAnimeState(RoleAnimeState::CheckOrder));
        note(life.seatFreed, life.seated && seat->State == DineAreaState::Empty);
        note(life.leaving, agent->State == CustomerState::Leave);
        note(life.gone, !OnList());
    }
    /// Steps until the condition holds (at most `limit` frames); true when it did.
    bool StepUntil(const std::function<bool()>& condition, int limit = 64 * 60) {
        for (int i = 0; i < limit && !condition(); ++i) Step();
        return condition();
    }
    /// Ticks a walk of `duration` seconds takes to arrive.
    static int WalkTicks(float duration) { return static_cast<int>(std::ceil(duration / kTick - 1e-3f)); }
    /// What a plate does for a dish of this food: mark the slot, then the landing.
    void Serve(int foodId) {
        Food food(foodId);
        engine::Vector3 to;
        Guest()->MarkOrderFood(&food, to);
        ASSERT_TRUE(Guest()->OnServedSuccess(&food, to));
    }
    int Victory() const {
        RoleRender* avatar = Guest()->RoleRenderAgent.Get();
        return avatar && avatar->AnimatorController ? avatar->AnimatorController->GetInteger("victory") : -1;
    }

    std::deque<TimeNodeData> nodes;
    std::shared_ptr<AICustomer> agent;
    DineArea* seat = nullptr;
    int tick = 0;
    Life life;
};

TEST_F(TreesTest, ATimelineCustomerWalksInOrdersIsServedPaysCelebratesAndWalksOut) {
    EnterRunningLevel(2, 100201);
    Come(1);
    ASSERT_TRUE(StepUntil([&] { return life.ordered; }));
    // The root enters a branch one tick after choosing it; a sequence moves one child a tick.
    EXPECT_EQ(life.born, 2);
    EXPECT_EQ(life.setOff, 4);
    EXPECT_EQ(Guest()->DineAreaAgent, seat);
    EXPECT_EQ(life.seated, life.setOff + WalkTicks(Guest()->mWalkDuration) + 1);
    EXPECT_EQ(agent->DineNumberAgent, nullptr) << "the reservation went back on arrival";
    EXPECT_EQ(life.atBar, life.seated + 1);
    EXPECT_EQ(life.ordered, life.seated + 10) << "request (none), waiting to order, order";
    EXPECT_TRUE(Guest()->IsOrderState());

    const float patience = Guest()->CurPatience;
    Step();
    EXPECT_NEAR(Guest()->CurPatience, patience - Guest()->PatienceReduceSpeed * kTick, 1e-4f) << "drains a tick";
    Serve(1101);
    const int served = tick;
    ASSERT_TRUE(StepUntil([&] { return life.leftBar; }));
    EXPECT_EQ(life.leftBar, served + 2 + 32) << "half a second after the loop ends, it pays";
    EXPECT_GT(Guest()->FoodPriceTotal, 0);
    ASSERT_TRUE(StepUntil([&] { return life.celebrating; }));
    EXPECT_EQ(life.celebrating, life.leftBar + 1);
    EXPECT_EQ(Victory(), 1);
    ASSERT_TRUE(StepUntil([&] { return life.seatFreed; }));
    // The 1 s clip plays from the frame it starts (64 frames, ending on the 64th); the tick after sees it
    // ended and frees the seat.
    EXPECT_EQ(life.seatFreed, life.celebrating + 64 + 1) << "the seat is held while the clip plays";
    EXPECT_EQ(life.leaving, life.seatFreed);
    EXPECT_EQ(FreeSeats(), 2u);
    EXPECT_EQ(Guest()->DineAreaAgent, nullptr);

    ASSERT_TRUE(StepUntil([&] { return life.gone; }));
    EXPECT_EQ(life.gone, life.leaving + 3 + WalkTicks(Guest()->mWalkDuration) + 4)
        << "begin to leave, set the exit, walk, then out of the room a tick after the branch";
    EXPECT_EQ(Guest()->RoleRenderAgent, nullptr) << "its avatar went back to the pool";
    EXPECT_EQ(Result()->UnHappyCount, 0);
}

TEST_F(TreesTest, ANodeWithoutFoodsCancelsAtOnceAndCelebratesItsEmptyOrder) {
    EnterRunningLevel(1, 100201);
    Come(1, {});
    ASSERT_TRUE(StepUntil([&] { return life.celebrating; }));
    EXPECT_EQ(life.ordered, life.seated + 10);
    EXPECT_EQ(Guest()->mUIOrderItem, nullptr) << "no bubble for no food";
    EXPECT_EQ(life.leftBar, life.ordered + 2) << "the loop ends at once, nothing to pay: it cancels";
    EXPECT_EQ(Guest()->FoodPriceTotal, 0);
    EXPECT_EQ(Victory(), 1);
    ASSERT_TRUE(StepUntil([&] { return life.gone; }));
    EXPECT_EQ(Result()->UnHappyCount, 0);
}

TEST_F(TreesTest, SentAwayWhileWalkingInItTurnsBackWhereItStandsAndItsSeatIsFreeAtOnce) {
    EnterRunningLevel(1, 100201);
    Come(1);
    ASSERT_TRUE(StepUntil([&] { return life.setOff && tick == life.setOff + 10; }));
    const engine::Vector3 where = Guest()->Pos();
    Controller()->GetCustomerManager()->ForceAllCustomerLeave(true);
    EXPECT_EQ(agent->State, CustomerState::Leave);
    EXPECT_EQ(seat->State, DineAreaState::Empty);
    EXPECT_EQ(FreeSeats(), 1u);
    EXPECT_EQ(agent->DineNumberAgent, nullptr);
    EXPECT_EQ(Guest()->DineAreaAgent, nullptr);
    EXPECT_TRUE(Controller()->GetCustomerManager()->IsAllCustomerLeaved()) << "walking out counts as gone";
    Step();
    Step();
    Step();  // the leave branch is chosen, begins, and sets the exit from here
    EXPECT_EQ(Guest()->mWalkBeginPos, where);
    ASSERT_TRUE(StepUntil([&] { return life.gone; }));
    EXPECT_EQ(life.seated, 0) << "never sat";
    EXPECT_EQ(life.ordered, 0);
}

struct SentAwayCase {
    const char* name;
    bool isAngry;
    int victory;
};

class SentAwayAtTheBarTest : public TreesTest, public ::testing::WithParamInterface<SentAwayCase> {};

TEST_P(SentAwayAtTheBarTest, PaysForWhatWasServedAfterHalfASecondWithoutBonus) {
    EnterRunningLevel(1, 100201);
    Come(1, {1101, 1101});
    ASSERT_TRUE(StepUntil([&] { return life.ordered; }));
    Serve(1101);
    Step();
    const PatienceStage before = Guest()->CurPatienceStage;
    ASSERT_EQ(before, PatienceStage::Happy);
    Controller()->GetCustomerManager()->ForceAllCustomerLeave(GetParam().isAngry);
    const int sent = tick;
    EXPECT_EQ(Guest()->CurPatience, 0.0f);
    EXPECT_EQ(Guest()->CurPatienceStage, GetParam().isAngry ? PatienceStage::Angry : before);
    ASSERT_TRUE(StepUntil([&] { return life.leftBar; }));
    // A tick finds patience out and begins the run-out; the next starts the half second; then it pays.
    EXPECT_EQ(life.leftBar, sent + 2 + 32);
    EXPECT_EQ(GameBehaviourController().OnCheckout(Guest()), Guest()->FoodPriceTotal) << "no bonus at 0";
    ASSERT_TRUE(StepUntil([&] { return life.celebrating; }));
    EXPECT_EQ(Victory(), GetParam().victory);
    EXPECT_EQ(Result()->UnHappyCount, 0) << "sent away: never unhappy";
}

INSTANTIATE_TEST_SUITE_P(Bar, SentAwayAtTheBarTest,
                         ::testing::Values(SentAwayCase{"Calm", false, 1}, SentAwayCase{"Angry", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreesTest, SentAwayWithItsRequestUpItStillOrdersThenCancels) {
    EnterRunningLevel(1, 100201);
    Come(5);  // the kind in a hurry has a request
    ASSERT_TRUE(StepUntil([&] { return Guest()->IsCustomerRequesting(); }));
    ASSERT_EQ(life.ordered, 0);
    Controller()->GetCustomerManager()->ForceAllCustomerLeave(true);
    EXPECT_EQ(Guest()->CurPatience, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return life.ordered; })) << "the bubble closes on its own";
    EXPECT_EQ(Guest()->GetPatiencePercent(), 0.0f) << "its order opens with no patience";
    ASSERT_TRUE(StepUntil([&] { return life.leftBar; }, 10));
    EXPECT_EQ(life.leftBar, life.ordered + 2) << "patience found out and run out, nothing served: it cancels";
    EXPECT_EQ(Guest()->FoodPriceTotal, 0);
    EXPECT_EQ(Result()->UnHappyCount, 0);
}

TEST_F(TreesTest, TheGuideCustomerAppearsSeatedAndAtZeroSettlesWithoutAnyFailureCheck) {
    EnterRunningLevel(3, 100201);
    // An all-happy level: a timeline customer running out here fails it; the guide's never does.
    Result()->CurLevelFailureCondition = Kettlemoor::CommonFormManager::GetFailureConditionsData(1);
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    const GuideCustomerConfig config{1, 1, {1101}};
    agent = customers->CreateGuideCustomer(&config);
    ASSERT_NE(agent, nullptr);
    seat = DineAreaManager::Instance()->GetDineArea(1);
    EXPECT_EQ(customers->CreateGuideCustomer(&config), nullptr) << "its seat is taken";
    EXPECT_EQ(ErrorLines("引导流程中没有获取到空闲的用餐座位，座位编号：1"), 1);
    EXPECT_EQ(customers->CreateGuideCustomer(nullptr), nullptr);
    EXPECT_EQ(ErrorLines("没有获取到引导顾客的配置信息"), 1);
    EXPECT_EQ(customers->ComeCustomerCount(), 0) << "the guide's customer is not counted";

    ASSERT_TRUE(StepUntil([&] { return life.ordered; }));
    EXPECT_EQ(life.born, 2);
    EXPECT_EQ(life.setOff, 2) << "placed on its seat";
    EXPECT_EQ(Guest()->Pos(), Level()->GetPosByTile(seat->Data.TilePos));
    EXPECT_EQ(life.seated, 4);
    EXPECT_EQ(life.ordered, 11);
    Guest()->CurPatience = 0.01f;
    ASSERT_TRUE(StepUntil([&] { return life.leftBar; }, 10));
    EXPECT_EQ(Result()->UnHappyCount, 0);
    EXPECT_EQ(State(), LevelFsmState::Running) << "no failure";
    ASSERT_TRUE(StepUntil([&] { return life.gone; }));
    EXPECT_EQ(static_cast<CustomerManagerCountLimit*>(customers)->IsGameEnd(), false) << "leaving counts nothing";
}

TEST_F(TreesTest, ATryAgainCustomerAtZeroIsCountedOncePerRunOut) {
    EnterRunningLevel(1, 100201);
    // Its own manager, ticked here: the level's state machine would pause on the first unhappy one.
    CustomerManagerCountLimit manager;
    TimeNodeData node;
    node.CustomerId = 1;
    node.FoodIdList = std::vector<int>{1101};
    manager.CreateDineCustomer(&node, DineAreaManager::Instance()->GetDineNumber(-1));
    std::shared_ptr<AICustomer> own = manager.mAICustomerList.back();
    Customer* customer = own->CustomerAgent.get();
    for (int i = 0; i < 64 * 10 && !customer->IsOrderState(); ++i) manager.OnUpdate(kTick);
    ASSERT_TRUE(customer->IsOrderState());
    Result()->CurLevelFailureCondition = Kettlemoor::CommonFormManager::GetFailureConditionsData(1);
    customer->mUseTryAgain = true;
    customer->CurPatience = 0.01f;
    for (int i = 0; i < 100; ++i) manager.OnUpdate(kTick);
    EXPECT_EQ(Result()->UnHappyCount, 1) << "the loop re-runs the run-out at 0, counted once";
    EXPECT_TRUE(customer->IsOrderState()) << "it keeps waiting";
    manager.ResetPatienceFull();
    for (int i = 0; i < 10; ++i) manager.OnUpdate(kTick);
    EXPECT_EQ(Result()->UnHappyCount, 1);
    customer->CurPatience = 0.01f;
    for (int i = 0; i < 10; ++i) manager.OnUpdate(kTick);
    EXPECT_EQ(Result()->UnHappyCount, 2) << "refilled, then out again: a new run-out";
    manager.Clear();
    EXPECT_EQ(FreeSeats(), 1u);
}

}  // namespace
}  // namespace leveltest
