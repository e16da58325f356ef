/*
 * Turns host callbacks from SSPManager into game events and passes the game's show, load and
 * analytics requests the other way. Start connects the handlers to the bridge and OnDestroy
 * disconnects them. A request that the host refuses raises its close or fail event at once, so a
 * listener gets an answer either way. A failed load waits in a coroutine before the next attempt.
 * The activity count and the from-ad flag, set by the activity callbacks, decide when an
 * interstitial close is reported and whether a resume may show an app-open advertisement.
 */
#include "app/ads/AdManager.h"

#include "app/event/SSP_AppOpenAdCloseEvent.h"
#include "app/event/SSP_InterstitialCloseEvent.h"
#include "app/event/SSP_RewardAdCloseEvent.h"
#include "app/event/SSP_RewardAdFailEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/game/GameManager.h"
#include "app/host/SSPManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(AdManager, engine::MonoBehaviour)

// ---------------------------------------------------------------- life cycle

void AdManager::Awake() {
    // A later AdManager does not replace the first one, and only the first is kept across scene
    // loads.
    if (!sInstance) {
        sInstance = this;
        // It must outlive every scene load; normally it shares the bridge's kept object already.
        engine::DontDestroyOnLoad(gameObject());
    }
}

void AdManager::Start() {
    SSPInit();
    // A negative time means no interstitial has closed yet. IsInterstitialLoaded applies the
    // cool-down only to times above zero, so the first one is not held back.
    mLastInterstitialShowTime = -mInterstitial_CoolingTime;
}

void AdManager::SSPInit() {
    SSPManager* bridge = SSPManager::Instance();
    // The bridge has to exist when Start runs, because Start is the only caller and nothing
    // connects the slots later.
    if (!bridge) {
        engine::Log::Error("SSPManager is Null");
        return;
    }
    // Each slot is keyed by this object, which is how OnDestroy finds its entry again. The lambdas
    // hold a plain pointer to this manager.
    bridge->BannerLoadFailCallback.Add(this, [this] { BannerLoadFailCallback(); });
    bridge->InterstitialLoadFailCallback.Add(this, [this] { InterstitialLoadFailCallback(); });
    bridge->InterstitialCloseCallback.Add(this, [this] { OnInterstitialColseCallback(); });
    bridge->RewardLoadFailCallback.Add(this, [this] { RewardLoadFailCallback(); });
    bridge->RewardShowFailedCallback.Add(this, [this] { RewardShowFailedCallback(); });
    bridge->GetRewardCallback.Add(this, [this] { GetRewardCallback(); });
    bridge->RewardCloseCallback.Add(this, [this] { RewardCloseCallback(); });
    bridge->AppOpenAdLoadFailCallback.Add(this, [this] { OnAppOpenAdLoadFailCallback(); });
    bridge->AppOpenAdCloseCallback.Add(this, [this] { OnAppOpenAdCloseCallback(); });
    bridge->OnRealAppResumeCallback.Add(this, [this] { OnRealAppResumeCallback(); });
    bridge->OnReturnFromOtherActivityCallback.Add(this, [this](int32_t n) { OnReturnFromOtherActivityCallback(n); });
    bridge->OnOtherActivityStartedCallback.Add(this, [this](int32_t n) { OnOtherActivityStartedCallback(n); });
}

void AdManager::OnDestroy() {
    // Keep this list in step with SSPInit: a slot left connected would call into a destroyed
    // manager. With the bridge already gone there is nothing to disconnect.
    if (SSPManager* bridge = SSPManager::Instance()) {
        bridge->BannerLoadFailCallback.Remove(this);
        bridge->InterstitialLoadFailCallback.Remove(this);
        bridge->InterstitialCloseCallback.Remove(this);
        bridge->RewardLoadFailCallback.Remove(this);
        bridge->RewardShowFailedCallback.Remove(this);
        bridge->GetRewardCallback.Remove(this);
        bridge->RewardCloseCallback.Remove(this);
        bridge->AppOpenAdLoadFailCallback.Remove(this);
        bridge->AppOpenAdCloseCallback.Remove(this);
        bridge->OnRealAppResumeCallback.Remove(this);
        bridge->OnReturnFromOtherActivityCallback.Remove(this);
        bridge->OnOtherActivityStartedCallback.Remove(this);
    }
}

