#pragma once

#include "level/customer/CustomerManagerBase.h"

/// Customers of a level limited by time: it ends once the clock is past the limit.
class CustomerManagerTimeLimit : public CustomerManagerBase {
public:
    /// Seconds of the level, and those added by extra chances.
    float LevelTimeLimit = 0.0f;
    float ExtraTime = 0.0f;

    void SetElapsedTime(float value) override;
    void StartExtra() override;
    bool IsGameEnd() const override;
    float GetRemainTime() const { return LevelTimeLimit + (mIsInExtra ? ExtraTime : 0.0f) - ElapsedTime(); }
};
