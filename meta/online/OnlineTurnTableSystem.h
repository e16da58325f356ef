#pragma once
// The wheel's spin budget: a daily allowance of free spins, one more free spin at each online-time
// threshold, the spins used today and today's final reward. The use count, the final-reward flag, the
// allowance flag and the day of the last reset are kept in the preferences store; free spins and the
// threshold progress last as long as the process.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/config/TurnTableConfig.h"
#include "meta/online/IOnlineSystem.h"

class OnlineTurnTableSystem : public IOnlineSystem {
public:
    static constexpr const char* EnterTimeKey = "kettlemoor_entertime";
    static constexpr const char* UseMinFreeCountKey = "kettlemoor_useminfreecount";
    static constexpr const char* UseCountKey = "kettlemoor_usecount";
    static constexpr const char* IsGetFinalRewardKey = "kettlemoor_isgetfinalreward";

    using LocalTime = std::chrono::sys_seconds;

    /// Loads "Config/TurnTableConfig".
    OnlineTurnTableSystem();
    /// With a configuration of the caller's (null: none).
    explicit OnlineTurnTableSystem(std::unique_ptr<TurnTableConfig> config);

    void Init() override;
    int RegisterCheckAction(std::function<void(float)> checkCallback) override;
    void RemoveCheckAction(int token) override;
    void CheckOnlineSystem(float time, float deltaTime) override;
    void OnDestroy() override;

    /// No free spin now, and the configuration has thresholds.
    bool CanShowTimeCountDown() const;
    /// Another timed free spin is coming.
    bool IsFreeCountDownSpin() const;
    /// Length of the current threshold interval.
    float TimeLimit() const;

    void UseFreeTurnTableCount();
    void UseAdTurnTableCount();
    /// Spins a day takes to earn the final reward (the wheel's use markers).
    static constexpr int FinalRewardUseCount = 5;
    /// Grants the final reward, shows it and stores the flag; nothing before `markers` uses today or
    /// once it was taken today.
    bool GetFinalReward(int markers = FinalRewardUseCount);

    int FreeTurnTableCount() const { return mFreeTurnTableCount; }
    int UseCount() const { return _useCount; }
    bool IsGetFinalReward() const { return _isGetFinalReward; }
    void SetIsGetFinalReward(bool value);
    const TurnTableConfig* Config() const { return mConfig.get(); }

    /// "2025-03-10T09:00:00" (local time); null for anything else.
    static std::optional<LocalTime> ParseEnterTime(const std::string& text);
    static std::string FormatEnterTime(LocalTime time);

private:
    void SetUseCount(int value);

    OnlineListenerList mCheckActionCallback;
    std::unique_ptr<TurnTableConfig> mConfig;
    bool mLoadConfig = true;
    float mSystemTime = 0;
    int mFreeTurnTableCount = 0;
    int mTimeIndex = 0;
    float mTimeCountDown = -1;
    int _useCount = 0;
    bool _isGetFinalReward = false;
    LocalTime mEnterTime{};
    bool mUseMinFreeCount = false;
};
