// Advertisement logic: cool-down, reloads, deferred interstitial close, real resumes, rewarded kinds,
// refused shows, splash and analytics forwarding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_LevelBegin.h"
#include "app/event/SSP_AppOpenAdCloseEvent.h"
#include "app/event/SSP_InterstitialCloseEvent.h"
#include "app/event/SSP_RewardAdCloseEvent.h"
#include "app/event/SSP_RewardAdFailEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "tests/app/BridgeFixture.h"

using engine::LogCapture;
using engine::LogLevel;
using namespace Kettlemoor;

namespace {

/// Journals the advertisement events, in the same list as the host calls the test chooses to note.
struct EventJournal : IEventHandler<SSP_InterstitialCloseEvent>,
                      IEventHandler<SSP_AppOpenAdCloseEvent>,
                      IEventHandler<SSP_RewardAdSuccessEvent>,
                      IEventHandler<SSP_RewardAdFailEvent>,
                      IEventHandler<SSP_RewardAdCloseEvent> {
    // Events and noted host calls land here in the order they happen, so comparing the whole list
    // also checks the order between the two.
    std::vector<std::string> lines;
    EventJournal() {
        auto* bus = EventManager::Instance();
        bus->AddListening<SSP_InterstitialCloseEvent>(this);
        bus->AddListening<SSP_AppOpenAdCloseEvent>(this);
        bus->AddListening<SSP_RewardAdSuccessEvent>(this);
        bus->AddListening<SSP_RewardAdFailEvent>(this);
        bus->AddListening<SSP_RewardAdCloseEvent>(this);
    }
    // Mirrors the constructor: the bus was given this pointer, and a listener left behind would be
    // notified after its destruction.
    ~EventJournal() override {
        auto* bus = EventManager::Instance();
        bus->RemoveListening<SSP_InterstitialCloseEvent>(this);
        bus->RemoveListening<SSP_AppOpenAdCloseEvent>(this);
        bus->RemoveListening<SSP_RewardAdSuccessEvent>(this);
        bus->RemoveListening<SSP_RewardAdFailEvent>(this);
        bus->RemoveListening<SSP_RewardAdCloseEvent>(this);
    }
    void OnNotify(SSP_InterstitialCloseEvent&) override { lines.push_back("InterstitialClose"); }
    void OnNotify(SSP_AppOpenAdCloseEvent&) override { lines.push_back("AppOpenAdClose"); }
    void OnNotify(SSP_RewardAdSuccessEvent& e) override {
        lines.push_back("RewardSuccess " + std::to_string(static_cast<int>(e.RewardType)));
    }
    void OnNotify(SSP_RewardAdFailEvent& e) override {
        lines.push_back("RewardFail " + std::to_string(static_cast<int>(e.RewardType)));
    }
    void OnNotify(SSP_RewardAdCloseEvent&) override { lines.push_back("RewardClose"); }
    /// Notes the host method in the journal whenever it is called.
    void Note(engine::ScriptedHost& host, const std::string& method) {
        // The handler keeps a pointer to this journal, so the journal must still exist whenever
        // the host method is called.
        host.OnCall(method, [this, method](const engine::HostArgs&) { lines.push_back("host " + method); });
    }
};

class AdManagerTest : public BridgeFixture {
protected:
    // Not run by the fixture on its own: each test calls it first and picks the channel, and
    // whether a build configuration exists.
    void Start(ChannelEnum channel = ChannelEnum::Zov, bool withConfig = true) {
        bridge = MakeBridge(channel, withConfig);
        ads = bridge->gameObject()->AddComponent<AdManager>();
        Tick();  // start steps: the bridge picks its channel, the manager fills the bridge's slots
        // Forgets the calls made while starting up, so a test counts only what it causes itself.
        host.ClearCalls();
    }
    // Cuts down to whole steps: at 0.125 s a step, 20 s makes 160 ticks.
    void TickFor(float seconds) { Tick(static_cast<int>(seconds / kStep)); }

