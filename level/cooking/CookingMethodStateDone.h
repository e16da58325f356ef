#pragma once

#include "level/cooking/CookingMethodStateBase.h"

/// Finished food waiting; a red bar counts down to burning.
class CookingMethodStateDone : public CookingMethodStateBase {
public:
    explicit CookingMethodStateDone(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Done) {}
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    float mBurnTime = 0;
    float mTimeCount = 0;
};
