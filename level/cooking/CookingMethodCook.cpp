/*
 * Runs a cooker from the start of cooking to hand-on, plating or burning. When cooking ends, the
 * batch is first offered to the next stations if the row names any; otherwise it waits for a tap.
 * A tap repeats the hand-on or plates the food, and scorched food can only leave as rubbish.
 */
#include "level/cooking/CookingMethodCook.h"

#include "level/LevelManager.h"
#include "level/food/Food.h"
#include "level/station/Content.h"

void CookingMethodCook::OnCookStart() {
    ShowCookFood();
    if (ContentAgent) ContentAgent->StartCooking();
}

void CookingMethodCook::OnCookingDone() {
    if (HasNextMethod()) {
        // The count must be set before the hand-on is tried, and it is assigned, not added, so the
        // batch is exactly one output's worth.
        mOutputCount = mCanOutputCount;
        if (CheckAndStartNextMethod()) {
            // Handed on: the cooker keeps no copy of what it gave away.
            Reset();
            return;
        }
        // Nobody took it: the food waits here (and may burn) and a tap offers it again.
        if (ContentAgent) ContentAgent->StartCookDone();
        return;
    }
    if (ContentAgent) ContentAgent->StartCookDone();
    AddOutput(mCanOutputCount);
}

void CookingMethodCook::OnBurnDone() {
    if (ContentAgent) ContentAgent->StartCookBurn();
}

bool CookingMethodCook::BeginCook() {
    if (!HaveOutput()) return false;
    FoodPtr food = GetFood();
    if (!food || food->IsScorched) return false;
    if (HasNextMethod()) {
        if (!CheckAndStartNextMethod()) return false;
        ResetState(false);
        return true;
    }
    if (LevelManager* lm = LevelManager::Instance(); lm && !lm->CanDishFood(food.get())) return false;
    TakeOutput(food);
    return true;
}

void CookingMethodCook::TakeOutput(const FoodPtr& food) {
    MinusOutput(mCanOutputCount);
    if (LevelManager* lm = LevelManager::Instance()) lm->DishFood(food.get());
    CookingMethod::TakeOutput(food);
    if (!HaveOutput()) ResetState(false);
}

bool CookingMethodCook::CanThrowRubbish() {
    if (!HaveOutput()) return false;
    FoodPtr food = GetFood();
    return food && food->IsScorched;
}

// Changes neither the output count nor the state itself; the food sent is a fresh description from
// GetFood.
bool CookingMethodCook::ThrowRubbish() {
    if (!HaveOutput()) return false;
    FoodPtr food = GetFood();
    if (!food || !food->IsScorched) return false;
    if (LevelManager* lm = LevelManager::Instance()) lm->SendGarbage(food.get(), ContentAgent);
    return true;
}
