/*
 * Tracks the stations that can plate food and the plates already filled. DishFood puts a food on
 * the first station that accepts it and queues that plate; SetIngredientFood later searches the
 * queue from the oldest plate for a food that can take an ingredient. The queue holds plain
 * pointers it does not own, so RemoveDishMethod must run before a queued method is destroyed.
 */
#include "level/station/DishManager.h"

#include <algorithm>

#include "level/cooking/CookingMethodDish.h"
#include "level/food/Food.h"
#include "level/station/Content.h"

void DishManager::RegisterDishContent(Content* content) {
    if (!content) return;
    for (const auto& known : DishContentList)
        if (known.Get() == content) return;
    DishContentList.push_back(content);
}

bool DishManager::CanDishFood(const Food* food) const {
    for (const auto& station : DishContentList)
        if (station && station->CanDishFood(food)) return true;
    return false;
}

void DishManager::DishFood(const Food* food) {
    if (!food) return;
    for (const auto& station : DishContentList) {
        if (!station || !station->CanDishFood(food)) continue;
        if (auto* dish = dynamic_cast<CookingMethodDish*>(station->CurrentMethod)) {
            dish->DishFood(food->Id());
            DishMethodQueue.push_back(dish);
        }
        // Stops at the first accepting station, so one food never lands on two plates.
        return;
    }
}

bool DishManager::SetIngredientFood(const std::vector<int>& inputFoodIdList,
                                    const std::function<const FoodData*(int)>& takeOutput) {
    if (DishMethodQueue.empty()) return false;
    for (CookingMethodDish* dish : DishMethodQueue) {
        if (!dish->CurFood) continue;
        // The index of the matching id is what takeOutput receives. With ids {12, 15} and a plate
        // holding 15, it is called with 1.
        for (size_t i = 0; i < inputFoodIdList.size(); ++i) {
            if (!takeOutput || dish->CurFood->Id() != inputFoodIdList[i]) continue;
            // A null row means nothing was handed over, so the search goes on to later ids and
            // plates.
            if (const FoodData* row = takeOutput(static_cast<int>(i))) {
                dish->AddIngredient(row);
                return true;
            }
        }
    }
    return false;
}

bool DishManager::HasFoodDished(int foodId) const {
    for (const CookingMethodDish* dish : DishMethodQueue)
        if (dish->CurFood && dish->CurFood->Id() == foodId) return true;
    return false;
}

void DishManager::RemoveDishMethod(CookingMethodDish* dish) {
    if (!dish) return;
    // Removes every entry for this plate, and does nothing when it is not queued.
    DishMethodQueue.erase(std::remove(DishMethodQueue.begin(), DishMethodQueue.end(), dish), DishMethodQueue.end());
}
