#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"

class Content;
class CookingMethodDish;
class Food;
class FoodData;

/// The stage's plate stations and the plates holding food, oldest first.
class DishManager {
public:
    std::vector<engine::Ref<Content>> DishContentList;
    std::vector<CookingMethodDish*> DishMethodQueue;

    /// Adds the station once (a group's restart initialises its children again).
    void RegisterDishContent(Content* content);
    bool CanDishFood(const Food* food) const;
    void DishFood(const Food* food);
    bool SetIngredientFood(const std::vector<int>& inputFoodIdList,
                           const std::function<const FoodData*(int)>& takeOutput);
    bool HasFoodDished(int foodId) const;
    void RemoveDishMethod(CookingMethodDish* dish);
    void Reset() { DishMethodQueue.clear(); }
    void AddIngredient(const Food*) {}
};
