// Customers made from the level timeline: arrival times on the level clock, one per frame, waiting for
// a free seat, the repeating timeline of a time limit and its end, the cake holding the clock, extra
// customers, and timelines with nothing to give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/event/PropFullPatientTimeOutEvent.h"
#include "data/tables/TimeNodeData.h"
#include "level/customer/CustomerManagerCountLimit.h"
#include "level/customer/CustomerManagerTimeLimit.h"
#include "level/customer/ExtraCustomerQueue.h"
#include "level/fsm/LevelFsmManager.h"
#include "tests/common/EventCounter.h"
#include "tests/level/customer/CustomerFlowFixture.h"

namespace leveltest {
namespace {

// Runs customer managers frame by frame against small hand-made timelines and compares who
// arrived, and at what clock time, with an exact list. Make<T>() builds a manager that the fixture
// owns, Run() steps it with the customers' behaviour trees paused and returns the arrivals, and
// TearDown clears it before the level goes. The later tests use the running level's own manager
// instead, or let the trees run, to check how leaving customers affect seats and the end of the
// level. Some fixtures rewrite JSON tables on disk in SetUp, before a level is entered, to bring
// in broken rows.
struct Arrival {
    float clock;
    int customerId;
    // Compares the clocks exactly. That works because a frame is 1/64 s, which floats add up
    // without rounding over these short runs.
    bool operator==(const Arrival&) const = default;
};

// Lets a failed comparison print arrivals as readable pairs.
std::ostream& operator<<(std::ostream& out, const Arrival& a) {
    return out << "(" << a.clock << ", " << a.customerId << ")";
}

class SpawningTest : public CustomerFlowFixture {
protected:
    /// Runs the manager's frames (its trees stand still) and notes each customer made: the clock then
    /// and its kind.
    std::vector<Arrival> Run(CustomerManagerBase& manager, float seconds) {
        std::vector<Arrival> made;
        // Paused customers neither walk, order nor leave, so a seat taken during a run stays taken
        // unless the test frees it.
        manager.PauseAI();
        // The cast cuts off any fraction, so durations should be multiples of kTick; 0.5f - kTick
        // gives 31 frames.
        const int frames = static_cast<int>(seconds / kTick);
        for (int i = 0; i < frames; ++i) {
            const int before = manager.ComeCustomerCount();
            manager.OnUpdate(kTick);
            if (manager.ComeCustomerCount() == before) continue;
            EXPECT_EQ(manager.ComeCustomerCount(), before + 1) << "at most one a frame";
            // The newest customer is at the back of the list. Noting just that one is enough
            // because a frame may bring no more than one.
            const Customer* customer = manager.mAICustomerList.back()->CustomerAgent.get();
            made.push_back({manager.ElapsedTime(), customer->TimeNodeData->CustomerId});
        }
        return made;
    }
    void TearDown() override {
        // Clearing comes before the base TearDown, while the level that the customers stand in
        // still exists. Tests that use the level's own manager leave this pointer null.
        if (manager) manager->Clear();
        manager.reset();
        CustomerFlowFixture::TearDown();
    }
    template <class T>
    T& Make(const LevelTimelineData* timeline) {
        auto made = std::make_unique<T>();
        // Moving the unique_ptr does not move the object, so this reference stays valid until the
        // next Make or TearDown.
        T& ref = *made;
        made->Init(timeline);
        manager = std::move(made);
        return ref;
    }

