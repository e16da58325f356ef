// The online pot: its wait, growth and cap counted in once-per-second ticks of unscaled time, collect
// and double, the popup window's countdown and bar, and the checks on a broken configuration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene/KeepAcrossScenes.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "meta/online/OnlineRewardSystem.h"
#include "meta/online/UIOnlineReward.h"
#include "tests/meta/online/RewardsFixture.h"

using namespace rewardstest;

namespace {

// The manager ticks about once per simulated second and passes the time to the pot, so the tests
// count in ticks, not frames. Each test gets a new manager and pot, with the wait starting from
// zero.
class OnlineRewardTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        online = MakeOnlineManager();
        // The manager hands out its systems by type; the cast gives access to the pot's own
        // methods, and the assert stops the set-up if the type does not match.
        pot = dynamic_cast<OnlineRewardSystem*>(online->GetOnlineSystem(OnlineType::OnlineReward));
        ASSERT_NE(pot, nullptr);
    }
    /// Frames of 1/60 s until the manager has ticked at second t (its t-th tick).
    void TickTo(int t) {
        while (online->LastTickTime() < static_cast<float>(t) - 0.001f) frames.Frames(1);
    }

    OnlineManager* online = nullptr;
    OnlineRewardSystem* pot = nullptr;
};

TEST_F(OnlineRewardTest, WaitsThenGrowsEveryThirtyTicksToItsCap) {
    // The window is opened before the ticks so that its labels can be checked along with the pot
    // as the countdown runs.
    UIOnlineReward* window = Open<UIOnlineReward>("UIOnlineRewardPanel");
    ASSERT_NE(window, nullptr);
    UIOnlineRewardPanel* panel = window->MainPanel();
    TickTo(119);
    EXPECT_FALSE(pot->CanGetRewardCoin());
    // Tick 119 of a 120 s wait leaves one second.
    EXPECT_EQ(panel->TxtCountdown->text(), "00:00:01");
    EXPECT_TRUE(panel->ObjTimeCountdown->activeSelf());
    TickTo(120);
    EXPECT_TRUE(pot->CanGetRewardCoin());
    EXPECT_EQ(pot->RewardCoin(), 20);
    EXPECT_TRUE(panel->ObjGetReward->activeSelf());
    EXPECT_FALSE(panel->ObjTimeCountdown->activeSelf());
    TickTo(148);
    EXPECT_EQ(pot->RewardCoin(), 20);
    TickTo(149);
    // The tick that ends the wait already counts towards growth: 120 to 149 are 30 ticks, so the
    // first step comes at 149 and not at 150.
    EXPECT_EQ(pot->RewardCoin(), 30);
    EXPECT_EQ(panel->TxtRewardProgress->text(), "30/300");
    TickTo(958);
    EXPECT_EQ(pot->RewardCoin(), 290);
    TickTo(959);
    // From 20 to 300 in steps of 10 takes 28 steps. The first is at 149, so the last is at 149 +
    // 27 * 30 = 959.
    EXPECT_EQ(pot->RewardCoin(), 300);
    TickTo(1200);
    EXPECT_EQ(pot->RewardCoin(), 300) << "capped";
    // The bar slides in from the left, and an offset of 0 means full.
    EXPECT_FLOAT_EQ(panel->TransBar->localPosition().x, 0);
}

TEST_F(OnlineRewardTest, CollectPaysThePotShowsItAndStartsAFullWait) {
    UIOnlineReward* window = Open<UIOnlineReward>("UIOnlineRewardPanel");
    TickTo(150);
    ASSERT_EQ(pot->RewardCoin(), 30);
    const int coins = Coins();
    window->MainPanel()->BtnGetReward->onClick().Invoke();
    EXPECT_EQ(Coins(), coins + 30);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, std::vector<int>{19});
    // The popup gets one reward id and the coin amount as its multiple, so 30 coins are shown as
    // reward 19 times 30.
    EXPECT_EQ(PopupOpens()[0].multiple, 30);
    EXPECT_FALSE(PopupOpens()[0].unlockLevel);
    // After a collect the amount falls back to the minimum of 20 at once, but it cannot be taken
    // until the new wait is over.
    EXPECT_EQ(pot->RewardCoin(), 20);
    EXPECT_FALSE(pot->CanGetRewardCoin());
    EXPECT_TRUE(window->MainPanel()->ObjTimeCountdown->activeSelf());
    TickTo(269);
    EXPECT_FALSE(pot->CanGetRewardCoin());
    TickTo(270);
    // The new wait runs from the collect, not from a fixed grid: 150 + 120 = 270.
    EXPECT_TRUE(pot->CanGetRewardCoin());

    // The interstitial waits for the popup to close.
    EXPECT_EQ(Calls("showInterstitialAd"), 0u);
    ClosePopup();
    EXPECT_EQ(Calls("showInterstitialAd"), 1u);
}

