/*
 * Carries the game's calls to the host bridge and turns host messages into callback runs. Awake
 * looks for the bridge and sets up a receiver under the scene object's name, Start creates the
 * channel's analytics object and sends its app-start event, and OnDestroy releases both objects.
 * Outgoing operations fetch the bridge anew through Host() on each call, so no pointer to it is
 * kept. Incoming messages go from the receiver through a table of member functions to a handler;
 * the two count messages are parsed before their slot runs.
 */
#include "app/host/SSPManager.h"

#include <charconv>
#include <utility>

#include "app/analytics/GPEvent.h"
#include "app/analytics/GP_ZovEvent.h"
#include "app/analytics/JelkEvent.h"
#include "app/analytics/PallixEvent.h"
#include "app/analytics/QuazEvent.h"
#include "app/analytics/ZovEvent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

KM_REGISTER_COMPONENT(SSPManager, engine::MonoBehaviour, BuildConfigAgent)

namespace {

using MessageMethod = void (SSPManager::*)(const std::string&);

// Every message the host may send. Nothing outside this table is ever called by name.
constexpr std::pair<const char*, MessageMethod> kMessages[] = {
    {"BannerLoadFail", &SSPManager::BannerLoadFail},
    {"InterstitialLoadFail", &SSPManager::InterstitialLoadFail},
    {"InterstitialClose", &SSPManager::InterstitialClose},
    {"RewardLoadFail", &SSPManager::RewardLoadFail},
    {"RewardShowFailed", &SSPManager::RewardShowFailed},
    {"GetReward", &SSPManager::GetReward},
    {"RewardClose", &SSPManager::RewardClose},
    {"AppOpenAdLoadFail", &SSPManager::AppOpenAdLoadFail},
    {"AppOpenAdClose", &SSPManager::AppOpenAdClose},
    {"OnOtherActivityStarted", &SSPManager::OnOtherActivityStarted},
    {"OnReturnFromOtherActivity", &SSPManager::OnReturnFromOtherActivity},
    {"OnRealAppResume", &SSPManager::OnRealAppResume},
    {"AppOpenAdLoaded", &SSPManager::AppOpenAdLoaded},
    {"OnAndroidReady", &SSPManager::OnAndroidReady},
    {"OnMainActivityPaused", &SSPManager::OnMainActivityPaused},
    {"OpenBannerRefreshScreen", &SSPManager::OpenBannerRefreshScreen},
    {"CloseBannerRefreshScreen", &SSPManager::CloseBannerRefreshScreen},
    {"BrevantonSDKLoadComplete", &SSPManager::BrevantonSDKLoadComplete},
};

}  // namespace

// ---------------------------------------------------------------- life cycle

