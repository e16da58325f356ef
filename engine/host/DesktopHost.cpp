/*
 * Stands in for a phone's advertising host using timers. Bridge calls arrive through CallBool,
 * CallString and CallVoid; load and show requests change the state in ads_ and schedule their
 * outcome with After. Update runs the outcomes that are due, and they answer the game through the
 * HostMessages queue rather than by calling it directly. The constructor installs the host and
 * schedules the launch messages, and the destructor gives the bridge back to the previous host.
 */
#include "engine/host/DesktopHost.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// These tables are indexed by AdKind, so their order must follow that enum.
const char* const kLoadFail[] = {"InterstitialLoadFail", "RewardLoadFail", "AppOpenAdLoadFail", "BannerLoadFail"};
const char* const kClose[] = {"InterstitialClose", "RewardClose", "AppOpenAdClose", ""};
const char* const kKindName[] = {"interstitial", "rewarded", "app-open", "banner"};
}  // namespace

bool DesktopHost::ParseOption(std::string_view arg, Options& options, std::string& error) {
    // Matches a prefix and yields the rest: "--ads=nofill" gives "nofill". An argument without the
    // "=" does not match and counts as not ours.
    auto value = [&](std::string_view prefix, std::string_view& out) {
        if (arg.substr(0, prefix.size()) != prefix) return false;
        out = arg.substr(prefix.size());
        return true;
    };
    // A bad value leaves the option as it was; the caller has to look at `error`, since the result
    // is true either way.
    std::string_view v;
    if (value("--ads=", v)) {
        if (v == "fill")
            options.adsFill = true;
        else if (v == "nofill")
            options.adsFill = false;
        else
            error = "--ads takes fill or nofill, not " + std::string(v);
        return true;
    }
    if (value("--reward=", v)) {
        if (v == "grant")
            options.grantReward = true;
        else if (v == "skip")
            options.grantReward = false;
        else
            error = "--reward takes grant or skip, not " + std::string(v);
        return true;
    }
    return false;
}

// previous_ must be read before Install replaces the current host.
DesktopHost::DesktopHost(Options options)
    : options_(std::move(options)), self_(std::make_shared<DesktopHost*>(this)), previous_(HostBridge::Current()) {
    HostBridge::Install(this);
    Log::Info(std::string("Desktop host: advertisements ") + (options_.adsFill ? "fill" : "do not fill") +
              ", rewards " + (options_.grantReward ? "granted" : "skipped"));
    // A phone host preloads its advertisements and, once the game runs, reports the launch
    // advertisement closed (or, without one, a plain resume); the game waits for that to leave its splash.
    for (AdKind k : {Interstitial, Reward, AppOpen, Banner}) StartLoad(k);
    // Scheduled after the loads, so with equal delays (0.5 s by default) the load results are
    // posted before OnAndroidReady. The launch close is only a message: the app-open advertisement
    // was not shown and stays loaded.
    After(options_.launchDelay, [this] {
        Post("OnAndroidReady");
        Post(options_.adsFill ? "AppOpenAdClose" : "OnRealAppResume");
    });
    Attach();
}

DesktopHost::~DesktopHost() {
    *self_ = nullptr;
    // Restores the earlier host only if no other has been installed since. previous_ is a plain
    // pointer, so that host must outlive this one.
    if (HostBridge::Current() == this) HostBridge::Install(previous_);
}

void DesktopHost::Attach() {
    // The hook captures a shared copy of self_, not `this`. It may therefore outlast the host,
    // whose destructor sets the shared pointer's target to null.
    hook_.Attach(FramePhase::Input, [s = self_] {
        if (*s) (*s)->Update(Time::unscaledDeltaTime());
    });
}

// All timers are reduced before any action runs, so a timer scheduled by an action keeps its full
// delay. With a step of 0.6, a 0.5 s timer fires and a 1.0 s timer has 0.4 left.
void DesktopHost::Update(float unscaledDt) {
    for (Timer& t : timers_) t.remaining -= unscaledDt;
    // Due actions run in the order they were scheduled; they may schedule more.
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].remaining > 0) {
            ++i;
            continue;
        }
        // The action is moved out and its timer erased before the call, because the action may add
        // timers and reallocate the vector. `i` stays put, as the next timer has slid into its
        // place.
        auto action = std::move(timers_[i].action);
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
        action();
    }
}