TEST_F(OnlineRewardTest, DoublePlaysAnAdvertisementAndPaysTwice) {
    UIOnlineReward* window = Open<UIOnlineReward>("UIOnlineRewardPanel");
    TickTo(150);
    const int coins = Coins();
    window->MainPanel()->BtnAd->onClick().Invoke();
    // The button only asks for the advertisement; a frame is run before the check so that its
    // result can come through.
    frames.Frames(1);
    EXPECT_EQ(Coins(), coins + 60);
    ASSERT_EQ(PopupOpens().size(), 1u);
    // The pot held 30, and the popup shows the doubled 60 that was paid.
    EXPECT_EQ(PopupOpens()[0].multiple, 60);
    EXPECT_EQ(pot->RewardCoin(), 20);

    // A second advertisement result (or one after the pot was taken) pays nothing.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>()->Trigger();
    auto late = EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>();
    // This result names the pot's own reward type, so the type cannot be what turns it down. The
    // pot is waiting again, and that is why nothing is paid.
    late->RewardType = RewardAdEnum::OnlineReward_DoubleCoin;
    late->Trigger();
    EXPECT_EQ(Coins(), coins + 60);
}

TEST_F(OnlineRewardTest, NoLateGrantBeforeThePotIsCollectable) {
    const int coins = Coins();
    // The methods are called directly, without the window's buttons, so the pot itself has to
    // refuse while its wait is unfinished.
    pot->GetRewardCoin(nullptr);
    pot->GetDoubleRewardCoin();
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(PopupOpens().empty());
}

TEST_F(OnlineRewardTest, AFrameGapCountsOneGrowthTickButTheWholeWait) {
    TickTo(150);
    ASSERT_EQ(pot->RewardCoin(), 30);
    pot->GetRewardCoin(nullptr);  // the next pot from about 270
    ASSERT_EQ(pot->RewardCoin(), 20);
    TickTo(275);
    ASSERT_TRUE(pot->CanGetRewardCoin());
    // Ticks 270 to 275 make six growth ticks, well short of the 30 a step needs.
    ASSERT_EQ(pot->RewardCoin(), 20);
    std::vector<float> heard;
    const int token = pot->RegisterCheckAction([&](float t) { heard.push_back(t); });
    // Registering calls the action at once, so there is already a value to read. The list is then
    // cleared, leaving only what the long frame sends.
    const float remainBefore = heard.back();
    heard.clear();
    frames.SetStep(5.0f);
    frames.Frames(1);
    // The step goes back to normal before the loops below; otherwise they would pass several
    // seconds per tick and miss the exact tick of the growth.
    frames.SetStep(testkit::kFrameStep);
    ASSERT_EQ(heard.size(), 1u) << "one tick for the whole gap";
    EXPECT_NEAR(heard[0], remainBefore - 5, 0.05) << "the countdown moved the real 5 s";
    // Five seconds passed, but the growth counter moved one tick: ticks 270 to 275 and the gap make 7,
    // so the step comes 23 ticks later, not 18.
    const float gapTick = online->LastTickTime();
    while (online->LastTickTime() < gapTick + 22 - 0.001f) frames.Frames(1);
    // 7 + 22 = 29 growth ticks, one short of a step; the next tick makes 30.
    EXPECT_EQ(pot->RewardCoin(), 20);
    while (online->LastTickTime() < gapTick + 23 - 0.001f) frames.Frames(1);
    EXPECT_EQ(pot->RewardCoin(), 30);
    // The action holds the local list by reference, so it is removed before that list goes out of
    // scope.
    pot->RemoveCheckAction(token);
}

// The wait is counted from ticks alone. Jumps of the clock in either direction neither shorten nor
// restart it, so it still ends at tick 120.
TEST_F(OnlineRewardTest, TheWallClockPlaysNoPart) {
    TickTo(60);
    clock.Advance(std::chrono::hours(15));  // past midnight
    TickTo(90);
    clock.Set(FirstStart() - std::chrono::days(400));  // set back
    TickTo(119);
    EXPECT_FALSE(pot->CanGetRewardCoin());
    TickTo(120);
    EXPECT_TRUE(pot->CanGetRewardCoin());
    EXPECT_EQ(pot->RewardCoin(), 20);
}