void AdManager::ShowTip(const std::string& key, const std::string& param0) {
    // A connected handler takes over completely: neither the log line nor the GameManager route
    // below runs.
    if (ShowTipHandler) {
        ShowTipHandler(key, param0);
        return;
    }
    engine::Log::Info("Tip: " + key);
    // On screen through the game's own manager when there is one (none is made here).
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) game->ShowTip(key, param0);
}

// ---------------------------------------------------------------- events

void AdManager::RaiseInterstitialClose() {
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_InterstitialCloseEvent>()->Data().Trigger();
}

void AdManager::RaiseAppOpenAdClose() {
    // Reached in three cases: the host reported a close, it could not show the advertisement, or
    // none was loaded on resume. Listeners cannot tell them apart.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_AppOpenAdCloseEvent>()->Data().Trigger();
}

void AdManager::RaiseRewardFail(RewardAdEnum kind) {
    // The kind comes as an argument because both callers have already reset mCurRewardAdType.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdFailEvent>()->Data(kind).Trigger();
}

// ---------------------------------------------------------------- interstitials

bool AdManager::IsInterstitialLoaded() {
    // With a close at 100 s and a cool-down of 45 s, calls return false until 145 s; at exactly
    // 145 s the difference is no longer below 45 and the host is asked.
    if (mLastInterstitialShowTime > 0 && engine::Time::time() - mLastInterstitialShowTime < mInterstitial_CoolingTime)
        return false;
    SSPManager* bridge = SSPManager::Instance();
    if (!bridge) return false;
    if (bridge->IsInterstitialLoaded()) return true;
    // The load is only requested here, so this call still answers false; a later call can find the
    // advertisement ready.
    bridge->LoadInterstitial();
    return false;
}

void AdManager::ShowInterstitial(const std::string& adPlacement) {
    // The cool-down is not checked here. Only IsInterstitialLoaded applies it, so callers ask that
    // first.
    SSPManager* bridge = SSPManager::Instance();
    // Nothing will be shown, so nothing would ever report a close: report it now.
    if (!bridge || !bridge->ShowInterstitial(adPlacement)) RaiseInterstitialClose();
}

void AdManager::OnInterstitialColseCallback() {
    // The cool-down counts from the close, not from the moment the advertisement appeared, despite
    // the field's name.
    mLastInterstitialShowTime = engine::Time::time();
    // The close is stored as pending first, because another activity may still be in front;
    // SendEvent_InterstitialColse then decides whether it can go out now.
    mIsInterstitialColseCallback = true;
    SendEvent_InterstitialColse();
}

void AdManager::SendEvent_InterstitialColse() {
    // Two conditions must meet, in either order. If the close arrives while the count is 1, it
    // stays pending until OnReturnFromOtherActivityCallback stores 0 and calls here again; if the
    // count is already 0, it goes out at once.
    if (!mIsInterstitialColseCallback || mActivityCount != 0) return;
    // Cleared before the event, so one host close is reported once even if a listener leads back
    // here.
    mIsInterstitialColseCallback = false;
    if (SSPManager* bridge = SSPManager::Instance()) bridge->SimulatePauseResume();
    RaiseInterstitialClose();
}

// ---------------------------------------------------------------- rewarded

bool AdManager::IsReadyVedioAd() {
    SSPManager* bridge = SSPManager::Instance();
    const bool loaded = bridge && bridge->IsRewardLoaded();
    // This is more than a query: each call that finds nothing loaded shows the tip, so call it in
    // answer to a player's request rather than every frame.
    if (!loaded) {
        if (bridge) bridge->LoadReward();
        ShowTip("key_tips1", "");
    }
    return loaded;
}

