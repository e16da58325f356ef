#pragma once

#include "level/cooking/CookingMethod.h"

/// A dispenser: hands its ingredient to the stations that need it, or onto a free plate.
class CookingMethodTake : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    bool BeginCook() override;
    void TakeOutput(const FoodPtr& food) override;
};