TEST_F(OnlineRewardTest, RegisteringCallsTheWholeListAndTokensRemoveOne) {
    int first = 0, second = 0;
    const int a = pot->RegisterCheckAction([&](float) { ++first; });
    const int b = pot->RegisterCheckAction([&](float) { ++second; });
    // The second registration also calls the first action, which gives it 1 + 1 = 2 calls against
    // one for the second.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    pot->RemoveCheckAction(a);
    TickTo(3);
    EXPECT_EQ(first, 2);
    EXPECT_GT(second, 1);
    pot->RemoveCheckAction(b);
}

TEST_F(OnlineRewardTest, TheManagerSurvivesASceneChangeAndARestartWaitsAgain) {
    online->gameObject()->AddComponent<KeepAcrossScenes>();
    frames.Frames(1);
    // Tick 130 is past the wait of 120. If the scene load had made a new manager, its pot would
    // not be collectable yet, so the checks below would fail.
    TickTo(130);
    const int coins = pot->RewardCoin();
    engine::SceneManager::LoadScene("Empty");
    frames.Frames(3);
    ASSERT_EQ(OnlineManager::Instance(), online) << "kept across the scene load";
    EXPECT_EQ(pot->RewardCoin(), coins);
    EXPECT_TRUE(pot->CanGetRewardCoin());
}

TEST(OnlineRewardDisplayTest, CountdownAndBar) {
    // The time is rounded to the nearest second: 3725.4 s is 1 h, 2 min and 5 s, while 0.983 s
    // below becomes 1.
    EXPECT_EQ(UIOnlineReward::CountdownText(3725.4f), "01:02:05");
    EXPECT_EQ(UIOnlineReward::CountdownText(120), "00:02:00");
    EXPECT_EQ(UIOnlineReward::CountdownText(0.983f), "00:00:01") << "a tick a frame late still reads 1 s";
    EXPECT_FLOAT_EQ(UIOnlineReward::BarX(0, 100), -347);
    // The offset goes from -347 for empty to 0 for full: 347 * (50 / 100 - 1) = -173.5. Amounts
    // above the maximum stay at 0.
    EXPECT_FLOAT_EQ(UIOnlineReward::BarX(50, 100), -173.5f);
    EXPECT_FLOAT_EQ(UIOnlineReward::BarX(100, 100), 0);
    EXPECT_FLOAT_EQ(UIOnlineReward::BarX(150, 100), 0);
    // A maximum of 0 gives the full position instead of a division by zero.
    EXPECT_FLOAT_EQ(UIOnlineReward::BarX(10, 0), 0);
}

TEST(OnlineRewardConfigTest, ABrokenPotIsReportedAtStartAndMissingOneIsToo) {
    // These tests have no fixture, so they create the engine themselves before any system is
    // built.
    engine::Engine e;
    {
        engine::LogCapture log;
        auto config = std::make_unique<OnlineRewardConfig>();
        config->RewardId = 19;
        config->RewardTime = 120;
        config->MinCoin = 300;
        config->MaxCoin = 300;
        config->AddCoinCount = 10;
        config->AddCoinTime = 30;
        OnlineRewardSystem system(std::move(config));
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Error,
            "OnlineRewardConfig: MinCoin 300 is not below MaxCoin 300, the pot never becomes collectable"));
        // 400 ticks are far beyond the wait of 120, so it is the equal minimum and maximum, not
        // the time, that keep the pot closed.
        for (int t = 1; t <= 400; ++t) system.CheckOnlineSystem(static_cast<float>(t), 1);
        EXPECT_FALSE(system.CanGetRewardCoin());
    }
    {
        engine::LogCapture log;
        OnlineRewardSystem system(nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnlineRewardConfig not found!!!"));
        int heard = 0;
        system.RegisterCheckAction([&](float) { ++heard; });
        system.CheckOnlineSystem(500, 1);
        // Without a configuration the tick returns before it reaches the actions, though
        // registering still calls them once.
        EXPECT_EQ(heard, 1) << "only the registration call";
        EXPECT_EQ(system.MaxCoin(), 0);
    }
}

}  // namespace