void AdManager::ShowVideoAd(RewardAdEnum rewardEnum, const std::string& adPlacement) {
    // Stored before the host is asked, so that a callback arriving during ShowRewarded already
    // finds the right kind.
    mCurRewardAdType = rewardEnum;
    SSPManager* bridge = SSPManager::Instance();
    if (bridge && bridge->ShowRewarded(adPlacement)) return;
    // On refusal the field is reset first and the event carries the argument, so a listener that
    // calls ShowVideoAd again keeps its new kind.
    mCurRewardAdType = RewardAdEnum::None;
    RaiseRewardFail(rewardEnum);
}

// The kind is reset before the event goes out, so a listener may request the next advertisement.
void AdManager::GetRewardCallback() {
    // Copied before the reset; otherwise the success event would always carry None.
    const RewardAdEnum kind = mCurRewardAdType;
    mCurRewardAdType = RewardAdEnum::None;
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>()->Data(kind).Trigger();
}

void AdManager::RewardShowFailedCallback() {
    // Same order as in GetRewardCallback: copy, reset, then raise.
    const RewardAdEnum kind = mCurRewardAdType;
    mCurRewardAdType = RewardAdEnum::None;
    RaiseRewardFail(kind);
}

void AdManager::RewardCloseCallback() {
    // Closed without a reward: a reward reported later must not be credited to this kind.
    mCurRewardAdType = RewardAdEnum::None;
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdCloseEvent>()->Data().Trigger();
}

// ---------------------------------------------------------------- app-open and activities

bool AdManager::IsAppOpenAdLoaded() {
    SSPManager* bridge = SSPManager::Instance();
    // Unlike the interstitial and rewarded checks, this one does not request a load when nothing
    // is ready.
    return bridge && bridge->IsAppOpenAdLoaded();
}

void AdManager::ShowAppOpenAd() { StartCoroutine(DelayShowAppOpenAd()); }

engine::Routine AdManager::DelayShowAppOpenAd() {
    co_await engine::WaitForNextFrame();
    // Looked up after the wait, since the bridge could disappear during that frame.
    SSPManager* bridge = SSPManager::Instance();
    // Without a host to show it, no close would come: the game must not wait for one.
    if (!bridge || !bridge->ShowAppOpenAd()) RaiseAppOpenAdClose();
}

void AdManager::OnAppOpenAdCloseCallback() { RaiseAppOpenAdClose(); }

// The flag is still set for 0.3 s after the return from another activity, so a resume reported
// shortly after an advertisement is ignored as well.
void AdManager::OnRealAppResumeCallback() {
    if (mIsFromAd) return;  // coming back from an advertisement, not a real resume
    TryShowAppOpenAd();
}

void AdManager::TryShowAppOpenAd() {
    // With nothing loaded the close event goes out immediately, so whoever waits for it on resume
    // can carry on.
    if (IsAppOpenAdLoaded())
        StartCoroutine(DelayShowAppOpenAd());
    else
        RaiseAppOpenAdClose();
}

void AdManager::OnOtherActivityStartedCallback(int activityCount) {
    mActivityCount = activityCount;
    mIsFromAd = true;
}

void AdManager::OnReturnFromOtherActivityCallback(int activityCount) {
    // The count must be stored before the next call, which reads it to decide whether the pending
    // close can be reported.
    mActivityCount = activityCount;
    SendEvent_InterstitialColse();
    StartCoroutine(DelayResetAdFlag());
}

engine::Routine AdManager::DelayResetAdFlag() {
    co_await engine::WaitForSeconds(0.3f);
    mIsFromAd = false;
}

void AdManager::ShowPrivacyAgreement() {
    if (SSPManager* bridge = SSPManager::Instance()) bridge->OpenPrivacyAgreement();
}

void AdManager::HideSplash() {
    // Nothing in this class resets the flag, so later calls return here.
    if (mIsHideSplash) return;
    mIsHideSplash = true;
    if (SSPManager* bridge = SSPManager::Instance()) bridge->HideSplash();
}

