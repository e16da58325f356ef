#pragma once

#include "level/customer/CustomerManagerBase.h"

/// Customers of a level limited by time: the timeline repeats, and the level ends once the clock is
/// past the limit.
class CustomerManagerTimeLimit : public CustomerManagerBase {
public:
    /// Seconds of the level, and those added by extra chances.
    float LevelTimeLimit = 0.0f;
    float ExtraTime = 0.0f;
    /// Kept with the count limit's; time limits space nothing with it.
    float mIntervalTime = 5.0f;

    float ElapsedTime() const override { return CustomerManagerBase::ElapsedTime(); }
    void SetElapsedTime(float value) override;
    void StartExtra() override;
    bool IsGameEnd() const override;
    void InitCustomerQueue() override;
    float GetRemainTime() const { return LevelTimeLimit + (mIsInExtra ? ExtraTime : 0.0f) - ElapsedTime(); }
};
