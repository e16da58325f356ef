#pragma once

#include "level/cooking/CookingMethod.h"

class FoodData;

/// A plate: holds one plated food and is tapped to serve it.
class CookingMethodDish : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    FoodPtr CurFood;
    int mIndex = -1;
    bool CanDishFood(const Food* food) override;
    void DishFood(int dishFoodId);
    void AddIngredient(const FoodData* foodData);
    bool BeginCook() override;
    void TakeOutput(const FoodPtr& food) override;
    bool CanThrowRubbish() override;
    bool ThrowRubbish() override;
    void Reset() override;
};