// ---------------------------------------------------------------- reloads after failed loads

void AdManager::BannerLoadFailCallback() { ScheduleReload(mLoadBanner, &AdManager::DelayLoadNewBanner); }
void AdManager::InterstitialLoadFailCallback() {
    ScheduleReload(mLoadInterstitialAd, &AdManager::DelayLoadNewInterstitial);
}
void AdManager::RewardLoadFailCallback() { ScheduleReload(mLoadRewardAd, &AdManager::DelayLoadNewRewardAd); }
void AdManager::OnAppOpenAdLoadFailCallback() { ScheduleReload(mLoadAppOpenAd, &AdManager::DelayLoadNewAppOpenAd); }

// The slot is passed by reference, so it marks the reload of its own kind as pending. With a 60 s
// delay, a failure at 0 s starts the wait, one at 20 s is ignored, and the load is requested at 60
// s.
void AdManager::ScheduleReload(engine::Coroutine& pending, engine::Routine (AdManager::*routine)()) {
    if (pending) return;  // one pending reload per kind
    pending = StartCoroutine((this->*routine)());
}

engine::Routine AdManager::DelayLoadNewBanner() {
    // A plain function that hands back DelayLoad's routine. The delay is read at this moment, so
    // changing the field does not alter a wait already running.
    return DelayLoad(mDelayReloadTime_Banner, &SSPManager::LoadBanner, &AdManager::mLoadBanner);
}
engine::Routine AdManager::DelayLoadNewInterstitial() {
    return DelayLoad(mDelayReloadTime_Interstitial, &SSPManager::LoadInterstitial, &AdManager::mLoadInterstitialAd);
}
engine::Routine AdManager::DelayLoadNewRewardAd() {
    return DelayLoad(mDelayReloadTime_RewardVideo, &SSPManager::LoadReward, &AdManager::mLoadRewardAd);
}
engine::Routine AdManager::DelayLoadNewAppOpenAd() {
    return DelayLoad(mDelayReloadTime_AppOpenAd, &SSPManager::LoadAppOpenAd, &AdManager::mLoadAppOpenAd);
}

// Shared by the four kinds through member pointers: load names the bridge method to call, pending
// the slot of this manager to free.
engine::Routine AdManager::DelayLoad(float delay, void (SSPManager::*load)(), engine::Coroutine AdManager::*pending) {
    co_await engine::WaitForSeconds(delay);
    // Freed before the load is requested, so that even a failure reported during that call can
    // schedule the next attempt.
    this->*pending = {};  // the next failure schedules a new reload
    if (SSPManager* bridge = SSPManager::Instance()) (bridge->*load)();
}

// ---------------------------------------------------------------- analytics

namespace {
// Gives null both without a bridge and without a channel implementation, so the senders below need
// one test and drop the event in either case.
IChannelEvent* Channel() {
    SSPManager* bridge = SSPManager::Instance();
    return bridge ? bridge->ChannelEvent() : nullptr;
}
}  // namespace

void AdManager::SendEvent_GameStart() {
    if (auto* c = Channel()) c->SendEvent_GameStart();
}
void AdManager::SendEvent_LevelBegin(const IChannelEventData* eventData) {
    // The record is forwarded without a check of its type or of null; the channel's implementation
    // has to deal with both.
    if (auto* c = Channel()) c->SendEvent_LevelBegin(eventData);
}
void AdManager::SendEvent_LevelEnd(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_LevelEnd(eventData);
}
void AdManager::SendEvent_LevelReward(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_LevelReward(eventData);
}
void AdManager::SendEvent_TutorialBegin(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_TutorialBegin(eventData);
}
void AdManager::SendEvent_TutorialEnd(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_TutorialEnd(eventData);
}
void AdManager::SendEvent_PropsChange(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_PropsChange(eventData);
}
void AdManager::SendEvent_ActivityCommonClick(const IChannelEventData* eventData) {
    if (auto* c = Channel()) c->SendEvent_ActivityCommonClick(eventData);
}
