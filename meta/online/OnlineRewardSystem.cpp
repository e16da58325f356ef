/*
 * Runs one round after another: wait, open, grow, pay out, wait again. Each tick stores its time
 * and opens or grows the pot, and the listeners hear the seconds left. Collecting reads the
 * engine's clock directly to set the next opening, so it does not depend on when the last tick
 * fell. Without a configuration, ticks and collections do nothing.
 */
#include "meta/online/OnlineRewardSystem.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/economy/RewardManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "meta/widget/RewardPopup.h"

OnlineRewardSystem::OnlineRewardSystem() { Init(); }

OnlineRewardSystem::OnlineRewardSystem(std::unique_ptr<OnlineRewardConfig> config)
    : mConfig(std::move(config)), mLoadConfig(false) {
    Init();
}

void OnlineRewardSystem::Init() {
    mCheckActionCallback.Clear();
    if (mLoadConfig) mConfig = OnlineRewardConfig::Load();
    if (!mConfig) {
        engine::Log::Error("OnlineRewardConfig not found!!!");
        return;
    }
    if (mConfig->MinCoin >= mConfig->MaxCoin)
        engine::Log::Error("OnlineRewardConfig: MinCoin " + std::to_string(mConfig->MinCoin) +
                           " is not below MaxCoin " + std::to_string(mConfig->MaxCoin) +
                           ", the pot never becomes collectable");
    _rewardCoin = mConfig->MinCoin;
    mAddCoinTimeCount = 0;
    // The countdown is a point on the running clock, not a length of time. The first round can use
    // RewardTime as it is because that clock starts at 0.
    mRewardTimeCountdown = static_cast<float>(mConfig->RewardTime);
    mCanGetRewardCoin = false;
}

int OnlineRewardSystem::RegisterCheckAction(std::function<void(float)> checkCallback) {
    const int token = mCheckActionCallback.Add(std::move(checkCallback));
    // Calls the whole list, not just the new listener, so earlier ones get the current value once
    // more.
    mCheckActionCallback.Invoke(RemainTime());
    return token;
}

void OnlineRewardSystem::RemoveCheckAction(int token) { mCheckActionCallback.Remove(token); }

void OnlineRewardSystem::CheckOnlineSystem(float time, float deltaTime) {
    mSystemTime = time;
    if (!mConfig) return;
    // With RewardTime 60 the tick at 60 opens the pot. That tick already counts toward growth:
    // with AddCoinTime 5 and steps of 1, coins are first added on the tick at 64. A full pot skips
    // this block but stays collectable.
    if (_rewardCoin < mConfig->MaxCoin && mRewardTimeCountdown - time <= 0) {
        mCanGetRewardCoin = true;
        mAddCoinTimeCount += deltaTime;
        if (mAddCoinTimeCount >= static_cast<float>(mConfig->AddCoinTime)) {
            mAddCoinTimeCount = 0;
            _rewardCoin = std::min(_rewardCoin + mConfig->AddCoinCount, mConfig->MaxCoin);
        }
    }
    mCheckActionCallback.Invoke(mRewardTimeCountdown - time);
}

void OnlineRewardSystem::OnDestroy() { mCheckActionCallback.Clear(); }

void OnlineRewardSystem::GetRewardCoin(std::function<void()> callback) {
    Collect(_rewardCoin, "在线奖励金币", std::move(callback));
}

void OnlineRewardSystem::GetDoubleRewardCoin() { Collect(2 * _rewardCoin, "在线奖励金币_双倍", nullptr); }

// Here multiple is the number of coins to pay, already doubled by the caller where that applies.
// It is passed by value, so resetting the pot below does not change what the popup shows.
void OnlineRewardSystem::Collect(int multiple, const char* source, std::function<void()> callback) {
    // A late press (the window drawn before the reset, an advertisement answered after a collect)
    // must not pay a pot that is not there.
    if (!mConfig || !mCanGetRewardCoin) return;
    const std::vector<int> ids{mConfig->RewardId};
    Kettlemoor::RewardManager::Instance()->GetReward(mConfig->RewardId, multiple, source);
    mAddCoinTimeCount = 0;
    mCanGetRewardCoin = false;
    _rewardCoin = mConfig->MinCoin;
    mRewardTimeCountdown = engine::Time::realtimeSinceStartup() + static_cast<float>(mConfig->RewardTime);
    // The buttons show the new wait now, not at the next tick up to a second later.
    mCheckActionCallback.Invoke(mRewardTimeCountdown - mSystemTime);
    RewardPopup::Open(ids, multiple, std::move(callback));
}
