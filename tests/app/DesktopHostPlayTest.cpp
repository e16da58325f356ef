// The desktop host and the game's bridge speak the same protocol: launch gate, interstitial, reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/event/SSP_AppOpenAdCloseEvent.h"
#include "app/event/SSP_InterstitialCloseEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/host/SSPManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "framework/event/EventManager.h"

using namespace Kettlemoor;

namespace {

// Runs the bridge and the advertisement manager against the desktop host and records the events
// that come back as short text lines. DesktopRun wires everything up and the tests advance it with
// RunSeconds, in frames of 0.125 s, so one second is 8 ticks. Host messages are global and are
// cleared before and after a run, so that no answer leaks into the next test.
void RunSeconds(engine::Engine& e, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.125f); ++i) e.Tick(0.125f);
}

struct DesktopRun {
    explicit DesktopRun(bool fill)
        : host([&] {
              engine::DesktopHost::Options o;
              o.adsFill = fill;
              return o;
          }()) {
        engine::GameObject* go = engine::GameObject::Create("SSPManager");
        bridge = go->AddComponent<SSPManager>();
        bridge->BuildConfigAgent = std::make_shared<BuildConfig>();
        // Set before the first tick, because the bridge reads its channel in the start step.
        bridge->BuildConfigAgent->ChannelType = ChannelEnum::Zov;
        ads = go->AddComponent<AdManager>();
        auto* bus = EventManager::Instance();
        launch =
            bus->AddListening<SSP_AppOpenAdCloseEvent>([this](SSP_AppOpenAdCloseEvent&) { lines.push_back("launch"); });
        close = bus->AddListening<SSP_InterstitialCloseEvent>(
            [this](SSP_InterstitialCloseEvent&) { lines.push_back("interstitial closed"); });
        reward = bus->AddListening<SSP_RewardAdSuccessEvent>([this](SSP_RewardAdSuccessEvent& ev) {
            lines.push_back("reward " + std::to_string(static_cast<int>(ev.RewardType)));
        });
    }
    // The handlers capture this and the event manager outlives the run, so they must be removed
    // before lines is destroyed.
    ~DesktopRun() {
        auto* bus = EventManager::Instance();
        bus->RemoveListening<SSP_AppOpenAdCloseEvent>(launch);
        bus->RemoveListening<SSP_InterstitialCloseEvent>(close);
        bus->RemoveListening<SSP_RewardAdSuccessEvent>(reward);
        engine::HostMessages::Clear();
    }
    engine::Engine e;
    engine::DesktopHost host;
    SSPManager* bridge = nullptr;
    AdManager* ads = nullptr;
    IEventHandler<SSP_AppOpenAdCloseEvent>* launch = nullptr;
    IEventHandler<SSP_InterstitialCloseEvent>* close = nullptr;
    IEventHandler<SSP_RewardAdSuccessEvent>* reward = nullptr;
    std::vector<std::string> lines;
};

TEST(DesktopHostPlay, LaunchGateOpensAndAdvertisementsComeBack) {
    engine::HostMessages::Clear();
    DesktopRun run(true);
    RunSeconds(run.e, 1);
    EXPECT_EQ(run.lines, std::vector<std::string>{"launch"});

    ASSERT_TRUE(run.ads->IsInterstitialLoaded());
    run.ads->ShowInterstitial("level_settlement");
    // The host's answer arrives over later frames, so time has to pass before the close event can
    // be seen.
    RunSeconds(run.e, 2);
    ASSERT_TRUE(run.ads->IsReadyVedioAd());
    run.ads->ShowVideoAd(RewardAdEnum::UITurnTable, "");
    RunSeconds(run.e, 2);
    // The 11 is the number of UITurnTable, the reward type passed to ShowVideoAd, so the type
    // survives the trip to the host and back.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"launch", "interstitial closed", "reward 11"}));
}

TEST(DesktopHostPlay, WithoutFillTheRealResumeOpensTheGate) {
    engine::HostMessages::Clear();
    DesktopRun run(false);
    RunSeconds(run.e, 1);
    EXPECT_EQ(run.lines, std::vector<std::string>{"launch"});
}

}  // namespace
