#pragma once
// The online reward: a pot of coins that becomes collectable RewardTime seconds after the start (and
// after every collection), then grows AddCoinCount every AddCoinTime ticks up to MaxCoin.

#include <functional>
#include <memory>

#include "data/config/OnlineRewardConfig.h"
#include "meta/online/IOnlineSystem.h"

class OnlineRewardSystem : public IOnlineSystem {
public:
    /// Loads "Config/OnlineRewardConfig".
    OnlineRewardSystem();
    /// With a configuration of the caller's (null: none).
    explicit OnlineRewardSystem(std::unique_ptr<OnlineRewardConfig> config);

    void Init() override;
    int RegisterCheckAction(std::function<void(float)> checkCallback) override;
    void RemoveCheckAction(int token) override;
    void CheckOnlineSystem(float time, float deltaTime) override;
    void OnDestroy() override;

    /// Collects the pot; callback runs when the reward popup closes. Nothing unless collectable.
    void GetRewardCoin(std::function<void()> callback);
    /// Collects twice the pot (after an advertisement). Nothing unless collectable.
    void GetDoubleRewardCoin();

    int RewardCoin() const { return _rewardCoin; }
    bool CanGetRewardCoin() const { return mCanGetRewardCoin; }
    int MaxCoin() const { return mConfig ? mConfig->MaxCoin : 0; }
    int RewardTime() const { return mConfig ? mConfig->RewardTime : 0; }
    /// Seconds until the pot can be collected (negative once it can).
    float RemainTime() const { return mRewardTimeCountdown - mSystemTime; }
    const OnlineRewardConfig* Config() const { return mConfig.get(); }

private:
    void Collect(int multiple, const char* source, std::function<void()> callback);

    OnlineListenerList mCheckActionCallback;
    std::unique_ptr<OnlineRewardConfig> mConfig;
    bool mLoadConfig = true;
    int _rewardCoin = 0;
    float mRewardTimeCountdown = 0;
    float mSystemTime = 0;
    float mAddCoinTimeCount = 0;
    bool mCanGetRewardCoin = false;
};
