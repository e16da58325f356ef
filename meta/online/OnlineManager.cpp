/*
 * Owns the online-time systems and drives them from the frame loop at intervals of at least
 * DELTA_TIME. Start builds them through Init, Update steps them, and OnDestroy shuts them down.
 * Only the registered singleton instance does the set-up and shutdown.
 */
#include "meta/online/OnlineManager.h"

#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "meta/online/OnlineRewardSystem.h"
#include "meta/online/OnlineTurnTableSystem.h"

KM_REGISTER_COMPONENT(OnlineManager, engine::MonoBehaviour)

IOnlineSystem* OnlineManager::GetOnlineSystem(OnlineType type) const {
    auto it = mDicCheckOnline.find(type);
    return it != mDicCheckOnline.end() ? it->second.get() : nullptr;
}

// Returns 0 when the system does not exist. OnlineListenerList hands out tokens from 1, so 0
// matches no entry there.
int OnlineManager::RegisterOnlineAction(OnlineType type, std::function<void(float)> callback) {
    IOnlineSystem* system = GetOnlineSystem(type);
    return system ? system->RegisterCheckAction(std::move(callback)) : 0;
}

void OnlineManager::RemoveOnlineAction(OnlineType type, int token) {
    if (IOnlineSystem* system = GetOnlineSystem(type)) system->RemoveCheckAction(token);
}

void OnlineManager::Awake() {
    MonoSingleton::Awake();
    if (Instance() != this) return;
    mTimeFromStart = 0;
    mLastTime = 0;
    mDicCheckOnline.clear();
}

void OnlineManager::Start() {
    if (Instance() == this && mDicCheckOnline.empty()) Init();
}

void OnlineManager::Init() {
    // Init may run again, so the old systems are told to shut down before they are freed.
    for (auto& [type, system] : mDicCheckOnline) system->OnDestroy();
    mDicCheckOnline.clear();
    mDicCheckOnline[OnlineType::OnlineReward] = std::make_unique<OnlineRewardSystem>();
    mDicCheckOnline[OnlineType::OnlineTurnTable] = std::make_unique<OnlineTurnTableSystem>();
}

void OnlineManager::Update() {
    // Unscaled time advanced by the frame loop: a paused or slowed level does not slow the pot, and
    // the wall clock (which the player may set) plays no part.
    mTimeFromStart = engine::Time::realtimeSinceStartup();
    // A late frame gives one step, not several: last at 10.0 and now at 12.5 means one call with
    // time 12.5.
    if (mTimeFromStart - mLastTime < DELTA_TIME) return;
    mLastTime = mTimeFromStart;
    for (auto& [type, system] : mDicCheckOnline) system->CheckOnlineSystem(mTimeFromStart, DELTA_TIME);
}

void OnlineManager::OnDestroy() {
    // Checked before the base call, which may unregister the instance.
    const bool registered = Instance() == this;
    MonoSingleton::OnDestroy();
    if (!registered) return;
    mTimeFromStart = 0;
    for (auto& [type, system] : mDicCheckOnline) system->OnDestroy();
    mDicCheckOnline.clear();
}
