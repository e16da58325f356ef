#pragma once

#include "level/cooking/CookingMethod.h"

/// A cooker fed by other stations: starts when its ingredients are complete, burns when left.
class CookingMethodCook : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    void OnCookStart() override;
    void OnCookingDone() override;
    void OnBurnDone() override;
    bool BeginCook() override;
    void TakeOutput(const FoodPtr& food) override;
    bool CanThrowRubbish() override;
    bool ThrowRubbish() override;
};
