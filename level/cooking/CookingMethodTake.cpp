/*
 * Hands out an ingredient on a tap. With a next method it tries to start that one; without one it
 * puts the food on a dish, if the level accepts it, and takes it from the stock.
 */
#include "level/cooking/CookingMethodTake.h"

#include "level/LevelManager.h"
#include "level/food/Food.h"
#include "level/station/Content.h"

bool CookingMethodTake::BeginCook() {
    if (!HasNextMethod()) {
        LevelManager* lm = LevelManager::Instance();
        if (!lm) return false;
        FoodPtr food = GetFood();
        if (food && lm->CanDishFood(food.get())) {
            TakeOutput(food);
            return true;
        }
        return false;
    }
    if (CheckAndStartNextMethod()) {
        Content* station = ContentAgent;
        station->CookDoneAnimationEnd();
        station->OnTook();
        return true;
    }
    return false;
}

void CookingMethodTake::TakeOutput(const FoodPtr& food) {
    MinusOutput(mCanOutputCount);
    if (LevelManager* lm = LevelManager::Instance()) lm->DishFood(food.get());
    CookingMethod::TakeOutput(food);
    if (ContentAgent) ContentAgent->CurrentMethod = nullptr;
    // Asked last, after the portion has been taken off, so the method resets only once nothing is
    // left.
    if (!HaveOutput()) ResetState(false);
}
