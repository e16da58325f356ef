#pragma once
// The game's only link to the host application (on a phone, the activity that owns advertising,
// analytics, the splash screen and device services).
//
// Outgoing: the operations below call host methods by their exact names. Incoming: the host
// addresses messages to this behaviour's scene object by name; a fixed table of the 18 names the
// host may send routes each to the method of that name, which runs a callback slot (AdManager fills
// them). Any other name is logged and dropped. The activity counts are parsed strictly.
//
// Place it in the start scene with its build configuration:
//   { "type": "SSPManager", "BuildConfigAgent": "Config/BuildConfig" }

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/BuildConfig.h"
#include "app/analytics/IChannelEvent.h"
#include "app/host/HostCallback.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/host/HostBridge.h"

class SSPManager : public engine::MonoBehaviour {
    KM_COMPONENT(SSPManager)
    static constexpr const char* TypeFullName = "SSPManager";

    /// The build configuration asset, set in the scene.
    std::shared_ptr<BuildConfig> BuildConfigAgent;

    /// The first bridge created; null before that and after its destruction.
    static SSPManager* Instance() { return sInstance.Get(); }
    /// The host activity: the installed host bridge, when one was found at creation; else null.
    engine::HostBridge* AndroidJo() const;
    /// The channel's analytics implementation, or null.
    IChannelEvent* ChannelEvent() const { return mChannelEvent.get(); }

    // --- callback slots, run by the incoming messages of the same name
    HostCallback<> BannerLoadFailCallback;
    HostCallback<> InterstitialLoadFailCallback;
    HostCallback<> InterstitialCloseCallback;
    HostCallback<> GetRewardCallback;
    HostCallback<> RewardLoadFailCallback;
    HostCallback<> RewardShowFailedCallback;
    HostCallback<> RewardCloseCallback;
    HostCallback<> AppOpenAdLoadFailCallback;
    HostCallback<> AppOpenAdCloseCallback;
    HostCallback<int32_t> OnOtherActivityStartedCallback;
    HostCallback<int32_t> OnReturnFromOtherActivityCallback;
    HostCallback<> OnRealAppResumeCallback;

    // --- outgoing calls. Without a host activity the queries answer false and the calls do nothing.
    void LoadBanner();
    void CloseBanner();
    bool IsInterstitialLoaded() const;
    void LoadInterstitial();
    /// "showInterstitialAd", with the placement on the Quaz channel only. False when refused (no build
    /// configuration) or when no host activity can be reached: then nothing will report a close.
    bool ShowInterstitial(const std::string& adPlacement);
    bool IsRewardLoaded() const;
    void LoadReward();
    /// "showRewardAd", as ShowInterstitial.
    bool ShowRewarded(const std::string& adPlacement);
    bool IsAppOpenAdLoaded() const;
    void LoadAppOpenAd();
    /// False when no host activity can be reached.
    bool ShowAppOpenAd();
    void SimulatePauseResume();
    void HideSplash();
    void OpenPrivacyAgreement();
    /// Made as a call without result; any answer is ignored.
    void IsSDKInitialized();
    bool HasVibrator() const;
    void Vibrate(int64_t milliseconds);
    void VibrateRepeat(const std::vector<int64_t>& pattern, int32_t repeatTime);
    void CancelVibrate();
    void SendCustomEvent(const std::string& eventTag, const std::string& eventName, const std::string& eventMsg);
    /// Four labelled lines from the host's "system_available_app_total" answer, or "Error: no memory
    /// info" when the answer is empty or has fewer than four fields.
    std::string GetMemoryInfo() const;

    // --- incoming messages (the host's names; the argument is ignored except for the counts)
    void BannerLoadFail(const std::string& argument);
    void InterstitialLoadFail(const std::string& argument);
    void InterstitialClose(const std::string& argument);
    void RewardLoadFail(const std::string& argument);
    void RewardShowFailed(const std::string& argument);
    void GetReward(const std::string& argument);
    void RewardClose(const std::string& argument);
    void AppOpenAdLoadFail(const std::string& argument);
    void AppOpenAdClose(const std::string& argument);
    void OnOtherActivityStarted(const std::string& activityCount);
    void OnReturnFromOtherActivity(const std::string& activityCount);
    void OnRealAppResume(const std::string& argument);
    void AppOpenAdLoaded(const std::string&) {}
    void OnAndroidReady(const std::string&) {}
    void OnMainActivityPaused(const std::string&) {}
    void OpenBannerRefreshScreen(const std::string&) {}
    void CloseBannerRefreshScreen(const std::string&) {}
    void BrevantonSDKLoadComplete(const std::string&) {}

    /// The whole text as a decimal 32-bit integer (optional minus, no spaces or plus); nothing otherwise.
    static std::optional<int32_t> ParseCount(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The host activity, for an outgoing call; null without one.
    engine::HostBridge* Host() const { return AndroidJo(); }
    bool ShowWithPlacement(const char* method, const std::string& adPlacement);
    /// Parses a count message; a bad count logs a warning and rejects the message.
    void RunCount(const char* message, const std::string& text, const HostCallback<int32_t>& slot);
    static std::unique_ptr<IChannelEvent> MakeChannelEvent(ChannelEnum channel);

    static inline engine::Ref<SSPManager> sInstance;
    bool mHasHostActivity = false;
    std::unique_ptr<IChannelEvent> mChannelEvent;
    std::unique_ptr<engine::HostReceiver> mReceiver;
};
