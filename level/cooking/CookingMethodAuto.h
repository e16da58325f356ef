#pragma once

#include "level/cooking/CookingMethod.h"

/// An automatic machine: keeps producing by itself and is tapped to serve a customer.
class CookingMethodAuto : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    bool IsAutoMethod() const override { return true; }
    bool IsDefaultMethod() const override { return true; }
    void Update(float deltaTime) override;
    void OnCookStart() override;
    void OnCookingDone() override;
    bool BeginCook() override;
    void TakeOutput(const FoodPtr& food) override;
};
