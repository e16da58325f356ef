#pragma once

#include "level/cooking/CookingMethodStateBase.h"

/// Cooking for the method's cooking time while the station's bar fills.
class CookingMethodStateCooking : public CookingMethodStateBase {
public:
    explicit CookingMethodStateCooking(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Cooking) {}
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    float mCookTime = 0;
    float mTimeCount = 0;
};