void DesktopHost::After(float seconds, std::function<void()> action) {
    timers_.push_back({seconds, std::move(action)});
}

void DesktopHost::Post(const std::string& method, const std::string& argument) {
    HostMessages::Post(options_.receiver, method, argument);
}

void DesktopHost::StartLoad(AdKind kind) {
    Ad& ad = ads_[kind];
    // Repeated requests are ignored, so each kind has at most one load pending.
    if (ad.loaded || ad.loading) return;
    ad.loading = true;
    After(options_.loadDelay, [this, kind] {
        Ad& a = ads_[kind];
        a.loading = false;
        if (options_.adsFill) {
            a.loaded = true;
            // Only the app-open kind announces success; for interstitial and rewarded ones the
            // game can ask through CallBool. A failure leaves both flags false, so a later request
            // tries again.
            if (kind == AppOpen) Post("AppOpenAdLoaded");
        } else {
            Post(kLoadFail[kind]);
        }
    });
}

void DesktopHost::Show(AdKind kind) {
    Ad& ad = ads_[kind];
    // A second request during a showing is dropped without any message.
    if (ad.showing) return;
    if (!ad.loaded) {
        // Nothing to show: report the outcome at once so the game's flow goes on.
        Log::Info(std::string("Desktop host: no ") + kKindName[kind] + " advertisement loaded");
        Post(kind == Reward ? "RewardShowFailed" : kClose[kind]);
        return;
    }
    // Showing uses the advertisement up, so the loaded queries answer false from here until
    // another load completes.
    ad.loaded = false;
    ad.showing = true;
    Log::Info(std::string("Desktop host: showing ") + kKindName[kind] + " advertisement");
    Post("OnOtherActivityStarted", "1");
    After(options_.showDuration, [this, kind] {
        ads_[kind].showing = false;
        // The reward goes out ahead of the close, and the queue keeps that order. When rewards are
        // skipped, the game sees RewardClose alone.
        if (kind == Reward && options_.grantReward) Post("GetReward");
        Post(kClose[kind]);
        Post("OnReturnFromOtherActivity", "0");
        Log::Info(std::string("Desktop host: ") + kKindName[kind] + " advertisement closed");
        StartLoad(kind);  // phone SDKs fetch the next one on their own
    });
}

// Nothing here waits: loads and showings report later by message. A method without a case of its
// own is only logged with its arguments.
void DesktopHost::Handle(const std::string& method, const HostArgs& args) {
    Attach();
    if (method == "loadInterstitialAd")
        StartLoad(Interstitial);
    else if (method == "loadRewardAd")
        StartLoad(Reward);
    else if (method == "loadAppOpenAd")
        StartLoad(AppOpen);
    else if (method == "loadBannerAd")
        StartLoad(Banner);
    else if (method == "showInterstitialAd")
        Show(Interstitial);
    else if (method == "showRewardAd")
        Show(Reward);
    else if (method == "showAppOpenAd")
        Show(AppOpen);
    else if (method == "hideSplash" || method == "simulatePauseResume" || method == "closeBannerAd")
        Log::Info("Desktop host: " + method);
    else
        Log::Info("Desktop host: " + method + "(" + FormatHostArgs(args) + ")");
}

bool DesktopHost::CallBool(const std::string& method, const HostArgs& args) {
    Attach();
    if (method == "isInterstitialLoaded") return ads_[Interstitial].loaded;
    if (method == "isRewardLoaded") return ads_[Reward].loaded;
    if (method == "isAppOpenAdLoaded") return ads_[AppOpen].loaded;
    if (method == "isSDKInitialized") return true;
    if (method == "hasVibrator") return false;
    // Other methods still take effect when called this way, but their result is always false.
    Handle(method, args);
    return false;
}

std::string DesktopHost::CallString(const std::string& method, const HostArgs& args) {
    Attach();
    // System memory, available, used by the game, total (megabytes), as a phone host reports them.
    if (method == "getMemoryInfo") return "8192_4096_512_8192";
    Handle(method, args);
    return "";
}

void DesktopHost::CallVoid(const std::string& method, const HostArgs& args) { Handle(method, args); }

}  // namespace engine
