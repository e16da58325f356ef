#pragma once

#include "level/cooking/CookingMethod.h"

/// A manual machine: tapped to start, hands its output on to the next stations.
class CookingMethodManu : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    void Update(float deltaTime) override;
    bool CanStartMethod() override;
    bool BeginCook() override;
    void OnCookStart() override;
    void OnCookingDone() override;
    void OnBurnDone() override;
    void TakeOutput(const FoodPtr& food) override;
};
