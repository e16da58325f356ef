#pragma once
// The game's advertisement logic over the host bridge: readiness, show requests, reloads after
// failed loads, the interstitial cool-down, the rewarded kind that a reward belongs to, the app-open
// advertisement on a real return to the game, the splash hide, and the analytics entry points.
// Host callbacks become the SSP_... events. Windows and states call AdManager::Instance(), never the
// bridge. Place it on the bridge's object in the start scene (that object survives scene loads).

#include <functional>
#include <string>

#include "app/ads/RewardAdEnum.h"
#include "app/analytics/IChannelEventData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class SSPManager;

class AdManager : public engine::MonoBehaviour {
    KM_COMPONENT(AdManager)
    static constexpr const char* TypeFullName = "AdManager";

    /// The first AdManager created (reads null once it is destroyed).
    static AdManager* Instance() { return sInstance.Get(); }

    /// Where a tip goes (key, parameter). Until the tips window connects it, the key is written to the log.
    std::function<void(const std::string& key, const std::string& param0)> ShowTipHandler;

    /// Whether an interstitial may be shown now: false inside the cool-down without asking the host;
    /// otherwise the host's answer, and a load request when it has none.
    bool IsInterstitialLoaded();
    /// Asks the host to show an interstitial; the close comes as SSP_InterstitialCloseEvent. When the
    /// request is refused or cannot reach the host, the close event is raised at once.
    void ShowInterstitial(const std::string& adPlacement);
    /// Whether a rewarded advertisement is loaded; when not, requests a load and shows the tip "key_tips1".
    bool IsReadyVedioAd();
    /// Remembers the requesting kind and asks the host to show a rewarded advertisement. When the request
    /// is refused or cannot reach the host, SSP_RewardAdFailEvent is raised at once with that kind.
    void ShowVideoAd(RewardAdEnum rewardEnum, const std::string& adPlacement);
    bool IsAppOpenAdLoaded();
    /// Shows the app-open advertisement one frame later.
    void ShowAppOpenAd();
    void ShowPrivacyAgreement();
    /// Asks the host to hide its splash screen; only the first call of the run does anything.
    void HideSplash();

    // --- analytics entry points: passed unchanged to the channel's implementation, or dropped
    void SendEvent_GameStart();
    void SendEvent_LevelBegin(const IChannelEventData* eventData);
    void SendEvent_LevelEnd(const IChannelEventData* eventData);
    void SendEvent_LevelReward(const IChannelEventData* eventData);
    void SendEvent_TutorialBegin(const IChannelEventData* eventData);
    void SendEvent_TutorialEnd(const IChannelEventData* eventData);
    void SendEvent_PropsChange(const IChannelEventData* eventData);
    void SendEvent_ActivityCommonClick(const IChannelEventData* eventData);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SSPInit();
    void ShowTip(const std::string& key, const std::string& param0);

    // Handlers of the bridge's slots
    void BannerLoadFailCallback();
    void InterstitialLoadFailCallback();
    void OnInterstitialColseCallback();
    void RewardLoadFailCallback();
    void RewardShowFailedCallback();
    void GetRewardCallback();
    void RewardCloseCallback();
    void OnAppOpenAdLoadFailCallback();
    void OnAppOpenAdCloseCallback();
    void OnRealAppResumeCallback();
    void OnReturnFromOtherActivityCallback(int activityCount);
    void OnOtherActivityStartedCallback(int activityCount);

    /// Reports a pending interstitial close once no other activity is in front of the game.
    void SendEvent_InterstitialColse();
    void TryShowAppOpenAd();
    static void RaiseInterstitialClose();
    static void RaiseAppOpenAdClose();
    static void RaiseRewardFail(RewardAdEnum kind);

    /// Starts a reload unless one of that kind is already pending.
    void ScheduleReload(engine::Coroutine& pending, engine::Routine (AdManager::*routine)());
    engine::Routine DelayLoadNewBanner();
    engine::Routine DelayLoadNewInterstitial();
    engine::Routine DelayLoadNewRewardAd();
    engine::Routine DelayLoadNewAppOpenAd();
    engine::Routine DelayLoad(float delay, void (SSPManager::*load)(), engine::Coroutine AdManager::*pending);
    engine::Routine DelayShowAppOpenAd();
    engine::Routine DelayResetAdFlag();

    static inline engine::Ref<AdManager> sInstance;

    float mLastInterstitialShowTime = -45;
    float mInterstitial_CoolingTime = 45;
    float mDelayReloadTime_Banner = 60;
    float mDelayReloadTime_Interstitial = 60;
    float mDelayReloadTime_RewardVideo = 60;
    float mDelayReloadTime_AppOpenAd = 60;
    bool mIsFromAd = false;
    engine::Coroutine mLoadBanner;
    engine::Coroutine mLoadInterstitialAd;
    bool mIsInterstitialColseCallback = false;
    RewardAdEnum mCurRewardAdType = RewardAdEnum::None;
    engine::Coroutine mLoadRewardAd;
    engine::Coroutine mLoadAppOpenAd;
    int mActivityCount = 0;
    bool mIsHideSplash = false;  // per run: this manager lives for the whole run
};
