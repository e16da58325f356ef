#pragma once

#include "level/cooking/CookingMethod.h"

class FoodData;

/// A topping station: turns the oldest plated food it can finish into the finished food.
class CookingMethodExtra : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    int mIndex = -1;
    bool BeginCook() override;
    bool CanStartMethod() override;
    /// The finished food's row for the input at that position; null outside the list.
    const FoodData* TakeOutput(int index);
    void TakeOutputOver();
    FoodPtr GetFood() override;
    using CookingMethod::TakeOutput;
};
