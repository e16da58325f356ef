#pragma once

#include "framework/base/MonoBase.h"
#include "level/food/Food.h"

/// A place on a station's visual where a food picture stands.
class FoodMount : public MonoBase {
    KM_COMPONENT(FoodMount)

    FoodPtr CurFood;

    bool HasFood();
    void AddFood(int foodId);
    void AddDishFood(const FoodPtr& food, Food::FoodState state);
    void RemoveFood();
    void RefreshFood();

private:
    void Attach(engine::GameObject* picture, int foodId);
};