void SSPManager::Awake() {
    // The first instance registers itself and survives scene changes. OnDestroy frees the place
    // again, so a later instance can take it.
    if (!sInstance) {
        sInstance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    // The flag is set nowhere else, so the host bridge must be installed before this runs. While
    // the flag is false AndroidJo() answers null and outgoing calls do nothing.
    if (!mHasHostActivity) {
        if (engine::HostBridge::Current())
            mHasHostActivity = true;
        else
            engine::Log::Warning("Error: no host activity (no host bridge is installed)");
    }
    engine::HostReceiver::DispatchTable table;
    for (const auto& entry : kMessages) {
        const auto method = entry.second;  // a plain copy: clang 14 cannot capture a structured binding
        // The handler holds a raw pointer to this object, so the receiver must not outlive it;
        // OnDestroy drops the receiver.
        table.emplace(entry.first, [this, method](const std::string& argument) { (this->*method)(argument); });
    }
    // The name the object has at this moment is the address handed to the receiver, so it must
    // already be the one the host sends to.
    mReceiver = std::make_unique<engine::HostReceiver>(
        gameObject()->name(), std::move(table), [](const std::string& method, const std::string&) {
            engine::Log::Warning("SSPManager: unknown host message \"" + method + "\" dropped");
        });
}

// The channel is read once, here. Without a build configuration no event is sent and
// ChannelEvent() stays null.
void SSPManager::Start() {
    if (!BuildConfigAgent) return;
    mChannelEvent = MakeChannelEvent(BuildConfigAgent->ChannelType);
    if (mChannelEvent) mChannelEvent->SendEvent_AppStart();
}

void SSPManager::OnDestroy() {
    // The receiver goes first, because its handlers call into this object and run the slots that
    // are cleared next.
    mReceiver.reset();
    // Slots without an argument share one type and can be walked by pointer. The two count slots
    // have another type and are cleared one by one below. A new slot must be added in one of these
    // places, or its callback stays set.
    for (HostCallback<>* slot :
         {&BannerLoadFailCallback, &InterstitialLoadFailCallback, &InterstitialCloseCallback, &GetRewardCallback,
          &RewardLoadFailCallback, &RewardShowFailedCallback, &RewardCloseCallback, &AppOpenAdLoadFailCallback,
          &AppOpenAdCloseCallback, &OnRealAppResumeCallback})
        slot->Clear();
    OnOtherActivityStartedCallback.Clear();
    OnReturnFromOtherActivityCallback.Clear();
    mChannelEvent.reset();
    // Only the registered bridge clears the registration; a later duplicate going away leaves it.
    if (sInstance.Get() == this) sInstance.Reset();
}

// A null result means the channel has no analytics, so callers must test it as Start does. The
// switch has no default label, which lets compiler warnings point out an enumerator added later.
std::unique_ptr<IChannelEvent> SSPManager::MakeChannelEvent(ChannelEnum channel) {
    switch (channel) {
        case ChannelEnum::Zov:
            return std::make_unique<ZovEvent>();
        case ChannelEnum::GP:
            return std::make_unique<GPEvent>();
        case ChannelEnum::Jelk:
            return std::make_unique<JelkEvent>();
        case ChannelEnum::Quaz:
            return std::make_unique<QuazEvent>();
        case ChannelEnum::Pallix:
            return std::make_unique<PallixEvent>();
        case ChannelEnum::GP_Zov:
            return std::make_unique<GP_ZovEvent>();
        case ChannelEnum::Zov_TopOn:
        case ChannelEnum::None:
            break;
    }
    return nullptr;  // also any value outside the enumeration
}

// Both conditions are needed: the flag tells that a bridge was there in Awake, and Current() is
// asked again in case it has gone since.
engine::HostBridge* SSPManager::AndroidJo() const { return mHasHostActivity ? engine::HostBridge::Current() : nullptr; }

// ---------------------------------------------------------------- outgoing

void SSPManager::LoadBanner() {
    if (auto* host = Host()) host->CallVoid("loadBannerAd");
}

void SSPManager::CloseBanner() {
    if (auto* host = Host()) host->CallVoid("closeBannerAd");
}

// An unreachable host and an advert that is not loaded give the same answer, false.
bool SSPManager::IsInterstitialLoaded() const {
    auto* host = Host();
    return host && host->CallBool("isInterstitialLoaded");
}

void SSPManager::LoadInterstitial() {
    if (auto* host = Host()) host->CallVoid("loadInterstitialAd");
}

bool SSPManager::ShowInterstitial(const std::string& adPlacement) {
    // This test must come before ShowWithPlacement, which reads the channel from the build
    // configuration without checking it.
    if (!BuildConfigAgent) {
        engine::Log::Error("ShowInterstitial 没有获取到平台参数");
        return false;
    }
    return ShowWithPlacement("showInterstitialAd", adPlacement);
}

bool SSPManager::IsRewardLoaded() const {
    auto* host = Host();
    return host && host->CallBool("isRewardLoaded");
}

void SSPManager::LoadReward() {
    if (auto* host = Host()) host->CallVoid("loadRewardAd");
}

bool SSPManager::ShowRewarded(const std::string& adPlacement) {
    // The shared helper needs the same guard here as for interstitials.
    if (!BuildConfigAgent) {
        engine::Log::Error("ShowRewarded 没有获取到平台参数");
        return false;
    }
    return ShowWithPlacement("showRewardAd", adPlacement);
}

// Requires a build configuration. True means that the call was handed to the host, not that an
// advert appeared.
bool SSPManager::ShowWithPlacement(const char* method, const std::string& adPlacement) {
    auto* host = Host();
    if (!host) return false;
    // The number of arguments depends on the channel. ShowRewarded("shop") becomes
    // showRewardAd("shop") on Quaz and showRewardAd() on the others, where the placement is
    // dropped.
    if (BuildConfigAgent->ChannelType == ChannelEnum::Quaz)
        host->CallVoid(method, {adPlacement});
    else
        host->CallVoid(method);
    return true;
}

bool SSPManager::IsAppOpenAdLoaded() const {
    auto* host = Host();
    return host && host->CallBool("isAppOpenAdLoaded");
}

void SSPManager::LoadAppOpenAd() {
    if (auto* host = Host()) host->CallVoid("loadAppOpenAd");
}

// No build configuration is needed here, since this call takes no placement and is the same on
// every channel.
bool SSPManager::ShowAppOpenAd() {
    auto* host = Host();
    if (!host) return false;
    host->CallVoid("showAppOpenAd");
    return true;
}

void SSPManager::SimulatePauseResume() {
    if (auto* host = Host()) host->CallVoid("simulatePauseResume");
}

void SSPManager::HideSplash() {
    if (auto* host = Host()) host->CallVoid("hideSplash");
}

void SSPManager::OpenPrivacyAgreement() {
    if (auto* host = Host()) host->CallVoid("openPrivacyAgreement");
}

void SSPManager::IsSDKInitialized() {
    if (auto* host = Host()) host->CallVoid("isSDKInitialized");
}

bool SSPManager::HasVibrator() const {
    auto* host = Host();
    return host && host->CallBool("hasVibrator");
}

void SSPManager::Vibrate(int64_t milliseconds) {
    if (auto* host = Host()) host->CallVoid("vibrate", {milliseconds});
}

void SSPManager::VibrateRepeat(const std::vector<int64_t>& pattern, int32_t repeatTime) {
    if (auto* host = Host()) host->CallVoid("vibrateRepeat", {pattern, repeatTime});
}

void SSPManager::CancelVibrate() {
    // The host's name for this is just "cancel", so a search for the C++ name will not find it.
    if (auto* host = Host()) host->CallVoid("cancel");
}

void SSPManager::SendCustomEvent(const std::string& eventTag, const std::string& eventName,
                                 const std::string& eventMsg) {
    if (auto* host = Host()) host->CallVoid("RecordCustomEvent", {eventTag, eventName, eventMsg});
}

std::string SSPManager::GetMemoryInfo() const {
    auto* host = Host();
    const std::string answer = host ? host->CallString("getMemoryInfo") : std::string();
    std::vector<std::string> fields;
    size_t from = 0;
    // Splits at each underscore. "a_b" gives "a" with the next search starting at 2, then "b" as
    // the rest. An empty answer skips the loop and leaves no fields, while a trailing underscore
    // adds an empty last field.
    while (!answer.empty()) {
        size_t cut = answer.find('_', from);
        fields.push_back(answer.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    // Guards the indexing below. Fields after the fourth are ignored, and an empty field still
    // counts as one.
    if (fields.size() < 4) return "Error: no memory info";
    return "系统内存：" + fields[0] + "\n可用内存：" + fields[1] + "\napp 占用内存：" + fields[2] + "\n总内存：" +
           fields[3];
}

// ---------------------------------------------------------------- incoming

std::optional<int32_t> SSPManager::ParseCount(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All three tests matter: "12x" parses as 12 but stops before the end, and "2147483648" is all
    // digits but sets ec because it does not fit.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A bad count leaves the slot unrun instead of passing a made-up number such as 0. The message
// name is used only in the warning.
void SSPManager::RunCount(const char* message, const std::string& text, const HostCallback<int32_t>& slot) {
    auto count = ParseCount(text);
    if (!count) {
        engine::Log::Warning(std::string("SSPManager: ") + message + " needs a whole 32-bit activity count, got \"" +
                             text + "\"; message dropped");
        return;
    }
    slot.Invoke(*count);
}

// These handlers are reached through kMessages. If one is renamed, its member pointer there
// changes, but the string must stay as the host sends it.
void SSPManager::BannerLoadFail(const std::string&) { BannerLoadFailCallback.Invoke(); }
void SSPManager::InterstitialLoadFail(const std::string&) { InterstitialLoadFailCallback.Invoke(); }
void SSPManager::InterstitialClose(const std::string&) { InterstitialCloseCallback.Invoke(); }
void SSPManager::RewardLoadFail(const std::string&) { RewardLoadFailCallback.Invoke(); }
void SSPManager::RewardShowFailed(const std::string&) { RewardShowFailedCallback.Invoke(); }
void SSPManager::GetReward(const std::string&) { GetRewardCallback.Invoke(); }
void SSPManager::RewardClose(const std::string&) { RewardCloseCallback.Invoke(); }
void SSPManager::AppOpenAdLoadFail(const std::string&) { AppOpenAdLoadFailCallback.Invoke(); }
void SSPManager::AppOpenAdClose(const std::string&) { AppOpenAdCloseCallback.Invoke(); }
void SSPManager::OnRealAppResume(const std::string&) { OnRealAppResumeCallback.Invoke(); }

// "3" runs the slot with 3, while "" or "3.0" is dropped with a warning.
void SSPManager::OnOtherActivityStarted(const std::string& activityCount) {
    RunCount("OnOtherActivityStarted", activityCount, OnOtherActivityStartedCallback);
}

void SSPManager::OnReturnFromOtherActivity(const std::string& activityCount) {
    RunCount("OnReturnFromOtherActivity", activityCount, OnReturnFromOtherActivityCallback);
}