    SSPManager* bridge = nullptr;
    AdManager* ads = nullptr;
    EventJournal events;
};

TEST_F(AdManagerTest, InterstitialCoolDownStartsAtTheCloseAndLasts45Seconds) {
    Start();
    // Before the first close no cool-down applies: the host is asked, and a load requested.
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    EXPECT_EQ(host.CallNames(), (std::vector<std::string>{"isInterstitialLoaded", "loadInterstitialAd"}));

    host.SetBoolResult("isInterstitialLoaded", true);
    // Send takes one step to deliver, so stopping at 99.875 s puts the close at exactly 100 s.
    TickUntil(99.875f);
    Send("InterstitialClose");  // delivered at 100 s
    ASSERT_EQ(engine::Time::time(), 100.0f);
    EXPECT_EQ(events.lines, std::vector<std::string>{"InterstitialClose"});

    host.ClearCalls();
    // One step before 100 + 45 s. The host would now say yes, so a false answer can come only from
    // the cool-down.
    TickUntil(144.875f);
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    // The cool-down is checked before the host: while it runs there is neither a query nor a
    // request to load.
    EXPECT_TRUE(host.calls().empty());
    Tick();  // 145 s
    EXPECT_TRUE(ads->IsInterstitialLoaded());
    EXPECT_EQ(host.CallNames(), std::vector<std::string>{"isInterstitialLoaded"});
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedOnce60SecondsAfterTheFirstFailure) {
    Start();
    struct Kind {
        const char* failure;
        const char* load;
    };
    // The four kinds take turns on one manager, each with its own failure message and its own load
    // call.
    for (const Kind& k : {Kind{"BannerLoadFail", "loadBannerAd"}, Kind{"InterstitialLoadFail", "loadInterstitialAd"},
                          Kind{"RewardLoadFail", "loadRewardAd"}, Kind{"AppOpenAdLoadFail", "loadAppOpenAd"}}) {
        SCOPED_TRACE(k.failure);
        host.ClearCalls();
        Send(k.failure);  // first failure: reload due 60 s from now
        TickFor(20);
        Send(k.failure);
        TickFor(30);
        Send(k.failure);               // still pending: ignored
        TickFor(60 - 50 - 3 * kStep);  // the three deliveries took a step each
        // Counted from the delivery of the first failure: 20 + 0.125 + 30 + 0.125 + 9.625 = 59.875
        // s, one step short of the minute. Had a later failure restarted the wait, the reload
        // would not come at the next tick.
        EXPECT_EQ(host.CallCount(k.load), 0u);
        Tick();  // exactly 60 s after the first failure
        EXPECT_EQ(host.CallCount(k.load), 1u);
        TickFor(120);
        EXPECT_EQ(host.CallCount(k.load), 1u);  // no retry without a new failure

        Send(k.failure);  // after the reload ran, a failure schedules another
        TickFor(60 - kStep);
        EXPECT_EQ(host.CallCount(k.load), 1u);
        Tick();
        EXPECT_EQ(host.CallCount(k.load), 2u);
        // Counts the calls of every name, so a reload of another kind would show up here as well.
        EXPECT_EQ(host.calls().size(), 2u);  // nothing but the two reloads
    }
}

TEST_F(AdManagerTest, InterstitialCloseWaitsUntilNoOtherActivityIsOpen) {
    Start();
    events.Note(host, "simulatePauseResume");
    // The number is what decides: the close is held back at 2 and at 1, and let through only at 0.
    Send("OnOtherActivityStarted", "2");
    Send("InterstitialClose");
    EXPECT_TRUE(events.lines.empty());
    Send("OnReturnFromOtherActivity", "1");
    EXPECT_TRUE(events.lines.empty());
    Send("OnReturnFromOtherActivity", "0");
    // The simulated pause and resume reaches the host before the listeners hear of the close. Both
    // share one list, so swapping them would fail here.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"host simulatePauseResume", "InterstitialClose"}));
    Send("OnReturnFromOtherActivity", "0");  // reported once only
    EXPECT_EQ(events.lines.size(), 2u);
}

TEST_F(AdManagerTest, RealResumeShowsALoadedAppOpenAdOneFrameLaterElseClosesAtOnce) {
    Start();
    Send("OnRealAppResume");  // none loaded: the start-up gate opens at once
    EXPECT_EQ(events.lines, std::vector<std::string>{"AppOpenAdClose"});
    EXPECT_EQ(host.CallCount("showAppOpenAd"), 0u);

    events.lines.clear();
    host.SetBoolResult("isAppOpenAdLoaded", true);
    Send("OnRealAppResume");
    // Delivering the resume is not enough; the show follows on the next tick.
    EXPECT_EQ(host.CallCount("showAppOpenAd"), 0u);
    Tick();
    EXPECT_EQ(host.CallCount("showAppOpenAd"), 1u);
    EXPECT_TRUE(events.lines.empty());  // the close comes from the host
    Send("AppOpenAdClose");
    EXPECT_EQ(events.lines, std::vector<std::string>{"AppOpenAdClose"});
}

TEST_F(AdManagerTest, RealResumeRightAfterAnAdvertisementIsIgnoredFor0_3Seconds) {
    Start();
    host.SetBoolResult("isAppOpenAdLoaded", true);
    Send("OnOtherActivityStarted", "1");
    Send("OnReturnFromOtherActivity", "0");
    Send("OnRealAppResume");  // 0.125 s after the return
    // An accepted resume would show its advertisement one frame later, so four ticks leave ample
    // time for a wrong show to appear. They also set up the next resume: 0.125 + 4 x 0.125 + 0.125
    // = 0.75 s after the return.
    Tick(4);
    // The resume is dropped before the host is even asked whether an advertisement is loaded.
    EXPECT_EQ(host.CallCount("isAppOpenAdLoaded"), 0u);
    EXPECT_EQ(host.CallCount("showAppOpenAd"), 0u);
    Send("OnRealAppResume");  // 0.75 s after: a real resume again
    Tick();
    EXPECT_EQ(host.CallCount("showAppOpenAd"), 1u);

    host.SetBoolResult("isAppOpenAdLoaded", false);
    Send("OnRealAppResume");
    // The only entry of the whole test: neither the ignored resume nor the one that showed an
    // advertisement raised a close event of its own.
    EXPECT_EQ(events.lines, std::vector<std::string>{"AppOpenAdClose"});
}

TEST_F(AdManagerTest, RewardsCarryTheRequestedKindAndAreNeverCreditedTwice) {
    Start();
    ads->ShowVideoAd(RewardAdEnum::UITurnTable, "");
    EXPECT_EQ(host.CallNames(), std::vector<std::string>{"showRewardAd"});
    Send("GetReward");
    Send("GetReward");  // a stray second reward carries no kind
    // The number is the requested RewardAdEnum value. The first reward uses the request up, so the
    // second one reports 0 and a listener that checks for its own kind ignores it.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RewardSuccess 11", "RewardSuccess 0"}));

    events.lines.clear();
    ads->ShowVideoAd(RewardAdEnum::UIBuyEnergy_Energy, "ui_buyenergy_energy");
    Send("RewardShowFailed");
    EXPECT_EQ(events.lines, std::vector<std::string>{"RewardFail 1"});

    events.lines.clear();
    ads->ShowVideoAd(RewardAdEnum::UIGameWin_DoubleGold, "ui_gamewin_doublegold");
    // A close uses up the request too, so a reward that arrives after it carries kind 0.
    Send("RewardClose");  // closed without a reward
    Send("GetReward");
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RewardClose", "RewardSuccess 0"}));

    events.lines.clear();
    ads->ShowVideoAd(RewardAdEnum::PassCheckAdReward, "passcheck_adreward");
    Send("GetReward");
    Send("RewardClose");
    // In the usual order the reward comes first and keeps its kind; the close is still reported
    // after it.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RewardSuccess 7", "RewardClose"}));
}

TEST_F(AdManagerTest, RewardedNotReadyRequestsALoadAndShowsTheTip) {
    Start();
    std::vector<std::string> tips;
    // Collects key and parameter in one string, so the comparison below also shows that the
    // parameter is empty.
    ads->ShowTipHandler = [&](const std::string& key, const std::string& param) { tips.push_back(key + "|" + param); };
    EXPECT_FALSE(ads->IsReadyVedioAd());
    // One question does three things when nothing is loaded: it asks the host, requests a load and
    // shows the tip. When one is loaded, only the query remains.
    EXPECT_EQ(host.CallNames(), (std::vector<std::string>{"isRewardLoaded", "loadRewardAd"}));
    EXPECT_EQ(tips, std::vector<std::string>{"key_tips1|"});

    host.ClearCalls();
    host.SetBoolResult("isRewardLoaded", true);
    EXPECT_TRUE(ads->IsReadyVedioAd());
    EXPECT_EQ(host.CallNames(), std::vector<std::string>{"isRewardLoaded"});
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(AdManagerTest, RefusedShowsReportAtOnceSoNothingWaitsForEver) {
    Start(ChannelEnum::Zov, false);  // no build configuration: every show is refused
    LogCapture log;
    ads->ShowInterstitial("level_settlement");
    // The close event is raised although nothing was shown, so code that waits for the close can
    // go on.
    EXPECT_EQ(events.lines, std::vector<std::string>{"InterstitialClose"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowInterstitial 没有获取到平台参数"));
    host.SetBoolResult("isInterstitialLoaded", true);
    // After a real close this would be false for 45 s without asking the host.
    EXPECT_TRUE(ads->IsInterstitialLoaded());  // the refusal started no cool-down

    events.lines.clear();
    ads->ShowVideoAd(RewardAdEnum::UITurnTable, "");
    EXPECT_EQ(events.lines, std::vector<std::string>{"RewardFail 11"});
    Send("GetReward");  // the refused request is not credited later
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RewardFail 11", "RewardSuccess 0"}));
    // Adds up both show methods, so neither refused request got as far as the host.
    EXPECT_EQ(host.CallCount("showInterstitialAd") + host.CallCount("showRewardAd"), 0u);
}

TEST(AdManagerNoHost, ShowsThatCannotReachAHostReportAtOnce) {
    // The message queue is shared between tests, so leftovers are dropped before this engine
    // starts. No ScriptedHost is created here, and that absence is what the test is about.
    engine::HostMessages::Clear();
    engine::Engine e;
    EventJournal events;
    engine::GameObject* go = engine::GameObject::Create("SSPManager");
    auto* bridge = go->AddComponent<SSPManager>();
    // With a configuration present, the refusals below come from the missing host and not from
    // missing settings as in the test before.
    bridge->BuildConfigAgent = std::make_shared<BuildConfig>();
    auto* ads = go->AddComponent<AdManager>();
    e.Tick(0.125f);
    ads->ShowInterstitial("level_settlement");
    ads->ShowVideoAd(RewardAdEnum::UIExtraChance_GetProp, "ui_extrachance_getprop");
    ads->ShowAppOpenAd();
    e.Tick(0.125f);
    // One report for each show, in the order of the calls; the rewarded one keeps its requested
    // kind, 4.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"InterstitialClose", "RewardFail 4", "AppOpenAdClose"}));
}

TEST_F(AdManagerTest, SplashIsHiddenOncePerRun) {
    Start();
    ads->HideSplash();
    ads->HideSplash();
    // Two calls, one message: the second HideSplash does not reach the host.
    EXPECT_EQ(host.CallNames(), std::vector<std::string>{"hideSplash"});
}

TEST_F(AdManagerTest, AnalyticsEntryPointsReachTheChannelOrAreDropped) {
    Start(ChannelEnum::Zov);
    ads->SendEvent_GameStart();
    // The temporary lives until the end of this statement, so its address is valid for the call
    // but must not be kept after it.
    ads->SendEvent_LevelBegin(&ChannelEventData_LevelBegin().SetLevel(101300));
    EXPECT_EQ(host.CallNames(), (std::vector<std::string>{"RecordBrevantonEvent", "RecordBrevantonEvent"}));
    // Both events go through the same host method, so the last call is the level event: its name,
    // its data as JSON and an empty third argument.
    EXPECT_EQ(host.LastCall("RecordBrevantonEvent")->args,
              (engine::HostArgs{std::string("level_begin"), std::string(R"({"level":101300})"), std::string()}));
}

TEST_F(AdManagerTest, AnalyticsWithoutAChannelAreDroppedSilently) {
    // Same calls as in the test before, but on a channel where they lead to no host call.
    Start(ChannelEnum::Zov_TopOn);
    LogCapture log;
    ads->SendEvent_GameStart();
    ads->SendEvent_LevelBegin(nullptr);  // on Zov this would be an error line
    EXPECT_TRUE(host.calls().empty());
    // Checks the log as well, since dropping the events must not leave an error line even for the
    // null data.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AdManagerNoBridge, StartingWithoutABridgeLogsAndFillsNothing) {
    engine::HostMessages::Clear();
    engine::Engine e;
    engine::ScriptedHost host;
    LogCapture log;
    // The manager sits alone on its object, with no SSPManager created anywhere in this test.
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdManager>();
    e.Tick(0.125f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SSPManager is Null"));
    // A host does exist here, yet without the bridge the answer is false and, as the empty call
    // list below shows, the host is never asked.
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    ads->SendEvent_GameStart();
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