    std::unique_ptr<CustomerManagerBase> manager;
};

TEST_F(SpawningTest, EachCustomerComesAtItsTimeAndOnePerFrame) {
    EnterRunningLevel(4);
    // A node holds the wait after the node before it and the customer's kind. The due times are 2,
    // 2 + 3 = 5 and 5 + 0 = 5, and the third slips a frame because two cannot come at once.
    const LevelTimelineData timeline = MakeTimeline({{2, 1}, {3, 2}, {0, 3}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    EXPECT_EQ(m.CustomerCount, 3);
    EXPECT_EQ(Run(m, 8), (std::vector<Arrival>{{2, 1}, {5, 2}, {5 + kTick, 3}})) << "the third a frame after";
    EXPECT_EQ(FreeSeats(), 1u);
}

TEST_F(SpawningTest, ADueCustomerWithoutASeatHoldsBackTheQueueUntilOneFrees) {
    EnterRunningLevel(2);
    // All four are due at 1 s, but there are two seats.
    const LevelTimelineData timeline = MakeTimeline({{1, 1}, {0, 2}, {0, 3}, {0, 5}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    EXPECT_EQ(Run(m, 3).size(), 2u) << "two seats";
    DineAreaManager::Instance()->DineAreaList()[0]->Leave();
    // The clock kept running while customer 3 waited, so its arrival reads 3 s plus a frame.
    // Customer 5 stays behind it, as the one freed seat is taken again.
    EXPECT_EQ(Run(m, 3), (std::vector<Arrival>{{3 + kTick, 3}})) << "the frame after the seat freed, in order";
    DineAreaManager::Instance()->DineAreaList()[1]->Leave();
    DineAreaManager::Instance()->DineAreaList()[0]->Leave();
    // Two seats are free now, but one customer is left in the timeline.
    EXPECT_EQ(Run(m, 1).size(), 1u);
}

TEST_F(SpawningTest, ATimeLimitRepeatsItsTimelineUntilTheClockIsPastTheLimit) {
    EnterRunningLevel(10);
    const LevelTimelineData timeline = MakeTimeline({{2, 1}, {3, 2}});
    auto& m = Make<CustomerManagerTimeLimit>(&timeline);
    m.LevelTimeLimit = 12;
    // The second round is counted from the last arrival of the first: 5 + 2 = 7, then 7 + 3 = 10.
    // The next would be due at 12.
    EXPECT_EQ(Run(m, 11.5f), (std::vector<Arrival>{{2, 1}, {5, 2}, {7, 1}, {10, 2}}));
    EXPECT_FALSE(m.IsGameEnd());
    // Stops one frame short of the limit, so the following single frames test the clock at exactly
    // 12 and then just past it.
    Run(m, 0.5f - kTick);
    EXPECT_EQ(m.ElapsedTime(), 12.0f - kTick);
    EXPECT_EQ(Run(m, kTick), (std::vector<Arrival>{{12, 1}})) << "a clock equal to the limit still brings one";
    EXPECT_FALSE(m.IsGameEnd());
    Run(m, kTick);
    // The trees are paused and nobody has walked out, so a time limit ends the level without
    // waiting for its customers.
    EXPECT_TRUE(m.IsGameEnd()) << "past the limit";
    EXPECT_TRUE(Run(m, 5).empty());
}

TEST_F(SpawningTest, TheCakeHoldsTheClockForItsTime) {
    EnterRunningLevel(4);
    const LevelTimelineData timeline = MakeTimeline({{2, 1}, {3, 2}});
    auto& m = Make<CustomerManagerTimeLimit>(&timeline);
    m.LevelTimeLimit = 60;
    // Has to exist before the cake is used, since it counts events as they are raised.
    testkit::EventCounter<Kettlemoor::PropFullPatientTimeOutEvent> timeOut;
    Run(m, 1);
    m.SetCustomerPatienceFull(10);
    // The cake's 10 s use up this whole run, so the customer due at 2 s does not come although 11
    // s have been played.
    EXPECT_TRUE(Run(m, 10).empty());
    EXPECT_EQ(m.ElapsedTime(), 1.0f) << "the clock stood";
    EXPECT_EQ(timeOut.count, 1);
    EXPECT_FALSE(m.IsUseFullPatienceProp());
    // The clock goes on from 1 s to 2.5 s and meets the first node at its usual 2 s.
    EXPECT_EQ(Run(m, 1.5f), (std::vector<Arrival>{{2, 1}}));
}

TEST_F(SpawningTest, ExtraCustomersCopyTheNodesAfterTheFirstInTurnFiveSecondsApart) {
    // Eleven seats cover the five regular customers and two grants of three; with fewer, a missing
    // seat would delay the extras.
    EnterRunningLevel(11);
    const LevelTimelineData timeline = MakeTimeline({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    EXPECT_EQ(Run(m, 6).size(), 5u);
    m.StartExtra();  // three a prop
    EXPECT_EQ(m.ExtraCustomerCount, 3);
    const float t = m.ElapsedTime();
    // The first extra comes on the next frame, and the later ones are timed from the moment of the
    // grant, at 5 and 10 s, not from the first extra's arrival.
    EXPECT_EQ(Run(m, 12), (std::vector<Arrival>{{t + kTick, 2}, {t + 5, 3}, {t + 10, 4}}));
    m.StartExtra();
    EXPECT_EQ(m.GetRemainCustomerCount(), 3);
    const float u = m.ElapsedTime();
    // The second grant carries on where the first stopped: 5 is the last node, then the turn wraps
    // to 2 and leaves out the opening node.
    EXPECT_EQ(Run(m, 12), (std::vector<Arrival>{{u + kTick, 5}, {u + 5, 2}, {u + 10, 3}}));
}

TEST_F(SpawningTest, ATimelineOfOneNodeGivesItsExtrasThatNode) {
    EnterRunningLevel(4);
    // There is no node after the first to copy, so the extras fall back on the first itself.
    const LevelTimelineData timeline = MakeTimeline({{1, 3}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    Run(m, 2);
    m.StartExtra();
    // Extras at one frame, 5 s and 10 s all fit into 11 s.
    EXPECT_EQ(Run(m, 11).size(), 3u);
    for (const auto& agent : m.mAICustomerList) EXPECT_EQ(agent->CustomerAgent->TimeNodeData->CustomerId, 3);
}

TEST_F(SpawningTest, WithoutTimelineOrNodesNobodyComesAndTheLevelEndsAtOnceEvenWithAnExtra) {
    EnterRunningLevel(4);
    const LevelTimelineData empty = MakeTimeline({});
    // The cast gives both list elements the same type, which a braced list in a range-based for
    // needs.
    for (const LevelTimelineData* timeline : {static_cast<const LevelTimelineData*>(nullptr), &empty}) {
        auto& m = Make<CustomerManagerCountLimit>(timeline);
        m.CustomerCount = m.GetTotalCustomerCount();
        EXPECT_EQ(m.CustomerCount, 0);
        EXPECT_TRUE(Run(m, 2).empty());
        // None expected and none come already satisfies the end condition, so such a level does
        // not hang.
        EXPECT_TRUE(m.IsGameEnd());
        m.StartExtra();
        EXPECT_FALSE(m.IsInExtra()) << "an extra with nothing to copy is over at once";
        EXPECT_EQ(m.ExtraCustomerCount, 0);
        EXPECT_TRUE(Run(m, 6).empty());
        EXPECT_TRUE(m.IsGameEnd());
    }
    EXPECT_EQ(ErrorLines("没有获取到 Timeline 数据!!!"), 1);
}

class BadPropSpawningTest : public SpawningTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, because the file edited below lies under the root it
        // prepares.
        SpawningTest::SetUp();
        const auto file = root / "Settings/Common/Json/FormProp.json";
        // The temporary stream closes at the end of this statement, so the file can be opened for
        // writing further down.
        nlohmann::json props = nlohmann::json::parse(std::ifstream(file));
        for (auto& row : props["DataList"])
            if (row["Id"] == 11) row["Value"] = "three";
        std::ofstream(file) << props.dump();
    }
};

TEST_F(BadPropSpawningTest, AnExtraWhosePropIsNoNumberGrantsNobodyButItsQueueStands) {
    EnterRunningLevel(4);
    const LevelTimelineData timeline = MakeTimeline({{1, 1}, {1, 2}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    Run(m, 3);
    m.StartExtra();
    EXPECT_EQ(m.ExtraCustomerCount, 0);
    // The queue object must exist even when nothing was granted; the next line dereferences it.
    ASSERT_NE(m.mExtraCustomerQueue, nullptr);
    EXPECT_TRUE(m.mExtraCustomerQueue->IsEmpty());
    EXPECT_EQ(ErrorLines("道具 Value 不是整数，道具 Id：11"), 1);
    EXPECT_TRUE(Run(m, 6).empty());
}

TEST_F(SpawningTest, ACountLimitLevelEndsAsItsLastCustomerBeginsToLeaveWhileItStillWalksOut) {
    EnterRunningLevel(3, 100201);  // three customers at 1, 5 and 9 s
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    customers->ResumeCustomer(false);
    ASSERT_TRUE(TickUntil([&] { return customers->GetBarCustomerList().size() == 3; }, 60 * 20));
    customers->ForceAllCustomerLeave(true);
    ASSERT_TRUE(TickUntil([] { return State() != LevelFsmState::Running; }, 60 * 5));
    EXPECT_TRUE(customers->IsGameEnd());
    // The level has already left Running while its customers are still on the list, so the end
    // depends on them beginning to leave, not on their removal.
    ASSERT_EQ(customers->mAICustomerList.size(), 3u) << "all three are still walking out";
    for (const auto& agent : customers->mAICustomerList) EXPECT_EQ(agent->State, CustomerState::Leave);
}

TEST_F(SpawningTest, ARestartAfterCustomersWereSentAwayHasEverySeatFree) {
    EnterRunningLevel(3, 100201);
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    customers->ResumeCustomer(false);
    // Stops at the second arrival, so one customer sits at the bar, one is still walking in and
    // the third seat is untouched.
    ASSERT_TRUE(TickUntil([&] { return customers->ComeCustomerCount() == 2; }, 60 * 10));
    ASSERT_EQ(customers->mAICustomerList[0]->State, CustomerState::AtBar);
    ASSERT_EQ(customers->mAICustomerList[1]->State, CustomerState::EnterRoom);
    customers->ForceAllCustomerLeave(true);
    EXPECT_EQ(FreeSeats(), 2u) << "the one walking in frees its seat at once; the one at the bar when it leaves";
    Level()->RestartGame();
    EXPECT_EQ(FreeSeats(), 3u);
    for (const auto& seat : DineAreaManager::Instance()->DineAreaList()) EXPECT_EQ(seat->State, DineAreaState::Empty);
    // Asks the controller again instead of using the pointer fetched before the restart.
    EXPECT_TRUE(Controller()->GetCustomerManager()->mAICustomerList.empty());
}

/// Customer rows that can never reach a seat, laid over the shipped tables.
class NeverArrivingTest : public SpawningTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        const auto customersFile = root / "Settings/Common/Json/FormCustomer.json";
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(customersFile));
        // Copied by value, since adding rows to the same array may move its elements.
        const nlohmann::json regular = rows["DataList"][0];
        // Clones a working customer and spoils a single field, so a failure can be put down to
        // that field.
        auto add = [&](int id, const char* field, nlohmann::json value) {
            nlohmann::json row = regular;
            row["Id"] = id;
            row[field] = std::move(value);
            rows["DataList"].push_back(row);
        };
        add(91, "CustomerAvatarIdList", nlohmann::json::array());
        add(92, "CustomerAvatarIdList", {99});
        // Unlike 99 above, look 98 does get an avatar row below, but its asset has no template.
        // The failure therefore comes at making the avatar, not at choosing a look.
        add(93, "CustomerAvatarIdList", {98});
        add(94, "CustomerSpeed", 0);
        std::ofstream(customersFile) << rows.dump();
        const auto avatarsFile = root / "Settings/Common/Json/FormCustomerAvatar.json";
        nlohmann::json avatars = nlohmann::json::parse(std::ifstream(avatarsFile));
        nlohmann::json nowhere = avatars["DataList"][0];
        nowhere["Id"] = 98;
        nowhere["AssetPath"] = "Customer_Nowhere";
        avatars["DataList"].push_back(nowhere);
        std::ofstream(avatarsFile) << avatars.dump();
    }
};

TEST_P(NeverArrivingTest, ItsSeatIsFreedAndItCountsAsGoneSoTheLevelStillEnds) {
    EnterRunningLevel(2);
    const int id = GetParam().first;
    // The broken kind comes before and after a regular customer with two seats in all, so the
    // third can come only if the first gave its seat back.
    const LevelTimelineData timeline = MakeTimeline({{1, id}, {0, 1}, {0, id}});
    auto& m = Make<CustomerManagerCountLimit>(&timeline);
    m.CustomerCount = m.GetTotalCustomerCount();
    for (int i = 0; i < 64 * 3; ++i) m.OnUpdate(kTick);
    EXPECT_EQ(m.ComeCustomerCount(), 3) << "each came in turn, the seats given back";
    ASSERT_EQ(m.mAICustomerList.size(), 1u) << "only the regular one stays";
    EXPECT_EQ(FreeSeats(), 1u);
    // One error for each of the two broken customers, not one per frame.
    EXPECT_EQ(ErrorLines(GetParam().second), 2);
    // The regular customer is still inside, so the two that are gone must not end the level by
    // themselves.
    EXPECT_FALSE(m.IsGameEnd());
    m.ForceAllCustomerLeave(true);
    // The trees are not paused here, so the customer can act on being sent away; the loop allows 2
    // s and stops as soon as the level ends.
    for (int i = 0; i < 64 * 2 && !m.IsGameEnd(); ++i) m.OnUpdate(kTick);
    EXPECT_TRUE(m.IsGameEnd());
}

// Kind 999 has no row at all, while the others have one that fails at a later step. The test names
// are built from the id because the message texts contain characters that gtest does not accept in
// names.
INSTANTIATE_TEST_SUITE_P(Causes, NeverArrivingTest,
                         ::testing::Values(std::pair{999, "can never arrive (no CustomerData row)"},
                                           std::pair{91, "can never arrive (no look to wear)"},
                                           std::pair{92, "can never arrive (no look to wear)"},
                                           std::pair{93, "can never arrive (no avatar could be made)"},
                                           std::pair{94, "can never arrive (CustomerSpeed is not above 0)"}),
                         [](const auto& info) { return "Customer" + std::to_string(info.param.first); });

}  // namespace
}  // namespace leveltest
